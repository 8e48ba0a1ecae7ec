#include "content/TutorialSpreads.h"

#include <string>

namespace content {
namespace {
const std::string kPagePrefix = "page_";

bool IsPage(const std::string& name) { return name.rfind(kPagePrefix, 0) == 0; }
std::string PageName(int page) { return kPagePrefix + std::to_string(page); }
}  // namespace

AtlasData TutorialSpreads::Spread(const AtlasData& pages, int n) {
  if (n < 1 || n > kSpreads) n = 1;
  AtlasData spread = pages;
  // Named apart, so the log and the tests tell the spreads' materials from each other.
  spread.name = pages.name + "_0" + std::to_string(n);
  spread.sprites.clear();
  for (const AtlasData::Sprite& sprite : pages.sprites)
    if (!IsPage(sprite.name)) spread.sprites.push_back(sprite);
  for (int side = 0; side < 2; ++side) {
    const AtlasData::Sprite* page = pages.Find(PageName(2 * (n - 1) + side));
    // The first page's size for a missing one: the rectangles must not move.
    const AtlasData::Sprite* size = page ? page : pages.Find(PageName(0));
    AtlasData::Sprite placed;
    placed.name = PageName(side);
    if (size) {
      placed.width = size->width;
      placed.height = size->height;
    }
    if (page) placed.layers = page->layers;
    if (placed.width > 0 && placed.height > 0) spread.sprites.push_back(placed);
  }
  return spread;
}

}  // namespace content
