/*
 * Compiles the atlas descriptions into the program as text and hands AtlasBuilder the path each
 * atlas answers to, an English material path where there is one, and a function that parses the
 * text. Those functions capture nothing: they read constants that last as long as the program, so
 * it does not matter when they are called. The tutorial differs, since its one description is cut
 * into three spreads that go out under separate material names.
 */
#include "content/Atlases.h"

#include "content/AtlasBuilder.h"
#include "content/AtlasData.h"
#include "content/TutorialSpreads.h"

namespace content {
namespace {
// The data file, compiled in so the game runs from any folder.
constexpr const char* kGameInfoAtlas =
#include "content/atlas/gameinfo.atlas"
    ;
// The included file has to be a valid string literal by itself, because the preprocessor pastes it
// between the equals sign and the semicolon.
constexpr const char* kTitleAtlas =
#include "content/atlas/title.atlas"
    ;
constexpr const char* kResultAtlas =
#include "content/atlas/result.atlas"
    ;
constexpr const char* kEquipmentAtlas =
#include "content/atlas/equipment.atlas"
    ;
constexpr const char* kCreditAtlas =
#include "content/atlas/credit.atlas"
    ;
constexpr const char* kTutorialAtlas =
#include "content/atlas/tutorial.atlas"
    ;
constexpr const char* kLogoAtlas =
#include "content/atlas/logo.atlas"
    ;
constexpr const char* kConfigAtlas =
#include "content/atlas/config.atlas"
    ;
constexpr const char* kStatusAtlas =
#include "content/atlas/status.atlas"
    ;
constexpr const char* kEventAtlas =
#include "content/atlas/event.atlas"
    ;

// Parses the whole tutorial description again on each call, then takes spread n from it; the
// callers below pass 1 to 3.
AtlasData TutorialSpread(int n) {
  return TutorialSpreads::Spread(AtlasData::Parse(kTutorialAtlas, "content/atlas/tutorial.atlas"), n);
}
}  // namespace

void RegisterAtlases() {
  AtlasBuilder::Register(kGameInfoAtlasPath, kGameInfoEnglishMaterialPath,
                         [] { return AtlasData::Parse(kGameInfoAtlas, "content/atlas/gameinfo.atlas"); });
  AtlasBuilder::Register(kTitleAtlasPath, [] { return AtlasData::Parse(kTitleAtlas, "content/atlas/title.atlas"); });
  AtlasBuilder::Register(kResultAtlasPath, kResultEnglishMaterialPath,
                         [] { return AtlasData::Parse(kResultAtlas, "content/atlas/result.atlas"); });
  AtlasBuilder::Register(kEquipmentAtlasPath, kEquipmentEnglishMaterialPath,
                         [] { return AtlasData::Parse(kEquipmentAtlas, "content/atlas/equipment.atlas"); });
  // The equipment screen follows a stage's result: painted while the result counts up, not while
  // the stage plays nor when the screen slides in.
  AtlasBuilder::PaintAfter(kResultAtlasPath, kEquipmentAtlasPath);
  AtlasBuilder::Register(kCreditAtlasPath, [] { return AtlasData::Parse(kCreditAtlas, "content/atlas/credit.atlas"); });
  AtlasBuilder::Register(kLogoAtlasPath, [] { return AtlasData::Parse(kLogoAtlas, "content/atlas/logo.atlas"); });
  // Spread 1 goes out twice, here under the atlas's own path and below under the first pair of
  // page materials, so both show the same pages.
  AtlasBuilder::Register(kTutorialAtlasPath, [] { return TutorialSpread(1); });
  AtlasBuilder::RegisterMaterials("material/Tutorial_mat_01", "material/Tutorial_mat_en_01",
                                  [] { return TutorialSpread(1); });
  // Nothing ties the digit in the names to the argument, so the two have to be changed together.
  AtlasBuilder::RegisterMaterials("material/Tutorial_mat_02", "material/Tutorial_mat_en_02",
                                  [] { return TutorialSpread(2); });
  AtlasBuilder::RegisterMaterials("material/Tutorial_mat_03", "material/Tutorial_mat_en_03",
                                  [] { return TutorialSpread(3); });
  AtlasBuilder::Register(kConfigAtlasPath, [] { return AtlasData::Parse(kConfigAtlas, "content/atlas/config.atlas"); });
  AtlasBuilder::Register(kStatusAtlasPath, [] { return AtlasData::Parse(kStatusAtlas, "content/atlas/status.atlas"); });
  AtlasBuilder::Register(kEventAtlasPath, kEventEnglishMaterialPath,
                         [] { return AtlasData::Parse(kEventAtlas, "content/atlas/event.atlas"); });
}

}  // namespace content
