#pragma once
#include "content/AtlasData.h"

namespace content {

// The tutorial's pages come two to a material. Its data file holds the five pages as "page_0" to
// "page_4"; a spread is that data with pages 2(n - 1) and 2(n - 1) + 1 under the names "page_0"
// and "page_1" and the other pages left out. Every spread has the same sprites at the same sizes
// (a missing second page is an empty picture), so all are packed into the same rectangles and a
// page material fits the atlas as loaded.
struct TutorialSpreads {
  static constexpr int kPages = 5;
  static constexpr int kSpreads = (kPages + 1) / 2;

  // Spread n of 1..kSpreads; any other n is taken as 1.
  static AtlasData Spread(const AtlasData& pages, int n);
};

}  // namespace content
