/*
 * Runs one Facebook request at a time through a cycle that Update drives: STANDBY, WAIT,
 * REFLECTION, RESULT and back to STANDBY. Begin claims the cycle, and most requests then start a
 * FacebookPost routine whose end Wait polls for. Reflect moves a successful reply into the shared
 * user data or the list of received requests, and Finish calls the success or failure callback.
 * Deletions and profile pictures run as routines of this class and set REFLECTION themselves. A
 * reply to GET_DATA turns into a deletion before the callbacks run.
 */
#include "game/online/FacebookPostMan.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/net/PictureFetch.h"
#include "engine/platform/Settings.h"
#include "engine/render/PictureDecoder.h"
#include "game/online/FacebookDataMan.h"
#include "game/online/FacebookJsonCodec.h"
#include "game/online/FacebookSaveData.h"

namespace game {
namespace {
FacebookPost* Post() { return FacebookPost::instance(); }

// The empty text is tested separately because all_of is true for an empty range.
bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

void FacebookPostMan::Init() {
  m_Sequence = eSequence::STANDBY;
  m_FuncSuccess = nullptr;
  m_FuncFail = nullptr;
}

void FacebookPostMan::OnApplicationQuit() {
  // The singleton may already be gone at this point, so it is tested before use; the base class's
  // own handling comes last.
  if (FacebookPost* post = Post()) post->Finish();
  MonoSingleton<FacebookPostMan>::OnApplicationQuit();
}

// ----------------------------------------------------------------------------------------- queries

bool FacebookPostMan::IsInit() const {
  const FacebookPost* post = Post();
  return post && post->IsInited();
}

// IsInit is true only when the singleton exists, so the second Post() can be used without a test.
bool FacebookPostMan::IsSessionValid() const { return IsInit() && Post()->isSessionValid(); }

std::optional<std::vector<std::string>> FacebookPostMan::GetSessionPermissions() const {
  const FacebookPost* post = Post();
  if (!post) return std::nullopt;
  std::vector<std::string> permissions = post->getSessionPermissions();
  // An empty list and a missing FacebookPost give the same answer, so callers have one "no
  // permissions" case to handle.
  if (permissions.empty()) return std::nullopt;
  return permissions;
}

bool FacebookPostMan::IsPermission(const std::string& permission) const {
  const auto permissions = GetSessionPermissions();
  return permissions && std::find(permissions->begin(), permissions->end(), permission) != permissions->end();
}

// ---------------------------------------------------------------------------------------- requests

bool FacebookPostMan::Begin(eRequest request) {
  // Refusing before anything is written keeps m_Request and m_Sequence of the running request
  // intact.
  if (m_Sequence != eSequence::STANDBY) {
    engine::Debug::Log("FacebookPostMan: a request is still running; the new one is refused");
    return false;
  }
  setEnabled(true);
  m_Request = request;
  m_Sequence = eSequence::WAIT;
  return true;
}

bool FacebookPostMan::Run(eRequest request, engine::Routine routine) {
  FacebookPost* post = Post();
  // The singleton is tested before Begin claims the cycle; the other way round, a missing one
  // would leave the cycle in WAIT with no routine started. On refusal the routine is not handed to
  // StartCoroutine.
  if (!post || !Begin(request)) return false;
  post->StartCoroutine(std::move(routine));
  return true;
}

bool FacebookPostMan::RequestInitFacebook() {
  FacebookPost* post = Post();
  // Begin stands last, so a plug-in that is already initialised returns false without claiming the
  // cycle. Init finishes inside the call, and the callbacks still come later, through Update.
  if (!post || IsInit() || !Begin(eRequest::INIT)) return false;
  post->Init();
  return true;
}

// Post() is tested here although Run tests it too, because the argument uses the pointer before
// Run is entered. The requests below follow the same pattern.
bool FacebookPostMan::RequestLogin() { return Post() && Run(eRequest::LOGIN, Post()->Login()); }

bool FacebookPostMan::RequestLoginWithReadPermission(const std::vector<std::string>& permission) {
  return Post() && Run(eRequest::LOGIN, Post()->LoginWithReadPermissions(permission));
}

bool FacebookPostMan::RequestReAuthorization(const std::vector<std::string>& permission, int audience) {
  return Post() && Run(eRequest::RE_AUTHORIZATION, Post()->ReAuthorizeWithPublishPermissions(permission, audience));
}

bool FacebookPostMan::RequestLogout() { return Post() && Run(eRequest::LOGOUT, Post()->logout()); }

bool FacebookPostMan::RequestPostMessage(const std::string& message) {
  return Post() && Run(eRequest::POST_MESSAGE, Post()->postMessage(message));
}

bool FacebookPostMan::RequestPostDialog(const std::string& message) {
  // The message goes to the network, not to the log.
  engine::Debug::Log("RequestPostDialog (a message of " + std::to_string(message.size()) + " characters)");
  return Post() && Run(eRequest::POST_DIALOG, Post()->postDialog(message));
}

bool FacebookPostMan::RequestGetFriends() { return Post() && Run(eRequest::GET_FRIENDS, Post()->GetFriends()); }

bool FacebookPostMan::RequestGetInviteFriends() {
  return Post() && Run(eRequest::GET_INVITE_FRIENDS, Post()->GetInviteFriends());
}

bool FacebookPostMan::RequestMyData() { return Post() && Run(eRequest::GET_MY_DATA, Post()->GetMyData()); }

bool FacebookPostMan::RequestGetPermission() {
  return Post() && Run(eRequest::GET_PERMISSION_ON_SERVER, Post()->GetSessionPermissionsOnServer());
}

bool FacebookPostMan::RequestSendData(const Params& parameters) {
  return Post() && Run(eRequest::SEND_DATA, Post()->SendData(parameters));
}

bool FacebookPostMan::RequestSendData(const std::string& json) {
  return Post() && Run(eRequest::SEND_DATA, Post()->SendData(json));
}

// Asks for the same reply as RequestCheckData; the request kind decides in Reflect whether the
// received requests are deleted or only listed.
bool FacebookPostMan::RequestGetData() { return Post() && Run(eRequest::GET_DATA, Post()->GetData()); }

bool FacebookPostMan::RequestCheckData() { return Post() && Run(eRequest::CHECK_REQUEST, Post()->GetData()); }

// An empty list is accepted but deletes nothing, so m_Result stays false and the failure callback
// runs.
bool FacebookPostMan::RequestDeleteData(const std::vector<FacebookRequestData>& request_data) {
  if (!Begin(eRequest::DELETE_DATA)) return false;
  StartDeletion(request_data);
  return true;
}

// Reached from RequestDeleteData and from Reflect, where the finished GET_DATA becomes a deletion
// within the same cycle. Kind and state are set before the routine starts, because the routine
// sets REFLECTION when it ends and a later write of WAIT would undo that.
void FacebookPostMan::StartDeletion(const std::vector<FacebookRequestData>& request_data) {
  m_Request = eRequest::DELETE_DATA;
  m_Sequence = eSequence::WAIT;
  m_RequestData = request_data;
  StartCoroutine(DeleteData());
}

bool FacebookPostMan::RequestGetProfileImage(const std::string& fb_id, std::shared_ptr<FacebookUserData> user_data,
                                             bool invite) {
  if (!Begin(eRequest::GET_PROFILE_IMAGE)) return false;
  // The request is accepted and goes straight to RESULT, so the failure callback comes from Update
  // and not from inside this call.
  if (!user_data) {
    m_Result = false;
    m_Sequence = eSequence::RESULT;
    return true;
  }
  StartCoroutine(ProfileImage(fb_id, std::move(user_data), invite));
  return true;
}

bool FacebookPostMan::RequestGetProfileImage(const std::vector<std::string>& fb_id,
                                             std::shared_ptr<FacebookUserData> user_data, bool invite) {
  if (!Begin(eRequest::GET_PROFILE_IMAGE)) return false;
  if (!user_data) {
    // Nowhere to put the pictures: as the one-user request, a failure without a download.
    m_Result = false;
    m_Sequence = eSequence::RESULT;
    return true;
  }
  // The routine takes shared ownership of user_data, so the data outlives a caller that lets go of
  // it during the downloads.
  StartCoroutine(ProfileImages(fb_id, std::move(user_data), invite));
  return true;
}

// ------------------------------------------------------------------------------- received requests

void FacebookPostMan::RequestData_Init() {
  request_data_list.clear();
  request_data_num = 0;
}

// With several requests from one user, the first in list order is returned, as a copy.
std::optional<FacebookRequestData> FacebookPostMan::RequestData_GetData(const std::string& user_id) const {
  for (const FacebookRequestData& data : request_data_list)
    if (data.FromUserId == user_id) return data;
  return std::nullopt;
}

std::optional<FacebookRequestData> FacebookPostMan::RequestData_GetData(int index) const {
  // The negative test comes first, so the cast to size_t below cannot turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(request_data_list.size())) return std::nullopt;
  return request_data_list[static_cast<size_t>(index)];
}

// Takes the same path as a longer deletion, with a list of one. Nothing on that path removes the
// entry from request_data_list.
bool FacebookPostMan::RequestData_Delete(const FacebookRequestData& req_data) { return RequestDeleteData({req_data}); }

// ------------------------------------------------------------------------------------------- cycle

void FacebookPostMan::Update() {
  // One state is handled per Update. A result found in WAIT is reflected in the next Update, and
  // its callback runs in the one after that.
  switch (m_Sequence) {
    case eSequence::WAIT:
      Wait();
      break;
    case eSequence::REFLECTION:
      Reflect();
      break;
    case eSequence::RESULT:
      Finish();
      break;
    case eSequence::STANDBY:
      break;
  }
}

void FacebookPostMan::Wait() {
  // The picture and deletion routines move the cycle on by themselves.
  if (m_Request == eRequest::GET_PROFILE_IMAGE || m_Request == eRequest::DELETE_DATA) return;
  m_Result = false;
  const FacebookPost* post = Post();
  // With the singleton gone, the cycle still moves on with a false result, so the failure callback
  // runs instead of the cycle staying in WAIT.
  if (!post) {
    m_Sequence = eSequence::REFLECTION;
    return;
  }
  // FacebookPost drops this flag after its result is final, so the copy below cannot catch a
  // half-finished call.
  if (post->m_EventWait) return;
  m_Result = post->m_Result;
  m_Sequence = eSequence::REFLECTION;
}

void FacebookPostMan::Reflect() {
  // Set before the cases run, because StartDeletion may put the cycle back to WAIT; setting it at
  // the end would override that and call back too early.
  m_Sequence = eSequence::RESULT;
  if (!m_Result) return;
  const FacebookPost* post = Post();
  // Gives the reference below an empty optional to bind to when the singleton is gone.
  const std::optional<engine::FacebookResult> none;
  const std::optional<engine::FacebookResult>& result = post ? post->GetGraphResult() : none;
  switch (m_Request) {
    case eRequest::GET_FRIENDS:
      if (result)
        for (const engine::FacebookUser& user : result->friends)
          FacebookDataMan::FriendData()->SetUserData(user.id, user.name, nullptr);
      break;
    // The player's own profile goes into the friend data as well as into the player's own.
    case eRequest::GET_MY_DATA:
      if (result && result->profile) {
        FacebookDataMan::MyData()->SetUserData(result->profile->id, result->profile->name, nullptr);
        FacebookDataMan::FriendData()->SetUserData(result->profile->id, result->profile->name, nullptr);
      }
      break;
    case eRequest::GET_DATA: {
      // An empty or unreadable reply starts no deletion, so the state stays at RESULT and the
      // success callback runs with nothing received.
      const std::vector<FacebookRequestData> received =
          result ? FacebookJsonCodec::DecodeJson(result->text) : std::vector<FacebookRequestData>{};
      // The callbacks wait for the deletion.
      if (!received.empty()) StartDeletion(received);
      break;
    }
    case eRequest::CHECK_REQUEST:
      // The list is replaced, not extended, so entries from an earlier check do not pile up.
      request_data_list = result ? FacebookJsonCodec::DecodeJson(result->text) : std::vector<FacebookRequestData>{};
      request_data_num = static_cast<int>(request_data_list.size());
      break;
    default:
      // DELETE_DATA stored each request as soon as it was deleted.
      break;
  }
}

void FacebookPostMan::Finish() {
  // Back in STANDBY before the callback, or Begin would refuse a request started from inside it.
  m_Sequence = eSequence::STANDBY;
  // A callback may install the next callbacks or start the next request: call a copy, with the
  // result already cleared.
  const Callback callback = m_Result ? m_FuncSuccess : m_FuncFail;
  m_Result = false;
  if (callback) callback();
}

// -------------------------------------------------------------------------------------- deletion

engine::Routine FacebookPostMan::DeleteData() {
  m_Result = false;
  // The loop waits between requests, so it walks its own copy; a change to m_RequestData meanwhile
  // cannot invalidate it.
  const std::vector<FacebookRequestData> requests = m_RequestData;
  for (const FacebookRequestData& request : requests) {
    FacebookPost* post = Post();
    if (!post) {
      m_Result = false;
      break;
    }
    // The deletion runs on FacebookPost, which also refuses an id of the wrong form; that counts
    // as a failure here.
    const engine::RoutineHandle deletion = post->StartCoroutine(post->DeleteData(request.RequestId));
    co_await engine::Wait::For(deletion);
    // Looked up again because the singleton may have gone during the wait.
    post = Post();
    m_Result = post && post->m_Result;
    // The first failure ends the run. Of three requests with the second failing, the first is
    // stored as deleted, the third is not tried and the failure callback runs.
    if (!m_Result) break;
    // Stored and saved at once: a later failure must not lose a request already gone from the network.
    FacebookSaveData::AddDeletedRequest(request);
  }
  // Wait skips this request kind, so without this line the cycle would never leave WAIT and Begin
  // would refuse what follows.
  m_Sequence = eSequence::REFLECTION;
}

// -------------------------------------------------------------------------------- profile pictures

std::string FacebookPostMan::GraphPictureUrl(const std::string& fb_id, const char* sizeQuery) {
  // The id goes into the path: digits only.
  if (!AllDigits(fb_id)) {
    engine::Debug::Log("GetProfileImage: a user id that is not all digits; no download");
    return {};
  }
  const std::string graph = engine::Settings::Get(kGraphUrlSetting);
  if (graph.empty()) {
    engine::Debug::Log("GetProfileImage: no Graph address is set; no download");
    return {};
  }
  // For the id "123" the path after the configured address is "/v2.0/123/picture", followed by the
  // size query.
  return graph + "/v2.0/" + fb_id + "/picture" + sizeQuery;
}

std::string FacebookPostMan::PictureUrl(const FacebookUserData& user_data, const std::string& fb_id, bool invite,
                                        const char* graphQuery, const char* inviteSuffix) {
  // Friends to invite do not use their id in a path: their address is the one stored in the user
  // data, plus the suffix. An empty return tells the caller to skip the download.
  if (!invite) return GraphPictureUrl(fb_id, graphQuery);
  const std::optional<std::string> stored = user_data.GetUserProfileImageUrl(fb_id);
  if (!stored || stored->empty()) return {};
  return *stored + inviteSuffix;
}

engine::Routine FacebookPostMan::DownloadInto(std::string url, std::string fb_id,
                                              std::shared_ptr<FacebookUserData> user_data) {
  // The waiting lambda shares ownership of the fetch, and the parameters are held by value, so all
  // of them last through the wait.
  const std::shared_ptr<engine::PictureFetch> fetch = engine::PictureFetch::Start(url);
  // Named, not a temporary of the co_await: g++ 12 ends such temporaries too early.
  const std::function<bool()> fetched = [fetch] { return fetch->IsDone(); };
  co_await engine::Wait::Until(fetched);
  std::shared_ptr<engine::Texture> picture;
  std::string error = fetch->error();
  if (fetch->Succeeded())
    picture = engine::PictureDecoder::Decode(fetch->bytes(), "FacebookProfileImage", error, kProfilePictureMaxSide);
  // Neither the address nor the id: both name a person.
  if (!picture) engine::Debug::Log("GetProfileImage: no picture (" + error + ")");
  // Also reached after a failed download or decode, then with a null picture and an empty name.
  user_data->SetUserData(fb_id, "", picture);
}

engine::Routine FacebookPostMan::ProfileImage(std::string fb_id, std::shared_ptr<FacebookUserData> user_data,
                                              bool invite) {
  // An empty address covers a picture already held, an id that is not all digits and a missing
  // setting.
  const std::string url =
      user_data->GetUserProfileImage(fb_id)
          ? std::string()
          : PictureUrl(*user_data, fb_id, invite, PROFILE_PICTURE_TYPE_NORMAL, PROFILE_PICTURE_TYPE_NORMAL);
  if (!url.empty()) {
    const engine::RoutineHandle download = StartCoroutine(DownloadInto(url, fb_id, user_data));
    co_await engine::Wait::For(download);
  }
  // True whether or not a picture arrived: success here means the attempt is over, and the caller
  // looks in user_data for the picture itself.
  m_Result = true;
  m_Sequence = eSequence::REFLECTION;
}

engine::Routine FacebookPostMan::ProfileImages(std::vector<std::string> fb_ids,
                                               std::shared_ptr<FacebookUserData> user_data, bool invite) {
  // Can be set this early because Wait returns before touching m_Result for picture requests. A
  // missing picture does not turn it false.
  m_Result = true;
  for (const std::string& fb_id : fb_ids) {
    // Pictures are fetched one after another, and each id is checked just before its turn, so a
    // picture stored meanwhile is not fetched again. An id without an address is skipped and the
    // rest go on.
    if (user_data->GetUserProfileImage(fb_id)) continue;
    const std::string url = PictureUrl(*user_data, fb_id, invite, PROFILE_PICTURE_TYPE_SMALL, "");
    if (url.empty()) continue;
    const engine::RoutineHandle download = StartCoroutine(DownloadInto(url, fb_id, user_data));
    co_await engine::Wait::For(download);
  }
  m_Sequence = eSequence::REFLECTION;
  engine::Debug::Log("GetProfileImage: End REFLECTION");
}

}  // namespace game
