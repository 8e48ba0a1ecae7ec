#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/online/FacebookPostMan.h"
#include "game/online/FacebookUserData.h"

namespace game {

// The one entry point of the Facebook layer: a request becomes a queue of steps (initialise, log
// in, share dialog...), walked one step per frame through FacebookPostMan. Callers poll IsWait
// and IsResult. A request made while one runs is refused.
class VexoFacebookMan : public MonoSingleton<VexoFacebookMan> {
 public:
  enum eFacebookSequence : int {
    STAND_BY = 0,
    INIT = 1,
    LOGIN = 2,
    LOGOUT = 3,
    RE_AUTHORIZATION = 4,
    POST = 5,
    POST_DIALOG = 6,
    GET_FRIENDS = 7,
    GET_INVITE_FRIENDS = 8,
    GET_PROFILE_IMAGE = 9,
    GET_INVITE_PROFILE_IMAGE = 10,
    GET_MY_DATA = 11,
    GET_PERMISSION = 12,
    SEND_REQUEST_DATA = 13,
    GET_REQUEST_DATA = 14,
    CHECK_REQUEST_DATA = 15,
    SUCCESS = 16,
    FAIL = 17,
    END = 18,
    WAIT = 19,
  };
  enum eItem : int { LIFE_1 = 0 };
  // The one permission the login asks for.
  static constexpr const char* kReadPermission = "user_friends";

  void Update() override;

  bool IsWait() const { return m_IsWait; }
  bool IsResult() const { return m_IsResult; }
  bool IsLogin() const;
  bool IsInviteFriendListToday() const { return m_IsGetTodayInviteIds; }

  void RequestLogin();
  void RequestLogOut();
  void RequestPostMessage(const std::string& message);
  void RequestPostDialog(const std::string& message);
  void RequestFriendsList();
  void RequestInviteFriendsList();
  void RequestProfileImage(const std::vector<std::string>& user_id, std::shared_ptr<FacebookUserData> to_user_data);
  void RequestInviteProfileImage(const std::vector<std::string>& user_id,
                                 std::shared_ptr<FacebookUserData> to_user_data);
  void RequestMyData();
  void RequestInviteFriends(const std::vector<std::string>& fb_ids);
  void RequestGetItem(const std::vector<std::string>& fb_ids, int item_id);
  void RequestPostItem(const std::vector<std::string>& fb_ids, int item_id);
  void RequestGetRequestData();
  void RequestCheckRequestData();

  int m_sns_sequence = STAND_BY;
  std::deque<int> m_SnsSeqStream;
  bool m_IsWait = false;
  bool m_IsResult = false;
  std::string m_PostMessage;
  std::vector<std::string> m_UserIds;
  std::shared_ptr<FacebookUserData> m_UserData;
  int m_ItemId = 0;
  FacebookPostMan::Params m_SendData;
  std::string m_SendJson;
  // Never set by a request: the today-flag of IsInviteFriendListToday stays false.
  int m_sns_select = 0;
  bool m_IsGetTodayInviteIds = false;

 private:
  // True (logged) while a request runs: the new one then changes nothing.
  bool Refused() const;
  // Unless refused: enables the three components and starts the queue of steps.
  bool RequestReady(std::vector<int> steps);
  int GetNextSeq();
  void SNS_FaceBook_Sequence();
  // Sets WAIT and makes the request; a refused request fails the step, an accepted one gets the
  // callbacks (each with its log line, if any).
  template <class Request>
  void Issue(Request request, const char* successLine = nullptr, const char* failLine = nullptr);
  // The step's request when logged in, FAIL otherwise.
  template <class Request>
  void IssueLoggedIn(Request request, const char* successLine = nullptr, const char* failLine = nullptr);
  static std::string GameUserId();
};

}  // namespace game
