#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace game {

// A table of social-network users (id, name, picture address, picture), in the order they were
// first added.
class FacebookUserData {
 public:
  class FacebookUser {
   public:
    std::string UserId;
    std::string UserName;
    // The picture address of an invitable friend.
    std::string ProfileImageUrl;
    // Null until a picture has been downloaded.
    std::shared_ptr<engine::Texture> ProfileImage;
  };

  FacebookUserData() = default;

  // Adds a new id with the given name and picture; for a known id replaces the name only when
  // one is given (not empty) and the picture only when one is given (not null).
  void SetUserData(const std::string& fb_id, const std::string& fb_name,
                   const std::shared_ptr<engine::Texture>& fb_image);
  void SetUserData(const std::string& fb_id, const std::string& fb_name, std::nullptr_t);
  // As above with no picture, then sets the picture address (also to an empty one).
  void SetUserData(const std::string& fb_id, const std::string& fb_name, const std::string& fb_image_url);

  // The ids in table order; empty when the table is.
  std::vector<std::string> GetUserIds() const;
  // The user's values; nothing for an id not in the table.
  std::optional<std::string> GetUserName(const std::string& id) const;
  std::shared_ptr<engine::Texture> GetUserProfileImage(const std::string& id) const;
  std::optional<std::string> GetUserProfileImageUrl(const std::string& id) const;
  bool IsExist(const std::string& id) const;
  int GetUserNum() const;
  void Clear();

 private:
  FacebookUser* Find(const std::string& id);
  const FacebookUser* Find(const std::string& id) const;

  // Users in the order they were added, and each id's place in it.
  std::vector<FacebookUser> m_FBData;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace game
