/*
 * Builds the monthly forecast page. Compute_Month_Transits finds the natal positions at noon of
 * the birth date and the transit positions at noon of each day of the month, then keeps the major
 * aspects within Transit_Orb as (transit, angle, natal) triples. TThemeTexts::Parse reads a theme
 * file into one weighted text per triple, and TThemeTexts::Missing stands for an absent file. Both
 * the transits and the texts must exist before Day_Scores sums the weights for the curve and
 * Make_Month_1 writes the HTML lines. Each day's aspect triple is looked up by Find_Asp_tra2,
 * which prefixes a coloured bar for its weight.
 */
#include "month_report.h"

#include <cmath>

#include "numbers.h"
#include "positions.h"
#include "text_codec.h"
#include "time_angles.h"

namespace {

// Planet names by point type 1..10: nominative for the transiting planet,
// instrumental for the natal one.
constexpr std::array<const char*, 11> Transit_Names = {
    "", "Солнце", "Луна", "Меркурий", "Венера", "Марс", "Юпитер", "Сатурн", "Уран", "Нептун", "Плутон"};
constexpr std::array<const char*, 11> Natal_Names = {
    "", "Солнцем", "Луной", "Меркурием", "Венерой", "Марсом", "Юпитером", "Сатурном", "Ураном", "Нептуном",
    "Плутоном"};

// Only the five major angles get a phrase. Any other angle yields a single blank.
const char* Aspect_Phrase(int angle) {
  switch (angle) {
    case 0: return " в соединении с ";
    case 60: return " в секстиле с ";
    case 90: return " в квадратуре с ";
    case 120: return " в тригоне с ";
    case 180: return " в оппозиции с ";
    default: return " ";
  }
}

// Index 0 is empty. Make_Month_1 maps a theme outside 1..3 to 1 before indexing.
constexpr std::array<const char*, 4> Theme_Titles = {"", " Прогноз в личной жизни ", "Бизнес-прогноз ",
                                                     " Прогноз здоровья "};
constexpr std::array<const char*, 13> Month_Nominative = {
    "", "январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь", "ноябрь",
    "декабрь"};
constexpr std::array<const char*, 13> Month_Genitive = {
    "", "января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября",
    "декабря"};

// The ten bar prefixes: favourable ones carry a blank before '>', the
// unfavourable ones do not.
constexpr std::array<const char*, 6> Blue_Bars = {
    "",
    "<p><img border=\"0\" src=\"b_blu1.gif\" >",
    "<p><img border=\"0\" src=\"b_blu2.gif\" >",
    "<p><img border=\"0\" src=\"b_blu3.gif\" >",
    "<p><img border=\"0\" src=\"b_blu4.gif\" >",
    "<p><img border=\"0\" src=\"b_blu5.gif\" >"};
constexpr std::array<const char*, 6> Red_Bars = {
    "",
    "<p><img border=\"0\" src=\"b_red1.gif\">",
    "<p><img border=\"0\" src=\"b_red2.gif\">",
    "<p><img border=\"0\" src=\"b_red3.gif\">",
    "<p><img border=\"0\" src=\"b_red4.gif\">",
    "<p><img border=\"0\" src=\"b_red5.gif\">"};

constexpr std::array<const char*, 10> Legend_Lines = {
    "<p><img border=\"0\" src=\"b_blu1.gif\"> 1  Очень слабое позитивное указание <br>",
    "<img border=\"0\" src=\"b_blu2.gif\"> 2  Слабое позитивное указание  <br>",
    "<img border=\"0\" src=\"b_blu3.gif\"> 3  Позитивное указание средней силы  <br>",
    "<img border=\"0\" src=\"b_blu4.gif\"> 4  Сильное позитивное указание <br>",
    "<img border=\"0\" src=\"b_blu5.gif\"> 5  Очень сильное позитивное указание </p>",
    " <p> <img border=\"0\" src=\"b_red1.gif\"> -1  Очень слабое негативное указание <br>",
    "<img border=\"0\" src=\"b_red2.gif\"> -2  Слабое негативное указание  <br>",
    "<img border=\"0\" src=\"b_red3.gif\"> -3  Негативное указание средней силы  <br>",
    "<img border=\"0\" src=\"b_red4.gif\"> -4  Сильное негативное указание <br>",
    "<img border=\"0\" src=\"b_red5.gif\"> -5  Очень сильное негативное указание </p>"};

// Cuts a UTF-8 text to at most `limit` characters.
std::string Cut_Chars(std::string_view text, std::size_t limit) {
  // Counts the characters that Decode_Utf8_At reads from position i and keeps the bytes up to
  // where it stopped, so a multi-byte character is never split.
  std::size_t i = 0;
  std::size_t count = 0;
  char32_t cp = 0;
  while (count < limit && Decode_Utf8_At(text, i, cp)) ++count;
  return std::string(text.substr(0, i));
}

// A header field is up to three characters starting at `column`. The line must reach at least that
// column, and a shorter last field is read as it stands.
bool Key_At(std::string_view line, std::size_t column, int& key) {
  if (line.size() < column + 1) return false;
  return Parse_Int(line.substr(column, 3), key);
}

std::string S(int value) { return std::to_string(value); }

}  // namespace

