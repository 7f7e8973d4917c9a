// The marriage program's main folder: its text folder T_Ruvu, the natal star
// list its star picker reads, and its settings file Set_Ruvu.dat on the common
// chart program folder.
#pragma once

#include "program_fixture.h"

namespace ruvu_test {

using namespace program_test;

class TMainFolder : public TProgramFolderTest {
 protected:
  TMainFolder() : TProgramFolderTest({"TEXTS", "T_Ruvu", "T_Raziz"}, {"Set_Ruvu.dat"}) {}
  void SetUp() override {
    TProgramFolderTest::SetUp();
    if (HasFatalFailure()) return;
    Set_Record_Closing(TRecordClosing::One_Cr);
  }
};

}  // namespace ruvu_test
