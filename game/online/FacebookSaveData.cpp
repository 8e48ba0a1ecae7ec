#include "game/online/FacebookSaveData.h"

namespace game {

// Bodies follow; the interface is settled.
void FacebookSaveData::SetRequestData(const std::vector<FacebookRequestData>&) {}
void FacebookSaveData::AddDeletedRequest(const FacebookRequestData&) {}
int FacebookSaveData::GetRequestDataCount() { return 0; }
FacebookRequestData FacebookSaveData::GetRequestData(int) { return {}; }
void FacebookSaveData::DeleteRequestData(int) {}
std::vector<std::string> FacebookSaveData::GetPleadIds() { return {}; }
void FacebookSaveData::AddPleadId(const std::string&) {}
void FacebookSaveData::ClearPleadIds() {}
void FacebookSaveData::DeletePleadIds(const std::string&) {}
void FacebookSaveData::AddInviteId(const std::string&, const std::string&, const std::string&) {}
std::vector<std::string> FacebookSaveData::GetInviteIds() { return {}; }
std::vector<std::string> FacebookSaveData::GetInviteName() { return {}; }
std::vector<std::string> FacebookSaveData::GetInviteUrl() { return {}; }
void FacebookSaveData::DeleteInviteId(int) {}
void FacebookSaveData::ClearInviteIds() {}
void FacebookSaveData::SetSaveData() {}
std::string FacebookSaveData::ToJson(const SaveBody&) { return {}; }
std::optional<FacebookSaveData::SaveBody> FacebookSaveData::FromJson(const std::string&) { return std::nullopt; }
void FacebookSaveData::Reset() { m_Body.reset(); }
FacebookSaveData::SaveBody& FacebookSaveData::Body() {
  if (m_Body == nullptr) m_Body = std::make_unique<SaveBody>(Load());
  return *m_Body;
}
FacebookSaveData::SaveBody FacebookSaveData::Load() { return {}; }

}  // namespace game
