// The natal report: which records of the keyed text files it asks for, in
// which order, and the report file it leaves.
#include <gtest/gtest.h>

#include <QApplication>

#include "aspects.h"
#include "natal_report.h"
#include "raziz_fixture.h"
#include "raziz_window.h"
#include "report_test_support.h"
#include "settings_file.h"

using namespace raziz_test;

namespace {

using namespace report_test;

// The bytes a record body adds to the report.
std::string Added(const std::string& body_utf8) { return Added_Body(body_utf8, TRecordClosing::Three_Crlf); }

std::string Header_Bytes(const TInData& p) {
  return Cp1251(p.PersonName + "   " + p.DateText + "г.   " + p.TimeText + "   " + p.PlaceName +
                "\r\r                   АНАЛИЗ НАТАЛЬНОГО ГОРОСКОПА\r\r");
}
const std::string kRule = std::string(42, ' ') + "-----\r";

class NatalReportTest : public TMainFolder {
 protected:
  void SetUp() override {
    TMainFolder::SetUp();
    TMainvar7& v = Mainvar7();
    Set_Report_Program(v, main_, sys_, main_ + "TEXTS\\Raziz.txt", "Set_Rezu.dat");
    v.Person_1 = Known_Person();
    v.Person_1.PersonName = "Тест";
    // A hand-made chart: every point in house 12 unless placed.
    for (int e = 0; e < 43; ++e) {
      v.Points_1[e].Sign = 1;
      houses_[e] = 12;
    }
    for (auto& row : v.Aspects_1)
      for (auto& cell : row) cell = TAspectCell{};
  }
  void Switches_Only(std::initializer_list<int> on) { report_test::Switches_Only(Mainvar7().Settings, on); }
  void Aspect(int a, int b, std::uint32_t code) { Set_Aspect(Mainvar7().Aspects_1, a, b, code); }
  void Text_File(const std::string& name, const std::string& records) { Write_Bytes(main_ + "T_Raziz/" + name, records); }
  std::string Run() {
    EXPECT_TRUE(Natal_Report(Mainvar7().Points_1, Mainvar7().Aspects_1, houses_));
    return Read_Bytes(main_ + "TEXTS/Raziz.txt");
  }
  THouseNumbers houses_{};
};

}  // namespace

TEST(NatalReportMansions, StartDegrees) {
  const struct {
    int degrees, mansion;
    const char* name;
  } cases[] = {{13, 2, "Бхарани"}, {12, 1, "Ашвини"}, {359, 27, "Ревати"}, {0, 1, "Ашвини"}, {120, 10, "Магха"},
               {345, 26, "Уттарабхадрапада"}};
  for (const auto& c : cases) {
    std::string name;
    EXPECT_EQ(Find_Nakshatra(c.degrees, &name), c.mansion) << c.degrees;
    EXPECT_EQ(name, c.name);
  }
}

TEST_F(NatalReportTest, AllSwitchesOffGivesHeaderTitleAndRule) {
  Switches_Only({});
  Text_File("Preambul.doc", Record({0, 1, 0, 0, 0, 0, 0}, "Овен\r\nтекст\r\n"));
  EXPECT_EQ(Run(), Header_Bytes(Mainvar7().Person_1) + kRule);
}

// A chart whose houses were refused: its cusps have sign 0 and its points
// no house; no cusp text is looked up with sign 0.
TEST_F(NatalReportTest, AChartWithoutHousesAsksNoCuspText) {
  TMainvar7& v = Mainvar7();
  Switches_Only({3, 6});
  for (int k = 1; k <= 12; ++k) {
    TChartPoint& cusp = v.Points_1[static_cast<std::size_t>(30 + k)];
    cusp.Sign = 0;
    cusp.Unavailable = true;
    Text_File("Ku" + std::to_string(k) + "M.doc", Record({k, 0, 0, 0, 0, 0, 0}, "куспид без знака\r\nтекст\r\n"));
  }
  houses_.fill(0);
  EXPECT_EQ(Run(), Header_Bytes(v.Person_1) + kRule);
}

