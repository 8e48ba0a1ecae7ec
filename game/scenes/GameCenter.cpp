/*
 * Shows one downloaded picture over the whole screen. Init starts a coroutine that fetches and
 * decodes it into img, and both UpdatePlay and DrawGUI test img, so drawing and the touch that
 * leads to the title begin only once it is filled.
 */
#include "game/scenes/GameCenter.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/render/PictureDecoder.h"
#include "game/core/Draw.h"
#include "game/core/Fade.h"
#include "game/core/MyInput.h"

namespace game {

void GameCenter::Init() {
  Fade::RequestFadeInBlack();
  StartCoroutine(LoadWWWTexture());
}

// Each failure logs its reason and ends the coroutine with img still empty; there is no second
// attempt.
engine::Routine GameCenter::LoadWWWTexture() {
  // The download blocks its frame; not the one that builds the scene.
  co_await engine::Wait::NextFrame();
  const std::string address = engine::Settings::Get(PICTURE_SETTING);
  if (address.empty()) {
    engine::Debug::Log(std::string("GameCenter: no \"") + PICTURE_SETTING + "\" in the settings; no picture to show");
    co_return;
  }
  engine::HttpRequest request;
  request.url = address;
  const engine::HttpReply reply = engine::HttpClient::Send(request);
  // Both the error name and the status are logged, since a request can fail with or without an
  // answer from the server.
  if (!reply.Succeeded()) {
    engine::Debug::Log("GameCenter: the picture did not come (" + std::string(engine::HttpErrorName(reply.error)) +
                       ", status " + std::to_string(reply.status) + ")");
    co_return;
  }
  std::string error;
  // Decode reports failure through an empty result, with the reason in error.
  img = engine::PictureDecoder::Decode(reply.body, "test_scene_picture", error);
  if (!img) engine::Debug::Log("GameCenter: " + error);
}

void GameCenter::UpdatePlay() {
  if (img && MyInput::GetTouch(1)) StartChangeScene("title");
}

void GameCenter::DrawGUI() {
  if (img)
    Draw::DrawTexture(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                      img.get());
}

}  // namespace game
