// The month's transits and page: the aspect test on its boundaries, the
// theme file reader, the aspect lines, and whole pages checked against
// aspects computed here from the ephemeris directly and a fixture theme file
// whose weights are known.
#include <gtest/gtest.h>

#include <swephexp.h>

#include <cmath>
#include <string>
#include <vector>

#include "month_report.h"
#include "positions.h"
#include "text_codec.h"

namespace {

// Covers each leap rule: 2024 and 1852 are divisible by 4, so February has 29 days. 2000 is a
// century divisible by 400 and also has 29. 1900 and 2100 are centuries that are not, so they have
// 28. Months of 30 and 31 days are checked as well.
TEST(Vevedur_Calendar, Days_In_Month_Counts_February_Of_Leap_Years) {
  struct Case {
    int year, month, days;
  };
  const Case cases[] = {{2024, 2, 29}, {2023, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2100, 2, 28}, {1852, 2, 29},
                        {2026, 1, 31}, {2026, 4, 30}, {2026, 12, 31}, {2026, 9, 30}, {2050, 7, 31}};
  for (const Case& c : cases) EXPECT_EQ(Days_In_Month(c.year, c.month), c.days) << c.month << "." << c.year;
}

// Aspect_tra22 folds the separation onto the shorter arc and tries 0, 60, 90, 120, 180 in that
// order. For example, 250 and 10 differ by 240, which folds to 120, and 0 and 181 give 179, one
// degree from 180. With an orb of 30, a 30-degree separation is exactly 30 from 0, so it returns 0
// before 60 is tried.
TEST(Vevedur_Aspect, First_Angle_Within_The_Orb_Boundary_Included) {
  struct Case {
    double transit, natal, orb;
    int expected;
  };
  const Case cases[] = {
      {10.0, 8.0, 2.0, 0},          // exactly 2 degrees counts
      {10.0001, 8.0, 2.0, 255},     // 2.0001 does not
      {359.0, 1.0, 2.0, 0},         // across 0 Aries
      {1.0, 359.5, 2.0, 0},
      {100.0, 38.0, 2.0, 60},       // 62
      {100.0, 40.0 - 2.0001, 2.0, 255},
      {0.0, 91.5, 2.0, 90},
      {250.0, 10.0, 2.0, 120},      // 240 -> 120
      {0.0, 178.0, 2.0, 180},
      {0.0, 177.9999, 2.0, 255},
      {0.0, 181.0, 2.0, 180},       // 181 -> 179
      {0.0, 30.0, 2.0, 255},
      {0.0, 30.0, 30.0, 0},         // with a wide orb the first angle in order wins
      {0.0, 50.0, 40.0, 60},
  };
  for (const Case& c : cases) {
    // Starts at -1, a value no case expects, so a call that leaves Res unset fails the check.
    std::int32_t res = -1;
    Aspect_tra22(res, c.transit, c.natal, c.orb);
    EXPECT_EQ(res, c.expected) << c.transit << " " << c.natal << " orb " << c.orb;
  }
}

// Encodes a UTF-8 literal as the CP1251 bytes that the theme and text files hold on disk. A failed
// conversion is reported, but the partial result is still returned.
std::string Cp(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(Utf8_To_Cp1251(utf8, out));
  return out;
}

// The header columns are transit, angle, natal and weight key: 103 turns into -3, and 7 turns into
// 0 with the record kept. Only the first body line becomes the text, so an empty first line gives
// an empty text, and a 300-character line is cut to 255.
TEST(Vevedur_Theme, Reader_Takes_The_First_Body_Line_And_Turns_Weights) {
  const std::string long_line(300, 'x');
  const std::string bytes = Cp(
      "Заголовок файла\r\n"
      "*   1   0   1   3\r\nСолнце к Солнцу.\r\nвторая строка\r\n@\r\n"
      "*   1   0   1   5\r\nповтор тех же ключей\r\n@\r\n"          // the first record counts
      "*   1  60   4 103\r\nнапряжённо\r\n@\r\n"
      "*   1  90   4   7\r\nбез черточки\r\n@\r\n"                   // no bar for 7
      "*   1 120   4   2\r\n\r\nпустая первая строка\r\n@\r\n"
      "*   x 180   4   2\r\nне число\r\n@\r\n"                       // header not read: skipped
      "*   3   0   5 105\r\n" + long_line + "\r\n@\r\n"
      "*   3  60   5   1\r\nтекст@ хвост\r\n"                         // '@' inside the line ends the body
      "*   4   0   6   4\r\nстрока\r\n*   4  60   6 101\r\nвнутри тела@\r\n"
      "*   5   0   7   2\r\nбез конца");
  const TThemeTexts texts = TThemeTexts::Parse(bytes);

  struct Case {
    int transit, angle, natal;
    bool found;
    int weight;
    std::string text;
  };
  // For key (4, 60, 6), the record of (4, 0, 6) has no '@', yet the header line after it still
  // starts a new record, whose body ends at the '@' after its text.
  const Case cases[] = {
      {1, 0, 1, true, 3, "Солнце к Солнцу."},
      {1, 60, 4, true, -3, "напряжённо"},
      {1, 90, 4, true, 0, "без черточки"},
      {1, 120, 4, true, 2, ""},
      {1, 180, 4, false, 0, ""},
      {3, 0, 5, true, -5, std::string(255, 'x')},
      {3, 60, 5, true, 1, "текст"},
      {4, 0, 6, true, 4, "строка"},
      {4, 60, 6, true, -1, "внутри тела"},  // a header line inside a body is seen
      {5, 0, 7, true, 2, "без конца"},
      {5, 0, 8, false, 0, ""},
  };
  // ASSERT stops the test on a presence mismatch, so a missing record is never dereferenced; the
  // continue skips the remaining checks for the expected absences.
  for (const Case& c : cases) {
    const TThemeRecord* r = texts.Find(c.transit, c.angle, c.natal);
    ASSERT_EQ(r != nullptr, c.found) << c.transit << " " << c.angle << " " << c.natal;
    if (!r) continue;
    EXPECT_EQ(r->weight, c.weight) << c.transit << " " << c.angle << " " << c.natal;
    EXPECT_EQ(r->text, c.text) << c.transit << " " << c.angle << " " << c.natal;
  }
}

// The fixture holds a blue weight (3), a red one (103 becomes -3), and a key outside the weight
// range (9 becomes 0, no bar). It also holds an empty text with weight 5, where the note follows
// the bar directly. The blue tag ends in ' >' and the red one in '>', exactly as the page writes
// them.
TEST(Vevedur_Theme, Aspect_Line_Has_Bar_Text_And_Note) {
  const TThemeTexts texts = TThemeTexts::Parse(Cp("*   1   0   1   3\r\nДень.\r\n@\r\n"
                                                  "*   4  90   7 103\r\nТрудно.\r\n@\r\n"
                                                  "*   5 180  10   9\r\nБез веса.\r\n@\r\n"
                                                  "*   3 120   9   5\r\n\r\n@\r\n"));
  struct Case {
    int transit, angle, natal;
    bool note;
    std::string line;
    int weight;
  };
  const Case cases[] = {
      {1, 0, 1, true, "<p><img border=\"0\" src=\"b_blu3.gif\" >День. (Солнце в соединении с Солнцем) <br>", 3},
      {1, 0, 1, false, "<p><img border=\"0\" src=\"b_blu3.gif\" >День.<br>", 3},
      {4, 90, 7, true, "<p><img border=\"0\" src=\"b_red3.gif\">Трудно. (Венера в квадратуре с Сатурном) <br>", -3},
      {5, 180, 10, true, "Без веса. (Марс в оппозиции с Плутоном) <br>", 0},
      {3, 120, 9, true, "<p><img border=\"0\" src=\"b_blu5.gif\" > (Меркурий в тригоне с Нептуном) <br>", 5},
      {3, 60, 8, true, " (Меркурий в секстиле с Ураном) <br>", 0},  // no record: only the note
      {3, 60, 8, false, "<br>", 0},
  };
  for (const Case& c : cases) {
    // Non-empty, non-zero starting values show that both outputs are replaced, not appended to,
    // and not left alone when no record is found.
    std::string text = "old";
    std::int32_t weight = 99;
    Find_Asp_tra2(texts, c.transit, c.angle, text, weight, c.note, c.natal);
    EXPECT_EQ(text, c.line);
    EXPECT_EQ(weight, c.weight);
    // Without a theme file the line is empty, note and "<br>" included.
    Find_Asp_tra2(TThemeTexts::Missing(), c.transit, c.angle, text, weight, c.note, c.natal);
    EXPECT_EQ(text, "");
    EXPECT_EQ(weight, 0);
  }
}

// ------------------------------------------------------------ whole pages

// The fixture theme: every key present, weight (t + a/30 + n) mod 11 - 5
// (0 written as key 0: no bar), text naming the keys.
int Fixture_Weight(int t, int a, int n) { return (t + a / 30 + n) % 11 - 5; }

// Writes one record for each of the 4 x 5 x 9 = 180 key triples, so every aspect a month can
// produce has a text whose weight the test can recompute.
std::string Fixture_Theme() {
  std::string utf8;
  char header[32];
  for (int t : Transit_Planets) {
    for (int a : Report_Aspects) {
      for (int n : Natal_Planets) {
        const int w = Fixture_Weight(t, a, n);
        // A negative weight is written as 100 - w, e.g. -3 as 103, which the reader turns back
        // into -3; 0 is written as key 0 and so shows no bar. For t = 1, a = 0, n = 1 the weight
        // is 2 % 11 - 5 = -3; for t = 5, a = 180, n = 10 it is 21 % 11 - 5 = 5.
        std::snprintf(header, sizeof header, "* %3d %3d %3d %3d", t, a, n, w < 0 ? 100 - w : w);
        utf8 += std::string(header) + "\r\nТ" + std::to_string(t) + " А" + std::to_string(a) + " Н" +
                std::to_string(n) + "\r\n@\r\n";
      }
    }
  }
  return Cp(utf8);
}

// Maps point types to Swiss Ephemeris bodies: type 1 goes to SE_SUN, and each other type n goes to
// n - 1. So 3 is Mercury (2) and 10 is Pluto (9).
int Body_Of(int type) { return type == 1 ? SE_SUN : type - 1; }

// Returns the ecliptic longitude xx[0] at noon UT of the Gregorian date, the same moment the
// month's transits use. A negative return from swe_calc_ut fails the test with its message.
double Oracle_Longitude(int type, int year, int month, int day) {
  double xx[6] = {};
  char err[AS_MAXCH] = {};
  const double jd = swe_julday(year, month, day, 12.0, SE_GREG_CAL);
  EXPECT_GE(swe_calc_ut(jd, Body_Of(type), SEFLG_SPEED, xx, err), 0) << err;
  return xx[0];
}

// The day's aspects from the ephemeris: separation on the shorter arc, the
// first of the five angles within 2 degrees.
std::vector<TDayAspect> Oracle_Day(int natal_year, int natal_month, int natal_day, int year, int month, int day) {
  // Recomputes the day without the code under test, in the page's order: transiting planet in the
  // outer loop, natal planet in the inner loop.
  std::vector<TDayAspect> out;
  for (int t : {1, 3, 4, 5}) {
    const double lt = Oracle_Longitude(t, year, month, day);
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10}) {
      // Folds the difference onto the shorter arc, e.g. 358 becomes 2.
      double d = std::fabs(lt - Oracle_Longitude(n, natal_year, natal_month, natal_day));
      if (d > 180) d = 360 - d;
      for (int a : {0, 60, 90, 120, 180}) {
        // The boundary counts, as in Aspect_tra22. The break keeps only the first matching angle,
        // so each planet pair yields at most one aspect.
        if (std::fabs(d - a) <= 2.0) {
          out.push_back({t, a, n});
          break;
        }
      }
    }
  }
  return out;
}

