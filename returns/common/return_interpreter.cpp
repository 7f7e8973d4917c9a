/*
 * Builds the setup of the solar and lunar return interpreter: a switch window of text groups, nine
 * text pickers and the menu that opens them. Return_Interpreter_Menu ties them together by handing
 * the menu a lookup over the tables that Return_Picker_Tables builds once, plus a factory for
 * Return_Switch_Config. Each picker's lists write their chosen values into numbered keys: houses
 * to 0 and 4, points to 2 and 6, the aspect to 3. Its adjusters may refuse a combination, and its
 * file-name function turns the keys into a text file name under the picker's folder.
 */
#include "return_interpreter.h"

#include "interpreter_menu.h"

namespace {

// Indexed by house number 1..12; slot 0 is empty so kRoman[i] needs no offset.
const char* const kRoman[13] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

QStringList Houses() {
  QStringList items;
  // The numeral is right-aligned in a field of 6 so the items line up: house 4 gives four spaces,
  // "IV", then "  дом".
  for (int i = 1; i <= 12; ++i) items << QStringLiteral("%1  дом").arg(QString::fromLatin1(kRoman[i]), 6);
  return items;
}

// Inclusive at both ends, and empty when first > last; Range(1, 4) gives 1, 2, 3, 4.
std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// The 18 points with the node names of a picker.
QStringList Points(const char* north, const char* south) {
  // Indexed by point value; 0 is unused, and 13 and 14 stay empty because the node names come from
  // the caller.
  static const char* const names[19] = {"",           "  Солнце",  "  Луна",       "  Меркурий",     "  Венера",
                                        "  Марс",     "  Юпитер",  "  Сатурн",     "  Уран",         "  Нептун",
                                        "  Плутон",   "  Хирон",   "  Прозерпина", "",               "",
                                        "  Белая Луна", "  Черная Луна", "  Колесо Фортуны", "  Крест Судьбы"};
  QStringList items;
  // Item p-1 stands for value p, which is why Point_Values is Range(1, 18) in the same order.
  for (int p = 1; p <= 18; ++p)
    items << QString::fromUtf8(p == 13 ? north : p == 14 ? south : names[p]);
  return items;
}

// The 18 points, then the Ascendant (32) and the MC (41).
QStringList Points_With_Angles(const char* north, const char* south, const char* asc, const char* mc) {
  // The two angle names go last, matching the 32 and 41 that Angle_Values appends, so item i and
  // value i stay paired across all 20 entries.
  return Points(north, south) << QString::fromUtf8(asc) << QString::fromUtf8(mc);
}
std::vector<int> Point_Values() { return Range(1, 18); }
std::vector<int> Angle_Values() {
  std::vector<int> v = Range(1, 18);
  v.push_back(32);
  v.push_back(41);
  return v;
}

// A list that must be chosen; the picker's heading names the lists.
TPickList List(QStringList items, std::vector<int> values, int key) {
  TPickList l;
  l.items = std::move(items);
  l.values = std::move(values);
  l.key = key;
  l.required = true;
  return l;
}

TPickList House_List(int key) { return List(Houses(), Range(1, 12), key); }

// Values 1..4 stand for the four items in order and go to key 3; the pickers using it pass
// Adjust_Codes the angles 60, 90, 120, 180 in that same order.
TPickList Aspect_List() {
  return List({QStringLiteral("   Секстиль"), QStringLiteral("   Квадратура"), QStringLiteral("   Тригон"),
               QStringLiteral("   Оппозиция")},
              Range(1, 4), 3);
}

// A silent refusal when `bad` holds for the keys.
TPickAdjust Refuse(std::function<bool(const TTextKeys&)> bad) {
  // The predicate is moved into the closure, so each adjuster owns its own copy; the keys are only
  // read, through bad.
  return [bad = std::move(bad)](TTextKeys& k) { return bad(k) ? Refuse_Choice() : Choice_Stands(); };
}

// The captions of the nine pickers, in the order of the menu.
const char* const kSolarCaptions[9] = {
    "Куспиды солярных домов в домах радикса",
    "   Планеты в домах соляра ",
    "   Взаимные соединения  элементов  соляра ",
    "Соединения  планет и др. элементов соляра с планетами радикса",
    " Планеты и другие элементы соляра в домах радикса ",
    "Взаимные аспекты  планет  и  др.  элементов соляра и радикса",
    " Астероиды  в домах соляра ",
    "  Транснептуновые (Уранианские) планеты  в домах соляра ",
    "Взаимные аспекты  других  элементов соляра "};
// Same order as kSolarCaptions; Return_Picker_Tables indexes both with the picker number 0..8.
const char* const kLunarCaptions[9] = {
    "   Куспиды лунарных домов в домах радикса",
    "    Планеты в домах лунара ",
    "   Взаимные соединения  элементов  лунара",
    "   Соединения  планет и др. элементов лунара с планетами радикса",
    "   Планеты и другие элементы лунара в домах радикса ",
    "   Взаимные аспекты  планет  и  др.  элементов лунара и радикса",
    "    Астероиды  в домах лунара",
    "   Транснептуновые (Уранианские) планеты  в домах лунара ",
    "   Взаимные аспекты элементов лунара"};

// The heading over each picker's lists, with "соляра" where the return's
// own word stands.
const char* const kHeadings[9] = {
    "Куспид дома соляра                                     в доме радикса ",
    "  Планеты соляра                                           в домах соляра ",
    "Планеты соляра                 в соединении        с планетами соляра",
    " Планеты соляра               в соединении         с планетами радикса",
    "Планеты соляра                                 в домах радикса ",
    "  Планеты соляра                        в аспекте                   с планетами радикса ",
    " Астероиды соляра                      в домах соляра ",
    " Транснептуновые                                         в домах соляра ",
    "  Планеты соляра                        в аспекте                       с планетами соляра"};

// The returned function ignores its string argument and builds prefix, then the decimal value of
// key `key`, then suffix: File("KU", 0, "_ND.DOC") with k[0] = 5 yields "KU5_ND.DOC".
std::function<std::string(const TTextKeys&, const std::string&)> File(const char* prefix, int key, const char* suffix) {
  const std::string p = prefix, s = suffix;
  return [p, key, s](const TTextKeys& k, const std::string&) { return p + std::to_string(k[key]) + s; };
}

// Default hint set for every picker in the loop below; pickers with a house or asteroid list
// replace it afterwards.
const QStringList kHint = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные планеты,"),
                           QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};
