/*
 * Sends requests through HttpClient to an HTTP server on loopback and checks both the reply and
 * what the server received. SetUp registers the routes, starts the server and resets the client's
 * limits; the handlers record each request from the server's side, and the tests read the records
 * through Received. A reply keeps two things apart: error tells whether an exchange took place,
 * status what the server answered. The limits are shared by the whole client, so they are reset
 * before and after each test.
 */
#include "engine/net/HttpClient.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <mutex>

#include "tests/engine/platform/ScopedEnv.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

using testsupport::ClosedLoopbackPort;

// A real HTTP server on loopback in its own thread, recording what it received.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.http().Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      // The length is given because the text contains a zero byte: 5 + 1 + 5 + 1 + 2 = 14 bytes,
      // where a plain C string would end after "hello".
      res.set_content(std::string("hello\0world \xC3\xA9", 14), "application/octet-stream");
    });
    server_.http().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      res.set_content(req.body, "text/plain");
    });
    server_.http().Get("/status/(\\d+)", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      // The route's capture group chooses the status, so /status/404 answers 404.
      res.status = std::stoi(req.matches[1]);
      res.set_content("{\"message\":\"no\"}", "application/json");
    });
    server_.http().Get("/moved", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      res.set_redirect("/echo");
    });
    server_.http().Get("/bytes/(\\d+)", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
    });
    // No length given ahead: the cap must hold while the body streams in.
    server_.http().Get("/stream/(\\d+)", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      // The provider runs after this handler has returned, so the count of bytes left lives on the
      // heap and is shared with the lambda.
      auto left = std::make_shared<std::size_t>(std::stoul(req.matches[1]));
      res.set_chunked_content_provider("text/plain", [left](std::size_t, httplib::DataSink& sink) {
        // For /stream/10001 the pieces are 4096, 4096 and 1809 bytes; done() then ends the chunked
        // body.
        std::size_t piece = std::min<std::size_t>(*left, 4096);
        if (piece > 0) sink.write(std::string(piece, 'y').data(), piece);
        *left -= piece;
        if (*left == 0) sink.done();
        return true;
      });
    });
    server_.http().Get("/stall", [this](const httplib::Request& req, httplib::Response&) {
      Record(req);
      // Never answers by itself: the handler is held until the server is stopped, which TearDown
      // does.
      server_.HoldUntilStopped();
    });
    // The routes are in place before the server starts, and port_ is valid only after it has.
    ASSERT_TRUE(server_.Start());
    port_ = server_.port();
    HttpClient::ResetLimits();
  }
  void TearDown() override {
    server_.Stop();
    HttpClient::ResetLimits();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  HttpReply Get(const std::string& path) {
    HttpRequest request;
    request.url = Url(path);
    return HttpClient::Send(request);
  }
  // Called while the server handles a request, at the same time as the test runs, hence the lock.
  void Record(const httplib::Request& req) {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.push_back(req);
  }
  // Returns a copy made under the lock, so a test can look through it while the server may still
  // be adding records.
  std::vector<httplib::Request> Received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }

  std::mutex mutex_;
  std::vector<httplib::Request> received_;
  int port_ = -1;
  // Last, so it stops before the records it writes to are gone.
  testsupport::LoopbackServer server_;
};

TEST_F(HttpClientTest, GetSendsItsHeadersAndReadsTheWholeBody) {
  HttpRequest request;
  request.url = Url("/echo");
  // (The test server decodes percent-escapes in header values, so none are sent here.)
  request.headers = {"Authorization: timestamp=\"7\",nonce=\"a-b\"", "Accept: application/json"};
  HttpReply reply = HttpClient::Send(request);

  EXPECT_EQ(reply.error, HttpError::None);
  EXPECT_EQ(reply.status, 200);
  EXPECT_TRUE(reply.Succeeded());
  // Compares with an explicit length, so a body cut off at its zero byte would fail.
  EXPECT_EQ(reply.body, std::string("hello\0world \xC3\xA9", 14));
  std::vector<httplib::Request> received = Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].get_header_value("Authorization"), "timestamp=\"7\",nonce=\"a-b\"");
  EXPECT_EQ(received[0].get_header_value("Accept"), "application/json");
  EXPECT_TRUE(received[0].body.empty());
}

