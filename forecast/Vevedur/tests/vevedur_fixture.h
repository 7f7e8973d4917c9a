// A temporary main folder for the monthly transit program's tests: the
// chart program folder (ephemeris, Client.dat of a known person, glyph font,
// the shell's registry values, message boxes and core notices recorded) with
// the shipped theme, style, help and picture files in System and no Output
// folder yet; help pages recorded instead of opened.
#pragma once

#include <memory>
#include <string>

#include "help.h"
#include "program_fixture.h"

namespace vevedur_test {

using program_test::Read_Bytes;
using program_test::Write_Bytes;

// The files the program reads from the system folder, as shipped.
inline const std::vector<std::string> Shipped_Files = {
    "1.dat",      "2.dat",      "3.dat",      "style_1.dat", "style_2.dat", "style_3.dat", "help_tranz.dat",
    "month.bmp",  "b_blu1.gif", "b_blu2.gif", "b_blu3.gif",  "b_blu4.gif",  "b_blu5.gif",  "b_red1.gif",
    "b_red2.gif", "b_red3.gif", "b_red4.gif", "b_red5.gif"};

class TMainFolder : public program_test::TProgramFolderTest {
 protected:
  TMainFolder() : TProgramFolderTest({}, Shipped_Files) {}

  void SetUp() override {
    TProgramFolderTest::SetUp();
    help_ = std::make_unique<THelpRecorder>();
  }
  void TearDown() override {
    help_.reset();
    TProgramFolderTest::TearDown();
  }

  // The recorded boxes, for a failure's explanation.
  std::string Messages() const {
    std::string out;
    for (const TRecordedMessage& m : messages_->messages) out += m.text.toStdString() + "\n";
    return out;
  }

  std::string Output(const std::string& name) const { return main_ + "Output/" + name; }

  std::unique_ptr<THelpRecorder> help_;
};

}  // namespace vevedur_test
