// The state the profection tests start from: the ephemeris of the build,
// the program's default settings, and one natal chart in the slots 1, 2 and
// 3 (the profection chart before its first computation, the natal chart
// at the profection place and the natal copy), all in Placidus.
#pragma once

#include <gtest/gtest.h>
#include <swephexp.h>

#include "chart.h"
#include "notifier.h"
#include "positions.h"
#include "settings_file.h"

class TProfectionChartTest : public ::testing::Test {
 protected:
  // The natal record of the three slots.
  virtual TInData Natal_Record() const = 0;

  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    swe_set_ephe_path(const_cast<char*>(ORVALIS_EPHE_DIR));
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Settings = Default_Settings("Set_Vadi.dat");
    v.Person_1 = v.Person_2 = v.Person_3 = Natal_Record();
    for (int slot = 1; slot <= 3; ++slot)
      ASSERT_TRUE(Compute_Chart(v.Person_1, 0, v.Settings, v.Charts[static_cast<std::size_t>(slot)]));
  }

  TNoticeRecorder notices;
};
