/*
 * Shares text by opening a web page and checks the address handed to the browser opener, which the
 * fixture records instead of launching anything. The origin comes from a setting, the text is
 * form-encoded into the query, and the result is known as soon as the request returns, so no
 * frames are stepped. The last test sets this path against the plug-in sequence, as both share the
 * same wait flag, result and message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "game/online/VexoTwitterMan.h"
#include "tests/support/GameFixture.h"

namespace {

using game::VexoTwitterMan;

constexpr const char* kOrigin = "https://post.example";

// The web share through the recording browser opener of the fixture.
class TwitterWebPostTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Settings::Set(VexoTwitterMan::kWebOriginSetting, kOrigin);
    twitter = VexoTwitterMan::instance();
    ASSERT_NE(twitter, nullptr);
  }
  void TearDown() override {
    engine::Settings::Reset();
    GameFixture::TearDown();
  }
  VexoTwitterMan* twitter = nullptr;
};

TEST_F(TwitterWebPostTest, OpensThePostPageWithTheTextFormEncodedAndReportsSuccessAtOnce) {
  struct Case {
    std::string text;
    std::string address;  // encoded by another tool, escapes in lower case
  };
  // A space becomes "+" and other reserved characters become lower-case escapes, while * ( ) ~ _ .
  // - stay as they are. Other text is escaped byte by byte in UTF-8, so one kana gives three
  // escapes. "&" and "=" must be escaped, or the text could add a parameter of its own.
  const Case cases[] = {
      {"", "https://post.example/intent/tweet?text="},
      {"Hard 52000 #tag", "https://post.example/intent/tweet?text=Hard+52000+%23tag"},
      {"新しいステージ",
       "https://post.example/intent/tweet?text=%e6%96%b0%e3%81%97%e3%81%84%e3%82%b9%e3%83%86%e3%83%bc%e3%82%b8"},
      {"…?", "https://post.example/intent/tweet?text=%e2%80%a6%3f"},
      {"a*b(c)~d_e.f-g", "https://post.example/intent/tweet?text=a*b(c)~d_e.f-g"},
      {"x&text=y", "https://post.example/intent/tweet?text=x%26text%3dy"},
  };
  for (const Case& c : cases) {
    openedUrls.clear();
    twitter->RequestPostMesssage(c.text);
    // Comparing the whole list also proves that the page was opened exactly once.
    EXPECT_EQ(openedUrls, std::vector<std::string>{c.address}) << c.text;
    EXPECT_FALSE(twitter->IsWait());
    EXPECT_TRUE(twitter->IsResult());
    EXPECT_EQ(twitter->GetPostMessage(), c.text);
  }
}

TEST_F(TwitterWebPostTest, AnOriginEndingInASlashGivesTheSameAddress) {
  engine::Settings::Set(VexoTwitterMan::kWebOriginSetting, "https://post.example/");
  twitter->RequestPostMesssage("a b");
  EXPECT_EQ(openedUrls, std::vector<std::string>{"https://post.example/intent/tweet?text=a+b"});
}

TEST_F(TwitterWebPostTest, NoOriginOrARefusedOpenIsAFailureWithALogLine) {
  struct Case {
    const char* origin;
    const char* logged;
  };
  const Case cases[] = {
      {"", "RequestPostMesssage: no web post page"},
      {"ftp://post.example", "RequestPostMesssage: the browser did not take the post page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.origin);
    twitter->RequestPostMesssage("before");  // a success first: it must not stand
    ASSERT_TRUE(twitter->IsResult());
    openedUrls.clear();
    engine::Settings::Set(VexoTwitterMan::kWebOriginSetting, c.origin);
    twitter->RequestPostMesssage("text");
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_FALSE(twitter->IsWait());
    EXPECT_FALSE(twitter->IsResult());
    EXPECT_TRUE(log.Contains(c.logged));
    // Put back so that the share at the start of the next turn can succeed again.
    engine::Settings::Set(VexoTwitterMan::kWebOriginSetting, kOrigin);
  }
}

TEST_F(TwitterWebPostTest, APluginPostClearsAWebSuccessAndRefusesAWebShareWhileItRuns) {
  twitter->RequestPostMesssage("web");
  ASSERT_TRUE(twitter->IsResult());
  // No frame is stepped in this test, so the sequence stays at INIT and is still running when the
  // web share is tried.
  twitter->StartTwitterSequence("plug-in");
  EXPECT_TRUE(twitter->IsWait());
  EXPECT_FALSE(twitter->IsResult()) << "the web share's success is not this post's";
  EXPECT_EQ(twitter->GetSequence(), VexoTwitterMan::INIT);

  openedUrls.clear();
  twitter->RequestPostMesssage("second");
  EXPECT_TRUE(openedUrls.empty());
  EXPECT_TRUE(twitter->IsWait());
  // The refused share must leave the running post's text alone, not only skip the browser.
  EXPECT_EQ(twitter->GetPostMessage(), "plug-in");
  EXPECT_TRUE(log.Contains("RequestPostMesssage refused"));
}

}  // namespace
