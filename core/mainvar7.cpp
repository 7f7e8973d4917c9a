#include "mainvar7.h"

#include <memory>

#include "text_codec.h"

namespace {
std::unique_ptr<TMainvar7>& Instance() {
  static std::unique_ptr<TMainvar7> instance = std::make_unique<TMainvar7>();
  return instance;
}
}  // namespace

TMainvar7& Mainvar7() { return *Instance(); }

void Reset_Mainvar7() { Instance() = std::make_unique<TMainvar7>(); }

std::string Glyph_Text(unsigned char code) {
  const char byte = static_cast<char>(code);
  return Cp1251_To_Utf8(std::string_view(&byte, 1));
}

const std::array<std::string_view, 48> Point_Names = {
    "Солнце",          "Луна",            "Меркурий",        "Венера",
    "Марс",            "Юпитер",          "Сатурн",          "Уран",
    "Нептун",          "Плутон",          "Хирон",           "Прозерпина",
    "Сев.Лун.Узел",    "Юж.Лун.Узел",     "Белая Луна",      "Черная Луна",
    "Колесо Фортуны",  "Крест Судьбы",    "Церера",          "Паллада",
    "Юнона",           "Веста",           "Купидон",         "Гадес",
    "Зевс",            "Кронос",          "Аполлон",         "Адметос",
    "Вулкан",          "Посейдон",        "Вертекс",         "Куспид I дома",
    "Куспид II дома",  "Куспид III дома", "Куспид IV дома",  "Куспид V дома",
    "Куспид VI дома",  "Куспид VII дома", "Куспид VIII дома", "Куспид IX дома",
    "Куспид X дома",   "Куспид XI дома",  "Куспид XII дома", "Точка жизни",
    "Asc",             "Dsc",             "MC",              "IC"};

const std::array<std::string_view, kAspectCount> Aspect_Names = {
    "Соединение", "Полусекстиль", "Полуквинтиль",     "Нонагон", "Полуквадрат",     "Септиль",
    "Секстиль",   "Квинтиль",     "Бинонагон",        "Квадратура", "Сентагон",     "Бисептиль",
    "Полутораквинтиль", "Тригон", "Полутораквадрат", "Биквинтиль", "Квиконс",       "Оппозиция"};

const std::array<std::string_view, 13> Sign_Names = {
    "",     "Овен", "Телец",   "Близнецы", "Рак",     "Лев",   "Дева",
    "Весы", "Скорпион", "Стрелец", "Козерог", "Водолей", "Рыбы"};

const std::array<std::string_view, 13> House_Numerals = {
    "",      "    I", "   II", "  III", "   IV", "    V", "   VI",
    "  VII", " VIII", "   IX", "    X", "   XI", "  XII"};

const std::array<std::string_view, 13> Cusp_Labels_Print = {
    "",     "   I", "  II", " III", "  IV", "   V", "  VI",
    " VII", "VIII", "  IX", "   X", "  XI", " XII"};

const std::array<std::string_view, 14> House_Score_Headings = {
    "",     "  I", "  II", " III", "  IV", "  V", "  VI",
    " VII", " VIII", " IX", "   X", "  XI ", " XII", "I"};

const std::array<std::string_view, kHouseSystemCount> House_System_Names = {
    "Плацидуса",
    "Коха",
    "Топоцентрическая",
    "Региомонтануса",
    "Кампануса",
    "Моринуса",
    "Меридианная",
    "Порфирия",
    "Брахмагупты",
    "Медицинская",
    "Равная от Асц",
    "Равная от МС",
    "Равная от 0 Овна",
    "Равная от Солнца",
    "Равная от Луны",
    "Равная от Меркурия",
    "Равная от Венеры",
    "Равная от Марса",
    "Равная от Юпитера",
    "Равная от Сатурна",
    "Равная от Урана",
    "Равная от Нептуна",
    "Равная от Плутона",
    "Равная от Хирона",
    "Равная от Прозерпины",
    "Равная от Сев.Лун.узла",
    "Равная от Южн.Лун.узла",
    "Равная от Селены",
    "Равная от Лилит"};

const std::array<std::string_view, kLotCount + 1> Lot_Names = {
    "",
    "Колесо Фортуны",
    "Крест Судьбы",
    "Отца",
    "Матери",
    "Братьев и сестер",
    "Детей",
    "Денег, наследства",
    "Здоровья",
    "Любви и брака",
    "Путешествий",
    "Образов. и воспитания",
    "Славы (репутации)",
    "Конфликтов",
    "Профессии",
    "Судьбы",
    "Оккультизма",
    "Духа",
    "Дружбы",
    "Любви",
    "Стрела богатства",
    "Жребий эмиграции",
    "Собственности",
    "Свадьбы (для мужчин)",
    "Свадьбы (для женщин)",
    "Развода",
    "Удачи",
    "Смерти",
    "Смерти",
    "Убийства"};