TEST_F(NatalReportTest, EachAspectIsAskedInTheHouseOfTheLowerPoint) {
  TMainvar7& v = Mainvar7();
  Switches_Only({7, 8, 9, 10});
  houses_[6] = 10;  // Saturn
  houses_[1] = 3;   // Moon
  houses_[7] = 10;  // Uranus
  Aspect(7, 8, 90);
  Aspect(2, 7, 120);
  Aspect(2, 8, 45);
  Aspect(1, 19, 60);  // points past 18 take part in no aspect section
  Text_File("A_P7.doc", Record({0, 0, 7, 90, 0, 0, 8}, "Сатурн квадрат Уран\r\nа\r\n") +
                            Record({0, 0, 8, 90, 0, 0, 7}, "не тот\r\nб\r\n"));
  Text_File("A_P2.doc", Record({0, 0, 2, 120, 0, 0, 7}, "Луна тригон Сатурн\r\nв\r\n"));
  Text_File("MA_P2.doc", Record({0, 0, 2, 45, 0, 0, 8}, "Луна полуквадрат Уран\r\nг\r\n"));
  Text_File("A_P1.doc", Record({0, 0, 1, 60, 0, 0, 19}, "лишнее\r\nд\r\n"));
  EXPECT_EQ(Run(), Header_Bytes(v.Person_1) + Added("Луна тригон Сатурн\r\nв\r\n") +
                       Added("Луна полуквадрат Уран\r\nг\r\n") + Added("Сатурн квадрат Уран\r\nа\r\n") + kRule);
}

TEST_F(NatalReportTest, AlmutenDoesNotChangeTheVariantOfLaterLookups) {
  TMainvar7& v = Mainvar7();
  Switches_Only({4, 5, 6});
  for (int e = 0; e < 43; ++e) houses_[e] = 5;
  houses_[1] = 3;                // Moon in house 3
  v.Points_1[1].Sign = 4;        // Moon in Cancer
  v.Points_1[33].Sign = 3;       // cusp 3 in Gemini: ruled by Mercury (3), in house 5
  Text_File("Al3.doc", Record({3, 0, 0, 50, 5, 0, 0}, "альмутен 50\r\nа\r\n") +
                           Record({3, 0, 0, 0, 5, 0, 0}, "альмутен 0\r\nб\r\n"));
  Text_File("P2_d.doc", Record({3, 0, 2, 50, 0, 0, 0}, "дом 50\r\nв\r\n") +
                            Record({3, 0, 2, 0, 0, 0, 0}, "дом 0\r\nг\r\n"));
  Text_File("P2_z.doc", Record({0, 4, 2, 50, 0, 0, 0}, "знак 50\r\nд\r\n") +
                            Record({0, 4, 2, 0, 0, 0, 0}, "знак 0\r\nе\r\n"));
  EXPECT_EQ(Run(), Header_Bytes(v.Person_1) + Added("альмутен 50\r\nа\r\n") + Added("дом 0\r\nг\r\n") +
                       Added("знак 0\r\nе\r\n") + kRule);
  EXPECT_EQ(v.Cusp_Signs_1[3], 3);
  EXPECT_EQ(v.House_Rulers_1[3], 3);
  // Mercury trine Jupiter scores +1 as the chart computation counts it:
  // the almuten takes the favourable variant.
  Aspect(3, 6, 120);
  Aspect_Scores(v.Aspects_1, v.Points_1);
  EXPECT_EQ(Run(), Header_Bytes(v.Person_1) + Added("альмутен 0\r\nб\r\n") + Added("дом 0\r\nг\r\n") +
                       Added("знак 0\r\nе\r\n") + kRule);
}

TEST_F(NatalReportTest, WomanCuspsSunSignStarsAndMansions) {
  TMainvar7& v = Mainvar7();
  v.Person_1.Sex = "F";
  Switches_Only({2, 3, 12, 13});
  for (int e = 0; e < 43; ++e) houses_[e] = 2;
  houses_[4] = 1;  // Mars in house 1
  v.Points_1[4].Longitude = 13.9;
  v.Points_1[30].Sign = 5;  // the Vertex is not cusp 1
  v.Points_1[31].Sign = 1;  // cusp 1 in Aries
  v.Points_1[0].Sign = 7;   // Sun in Libra
  // The first row naming Mars counts; the second is ignored.
  v.Star_Table_1[3][8] = "12";
  v.Star_Table_1[3][9] = "5";
  v.Star_Table_1[6][8] = "30";
  v.Star_Table_1[6][9] = "5";
  v.Star_Table_1[1][9] = " ";
  Text_File("P1_z.doc", Record({0, 7, 1, 0, 0, 0, 0}, "мужской\r\nа\r\n") + Record({0, 7, 1, 0, 0, 0, 1}, "женский\r\nб\r\n"));
  Text_File("Ku1F.doc", Record({1, 1, 0, 0, 0, 0, 0}, "куспид женщины\r\nв\r\n"));
  Text_File("Ku1M.doc", Record({1, 1, 0, 0, 0, 0, 0}, "куспид мужчины\r\nг\r\n"));
  Text_File("P5_Star.doc", Record({0, 0, 12, 0, 0, 0, 5}, "звезда 12\r\nд\r\n") + Record({0, 0, 30, 0, 0, 0, 5}, "звезда 30\r\nе\r\n"));
  Text_File("P5_naks.doc", Record({0, 0, 5, 0, 0, 0, 2}, "Бхарани\r\nж\r\n") + Record({0, 0, 5, 0, 0, 0, 1}, "Ашвини\r\nз\r\n"));
  Text_File("P2_naks.doc", Record({0, 0, 2, 0, 0, 0, 1}, "в одну строку\r\n"));  // a single line adds nothing
  EXPECT_EQ(Run(), Header_Bytes(v.Person_1) + Added("женский\r\nб\r\n") + Added("куспид женщины\r\nв\r\n") +
                       Added("звезда 12\r\nд\r\n") + Added("Бхарани\r\nж\r\n") + kRule);
}

