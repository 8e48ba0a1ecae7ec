#pragma once
#include <cstddef>
#include <iterator>

namespace engine {

// The element at a signed index, or null when the index lies outside the container (a negative
// index included): one bounds check in place of a cast and a comparison at every lookup.
template <class Container>
auto ElementAt(Container& items, int index) -> decltype(&items[0]) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(items)) return nullptr;
  return &items[static_cast<std::size_t>(index)];
}

}  // namespace engine
