// The relocation program's main folder: its report folder Texts, its text
// folder T_RELOC and its settings file Set_Relo.dat on the common chart
// program folder.
#pragma once

#include "program_fixture.h"

namespace reloc_test {

using namespace program_test;

class TMainFolder : public TProgramFolderTest {
 protected:
  TMainFolder() : TProgramFolderTest({"Texts", "T_RELOC"}, {"Set_Relo.dat"}) {}
};

}  // namespace reloc_test