// A point's sections in their order (house, sign, aspects, aspects to the
// cusps 1..12, star, mansion); the variant follows the point's aspect score
// and is kept by a point whose score is 0.
TEST_F(NatalReportTest, SectionsOfAPointInOrderWithTheirVariants) {
  TMainvar7& v = Mainvar7();
  Switches_Only({4, 5, 7, 11, 12, 13});
  houses_[4] = 2;  // Mars in house 2, the others in house 12
  v.Points_1[4].Sign = 3;
  v.Points_1[4].Longitude = 100.5;  // mansion 8
  // The scores as the chart computation sets them: Mars trine Jupiter
  // (+1), square the Sun, opposite the Moon, conjunct Saturn (-3): -2;
  // Jupiter also sextile Uranus: +2; Venus without aspects keeps 0 (the
  // points before it in house 12, the Sun and the Moon, score -1).
  Aspect(5, 6, 120);
  Aspect(1, 5, 90);
  Aspect(2, 5, 180);
  Aspect(5, 7, 0);
  Aspect(6, 8, 60);
  Aspect_Scores(v.Aspects_1, v.Points_1);
  ASSERT_EQ(v.Points_1[4].AspectScore, -2);
  ASSERT_EQ(v.Points_1[5].AspectScore, 2);
  ASSERT_EQ(v.Points_1[3].AspectScore, 0);
  v.Aspects_1[4][31].AspectIndex = 0;   // Mars conjunct cusp 1
  v.Aspects_1[4][42].AspectIndex = 90;  // Mars square cusp 12
  v.Aspects_1[4][30].AspectIndex = 60;  // the Vertex is no cusp
  v.Star_Table_1[2][8] = "07";
  v.Star_Table_1[2][9] = "5";
  Text_File("P5_d.doc", Record({2, 0, 5, 0, 0, 0, 0}, "дом 0\r\nа\r\n") + Record({2, 0, 5, 50, 0, 0, 0}, "дом 50\r\nб\r\n"));
  Text_File("P5_z.doc", Record({0, 3, 5, 0, 0, 0, 0}, "знак 0\r\nв\r\n") + Record({0, 3, 5, 50, 0, 0, 0}, "знак 50\r\nг\r\n"));
  Text_File("A_P5.doc", Record({0, 0, 5, 120, 0, 0, 6}, "Марс тригон Юпитер\r\nд\r\n"));
  Text_File("A_P5_k.doc", Record({0, 0, 5, 90, 12, 0, 0}, "квадрат XII\r\nе\r\n") +
                              Record({0, 0, 5, 0, 1, 0, 0}, "соединение I\r\nж\r\n") +
                              Record({0, 0, 5, 60, 0, 0, 0}, "вертекс\r\nз\r\n"));
  Text_File("P5_Star.doc", Record({0, 0, 7, 0, 0, 0, 5}, "звезда\r\nи\r\n"));
  Text_File("P5_naks.doc", Record({0, 0, 5, 0, 0, 0, 8}, "Пушья\r\nк\r\n"));
  Text_File("P4_d.doc", Record({12, 0, 4, 50, 0, 0, 0}, "Венера 50\r\nл\r\n") + Record({12, 0, 4, 0, 0, 0, 0}, "Венера 0\r\nм\r\n"));
  Text_File("P6_d.doc", Record({12, 0, 6, 50, 0, 0, 0}, "Юпитер 50\r\nн\r\n") + Record({12, 0, 6, 0, 0, 0, 0}, "Юпитер 0\r\nо\r\n"));
  EXPECT_EQ(Run(), Header_Bytes(v.Person_1) + Added("дом 50\r\nб\r\n") + Added("знак 50\r\nг\r\n") +
                       Added("Марс тригон Юпитер\r\nд\r\n") + Added("соединение I\r\nж\r\n") +
                       Added("квадрат XII\r\nе\r\n") + Added("звезда\r\nи\r\n") + Added("Пушья\r\nк\r\n") +
                       Added("Венера 50\r\nл\r\n") + Added("Юпитер 0\r\nо\r\n") + kRule);
}