TEST_F(HttpClientTest, PostSendsTheBodyBytesAndContentTypeExactly) {
  // Tabs, line breaks and UTF-8 bytes show whether the body is changed on the way.
  const std::string body = "{\n\t\t\"name\":\"caf\xC3\xA9\",\n\t\t\"n\":0}";
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = Url("/echo");
  request.headers = {"Content-Type: application/json; charset=utf8"};
  request.body = body;
  request.useProxy = false;
  HttpReply reply = HttpClient::Send(request);

  EXPECT_TRUE(reply.Succeeded());
  EXPECT_EQ(reply.body, body);
  std::vector<httplib::Request> received = Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].body, body);
  EXPECT_EQ(received[0].get_header_value("Content-Type"), "application/json; charset=utf8");
  // libcurl may add "Expect: 100-continue" to a POST by itself and then wait for the server's
  // go-ahead before it sends the body.
  EXPECT_FALSE(received[0].has_header("Expect"));
}

TEST_F(HttpClientTest, HeaderWithALineBreakIsNotSent) {
  HttpRequest request;
  request.url = Url("/echo");
  // Sent as it is, the part after the line break would become a header of its own. The whole
  // request is refused, not just trimmed, so the server sees nothing.
  request.headers = {"Accept: text/plain\r\nX-Injected: 1"};
  EXPECT_EQ(HttpClient::Send(request).error, HttpError::Other);
  EXPECT_TRUE(Received().empty());
}

TEST_F(HttpClientTest, ErrorStatusesAreRepliesWithTheirBody) {
  for (int status : {400, 401, 404, 500, 503}) {
    HttpReply reply = Get("/status/" + std::to_string(status));
    // An error status is still a complete exchange, so error stays None and the body is kept for
    // the caller; Succeeded is what turns false.
    EXPECT_EQ(reply.error, HttpError::None) << status;
    EXPECT_EQ(reply.status, status);
    EXPECT_FALSE(reply.Succeeded()) << status;
    EXPECT_EQ(reply.body, "{\"message\":\"no\"}");
  }
}

TEST_F(HttpClientTest, RedirectIsNotFollowed) {
  HttpReply reply = Get("/moved");
  EXPECT_EQ(reply.error, HttpError::None);
  EXPECT_EQ(reply.status, 302);
  EXPECT_FALSE(reply.Succeeded());
  ASSERT_EQ(Received().size(), 1u) << "the client asked for the redirect's target";
  EXPECT_EQ(Received()[0].path, "/moved");
}

TEST_F(HttpClientTest, ReplyPastTheCapIsAbortedWithOrWithoutALength) {
  HttpLimits limits;
  limits.maxReplyBytes = 10000;
  HttpClient::SetLimits(limits);
  struct Case {
    const char* path;
    HttpError error;
  };
  // The cap is inclusive: 10000 bytes pass and 10001 do not. The /bytes replies announce their
  // length, while the /stream replies can only be counted as they arrive.
  const Case cases[] = {
      {"/bytes/10000", HttpError::None},        {"/bytes/10001", HttpError::TooLarge},
      {"/stream/10000", HttpError::None},       {"/stream/10001", HttpError::TooLarge},
      {"/stream/1000000", HttpError::TooLarge},
  };
  for (const Case& c : cases) {
    HttpReply reply = Get(c.path);
    EXPECT_EQ(reply.error, c.error) << c.path;
    // A reply over the cap leaves an empty body, not the part read so far.
    EXPECT_EQ(reply.body.size(), c.error == HttpError::None ? 10000u : 0u) << c.path;
  }
}