const QStringList kHintHouses = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные планеты и дома,"),
                                 QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};

}  // namespace

TSwitchWindowConfig Return_Switch_Config(TReturnKind kind) {
  TSwitchWindowConfig c;
  c.help_topic = 710;
  c.exit_caption = QStringLiteral("   Выйти");
  c.hint = {QStringLiteral("Щелчком мышки в левом списке укажите элементы, которые Вы хотите"),
            QStringLiteral("включить в итоговый текст  - они будут отмечены птичкой")};
  if (kind == TReturnKind::Solar) {
    c.caption = QStringLiteral("   Настройка интерпретатора соляра");
    c.heading = QStringLiteral("    ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА   СОЛЯРА                                 ТЕКСТЫ В ПОСТАВКЕ  ");
    // Each kind names its own settings file.
    c.settings_file = "Set_Sola.dat";
    // Each box carries a caption, a number and a flag. The solar numbers skip 7, 8 and 11 while
    // the lunar ones run 1..9, so boxes past the sixth do not match by number between the kinds.
    c.boxes = {{QStringLiteral("Куспиды солярных домов в домах радикса"), 1, true},
               {QStringLiteral("Планеты и другие элементы в домах соляра"), 2, true},
               {QStringLiteral("Взаимные соединения элементов соляра"), 3, true},
               {QStringLiteral("Соединения планет и др. эл-тов соляра с планетами радикса"), 4, false},
               {QStringLiteral("Планеты и другие элементы соляра в домах радикса"), 5, false},
               {QStringLiteral("Взаимные аспекты планет и др. элементов соляра и радикса"), 6, false},
               {QStringLiteral("Астероиды Церера, Паллада, Юнона, Веста в домах соляра"), 9, false},
               {QStringLiteral("Транснептуновые (Уранианские) планеты в домах соляра"), 10, false},
               {QStringLiteral("Взаимные аспекты элементов соляра"), 12, false}};
  } else {
    c.caption = QStringLiteral("   Настройка интерпретатора");
    c.heading = QStringLiteral("    ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА   ЛУНАРА                                   ТЕКСТЫ В ПОСТАВКЕ  ");
    c.settings_file = "Set_Luna.dat";
    c.boxes = {{QStringLiteral("Куспиды лунарных домов в домах радикса"), 1, true},
               {QStringLiteral("Планеты и другие элементы в домах лунара"), 2, true},
               {QStringLiteral("Взаимные соединения элементов лунара"), 3, true},
               {QStringLiteral("Соединения планет и др. эл-тов лунара с планетами радикса"), 4, false},
               {QStringLiteral("Планеты и другие элементы лунара в домах радикса"), 5, false},
               {QStringLiteral("Взаимные аспекты планет и др. элементов лунара и радикса"), 6, false},
               {QStringLiteral("Астероиды Церера, Паллада, Юнона, Веста"), 7, false},
               {QStringLiteral("Транснептуновые (Уранианские) планеты"), 8, false},
               {QStringLiteral("Взаимные аспекты элементов лунара"), 9, false}};
  }
  return c;
}