// This is the Gregorian leap rule: 1900 gives 28 days in February and 2000 gives 29. A month
// outside 1..12 gives 0, which leaves the month with no days.
int Days_In_Month(int year, int month) {
  static constexpr int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) return 29;
  return days[month];
}

// The deviation is discarded. Compute_Month_Transits seeds Res with 255 and reads 255 as no
// aspect.
void Aspect_tra22(std::int32_t& Res, double Transit, double Natal, double Orb) {
  double deviation = 0;
  Res = Find_Major_Aspect(Transit, Natal, Orb, deviation);
}

// Keys 1..5 are favourable weights 1..5, and keys 101..105 are unfavourable weights -1..-5 (103
// gives -3). Any other key weighs 0.
std::int32_t Theme_Weight(int key) {
  if (key >= 1 && key <= 5) return key;
  if (key >= 101 && key <= 105) return 100 - key;
  return 0;
}

// Splits on CR, LF or CRLF, and each pair counts as one break. Empty lines between breaks are
// kept, a final unterminated line is kept, and a trailing break adds no empty line. Each line is
// converted from Windows-1251 to UTF-8.
std::vector<std::string> Text_Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(Cp1251_To_Utf8(bytes.substr(start, i - start)));
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < bytes.size()) lines.push_back(Cp1251_To_Utf8(bytes.substr(start)));
  return lines;
}

// A header is '*' followed by three-character fields at columns 2, 6, 10 and 14: transit point,
// angle, natal point and weight key. The record's text is only the first line after the header.
// That line is cut at '@', then at Theme_Body_Limit bytes, then at a line break, and after
// conversion at Theme_Line_Limit characters.
TThemeTexts TThemeTexts::Parse(std::string_view bytes) {
  TThemeTexts texts;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::size_t next = end;
    if (next < bytes.size()) {
      if (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ++next;
      ++next;
    }
    const std::string_view line = bytes.substr(pos, end - pos);

    // Every line is a candidate header, also one inside another record's
    // body, as a line-by-line reader sees the file.
    int transit = 0, angle = 0, natal = 0, key = 0;
    if (!line.empty() && line[0] == '*' && Key_At(line, 2, transit) && Key_At(line, 6, angle) &&
        Key_At(line, 10, natal) && Key_At(line, 14, key)) {
      const std::array<int, 3> keys = {transit, angle, natal};
      // The first header for a triple wins, and later duplicates are skipped.
      if (texts.records_.find(keys) == texts.records_.end()) {
        std::string_view body = bytes.substr(next);
        const std::size_t at = body.find('@');
        if (at != std::string_view::npos) body = body.substr(0, at);
        if (body.size() > Theme_Body_Limit) body = body.substr(0, Theme_Body_Limit);
        const std::size_t line_end = body.find_first_of("\r\n");
        // The cut at '@' and at the byte limit happens before the line cut, so a long body keeps
        // at most its first line.
        if (line_end != std::string_view::npos) body = body.substr(0, line_end);
        TThemeRecord record;
        record.weight = Theme_Weight(key);
        record.text = Cut_Chars(Cp1251_To_Utf8(body), Theme_Line_Limit);
        texts.records_.emplace(keys, std::move(record));
      }
    }
    pos = next;
  }
  return texts;
}

