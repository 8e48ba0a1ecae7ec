#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/core/MonoSingleton.h"
#include "game/online/FacebookPost.h"
#include "game/online/FacebookRequestData.h"
#include "game/online/FacebookUserData.h"

namespace game {

// Runs one Facebook request at a time: starts a FacebookPost routine, follows it through a
// wait / reflect / result cycle, stores what it brought in the social tables and the social
// save, then calls the success or the failure callback. A request made while one runs is refused.
class FacebookPostMan : public MonoSingleton<FacebookPostMan> {
 public:
  enum class eSequence : int { STANDBY = 0, WAIT = 1, REFLECTION = 2, RESULT = 3 };
  enum class eRequest : int {
    INIT = 0,
    LOGIN = 1,
    LOGOUT = 2,
    RE_AUTHORIZATION = 3,
    POST_MESSAGE = 4,
    POST_DIALOG = 5,
    GET_FRIENDS = 6,
    GET_INVITE_FRIENDS = 7,
    GET_PROFILE_IMAGE = 8,
    GET_MY_DATA = 9,
    GET_PERMISSION_ON_SERVER = 10,
    SEND_DATA = 11,
    GET_DATA = 12,
    DELETE_DATA = 13,
    CHECK_REQUEST = 14,
  };
  using Callback = std::function<void()>;
  using Params = FacebookPost::Params;

  static constexpr const char* PROFILE_PICTURE_TYPE_NORMAL = "?type=normal";
  static constexpr const char* PROFILE_PICTURE_TYPE_SMALL = "?height=64&width=64";
  // The Graph API address (no trailing slash), a setting.
  static constexpr const char* kGraphUrlSetting = "facebook_graph_url";
  // A profile picture is small; anything larger is refused.
  static constexpr int kProfilePictureMaxSide = 1024;

  void Init() override;
  void Update() override;
  void OnApplicationQuit() override;

  bool IsInit() const;
  bool IsSessionValid() const;
  // The session's permission names; nothing when there are none.
  std::optional<std::vector<std::string>> GetSessionPermissions() const;
  bool IsPermission(const std::string& permission) const;

  // Write-only: called once at the end of a request.
  void FuncSuccess(Callback callback) { m_FuncSuccess = std::move(callback); }
  void FuncFail(Callback callback) { m_FuncFail = std::move(callback); }

  // Each returns false when it was refused (a request is running) or, for RequestInitFacebook, when
  // the plug-in is initialised already; then nothing changes and no callback follows.
  bool RequestInitFacebook();
  bool RequestLogin();
  bool RequestLoginWithReadPermission(const std::vector<std::string>& permission);
  bool RequestReAuthorization(const std::vector<std::string>& permission, int audience);
  bool RequestLogout();
  bool RequestPostMessage(const std::string& message);
  bool RequestPostDialog(const std::string& message);
  bool RequestGetFriends();
  bool RequestGetInviteFriends();
  bool RequestMyData();
  bool RequestGetPermission();
  bool RequestSendData(const Params& parameters);
  bool RequestSendData(const std::string& json);
  bool RequestGetData();
  bool RequestCheckData();
  bool RequestDeleteData(const std::vector<FacebookRequestData>& request_data);
  bool RequestGetProfileImage(const std::string& fb_id, std::shared_ptr<FacebookUserData> user_data, bool invite);
  bool RequestGetProfileImage(const std::vector<std::string>& fb_id, std::shared_ptr<FacebookUserData> user_data,
                              bool invite);

  void RequestData_Init();
  int RequestData_GetNum() const { return request_data_num; }
  std::optional<FacebookRequestData> RequestData_GetData(const std::string& user_id) const;
  std::optional<FacebookRequestData> RequestData_GetData(int index) const;
  bool RequestData_Delete(const FacebookRequestData& req_data);

  // The Graph address of a user's picture with a size query; empty when the id is not all digits
  // or no Graph address is set.
  static std::string GraphPictureUrl(const std::string& fb_id, const char* sizeQuery);

  eSequence m_Sequence = eSequence::STANDBY;
  eRequest m_Request = eRequest::INIT;
  bool m_Result = false;
  std::vector<FacebookRequestData> m_RequestData;
  std::vector<FacebookRequestData> request_data_list;
  int request_data_num = 0;

 private:
  // Refuses while a request runs; otherwise enables this component and enters WAIT for `request`.
  bool Begin(eRequest request);
  // Starts a routine on FacebookPost, which the WAIT step then follows.
  bool Run(eRequest request, engine::Routine routine);
  void StartDeletion(const std::vector<FacebookRequestData>& request_data);
  void Wait();
  void Reflect();
  void Finish();

  engine::Routine DeleteData();
  engine::Routine ProfileImage(std::string fb_id, std::shared_ptr<FacebookUserData> user_data, bool invite);
  engine::Routine ProfileImages(std::vector<std::string> fb_ids, std::shared_ptr<FacebookUserData> user_data,
                                bool invite);
  // Downloads one picture into the table (no picture when the download fails).
  engine::Routine DownloadInto(std::string url, std::string fb_id, std::shared_ptr<FacebookUserData> user_data);
  // The Graph address with graphQuery, or for an invitable friend the stored address with
  // inviteSuffix; empty when there is none to use.
  static std::string PictureUrl(const FacebookUserData& user_data, const std::string& fb_id, bool invite,
                                const char* graphQuery, const char* inviteSuffix);

  Callback m_FuncSuccess;
  Callback m_FuncFail;
};

}  // namespace game
