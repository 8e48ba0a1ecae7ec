#pragma once
#include <vector>

#include "app/AppOptions.h"

namespace app {

// Writes the given int slots into the save of the data folder before a run: the save a scripted
// run needs (play time that opens a weapon, experience to spend, news waiting at the title)
// without playing for it first. The other slots keep what the file holds, or their first-run
// values when there is no file; the file then exists, so the start scene does no first-run set-up.
void PresetSave(const std::vector<SaveSlot>& slots);

}  // namespace app
