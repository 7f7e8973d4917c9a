#include "chart_info.h"

#include "chart_houses.h"
#include "point_texts.h"

#include <algorithm>
#include <initializer_list>

const std::array<std::string_view, kInfoRows * kInfoCols> Info_Labels = {
    // 0, 1: elements
    "Планет ", "Огонь", "Земля", "Воздух", "Вода",
    "в стихиях", "", "", "", "",
    // 2, 3: crosses
    "Планет в квад-", "В кардинальном", "В фиксированном", "В мутабельном", "",
    "ратах качества", "", "", "", "",
    // 4, 5: zones of the zodiac
    "Планет ", "Творчества", "Стабильности", "Трансформации", "",
    "в зонах", "", "", "", "",
    // 6, 7: polarity
    "Планет ", "В мужских", "В женских", "", "",
    "в знаках", "", "", "", "",
    // 8, 9: quadrants of the zodiac
    "Планет в квад- ", "I  Интуиция", "II  Эмоции", "III  Восприятие", "IV  Мышление",
    "рантах Зодиака", "", "", "", "",
    // 10: separator
    "", "", "", "", "",
    // 11, 12: kinds of houses
    "Планет ", "Угловых", "Следующих", "Падающих", "",
    "в домах", "", "", "", "",
    // 13, 14: hemispheres
    "Планет ", "В восточной", "В западной", "Над горизонтом", "Под горизонтом",
    "в полусферах", "", "", "", "",
    // 15, 16: quadrants of houses
    "Планет в квад-", "В I", "Во II", "В III", "В IV",
    "рантах домов", "", "", "", "",
    // 17, 18: zones of houses
    "Планет ", "Творчества", "Стабильности", "Трансформации", "",
    "в зонах", "", "", "", "",
    // 19, 20: trigons of houses
    "Планет в", "Жизни", "Деятельности", "Связи", "Трансформации",
    "тригонах домов", "", "", "", "",
};

namespace {

using TGroups = std::initializer_list<std::initializer_list<int>>;

struct TStatistic {
  bool by_house;
  int count_row;
  TGroups groups;  // columns 1, 2, ...
};

const TStatistic kStatistics[] = {
    {false, 1, {{1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {4, 8, 12}}},
    {false, 3, {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}}},
    {false, 5, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}},
    {false, 7, {{1, 3, 5, 7, 9, 11}, {2, 4, 6, 8, 10, 12}}},
    {false, 9, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
    {true, 12, {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}}},
    {true, 14, {{1, 2, 3, 10, 11, 12}, {4, 5, 6, 7, 8, 9}, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}}},
    {true, 16, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
    {true, 18, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}},
    {true, 20, {{1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {4, 8, 12}}},
};

bool Holds(std::initializer_list<int> set, int value) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

}  // namespace

TInfoTexts Chart_Info_Texts(const TChartPoints& Points, const TCusps& Cusps, int N) {
  // Houses are found afresh among the cusps in a working array of its own; a
  // point in no house (no cusps, an unavailable position) counts in none.
  THouseNumbers houses{};
  Houses_Of_Points(Points, Cusps, houses);

  const int n = std::clamp(N, 0, kVertexEntry + 1);
  TInfoTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(Info_Labels[i]);

  // A chart without houses has no statistics by house: those counts stay
  // empty rather than read as no planet in any house.
  const bool houses_cast = Houses_Cast(Points);
  for (const TStatistic& statistic : kStatistics) {
    if (statistic.by_house && !houses_cast) continue;
    int column = 1;
    for (const auto& group : statistic.groups) {
      int count = 0;
      for (int e = 0; e < n; ++e) {
        const int value = statistic.by_house ? houses[e] : Points[e].Sign;
        if (Holds(group, value)) ++count;
      }
      texts[statistic.count_row * kInfoCols + column] = std::to_string(count);
      ++column;
    }
  }
  return texts;
}

void Compute_Chart_Info(int N) {
  TMainvar7& state = Mainvar7();
  const TInfoTexts texts = Chart_Info_Texts(state.Points_1, state.Cusps_1, N);
  std::copy(texts.begin(), texts.end(), state.Info_Texts.begin());
}
