// The two cycle programs' body lists and click orbs seen from one unit:
// each program keeps its own list and orb, and each click test its orb.
#include <gtest/gtest.h>

#include "../../CycleOne/cycle_one_search.h"
#include "cycle_motion.h"

namespace {

TEST(CycleBodyLists, EachProgramKeepsItsOwnBodiesAndClickOrb) {
  EXPECT_EQ(kCycleOneBodies, (std::array<int, 7>{3, 4, 5, 19, 20, 21, 22}));
  EXPECT_EQ(kCycleTwoBodies, (std::array<int, 7>{6, 7, 8, 9, 10, 11, 13}));
  EXPECT_DOUBLE_EQ(kCycleOneClickOrb, 3.0);
  EXPECT_DOUBLE_EQ(kCycleTwoClickOrb, 1.0);
  // Two degrees from the natal longitude: a return click for the fast
  // bodies, no aspect for the slow ones.
  struct Case {
    double body;
    bool fast_near, slow_found;
  } const cases[] = {{12.0, true, false}, {10.9, true, true}, {13.5, false, false}};
  for (const Case& c : cases) {
    int offset = 0;
    EXPECT_EQ(Click_Near_Natal(10.0, c.body), c.fast_near) << c.body;
    EXPECT_EQ(Click_Aspect(10.0, c.body, offset), c.slow_found) << c.body;
  }
}

}  // namespace
