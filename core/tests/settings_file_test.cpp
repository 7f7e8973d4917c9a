#include "settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "files.h"
#include "notifier.h"
#include "test_files.h"
#include "two_processes.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::string Join_Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Every value of the file, compared field by field.
void Expect_Same_Values(const TChartSettings& a, const TChartSettings& b) {
  EXPECT_EQ(a.House_System, b.House_System);
  EXPECT_EQ(a.Chart_Style, b.Chart_Style);
  EXPECT_EQ(a.Syn_Chart_Style, b.Syn_Chart_Style);
  EXPECT_EQ(a.Comp_Chart_Style, b.Comp_Chart_Style);
  EXPECT_EQ(a.Aspect_Group, b.Aspect_Group);
  EXPECT_EQ(a.Precession, b.Precession);
  EXPECT_EQ(a.Aspect_Kinds, b.Aspect_Kinds);
  EXPECT_EQ(a.Shown_Points, b.Shown_Points);
  EXPECT_EQ(a.Interp_Options, b.Interp_Options);
  EXPECT_EQ(a.Last_House_Degree, b.Last_House_Degree);
  EXPECT_EQ(a.Last_House_Degree_2, b.Last_House_Degree_2);
  EXPECT_EQ(a.Aspect_Colours, b.Aspect_Colours);
  EXPECT_EQ(a.Sign_Rulers, b.Sign_Rulers);
  for (int p = 1; p <= 43; ++p) EXPECT_EQ(a.Orbs[p], b.Orbs[p]) << "orbs of point " << p;
  EXPECT_EQ(a.Orb_Mode, b.Orb_Mode);
  EXPECT_EQ(a.Midpoint_Orb, b.Midpoint_Orb);
  EXPECT_EQ(a.Direction_Orb, b.Direction_Orb);
  EXPECT_EQ(a.Print_Kind, b.Print_Kind);
  EXPECT_EQ(a.Step_Kind, b.Step_Kind);
  EXPECT_EQ(a.Pictures, b.Pictures);
  EXPECT_EQ(a.Show_Degrees, b.Show_Degrees);
  EXPECT_EQ(a.Affliction_Rules, b.Affliction_Rules);
  EXPECT_EQ(a.Comp_Kind_1, b.Comp_Kind_1);
  EXPECT_EQ(a.Comp_Kind_2, b.Comp_Kind_2);
  EXPECT_EQ(a.Shown_Point_Set, b.Shown_Point_Set);
  EXPECT_EQ(a.Shown_Point_Set_2, b.Shown_Point_Set_2);
  EXPECT_EQ(a.Shown_Aspect_Set, b.Shown_Aspect_Set);
}

// Settings with a different value in every field.
TChartSettings Unusual_Settings() {
  TChartSettings s;
  s.House_System = 17;
  s.Chart_Style = 3;
  s.Syn_Chart_Style = 5;
  s.Comp_Chart_Style = 7;
  s.Aspect_Group = 2;
  s.Precession = -4;
  s.Aspect_Kinds = {0, 0, 1, 1, 0};
  for (int i = 1; i <= 88; ++i) s.Shown_Points[i] = i % 3 == 0 ? 1 : (i % 7 == 0 ? 2 : 0);
  for (int i = 1; i <= 18; ++i) s.Interp_Options[i] = i % 2;
  s.Last_House_Degree = 2.5;
  s.Last_House_Degree_2 = -0.125;
  s.Aspect_Colours = {0, 0x00FF00, 0x008080, 16777215, 0};
  for (int i = 1; i <= 12; ++i) s.Sign_Rulers[i] = static_cast<std::uint8_t>(i + 1);
  for (int p = 1; p <= 43; ++p)
    for (int k = 0; k < kAspectCount; ++k) s.Orbs[p][k] = ((p * 7 + k * 13) % 1000) / 10.0;
  s.Orb_Mode = 3;
  s.Midpoint_Orb = 1.0 / 3.0 * 3.0;
  s.Direction_Orb = 123456.789;
  s.Print_Kind = 4;
  s.Step_Kind = 2;
  s.Pictures = 1;
  s.Show_Degrees = 1;
  for (int i = 1; i <= 30; ++i) s.Affliction_Rules[i] = (i * 5) % 4;
  s.Comp_Kind_1 = 1;
  s.Comp_Kind_2 = 1;
  Build_Shown_Sets(s);
  return s;
}

class SettingsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("settings_file_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) {
    test_files::Write_Bytes((dir_ / name).string(), bytes);
  }
  // Two instances of one program read the file of the shipped values at
  // `path`.
  void Two_Instances_Read(const std::string& path, TChartSettings& first, TChartSettings& second) {
    ASSERT_TRUE(Write_Settings(path, Default_Settings("Raziz")));
    ASSERT_TRUE(Read_Settings(path, first));
    ASSERT_TRUE(Read_Settings(path, second));
  }
  fs::path dir_;
};

}  // namespace

TEST(SettingsFileTest, DoubleForm) {
  const std::pair<double, const char*> cases[] = {
      {3.0, " 3.00000000000000E+0000"},     {0.0, " 0.00000000000000E+0000"},
      {-0.0, " 0.00000000000000E+0000"},    {-1.5, "-1.50000000000000E+0000"},
      {1234.5, " 1.23450000000000E+0003"},  {0.001, " 1.00000000000000E-0003"},
      {1.0 / 3.0, " 3.33333333333333E-0001"}, {2.0e-300, " 2.00000000000000E-0300"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(Settings_Double_Text(v), text) << v;
}

TEST(SettingsFileTest, LayoutOfTheFile) {
  TChartSettings s = Default_Settings("Raziz");
  s.Orbs[1][0] = 5.0;
  s.Orbs[1][1] = 3.5;
  s.Orbs[1][2] = 10.0;
  s.Midpoint_Orb = 3.0;
  const std::string text = Settings_File_Text(s);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // No bare line feed and no bare carriage return.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ASSERT_EQ(text[i - 1], '\r') << i;
    if (text[i] == '\r') ASSERT_EQ(text[i + 1], '\n') << i;
  }
  const std::vector<std::string> lines = Lines_Of(text);
  const std::pair<const char*, int> sections[] = {
      {"[TypDoma]", 1},     {"[WidKarty]", 1},         {"[WidKartySin]", 1},
      {"[WidKartyCom]", 1}, {"[GrupAsp]", 1},          {"[Preces]", 1},
      {"[TypAsp]", 4},      {"[ViewPla]", 88},         {"[Interpretator]", 20},
      {"[clAspects]", 4},   {"[Uprav1]", 12},          {"[Orbis]", 43},
      {"[CompOrbis]", 1},   {"[Orb_Mid]", 1},          {"[Orb_Dir]", 1},
      {"[PoslednGradusDoma]", 1}, {"[PoslednGradusDoma2]", 1}, {"[Typ_Prn]", 1},
      {"[Typ_Step]", 1},    {"[Kartinki]", 1},         {"[ShowGrad]", 1},
      {"[Afetika]", 30},    {"[Typ_Compoz1]", 1},      {"[Typ_Compoz2]", 1}};
  std::size_t at = 0;
  for (const auto& [header, count] : sections) {
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at], header);
    at += 1 + static_cast<std::size_t>(count);
  }
  EXPECT_EQ(at, lines.size());
  EXPECT_EQ(lines[1], "0");  // Placidus
  // The orb lines: 18 fields of 5 characters.
  EXPECT_EQ(lines[145], "[Orbis]");
  EXPECT_EQ(lines[146].substr(0, 15), "  5.0  3.5 10.0");
  for (std::size_t i = 146; i < 146 + 43; ++i) EXPECT_EQ(lines[i].size(), 90u) << i;
  EXPECT_EQ(lines[191], "[Orb_Mid]");
  EXPECT_EQ(lines[192], " 3.00000000000000E+0000");
  // The house degrees appear twice.
  EXPECT_EQ(lines[125], Settings_Double_Text(s.Last_House_Degree));
  EXPECT_EQ(lines[126], Settings_Double_Text(s.Last_House_Degree_2));
}

TEST(SettingsFileTest, WrittenValuesReadBack) {
  for (const TChartSettings& s : {Unusual_Settings(), Default_Settings("Dazuv")}) {
    TChartSettings back;
    std::string error;
    ASSERT_TRUE(Parse_Settings_Text(Settings_File_Text(s), TChartSettings{}, back, &error))
        << error;
    Expect_Same_Values(s, back);
  }
}

