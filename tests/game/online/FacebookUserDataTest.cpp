/*
 * Checks the table of social-network users and the shared tables handed out by FacebookDataMan.
 * The first three tests each work on a table of their own: they write through the two forms of
 * SetUserData, one taking a picture and one an address, and read back through the getters. The
 * last test uses static state, so it calls Reset before it looks at anything.
 */
#include "game/online/FacebookUserData.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/online/FacebookDataMan.h"

namespace {

using game::FacebookDataMan;
using game::FacebookUserData;

std::shared_ptr<engine::Texture> Picture() { return std::make_shared<engine::Texture>(2, 2); }

TEST(FacebookUserDataTest, ANewIdTakesWhatIsGivenAKnownOneOnlyWhatIsGiven) {
  const auto first = Picture();
  const auto second = Picture();
  FacebookUserData table;
  table.SetUserData("1", "Ann", first);
  EXPECT_EQ(table.GetUserName("1"), "Ann");
  EXPECT_EQ(table.GetUserProfileImage("1"), first);
  // A known user without an address reads as an empty text, while an unknown id gives no value at
  // all, as the listing test shows for "99".
  EXPECT_EQ(table.GetUserProfileImageUrl("1"), "");

  table.SetUserData("1", "", nullptr);  // nothing given: nothing changes
  EXPECT_EQ(table.GetUserName("1"), "Ann");
  EXPECT_EQ(table.GetUserProfileImage("1"), first);

  table.SetUserData("1", "", second);  // a picture alone keeps the name
  EXPECT_EQ(table.GetUserName("1"), "Ann");
  EXPECT_EQ(table.GetUserProfileImage("1"), second);

  table.SetUserData("1", "Anna", nullptr);  // a name alone keeps the picture
  EXPECT_EQ(table.GetUserName("1"), "Anna");
  EXPECT_EQ(table.GetUserProfileImage("1"), second);

  table.SetUserData("2", "", nullptr);  // a new id with nothing else is still added
  EXPECT_TRUE(table.IsExist("2"));
  EXPECT_EQ(table.GetUserName("2"), "");
  EXPECT_EQ(table.GetUserProfileImage("2"), nullptr);
  EXPECT_EQ(table.GetUserNum(), 2);
}

TEST(FacebookUserDataTest, ThePictureAddressFormAlwaysSetsTheAddress) {
  const auto picture = Picture();
  FacebookUserData table;
  table.SetUserData("1", "Ann", "https://pictures.example/1.png");
  EXPECT_EQ(table.GetUserProfileImageUrl("1"), "https://pictures.example/1.png");
  EXPECT_EQ(table.GetUserProfileImage("1"), nullptr);

  table.SetUserData("1", "", picture);
  table.SetUserData("1", "", "");  // an empty address replaces the old one; the picture stays
  EXPECT_EQ(table.GetUserProfileImageUrl("1"), "");
  EXPECT_EQ(table.GetUserProfileImage("1"), picture);
  EXPECT_EQ(table.GetUserName("1"), "Ann");
}

TEST(FacebookUserDataTest, ListsIdsInTheOrderTheyCameAndKnowsNothingOfOthers) {
  FacebookUserData table;
  EXPECT_TRUE(table.GetUserIds().empty());
  // The ids arrive unsorted, so a table that sorted them would give 10, 20, 30 and fail. Writing
  // "10" a second time must neither move it nor list it twice.
  for (const char* id : {"30", "10", "20"}) table.SetUserData(id, "n", nullptr);
  table.SetUserData("10", "again", nullptr);
  EXPECT_EQ(table.GetUserIds(), (std::vector<std::string>{"30", "10", "20"}));

  EXPECT_FALSE(table.IsExist("99"));
  EXPECT_FALSE(table.GetUserName("99").has_value());
  EXPECT_FALSE(table.GetUserProfileImageUrl("99").has_value());
  EXPECT_EQ(table.GetUserProfileImage("99"), nullptr);

  table.Clear();
  EXPECT_EQ(table.GetUserNum(), 0);
  EXPECT_FALSE(table.IsExist("30"));
  // An id used before Clear comes back as a new one and is listed once, so Clear has to empty the
  // order list along with the entries.
  table.SetUserData("30", "back", nullptr);
  EXPECT_EQ(table.GetUserIds(), (std::vector<std::string>{"30"}));
}

TEST(FacebookUserDataTest, TheSharedTablesAreMadeOnFirstReadAndCanBeReplaced) {
  // The shared tables outlive a single test, so whatever another test left there is dropped first.
  FacebookDataMan::Reset();
  const std::shared_ptr<FacebookUserData> friends = FacebookDataMan::FriendData();
  ASSERT_NE(friends, nullptr);
  EXPECT_EQ(FacebookDataMan::FriendData(), friends);
  EXPECT_NE(FacebookDataMan::MyData(), friends);
  EXPECT_NE(FacebookDataMan::InviteData(), friends);

  friends->SetUserData("1", "Ann", nullptr);
  auto replacement = std::make_shared<FacebookUserData>();
  FacebookDataMan::SetFriendData(replacement);
  EXPECT_EQ(FacebookDataMan::FriendData(), replacement);
  EXPECT_EQ(friends->GetUserNum(), 1);  // whoever holds the old table keeps it

  FacebookDataMan::Reset();
  EXPECT_EQ(FacebookDataMan::FriendData()->GetUserNum(), 0);
}

}  // namespace
