/*
 * Supplies what the cycle programs share: genitive point names for messages, the text of a moment
 * label, the ephemeris file prefix for a point type, the years the ephemeris files in a folder
 * cover, and the user messages for a period year that cannot be read or falls outside those years.
 * Ephemeris_Years lists the folder, turns each matching file name into the first year of its file,
 * joins files that follow each other into runs and returns one run. Year_Outside_Message then
 * words the refusal from that run, including the case where no file matched.
 */
#include "cycle_common.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "files.h"
#include "return_search.h"

// Entry 0 is empty so that a point number indexes the table directly; the 48 entries cover points
// 1..47.
const std::array<std::string_view, 48> Point_Names_Genitive = {
    "",
    "Солнца",         "Луны",           "Меркурия",       "Венеры",         "Марса",
    "Юпитера",        "Сатурна",        "Урана",          "Нептуна",        "Плутона",
    "Хирона",         "Прозерпины",     "Сев.Лун.Узла",   "Юж.Лун.Узла",    "Бел.Луны",
    "Черн.Луны",      "Колеса Фортуны", "Креста Судьбы",  "Цереры",         "Паллады",
    "Юноны",          "Весты",          "Купидоны",       "Гадеса",         "Зевса",
    "Кроноса",        "Аполлона",       "Адметоса",       "Вулкана",        "Посейдона",
    "Вертекса",
    "Куспида I дома", "Куспида II дома", "Куспида III дома", "Куспида IV дома", "Куспида V дома",
    "Куспида VI дома", "Куспида VII дома", "Куспида VIII дома", "Куспида IX дома", "Куспида X дома",
    "Куспида XI дома", "Куспида XII дома",
    "Asc",            "Dsc",            "MC",             "IC"};

QString Genitive_Name(int point) {
  // Any number outside 1..47, 0 included, gives an empty string instead of reading past the table.
  if (point < 1 || point > 47) return QString();
  const std::string_view n = Point_Names_Genitive[static_cast<std::size_t>(point)];
  // The view is decoded as UTF-8 using its own length.
  return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

QString Moment_Label_Text(const std::string& date_text, const std::string& time_text) {
  // Example: "01.02.2000" plus two blanks is 12 characters, so nothing is cut; "12:30:00" then
  // brings it to 20. A shorter date such as "1.2.2000" is not padded past its two blanks, so that
  // label is 18 characters.
  return ((QString::fromStdString(date_text) + QStringLiteral("  ")).left(12) + QString::fromStdString(time_text))
      .left(20);
}

// Every type outside 19..22, including out-of-range values, gets "sepl".
std::string Ephemeris_File_Prefix(int type) { return type >= 19 && type <= 22 ? "seas" : "sepl"; }

TYearRange Ephemeris_Years(const std::string& folder, const std::string& prefix, int near_year) {
  const QDir dir(QString::fromStdString(Resolve_Path(folder)));
  // Anchored: the prefix, then "_" or "m" (capture 1), then exactly two digits (capture 2), then
  // ".se1". The prefix is inserted as is.
  const QRegularExpression name(QStringLiteral("^%1(_|m)(\\d\\d)\\.se1$").arg(QString::fromStdString(prefix)),
                                QRegularExpression::CaseInsensitiveOption);
  // First year of each file's 600 years.
  std::vector<int> starts;
  // Only regular files are listed; names that do not match are skipped.
  for (const QString& f : dir.entryList(QDir::Files)) {
    const QRegularExpressionMatch m = name.match(f);
    if (!m.hasMatch()) continue;
    const int hundreds = m.captured(2).toInt();
    // Example: "sepl_18.se1" starts at 1800 and "seplm06.se1" at -600. "m00" and "_00" both give
    // 0.
    starts.push_back(m.captured(1).compare(QStringLiteral("m"), Qt::CaseInsensitive) == 0 ? -100 * hundreds
                                                                                          : 100 * hundreds);
  }
  // Sorting and removing duplicates gives each start once, in rising order, which the run scan
  // below needs.
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  // Both begin invalid (0..-1), so an empty folder returns an invalid range.
  TYearRange best, holding;
  // Each pass takes one run and moves i past its last start, so every start belongs to exactly one
  // run.
  for (std::size_t i = 0; i < starts.size();) {
    std::size_t j = i;
    while (j + 1 < starts.size() && starts[j + 1] == starts[j] + 600) ++j;
    // Example: starts 600, 1200, 1800 give 601..2398; a lone 1800 gives 1801..2398.
    const TYearRange run{starts[i] + 1, starts[j] + 599 - 1};
    // A later run of equal width does not replace an earlier one, so ties keep the lower run.
    if (run.last - run.first > best.last - best.first || !best.Valid()) best = run;
    // Runs can overlap when starts are less than 600 apart; if several hold the year, the last one
    // in sorted order is kept.
    if (run.Holds(near_year)) holding = run;
    i = j + 1;
  }
  // The run holding the year wins, then the widest run; with no files the result stays invalid.
  return holding.Valid() ? holding : best;
}

bool Read_Period_Year(const QString& text, int& year, QString& error) {
  std::string message;
  // The field name given to Parse_Year_Field lets its message name the field.
  if (Parse_Year_Field(text.toStdString(), "Начало периода", year, message)) return true;
  // On failure the parser's message is padded with blanks and followed by the sentence saying the
  // motion was not computed.
  error = QStringLiteral("   %1 Движение планеты не рассчитано.   ").arg(QString::fromStdString(message));
  return false;
}

QString Year_Outside_Message(int year, const TYearRange& range) {
  // An invalid range means no ephemeris file matched, so the message reports the missing files
  // instead of a span.
  if (!range.Valid())
    return QStringLiteral("   Нет файлов эфемерид в системной папке: расчет невозможен   ");
  // Example: year 3100 with the range 601..2398 reads "Год 3100 вне диапазона эфемерид: допустимы
  // годы от 601 до 2398".
  return QStringLiteral("   Год %1 вне диапазона эфемерид: допустимы годы от %2 до %3   ")
      .arg(year)
      .arg(range.first)
      .arg(range.last);
}
