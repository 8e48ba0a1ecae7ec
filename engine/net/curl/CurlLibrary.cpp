#include "engine/net/curl/CurlLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace engine {
namespace {

constexpr const char* kLibraryName = "libcurl.so.4";

// Looks each entry point up by name; false when one is missing.
template <class Function>
bool Find(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}

// The HTTP layer stands on its own, without the game's log: a library that cannot be used is an
// installation fault, told once on standard error, and every request then fails (HttpError::Other),
// which the callers log as they log any failed request.
void Tell(const char* what, const char* why = "") {
  std::fprintf(stderr, "HTTP: %s%s%s; requests fail\n", what, *why ? ": " : "", why);
}

const CurlLibrary* Open() {
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    Tell("cannot load libcurl", why ? why : "");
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
    Tell("libcurl lacks a function the game calls");
    return nullptr;
  }
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Tell("libcurl's global set-up failed");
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