// Rebuilds an aspect's page line from the fixture: the bar of its recomputed weight, the fixture
// text naming the three keys, then the note or '<br>'.
std::string Expected_Line(const TDayAspect& a, bool note) {
  // Indexed by point type: only the transiting types 1, 3, 4, 5 have nominative names, while the
  // instrumental list runs through 10 (Pluto).
  static const char* const nominative[] = {"", "Солнце", "", "Меркурий", "Венера", "Марс"};
  static const char* const instrumental[] = {"",         "Солнцем", "",        "Меркурием", "Венерой", "Марсом",
                                             "Юпитером", "Сатурном", "Ураном", "Нептуном",  "Плутоном"};
  const std::string phrase = a.angle == 0     ? " в соединении с "
                             : a.angle == 60  ? " в секстиле с "
                             : a.angle == 90  ? " в квадратуре с "
                             : a.angle == 120 ? " в тригоне с "
                                              : " в оппозиции с ";
  const int w = Fixture_Weight(a.transit, a.angle, a.natal);
  std::string line;
  if (w > 0) line = "<p><img border=\"0\" src=\"b_blu" + std::to_string(w) + ".gif\" >";
  if (w < 0) line = "<p><img border=\"0\" src=\"b_red" + std::to_string(-w) + ".gif\">";
  line += "Т" + std::to_string(a.transit) + " А" + std::to_string(a.angle) + " Н" + std::to_string(a.natal);
  line += note ? " (" + std::string(nominative[a.transit]) + phrase + instrumental[a.natal] + ") <br>" : "<br>";
  return line;
}

