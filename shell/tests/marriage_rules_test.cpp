// The marriage-potential rules: charts built so that chosen rules must write
// their lines and every other rule must stay silent, for a man and a woman;
// the labels (padding, cutting, the cell's angle); the report file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "files.h"
#include "marriage_rules.h"
#include "text_codec.h"
#include "time_angles.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int kOv = 1, kBl = 3, kLe = 5, kVo = 11;

// A point placed in a house and a sign with a score.
void Place(TMarriageChart& c, int p, int house, int sign, int score = 0) {
  c.House[p] = house;
  c.Sign[p] = sign;
  c.Score[p] = score;
}
// An aspect of a pair, mirrored as the matrix of one chart is.
void Aspect(TMarriageChart& c, int p, int q, int angle) {
  c.Cell[p][q] = angle;
  c.Cell[q][p] = angle;
}

TInData Person(const std::string& sex) {
  TInData p;
  p.PersonName = "Иванова Мария";
  p.DateText = "01.02.1970";
  p.TimeText = "10:20:00";
  p.Sex = sex;
  return p;
}

struct TRuleCase {
  const char* name;
  void (*build)(TMarriageChart&);
  Lines man;
  Lines woman;
};

// Each chart sets only what its rules need; everything else is empty (no
// house, no sign, score 0, no aspect), so every other rule must stay silent.
const TRuleCase kCases[] = {
    {"empty chart writes nothing", [](TMarriageChart&) {}, {}, {}},
    {"fifth cusp in Leo: the same whole line for both",
     [](TMarriageChart& c) { c.Cusp_V_Sign = kLe; },
     {"Кусп V в Ле    Сильные страсти, пылкие чувства, много любовных связей."},
     {"Кусп V в Ле    Сильные страсти, пылкие чувства, много любовных связей."}},
    {"Sun in VII in Gemini, good: the 19-character label is cut to 15",
     [](TMarriageChart& c) { Place(c, kSo, 7, kBl, 2); },
     {"Со в VII в Бл хВозможен повторный брак"},
     {"Со в VII в Бл хВозможен повторный брак",
      "Cо в VII..IX   Женщина выходит замуж рано или за мужчину моложе себя."}},
    {"Moon sextile Venus: the label carries the cell's 60",
     [](TMarriageChart& c) { Aspect(c, kLu, kVe, 60); },
     {"Лу 60 Ве       Красивая, любящая, утонченная и изысканная жена."},
     {}},
    {"Moon semi-square Venus is tense, not favourable",
     [](TMarriageChart& c) { Aspect(c, kLu, kVe, 45); },
     {"Лу 45 Ве       Экстравагантная, флиртующая, неверная жена."},
     {}},
    {"Moon quintile Venus is neither favourable nor tense",
     [](TMarriageChart& c) { Aspect(c, kLu, kVe, 72); },
     {},
     {}},
    {"Moon in Aries, poor: the sign label without a trailing blank",
     [](TMarriageChart& c) { Place(c, kLu, 0, kOv, -1); },
     {"Лу в Ов пор.   Мужчине трудно вступить в брак."},
     {}},
    {"Moon in Aries with score 0 is neither good nor poor",
     [](TMarriageChart& c) { Place(c, kLu, 0, kOv, 0); },
     {},
     {}},
    {"Jupiter in VII square Mars: the angle rule",
     [](TMarriageChart& c) {
       Place(c, kYu, 7, 0);
       Aspect(c, kYu, kMa, 90);
     },
     {"Юп в VII 90 Ма Возможны суды и тяжбы по семейным делам."},
     {"Юп в VII 90 Ма Возможны суды и тяжбы по семейным делам."}},
    {"Venus rules VII, Mars rules I, Mars trine Venus; the ruler's own pair stays silent",
     [](TMarriageChart& c) {
       c.Ruler_I = kMa;
       c.Ruler_VII = kVe;
       Aspect(c, kMa, kVe, 120);
     },
     {"Ве aльм.VII    Очень благоприятно для супружества, красивая жена.",
      "Ма 120 Ве      Успешный брак.",
      "Ве 120 Ма      Жена активная, энергичная, смелая."},
     {"Ве aльм.VII    Очень благоприятно для супружества, красивый муж.",
      "Ма 120 Ве      Успешный брак.",
      "Ве 120 Ма      Муж активный, энергичный, смелый."}},
    {"Venus in Aquarius square Mars: pair line, then the whole lines",
     [](TMarriageChart& c) {
       Place(c, kVe, 0, kVo);
       Aspect(c, kVe, kMa, 90);
     },
     {"Ма 90 Ве       Подозрения и раздражительность в браке.",
      "Ве XI 90 Ма    Препятствия к браку.",
      "Ве в Водол     Поздний брак, слабая воля, отсутствие инициативы."},
     {"Ма 90 Ве       Подозрения и раздражительность в браке.",
      "Ве XI 90 Ма    Препятствия к браку.",
      "Ве в Во        Поздний брак, опасные роды, слабая воля, отсутствие инициативы."}},
    {"Saturn in VII trine Venus: the marriage of convenience in both lists",
     [](TMarriageChart& c) {
       Place(c, kSa, 7, 0);
       Aspect(c, kSa, kVe, 120);
     },
     {"Са в VII+ASP ВеБрак по расчету, возможно - со вдовой,"},
     {"Ве 120 Са      Постоянство и полнота любви в браке.",
      "Са в VII+ASP ВеБрак по расчету, возможно - со вдовцом,"}},
    {"Saturn in VII sextile the Sun: the marriage of convenience once in each list",
     [](TMarriageChart& c) {
       Place(c, kSa, 7, 0);
       Aspect(c, kSa, kSo, 60);
     },
     {"Са в VII+ASP СоБрак по расчету, возможно - со вдовой,"},
     {"Со 60 Са       Серьезный, старательный, верный, бережливый муж.",
      "Са в VII+ASP СоБрак по расчету, возможно - со вдовцом,"}},
    {"a ruler outside the ten points writes none of the ruler rules",
     [](TMarriageChart& c) {
       c.Ruler_VII = 0;
       c.Ruler_I = 0;
       Place(c, kMe, 7, 0, 1);
       Aspect(c, kMe, kSa, 60);
     },
     {"Ме в VII хор.  Находчивая, подвижная, но не всегда надежная жена.",
      "Ме в VII хор.  Возможна свадьба после переписки, путешествия или совместной учебы.",
      "Ме в VII хор.  Жена моложе и может быть дальней родственницей.",
      "Ме в VII хор.  Хорошее матер. положение жены, но возможны неприятности в супр. жизни."},
     {"Ме в VII хор.  Находчивый, подвижный, но не всегда надежный муж.",
      "Ме в VII хор.  Возможна свадьба после переписки, путешествия или совместной учебы.",
      "Ме в VII хор.  Муж моложе и может быть дальним родственником.",
      "Ме в VII хор.  Хорошее материальное положение мужа, но возможны неприятности в супр. жизни."}},
};

