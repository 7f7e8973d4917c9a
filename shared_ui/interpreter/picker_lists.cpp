/*
 * Builds the pieces of the interpreters' text pickers. Item lists of points, houses, signs and
 * aspect families are paired with value vectors from Picker_Range or Aspect_Family_Codes and
 * wrapped by Pick_List. Aspect_Pick_Table puts three such lists together. Aspect_Family_Items and
 * Aspect_Family_Codes list each family in the same order: the item at a position carries the code
 * at that position.
 */
#include "picker_lists.h"

#include <string>

#include "mainvar7.h"

namespace {
const char* const kRoman[13] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
}  // namespace

// Entries 13 and 14 of names are empty because the nodes take `north` and `south`. p stops at 18,
// the last index of names. For example, Picker_Points(1, 14) gives fourteen items, the last two
// being the node names.
QStringList Picker_Points(int first, int last, const char* north, const char* south) {
  static const char* names[19] = {"",          "  Солнце",  "  Луна",          "  Меркурий",      "  Венера",
                                  "  Марс",    "  Юпитер",  "  Сатурн",        "  Уран",          "  Нептун",
                                  "  Плутон",  "  Хирон",   "  Прозерпина",    "",                "",
                                  "  Белая Луна", "  Черная Луна", "  Колесо Фортуны", "  Крест Судьбы"};
  QStringList items;
  for (int p = first; p <= last && p <= 18; ++p)
    items << QString::fromUtf8(p == 13 ? north : p == 14 ? south : names[p]);
  return items;
}

std::vector<int> Picker_Range(int first, int last) {
  std::vector<int> v;
  // Empty when last is below first.
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

QStringList Picker_Houses(const char* form, int width) {
  QStringList items;
  // With the default form and width 0, the first item is "  I дом". A positive width right-aligns
  // the numeral in that many characters.
  for (int i = 1; i <= 12; ++i) items << QString::fromUtf8(form).arg(QString::fromLatin1(kRoman[i]), width);
  return items;
}

QStringList Picker_Signs() {
  QStringList items;
  for (int i = 1; i <= 12; ++i) {
    // The name is taken by its size, so it need not end in a null. Index 0 of Sign_Names is
    // skipped.
    const auto& name = Sign_Names[static_cast<std::size_t>(i)];
    items << QStringLiteral("  ") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  return items;
}

TPickList Pick_List(const QString& heading, QStringList items, std::vector<int> values, int key, bool required) {
  TPickList l;
  l.heading = heading;
  l.items = std::move(items);
  l.values = std::move(values);
  l.key = key;
  l.required = required;
  return l;
}

QStringList Aspect_Family_Items(TAspectFamily family) {
  switch (family) {
    case TAspectFamily::Major:
      return {QStringLiteral(" Соединение"), QStringLiteral(" Секстиль"), QStringLiteral(" Квадратура"),
              QStringLiteral(" Тригон"), QStringLiteral(" Оппозиция")};
    case TAspectFamily::Minor:
      return {QStringLiteral(" Полусекстиль          30гр"), QStringLiteral(" Полуквадрат           45гр"),
              QStringLiteral(" Полутораквадрат  135гр"), QStringLiteral(" Квиконс                 150гр")};
    case TAspectFamily::Creative:
      return {QStringLiteral(" Дециль                      36гр"), QStringLiteral(" Квинтиль                   72гр"),
              QStringLiteral(" Полутораквинтиль  108гр"), QStringLiteral(" Биквинтиль              144гр")};
    case TAspectFamily::Karmic:
      return {QStringLiteral(" Полунонагон    20гр"), QStringLiteral(" Нонагон            40гр"),
              QStringLiteral(" Бинонагон        80гр"), QStringLiteral(" Сентагон         100гр")};
  }
  // Reached only for a value outside the enum; the list is then empty.
  return {};
}

std::vector<int> Aspect_Family_Codes(TAspectFamily family) {
  switch (family) {
    case TAspectFamily::Major: return {0, 60, 90, 120, 180};
    case TAspectFamily::Minor: return {30, 45, 135, 150};
    case TAspectFamily::Creative: return {36, 72, 108, 144};
    case TAspectFamily::Karmic: return {20, 40, 80, 100};
  }
  // As above, an empty list for a value outside the enum.
  return {};
}

QStringList Picker_Hint(const char* first) {
  return {QString::fromUtf8(first), QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};
}

TTextPickerTable Aspect_Pick_Table(const QString& caption, TAspectFamily family, const char* prefix,
                                   const QStringList& points) {
  TTextPickerTable s;
  s.caption = caption;
  // The point values are 1-based positions in `points`, not chart point numbers.
  const std::vector<int> numbers = Picker_Range(1, static_cast<int>(points.size()));
  // Keys index TTextKeys from 0, so keys 2, 3 and 6 are the K3, K4 and K7 of the header.
  s.lists.push_back(Pick_List(QStringLiteral("Планеты"), points, numbers, 2, true));
  s.lists.push_back(Pick_List(QStringLiteral("Аспекты"), Aspect_Family_Items(family), Aspect_Family_Codes(family), 3,
                              true));
  s.lists.push_back(Pick_List(QStringLiteral("Планеты"), points, numbers, 6, true));
  s.hints = Picker_Hint("Выберите мышкой в левом и правом окнах нужные планеты  и аспект,");
  s.adjust = {Adjust_Point_Pair(2, 6)};
  const std::string p = prefix;
  // The prefix is copied into the lambda, so the caller's pointer need not outlive the table. For
  // example, "A_P" with k[2] = 5 gives "A_P5.DOC". The second argument is ignored.
  s.file_name = [p](const TTextKeys& k, const std::string&) { return p + std::to_string(k[2]) + ".DOC"; };
  return s;
}