namespace {
// Terms of a lot formula: a point number 1..53, the ascendant, or a cusp.
constexpr int kAsc = -1;
constexpr int Cusp(int k) { return 100 + k; }
constexpr int Sun = 1, Moon = 2, Mercury = 3, Venus = 4, Mars = 5, Jupiter = 6, Saturn = 7,
              Uranus = 8, Neptune = 9, Fortune = 17;

constexpr unsigned char Term_Glyph(int term) {
  if (term == kAsc) return 0x8D;
  if (term > 100) return static_cast<unsigned char>('0' + (term - 100));
  return Point_Glyphs[term];
}

struct TFormula {
  int a;
  char s1;
  int b;
  char s2;
  int c;
};

constexpr std::array<unsigned char, 5> Spell(TFormula f) {
  return {Term_Glyph(f.a), static_cast<unsigned char>(f.s1), Term_Glyph(f.b),
          static_cast<unsigned char>(f.s2), Term_Glyph(f.c)};
}

constexpr TFormula kDay[kLotCount + 1] = {
    {0, ' ', 0, ' ', 0},
    {kAsc, '+', Moon, '-', Sun},          {kAsc, '+', Mars, '-', Saturn},
    {kAsc, '+', Saturn, '-', Sun},        {kAsc, '+', Moon, '-', Venus},
    {kAsc, '+', Jupiter, '-', Saturn},    {kAsc, '+', Moon, '-', Jupiter},
    {kAsc, '+', Moon, '-', Saturn},       {kAsc, '+', Mars, '-', Saturn},
    {kAsc, '+', Venus, '-', Sun},         {kAsc, '+', Mercury, '-', Moon},
    {kAsc, '+', Moon, '-', Mercury},      {kAsc, '+', Jupiter, '-', Sun},
    {kAsc, '+', Mars, '-', Jupiter},      {kAsc, '+', Moon, '-', Sun},
    {kAsc, '+', Mercury, '-', Uranus},    {kAsc, '+', Neptune, '-', Uranus},
    {kAsc, '+', Sun, '-', Moon},          {kAsc, '+', Moon, '-', Uranus},
    {kAsc, '+', Venus, '-', Jupiter},     {kAsc, '-', Moon, '+', Cusp(2)},
    {kAsc, '+', Sun, '-', Mars},          {kAsc, '+', Moon, '-', Saturn},
    {kAsc, '+', Venus, '-', Saturn},      {kAsc, '+', Venus, '-', Sun},
    {kAsc, '+', Venus, '-', Cusp(7)},     {kAsc, '+', Fortune, '-', Saturn},
    {Cusp(8), '-', Moon, '+', Saturn},    {Cusp(8), '-', Moon, '+', kAsc},
    {Mercury, '-', Mars, '+', Saturn}};

constexpr TFormula kNight[kLotCount + 1] = {
    {0, ' ', 0, ' ', 0},
    {kAsc, '-', Moon, '+', Sun},          {kAsc, '-', Mars, '+', Saturn},
    {kAsc, '-', Saturn, '+', Sun},        {kAsc, '-', Moon, '+', Venus},
    {kAsc, '-', Jupiter, '+', Saturn},    {kAsc, '-', Moon, '+', Jupiter},
    {kAsc, '-', Moon, '+', Saturn},       {kAsc, '-', Mars, '+', Saturn},
    {kAsc, '-', Venus, '+', Sun},         {kAsc, '-', Mercury, '+', Moon},
    {kAsc, '-', Moon, '+', Mercury},      {kAsc, '-', Jupiter, '+', Sun},
    {kAsc, '-', Mars, '+', Jupiter},      {kAsc, '-', Moon, '+', Sun},
    {kAsc, '-', Mercury, '+', Uranus},    {kAsc, '-', Neptune, '+', Uranus},
    {kAsc, '-', Sun, '+', Moon},          {kAsc, '-', Moon, '+', Uranus},
    {kAsc, '-', Venus, '+', Jupiter},     {kAsc, '-', Venus, '+', Cusp(2)},
    {kAsc, '-', Jupiter, '+', Mars},      {kAsc, '-', Moon, '+', Saturn},
    {kAsc, '+', Venus, '-', Saturn},      {kAsc, '+', Venus, '-', Sun},
    {kAsc, '+', Venus, '-', Cusp(7)},     {kAsc, '+', Fortune, '-', Saturn},
    {Cusp(8), '-', Moon, '+', kAsc},      {Cusp(8), '-', Moon, '+', kAsc},
    {Mercury, '+', Mars, '-', Saturn}};

std::array<std::array<unsigned char, 5>, kLotCount + 1> Spell_All(const TFormula (&f)[kLotCount + 1]) {
  std::array<std::array<unsigned char, 5>, kLotCount + 1> out{};
  for (int l = 1; l <= kLotCount; ++l) out[l] = Spell(f[l]);
  return out;
}
}  // namespace

const std::array<std::array<unsigned char, 5>, kLotCount + 1> Lot_Day_Formulas = Spell_All(kDay);
const std::array<std::array<unsigned char, 5>, kLotCount + 1> Lot_Night_Formulas =
    Spell_All(kNight);

const std::array<std::string_view, 18> House_Strength_Labels = {
    "",
    "Планеты в доме",
    "Асп. Ст. Альмут. с Мл. Альмут.",
    "Асп. Ст. Альм. со Ст. Сигнифик.",
    "Асп. Ст. Альмут. с Мл. Сигниф.",
    "Асп. Ст. Альмут. с план. в доме",
    "Асп. Мл. Альмут. со Ст. Сигниф.",
    "Асп. Мл. Альмут. с Мл. Сигниф.",
    "Асп. Мл. Альмут. с план. в доме",
    "Асп. Ст. Сигниф. с Мл. Сигниф.",
    "Асп. Ст. Сигниф. с план. в доме",
    "Асп. Мл. Сигниф. с план. в доме",
    "Асп. куспида со Ст. Альмутеном",
    "Асп. куспида с Мл. Альмутеном",
    "Асп. куспида со Ст. Сигнификат.",
    "Асп. куспида с Мл. Сигнификат.",
    "Асп. куспида с планетами в доме",
    "      Общая cумма"};  // the "c" of the last word is Latin

const std::array<std::string_view, 13> Role_Genitives = {
    "",          "мужчины",  "женщины", "партнера А", "партнера Б", "начальника", "подчиненного",
    "родителя",  "ребенка",  "учителя", "ученика",    "мастера",    "клиента"};