class Vevedur_Page : public ::testing::Test {
 protected:
  // Each test here computes positions, so the ephemeris path is set before it runs.
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

TEST_F(Vevedur_Page, Days_And_Lines_Agree_With_The_Ephemeris_And_The_Theme_Weights) {
  const TThemeTexts texts = TThemeTexts::Parse(Fixture_Theme());
  struct Case {
    int natal_day, natal_month, natal_year, year, month;
    bool note;
  };
  // The months include February of a leap year and of a common year, a 29 February birth date, and
  // dates from 1900 to 2050, with the note both on and off.
  const Case cases[] = {{15, 6, 1990, 2026, 1, true},  {15, 6, 1990, 2024, 2, false}, {15, 6, 1990, 2023, 2, true},
                        {29, 2, 1964, 2025, 4, true},  {1, 1, 1900, 1999, 12, false}, {31, 12, 2000, 2050, 8, true}};
  const char* const genitive[] = {"",      "января",  "февраля",  "марта",   "апреля", "мая",    "июня",
                                  "июля",  "августа", "сентября", "октября", "ноября", "декабря"};
  int aspects_seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "." + std::to_string(c.year));
    TMonthTransits month;
    std::string error;
    ASSERT_TRUE(Compute_Month_Transits(c.natal_year, c.natal_month, c.natal_day, c.year, c.month, month, &error))
        << error;
    const int days = Days_In_Month(c.year, c.month);
    ASSERT_EQ(month.days, days);
    // Aggregate order: theme 2, the birth date as year, month and day, then show_aspects.
    TMonthChoice choice{2, c.natal_year, c.natal_month, c.natal_day, c.note};
    const std::vector<std::string> page = Make_Month_1(choice, month, texts, {}, {});

