// A temporary main folder for a chart program's tests: System with the
// ephemeris files, the shipped settings files the program names and a
// Client.dat of a known person; the program's text folders; the glyph font
// in the main folder; the registry values of the shell in a private
// settings folder; message boxes, core notices and program starts recorded.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <map>
#include <memory>
#include <ostream>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "chart_test_support.h"
#include "draw_grid.h"
#include "files.h"
#include "folder_fixture.h"
#include "keyed_text.h"
#include "mainvar7.h"
#include "message_box.h"
#include "notifier.h"
#include "person_line.h"
#include "process.h"
#include "program_start.h"
#include "registry.h"
#include "test_files.h"
#include "text_codec.h"
#include "time_angles.h"

namespace program_test {

using chart_test::Place;

// The known person of the program tests (Moscow, 15 June 1990).
inline TInData Known_Person(const std::string& sex = "M") { return chart_test::Moscow_1990_Person(sex); }

// The second person of the two-person program tests (Saint Petersburg,
// 3 September 1975, winter time).
inline TInData Known_Partner() {
  TInData p = Known_Person("F");
  p.PersonName = "Петров Сергей";
  p.DateText = "03.09.1975";
  p.TimeText = "17:30:00";
  p.SeasonFlag = "З";
  p.PlaceName = "Санкт-Петербург";
  p.Coords = Place(30, 19, true, 59, 57, true);
  p.DayNumber = Date_To_Day(3, 9, 1975, 14, 30, 0);
  p.LocalYear = 1975;
  return p;
}

// The two persons of a pair as its report and printed pages show them:
// Person_2 (A) and Person_3 (B).
inline void Put_Pair_Persons(TMainvar7& v) {
  v.Person_2.PersonName = "Иванов";
  v.Person_2.DateText = "01.02.1970";
  v.Person_2.TimeText = "10:00:00";
  v.Person_2.PlaceName = "Москва";
  v.Person_3.PersonName = "Петрова";
  v.Person_3.DateText = "03.04.1975";
  v.Person_3.TimeText = "11:30:00";
  v.Person_3.PlaceName = "Казань";
}

inline std::string Person_Line(const TInData& p) {
  std::string line;
  EXPECT_TRUE(Make_Person_Line(p, true, line));
  return line;
}

using test_files::Copy_File;
using test_files::Read_Bytes;
using test_files::Write_Bytes;

// One keyed record: header with the keys, then the body lines, then '@'.
inline std::string Record(const TTextKeys& keys, const std::string& body_utf8) {
  std::string header;
  EXPECT_TRUE(Format_Record_Header(keys, header));
  std::string body;
  EXPECT_TRUE(Utf8_To_Cp1251(body_utf8, body));
  return header + "\r\n" + body + "@\r\n";
}

// A keyed text file whose every record reads "<file> k1 .. k7" on its
// first line, so that a report shows which records it took.
inline std::string Tagged_Records(const std::string& file, const std::vector<TTextKeys>& keys) {
  std::string bytes;
  for (const TTextKeys& k : keys) {
    std::string tag = file;
    for (int x : k) tag += " " + std::to_string(x);
    bytes += Record(k, tag + "\r\n.\r\n");
  }
  return bytes;
}

// The lines of a report (cp1251, split at the bare CRs) that name a record
// of Tagged_Records (its files end in ".doc"), trailing blanks cut.
inline std::vector<std::string> Tagged_Lines(const std::string& report_bytes) {
  const std::string text = Cp1251_To_Utf8(report_bytes);
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r') {
      const std::string line = text.substr(start, i - start);
      if (line.find(".doc ") != std::string::npos) out.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
      start = i + 1;
    }
  }
  return out;
}

// True when no cell of the matrix holds an aspect.
inline bool No_Aspects(const TAspectMatrix& m) {
  for (const auto& row : m)
    for (const auto& cell : row)
      if (cell.AspectIndex != kNoAspect) return false;
  return true;
}

