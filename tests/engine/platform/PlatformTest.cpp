/*
 * Exercises Platform against the real file system, environment and process table: choosing the
 * data folder, replacing files atomically, opening web addresses and detecting the language.
 * Platform keeps its settings in static state, so the fixture puts the folder, app id, URL opener
 * and language override back to known values before and after each test. Each test also gets its
 * own temporary folder and a ScopedEnv that undoes its variable changes. Tests that count log
 * lines create their LogRecorder before the calls they examine.
 */
#include "engine/platform/Platform.h"

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "ScopedEnv.h"
#include "engine/core/Debug.h"
#include "engine/platform/BinaryStream.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Reports no failure of its own. Callers compare the result with non-empty text, so a file that
// could not be read fails there.
std::string ReadFile(const std::string& path) {
  std::string out;
  ReadWholeFile(path, out);
  return out;
}

// The mask drops the file type bits and leaves the permission, set-id and sticky bits. A result of
// -1 means stat failed, which the tests use to show that a path was not created.
int ModeOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode & 07777);
}

// Counts one level, including names that start with a dot, so hidden temporary files are seen. A
// folder that cannot be opened counts as 0.
int EntriesIn(const std::string& folder) {
  int count = 0;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ++count;
    }
    closedir(dir);
  }
  return count;
}

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running. With an empty path, names such as
    // "/save.dat" would land in the root folder.
    ASSERT_FALSE(temp.path().empty());
    Platform::SetDataFolder("");
    Platform::SetAppId("orvane");
    Platform::SetUrlOpener(nullptr);
    Platform::ClearLanguageOverride();
  }
  // The locals of the test body are gone by now, and an opener set there may hold a reference to
  // one of them, so it has to be dropped before another test opens an address.
  void TearDown() override {
    Platform::SetDataFolder("");
    Platform::SetAppId("orvane");
    Platform::SetUrlOpener(nullptr);
    Platform::ClearLanguageOverride();
  }

  testsupport::TempFolder temp;
  ScopedEnv env;
};

// ---- data folder

TEST_F(PlatformTest, DataFolderFollowsXdgDataHomeAndIsPrivate) {
  // Neither "deep" nor "xdg" exists yet, so a single DataFolder call has to make the whole chain.
  const std::string xdg = temp.path() + "/deep/xdg";
  env.Set("XDG_DATA_HOME", xdg);
  Platform::SetAppId("orvane-test");
  const std::string folder = Platform::DataFolder();
  EXPECT_EQ(folder, xdg + "/orvane-test");
  EXPECT_EQ(ModeOf(folder), 0700);
  EXPECT_EQ(ModeOf(xdg), 0700) << "missing parents are made too";

  EXPECT_EQ(Platform::FilesFolder(), folder + "/files");
  EXPECT_EQ(ModeOf(folder + "/files"), 0700);
}

TEST_F(PlatformTest, DataFolderFallsBackToHome) {
  struct Case {
    const char* what;
    std::optional<std::string> xdg;
  };
  // nullopt removes the variable, while the empty string sets it to nothing. Both have to lead to
  // HOME, as does a path that does not start at the root.
  const Case cases[] = {
      {"unset", std::nullopt},
      {"empty", std::string()},
      {"relative, which must be ignored", std::string("relative/xdg")},
  };
  // The trailing slash must not turn into a double slash in the joined path.
  env.Set("HOME", temp.path() + "/home/");
  for (const Case& c : cases) {
    if (c.xdg) {
      env.Set("XDG_DATA_HOME", *c.xdg);
    } else {
      env.Unset("XDG_DATA_HOME");
    }
    EXPECT_EQ(Platform::DataFolder(), temp.path() + "/home/.local/share/orvane") << c.what;
  }
}

