#include "game/core/Score.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"

namespace game {

namespace {

int score = 0;
int hiScore = 0;

}  // namespace

void Score::Init() {
  score = 0;
  hiScore = PlayerData::GetInstance()->Get(PlayerData::DATA_KEY::HI_SCORE);
}

void Score::AddScore(int points) {
  const int rank = GameManager::GetGameRank();
  // Single precision as the balance was tuned with, truncated toward zero.
  const float added = static_cast<float>(points) + static_cast<float>(points) / 10.0f * static_cast<float>(rank - 1);
  // Summed in double so a huge addition saturates instead of overflowing.
  const double total = static_cast<double>(score) + std::trunc(static_cast<double>(added));
  score = static_cast<int>(std::clamp(total, 0.0, static_cast<double>(SCORE_MAX)));
  if (score > hiScore) hiScore = score;
}

int Score::GetScore() { return score; }

int Score::GetHiScore() { return hiScore; }

void Score::SetScore(int value) { score = value; }

void Score::Reset() {
  score = 0;
  hiScore = 0;
}

}  // namespace game