    // The lines after the picture, up to the legend: one section per day.
    std::size_t i = 0;
    while (i < page.size() && page[i] != "</DIV> ") ++i;
    ++i;
    std::vector<double> oracle_scores;
    for (int k = 1; k <= days; ++k) {
      ASSERT_LT(i, page.size());
      EXPECT_EQ(page[i++], "<p> <br> <b>Прогноз на " + std::to_string(k) + " " + genitive[c.month] + "</b></p>");
      const std::vector<TDayAspect> expected = Oracle_Day(c.natal_year, c.natal_month, c.natal_day, c.year, c.month, k);
      // The computed aspects must match the oracle's list and order before the page lines are
      // compared.
      EXPECT_EQ(month.aspects[k - 1], expected) << "day " << k;
      int sum = 0;
      for (const TDayAspect& a : expected) {
        ASSERT_LT(i, page.size());
        EXPECT_EQ(page[i++], Expected_Line(a, c.note)) << "day " << k;
        sum += Fixture_Weight(a.transit, a.angle, a.natal);
      }
      // A day without aspects gets exactly one line in their place.
      if (expected.empty()) EXPECT_EQ(page[i++], "<p> Аспектов в этот день нет.</p>") << "day " << k;
      // The curve's value is 2.2 times the sum of the fixture weights. The scores are compared
      // with EXPECT_DOUBLE_EQ, which allows 4 units in the last place.
      oracle_scores.push_back(2.2 * sum);
      aspects_seen += static_cast<int>(expected.size());
    }
    // The legend must follow the last day directly, so no extra or missing line can slip in
    // between the days.
    EXPECT_EQ(page[i], "<h1>Обозначения</h1>");
    const std::vector<double> scores = Day_Scores(month, texts);
    ASSERT_EQ(scores.size(), oracle_scores.size());
    for (std::size_t k = 0; k < scores.size(); ++k) EXPECT_DOUBLE_EQ(scores[k], oracle_scores[k]) << k + 1;
  }
  // Keeps the comparisons from passing vacuously on months with few or no aspects.
  EXPECT_GT(aspects_seen, 100);  // the months above are full of aspects
}

