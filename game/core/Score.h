#pragma once

namespace game {

// The running score of a run and the hi-score. Every addition grows with the game rank.
class Score {
 public:
  static constexpr int SCORE_MAX = 9999999;

  // Score 0; hi-score from the save slot HI_SCORE.
  static void Init();
  // Adds points scaled by the game rank (a tenth more per rank above 1), kept in 0..SCORE_MAX.
  static void AddScore(int points);
  static int GetScore();
  static int GetHiScore();
  // Stores the value as it is (the result overlay sets the stage total).
  static void SetScore(int value);

  static void Reset();
};

}  // namespace game
