// The natal program's main folder: its text folder T_Raziz and its settings
// file Set_Rezu.dat on the common chart program folder.
#pragma once

#include "program_fixture.h"

namespace raziz_test {

using namespace program_test;

class TMainFolder : public TProgramFolderTest {
 protected:
  TMainFolder() : TProgramFolderTest({"TEXTS", "T_Raziz"}, {"Set_Rezu.dat"}) {}
};

}  // namespace raziz_test