TEST_F(HttpClientTest, DefaultCapIsSixtyFourKibibytes) {
  // 64 * 1024 = 65536, the largest body allowed when no limits are set.
  EXPECT_EQ(Get("/bytes/65536").error, HttpError::None);
  EXPECT_EQ(Get("/bytes/65537").error, HttpError::TooLarge);
}

TEST_F(HttpClientTest, SlowServerEndsInATimeOut) {
  HttpLimits limits;
  limits.totalTimeoutMs = 300;
  HttpClient::SetLimits(limits);
  HttpReply reply = Get("/stall");
  EXPECT_EQ(reply.error, HttpError::TimedOut);
  EXPECT_FALSE(reply.Succeeded());
  // The request did arrive, so it was the wait for the reply that ran out and not the connecting.
  EXPECT_EQ(Received().size(), 1u);
}

TEST_F(HttpClientTest, DefaultTimeOutsAreAFewSecondsAtMost) {
  // Send returns the finished reply, so these limits bound how long a caller can be held up.
  EXPECT_LE(HttpClient::limits().connectTimeoutMs, 2000);
  EXPECT_LE(HttpClient::limits().totalTimeoutMs, 4000);
  EXPECT_GT(HttpClient::limits().connectTimeoutMs, 0) << "zero means no time-out to curl";
  EXPECT_GT(HttpClient::limits().totalTimeoutMs, 0);
}

TEST_F(HttpClientTest, ClosedPortIsUnreachable) {
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/echo";
  HttpReply reply = HttpClient::Send(request);
  EXPECT_EQ(reply.error, HttpError::Unreachable);
  // No server answered, so there is no status to report and it stays 0.
  EXPECT_EQ(reply.status, 0);
}

TEST_F(HttpClientTest, PlainServerAddressedAsHttpsFailsAsTls) {
  HttpRequest request;
  request.url = "https://127.0.0.1:" + std::to_string(port_) + "/echo";
  HttpReply reply = HttpClient::Send(request);
  // The connection itself succeeds and the TLS handshake then fails against a server that speaks
  // plain HTTP, so this must not be reported as Unreachable.
  EXPECT_EQ(reply.error, HttpError::Tls);
  EXPECT_FALSE(reply.Succeeded());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreTried) {
  const std::string port = std::to_string(port_);
  // Besides other schemes, this covers addresses with no scheme, with a leading blank and with
  // nothing in them; the client does not fill in a scheme.
  const std::string refused[] = {
      "ftp://127.0.0.1:" + port + "/echo",   "file:///etc/passwd",
      "gopher://127.0.0.1:" + port + "/",    "dict://127.0.0.1:" + port + "/",
      "127.0.0.1:" + port + "/echo",         "//127.0.0.1:" + port + "/echo",
      " http://127.0.0.1:" + port + "/echo", "",
  };
  for (const std::string& url : refused) {
    HttpRequest request;
    request.url = url;
    EXPECT_EQ(HttpClient::Send(request).error, HttpError::BadAddress) << url;
  }
  // Must be checked before the upper case request below, which does reach the server and is
  // recorded.
  EXPECT_TRUE(Received().empty());
  HttpRequest upperCase;
  upperCase.url = "HTTP://127.0.0.1:" + port + "/echo";
  EXPECT_TRUE(HttpClient::Send(upperCase).Succeeded()) << "the scheme is not case-sensitive";
}

TEST_F(HttpClientTest, DirectRequestIgnoresTheEnvironmentsProxy) {
  ScopedEnv env;
  const std::string deadProxy = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort());
  env.Set("http_proxy", deadProxy);
  env.Set("HTTPS_PROXY", deadProxy);
  env.Unset("no_proxy");
  env.Unset("NO_PROXY");

  HttpRequest request;
  request.url = Url("/echo");
  // The server is running, so the failure can only come from going through the dead proxy. The
  // same request with useProxy off then gets through.
  EXPECT_EQ(HttpClient::Send(request).error, HttpError::Unreachable) << "the default proxy is used";
  request.useProxy = false;
  EXPECT_TRUE(HttpClient::Send(request).Succeeded());
}

}  // namespace
}  // namespace engine