TEST(SettingsFileTest, OrbsTheFieldCannotHoldAreClamped) {
  TChartSettings s = Default_Settings("Raziz");
  s.Orbs[1][0] = 150.0;
  s.Orbs[1][1] = 99.96;
  s.Orbs[2][5] = -3.0;
  s.Orbs[3][17] = std::numeric_limits<double>::quiet_NaN();
  s.Orbs[4][4] = 12.34;  // one decimal is kept
  const std::string text = Settings_File_Text(s);
  EXPECT_EQ(Lines_Of(text)[146].substr(0, 10), " 99.9 99.9");
  TChartSettings back;
  std::string error;
  ASSERT_TRUE(Parse_Settings_Text(text, TChartSettings{}, back, &error)) << error;
  EXPECT_EQ(back.Orbs[1][0], 99.9);
  EXPECT_EQ(back.Orbs[1][1], 99.9);
  EXPECT_EQ(back.Orbs[2][5], 0.0);
  EXPECT_EQ(back.Orbs[3][17], 0.0);
  EXPECT_EQ(back.Orbs[4][4], 12.3);
}

TEST(SettingsFileTest, HeadersAreNotComparedAndLaterHouseDegreesWin) {
  std::vector<std::string> lines = Lines_Of(Settings_File_Text(Unusual_Settings()));
  lines[0] = "";                   // [TypDoma]
  lines[145] = "[Something else]";  // [Orbis]
  lines[125] = " 7.00000000000000E+0000";  // under [Interpretator]
  TChartSettings back;
  ASSERT_TRUE(Parse_Settings_Text(Join_Lines(lines), TChartSettings{}, back));
  Expect_Same_Values(Unusual_Settings(), back);
  // Bare line feeds are read as well.
  std::string lf;
  for (const auto& l : lines) lf += l + "\n";
  ASSERT_TRUE(Parse_Settings_Text(lf, TChartSettings{}, back));
  EXPECT_EQ(back.House_System, 17);
}

TEST(SettingsFileTest, DerivedSets) {
  TChartSettings s;
  s.Shown_Points[1] = 1;
  s.Shown_Points[2] = 2;    // only exactly 1 counts
  s.Shown_Points[43] = 1;
  s.Shown_Points[44] = 1;   // no point
  s.Shown_Points[45] = 1;   // second block: point 1
  s.Shown_Points[88] = 1;   // second block: point 44 is out of range
  s.Aspect_Kinds = {0, 0, 1, 0, 1};
  Build_Shown_Sets(s);
  EXPECT_EQ(s.Shown_Point_Set.count(), 2u);
  EXPECT_TRUE(s.Shown_Point_Set[1] && s.Shown_Point_Set[43]);
  EXPECT_EQ(s.Shown_Point_Set_2.count(), 1u);
  EXPECT_TRUE(s.Shown_Point_Set_2[1]);
  std::set<int> codes;
  for (int c = 0; c < 256; ++c)
    if (s.Shown_Aspect_Set[c]) codes.insert(c);
  EXPECT_EQ(codes, (std::set<int>{30, 45, 135, 150, 20, 40, 80, 100}));
  s.Aspect_Kinds = {0, 0, 0, 0, 0};
  Build_Shown_Sets(s);
  EXPECT_TRUE(s.Shown_Aspect_Set.none());
  s.Aspect_Kinds = {0, 1, 0, 1, 0};
  Build_Shown_Sets(s);
  EXPECT_EQ(s.Shown_Aspect_Set.count(), 9u);
  EXPECT_FALSE(s.Shown_Aspect_Set[51]);
  EXPECT_FALSE(s.Shown_Aspect_Set[102]);
}

