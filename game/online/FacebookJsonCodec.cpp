#include "game/online/FacebookJsonCodec.h"

#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"
#include "engine/net/FormEncoding.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/JsonWriter.h"

namespace game {
namespace {

// The text without blanks, line breaks (CR LF pairs and lone LFs) and tabs.
std::string WithoutWhiteSpace(const std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\n' || c == '\t') continue;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    kept.push_back(c);
  }
  return kept;
}

// The item record as JSON, the id cleaned as EncodeJson cleans the whole record; characters above
// ASCII stay UTF-8, so they are form-encoded byte by byte.
std::string ItemRecord(int data_kind, const std::string& from_user_id, int item_id) {
  engine::JsonWriter record(engine::JsonWriter::NonAscii::Keep);
  record.BeginObject()
      .Key(FacebookJsonCodec::DATA_KIND)
      .Int(data_kind)
      .Key(FacebookJsonCodec::FROM_USER_ID)
      .String(WithoutWhiteSpace(from_user_id))
      .Key(FacebookJsonCodec::ITEM_ID)
      .Int(item_id)
      .EndObject();
  return record.Text();
}

std::optional<std::string> TextOf(const std::optional<engine::JsonReader>& value) {
  return value ? value->String() : std::nullopt;
}

std::optional<int32_t> IntOf(const std::optional<engine::JsonReader>& value) {
  return value ? value->Int() : std::nullopt;
}

// Digits, or digits, "_" and digits: the only request ids that may go into a delete.
bool IsRequestId(std::string_view id) {
  const std::size_t underscore = id.find('_');
  const auto all_digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (underscore == std::string_view::npos) return all_digits(id);
  return all_digits(id.substr(0, underscore)) && all_digits(id.substr(underscore + 1));
}

// Reads the item record a request carries into record; on a failure keeps what was read so far.
void ReadItemRecord(const engine::JsonReader& request, FacebookRequestData& record) {
  const std::optional<std::string> data = TextOf(request.Member("data"));
  // The record holds another player's id: only its size goes to the log.
  engine::Debug::Log("data: <item record of " + std::to_string(data ? data->size() : 0) + " bytes>");
  const std::optional<engine::JsonReader> item =
      data ? engine::JsonReader::Parse(engine::FormDecode(*data)) : std::nullopt;
  const std::optional<int32_t> kind = item ? IntOf(item->Member(FacebookJsonCodec::DATA_KIND)) : std::nullopt;
  if (!kind) {
    engine::Debug::Log("facebookJsonCodec:DecodeJsonError");
    return;
  }
  if (*kind != FacebookJsonCodec::eDataKind::GET_ITEM && *kind != FacebookJsonCodec::eDataKind::POST_ITEM) return;
  record.DataKind = *kind;
  const std::optional<std::string> from_user_id = TextOf(item->Member(FacebookJsonCodec::FROM_USER_ID));
  if (!from_user_id) {
    engine::Debug::Log("facebookJsonCodec:DecodeJsonError");
    return;
  }
  record.FromUserId = *from_user_id;
  const std::optional<int32_t> item_id = IntOf(item->Member(FacebookJsonCodec::ITEM_ID));
  if (!item_id) {
    engine::Debug::Log("facebookJsonCodec:DecodeJsonError");
    return;
  }
  record.ItemId = *item_id;
}

}  // namespace

std::string FacebookJsonCodec::EncodeGetItem(const std::string& from_user_id, int item_id) {
  return EncodeJson(ItemRecord(eDataKind::GET_ITEM, from_user_id, item_id));
}

std::string FacebookJsonCodec::EncodePostItem(const std::string& from_user_id, int item_id) {
  return EncodeJson(ItemRecord(eDataKind::POST_ITEM, from_user_id, item_id));
}

std::string FacebookJsonCodec::EncodeJson(const std::string& json) {
  const std::string mended = engine::Utf8::Encode(engine::Utf8::Decode(WithoutWhiteSpace(json)));
  return engine::FormEncode(mended);
}

std::vector<FacebookRequestData> FacebookJsonCodec::DecodeJson(const std::string& json) {
  const std::optional<engine::JsonReader> reply = engine::JsonReader::Parse(json);
  if (!reply) {
    engine::Debug::Log("DecodeJsonError");
    return {};
  }
  // The reply is other players' data: only its size goes to the log.
  engine::Debug::Log("jdata: <reply of " + std::to_string(json.size()) + " bytes>");
  const std::optional<engine::JsonReader> requests = reply->Member("data");
  if (!requests || !requests->IsArray()) {
    engine::Debug::Log("DecodeJsonError");
    return {};
  }
  std::vector<FacebookRequestData> result;
  for (std::size_t i = 0; i < requests->Size(); ++i) {
    const engine::JsonReader request = *requests->Element(i);
    const std::optional<std::string> request_id = TextOf(request.Member("id"));
    const std::optional<engine::JsonReader> from = request.Member("from");
    const std::optional<std::string> from_fb_id = from ? TextOf(from->Member("id")) : std::nullopt;
    if (!request_id || !from_fb_id) {
      engine::Debug::Log("DecodeJsonError");
      return {};
    }
    if (!IsRequestId(*request_id)) {
      engine::Debug::Log("FacebookJsonCodec: a request whose id is not a request id is left out");
      continue;
    }
    FacebookRequestData record;
    record.RequestId = *request_id;
    record.FromFBId = *from_fb_id;
    if (request.Text().find("data") != std::string::npos) ReadItemRecord(request, record);
    result.push_back(record);
  }
  return result;
}

}  // namespace game
