#include "stars.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string>

#include "text_codec.h"
#include "time_angles.h"

const std::array<TStarRecord, kStarCount> Star_Records = {{
    {1, 2, 1, 51, 45, "Денеб-Кейтос", "бета Кита", "Сатурн"},
    {2, 1, 8, 31, 46, "Альгениб", "альфа Пегаса", "Марс-Меркурий"},
    {3, 2, 13, 40, 46, "Сиррах", "альфа Андромеды", "Юпитер-Венера"},
    {4, 3, 21, 17, 44, "Батен Кейтос", "дзета Кита", "Сатурн"},
    {5, 2, 29, 46, 50, "Мирах", "бета Андромеды", "Венера"},
    {6, 2, 30, 50, 52, "Мира", "омикрон Кита", "Сатурн-Юпитер"},
    {7, 3, 33, 17, 50, "Эль-Шаратан", "бета Овна", "Марс-Сатурн"},
    {8, 2, 36, 59, 48, "Эль-Нат", "альфа Овна", "Марс-Сатурн"},
    {9, 1, 37, 7, 51, "Шедар", "альфа Кассиопеи", "Сатурн-Венера"},
    {10, 2, 43, 34, 55, "Альмах", "гамма Андромеды", "Венера-Марс"},
    {11, 1, 43, 38, 50, "Менкар", "альфа Кита", "Сатурн"},
    {12, 3, 52, 50, 50, "Занрак", "гамма Эридана", "Сатурн"},
    {13, 2, 55, 28, 59, "Алголь", "бета Персея", "Уран-Марс"},
    {14, 3, 59, 19, 53, "Альциона", "эта Тельца", "Луна-Марс"},
    {15, 4, 64, 6, 51, "Гиады", "каппа Тельца", "Уран-Нептун"},
    {16, 4, 67, 47, 48, "Сев.гл.Тельца", "эпсилон Тельца", "Венера-Луна"},
    {17, 1, 69, 5, 50, "Альдебаран", "альфа Тельца", "Марс"},
    {18, 1, 76, 7, 43, "Ригель", "бета Ориона", "Марс-Юпитер"},
    {19, 2, 80, 16, 48, "Беллатрикс", "гамма Ориона", "Марс-Меркурий"},
    {20, 1, 81, 10, 66, "Капелла", "альфа Возничего", "Меркурий-Марс"},
    {21, 3, 81, 29, 33, "Факт", "альфа Голубя", "Меркурий-Венера"},
    {22, 2, 87, 54, 51, "Полярн звезда", "альфа М.Медведицы", "Солнце-Венера"},
    {23, 1, 88, 4, 49, "Бетельгейзе", "альфа Ориона", "Марс-Меркурий"},
    {24, 2, 89, 13, 66, "Менкалинам", "бета Возничего", "Юпитер-Марс"},
    {25, 2, 98, 24, 52, "Альхена", "гамма Близнецов", "Венера-Юпитер"},
    {26, 1, 103, 23, 40, "Сириус", "альфа Большого Пса", "Марс-Юпитер"},
    {27, 1, 104, 16, 18, "Канопус", "альфа Киля", "Юпитер-Сатурн"},
    {28, 2, 109, 33, 18, "Кастор", "альфа Близнецов", "Меркурий-Юпитер"},
    {29, 1, 112, 35, 55, "Поллукс", "бета Близнецов", "Марс"},
    {30, 1, 115, 10, 47, "Процион", "альфа Малого Пса", "Марс-Меркурий"},
    {31, 6, 126, 34, 52, "Ясли", "эпсилон Рака", "Луна-Марс"},
    {32, 5, 126, 50, 52, "Сев. Аселлус", "гамма Рака", "Солнце- Марс"},
    {33, 4, 128, 1, 51, "Южный Аселлус", "дельта Рака", "Солнце-Марс"},
    {34, 2, 132, 24, 51, "Кохаб", "бета М. Медведицы", "Марс"},
    {35, 4, 132, 56, 49, "Сертан (Ахубес)", "альфа Рака", "Марс-Сатурн"},
    {36, 2, 134, 27, 45, "Духбе", "альфа Б.Медведицы", "Марс"},
    {37, 2, 138, 41, 46, "Мерак", "бета Б. Медведицы", "Марс"},
    {38, 3, 140, 0, 51, "Расэлязед", "эпсилон Льва", "Марс-Сатурн"},
    {39, 1, 146, 36, 44, "Альфард", "альфа Гидры", "Сатурн-Нептун"},
    {40, 1, 149, 8, 48, "Регул", "альфа Льва", "Юпитер-Марс"},
    {41, 2, 149, 41, 51, "Фегда", "гамма Б.Медведицы", "Уран-Нептун"},
    {42, 2, 158, 9, 51, "Алиот", "эпсилон Б.Медвед.", "Марс"},
    {43, 3, 160, 35, 48, "Зосма", "дельта Льва", "Сатурн-Венера"},
    {44, 2, 164, 52, 52, "Мицар", "дзета Б.Медведицы", "Марс"},
    {45, 2, 170, 57, 46, "Денебола", "бета Льва", "Уран-Венера"},
    {46, 2, 176, 8, 51, "Бенетнаш", "бета Б. Медведицы", "Уран-Сатурн"},
    {47, 3, 189, 16, 45, "Виндемиатрикс", "эпсилон Девы", "Сатурн-Меркурий"},
    {48, 2, 192, 45, 47, "Альгораб", "дельта Ворона", "Марс-Сатурн"},
    {49, 1, 203, 8, 47, "Спика", "альфа Девы", "Венера-Марс"},
    {50, 1, 203, 32, 41, "Арктур", "альфа Волопаса", "Юпитер-Марс"},
    {51, 1, 221, 11, 50, "Южный Крест", "альфа,бета Креста", "Юпитер"},
    {52, 2, 221, 32, 38, "Гемма", "альфа Сев. Короны", "Венера-Меркурий"},
    {53, 2, 224, 23, 50, "Южные Весы", "альфа Весов", "Марс-Сатурн"},
    {54, 2, 228, 40, 48, "Сeверные Весы", "бета Весов", "Юпитер-Меркурий"},
    {55, 2, 231, 23, 44, "Унук", "альфа Змеи", "Марс-Сатурн"},
    {56, 1, 233, 6, 63, "Бета Центавра", "бета Центавра", "Венера-Юпитер"},
    {57, 1, 238, 51, 45, "Бунгула", "альфа Центавра", "Венера-Юпитер"},
    {58, 3, 241, 51, 53, "Акраб", "дельта Скорпиона", "Марс-Сатурн"},
    {59, 1, 249, 3, 50, "Антарес", "альфа Скорпиона", "Марс-Юпитер"},
    {60, 3, 255, 27, 50, "Рас Альгети", "альфа Геркулеса", "Марс-Венера"},
    {61, 2, 261, 42, 42, "Рас Альхаге", "альфа Змееносца", "Сатурн-Венера"},
    {62, 2, 263, 57, 49, "Лезатх", "ипсилон Скорпиона", "Марс-Меркурий"},
    {63, 2, 267, 12, 50, "Этамин", "гамма Дракона", "Юпитер-Марс"},
    {64, 3, 275, 41, 50, "Лук Стрельца", "лямбда Стрельца", "Юпитер-Марс"},
    {65, 4, 282, 46, 49, "Голова Стрельца", "кси Стрельца", "Солнце-Юпитер"},
    {66, 1, 284, 36, 44, "Вега", "альфа Лиры", "Меркурий-Нептун"},
    {67, 1, 301, 4, 44, "Альтаир", "альфа Орла", "Меркурий-Юпитер"},
    {68, 4, 321, 6, 28, "Денеб Альгети", "гамма Козерога", "Сатурн-Юпитер"},
    {69, 1, 333, 9, 50, "Фомальгаут", "альфа Южной Рыбы", "Меркурий-Нептун"},
    {70, 2, 334, 46, 31, "Денеб Лебедя", "альфа Лебедя", "Меркурий-Венера"},
    {71, 1, 344, 35, 34, "Ахернар", "альфа Эридана", "Юпитер-Уран"},
    {72, 2, 352, 49, 45, "Маркап", "альфа Пегаса", "Меркурий-Марс"},
    {73, 2, 358, 43, 44, "Шеат", "бета Пегаса", "Сатурн"},
}};