TEST(SettingsFileTest, DefaultValues) {
  const TChartSettings s = Default_Settings("Set_Rezu.dat");
  EXPECT_EQ(s.House_System, 0);
  for (int k = 0; k < kAspectCount; ++k) {
    // The luminaries have the widest orb of every aspect.
    for (int p = 3; p <= 43; ++p) EXPECT_LE(s.Orbs[p][k], s.Orbs[1][k]) << p << " " << k;
    EXPECT_EQ(s.Orbs[1][k], s.Orbs[2][k]);
    EXPECT_GT(s.Orbs[43][k], 0.0);
  }
  EXPECT_EQ(s.Orbs[1][0], 10.0);
  EXPECT_GT(s.Orbs[1][0], s.Orbs[1][1]);  // majors wider than minors
  EXPECT_TRUE(s.Shown_Aspect_Set[0] && s.Shown_Aspect_Set[60] && s.Shown_Aspect_Set[90] &&
              s.Shown_Aspect_Set[120] && s.Shown_Aspect_Set[180]);
  for (int sign = 1; sign <= 12; ++sign) EXPECT_EQ(s.Sign_Rulers[sign], Default_Sign_Rulers[sign]);
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(s.Interp_Options[i], 1);
  // The second block of shown points repeats the first, as the dialog keeps it.
  for (int v = 1; v <= 44; ++v) EXPECT_EQ(s.Shown_Points[44 + v], s.Shown_Points[v]);
  // Names are found in any case, with or without a folder.
  EXPECT_EQ(Find_Settings_Program("/x/System/set_sola.dat")->Program, "Dazuv");
  EXPECT_EQ(Find_Settings_Program("System\\SET_SNP.DAT")->Program, "SynChief");
  EXPECT_EQ(Find_Settings_Program("RAZIZ")->File_Name, "Set_Rezu.dat");
  EXPECT_EQ(Find_Settings_Program("harm")->Program, "Overton");
  EXPECT_EQ(Find_Settings_Program("Set_cikl_N.dat"), nullptr);
  // A program without an interpreter has its switches off.
  EXPECT_EQ(Default_Settings("Overton").Interp_Options[1], 0);
}

TEST_F(SettingsFolderTest, MissingFileGivesDefaultsAndNamesIt) {
  TNoticeRecorder recorder;
  TChartSettings s = Unusual_Settings();
  EXPECT_FALSE(Read_Settings(Path("Set_Luna.dat"), s));
  ASSERT_EQ(recorder.notices.size(), 1u);
  EXPECT_TRUE(recorder.Contains("Set_Luna.dat"));
  Expect_Same_Values(s, Default_Settings("Ridud"));
}

