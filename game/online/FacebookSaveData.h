#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/online/FacebookRequestData.h"

namespace game {

// The social save: received requests, asked friends and invited friends, kept as JSON in the
// save's text slot FB_DATA. Read from the save once per run, on first use; changes reach the slot
// with SetSaveData and the file with the next PlayerData::Save.
class FacebookSaveData {
 public:
  struct SaveBody {
    // Received app requests that carried an item record, in arrival order.
    std::vector<FacebookRequestData> RequestData;
    // Friends the player has asked for items.
    std::vector<std::string> PleadIds;
    // Invited friends: ids, names and picture addresses, index-aligned.
    std::vector<std::string> InviteIds;
    std::vector<std::string> InviteName;
    std::vector<std::string> InviteUrl;

    bool operator==(const SaveBody&) const = default;
  };

  // Appends every request that carries an item record and is not stored yet (by RequestId).
  static void SetRequestData(const std::vector<FacebookRequestData>& request_data);
  // For each request deleted on the network, at once: stores it as SetRequestData does, then
  // writes the slot and the save file, so a later failed deletion loses nothing.
  static void AddDeletedRequest(const FacebookRequestData& request);
  static int GetRequestDataCount();
  // By index; an index outside the list logs and gives an empty record (or removes nothing).
  static FacebookRequestData GetRequestData(int id);
  static void DeleteRequestData(int id);

  static std::vector<std::string> GetPleadIds();
  static void AddPleadId(const std::string& id);
  static void ClearPleadIds();
  // Removes every entry equal to id.
  static void DeletePleadIds(const std::string& id);

  static void AddInviteId(const std::string& id, const std::string& name, const std::string& image_url);
  static std::vector<std::string> GetInviteIds();
  static std::vector<std::string> GetInviteName();
  static std::vector<std::string> GetInviteUrl();
  // Removes index id from the three invite lists.
  static void DeleteInviteId(int id);
  static void ClearInviteIds();

  // Writes the record's JSON into the save's FB_DATA slot, when the record has been read.
  static void SetSaveData();

  // The social save JSON: compact, members in record order, every character outside printable
  // ASCII escaped.
  static std::string ToJson(const SaveBody& body);
  // The record of a saved text; nothing when the text is not such a record. Invite lists of
  // different lengths are cut to the shortest.
  static std::optional<SaveBody> FromJson(const std::string& json);

  // Forgets the record, so the next use reads the save again (tests, a new run).
  static void Reset();

 private:
  // The record, read from the save on first use.
  static SaveBody& Body();
  static SaveBody Load();

  inline static std::unique_ptr<SaveBody> m_Body;
};

}  // namespace game
