#pragma once
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

// A 200 x 400 screen and clean input state for every test.
class InputTestFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 400;

  void SetUp() override {
    savedWidth_ = engine::Screen::width();
    savedHeight_ = engine::Screen::height();
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Screen::SetSize(savedWidth_, savedHeight_);
  }

  // Top-left pixels as fed in, bottom-left pixels as read back.
  static engine::Vector2 FromTop(float x, float y) { return {x, static_cast<float>(kHeight) - y}; }

 private:
  int savedWidth_ = 0;
  int savedHeight_ = 0;
};
