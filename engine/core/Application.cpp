/*
 * Holds the requested frame rate and a quit flag as process-wide values; setting them acts on
 * nothing by itself.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {
int targetFps = -1;
bool quitRequested = false;
}  // namespace

void Application::setTargetFrameRate(int fps) { targetFps = fps; }
int Application::targetFrameRate() { return targetFps; }
void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
void Application::ResetQuit() { quitRequested = false; }

}  // namespace engine
