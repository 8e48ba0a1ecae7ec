/*
 * Finds and creates the app's data folder, hands web addresses to a browser opener, works out the
 * system language, and replaces files through a temporary file and a rename. The static methods
 * share one process-wide state object. A folder request picks a path, creates it level by level
 * and records the outcome, which DataFolderError then reports. No path is cached, so SetAppId and
 * SetDataFolder take effect at the next request. The mutex covers only the list of spawned
 * children; the other fields are used without a lock.
 */
#include "engine/platform/Platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

extern char** environ;

namespace engine {
namespace {

struct PlatformState {
  std::string appId = "orvane";
  std::string dataFolderOverride;
  std::string lastUnavailable;  // so a missing folder is reported once, not every frame
  std::string lastError;        // why the last folder asked for could not be had
  std::function<void(const std::string&)> urlOpener;
  std::optional<SystemLanguage> language;
  std::mutex childrenMutex;
  std::vector<pid_t> children;  // spawned openers not yet reaped
};

// Built on the first call, so it is ready even when another file's static initialiser asks for it.
PlatformState& State() {
  static PlatformState state;
  return state;
}

std::string ErrnoText(int code) { return std::strerror(code); }

// Stops at one character, so "/" stays "/" while "/data//" becomes "/data"; an empty path never
// reaches back().
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// mkdir -p with owner-only folders; an existing folder is left as its owner set it.
bool MakeFolders(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "empty path";
    return false;
  }
  // The search starts at index 1 to skip the leading slash of an absolute path. "/a/b" makes "/a"
  // first, then the whole path on the turn where find returns npos.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string part = end == std::string::npos ? path : path.substr(0, end);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      // Some file systems report EROFS or EACCES even for a folder that is already there.
      const int code = errno;
      // This stat can overwrite errno, so mkdir's code was saved first; the message must tell why
      // creating failed, not why looking failed.
      struct stat existing {};
      if (::stat(part.c_str(), &existing) != 0 || !S_ISDIR(existing.st_mode)) {
        error = "cannot create " + part + ": " + ErrnoText(code);
        return false;
      }
    }
    if (end == std::string::npos) break;
  }
  // EEXIST was accepted above without asking what exists. A plain file at the final path gets
  // through the loop and is caught here.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    error = "cannot open " + path + ": " + ErrnoText(errno);
    return false;
  }
  if (!S_ISDIR(info.st_mode)) {
    error = path + " is not a folder";
    return false;
  }
  return true;
}

// Fails with a reason when no home can be found.
std::string DefaultDataFolder(const std::string& appId, std::string& error) {
  // Relative XDG paths are to be ignored, as the base-directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // With "/srv/data/" and the id "orvane" this gives "/srv/data/orvane".
  if (xdg && xdg[0] == '/') return WithoutTrailingSlashes(xdg) + "/" + appId;
  std::string home;
  // The user database is asked only when HOME is unset or not absolute.
  if (const char* env = std::getenv("HOME"); env && env[0] == '/') {
    home = env;
  } else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/') {
    // Copied at once, because getpwuid's result may be overwritten by a later call.
    home = user->pw_dir;
  }
  if (home.empty()) {
    error = "neither XDG_DATA_HOME nor HOME is set to an absolute path";
    return {};
  }
  return WithoutTrailingSlashes(home) + "/.local/share/" + appId;
}

// When no path could be chosen, error arrives holding the reason. An empty path skips MakeFolders,
// which would replace that reason with "empty path".
std::string EnsureFolder(const std::string& path, std::string error) {
  PlatformState& s = State();
  if (!path.empty() && MakeFolders(path, error)) {
    // Success lets the same path be reported again if it fails later. Other paths leave the memory
    // alone: when "<data>/files" keeps failing, the success of "<data>" just before it must not
    // cause a new log line on each call.
    if (s.lastUnavailable == path) s.lastUnavailable.clear();
    s.lastError.clear();
    return path;
  }
  s.lastError = error;
  // An empty lastUnavailable means nothing was reported, so an empty path cannot be its own key:
  // it would compare equal and never be logged. The reason takes its place.
  const std::string key = path.empty() ? error : path;
  if (s.lastUnavailable != key) {
    s.lastUnavailable = key;
    Debug::LogError("data folder unavailable: " + error);
  }
  return {};
}