namespace {

// The 57-character texts, built once from the records.
const std::array<std::string, kStarCount + 1>& Texts() {
  static const std::array<std::string, kStarCount + 1> texts = [] {
    std::array<std::string, kStarCount + 1> t;
    for (const TStarRecord& r : Star_Records) {
      std::string number = std::to_string(r.Number);
      if (number.size() < 2) number.insert(0, 1, ' ');
      t[static_cast<std::size_t>(r.Number)] = Fit_Field(r.Name, 15) + " " +
                                              Fit_Field(r.Designation, 18) + " " +
                                              std::to_string(r.MagClass) + "  " +
                                              Fit_Field(r.Rulers, 15) + "  " + number;
    }
    return t;
  }();
  return texts;
}

// The part of a star's text in characters first..first+count-1 (1-based);
// every character of these texts is one code point.
std::string_view Text_Columns(std::string_view text, int first, int count) {
  std::size_t begin = 0;
  int column = 1;
  auto advance = [&](std::size_t& pos) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    pos += c < 0x80 ? 1 : (c < 0xE0 ? 2 : (c < 0xF0 ? 3 : 4));
  };
  while (column < first && begin < text.size()) {
    advance(begin);
    ++column;
  }
  std::size_t end = begin;
  for (int i = 0; i < count && end < text.size(); ++i) advance(end);
  return text.substr(begin, end - begin);
}