// An absent file has no records and present_ false. Find_Asp_tra2 then returns an empty text with
// weight 0, and Day_Scores gives 0 for every day.
TThemeTexts TThemeTexts::Missing() {
  TThemeTexts texts;
  texts.present_ = false;
  return texts;
}

const TThemeRecord* TThemeTexts::Find(int transit, int angle, int natal) const {
  const auto it = records_.find({transit, angle, natal});
  return it == records_.end() ? nullptr : &it->second;
}

// A weight of 0 or beyond ±5 gets no bar. A weight of -2, for example, gets b_red2.gif.
std::string Bar_Prefix(int weight) {
  if (weight >= 1 && weight <= 5) return Blue_Bars[weight];
  if (weight >= -5 && weight <= -1) return Red_Bars[-weight];
  return {};
}

void Find_Asp_tra2(const TThemeTexts& texts, int TransitPlanet, int Angle, std::string& Text,
                   std::int32_t& Weight, bool ShowAspect, int NatalPlanet) {
  Weight = 0;
  Text.clear();
  if (!texts.File_Present()) return;
  if (const TThemeRecord* record = texts.Find(TransitPlanet, Angle, NatalPlanet)) {
    Weight = record->weight;
    Text = record->text;
  }
  // A triple missing from the file still gets a line: no bar, no text, only the aspect phrase or
  // "<br>".
  Text = Bar_Prefix(Weight) + Text;
  // With an angle other than the five major ones, the phrase is a single blank between the two
  // names.
  if (ShowAspect && TransitPlanet >= 1 && TransitPlanet <= 10 && NatalPlanet >= 1 && NatalPlanet <= 10) {
    Text += std::string(" (") + Transit_Names[TransitPlanet] + Aspect_Phrase(Angle) + Natal_Names[NatalPlanet] +
            ") <br>";
  } else {
    Text += "<br>";
  }
}

// Positions are stored by point type in out.natal and in each day's array. An invalid month gives
// 0 days, empty vectors and true.
bool Compute_Month_Transits(int natal_year, int natal_month, int natal_day, int year, int month,
                            TMonthTransits& out, std::string* error) {
  out = TMonthTransits{};
  out.year = year;
  out.month = month;
  out.days = Days_In_Month(year, month);
  double decl = 0, speed = 0;
  int sign = 0;
  std::string cause;
  std::vector<int> failed;

  const double natal_x = Date_To_Day(natal_day, natal_month, natal_year, 12, 0, 0);
  for (const int p : Natal_Planets) {
    if (!Point_Position(p, natal_x, out.natal[p], decl, speed, sign, &cause)) failed.push_back(p);
  }
  out.transit.resize(out.days);
  out.aspects.resize(out.days);
  // A failed natal position skips every day. A failed transit position stops the loop after that
  // day's aspects, and the message carries the last cause.
  for (int k = 1; k <= out.days && failed.empty(); ++k) {
    const double x = Date_To_Day(k, month, year, 12, 0, 0);
    auto& lon = out.transit[k - 1];
    for (const int t : Transit_Planets) {
      if (!Point_Position(t, x, lon[t], decl, speed, sign, &cause)) failed.push_back(t);
    }
    for (const int t : Transit_Planets) {
      for (const int n : Natal_Planets) {
        std::int32_t angle = 255;
        Aspect_tra22(angle, lon[t], out.natal[n], Transit_Orb);
        if (angle != 255) out.aspects[k - 1].push_back({t, angle, n});
      }
    }
  }
  if (!failed.empty()) {
    if (error) *error = Ephemeris_Failure_Message(failed, cause);
    return false;
  }
  return true;
}

