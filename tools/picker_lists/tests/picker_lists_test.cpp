// The committed list files of the star and mansion pickers are what the
// tables give, and each line's number is the key the natal report reads for
// that star or mansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files.h"
#include "natal_report.h"
#include "numbers.h"
#include "picker_lists.h"
#include "stars.h"
#include "text_codec.h"

namespace {

std::string Committed(const char* name) {
  std::string bytes, error;
  EXPECT_TRUE(Read_File_Bytes(std::string(ORVALIS_SOURCE_DIR "/data/") + name, bytes, &error)) << name << error;
  return bytes;
}

// The lines of a CP1251 file with CR LF ends, as UTF-8; a line end other than
// CR LF fails the test.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "the last line has no line end";
    if (end == std::string::npos) break;
    EXPECT_TRUE(end > start && bytes[end - 1] == '\r') << "a line ends without CR LF";
    lines.push_back(Cp1251_To_Utf8(bytes.substr(start, end - start - 1)));
    start = end + 1;
  }
  return lines;
}

int Leading_Number(const std::string& line) {
  int n = -1;
  EXPECT_TRUE(Parse_Int(line.substr(0, 2), n)) << line;
  return n;
}

}  // namespace

TEST(PickerLists, CommittedFilesAreWhatTheTablesGive) {
  EXPECT_EQ(Committed(kStarListName), Star_List_File())
      << "renew the files with make_picker_lists <source>/data";
  EXPECT_EQ(Committed(kMansionListName), Mansion_List_File())
      << "renew the files with make_picker_lists <source>/data";
}

TEST(PickerLists, EachStarLineLeadsToTheStarTheReportNames) {
  const std::vector<std::string> lines = Lines(Committed(kStarListName));
  ASSERT_EQ(lines.size(), 73u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = Leading_Number(lines[i]);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 73);
    // The report takes the star's number from columns 56-57 of its text.
    const std::string text(Star_Text(n));
    const std::string number_column = text.substr(text.size() - 2);
    EXPECT_EQ(Str_To_Int(number_column), n) << lines[i];
    EXPECT_NE(lines[i].find(std::string(Star_Records[static_cast<std::size_t>(n - 1)].Name)), std::string::npos)
        << lines[i];
    EXPECT_EQ(n, static_cast<int>(i) + 1) << "the stars in table order";
  }
}

TEST(PickerLists, EachMansionLineLeadsToTheMansionTheReportFinds) {
  const std::vector<std::string> lines = Lines(Committed(kMansionListName));
  ASSERT_EQ(lines.size(), 27u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int k = Leading_Number(lines[i]);
    std::string name;
    // A point at the mansion's first degree is reported under that mansion.
    EXPECT_EQ(Find_Nakshatra(Mansions[i].start, &name), k) << lines[i];
    EXPECT_NE(lines[i].find(name), std::string::npos) << lines[i];
  }
}