TEST_F(PlatformTest, SetDataFolderOverridesTheEnvironment) {
  env.Set("XDG_DATA_HOME", temp.path() + "/xdg");
  Platform::SetDataFolder(temp.path() + "/chosen/");
  EXPECT_EQ(Platform::DataFolder(), temp.path() + "/chosen");
  EXPECT_EQ(ModeOf(temp.path() + "/xdg"), -1) << "the default folder is not touched";

  // An empty path cancels the override, so the environment decides again.
  Platform::SetDataFolder("");
  EXPECT_EQ(Platform::DataFolder(), temp.path() + "/xdg/orvane");
}

TEST_F(PlatformTest, UnavailableDataFolderIsEmptyAndLoggedOnce) {
  // A plain file used as a parent makes folder creation fail for root too, which a folder without
  // write permission would not.
  const std::string blocker = temp.path() + "/plain-file";
  std::ofstream(blocker) << "x";
  Platform::SetDataFolder(blocker + "/data");

  LogRecorder log;
  EXPECT_EQ(Platform::DataFolder(), "");
  EXPECT_EQ(Platform::DataFolder(), "");
  EXPECT_EQ(Platform::FilesFolder(), "");
  // Three lookups failed above, FilesFolder among them, and together they may write just one line.
  EXPECT_EQ(log.Count("data folder unavailable: "), 1);
  EXPECT_TRUE(log.Contains(blocker)) << "the line says which folder";

  EXPECT_EQ(Platform::DataFolderError(), "cannot create " + blocker + "/data: Not a directory");

  Platform::SetDataFolder(blocker);
  EXPECT_EQ(Platform::DataFolder(), "") << "a file in the way is not a folder";
  EXPECT_EQ(Platform::DataFolderError(), blocker + " is not a folder");

  Platform::SetDataFolder(temp.path());
  EXPECT_EQ(Platform::DataFolder(), temp.path());
  EXPECT_EQ(Platform::DataFolderError(), "") << "a success clears the reason";
}

TEST_F(PlatformTest, DataFolderLocationNamesTheFolderWithoutMakingIt) {
  env.Set("XDG_DATA_HOME", temp.path() + "/xdg");
  EXPECT_EQ(Platform::DataFolderLocation(), temp.path() + "/xdg/orvane");
  Platform::SetDataFolder(temp.path() + "/chosen/");
  EXPECT_EQ(Platform::DataFolderLocation(), temp.path() + "/chosen");
  // Here -1 from ModeOf means that nothing exists at the path, so asking for the location created
  // neither folder.
  EXPECT_EQ(ModeOf(temp.path() + "/xdg"), -1);
  EXPECT_EQ(ModeOf(temp.path() + "/chosen"), -1);
}

TEST_F(PlatformTest, CanWriteInSaysWhyAFolderTakesNoFiles) {
  const std::string blocker = temp.path() + "/plain-file";
  std::ofstream(blocker) << "x";
  std::string error;
  EXPECT_TRUE(Platform::CanWriteIn(temp.path(), error));
  // The two failures below have different causes, so each call has to store its own reason in the
  // shared error string.
  EXPECT_FALSE(Platform::CanWriteIn(blocker + "/data", error));
  EXPECT_EQ(error, "Not a directory");
  EXPECT_FALSE(Platform::CanWriteIn(temp.path() + "/missing", error));
  EXPECT_EQ(error, "No such file or directory");
}

TEST_F(PlatformTest, AppIdThatIsNotAFolderNameIsRefused) {
  env.Set("XDG_DATA_HOME", temp.path());
  LogRecorder log;
  for (const char* bad : {"", "..", "../escape", "a/b"}) Platform::SetAppId(bad);
  EXPECT_EQ(log.Count("app id"), 4);
  // The refused ids leave the one given in SetUp in force.
  EXPECT_EQ(Platform::DataFolder(), temp.path() + "/orvane");
}

// ---- atomic writes

