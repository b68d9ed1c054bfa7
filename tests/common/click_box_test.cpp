// ClickBox: a click on any edge is inside, one past an edge is outside.
#include "common/click_box.hpp"

#include <gtest/gtest.h>

namespace tavro {
namespace {

static_assert(ClickBox{450, 112, 539, 156}.Contains(450, 112));

TEST(ClickBoxTest, EdgesAreInsideAndOnePastIsOutside) {
  constexpr ClickBox box{100, 20, 140, 60};
  struct Case {
    double x, y;
    bool inside;
  };
  const Case cases[] = {
      {100, 20, true},   {140, 60, true},    {100, 60, true},    {140, 20, true},  {120, 40, true},
      {99, 40, false},   {141, 40, false},   {120, 19, false},   {120, 61, false}, {120.5, 40, true},
      {140.5, 40, false}, {99.5, 40, false}, {120, 60.25f, false}, {120, 19.75f, false},
  };
  for (const Case& c : cases) EXPECT_EQ(box.Contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace tavro