TEST_F(NatalReportTest, AsteroidsAndUranianPointsOfTheHouse) {
  Switches_Only({14, 15});
  houses_[18] = 4;   // Ceres
  houses_[24] = 4;   // Zeus
  houses_[29] = 6;   // Poseidon
  Text_File("P19.doc", Record({4, 0, 19, 0, 0, 0, 0}, "Церера\r\nа\r\n"));
  Text_File("P25.doc", Record({4, 0, 25, 0, 0, 0, 0}, "Зевс\r\nб\r\n"));
  Text_File("P30.doc", Record({6, 0, 30, 0, 0, 0, 0}, "Посейдон\r\nв\r\n"));
  EXPECT_EQ(Run(), Header_Bytes(Mainvar7().Person_1) + Added("Церера\r\nа\r\n") + Added("Зевс\r\nб\r\n") +
                       Added("Посейдон\r\nв\r\n") + kRule);
}

TEST_F(NatalReportTest, MissingTextsFolderWritesNothing) {
  TMainvar7& v = Mainvar7();
  v.Points_1[34].Sign = 8;      // cusp 4 in Scorpio
  v.Settings.Sign_Rulers[8] = 10;  // ruled by Pluto in these settings
  QDir(QString::fromStdString(main_ + "TEXTS")).removeRecursively();
  EXPECT_FALSE(Natal_Report(v.Points_1, v.Aspects_1, houses_));
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Невозможно записать файл отчета")));
  // The cusp signs and the rulers by the settings are set all the same.
  EXPECT_EQ(v.Cusp_Signs_1[4], 8);
  EXPECT_EQ(v.House_Rulers_1[4], 10);
  EXPECT_EQ(v.House_Rulers_1[1], v.Settings.Sign_Rulers[1]);
}

// "Анализ" in the window: the report of the computed chart with exactly the
// records the text folder provides, line ends converted, opened in the editor.
TEST_F(NatalReportTest, AnalysisWritesTheReportOfTheChartAndOpensIt) {
  TZ_NatalForm w;
  w.show();
  ASSERT_TRUE(w.Chart_Ready());
  TMainvar7& v = Mainvar7();
  const int sun_sign = v.Points_1[0].Sign;
  const int moon_house = v.House_Numbers[1];
  const int cusp_sign = v.Points_1[30 + moon_house].Sign;
  int q = 0;
  std::uint32_t code = kNoAspect;
  for (int b = 3; b <= 18 && !q; ++b) {
    const std::uint32_t c = v.Aspects_1[1][b - 1].AspectIndex;
    if (c == 0 || c == 60 || c == 90 || c == 120 || c == 180) q = b, code = c;
  }
  ASSERT_NE(q, 0) << "the Moon has a major aspect";
  const std::string h = std::to_string(moon_house);
  Text_File("Preambul.doc", Record({0, sun_sign % 12 + 1, 0, 0, 0, 0, 0}, "другой знак\r\nа\r\n") +
                                Record({0, sun_sign, 0, 0, 0, 0, 0}, "Символика знака\r\nб\r\n"));
  Text_File("P1_z.doc", Record({0, sun_sign, 1, 0, 0, 0, 0}, "Солнце в знаке\r\nв\r\n"));
  Text_File("Ku" + h + "M.doc", Record({moon_house, cusp_sign, 0, 0, 0, 0, 0}, "Куспид\r\nг\r\n"));
  Text_File("P2_d.doc", Record({moon_house, 0, 2, 0, 0, 0, 0}, "Луна в доме\r\nд\r\n"));
  Text_File("A_P2.doc", Record({0, 0, 2, static_cast<int>(code), 0, 0, q}, "Аспект Луны\r\nе\r\n"));
  w.BitBtn7Click();
  EXPECT_TRUE(messages_->messages.empty());
  const std::string expected =
      Convert_Line_End_Bytes(Header_Bytes(v.Person_1) + Added("Символика знака\r\nб\r\n") +
                             Added("Солнце в знаке\r\nв\r\n") + Added("Куспид\r\nг\r\n") +
                             Added("Луна в доме\r\nд\r\n") + Added("Аспект Луны\r\nе\r\n") + kRule);
  EXPECT_EQ(Read_Bytes(main_ + "TEXTS/Raziz.txt"), expected);
  ASSERT_EQ(launches_->launches.size(), 1u);
  EXPECT_EQ(launches_->launches[0].kind, TLaunch::TKind::Text_Editor);
  EXPECT_TRUE(launches_->launches[0].requested.endsWith(QStringLiteral("TEXTS/Raziz.txt")));

  // An editor that cannot be started is reported; the report stays.
  launches_->result = false;
  w.BitBtn7Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Невозможно вызвать редактор текста Notepad.exe   ")));
  EXPECT_EQ(Read_Bytes(main_ + "TEXTS/Raziz.txt"), expected);
}