TEST_F(PlatformTest, RemoveStaleTempFilesCountsWhatItRemoved) {
  const std::string path = temp.path() + "/save.dat";
  // The first two names end in six characters after ".tmp" and count as leftovers. The third has
  // only five, so it must stay, and it is the single entry counted below.
  for (const char* name : {".save.dat.tmpA1b2C3", ".save.dat.tmp000000", ".save.dat.tmpA1b2C"})
    std::ofstream(temp.path() + "/" + name) << "x";
  LogRecorder log;
  EXPECT_EQ(Platform::RemoveStaleTempFiles(path), 2);
  EXPECT_EQ(log.Count("interrupted write"), 2);
  EXPECT_EQ(EntriesIn(temp.path()), 1);
  EXPECT_EQ(Platform::RemoveStaleTempFiles(temp.path() + "/missing/save.dat"), 0);
}

TEST_F(PlatformTest, WriteFileAtomicReplacesAndIsOwnerOnly) {
  const std::string path = temp.path() + "/save.dat";
  std::string error;
  ASSERT_TRUE(Platform::WriteFileAtomic(path, "first", error)) << error;
  // The explicit length of 6 carries the zero byte into the string. Code that stopped at the zero
  // would store only "sec".
  ASSERT_TRUE(Platform::WriteFileAtomic(path, std::string("sec\0nd", 6), error)) << error;
  EXPECT_EQ(ReadFile(path), std::string("sec\0nd", 6));
  EXPECT_EQ(ModeOf(path), 0600);
  EXPECT_EQ(EntriesIn(temp.path()), 1) << "no temporary file is left behind";
  EXPECT_TRUE(Platform::FileExists(path));
  EXPECT_FALSE(Platform::FileExists(temp.path())) << "a folder is not a file";
  EXPECT_FALSE(Platform::FileExists(temp.path() + "/other.dat"));
}

TEST_F(PlatformTest, WriteFileAtomicTightensAWorldReadableFile) {
  const std::string path = temp.path() + "/prefs.json";
  std::ofstream(path) << "{}";
  // Sets the starting mode directly, so it does not depend on the umask of the test run. The
  // replacement must not inherit it.
  chmod(path.c_str(), 0644);
  std::string error;
  ASSERT_TRUE(Platform::WriteFileAtomic(path, "{\"a\":1}", error)) << error;
  EXPECT_EQ(ModeOf(path), 0600);
}