// WriteFileAtomic's temporary file for folder/name is "folder/.name.tmp" plus mkstemp's six
// letters or digits.
constexpr const char* kTempTail = ".tmp";
// mkostemp needs these six at the very end of the template and overwrites them in place;
// IsTempNameOf takes the length of the random part from here.
constexpr const char* kTempLetters = "XXXXXX";

struct PathParts {
  std::string folder;
  std::string name;
};

// "a/b.json" gives "a" and "b.json", "/b.json" gives "/" and "b.json", and "b.json" gives "." and
// "b.json". A path ending in a slash gives an empty name.
PathParts SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string TempPrefix(const std::string& name) { return "." + name + kTempTail; }

// For "prefs.json" this accepts ".prefs.json.tmpa1B2c3" but not ".prefs.json.tmp.bak", whose tail
// is not six characters long. RemoveStaleTempFiles deletes by this answer, so it must stay in step
// with the names WriteFileAtomic makes.
bool IsTempNameOf(const std::string& entry, const std::string& name) {
  const std::string prefix = TempPrefix(name);
  const size_t letters = std::strlen(kTempLetters);
  if (entry.size() != prefix.size() + letters || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < entry.size(); ++i) {
    const char c = entry[i];
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

// Only text is folded to lower case, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Why an address may not be opened; empty when it may.
std::string UrlRefusal(const std::string& url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return "only http and https addresses are opened";
  }
  if (rest == url.size() || url[rest] == '/') return "the address has no host";
  // Unsigned matters: with a signed char, the bytes of non-ASCII UTF-8 would be negative and count
  // as control characters.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return "the address contains spaces or control characters";
  }
  return {};
}

// Collects the exit status of finished openers, which would otherwise stay as zombies. WNOHANG
// returns 0 for one still running, so it is kept for the next OpenURL and the caller does not
// wait. Asking pid by pid leaves children started elsewhere alone.
void ReapFinishedChildren() {
  PlatformState& s = State();
  std::lock_guard<std::mutex> lock(s.childrenMutex);
  std::erase_if(s.children, [](pid_t pid) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    // Gone (or not ours any more): nothing left to reap.
    return done == pid || (done < 0 && errno == ECHILD);
  });
}

// True means that the process was started, not that a page was shown.
bool SpawnOpener(const std::string& url) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The game may block or ignore signals (SIGPIPE for sockets); the opener should not inherit that.
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without these flags posix_spawnp ignores the mask and the default set stored above.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // argv needs writable strings, hence the copies. The address is a single argument and no shell
  // parses it, so characters such as & and ; have no special meaning.
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int result = ::posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (result != 0) {
    Debug::LogError("open url: cannot start xdg-open: " + ErrnoText(result));
    return false;
  }
  PlatformState& s = State();
  std::lock_guard<std::mutex> lock(s.childrenMutex);
  s.children.push_back(pid);
  return true;
}

SystemLanguage LanguageOfLocale(const std::string& locale) {
  // "ja_JP.UTF-8" -> "ja"; "C.UTF-8" -> "C"; "en@euro" -> "en".
  const std::string language = locale.substr(0, locale.find_first_of("_.@"));
  if (language == "ja") return SystemLanguage::Japanese;
  // An empty language comes from a value that starts with a separator, such as ".UTF-8".
  if (language.empty() || language == "en" || language == "C" || language == "POSIX") return SystemLanguage::English;
  return SystemLanguage::Other;
}

}  // namespace

std::string Platform::DataFolder() {
  PlatformState& s = State();
  if (!s.dataFolderOverride.empty()) return EnsureFolder(s.dataFolderOverride, {});
  std::string error;
  const std::string folder = DefaultDataFolder(s.appId, error);
  return EnsureFolder(folder, error);
}

// The reason for an empty result is dropped, so DataFolderError still describes the last real
// folder request.
std::string Platform::DataFolderLocation() {
  PlatformState& s = State();
  if (!s.dataFolderOverride.empty()) return s.dataFolderOverride;
  std::string error;
  return DefaultDataFolder(s.appId, error);
}

std::string Platform::DataFolderError() { return State().lastError; }

// An empty folder brings back the default location.
void Platform::SetDataFolder(const std::string& folder) { State().dataFolderOverride = WithoutTrailingSlashes(folder); }

// A refused id leaves the previous one in force. NUL is refused as well, since the C file calls
// would end the path there.
void Platform::SetAppId(const std::string& id) {
  // The id becomes one folder name; anything that could climb out of the data home is refused.
  if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos ||
      id.find('\0') != std::string::npos) {
    Debug::LogError("app id \"" + id + "\" is not a usable folder name; keeping \"" + State().appId + "\"");
    return;
  }
  State().appId = id;
}

