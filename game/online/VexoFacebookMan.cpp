/*
 * Runs each Facebook request as a queue of steps, at most one per Update. A Request method stores
 * its arguments in members, and RequestReady fills m_SnsSeqStream and marks the manager as
 * waiting. SNS_FaceBook_Sequence then acts on m_sns_sequence: a step either moves straight on or
 * calls FacebookPostMan and rests at WAIT until a callback chooses the next step. SUCCESS or FAIL
 * records the result, and END, one Update later, drops m_IsWait. Steps read the stored arguments
 * after the call has returned, so nothing may overwrite them while m_IsWait is set.
 */
#include "game/online/VexoFacebookMan.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "game/core/PlayerData.h"
#include "game/online/FacebookDataMan.h"
#include "game/online/FacebookParamMan.h"
#include "game/online/FacebookPost.h"

namespace game {
namespace {
FacebookPostMan* Man() { return FacebookPostMan::instance(); }
void Log(const char* line) { engine::Debug::Log(line); }
}  // namespace

bool VexoFacebookMan::IsLogin() const {
  const FacebookPostMan* man = Man();
  return man && man->IsSessionValid();
}

// ---------------------------------------------------------------------------------------- requests

bool VexoFacebookMan::Refused() const {
  if (!m_IsWait) return false;
  engine::Debug::Log("VexoFacebookMan: a request is still running; the new one is refused");
  return true;
}

bool VexoFacebookMan::RequestReady(std::vector<int> steps) {
  if (Refused()) return false;
  // The result freeze switches every behaviour off, and shares come from that screen.
  setEnabled(true);
  if (FacebookPost* post = FacebookPost::instance()) post->setEnabled(true);
  if (FacebookPostMan* man = Man()) man->setEnabled(true);
  m_IsWait = true;
  m_IsResult = false;
  // FAIL does not empty the queue; assign replaces whatever a failed request left in it.
  m_SnsSeqStream.assign(steps.begin(), steps.end());
  // The first step is only chosen here and runs on the next Update, while IsWait is already true
  // for the caller.
  m_sns_sequence = GetNextSeq();
  return true;
}

// An empty queue means the steps are done, so callers queue no end marker: {INIT, LOGIN} gives
// INIT, then LOGIN, then SUCCESS.
int VexoFacebookMan::GetNextSeq() {
  if (m_SnsSeqStream.empty()) return SUCCESS;
  const int next = m_SnsSeqStream.front();
  m_SnsSeqStream.pop_front();
  return next;
}

void VexoFacebookMan::RequestLogin() { RequestReady({INIT, LOGIN}); }

void VexoFacebookMan::RequestLogOut() { RequestReady({LOGOUT}); }

void VexoFacebookMan::RequestPostMessage(const std::string& message) {
  // Checked before the member is written, because the running request's POST step may still have
  // to read m_PostMessage. RequestReady checks again, which changes nothing here.
  if (Refused()) return;
  m_PostMessage = message;
  RequestReady({INIT, LOGIN, POST});
}

void VexoFacebookMan::RequestPostDialog(const std::string& message) {
  if (Refused()) return;
  m_PostMessage = message;
  RequestReady({INIT, LOGIN, POST_DIALOG});
}

void VexoFacebookMan::RequestFriendsList() {
  if (Refused()) return;
  // Own data comes first when no user is held yet. Neither queue has INIT or LOGIN, so without a
  // session the first step fails instead of opening a login.
  if (FacebookDataMan::MyData()->GetUserNum() == 0) {
    RequestReady({GET_MY_DATA, GET_FRIENDS});
  } else {
    RequestReady({GET_FRIENDS});
  }
}

void VexoFacebookMan::RequestInviteFriendsList() {
  // Clearing before this check would empty the list that a running request may be filling.
  if (Refused()) return;
  FacebookDataMan::InviteData()->Clear();
  RequestReady({GET_INVITE_FRIENDS});
}

void VexoFacebookMan::RequestProfileImage(const std::vector<std::string>& user_id,
                                          std::shared_ptr<FacebookUserData> to_user_data) {
  if (Refused()) return;
  m_UserIds = user_id;
  m_UserData = std::move(to_user_data);
  RequestReady({GET_PROFILE_IMAGE});
}

void VexoFacebookMan::RequestInviteProfileImage(const std::vector<std::string>& user_id,
                                                std::shared_ptr<FacebookUserData> to_user_data) {
  if (Refused()) return;
  m_UserIds = user_id;
  m_UserData = std::move(to_user_data);
  RequestReady({GET_INVITE_PROFILE_IMAGE});
}

void VexoFacebookMan::RequestMyData() { RequestReady({GET_MY_DATA}); }

void VexoFacebookMan::RequestInviteFriends(const std::vector<std::string>& fb_ids) {
  if (Refused()) return;
  m_UserIds = fb_ids;
  m_SendData = FacebookParamMan::GetInviteParam(fb_ids);
  m_SendJson.clear();
  RequestReady({SEND_REQUEST_DATA});
}

void VexoFacebookMan::RequestGetItem(const std::vector<std::string>& fb_ids, int item_id) {
  if (Refused()) return;
  m_ItemId = item_id;
  m_UserIds = fb_ids;
  m_SendData = FacebookParamMan::GetGetItemParam(GameUserId(), fb_ids, item_id);
  RequestReady({SEND_REQUEST_DATA});
}

void VexoFacebookMan::RequestPostItem(const std::vector<std::string>& fb_ids, int item_id) {
  if (Refused()) return;
  m_ItemId = item_id;
  m_UserIds = fb_ids;
  m_SendData = FacebookParamMan::GetPostItemParam(GameUserId(), fb_ids, item_id);
  RequestReady({SEND_REQUEST_DATA});
}

void VexoFacebookMan::RequestGetRequestData() { RequestReady({GET_REQUEST_DATA}); }

void VexoFacebookMan::RequestCheckRequestData() { RequestReady({CHECK_REQUEST_DATA}); }

std::string VexoFacebookMan::GameUserId() {
  return PlayerData::GetInstance()->GetUser(PlayerData::USER_DATA_KEY::USER_ID).value_or("");
}

// ------------------------------------------------------------------------------------------- steps

void VexoFacebookMan::Update() { SNS_FaceBook_Sequence(); }

// The request runs at once, so its lambda may capture this. The log lines are kept as bare
// pointers until a callback runs, so pass string literals or text that lives as long.
template <class Request>
void VexoFacebookMan::Issue(Request request, const char* successLine, const char* failLine) {
  // Set before the callbacks are installed, so that it cannot overwrite the step a callback
  // chooses.
  m_sns_sequence = WAIT;
  FacebookPostMan* man = Man();
  if (!man || !request(*man)) {
    m_sns_sequence = FAIL;
    return;
  }
  // The manager may outlive this component: the callbacks hold it weakly.
  const engine::Ref<VexoFacebookMan> self(this);
  man->FuncSuccess([self, successLine] {
    if (successLine) Log(successLine);
    // Only the step number changes here; the step itself runs on a later Update, outside the
    // manager's callback.
    if (VexoFacebookMan* vexo = self.Get()) vexo->m_sns_sequence = vexo->GetNextSeq();
  });
  man->FuncFail([self, failLine] {
    if (failLine) Log(failLine);
    if (VexoFacebookMan* vexo = self.Get()) vexo->m_sns_sequence = FAIL;
  });
}

template <class Request>
void VexoFacebookMan::IssueLoggedIn(Request request, const char* successLine, const char* failLine) {
  // Tested when the step runs, not when the request is made, so a login done by an earlier step of
  // the same queue counts.
  if (!IsLogin()) {
    m_sns_sequence = FAIL;
    return;
  }
  Issue(std::move(request), successLine, failLine);
}

void VexoFacebookMan::SNS_FaceBook_Sequence() {
  using Man = FacebookPostMan;
  switch (m_sns_sequence) {
    case INIT:
      Log("facebookSequence: init");
      // Man is the class alias in this function and hides the helper of the same name. Being
      // initialised already still costs one Update: a post with a live session passes INIT, LOGIN
      // and POST on three successive frames.
      if (Man::instance() && Man::instance()->IsInit()) {
        Log("facebookSequence: 初期化済みのため次のフェーズへ");
        m_sns_sequence = GetNextSeq();
      } else {
        Issue([](Man& m) { return m.RequestInitFacebook(); }, "facebookSequence: 初期化に成功",
              "facebookSequence: 初期化に失敗");
      }
      break;
    case LOGIN:
      Log("facebookSequence: login");
      if (IsLogin()) {
        m_sns_sequence = GetNextSeq();
      } else {
        Issue([](Man& m) { return m.RequestLoginWithReadPermission({kReadPermission}); },
              "facebookSequence: ログイン成功", "facebookSequence: ログイン失敗");
      }
      break;
    case LOGOUT:
      Log("facebookSequence: logout");
      // Being logged out already counts as done, so the step moves on to the next one where
      // IssueLoggedIn would fail it.
      if (IsLogin()) {
        Issue([](Man& m) { return m.RequestLogout(); });
      } else {
        m_sns_sequence = GetNextSeq();
      }
      break;
    case POST:
      Log("facebookSequence: post");
      IssueLoggedIn([this](Man& m) { return m.RequestPostMessage(m_PostMessage); });
      break;
    case POST_DIALOG:
      Log("facebookSequence: post_dialog");
      IssueLoggedIn([this](Man& m) { return m.RequestPostDialog(m_PostMessage); },
                    "VexoFacebookMan RequestPostDialog success", "VexoFacebookMan RequestPostDialog fail");
      if (m_sns_sequence == WAIT) Log("VexoFacebookMan RequestPostDialog after display");
      break;
    case GET_FRIENDS:
      Log("facebookSequence: get_friends");
      IssueLoggedIn([](Man& m) { return m.RequestGetFriends(); });
      break;
    case GET_INVITE_FRIENDS:
      Log("facebookSequence: get_invite_friends");
      IssueLoggedIn([](Man& m) { return m.RequestGetInviteFriends(); });
      break;
    case GET_PROFILE_IMAGE:
      Log("facebookSequence: get_profile_image");
      IssueLoggedIn([this](Man& m) { return m.RequestGetProfileImage(m_UserIds, m_UserData, false); });
      break;
    case GET_INVITE_PROFILE_IMAGE:
      Log("facebookSequence: get_invite_profile_image");
      IssueLoggedIn([this](Man& m) { return m.RequestGetProfileImage(m_UserIds, m_UserData, true); });
      break;
    case GET_MY_DATA:
      Log("facebookSequence: get_my_data");
      IssueLoggedIn([](Man& m) { return m.RequestMyData(); });
      break;
    case SEND_REQUEST_DATA:
      Log("facebookSequence: send_data");
      IssueLoggedIn([this](Man& m) {
        return m_SendData.empty() ? m.RequestSendData(m_SendJson) : m.RequestSendData(m_SendData);
      });
      break;
    case GET_REQUEST_DATA:
      Log("facebookSequence: get_data");
      IssueLoggedIn([](Man& m) { return m.RequestGetData(); });
      break;
    case CHECK_REQUEST_DATA:
      Log("facebookSequence: check_data");
      IssueLoggedIn([](Man& m) { return m.RequestCheckData(); });
      break;
    case SUCCESS:
      Log("facebookSequence: SUCCESS");
      // The result is final one Update before IsWait turns false, so a caller that waits for
      // IsWait first reads the right value.
      m_IsResult = true;
      if (m_sns_select == GET_INVITE_FRIENDS) m_IsGetTodayInviteIds = true;
      m_sns_sequence = END;
      break;
    case FAIL:
      Log("facebookSequence:fail");
      m_IsResult = false;
      m_sns_sequence = END;
      break;
    case END:
      Log("facebookSequence:END");
      m_IsWait = false;
      m_sns_sequence = STAND_BY;
      break;
    // WAIT and STAND_BY rest here. A queued step without a case of its own would rest here too and
    // keep m_IsWait set, so give each new step a case.
    default:
      break;
  }
}

}  // namespace game
