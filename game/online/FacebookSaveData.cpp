/*
 * Holds the social record in memory as one SaveBody and converts it to and from the JSON text in
 * the FB_DATA slot. Accessors reach the record through Body(), whose first call runs Load; Load
 * parses the slot and also copies the invited friends into the table from FacebookDataMan. Changes
 * stay in memory until SetSaveData writes the slot, and AddDeletedRequest alone goes on to save
 * the file. Reading tolerates absent members but refuses a value of the wrong kind, and a refused
 * record is replaced by an empty one.
 */
#include "game/online/FacebookSaveData.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/JsonWriter.h"
#include "game/core/PlayerData.h"
#include "game/online/FacebookDataMan.h"
#include "game/online/FacebookJsonCodec.h"

namespace game {
namespace {

// Logged both for a text that is refused and for one whose invite lists were cut, so the line
// alone does not tell the two apart.
constexpr const char* kLoadError = "FacebookSaveData: LoadError";

void WriteTexts(engine::JsonWriter& json, const char* name, const std::vector<std::string>& texts) {
  json.Key(name).BeginArray();
  for (const std::string& text : texts) json.String(text);
  json.EndArray();
}

// A member the save may leave out or hold as null reads as empty; any other kind of value than
// asked for makes the record unreadable.
bool ReadText(const engine::JsonReader& object, const char* name, std::string& text) {
  const std::optional<engine::JsonReader> value = object.Member(name);
  if (!value || value->IsNull()) return true;
  const std::optional<std::string> read = value->String();
  if (read) text = *read;
  return read.has_value();
}

// As ReadText, for numbers: an absent or null member leaves the caller's value as it was, which is
// 0 in a new FacebookRequestData.
bool ReadInt(const engine::JsonReader& object, const char* name, int32_t& number) {
  const std::optional<engine::JsonReader> value = object.Member(name);
  if (!value || value->IsNull()) return true;
  const std::optional<int32_t> read = value->Int();
  if (read) number = *read;
  return read.has_value();
}

// Appends in list order. A null element becomes an empty text instead of being skipped, because
// the invite lists are matched by place: ["a",null,"c"] must give three entries. On false the list
// may be partly filled, so the caller has to drop it.
bool ReadTexts(const engine::JsonReader& body, const char* name, std::vector<std::string>& texts) {
  const std::optional<engine::JsonReader> list = body.Member(name);
  if (!list || list->IsNull()) return true;
  if (!list->IsArray()) return false;
  for (std::size_t i = 0; i < list->Size(); ++i) {
    const engine::JsonReader element = *list->Element(i);
    std::string text;
    if (!element.IsNull()) {
      const std::optional<std::string> read = element.String();
      if (!read) return false;
      text = *read;
    }
    texts.push_back(std::move(text));
  }
  return true;
}

// One element of the wrong kind fails the whole list, and with it the whole record; an element
// that merely lacks members is kept with their defaults.
bool ReadRequests(const engine::JsonReader& body, std::vector<FacebookRequestData>& requests) {
  const std::optional<engine::JsonReader> list = body.Member("RequestData");
  if (!list || list->IsNull()) return true;
  if (!list->IsArray()) return false;
  for (std::size_t i = 0; i < list->Size(); ++i) {
    const engine::JsonReader element = *list->Element(i);
    FacebookRequestData request;
    if (!element.IsObject() || !ReadText(element, "RequestId", request.RequestId) ||
        !ReadText(element, "FromFBId", request.FromFBId) || !ReadText(element, "FromUserId", request.FromUserId) ||
        !ReadInt(element, "DataKind", request.DataKind) || !ReadInt(element, "ItemId", request.ItemId)) {
      return false;
    }
    requests.push_back(std::move(request));
  }
  return true;
}

// Only RequestId is compared, so a request with a known id but a different item counts as stored,
// and so does a second one with an empty id.
bool IsStored(const std::vector<FacebookRequestData>& stored, const FacebookRequestData& request) {
  return std::any_of(stored.begin(), stored.end(),
                     [&](const FacebookRequestData& kept) { return kept.RequestId == request.RequestId; });
}

// Appends request unless it carries no item record or is stored already; true when it was added.
bool Store(std::vector<FacebookRequestData>& stored, const FacebookRequestData& request) {
  if (request.DataKind == FacebookJsonCodec::eDataKind::NONE || IsStored(stored, request)) return false;
  stored.push_back(request);
  return true;
}

// Accepts 0 to size - 1: with three entries 2 passes, while 3 and -1 are logged and refused. An
// empty list refuses every index.
bool IsIndexOf(int index, std::size_t size, const char* operation) {
  if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
  engine::Debug::LogWarning(std::string("FacebookSaveData: ") + operation + " of index " + std::to_string(index) +
                            " outside a list of " + std::to_string(size));
  return false;
}

}  // namespace

// Changes memory only. Each request is stored before the next is checked, so an id repeated within
// request_data is added once.
void FacebookSaveData::SetRequestData(const std::vector<FacebookRequestData>& request_data) {
  SaveBody& body = Body();
  for (const FacebookRequestData& request : request_data) Store(body.RequestData, request);
}

void FacebookSaveData::AddDeletedRequest(const FacebookRequestData& request) {
  if (!Store(Body().RequestData, request)) return;
  // The slot has to be filled before Save, or the file would be written without this request.
  SetSaveData();
  PlayerData::GetInstance()->Save();
}

int FacebookSaveData::GetRequestDataCount() { return static_cast<int>(Body().RequestData.size()); }

// Gives a copy, which stays valid after the entry is deleted.
FacebookRequestData FacebookSaveData::GetRequestData(int id) {
  const std::vector<FacebookRequestData>& requests = Body().RequestData;
  if (!IsIndexOf(id, requests.size(), "GetRequestData")) return {};
  return requests[id];
}

void FacebookSaveData::DeleteRequestData(int id) {
  std::vector<FacebookRequestData>& requests = Body().RequestData;
  if (!IsIndexOf(id, requests.size(), "DeleteRequestData")) return;
  // Later entries move down one place, so a caller removing several by index should start from the
  // highest.
  requests.erase(requests.begin() + id);
}

std::vector<std::string> FacebookSaveData::GetPleadIds() { return Body().PleadIds; }

// Repeated ids are kept; DeletePleadIds later removes them together.
void FacebookSaveData::AddPleadId(const std::string& id) { Body().PleadIds.push_back(id); }

void FacebookSaveData::ClearPleadIds() { Body().PleadIds.clear(); }

void FacebookSaveData::DeletePleadIds(const std::string& id) {
  std::vector<std::string>& ids = Body().PleadIds;
  // Friends' ids stay out of the log: the lines name them by place.
  engine::Debug::Log("=000= REMOVE DATA CHECK_ID <id> ::: COUNT " + std::to_string(ids.size()));
  std::size_t place = 0;
  // The place rises after an erase too, so the log numbers entries as they stood before the call:
  // removing "a" from a, b, a logs entries 0, 1 and 2 and leaves b.
  for (auto entry = ids.begin(); entry != ids.end(); ++place) {
    engine::Debug::Log("= CHECK = <id> ::: <entry " + std::to_string(place) + ">");
    if (*entry != id) {
      ++entry;
      continue;
    }
    // Erasing invalidates the iterator; the returned one already points at the next entry, so it
    // must not be advanced again.
    entry = ids.erase(entry);
    engine::Debug::Log("=1= REMOVE DATA <id>");
  }
}

// The three lists must grow together, since one index addresses a friend in all of them. The
// invited friends' table is not touched here; this class fills it only in Load.
void FacebookSaveData::AddInviteId(const std::string& id, const std::string& name, const std::string& image_url) {
  SaveBody& body = Body();
  body.InviteIds.push_back(id);
  body.InviteName.push_back(name);
  body.InviteUrl.push_back(image_url);
}

std::vector<std::string> FacebookSaveData::GetInviteIds() { return Body().InviteIds; }
std::vector<std::string> FacebookSaveData::GetInviteName() { return Body().InviteName; }
std::vector<std::string> FacebookSaveData::GetInviteUrl() { return Body().InviteUrl; }

void FacebookSaveData::DeleteInviteId(int id) {
  SaveBody& body = Body();
  // One check covers the three lists because their lengths are equal: FromJson cuts them to match,
  // and adding, deleting and clearing change them together.
  if (!IsIndexOf(id, body.InviteIds.size(), "DeleteInviteId")) return;
  body.InviteIds.erase(body.InviteIds.begin() + id);
  body.InviteName.erase(body.InviteName.begin() + id);
  body.InviteUrl.erase(body.InviteUrl.begin() + id);
}

void FacebookSaveData::ClearInviteIds() {
  SaveBody& body = Body();
  body.InviteIds.clear();
  body.InviteName.clear();
  body.InviteUrl.clear();
}

void FacebookSaveData::SetSaveData() {
  // Tests m_Body directly instead of calling Body(), which would load the record. With nothing
  // loaded there is no change to write, and the slot stays as it is.
  if (m_Body == nullptr) return;
  std::string json = ToJson(*m_Body);
  // A longer text would make the whole save file unreadable at the next start.
  if (json.size() > PlayerData::MAX_TEXT_BYTES) {
    engine::Debug::LogError("FacebookSaveData: SaveError: the record takes " + std::to_string(json.size()) +
                            " bytes, more than a save text holds; the save keeps the last record");
    return;
  }
  PlayerData::GetInstance()->SetUser(PlayerData::USER_DATA_KEY::FB_DATA, std::move(json));
}

// The member names written here must match those FromJson asks for: a renamed one would be read as
// absent and its data silently come back empty.
std::string FacebookSaveData::ToJson(const SaveBody& body) {
  engine::JsonWriter json;
  json.BeginObject().Key("RequestData").BeginArray();
  for (const FacebookRequestData& request : body.RequestData) {
    json.BeginObject()
        .Key("RequestId")
        .String(request.RequestId)
        .Key("FromFBId")
        .String(request.FromFBId)
        .Key("FromUserId")
        .String(request.FromUserId)
        .Key("DataKind")
        .Int(request.DataKind)
        .Key("ItemId")
        .Int(request.ItemId)
        .EndObject();
  }
  json.EndArray();
  WriteTexts(json, "PleadIds", body.PleadIds);
  WriteTexts(json, "InviteIds", body.InviteIds);
  WriteTexts(json, "InviteName", body.InviteName);
  WriteTexts(json, "InviteUrl", body.InviteUrl);
  json.EndObject();
  return json.Text();
}

// The lists are filled one after another, and the first unreadable one ends the reading. What was
// filled by then is dropped with the local body, so a caller gets a whole record or none.
std::optional<FacebookSaveData::SaveBody> FacebookSaveData::FromJson(const std::string& json) {
  const std::optional<engine::JsonReader> saved = engine::JsonReader::Parse(json);
  SaveBody body;
  if (!saved || !saved->IsObject() || !ReadRequests(*saved, body.RequestData) ||
      !ReadTexts(*saved, "PleadIds", body.PleadIds) || !ReadTexts(*saved, "InviteIds", body.InviteIds) ||
      !ReadTexts(*saved, "InviteName", body.InviteName) || !ReadTexts(*saved, "InviteUrl", body.InviteUrl)) {
    engine::Debug::Log(kLoadError);
    return std::nullopt;
  }
  // With 3 ids, 2 names and 3 addresses this is 2, and the third friend is dropped from each list.
  const std::size_t invites = std::min({body.InviteIds.size(), body.InviteName.size(), body.InviteUrl.size()});
  if (invites != body.InviteIds.size() || invites != body.InviteName.size() || invites != body.InviteUrl.size()) {
    // An old save may hold invite lists of different lengths: only whole entries are kept.
    engine::Debug::Log(kLoadError);
    body.InviteIds.resize(invites);
    body.InviteName.resize(invites);
    body.InviteUrl.resize(invites);
  }
  return body;
}

// Changes not yet passed to SetSaveData are lost.
void FacebookSaveData::Reset() { m_Body.reset(); }

FacebookSaveData::SaveBody& FacebookSaveData::Body() {
  // m_Body is set only after Load has returned, so nothing Load calls may come back to Body(): it
  // would start loading again. The reference given out is valid until Reset.
  if (m_Body == nullptr) m_Body = std::make_unique<SaveBody>(Load());
  return *m_Body;
}

FacebookSaveData::SaveBody FacebookSaveData::Load() {
  SaveBody body;
  const std::optional<std::string> saved = PlayerData::GetInstance()->GetUser(PlayerData::USER_DATA_KEY::FB_DATA);
  // An absent or empty slot starts an empty record without a load error in the log; a text that
  // FromJson refuses gives an empty record too, after logging.
  if (saved && !saved->empty()) body = FromJson(*saved).value_or(SaveBody{});
  const std::shared_ptr<FacebookUserData> invited = FacebookDataMan::InviteData();
  // Indexing three lists by the length of one relies on FromJson having evened them out. An id
  // saved twice becomes one table entry carrying the later address.
  for (std::size_t i = 0; i < body.InviteIds.size(); ++i) {
    invited->SetUserData(body.InviteIds[i], body.InviteName[i], body.InviteUrl[i]);
  }
  return body;
}

}  // namespace game
