/*
 * Describes the marriage interpreter's text pickers, its settings window and its menu. Ruvu_Lists
 * builds the table of one picker by number, and Ruvu_Table points every such table at T_RUVU\.
 * Elements_Ruvu_Config lists the report's section switches. Ruvu_Menu_Config joins the picker
 * numbers to Ruvu_Table and the switch window to Elements_Ruvu_Config. The two form constructors
 * pass these configurations to their base windows.
 */
#include "ruvu_interpreter.h"

#include <string>

#include "picker_lists.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

// The point list shared by the aspect and star pickers holds points 1 to 18, with the two node
// captions given here.
QStringList Points() { return Picker_Points(1, 18, "  Сев. лун. узел", "  Южн. лун. узел"); }

TTextPickerTable Aspects(const char* caption, TAspectFamily family, const char* prefix) {
  return Aspect_Pick_Table(QString::fromUtf8(caption), family, prefix, Points());
}

// Numbers not listed here, such as 5, reach the default case and return an empty table with no
// lists and no file name. The aspect cases return the shared aspect table instead of filling s.
TTextPickerTable Ruvu_Lists(int n) {
  TTextPickerTable s;
  switch (n) {
    case 1:
      s.caption = QStringLiteral("   Куспиды  домов в знаках Зодиака");
      // The report reads KU1..KU12: a house is required as well as the sign.
      s.lists.push_back(Pick_List(QStringLiteral("Дома"), Picker_Houses(), Picker_Range(1, 12), 0, true));
      s.lists.push_back(Pick_List(QStringLiteral("Знаки"), Picker_Signs(), Picker_Range(1, 12), 1, true));
      s.hints = Picker_Hint("Выберите мышкой в левом и правом окнах нужные дома и знаки,");
      // Key 0 is the house, so the tenth house gives KU10.DOC. This is the same name the report
      // asks for as "Ku" plus the house number.
      s.file_name = [](const TTextKeys& k, const std::string&) { return "KU" + Num(k[0]) + ".DOC"; };
      break;
    case 2:
      s.caption = QStringLiteral("   Планеты и другие элементы в домах гороскопа брака");
      s.lists.push_back(Pick_List(QStringLiteral("Планеты"),
                                  Picker_Points(1, 18, "  Сев Лунный узел", "  Южн Лунный узел"),
                                  Picker_Range(1, 18), 2, true));
      s.lists.push_back(Pick_List(QStringLiteral("Дома"), Picker_Houses(), Picker_Range(1, 12), 0, true));
      s.hints = Picker_Hint("Выберите мышкой в левом и правом окнах нужные планеты и дома,");
      // Key 2 is the point, so the south node (point 14) gives 14_D.DOC. This matches the
      // per-point file the report reads for planets in houses.
      s.file_name = [](const TTextKeys& k, const std::string&) { return Num(k[2]) + "_D.DOC"; };
      break;
    case 3:
      s.caption = QStringLiteral("   Планеты  в знаках Зодиака");
      // The Sun too: the report reads its sign from 1_Z.DOC.
      s.lists.push_back(Pick_List(QStringLiteral("Планеты"), Picker_Points(1, 18), Picker_Range(1, 18), 2, true));
      s.lists.push_back(Pick_List(QStringLiteral("Знаки"), Picker_Signs(), Picker_Range(1, 12), 1, true));
      s.hints = Picker_Hint("Выберите мышкой в левом и правом окнах нужную планету  и знак,");
      s.file_name = [](const TTextKeys& k, const std::string&) { return Num(k[2]) + "_Z.DOC"; };
      break;
    case 4:
      s.caption = QStringLiteral("   Альмутены домов в домах гороскопа брака");
      s.lists.push_back(Pick_List(QStringLiteral("Альмутен"), Picker_Houses("%1 дома", 6), Picker_Range(1, 12), 0, true));
      // This list fills key 4, the house the almuten stands in. The report passes House_Of(ruler)
      // in that same position, and the house number in key 0 from the first list.
      s.lists.push_back(Pick_List(QStringLiteral("находится в"), Picker_Houses("%1 дом", 6), Picker_Range(1, 12), 4, true));
      // The report asks for the almuten's variant as the natal report does.
      s.lists.push_back(Pick_List(QStringLiteral("Вариант"),
                                  {QStringLiteral(" В благоприятных аспектах"),
                                   QStringLiteral(" В напряженных аспектах")},
                                  {0, 50}, 3, false));
      s.hints = Picker_Hint("Выберите мышкой в левом и правом окнах нужные дома , ");
      s.file_name = [](const TTextKeys& k, const std::string&) { return "AL" + Num(k[0]) + ".DOC"; };
      break;
    case 6: {
      TTextPickerTable a = Aspects("   Мажорные аспекты планет и других элементов гороскопа брака",
                                   TAspectFamily::Major, "A_P");
      // Only the major-aspect picker changes both button captions; the creative picker changes
      // only its exit caption.
      a.exit_caption = QStringLiteral("Выйти");
      a.edit_caption = QStringLiteral("Редактировать");
      return a;
    }
    case 12:
      return Aspects("   Минорные аспекты планет и других элементов в гороскопе брака ", TAspectFamily::Minor, "MA_P");
    case 13: {
      TTextPickerTable a = Aspects("   Творческие аспекты планет и других элементов в гороскопе брака",
                                   TAspectFamily::Creative, "TA_P");
      a.exit_caption = QStringLiteral("Выйти");
      return a;
    }
    case 14:
      return Aspects("   Кармические аспекты планет и других  элементов в гороскопе брака", TAspectFamily::Karmic,
                     "KA_P");
    case 7: {
      s.caption = QStringLiteral("   Планеты в соединении с неподвижными звездами");
      s.lists.push_back(Pick_List(QStringLiteral("Планеты"), Points(), Picker_Range(1, 18), 6, true));
      // The headings stand over the columns of the natal star list's lines
      // (number, star, constellation, magnitude, rulers).
      const QString star_heading = QStringLiteral("   Звезды").leftJustified(19) +
                                   QStringLiteral("Созвездие").leftJustified(19) +
                                   QStringLiteral("Зв. вел.").leftJustified(9) + QStringLiteral("Характер влияния");
      // The star list starts empty and is filled from the lines of Stars2.doc in the natal text
      // folder. The chosen line's number becomes key 2.
      TPickList stars = Pick_List(star_heading, {}, {}, 2, true);
      stars.kind = TPickKind::Line_Number;
      stars.lines_file = "T_Raziz\\Stars2.doc";
      stars.fixed_pitch = true;
      s.lists.push_back(stars);
      s.hints = {QStringLiteral("Выберите планету и звезду, затем щелкните на кнопке \"Редактировать\"")};
      // Key 6 is the point, so Venus (point 4) gives P4_Star.DOC.
      s.file_name = [](const TTextKeys& k, const std::string&) { return "P" + Num(k[6]) + "_Star.DOC"; };
      break;
    }
    default:
      break;
  }
  return s;
}

}  // namespace

