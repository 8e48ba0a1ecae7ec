/*
 * Holds one process-wide screen size, 540 by 960 until SetSize stores another, unchecked.
 */
#include "engine/core/Screen.h"

namespace engine {
namespace {
int screenWidth = 540;
int screenHeight = 960;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::SetSize(int w, int h) {
  screenWidth = w;
  screenHeight = h;
}

}  // namespace engine