std::vector<TTextPickerTable> Return_Picker_Tables(TReturnKind kind) {
  const bool solar = kind == TReturnKind::Solar;
  const QString word = solar ? QStringLiteral("соляра") : QStringLiteral("лунара");
  std::vector<TTextPickerTable> t(9);
  // Fields shared by all nine pickers come first; the per-picker blocks below overwrite hints
  // where they differ.
  for (std::size_t i = 0; i < t.size(); ++i) {
    TTextPickerTable& p = t[i];
    p.folder = solar ? "T_SOLAR\\" : "T_LUNAR\\";
    p.hints = kHint;
    p.caption = QString::fromUtf8(solar ? kSolarCaptions[i] : kLunarCaptions[i]);
    // Each group of the heading's words stands over the list it names.
    p.heading = Heading_Pieces(QString::fromUtf8(kHeadings[i]).replace(QStringLiteral("соляра"), word));
  }
  // Value 14 is the south node in Points, so this refuses it as the first point.
  const TPickAdjust no_south_node = Refuse([](const TTextKeys& k) { return k[2] == 14; });
  // Refuses unless the first point's value is below the second's. Sun (1) with Moon (2) passes,
  // while Moon with Sun and any point with itself are refused, so each pair reaches a single file.
  const TPickAdjust ascending = Refuse([](const TTextKeys& k) { return k[2] >= k[6]; });

  // Cusps of the return houses in the natal houses; a click on the window
  // beside the lists forgets the choices.
  t[0].lists = {House_List(0), House_List(4)};
  t[0].hints = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные дома и затем"),
                QStringLiteral("щелкните на кнопке  \"Редактировать\" ")};
  t[0].clear_on_window_click = true;
  // Key 0 is the return house and key 4 the natal house, but only key 0 enters the name: return
  // house 3 gives "KU3_ND.DOC".
  t[0].file_name = File("KU", 0, "_ND.DOC");

  // Points in the return houses; the choices are forgotten each time the
  // picker is shown.
  t[1].lists = {List(Points(solar ? "  Сев Лунный узел" : "  Сев. Лунный узел",
                            solar ? "  Южн Лунный узел" : "  Южн. Лунный узел"),
                     Point_Values(), 2),
                House_List(0)};
  t[1].hints = kHintHouses;
  t[1].clear_on_show = true;
  // Only the solar picker refuses the south node here; the lunar one lets value 14 through.
  if (solar) t[1].adjust = {no_south_node};
  // t[6] and t[7] use the same pattern, but their values 19..30 never meet the 1..18 here, so
  // their files stay apart: Ceres gives "P19_DS.DOC". The house chosen is not part of the name.
  t[1].file_name = File("P", 2, "_DS.DOC");

  // Conjunctions within the return chart.
  t[2].lists = {solar ? List(Points_With_Angles("  Сев. Лун. узел", "  Южн. Лун. узел", "  Asc", "  MC"), Angle_Values(), 2)
                      : List(Points("  Сев. Лун. узел", "  Южн. Лун. узел"), Point_Values(), 2),
                List(Points_With_Angles("  Сев. Лун. узел", "  Южн. Лун. узел", "  Asc", "  MC"), Angle_Values(), 6)};
  // In a lunar return the first list lacks Asc and MC, so the angles can only be the second point
  // there; ascending holds for both kinds.
  t[2].adjust = {ascending};
  t[2].file_name = File("P", 2, "_0.DOC");

  // Conjunctions of return points with natal points.
  t[3].lists = {List(Points_With_Angles("  Сев. Лун. узел", "  Южн. Лун. узел", "  Asc ", "  MC"), Angle_Values(), 2),
                List(Points_With_Angles("  Сев. Лун. узел", "  Южн. Лун. узел", "  Asc", "  MC "), Angle_Values(), 6)};
  // The solar Sun and the lunar Moon always stand on their natal places.
  const int own = solar ? 1 : 2;
  // Refuses the return's own luminary as the first point: value 1 in a solar return, 2 in a lunar
  // one.
  t[3].adjust = {Refuse([own](const TTextKeys& k) { return k[2] == own; })};
  t[3].file_name = File("P", 2, "_N0.DOC");

  // Return points in the natal houses.
  t[4].lists = {List(Points("  Сев. Лунный узел", "  Южн. Лунный узел"), Point_Values(), 2), House_List(4)};
  t[4].hints = kHintHouses;
  t[4].adjust = {no_south_node};
  // The file name uses only the point (key 2); the natal house goes to key 4, as in t[0].
  t[4].file_name = File("P", 2, "_DN.DOC");

  // Aspects between return and natal points: the aspect list stands
  // between the two point lists, as the heading names them.
  t[5].lists = {List(Points_With_Angles("  Сев. лун. узел", "  Южн. лун. узел", "  Asc", "  МС "), Angle_Values(), 2),
                Aspect_List(),
                List(Points_With_Angles("  Сев. лун. узел", "  Южн. лун. узел", "  Asc", "  МС "), Angle_Values(), 6)};
  // Key 3 holds 1..4 from Aspect_List, and the angles passed here follow that order.
  t[5].adjust = {Adjust_Codes(3, {60, 90, 120, 180})};
  // Lunar only: the return Moon against the natal Moon (values 2 and 2) is refused.
  if (!solar) t[5].adjust.push_back(Refuse([](const TTextKeys& k) { return k[2] == 2 && k[6] == 2; }));
  t[5].file_name = File("P", 2, "_AN.DOC");

  // Asteroids (forgotten each time the picker is shown) and hypothetical
  // points in the return houses.
  t[6].lists = {List({QStringLiteral("   Церера"), QStringLiteral("   Паллада"), QStringLiteral("   Юнона"),
                      QStringLiteral("   Веста     ")},
                     Range(19, 22), 2),
                House_List(0)};
  t[6].hints = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные астероиды и дома,"),
                QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};
  t[6].clear_on_show = true;
  t[6].file_name = File("P", 2, "_DS.DOC");
  t[7].lists = {List({QStringLiteral("   Купидон"), QStringLiteral("   Гадес"), QStringLiteral("   Зевс"),
                      QStringLiteral("   Кронос"), QStringLiteral("   Аполлон"), QStringLiteral("   Адметос"),
                      QStringLiteral("   Вулкан"), QStringLiteral("   Посейдон")},
                     Range(23, 30), 2),
                House_List(0)};
  t[7].hints = kHintHouses;
  t[7].file_name = File("P", 2, "_DS.DOC");

  // Aspects within the return chart, the aspect list between the points.
  t[8].lists = {List(Points("  Сев. лун. узел", "  Южн. лун. узел"), Point_Values(), 2),
                Aspect_List(),
                List(Points_With_Angles("  Сев. лун. узел", "  Южн. лун. узел", "  Asc", "  МС "), Angle_Values(), 6)};
  t[8].hints = {QStringLiteral("Выберите мышкой в окнах нужные планеты и аспект,"),
                QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};
  // Since ascending already refuses 14 before 13, the last adjuster closes the other order, so the
  // north and south nodes are never paired.
  t[8].adjust = {Adjust_Codes(3, {60, 90, 120, 180}), ascending,
                 Refuse([](const TTextKeys& k) { return k[2] == 13 && k[6] == 14; })};
  t[8].file_name = File("P", 2, "_AS.DOC");
  return t;
}

