/*
 * Checks that ElementAt gives a pointer to the element at an index, or null when the index lies
 * outside, for vectors, std::array and plain arrays.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/ElementAt.h"

using engine::ElementAt;

TEST(ElementAtTest, FindsEveryIndexInsideAndNothingOutside) {
  const std::vector<int> items = {10, 11, 12};
  struct Case {
    int index;
    const int* expected;
  };
  // The expected values are addresses, so a pointer to an equal copy would fail. Negative indices
  // matter because they turn into huge positions when converted to an unsigned size.
  for (const Case& c : {Case{0, &items[0]}, Case{2, &items[2]}, Case{3, nullptr}, Case{-1, nullptr},
                        Case{INT_MIN, nullptr}, Case{INT_MAX, nullptr}})
    EXPECT_EQ(ElementAt(items, c.index), c.expected) << "index " << c.index;
  const std::vector<int> none;
  EXPECT_EQ(ElementAt(none, 0), nullptr);
}

TEST(ElementAtTest, WritesThroughAndWorksOnFixedArrays) {
  std::array<std::string, 4> names;
  if (std::string* slot = ElementAt(names, 3)) *slot = "last";
  EXPECT_EQ(names[3], "last");
  EXPECT_EQ(ElementAt(names, 4), nullptr);
  int plain[2] = {5, 6};
  ASSERT_NE(ElementAt(plain, 1), nullptr);
  EXPECT_EQ(*ElementAt(plain, 1), 6);
  EXPECT_EQ(ElementAt(plain, 2), nullptr);
}