TEST_F(PlatformTest, WriteFileAtomicFailuresReportAndTouchNothing) {
  struct Case {
    const char* what;
    std::string path;
  };
  const std::string existingFolder = temp.path() + "/a-folder";
  mkdir(existingFolder.c_str(), 0700);
  const Case cases[] = {
      {"missing folder", temp.path() + "/missing/save.dat"},
      {"target is a folder", existingFolder},
      {"empty path", ""},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so each case has to fill it; a message from the case before cannot
    // pass for this one.
    std::string error;
    EXPECT_FALSE(Platform::WriteFileAtomic(c.path, "data", error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  EXPECT_EQ(EntriesIn(temp.path()), 1) << "only the folder made above";
  EXPECT_EQ(EntriesIn(existingFolder), 0);
}

TEST_F(PlatformTest, WriteFileAtomicInReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the failed-write test covers this";
  const std::string path = temp.path() + "/save.dat";
  std::string error;
  ASSERT_TRUE(Platform::WriteFileAtomic(path, "old", error)) << error;
  // Without write permission on the folder no new name can be made in it, although save.dat itself
  // is still writable by its owner.
  chmod(temp.path().c_str(), 0500);
  EXPECT_FALSE(Platform::WriteFileAtomic(path, "new", error));
  // Given back before the checks, and so that the temporary folder can be emptied at the end.
  chmod(temp.path().c_str(), 0700);
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(EntriesIn(temp.path()), 1);
}

TEST_F(PlatformTest, WriteFileAtomicFailedWriteKeepsTheOldFile) {
  const std::string path = temp.path() + "/save.dat";
  std::string error;
  ASSERT_TRUE(Platform::WriteFileAtomic(path, "old contents", error)) << error;

  // A file size limit makes the write itself fail part way, even for root.
  rlimit oldLimit{};
  getrlimit(RLIMIT_FSIZE, &oldLimit);
  // Crossing the file size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write fails with EFBIG instead, and its message holds the "too large"
  // looked for below.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = oldLimit;
  // The limit lies well below the 4096 bytes to be written, so the new contents cannot fit. Only
  // the soft limit is lowered, which lets a process without privileges raise it again.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = Platform::WriteFileAtomic(path, std::string(4096, 'n'), error);
  // The limit and the signal handling apply to the whole process, so both are put back before any
  // check can write output.
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(path), "old contents");
  EXPECT_EQ(EntriesIn(temp.path()), 1) << "the temporary file is removed";
}

// ---- URLs

TEST_F(PlatformTest, OpenUrlRefusesEverythingButWebAddresses) {
  std::vector<std::string> opened;
  Platform::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  LogRecorder log;
  // Twelve inputs, matching the count below. Besides other schemes they hold web addresses without
  // a host, one with a leading space, one with a line break inside, and a scheme that merely
  // begins with "http".
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "http:", "https://", "http:///path",
                          "ftp://example.com/", "mailto:a@example.com", " https://example.com/",
                          "https://example.com/\nsecond line", "data:text/html,hi", "httpx://example.com"}) {
    EXPECT_FALSE(Platform::OpenURL(bad)) << bad;
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(log.Count("open url refused"), 12);
  // "open url: " with the colon marks an accepted address, so a refusal has to be worded
  // differently.
  EXPECT_FALSE(log.Contains("open url: "));
}

TEST_F(PlatformTest, OpenUrlCallsTheOpenerAndLogs) {
  std::vector<std::string> opened;
  Platform::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  LogRecorder log;
  EXPECT_TRUE(Platform::OpenURL("https://example.com/page?a=1&b=2"));
  EXPECT_TRUE(Platform::OpenURL("http://example.com"));
  // The scheme is matched without regard to case, yet the opener must receive the address with its
  // capitals unchanged.
  EXPECT_TRUE(Platform::OpenURL("HTTPS://EXAMPLE.COM/"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/page?a=1&b=2", "http://example.com",
                                              "HTTPS://EXAMPLE.COM/"}));
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines()[0].text, "open url: https://example.com/page?a=1&b=2");
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
}

// Counts processes whose parent is this one, finished or not.
int ChildProcesses() {
  int count = 0;
  const std::string self = std::to_string(getpid());
  if (DIR* proc = opendir("/proc")) {
    while (dirent* entry = readdir(proc)) {
      std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
      std::string line;
      // Entries that are not processes, and processes that vanish during the scan, yield no line
      // and are passed over.
      if (!std::getline(stat, line)) continue;
      // pid (name) state ppid ...: the name may hold spaces, so read after the last ')'.
      const size_t close = line.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(line.substr(close + 1));
      std::string state, ppid;
      rest >> state >> ppid;
      // A finished child keeps its entry under this parent until it is waited for, so a missing
      // reap shows up in the count.
      if (ppid == self) ++count;
    }
    closedir(proc);
  }
  return count;
}

TEST_F(PlatformTest, OpenUrlSpawnsXdgOpenWithoutAShellAndReapsIt) {
  // A stand-in xdg-open on PATH that writes down the argument it got.
  const std::string bin = temp.path() + "/bin";
  mkdir(bin.c_str(), 0700);
  const std::string script = bin + "/xdg-open";
  // The script writes to arg.tmp and then renames it, so once "arg" exists its contents are
  // complete and the waiting loop cannot read half an address.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << temp.path() << "/arg.tmp\"\nmv \"" << temp.path()
                        << "/arg.tmp\" \"" << temp.path() << "/arg\"\n";
  chmod(script.c_str(), 0700);
  env.Set("PATH", bin + ":/usr/bin:/bin");

  // A shell would run the $(...) part and create a file named pwned, run id in the backquotes, and
  // end the command at the semicolon. The checks below look for that file and for the exact text.
  const std::string url = "https://example.com/?q=$(touch${IFS}pwned)&x=`id`;echo";
  ASSERT_TRUE(Platform::OpenURL(url));

  // Synchronisation with the child, not a speed check: the deadline is generous.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Waits for both conditions, because the file can appear while the child is still finishing.
  while ((!Platform::FileExists(temp.path() + "/arg") || ChildProcesses() > 0) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The address is refused, so this call starts no further child that the loop would have to
    // wait for.
    Platform::OpenURL("about:blank");  // any call reaps finished openers
  }
  EXPECT_EQ(ReadFile(temp.path() + "/arg"), url) << "the address arrives as one argument, untouched";
  // A relative name, so this looks in the working directory of the test process, where a child
  // would create the file by default.
  EXPECT_FALSE(Platform::FileExists("pwned"));
  EXPECT_FALSE(Platform::FileExists(temp.path() + "/pwned"));
  EXPECT_EQ(ChildProcesses(), 0) << "the finished opener is reaped, not left a zombie";
}

