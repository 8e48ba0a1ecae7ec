// libcurl is opened by the first request and not before, so a run that never goes online never
// loads it and the libraries it brings.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/net/HttpClient.h"
#include "tests/support/ClosedPort.h"

namespace engine {
namespace {

bool CurlLoaded() {
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
}

TEST(CurlLibraryTest, TheFirstRequestLoadsTheLibraryAndIsSent) {
  // ctest runs each test in a process of its own; run together, an earlier test may have sent one.
  if (CurlLoaded()) GTEST_SKIP() << "a request was sent earlier in this process";
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/";
  EXPECT_EQ(HttpClient::Send(request).error, HttpError::Unreachable);
  EXPECT_TRUE(CurlLoaded());
}

}  // namespace
}  // namespace engine