// The table's columns of each star's text: name, designation, class digit,
// rulers and number, cut once.
using TStarColumns = std::array<std::string_view, 5>;
const std::array<TStarColumns, kStarCount + 1>& Columns() {
  static const std::array<TStarColumns, kStarCount + 1> columns = [] {
    std::array<TStarColumns, kStarCount + 1> c;
    for (int n = 1; n <= kStarCount; ++n) {
      const std::string_view text = Texts()[static_cast<std::size_t>(n)];
      c[static_cast<std::size_t>(n)] = {Text_Columns(text, 1, 15), Text_Columns(text, 17, 18),
                                        Text_Columns(text, 36, 1), Text_Columns(text, 39, 15),
                                        Text_Columns(text, 56, 2)};
    }
    return c;
  }();
  return columns;
}

}  // namespace

std::string_view Star_Text(int n) {
  if (n < 1 || n > kStarCount) return {};
  return Texts()[static_cast<std::size_t>(n)];
}

double Star_Longitude(int n, int year) {
  const TStarRecord& r = Star_Records[static_cast<std::size_t>(n - 1)];
  return Norm_Angle(r.Deg + r.Min / 60.0 + (r.AnnualSec / 3600.0) * (year - 1950));
}

void Star_Conjunctions(const TChartPoints& points, const TInData& person, TStarTable& table) {
  // Every cell gets room for its longest text once, so that later charts
  // fill the table without allocating.
  constexpr std::size_t kCellCapacity = 48;
  for (int row = 1; row <= kStarRows; ++row)
    for (int col = 1; col <= 9; ++col) {
      std::string& cell = table[row][col];
      if (cell.capacity() < kCellCapacity) cell.reserve(kCellCapacity);
      if (cell != " ") cell = " ";
    }

  // Each star's longitude in the year of the chart and how close a point
  // must come to it; and, for each whole degree of longitude, the stars
  // whose reach touches it, so that a point is tested only against those
  // (in table order, as if against all).
  std::array<double, kStarCount> star_lon;
  std::array<double, kStarCount> reach;
  std::array<std::array<std::uint64_t, 2>, 360> near{};
  for (int s = 0; s < kStarCount; ++s) {
    star_lon[s] = Star_Longitude(s + 1, person.LocalYear);
    reach[s] = Star_Class_Orbs[Star_Records[static_cast<std::size_t>(s)].MagClass] +
               kBoundaryTolerance;
    // A margin far above the rounding of the test below.
    const double margin = reach[s] + 1e-6;
    const int first = static_cast<int>(std::floor(star_lon[s] - margin));
    const int last = static_cast<int>(std::floor(star_lon[s] + margin));
    for (int d = first; d <= last; ++d)
      near[static_cast<std::size_t>((d % 360 + 360) % 360)][s / 64] |= std::uint64_t{1} << (s % 64);
  }
  constexpr std::array<std::uint64_t, 2> kEveryStar = {~std::uint64_t{0},
                                                      (std::uint64_t{1} << (kStarCount - 64)) - 1};

  int n = 0;
  std::string short_text, long_text;
  for (int p = 1; p <= 43 && n < kStarRows; ++p) {
    const TChartPoint& point = points[p - 1];
    if (point.Unavailable) continue;
    const double lon = point.Longitude;
    // A longitude outside 0..360 is tested against every star.
    const std::array<std::uint64_t, 2>& stars =
        lon >= 0.0 && lon < 360.0 ? near[static_cast<std::size_t>(lon)] : kEveryStar;
    for (std::size_t word = 0; word < stars.size(); ++word)
      for (std::uint64_t m = stars[word]; m != 0 && n < kStarRows; m &= m - 1) {
        const int s = static_cast<int>(word * 64) + std::countr_zero(m);
        double d = std::fabs(lon - star_lon[s]);
        if (d > 180.0) d = 360.0 - d;
        if (d > reach[s]) continue;
        const TStarRecord& star = Star_Records[static_cast<std::size_t>(s)];
        TStarRow& row = table[++n];
        row[1] = Point_Names[p - 1];
        Lon_To_Zodiac_Text(point.Longitude, short_text, long_text);
        row[2] = long_text;
        Lon_To_Zodiac_Text(star_lon[s], short_text, long_text);
        row[3] = long_text;
        const TStarColumns& columns = Columns()[static_cast<std::size_t>(star.Number)];
        for (std::size_t c = 0; c < columns.size(); ++c) row[4 + c] = columns[c];
        char buf[8];
        const auto res = std::to_chars(buf, buf + sizeof buf, p);
        row[9].assign(buf, res.ptr);
      }
  }
}