TEST(MarriageRulesTest, ChosenRulesWriteAndOthersStaySilent) {
  for (const TRuleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TMarriageChart chart;
    c.build(chart);
    EXPECT_EQ(Marriage_Rules_Man(chart), c.man);
    EXPECT_EQ(Marriage_Rules_Woman(chart), c.woman);
  }
}

TEST(MarriageRulesTest, ListsHoldEveryRuleOnceInOrder) {
  EXPECT_EQ(Marriage_Rule_List_Man().size(), 301u);
  EXPECT_EQ(Marriage_Rule_List_Woman().size(), 299u);
  // The first and last rules of each list, as the lists open and close.
  EXPECT_STREQ(Marriage_Rule_List_Man().front().Text,
               "Склонность к психологическому порабощению предмета своей страсти.");
  EXPECT_STREQ(Marriage_Rule_List_Man().back().Text, "Возможно богатое наследство от супруги.");
  EXPECT_STREQ(Marriage_Rule_List_Woman().front().Text, "Кусп V в Ов    Импульсивность в отрыве от чувств.");
  EXPECT_STREQ(Marriage_Rule_List_Woman().back().Text, "Возможно богатое наследство от супруга.");
  // Every text fits the code page of the report file.
  for (const auto* list : {&Marriage_Rule_List_Man(), &Marriage_Rule_List_Woman()}) {
    for (const TMarriageRule& r : *list) {
      std::string bytes;
      EXPECT_TRUE(Utf8_To_Cp1251(r.Text, bytes)) << r.Text;
      EXPECT_FALSE(bytes.empty());
    }
  }
}

TEST(MarriageRulesTest, EveryRuleCanFireAlone) {
  // A chart made for each rule from its own condition writes that rule's
  // line: no condition is unreachable through a wrong table entry.
  for (const auto* list : {&Marriage_Rule_List_Man(), &Marriage_Rule_List_Woman()}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const TMarriageRule& r = (*list)[i];
      TMarriageChart c;
      c.Cusp_V_Sign = r.Cusp_V;
      c.Ruler_VII = r.Ruler_VII_Is;
      // A ruler of VII that differs from the rule's other point.
      const int ruler = r.Q == kPl ? kNe : kPl;
      int p = r.P;
      if (p == kRulerI) c.Ruler_I = p = kLu;
      if (p == kRulerVII) c.Ruler_VII = p = ruler;
      int q = r.Q;
      if (q == kRulerVII) c.Ruler_VII = q = ruler;
      if (p > 0) {
        for (int h = 1; h <= 12; ++h)
          if (r.Houses & TMarriageRule::Bit(h)) { c.House[p] = h; break; }
        for (int s = 1; s <= 12; ++s)
          if (r.Signs & TMarriageRule::Bit(s)) { c.Sign[p] = s; break; }
        c.Score[p] = r.Score == TRuleScore::Good ? 1 : r.Score == TRuleScore::Poor ? -1 : 0;
      }
      if (r.Aspect == TRuleAspect::At) Aspect(c, p, q, r.Angle);
      if (r.Aspect == TRuleAspect::Favourable) Aspect(c, p, q, 120);
      if (r.Aspect == TRuleAspect::Tense) Aspect(c, p, q, 180);
      SCOPED_TRACE(::testing::Message() << "rule " << i + 1 << ": " << r.Text);
      EXPECT_TRUE(Rule_Holds(r, c));
      const std::string line = Rule_Line(r, c);
      EXPECT_NE(line.find(r.Text), std::string::npos);
      if (r.Label != TRuleLabel::Whole) {
        // A label of exactly 15 characters, then the text.
        EXPECT_EQ(Utf8_Length(line), 15 + Utf8_Length(r.Text));
        EXPECT_EQ(line.substr(line.size() - std::string(r.Text).size()), r.Text);
      } else {
        EXPECT_EQ(line, r.Text);
      }
    }
  }
}