// Checks the first and last lines of the page for each theme. A default TThemeTexts has no
// records, so the day lines in between are not checked here. The null error pointer is accepted.
TEST_F(Vevedur_Page, Head_Legend_And_Tail_Are_Laid_Out_Line_By_Line) {
  TMonthTransits month;
  ASSERT_TRUE(Compute_Month_Transits(1990, 6, 15, 2026, 3, month, nullptr));
  const std::vector<std::string> style = {"<style>", "p { font-size: 11pt; }", "</style>"};
  const std::vector<std::string> help = {"<h1>Справка</h1>", "<p>Последняя строка.</p>"};
  struct Case {
    int theme;
    std::string title;
  };
  const Case cases[] = {{1, " Прогноз в личной жизни "}, {2, "Бизнес-прогноз "}, {3, " Прогноз здоровья "}};
  for (const Case& c : cases) {
    const std::vector<std::string> page =
        Make_Month_1(TMonthChoice{c.theme, 1990, 6, 15, true}, month, TThemeTexts{}, style, help);
    // The title appears in <title> and again in <h1>, followed by the month and year in words. The
    // style lines are copied verbatim after the meta line.
    const std::vector<std::string> head = {
        "<html> <head> <title>" + c.title +
            "</title>  <meta content=\"text/html; charset=windows-1251\" http-equiv=\"Content-Type\">",
        "<style>", "p { font-size: 11pt; }", "</style>", "</head> <body bgcolor=\"#FFFFFF\">", "<DIV align=\"center\">",
        "<table border=\"0\" width=\"780\" cellpadding=\"8\"  bgcolor=\"#FF9966\" cellspacing=\"1\">",
        "<tr> <td bgcolor=\"#EEF6FC\">", "<DIV align=\"center\">", "<h1>" + c.title + "на март 2026 года</h1>",
        "<h3> Дата рождения: 15 июня 1990г. </h3>",
        "<img border=\"0\" src=\"Horoscop.jpeg\" width=\"626\" height=\"205\">", "</DIV> ",
        "<p> <br> <b>Прогноз на 1 марта</b></p>"};
    ASSERT_GE(page.size(), head.size());
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(page[i], head[i]) << "line " << i;

    // The help lines sit between the spacer paragraph and the closing tags that end the page.
    const std::vector<std::string> tail = {
        "<h1>Обозначения</h1>",
        "<p>Для наглядности благоприятные указания помечены синими черточками перед текстом, а неблагоприятные - "
        "красными черточками. Их длина соответствует силе влияния этого аспекта. </p>",
        "<table border=\"0\" width=\"100%\">", "<tr><td>",
        "<p><img border=\"0\" src=\"b_blu1.gif\"> 1  Очень слабое позитивное указание <br>",
        "<img border=\"0\" src=\"b_blu2.gif\"> 2  Слабое позитивное указание  <br>",
        "<img border=\"0\" src=\"b_blu3.gif\"> 3  Позитивное указание средней силы  <br>",
        "<img border=\"0\" src=\"b_blu4.gif\"> 4  Сильное позитивное указание <br>",
        "<img border=\"0\" src=\"b_blu5.gif\"> 5  Очень сильное позитивное указание </p>", "</td> <td>",
        " <p> <img border=\"0\" src=\"b_red1.gif\"> -1  Очень слабое негативное указание <br>",
        "<img border=\"0\" src=\"b_red2.gif\"> -2  Слабое негативное указание  <br>",
        "<img border=\"0\" src=\"b_red3.gif\"> -3  Негативное указание средней силы  <br>",
        "<img border=\"0\" src=\"b_red4.gif\"> -4  Сильное негативное указание <br>",
        "<img border=\"0\" src=\"b_red5.gif\"> -5  Очень сильное негативное указание </p>", "</td></tr> </table>",
        "<p> &nbsp; </p>", "<h1>Справка</h1>", "<p>Последняя строка.</p>", "</DIV>",
        "</td></tr> </table> </body> </html>"};
    ASSERT_GE(page.size(), tail.size());
    // The tail is matched from the end, whatever the number of day lines.
    const std::size_t start = page.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(page[start + i], tail[i]) << "tail line " << i;
  }
}

// With every day's aspects cleared, each of May's 31 days gets the no-aspects line, and every
// score is 0.
TEST_F(Vevedur_Page, Month_Without_Aspects_Says_So_Every_Day) {
  TMonthTransits month;
  ASSERT_TRUE(Compute_Month_Transits(1990, 6, 15, 2026, 5, month, nullptr));
  for (auto& day : month.aspects) day.clear();
  const std::vector<std::string> page = Make_Month_1(TMonthChoice{1, 1990, 6, 15, true}, month, TThemeTexts{}, {}, {});
  int empty_days = 0;
  for (const std::string& line : page) empty_days += line == "<p> Аспектов в этот день нет.</p>";
  EXPECT_EQ(empty_days, 31);
  for (double s : Day_Scores(month, TThemeTexts{})) EXPECT_EQ(s, 0.0);
}

// CR LF, LF and CR each end one line. The CR LF pair after 'четыре' counts as a single end, so
// only one empty line follows it, and the last line needs no end at all.
TEST(Vevedur_Text, Lines_Split_At_Every_Line_End_And_Decode) {
  const std::vector<std::string> lines = Text_Lines(Cp("один\r\nдва\nтри\rчетыре\r\n\r\nпять"));
  const std::vector<std::string> expected = {"один", "два", "три", "четыре", "", "пять"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