// True when the picture is white (every seventh pixel each way is looked at):
// a wheel not drawn.
inline bool White_Picture(const QImage& image) {
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// The colour a grid paints under a cell: its pixel one in from the cell's
// lower right corner, where no text of the cell reaches (the grid must be
// on the page shown; a cell out of view gives no colour).
inline QRgb Cell_Background(TDrawGrid* grid, int col, int row) {
  grid->Scroll_To(0, 0);
  const QImage image = grid->Render();
  const QRect cell = grid->Cell_Rect(col, row);
  if (cell.isEmpty() || !image.rect().contains(cell.bottomRight())) return 0;
  return image.pixel(cell.right() - 1, cell.bottom() - 1);
}

// The star grid under the ephemeris of the progression and direction
// windows: the column of the points and the first heading in the header
// green, the other headings in the star yellow, the cells white.
inline void Expect_Star_Grid_Heads(TDrawGrid* grid) {
  const QRgb green = qRgb(211, 233, 217), star = qRgb(255, 252, 215), white = qRgb(255, 255, 255);
  const struct {
    int col, row;
    QRgb colour;
  } cases[] = {{0, 0, green}, {1, 0, green}, {2, 0, star}, {3, 0, star}, {0, 1, green}, {0, 5, green},
               {1, 1, white}, {3, 5, white}};
  for (const auto& c : cases)
    EXPECT_EQ(QColor(Cell_Background(grid, c.col, c.row)).name(), QColor(c.colour).name()) << c.col << "," << c.row;
}

// Day, month and year typed into three date fields (spin edits).
template <class TFields>
void Type_Date(TFields& fields, const QString& day, const QString& month, const QString& year) {
  fields[0]->Set_Text(day);
  fields[1]->Set_Text(month);
  fields[2]->Set_Text(year);
}

// A new main window of type TWindow, 1024 x 740 (the 1024 x 768 screen
// less its task bar), shown and its first events handled.
template <class TWindow>
std::unique_ptr<TWindow> Show_Window() {
  auto w = std::make_unique<TWindow>();
  w->resize(1024, 740);
  w->show();
  QApplication::processEvents();
  return w;
}

// Each text of the boxes shown, with the times it was shown; a failed
// comparison prints the texts as they read.
struct TBoxCounts {
  std::map<std::string, int> shown;
  bool operator==(const TBoxCounts& other) const { return shown == other.shown; }
  friend void PrintTo(const TBoxCounts& boxes, std::ostream* out) {
    *out << "{";
    for (const auto& [text, times] : boxes.shown) *out << " \"" << text << "\" x" << times;
    *out << " }";
  }
};

// One box of the text.
inline TBoxCounts One_Box(std::string_view text) { return TBoxCounts{{{std::string(text), 1}}}; }

// The boxes of one user action that `recorder` holds. The program then goes
// back to its event loop, which ends the action, and the recorder starts
// empty for the next one.
inline TBoxCounts Boxes_Of_The_Action(TMessageRecorder& recorder) {
  TBoxCounts boxes;
  for (const TRecordedMessage& m : recorder.messages) ++boxes.shown[m.text.toStdString()];
  QApplication::processEvents();
  recorder.Clear();
  return boxes;
}

class TProgramFolderTest : public TMainFolderTest {
 protected:
  // The subfolders of the main folder (TEXTS and the program's text
  // folders) and the settings files copied from data/System.
  TProgramFolderTest(std::vector<std::string> subfolders, std::vector<std::string> settings_files)
      : TMainFolderTest(std::move(subfolders)), settings_files_(std::move(settings_files)) {}

  void SetUp() override {
    TMainFolderTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Folder().Link_Ephemeris());
    for (const std::string& f : settings_files_)
      ASSERT_TRUE(Folder().Copy_Data(QStringLiteral("System/") + QString::fromStdString(f))) << f;
    ASSERT_TRUE(Folder().Copy_Glyph_Font());
    Put_Client(Known_Person());
    ASSERT_TRUE(Folder().Register_Shell_Folders());

    Set_Record_Closing(TRecordClosing::Three_Crlf);
    messages_ = std::make_unique<TMessageRecorder>();
    launches_ = std::make_unique<TLaunchRecorder>();
    // Core notices become message boxes, as the program wires them.
    Install_Message_Box_Notifier();
  }

  void TearDown() override {
    Set_Notifier({});
    launches_.reset();
    messages_.reset();
    Reset_Record_Closing();
    TMainFolderTest::TearDown();
  }

  // The person of Client.dat, which the program reads as its window opens.
  void Put_Client(const TInData& person) { Write_Bytes(sys_ + "Client.dat", Person_Line(person) + "\r\n"); }

  TBoxCounts Boxes_Of_The_Action() { return program_test::Boxes_Of_The_Action(*messages_); }

  std::unique_ptr<TMessageRecorder> messages_;
  std::unique_ptr<TLaunchRecorder> launches_;

 private:
  std::vector<std::string> settings_files_;
};

}  // namespace program_test