TEST_F(PlatformTest, OpenUrlWithoutXdgOpenFailsWithALine) {
  // The temporary folder is empty, so the search along PATH finds no xdg-open, and OpenURL has to
  // report that to its caller.
  env.Set("PATH", temp.path());
  LogRecorder log;
  EXPECT_FALSE(Platform::OpenURL("https://example.com/"));
  EXPECT_TRUE(log.Contains("cannot start xdg-open"));
}

// ---- language

TEST_F(PlatformTest, SystemLanguageFromLocaleVariables) {
  using L = SystemLanguage;
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    L expected;
  };
  // The columns are LC_ALL, LC_MESSAGES and LANG; nullptr unsets a variable and "" sets it to
  // nothing. With fr_FR, ja_JP, en_US the answer is Other: the first non-empty value settles it,
  // and an unlisted language does not pass the choice on to the next variable.
  const Case cases[] = {
      {"ja_JP.UTF-8", nullptr, nullptr, L::Japanese},
      {"ja", nullptr, nullptr, L::Japanese},
      {"ja_JP@calendar", nullptr, nullptr, L::Japanese},
      {"en_US.UTF-8", nullptr, nullptr, L::English},
      {"en_GB", nullptr, nullptr, L::English},
      {"C", nullptr, nullptr, L::English},
      {"C.UTF-8", nullptr, nullptr, L::English},
      {"POSIX", nullptr, nullptr, L::English},
      {"fr_FR.UTF-8", nullptr, nullptr, L::Other},
      {"de", nullptr, nullptr, L::Other},
      {"jam_JM", nullptr, nullptr, L::Other},  // a prefix of letters is not the language
      {"eng", nullptr, nullptr, L::Other},
      {nullptr, nullptr, nullptr, L::English},
      {"", "", "", L::English},
      // The first non-empty variable decides.
      {"", "ja_JP.UTF-8", "fr_FR.UTF-8", L::Japanese},
      {nullptr, nullptr, "ja_JP.UTF-8", L::Japanese},
      {"fr_FR", "ja_JP", "en_US", L::Other},
      {"", "", "de_DE", L::Other},
      {"en_US", "ja_JP", nullptr, L::English},
  };
  for (const Case& c : cases) {
    // One per case, so its destructor puts the three variables back before the next case starts.
    ScopedEnv local;
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    const char* values[] = {c.lcAll, c.lcMessages, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        local.Set(names[i], values[i]);
      } else {
        local.Unset(names[i]);
      }
    }
    EXPECT_EQ(Platform::systemLanguage(), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcMessages ? c.lcMessages : "-") << " / "
        << (c.lang ? c.lang : "-");
  }
}

TEST_F(PlatformTest, LanguageOverrideWinsUntilCleared) {
  // The variables say Japanese and the override says Other, so the answer shows which of the two
  // was used.
  env.Set("LC_ALL", "ja_JP.UTF-8");
  Platform::OverrideLanguage(SystemLanguage::Other);
  EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::Other);
  Platform::ClearLanguageOverride();
  EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::Japanese);
}

}  // namespace
}  // namespace engine
