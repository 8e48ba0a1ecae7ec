#include "engine/net/curl/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr const char* kLibraryName = "libcurl.so.4";

// Looks each entry point up by name; false when one is missing.
template <class Function>
bool Find(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}

const CurlLibrary* Open() {
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    Debug::LogError(std::string("HTTP: cannot load ") + kLibraryName + " (" + (why ? why : "unknown") +
                    "); requests fail");
    return nullptr;
  }
  static CurlLibrary curl;
  decltype(&curl_global_init) globalInit = nullptr;
  const bool found = Find(library, "curl_global_init", globalInit) &&
                     Find(library, "curl_easy_init", curl.easyInit) &&
                     Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
                     Find(library, "curl_easy_setopt", curl.easySetopt) &&
                     Find(library, "curl_easy_perform", curl.easyPerform) &&
                     Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                     Find(library, "curl_slist_append", curl.slistAppend) &&
                     Find(library, "curl_slist_free_all", curl.slistFreeAll);
  if (!found) {
    Debug::LogError(std::string("HTTP: ") + kLibraryName + " lacks a function the game calls; requests fail");
    return nullptr;
  }
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Debug::LogError("HTTP: curl's global set-up failed; requests fail");
    return nullptr;
  }
  return &curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  static const CurlLibrary* const library = Open();
  return library;
}

}  // namespace engine