TEST(MarriageRulesTest, ReportOfEachSex) {
  TMarriageChart chart;
  chart.Cusp_V_Sign = kLe;
  const Lines header = {"Иванова Мария  01.02.1970  10:20:00", "",
                        "                    ПАРТНЕР ПО БРАКУ, ОТНОШЕНИЯ В БРАКЕ"};
  const std::string cusp = "Кусп V в Ле    Сильные страсти, пылкие чувства, много любовных связей.";
  const std::string end = "                        ----------------";
  for (const char* sex : {"M", "F"}) {
    Lines expected = header;
    expected.push_back(cusp);
    expected.push_back(end);
    EXPECT_EQ(Marriage_Report_Lines(Person(sex), chart), expected) << sex;
  }
  Lines none = header;
  none.push_back(end);
  EXPECT_EQ(Marriage_Report_Lines(Person(""), chart), none);
  EXPECT_EQ(Marriage_Report_Lines(Person("m"), chart), none);
}

TEST(MarriageRulesTest, ReportFileIsCp1251WithCrLfAndReadsBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("Ruvu32.txt")).toStdString();
  TMarriageChart chart;
  Place(chart, kSo, 7, kBl, 2);
  const Lines lines = Marriage_Report_Lines(Person("F"), chart);
  ASSERT_TRUE(Write_Report_File(path, lines));
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(path, bytes));
  std::string expected;
  for (const std::string& l : lines) expected += Utf8_To_Cp1251_Or_Throw(l) + "\r\n";
  EXPECT_EQ(bytes, expected);
  // "Со" of the label is two CP1251 bytes.
  EXPECT_NE(bytes.find("\xD1\xEE \xE2 VII"), std::string::npos);
  Lines back;
  ASSERT_TRUE(Read_Report_File(path, back));
  EXPECT_EQ(back, lines);

  // Rewriting replaces the file: the same report twice is not doubled.
  ASSERT_TRUE(Write_Report_File(path, lines));
  ASSERT_TRUE(Read_Report_File(path, back));
  EXPECT_EQ(back, lines);

  std::string error;
  EXPECT_FALSE(Write_Report_File(dir.filePath(QStringLiteral("no/such/Ruvu32.txt")).toStdString(), lines, &error));
  EXPECT_FALSE(error.empty());
}

// The rules' view of a computed chart: points 0..9 become 1..10 (house, sign,
// score, the pair's aspect), cusp V's own sign and the rulers of I and VII.
// Every source value is distinct, so a value read from a neighbouring entry,
// cusp or house shows.
TEST(MarriageRulesTest, ChartViewReadsCuspFiveTheRulersAndTheTenPoints) {
  TChartPoints points{};
  for (int e = 0; e < kChartEntries; ++e) {
    TChartPoint& p = points[static_cast<std::size_t>(e)];
    p.House = e % 12 + 1;
    p.Sign = (e + 5) % 12 + 1;
    p.AspectScore = 100 + e;
  }
  points[4].Unavailable = true;  // Mars: no house, no sign
  TAspectMatrix aspects{};
  for (std::size_t r = 0; r < aspects.size(); ++r)
    for (std::size_t c = 0; c < aspects[r].size(); ++c) aspects[r][c].AspectIndex = static_cast<std::uint32_t>(r * 20 + c);
  TCuspSigns cusp_signs{};
  THouseRulers rulers{};
  for (int k = 0; k <= 12; ++k) {
    cusp_signs[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((k + 6) % 12 + 1);  // cusp V: 12
    rulers[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k % 10 + 1);          // I: 2, VII: 8
  }
  const TMarriageChart c = Marriage_Chart_Of(points, aspects, cusp_signs, rulers);
  EXPECT_EQ(c.Cusp_V_Sign, 12);
  EXPECT_EQ(c.Ruler_I, 2);
  EXPECT_EQ(c.Ruler_VII, 8);
  for (int p = 1; p <= 10; ++p) {
    SCOPED_TRACE(p);
    const int e = p - 1;
    EXPECT_EQ(c.House[p], p == 5 ? 0 : e % 12 + 1);
    EXPECT_EQ(c.Sign[p], p == 5 ? 0 : (e + 5) % 12 + 1);
    EXPECT_EQ(c.Score[p], 100 + e);
    for (int q = 1; q <= 10; ++q) EXPECT_EQ(c.Cell[p][q], p == q ? 255 : (p - 1) * 20 + (q - 1)) << q;
  }
}

}  // namespace
