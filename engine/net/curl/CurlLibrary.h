#pragma once
#include <curl/curl.h>

namespace engine {

// libcurl, opened the first time a request is sent. A run that never goes online (the default
// without a leaderboard address, and every headless run) then never loads it and the two dozen
// libraries it brings (TLS, name lookup, compression): about 4 MB of the window build's memory.
struct CurlLibrary {
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;

  // The library, opened and set up once per process (curl's global set-up must come before any
  // other call and is not thread-safe); null, told once on standard error, when it cannot be.
  static const CurlLibrary* Get();
};

}  // namespace engine