TEST_F(SettingsFolderTest, MalformedFileKeepsWhatWasReadAndDefaultsTheRest) {
  const TChartSettings written = Unusual_Settings();
  const TChartSettings defaults = Default_Settings("Set_sNP.dat");
  std::vector<std::string> lines = Lines_Of(Settings_File_Text(written));
  struct TCase {
    const char* what;
    std::size_t line;  // 0-based line replaced
    std::string text;
  };
  const TCase cases[] = {
      {"not a number", 150, "  5.0  x.0"},
      {"too few orbs", 150, "  5.0  3.0"},
      {"too many orbs", 150, lines[150] + "  1.0"},
      {"house system out of range", 1, "29"},
      {"ruler beyond a byte", 134, "256"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> bad = lines;
    bad[c.line] = c.text;
    Write("set_snp.dat", Join_Lines(bad));
    TNoticeRecorder recorder;
    TChartSettings s;
    EXPECT_FALSE(Read_Settings(Path("Set_sNP.dat"), s));
    ASSERT_EQ(recorder.notices.size(), 1u);
    EXPECT_TRUE(recorder.Contains("Set_sNP.dat"));
    EXPECT_TRUE(recorder.Contains("строка " + std::to_string(c.line + 1))) << recorder.notices[0].text;
    if (c.line == 150) {
      // Orbs of points 1..4 from the file, from point 5 on the defaults.
      for (int p = 1; p <= 4; ++p) EXPECT_EQ(s.Orbs[p], written.Orbs[p]);
      for (int p = 5; p <= 43; ++p) EXPECT_EQ(s.Orbs[p], defaults.Orbs[p]);
      EXPECT_EQ(s.House_System, written.House_System);
      EXPECT_EQ(s.Comp_Kind_2, defaults.Comp_Kind_2);
      EXPECT_EQ(s.Shown_Aspect_Set, written.Shown_Aspect_Set);  // sets rebuilt
    } else if (c.line == 1) {
      Expect_Same_Values(s, defaults);
    }
  }
  // A file that ends early.
  lines.resize(200);
  Write("set_snp.dat", Join_Lines(lines));
  TNoticeRecorder recorder;
  TChartSettings s;
  EXPECT_FALSE(Read_Settings(Path("Set_sNP.dat"), s));
  ASSERT_EQ(recorder.notices.size(), 1u);
  EXPECT_TRUE(recorder.Contains("строке 201")) << recorder.notices[0].text;
  EXPECT_EQ(s.Last_House_Degree_2, written.Last_House_Degree_2);
  EXPECT_EQ(s.Print_Kind, defaults.Print_Kind);
  EXPECT_EQ(s.Comp_Kind_1, defaults.Comp_Kind_1);
}

// A settings file far larger than any real one is not read at all.
TEST_F(SettingsFolderTest, OversizedFilesAreRefused) {
  const TChartSettings defaults = Default_Settings("Set_sNP.dat");
  {
    std::string big = Settings_File_Text(Unusual_Settings());
    big.append(kLargestSettingsFile, ' ');
    Write("set_snp.dat", big);
    TNoticeRecorder recorder;
    TChartSettings s = Unusual_Settings();
    EXPECT_FALSE(Read_Settings(Path("Set_sNP.dat"), s));
    ASSERT_EQ(recorder.notices.size(), 1u);
    EXPECT_TRUE(recorder.Contains("set_snp.dat")) << recorder.notices[0].text;
    EXPECT_TRUE(recorder.Contains("длиннее")) << recorder.notices[0].text;
    Expect_Same_Values(s, defaults);
  }
}

// A text of millions of empty lines is read only up to its first bad line,
// holding no copy of its lines (the peak memory of the process barely moves).
TEST(SettingsFileTest, ReadingStopsAtTheFirstErrorWithoutCopyingTheLines) {
  const TChartSettings defaults = Default_Settings("Set_sNP.dat");
  const std::string empty_lines(50u << 20, '\n');
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  TChartSettings s;
  std::string error;
  EXPECT_FALSE(Parse_Settings_Text(empty_lines, defaults, s, &error));
  EXPECT_NE(error.find("строка 2 "), std::string::npos) << error;
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64L * 1024) << "kilobytes more at the peak";
  Expect_Same_Values(s, defaults);
}

TEST_F(SettingsFolderTest, WriteThenReadFromDisk) {
  TNoticeRecorder recorder;
  const TChartSettings s = Unusual_Settings();
  ASSERT_TRUE(Write_Settings(Path("Set_Harm.dat"), s));
  TChartSettings back;
  ASSERT_TRUE(Read_Settings(Path("SET_HARM.DAT"), back));
  Expect_Same_Values(s, back);
  // Rewriting an existing file in another case replaces it, leaving one file.
  ASSERT_TRUE(Write_Settings(Path("set_harm.dat"), Default_Settings("Overton")));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  ASSERT_TRUE(Read_Settings(Path("Set_Harm.dat"), back));
  Expect_Same_Values(back, Default_Settings("Overton"));
  // A folder that does not exist: reported, nothing written.
  EXPECT_FALSE(Write_Settings(Path("missing/Set_Harm.dat"), s));
  EXPECT_TRUE(recorder.Contains("Set_Harm.dat"));
}

// Each value on its own: what one side changed from the common start wins
// over the other side's unchanged value.
TEST(SettingsMergeTest, EveryValueChangedHereIsKeptAndEveryOtherTakenFromTheFile) {
  const TChartSettings base = Default_Settings("Raziz");
  const TChartSettings unusual = Unusual_Settings();
  // Only one side changed: that side, in every value the file holds.
  EXPECT_EQ(Settings_File_Text(Merge_Settings(base, unusual, base)), Settings_File_Text(unusual));
  EXPECT_EQ(Settings_File_Text(Merge_Settings(base, base, unusual)), Settings_File_Text(unusual));
  // Changes to different values of one array both stay; where both changed
  // one value, this side's stands.
  TChartSettings mine = base, theirs = base;
  mine.Orbs[1][0] = 7.5;
  mine.Shown_Points[20] = 1;
  mine.House_System = 3;
  theirs.Orbs[1][1] = 0.5;
  theirs.Shown_Points[21] = 1;
  theirs.House_System = 5;
  theirs.Midpoint_Orb = 2.5;
  const TChartSettings merged = Merge_Settings(base, mine, theirs);
  EXPECT_EQ(merged.Orbs[1][0], 7.5);
  EXPECT_EQ(merged.Orbs[1][1], 0.5);
  EXPECT_EQ(merged.Shown_Points[20], 1);
  EXPECT_EQ(merged.Shown_Points[21], 1);
  EXPECT_TRUE(merged.Shown_Point_Set.test(20) && merged.Shown_Point_Set.test(21));
  EXPECT_EQ(merged.House_System, 3);
  EXPECT_EQ(merged.Midpoint_Orb, 2.5);
}

