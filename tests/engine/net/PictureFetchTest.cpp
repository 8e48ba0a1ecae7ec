/*
 * Drives PictureFetch against a transport that answers from memory, so no real server is needed.
 * Each fetch test sets the transport's reply first, then starts a fetch, waits for it, and looks
 * at both the outcome and the recorded requests. Together they pin down which addresses are
 * refused before sending, which replies are refused afterwards, and what a successful fetch hands
 * over.
 */
#include "engine/net/PictureFetch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/net/null/RecordingHttpTransport.h"
#include "tests/support/TinyPng.h"

namespace engine {
namespace {

class PictureFetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto recording = std::make_unique<RecordingHttpTransport>();
    // Taken before the move, which leaves the local unique_ptr empty.
    transport = recording.get();
    HttpClient::SetTransport(std::move(recording));
  }
  // The transport is set through a static call, so it would otherwise stay in place after this
  // test.
  void TearDown() override { HttpClient::SetTransport(nullptr); }

  std::shared_ptr<PictureFetch> FetchAndWait(const std::string& url, std::size_t cap = PictureFetch::kMaxBytes) {
    auto fetch = PictureFetch::Start(url, cap);
    fetch->Wait();
    return fetch;
  }

  RecordingHttpTransport* transport = nullptr;
};

struct RefusedCase {
  const char* name;
  const char* url;
  HttpReply reply;
  std::size_t cap;
  // False when the address alone is reason enough to refuse, so nothing may reach the transport.
  bool requestSent;
  // Null when the test only asks for some error text, whatever its wording.
  const char* error;
};

TEST_F(PictureFetchTest, RefusesWhatIsNoSafeSmallPicture) {
  const std::string png = testsupport::TinyPng();
  // The address rows carry a good reply, so only the address can make them fail. The row above the
  // cap sets the cap one byte below the size of the picture.
  const RefusedCase cases[] = {
      {"plain http", "http://pictures.test/1.png", {HttpError::None, 200, png}, 1024, false, "not an https address"},
      {"another scheme", "file:///etc/passwd", {HttpError::None, 200, png}, 1024, false, "not an https address"},
      {"a blank in the address",
       "https://pictures.test/a b",
       {HttpError::None, 200, png},
       1024,
       false,
       "not an https address"},
      {"not found", "https://pictures.test/1.png", {HttpError::None, 404, png}, 1024, true, "status 404"},
      {"a redirect", "https://pictures.test/1.png", {HttpError::None, 302, png}, 1024, true, "status 302"},
      {"above the cap", "https://pictures.test/1.png", {HttpError::None, 200, png}, png.size() - 1, true, nullptr},
      {"not a picture",
       "https://pictures.test/1.png",
       {HttpError::None, 200, "<html>hello</html>"},
       1024,
       true,
       "not a PNG or JPEG picture"},
      {"no reply", "https://pictures.test/1.png", {HttpError::TimedOut, 0, ""}, 1024, true, nullptr},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    transport->reply = c.reply;
    // The recorder keeps its list across rows, so each row counts only what it added.
    const std::size_t before = transport->requests().size();
    auto fetch = FetchAndWait(c.url, c.cap);
    EXPECT_TRUE(fetch->IsDone());
    EXPECT_FALSE(fetch->Succeeded());
    EXPECT_TRUE(fetch->bytes().empty());
    EXPECT_FALSE(fetch->error().empty());
    if (c.error) {
      EXPECT_EQ(fetch->error(), c.error);
    }
    EXPECT_EQ(transport->requests().size() - before, c.requestSent ? 1u : 0u);
  }
}

// The upper-case scheme is accepted, and the address is sent on as written, not normalised.
TEST_F(PictureFetchTest, BringsATinyPngWithItsOwnCapOnTheRequest) {
  transport->reply = {HttpError::None, 200, testsupport::TinyPng()};
  auto fetch = FetchAndWait("HTTPS://pictures.test/v2.0/42/picture?type=normal", 4096);
  ASSERT_TRUE(fetch->Succeeded()) << fetch->error();
  EXPECT_EQ(fetch->bytes(), testsupport::TinyPng());
  ASSERT_EQ(transport->requests().size(), 1u);
  EXPECT_EQ(transport->requests()[0].url, "HTTPS://pictures.test/v2.0/42/picture?type=normal");
  EXPECT_EQ(transport->requests()[0].maxReplyBytes, 4096u);
  EXPECT_EQ(HttpClient::limits().maxReplyBytes, 64u * 1024u);  // the client's own cap is untouched
}

TEST_F(PictureFetchTest, KnowsPngAndJpegByTheirFirstBytes) {
  EXPECT_TRUE(PictureFetch::LooksLikePicture(testsupport::TinyPng()));
  EXPECT_TRUE(PictureFetch::LooksLikePicture(std::string("\xFF\xD8\xFF\xE0rest", 8)));
  EXPECT_FALSE(PictureFetch::LooksLikePicture("GIF89a"));
  EXPECT_FALSE(PictureFetch::LooksLikePicture(""));
}

}  // namespace
}  // namespace engine
