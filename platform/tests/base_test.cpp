#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files.h"
#include "numbers.h"
#include "text_codec.h"

namespace fs = std::filesystem;

TEST(TextCodec, RoundTripsEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  std::string back;
  ASSERT_TRUE(Utf8_To_Cp1251(Cp1251_To_Utf8(all), back));
  EXPECT_EQ(back, all);
}

TEST(TextCodec, KnownCharacters) {
  EXPECT_EQ(Cp1251_To_Utf8("\xCB\xC7\xB0\x92"), "ЛЗ°’");
  std::string out;
  ASSERT_TRUE(Utf8_To_Cp1251("Москва ВД", out));
  EXPECT_EQ(out, "\xCC\xEE\xF1\xEA\xE2\xE0 \xC2\xC4");
}

TEST(TextCodec, RefusesWhatTheCodePageLacks) {
  std::string out = "kept", error;
  EXPECT_FALSE(Utf8_To_Cp1251("Tokyo 東京", out, &error));
  EXPECT_EQ(out, "kept");
  EXPECT_NE(error.find("東"), std::string::npos);
  EXPECT_NE(error.find("1251"), std::string::npos);
  EXPECT_FALSE(Utf8_To_Cp1251("\xC3", out, &error));  // cut sequence
  EXPECT_THROW(Utf8_To_Cp1251_Or_Throw("€uro ✓"), std::runtime_error);
}

TEST(TextCodec, RefusesOverlongFormsSurrogatesAndValuesPastUnicode) {
  const char* bad[] = {
      "\xC0\xAF",          // "/" in two bytes
      "\xC1\x81",          // "A" in two bytes
      "\xE0\x80\xAF",      // "/" in three bytes
      "\xE0\x90\x90",      // U+0410 (А) in three bytes
      "\xF0\x80\x80\xAF",  // "/" in four bytes
      "\xED\xA0\x80",      // a lone high surrogate
      "\xED\xBF\xBF",      // a lone low surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "a\xC0\x80" "b",    // NUL in two bytes
  };
  for (const char* text : bad) {
    std::string out = "kept", error;
    EXPECT_FALSE(Utf8_To_Cp1251(text, out, &error)) << text;
    EXPECT_EQ(out, "kept");
    std::size_t i = text[0] == 'a' ? 1 : 0;
    char32_t cp = 0;
    EXPECT_FALSE(Decode_Utf8_At(text, i, cp)) << text;
  }
  // The shortest forms at each boundary still decode.
  for (const char* good : {"\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xEF\xBF\xBF", "\xF0\x90\x80\x80",
                           "\xF4\x8F\xBF\xBF"}) {
    std::size_t i = 0;
    char32_t cp = 0;
    EXPECT_TRUE(Decode_Utf8_At(good, i, cp)) << good;
  }
}

TEST(TextCodec, FitFieldCountsCharactersNotBytes) {
  EXPECT_EQ(Fit_Field("Иван", 6), "Иван  ");
  EXPECT_EQ(Fit_Field("Александра", 4), "Алек");
  EXPECT_EQ(Utf8_Length(Fit_Field("Ёж", 10)), 10u);
}

TEST(Numbers, DelphiStyleParsing) {
  struct Case { const char* text; bool ok; double value; };
  const Case cases[] = {
      {"12", true, 12},          {"  -3.5", true, -3.5},
      {" 3.00000000000000E+0000", true, 3}, {"-1.25000000000000E-0002", true, -0.0125},
      {"3.5\r\n", true, 3.5},    {"+4", true, 4},
      {"3,5", false, 0},         {"", false, 0},
      {"   ", false, 0},         {"12abc", false, 0},
      {"1.5 2", false, 0},
      {"+-5", false, 0},         {"++5", false, 0},
      {"--5", false, 0},         {"+", false, 0},
      {"-", false, 0},           {"nan", false, 0},
      {"NaN", false, 0},         {"-nan", false, 0},
      {"inf", false, 0},         {"+inf", false, 0},
      {"-infinity", false, 0},   {"1e999", false, 0},
      {".5", true, 0.5},         {"-.5", true, -0.5},
      {"+.25", true, 0.25},
  };
  for (const auto& c : cases) {
    double v = -999;
    EXPECT_EQ(Parse_Double(c.text, v), c.ok) << c.text;
    if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  }
  int i = 0;
  EXPECT_TRUE(Parse_Int(" 42", i));
  EXPECT_EQ(i, 42);
  EXPECT_FALSE(Parse_Int("4.2", i));
  for (const char* text : {"+-5", "++5", "--5", "+", "-"}) EXPECT_FALSE(Parse_Int(text, i)) << text;
  EXPECT_TRUE(Parse_Int("-7", i));
  EXPECT_EQ(i, -7);
  EXPECT_THROW(Str_To_Int("x"), std::invalid_argument);
  EXPECT_THROW(Str_To_Float("1..2"), std::invalid_argument);
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orv_files_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "System");
    std::ofstream(dir / "System" / "Set_Sola.dat") << "x";
    fs::create_directories(dir / "Тексты");
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(FilesTest, ResolvesComponentsWithoutRegardToCase) {
  const std::string base = dir.string();
  EXPECT_EQ(Resolve_Path(base + "\\SYSTEM\\set_sola.DAT"), (dir / "System" / "Set_Sola.dat").string());
  EXPECT_EQ(Resolve_Path(base + "/ТЕКСТЫ/new.txt"), (dir / "Тексты" / "new.txt").string());
  // Missing components are kept as written.
  EXPECT_EQ(Resolve_Path(base + "/system/Missing/File.txt"), (dir / "System" / "Missing" / "File.txt").string());
  EXPECT_TRUE(File_Exists(base + "/system/SET_SOLA.dat"));
  EXPECT_EQ(Join_Path(base + "\\System\\", "set_sola.dat"), (dir / "System" / "Set_Sola.dat").string());
}

TEST_F(FilesTest, AtomicReplaceKeepsOldFileOnFailureAndLeavesNoTemporary) {
  const std::string target = (dir / "System" / "Set_Sola.dat").string();
  std::string error;
  ASSERT_TRUE(Write_File_Atomic(target, "new contents", &error)) << error;
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(target, bytes));
  EXPECT_EQ(bytes, "new contents");

  EXPECT_FALSE(Write_File_Atomic((dir / "NoSuchFolder" / "a.txt").string(), "x", &error));
  EXPECT_NE(error.find("NoSuchFolder"), std::string::npos);

  int files = 0;
  for (auto& e : fs::directory_iterator(dir / "System")) { (void)e; ++files; }
  EXPECT_EQ(files, 1);

  EXPECT_FALSE(Read_File_Bytes((dir / "none.txt").string(), bytes, &error));
  EXPECT_NE(error.find("none.txt"), std::string::npos);
  // A folder is not a file: refused, not thrown.
  EXPECT_FALSE(Read_File_Bytes((dir / "Тексты").string(), bytes, &error));
}
