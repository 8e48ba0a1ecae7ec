/*
 * Installs a recording transport in the HTTP client and checks what it keeps and what it answers.
 * Requests go in through HttpClient::Send, which turns bad ones away itself; the rest are recorded
 * and get the reply currently set on the recorder.
 */
#include "engine/net/null/RecordingHttpTransport.h"

#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"

namespace engine {
namespace {

class RecordingHttpTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto transport = std::make_unique<RecordingHttpTransport>();
    // Taken before the move; once the client holds the transport, this is how the tests reach it.
    recorder = transport.get();
    HttpClient::SetTransport(std::move(transport));
  }
  void TearDown() override { HttpClient::SetTransport(nullptr); }

  RecordingHttpTransport* recorder = nullptr;
};

TEST_F(RecordingHttpTransportTest, RecordsEachRequestAndGivesItsReply) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = "https://service.invalid/api";
  request.headers = {"Accept: application/json"};
  request.body = "{}";
  request.useProxy = false;
  EXPECT_EQ(HttpClient::Send(request).error, HttpError::Unreachable) << "no network by default";

  recorder->reply = {HttpError::None, 201, "made"};
  HttpReply reply = HttpClient::Send(request);
  // Succeeded also holds for 201, so it does not ask for exactly 200.
  EXPECT_TRUE(reply.Succeeded());
  EXPECT_EQ(reply.body, "made");

  // Two, because the first request was recorded as well, although it ended in Unreachable.
  ASSERT_EQ(recorder->requests().size(), 2u);
  const HttpRequest& seen = recorder->requests().back();
  EXPECT_EQ(seen.method, HttpMethod::Post);
  EXPECT_EQ(seen.url, request.url);
  EXPECT_EQ(seen.headers, request.headers);
  EXPECT_EQ(seen.body, "{}");
  EXPECT_FALSE(seen.useProxy);
}

TEST_F(RecordingHttpTransportTest, RefusedRequestsNeverReachTheTransport) {
  HttpRequest badScheme;
  badScheme.url = "file:///etc/passwd";
  HttpRequest badHeader;
  badHeader.url = "http://service.invalid/";
  // The line break inside the value would turn one header into two on the wire.
  badHeader.headers = {"A: b\nC: d"};
  EXPECT_EQ(HttpClient::Send(badScheme).error, HttpError::BadAddress);
  EXPECT_EQ(HttpClient::Send(badHeader).error, HttpError::Other);
  EXPECT_TRUE(recorder->requests().empty());
}

TEST_F(RecordingHttpTransportTest, KeepsOnlyTheLatestRequests) {
  HttpRequest request;
  for (std::size_t i = 0; i < RecordingHttpTransport::kMaxRequests + 5; ++i) {
    request.url = "http://service.invalid/" + std::to_string(i);
    HttpClient::Send(request);
  }
  ASSERT_EQ(recorder->requests().size(), RecordingHttpTransport::kMaxRequests);
  // The five requests above the limit push out the five oldest, numbers 0 to 4, so number 5 is now
  // in front.
  EXPECT_EQ(recorder->requests().front().url, "http://service.invalid/5");
}

}  // namespace
}  // namespace engine