TTextPickerTable Ruvu_Table(int n) {
  TTextPickerTable s = Ruvu_Lists(n);
  // Every table gets the folder, including the empty default one.
  s.folder = "T_RUVU\\";
  return s;
}

// ---------------------------------------------------------------- settings

TSwitchWindowConfig Elements_Ruvu_Config() {
  // number is the switch index saved to Set_Ruvu.dat. The report reads switches 3, 4, 5, 6 and 12
  // through On, and the numbers skip 11.
  static const struct {
    const char* caption;
    int number;
    bool present;
  } boxes[9] = {{"Куспиды домов в знаках Зодиака", 3, true},  {"Планеты в домах", 4, true},
                {"Планеты в знаках Зодиака", 5, true},        {"Альмутены домов в домах гороскопа", 6, false},
                {"Мажорные аспекты планет ", 7, false},       {"Минорные аспекты планет", 8, false},
                {"Творческие аспекты планет", 9, false},      {"Кармические аспекты планет", 10, false},
                {"Неподвижные  звезды", 12, true}};
  TSwitchWindowConfig c;
  c.caption = QStringLiteral("   Интерпретатор гороскопа брака - настройка");
  c.heading = QStringLiteral(
      " ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА  ГОРОСКОПА БРАКА                    ТЕКСТЫ В   ПОСТАВКЕ");
  for (const auto& b : boxes) c.boxes.push_back({QString::fromUtf8(b.caption), b.number, b.present});
  c.settings_file = "Set_Ruvu.dat";
  c.help_topic = 800;
  return c;
}

TElementsRuvuForm::TElementsRuvuForm(QWidget* parent) : TInterpreterSwitchForm(Elements_Ruvu_Config(), parent) {}

// ---------------------------------------------------------------- menu

TInterpreterMenuConfig Ruvu_Menu_Config() {
  TInterpreterMenuConfig c;
  c.caption = QStringLiteral("   Редактирование элементов интерпретатора гороскопа брака");
  // Each caption is paired with the picker number Ruvu_Table accepts; the order of this list sets
  // the menu's order.
  c.pickers = Menu_Pickers({{"Куспиды домов в знаках Зодиака", 1},
                            {"Планеты и другие элементы в домах", 2},
                            {"Планеты и другие элементы в знаках Зодиака", 3},
                            {"Альмутены домов в домах гороскопа", 4},
                            {"Мажорные аспекты планет", 6},
                            {"Минорные аспекты планет", 12},
                            {"Творческие аспекты", 13},
                            {"Кармические аспекты", 14},
                            {"Неподвижные звезды", 7}});
  // The table and the switch window are passed as functions, not as tables already built.
  c.table = Ruvu_Table;
  c.switches = Elements_Ruvu_Config;
  return c;
}

TRuvu2Form::TRuvu2Form(QWidget* parent) : TInterpreterMenuForm(Ruvu_Menu_Config(), parent) {}
