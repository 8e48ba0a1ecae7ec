/*
 * Keeps users in a vector, which gives the order, and a map from id to place, which gives the
 * lookup; reads and updates by id go through Find. Users are appended or cleared together and
 * never removed singly, so the stored places stay right. A pointer from Find holds only until the
 * next user is added, as the vector may then move its entries.
 */
#include "game/online/FacebookUserData.h"

namespace game {

void FacebookUserData::SetUserData(const std::string& fb_id, const std::string& fb_name,
                                   const std::shared_ptr<engine::Texture>& fb_image) {
  FacebookUser* user = Find(fb_id);
  if (user == nullptr) {
    // The size before the append is the new user's place, 0 for the first, so this must come
    // before push_back.
    index_.emplace(fb_id, m_FBData.size());
    m_FBData.push_back(
        FacebookUser{.UserId = fb_id, .UserName = fb_name, .ProfileImageUrl = {}, .ProfileImage = fb_image});
    return;
  }
  if (!fb_name.empty()) user->UserName = fb_name;
  if (fb_image != nullptr) user->ProfileImage = fb_image;
}

void FacebookUserData::SetUserData(const std::string& fb_id, const std::string& fb_name, std::nullptr_t) {
  // A bare nullptr could convert to a texture pointer or to a string; the typed empty pointer
  // selects the picture overload.
  SetUserData(fb_id, fb_name, std::shared_ptr<engine::Texture>());
}

void FacebookUserData::SetUserData(const std::string& fb_id, const std::string& fb_name,
                                   const std::string& fb_image_url) {
  SetUserData(fb_id, fb_name, nullptr);
  // Find cannot give null here, because the call above added the id if it was new.
  Find(fb_id)->ProfileImageUrl = fb_image_url;
}

std::vector<std::string> FacebookUserData::GetUserIds() const {
  std::vector<std::string> ids;
  ids.reserve(m_FBData.size());
  for (const FacebookUser& user : m_FBData) ids.push_back(user.UserId);
  return ids;
}

// A known user without a name gives an empty text, not nullopt.
std::optional<std::string> FacebookUserData::GetUserName(const std::string& id) const {
  const FacebookUser* user = Find(id);
  if (user == nullptr) return std::nullopt;
  return user->UserName;
}

// Null means an unknown id or a picture not set yet; IsExist tells them apart.
std::shared_ptr<engine::Texture> FacebookUserData::GetUserProfileImage(const std::string& id) const {
  const FacebookUser* user = Find(id);
  if (user == nullptr) return nullptr;
  return user->ProfileImage;
}

std::optional<std::string> FacebookUserData::GetUserProfileImageUrl(const std::string& id) const {
  const FacebookUser* user = Find(id);
  if (user == nullptr) return std::nullopt;
  return user->ProfileImageUrl;
}

bool FacebookUserData::IsExist(const std::string& id) const { return Find(id) != nullptr; }

int FacebookUserData::GetUserNum() const { return static_cast<int>(m_FBData.size()); }

void FacebookUserData::Clear() {
  // Both must be emptied together, or old places would point outside the vector.
  m_FBData.clear();
  index_.clear();
}

FacebookUserData::FacebookUser* FacebookUserData::Find(const std::string& id) {
  auto found = index_.find(id);
  return found == index_.end() ? nullptr : &m_FBData[found->second];
}

const FacebookUserData::FacebookUser* FacebookUserData::Find(const std::string& id) const {
  auto found = index_.find(id);
  return found == index_.end() ? nullptr : &m_FBData[found->second];
}

}  // namespace game