std::string Platform::FilesFolder() {
  const std::string data = DataFolder();
  // Without this return the path below would become "/files" at the root of the file system. The
  // reason stays as DataFolder recorded it.
  if (data.empty()) return {};
  return EnsureFolder(data + "/files", {});
}

bool Platform::OpenURL(const std::string& url) {
  ReapFinishedChildren();
  if (const std::string refusal = UrlRefusal(url); !refusal.empty()) {
    Debug::LogWarning("open url refused (" + refusal + "): " + url);
    return false;
  }
  Debug::Log("open url: " + url);
  // A replaced opener sees only addresses that passed the check above, and the result is true
  // whatever it does with them.
  if (State().urlOpener) {
    // Copy: the opener may replace itself.
    auto opener = State().urlOpener;
    opener(url);
    return true;
  }
  return SpawnOpener(url);
}

void Platform::SetUrlOpener(std::function<void(const std::string&)> opener) { State().urlOpener = std::move(opener); }

SystemLanguage Platform::systemLanguage() {
  PlatformState& s = State();
  if (s.language) return *s.language;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is not empty decides alone: LC_ALL=de_DE gives Other even when LANG
    // is ja_JP.
    const char* value = std::getenv(name);
    if (value && value[0] != '\0') return LanguageOfLocale(value);
  }
  return SystemLanguage::English;
}

void Platform::OverrideLanguage(SystemLanguage lang) { State().language = lang; }

void Platform::ClearLanguageOverride() { State().language.reset(); }

bool Platform::WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) {
  if (path.empty() || path.back() == '/') {
    error = "cannot write \"" + path + "\": not a file path";
    return false;
  }
  const auto [folder, name] = SplitPath(path);
  // The temporary file shares the target's folder because rename cannot cross file systems.
  // mkostemp writes the real name into temp, which the later unlink and rename rely on.
  std::string temp = folder + "/" + TempPrefix(name) + kTempLetters;

  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a temporary file in " + folder + ": " + ErrnoText(errno);
    return false;
  }
  // Takes the error code as an argument because close and unlink may change errno. It does not
  // close fd, so each caller does that first.
  auto fail = [&](const std::string& what, int code) {
    error = "cannot write " + path + ": " + what + ": " + ErrnoText(code);
    ::unlink(temp.c_str());
    return false;
  };

  size_t written = 0;
  // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
  // interrupted call is simply repeated.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int code = errno;
      ::close(fd);
      return fail("write", code);
    }
    written += static_cast<size_t>(n);
  }
  // The contents must reach the disk before the rename, or a crash could leave the final name on
  // an incomplete file.
  if (::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    return fail("fsync", code);
  }
  // Sets the mode exactly, whatever the umask took away when the file was created.
  if (::fchmod(fd, 0600) != 0) {
    const int code = errno;
    ::close(fd);
    return fail("fchmod", code);
  }
  if (::close(fd) != 0) return fail("close", errno);
  // Replaces the old file in one step, so a reader opening path finds either the old contents or
  // the complete new ones.
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno);

  // Make the rename itself durable; a failure here does not undo the write.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

// Follows symbolic links. A folder, or a path that cannot be examined, counts as no file.
bool Platform::FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Making an entry in a folder takes both write and search permission. error is left untouched on
// success.
bool Platform::CanWriteIn(const std::string& folder, std::string& error) {
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return true;
  error = ErrnoText(errno);
  return false;
}

int Platform::RemoveStaleTempFiles(const std::string& path) {
  const auto [folder, name] = SplitPath(path);
  if (name.empty()) return 0;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  // Names are gathered first and deleted after closedir, so the folder does not change while
  // readdir walks it.
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTempNameOf(entry->d_name, name)) stale.push_back(folder + "/" + entry->d_name);
  }
  ::closedir(dir);
  int removed = 0;
  for (const std::string& file : stale) {
    struct stat info {};
    // Only plain files: a folder or a link by that name was not made by us.
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(file.c_str()) == 0) {
      ++removed;
      Debug::Log("removed the temporary file of an interrupted write: " + file);
    } else {
      Debug::LogWarning("cannot remove the temporary file " + file + ": " + ErrnoText(errno));
    }
  }
  return removed;
}

}  // namespace engine