// Two instances of one program read the same file; one saves ("Установить"),
// then the other (on leaving): neither loses the other's changes, and a
// save over a file nobody else wrote says nothing.
TEST_F(SettingsFolderTest, TwoInstancesSavingOneFileKeepEachOthersChanges) {
  ASSERT_TRUE(Write_Settings(Path("Set_Rezu.dat"), Default_Settings("Raziz")));
  TChartSettings first, second;
  ASSERT_TRUE(Read_Settings(Path("Set_Rezu.dat"), first));
  ASSERT_TRUE(Read_Settings(Path("Set_Rezu.dat"), second));
  TNoticeRecorder recorder;
  first.House_System = 5;
  first.Orbs[1][0] = 7.5;
  ASSERT_TRUE(Save_Settings(Path("Set_Rezu.dat"), first));
  EXPECT_TRUE(recorder.notices.empty());

  second.Interp_Options[3] = 0;
  second.Orbs[1][1] = 0.5;
  ASSERT_TRUE(Save_Settings(Path("set_rezu.dat"), second));
  ASSERT_EQ(recorder.notices.size(), 1u);
  EXPECT_EQ(recorder.notices[0].kind, TNoticeKind::Information);
  EXPECT_TRUE(recorder.Contains("изменен другой программой")) << recorder.notices[0].text;
  TChartSettings file;
  ASSERT_TRUE(Read_Settings(Path("Set_Rezu.dat"), file));
  EXPECT_EQ(file.House_System, 5);
  EXPECT_EQ(file.Orbs[1][0], 7.5);
  EXPECT_EQ(file.Interp_Options[3], 0);
  EXPECT_EQ(file.Orbs[1][1], 0.5);
  Expect_Same_Values(second, file);  // the saving instance goes on with what the file holds

  // The first instance sets a value back to where it started: that is its
  // change too, and the second one's changes stay.
  recorder.Clear();
  first.House_System = 0;
  ASSERT_TRUE(Save_Settings(Path("Set_Rezu.dat"), first));
  ASSERT_TRUE(Read_Settings(Path("Set_Rezu.dat"), file));
  EXPECT_EQ(file.House_System, 0);
  EXPECT_EQ(file.Interp_Options[3], 0);
  EXPECT_EQ(file.Orbs[1][1], 0.5);
  // Saved again with nothing written meanwhile: no notice.
  recorder.Clear();
  ASSERT_TRUE(Save_Settings(Path("Set_Rezu.dat"), first));
  EXPECT_TRUE(recorder.notices.empty());

  // A failed save, whichever step fails and whether or not another
  // instance wrote meanwhile, changes neither the file nor the values.
  ASSERT_TRUE(Save_Settings(Path("Set_Rezu.dat"), second));
  recorder.Clear();
  first.House_System = 9;
  const TChartSettings before = first;
  const std::string file_before = test_files::Read_Existing_Bytes(Path("Set_Rezu.dat"));
  for (const std::pair<TFileStep, int> fault : {std::pair{TFileStep::Open, EACCES}, {TFileStep::Write, ENOSPC},
                                                {TFileStep::Write, EIO}, {TFileStep::Fsync, EIO},
                                                {TFileStep::Close, EIO}, {TFileStep::Rename, EIO}}) {
    const TFileStep step = fault.first;
    recorder.Clear();
    TFileFaultInjector faults([&](TFileStep s, const std::string&) { return s == step ? fault.second : 0; });
    EXPECT_FALSE(Save_Settings(Path("Set_Rezu.dat"), first)) << static_cast<int>(step);
    EXPECT_EQ(test_files::Read_Existing_Bytes(Path("Set_Rezu.dat")), file_before);
    EXPECT_EQ(first.House_System, 9);
    EXPECT_EQ(first.File_Text, before.File_Text);
    ASSERT_EQ(recorder.notices.size(), 1u);
    EXPECT_EQ(recorder.notices[0].kind, TNoticeKind::Error);
    EXPECT_TRUE(recorder.Contains("Set_Rezu.dat"));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Both instances changed the same values, each its own way, and the other
// saved first: in each of them the change of the instance saving now
// stands, what only the other changed is kept, and the save says that it
// merged.
TEST_F(SettingsFolderTest, WhereBothInstancesChangedAValueTheSavingOnesChangeStands) {
  const std::string path = Path("Set_Rezu.dat");
  TChartSettings here, other;
  ASSERT_NO_FATAL_FAILURE(Two_Instances_Read(path, here, other));
  other.House_System = 5;
  other.Orbs[2][3] = 6.5;
  other.Print_Kind = 3;
  other.Midpoint_Orb = 2.5;  // changed by the other alone
  ASSERT_TRUE(Save_Settings(path, other));

  here.House_System = 9;
  here.Orbs[2][3] = 0.5;
  here.Print_Kind = 4;
  TNoticeRecorder recorder;
  bool merged = false;
  ASSERT_TRUE(Save_Settings(path, here, &merged));
  EXPECT_TRUE(merged);
  TChartSettings file;
  ASSERT_TRUE(Read_Settings(path, file));
  EXPECT_EQ(file.House_System, 9);
  EXPECT_EQ(file.Orbs[2][3], 0.5);
  EXPECT_EQ(file.Print_Kind, 4);
  EXPECT_EQ(file.Midpoint_Orb, 2.5);
  Expect_Same_Values(here, file);

  // Saved again with nothing written meanwhile: no merge.
  ASSERT_TRUE(Save_Settings(path, here, &merged));
  EXPECT_FALSE(merged);
}

// Another program asking for the file's lock while a save writes the file
// is refused (it would wait), at every step of the write, whether the save
// merges another program's change or not.
TEST_F(SettingsFolderTest, TheLockIsHeldAtEveryStepOfTheWrite) {
  const std::string path = Path("Set_Rezu.dat");
  TChartSettings here, other;
  ASSERT_NO_FATAL_FAILURE(Two_Instances_Read(path, here, other));
  TNoticeRecorder quiet;
  for (const bool changed_meanwhile : {false, true}) {
    SCOPED_TRACE(changed_meanwhile ? "another program saved meanwhile" : "nobody saved meanwhile");
    if (changed_meanwhile) {
      other.House_System = 5;
      ASSERT_TRUE(Save_Settings(path, other));
    }
    here.Orbs[1][0] += 1.0;
    bool saved = false, merged = false;
    int steps = 0;
    const std::vector<TFileStep> unlocked =
        test_files::Write_Steps_Without_Lock(path, [&] { saved = Save_Settings(path, here, &merged); }, steps);
    EXPECT_TRUE(saved);
    EXPECT_EQ(merged, changed_meanwhile);
    EXPECT_GT(steps, 0);
    EXPECT_TRUE(unlocked.empty()) << "free at step " << static_cast<int>(unlocked.front());
  }
}

// A file holding a value it cannot be written back as: saving writes it
// rounded or clamped, and that is no change made here. Whether this program
// saved it once before or not, its save after another program changed that
// value keeps the other's value.
TEST_F(SettingsFolderTest, AValueTheFileCannotHoldIsNoChangeMadeHere) {
  struct TCase {
    const char* what;
    std::size_t line;         // of the file as written from the shipped values
    std::string text;         // what stands there instead
    double TChartSettings::*value;  // the value the other program sets, or null for the Sun's conjunction orb
  };
  const std::string sun_orbs = Lines_Of(Settings_File_Text(Default_Settings("Raziz")))[146];
  const TCase cases[] = {
      {"an orb with two decimals", 146, " 2.25" + sun_orbs.substr(5), nullptr},
      {"an orb of 100 or more", 146, " 150.0" + sun_orbs.substr(5), nullptr},
      {"an orb below 0", 146, " -1.5" + sun_orbs.substr(5), nullptr},
      {"a double of more than 15 digits", 192, "0.30000000000000004", &TChartSettings::Midpoint_Orb},
  };
  const auto value = [](TChartSettings& s, const TCase& c) -> double& {
    return c.value ? s.*c.value : s.Orbs[1][0];
  };
  for (const TCase& c : cases) {
    for (const bool saved_before : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (saved_before ? ", saved once before" : ", first save"));
      std::vector<std::string> lines = Lines_Of(Settings_File_Text(Default_Settings("Raziz")));
      lines[c.line] = c.text;
      Write("Set_Rezu.dat", Join_Lines(lines));
      TNoticeRecorder recorder;
      TChartSettings here, other;
      ASSERT_TRUE(Read_Settings(Path("Set_Rezu.dat"), here));
      if (saved_before) ASSERT_TRUE(Save_Settings(Path("Set_Rezu.dat"), here));
      ASSERT_TRUE(Read_Settings(Path("Set_Rezu.dat"), other));
      value(other, c) = 4.0;
      ASSERT_TRUE(Save_Settings(Path("Set_Rezu.dat"), other));
      ASSERT_TRUE(Save_Settings(Path("Set_Rezu.dat"), here));
      TChartSettings file;
      ASSERT_TRUE(Read_Settings(Path("Set_Rezu.dat"), file));
      EXPECT_EQ(value(file, c), 4.0);
      Expect_Same_Values(here, file);
    }
  }
}

// Two programs read one settings file and save it at the same moment, each
// with a change of its own, round after round: the later one waits for the
// earlier one's lock and merges over what it wrote, so no change is lost.
// (Each round forks and syncs to disk; --gtest_repeat runs more of them.)
TEST_F(SettingsFolderTest, TwoProcessesSavingAtTheSameMomentBothKeepTheirChange) {
  const std::string path = Path("Set_Rezu.dat");
  const TChartSettings start = Default_Settings("Raziz");
  constexpr int kRounds = 100;
  int lost = 0;
  int failed = 0;
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_TRUE(Write_Settings(path, start));
    const int house = 1 + round % 28;        // the start has 0
    const double orb = 20.5 + round % 70;    // the start has 1.5
    TChartSettings s;
    const auto prepare = [&](int k) {
      std::string error;
      if (Load_Settings(path, s, error) != TSettingsRead::Read) return false;
      if (k == 0) s.House_System = house;
      else s.Orbs[2][3] = orb;
      return true;
    };
    const auto save = [&](int) {
      TNoticeRecorder quiet;
      return Save_Settings(path, s);
    };
    if (!two_processes::Run_At_Once(prepare, save)) {
      ++failed;
      continue;
    }
    TChartSettings file;
    ASSERT_TRUE(Read_Settings(path, file));
    if (file.House_System != house || file.Orbs[2][3] != orb) ++lost;
  }
  EXPECT_EQ(lost, 0) << "changes lost in " << lost << " of " << kRounds << " rounds";
  EXPECT_EQ(failed, 0);
  // No lock file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// The shipped files in data/System are exactly what the writer gives for
// each program's defaults, and each reads back. With ORVALIS_WRITE_DEFAULTS
// set in the environment the files are (re)generated first.
TEST(SettingsDefaultsTest, ShippedFilesMatchTheDefaults) {
  const fs::path folder = fs::path(ORVALIS_SOURCE_DIR) / "data" / "System";
  if (std::getenv("ORVALIS_WRITE_DEFAULTS") != nullptr) {
    fs::create_directories(folder);
    for (const TSettingsProgram& p : Settings_Programs)
      ASSERT_TRUE(Write_Settings((folder / p.File_Name).string(), Default_Settings(p.Program)));
  }
  std::set<std::string> names;
  for (const TSettingsProgram& p : Settings_Programs) {
    SCOPED_TRACE(p.File_Name);
    names.insert(std::string(p.File_Name));
    std::string bytes;
    ASSERT_TRUE(Read_File_Bytes((folder / p.File_Name).string(), bytes));
    EXPECT_EQ(bytes, Settings_File_Text(Default_Settings(p.Program)));
    TChartSettings s;
    ASSERT_TRUE(Read_Settings((folder / p.File_Name).string(), s));
    Expect_Same_Values(s, Default_Settings(p.File_Name));
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kSettingsFileCount));
}