TInterpreterMenuForm* Return_Interpreter_Menu(TReturnKind kind, QWidget* window) {
  const QString name = QStringLiteral("return_interpreter_menu");
  // One menu per window: a direct child with this object name is returned as is, even when a
  // different kind is passed later. window must not be null, since it is dereferenced first.
  if (auto* menu = window->findChild<TInterpreterMenuForm*>(name, Qt::FindDirectChildrenOnly)) return menu;
  const bool solar = kind == TReturnKind::Solar;
  const QString word = solar ? QStringLiteral("соляра") : QStringLiteral("лунара");
  const QStringList captions = {
      solar ? QStringLiteral("Куспиды солярных домов в домах радикса")
            : QStringLiteral("Куспиды лунарных домов в домах радикса    "),
      QStringLiteral("Планеты и другие элементы в домах ") + word,
      QStringLiteral("Взаимные соединения  элементов ") + word,
      QStringLiteral("Соединения планет и др. элементов %1 с планетами радикса").arg(word),
      QStringLiteral("Планеты и другие элементы %1 в домах радикса").arg(word),
      QStringLiteral("Взаимные аспекты планет и др. элементов %1 и радикса").arg(word),
      QStringLiteral("Астероиды Церера, Паллада, Юнона, Веста  в домах ") + word,
      QStringLiteral("Транснептуновые (Уранианские) планеты в домах ") + word,
      solar ? QStringLiteral("Взаимные аспекты элементов соляра") : QStringLiteral("Взаимные аспекты  элементов лунара")};
  TInterpreterMenuConfig c;
  c.caption = solar ? QStringLiteral("   Редактирование элементов интерпретатора соляра")
                    : QStringLiteral("   Редактирование элементов интерпретатора лунара");
  // Picker i is tied to index i, which c.table maps to tables[i].
  for (int i = 0; i < captions.size(); ++i) c.pickers.emplace_back(captions[i], i);
  const std::vector<TTextPickerTable> tables = Return_Picker_Tables(kind);
  // The tables are built once and copied into the closure, so each lookup returns a copy of a
  // prebuilt table; at() throws std::out_of_range for n outside 0..8.
  c.table = [tables](int n) { return tables.at(static_cast<std::size_t>(n)); };
  // The switch configuration is rebuilt each time the callback runs rather than stored.
  c.switches = [kind] { return Return_Switch_Config(kind); };
  c.help_topic = 710;
  c.footer = TMenuFooter{QStringLiteral("  Выйти"), QStringLiteral(" Помощь"), false};
  // window becomes the Qt parent and deletes the menu with itself; the object name set next is
  // what lets the lookup above find it on later calls.
  auto* menu = new TInterpreterMenuForm(std::move(c), window);
  menu->setObjectName(name);
  return menu;
}