// Each day's score is its summed weights times 2.2; weights 3 and -1 give 4.4. Triples missing
// from the texts add nothing, and the 2.2 scale is why the curve rounds with a tolerance.
std::vector<double> Day_Scores(const TMonthTransits& month, const TThemeTexts& texts) {
  std::vector<double> scores;
  scores.reserve(month.aspects.size());
  for (const auto& day : month.aspects) {
    int sum = 0;
    for (const TDayAspect& a : day) {
      if (const TThemeRecord* r = texts.Find(a.transit, a.angle, a.natal)) sum += r->weight;
    }
    scores.push_back(2.2 * sum);
  }
  return scores;
}

std::vector<std::string> Make_Month_1(const TMonthChoice& choice, const TMonthTransits& month,
                                      const TThemeTexts& texts, const std::vector<std::string>& style_lines,
                                      const std::vector<std::string>& help_lines) {
  const int theme = (choice.theme >= 1 && choice.theme <= 3) ? choice.theme : 1;
  const std::string title = Theme_Titles[theme];
  // An invalid birth month indexes the empty entry 0, so the birth date line shows no month name.
  const int natal_month = (choice.natal_month >= 1 && choice.natal_month <= 12) ? choice.natal_month : 0;
  std::vector<std::string> page;
  page.push_back("<html> <head> <title>" + title +
                 "</title>  <meta content=\"text/html; charset=windows-1251\" http-equiv=\"Content-Type\">");
  page.insert(page.end(), style_lines.begin(), style_lines.end());
  page.push_back("</head> <body bgcolor=\"#FFFFFF\">");
  page.push_back("<DIV align=\"center\">");
  page.push_back("<table border=\"0\" width=\"780\" cellpadding=\"8\"  bgcolor=\"#FF9966\" cellspacing=\"1\">");
  page.push_back("<tr> <td bgcolor=\"#EEF6FC\">");
  page.push_back("<DIV align=\"center\">");
  page.push_back("<h1>" + title + "на " + Month_Nominative[month.month] + " " + S(month.year) + " года</h1>");
  page.push_back("<h3> Дата рождения: " + S(choice.natal_day) + " " + Month_Genitive[natal_month] + " " +
                 S(choice.natal_year) + "г. </h3>");
  // The picture lies beside the page: a relative name that every viewer
  // resolves, without blanks around it.
  page.push_back("<img border=\"0\" src=\"" + std::string(Month_Picture_Name) +
                 "\" width=\"626\" height=\"205\">");
  page.push_back("</DIV> ");

  // The days come from the aspect list, one section per day in order, with a fixed sentence for a
  // day without aspects.
  for (int k = 1; k <= static_cast<int>(month.aspects.size()); ++k) {
    page.push_back("<p> <br> <b>Прогноз на " + S(k) + " " + Month_Genitive[month.month] + "</b></p>");
    const auto& day = month.aspects[k - 1];
    for (const TDayAspect& a : day) {
      std::string text;
      std::int32_t weight = 0;
      Find_Asp_tra2(texts, a.transit, a.angle, text, weight, choice.show_aspects, a.natal);
      page.push_back(text);
    }
    if (day.empty()) page.push_back("<p> Аспектов в этот день нет.</p>");
  }

  page.push_back("<h1>Обозначения</h1>");
  page.push_back(
      "<p>Для наглядности благоприятные указания помечены синими черточками перед текстом, а неблагоприятные - "
      "красными черточками. Их длина соответствует силе влияния этого аспекта. </p>");
  page.push_back("<table border=\"0\" width=\"100%\">");
  page.push_back("<tr><td>");
  // The first five legend lines are the blue bars and the last five are the red ones, each group
  // in its own column.
  for (int i = 0; i < 5; ++i) page.push_back(Legend_Lines[i]);
  page.push_back("</td> <td>");
  for (int i = 5; i < 10; ++i) page.push_back(Legend_Lines[i]);
  page.push_back("</td></tr> </table>");
  page.push_back("<p> &nbsp; </p>");
  page.insert(page.end(), help_lines.begin(), help_lines.end());
  page.push_back("</DIV>");
  page.push_back("</td></tr> </table> </body> </html>");
  return page;
}
