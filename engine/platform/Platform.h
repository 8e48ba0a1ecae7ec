#pragma once
#include <functional>
#include <string>

namespace engine {

enum class SystemLanguage { English, Japanese, Other };

// Where the app keeps its files and how it talks to the desktop.
class Platform {
 public:
  // The app's private data folder: $XDG_DATA_HOME/<app id> (else ~/.local/share/<app id>), or the
  // folder given with SetDataFolder. Created on first use; empty when it cannot be found or made.
  static std::string DataFolder();
  // Where the data folder is or would be, without making it; empty when no home can be found.
  static std::string DataFolderLocation();
  // Why the last DataFolder() or FilesFolder() call came back empty; empty after a success.
  static std::string DataFolderError();
  static void SetDataFolder(const std::string& folder);
  static void SetAppId(const std::string& id);
  // The files folder inside the data folder ("<data>/files"), created on demand; empty on failure.
  static std::string FilesFolder();

  // Opens an address in the browser without a shell (xdg-open). Only http and https addresses.
  static bool OpenURL(const std::string& url);
  // Replaces the opener (tests record addresses instead of opening them). Null restores xdg-open.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  // From LC_ALL, LC_MESSAGES or LANG.
  static SystemLanguage systemLanguage();
  static void OverrideLanguage(SystemLanguage lang);
  static void ClearLanguageOverride();

  // Writes a file atomically: a temporary file in the same folder, flushed, then renamed over the
  // old one. The file is readable by its owner only. Returns false and sets error on failure.
  static bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error);
  static bool FileExists(const std::string& path);
  // True when files can be made in the folder; else false with the reason.
  static bool CanWriteIn(const std::string& folder, std::string& error);
  // Removes what a WriteFileAtomic of this path left when the process died mid-write: only files
  // named as its temporary files are, in the path's own folder. Returns how many were removed.
  // Meant for the start of a run, before this path is written.
  static int RemoveStaleTempFiles(const std::string& path);
};

}  // namespace engine
