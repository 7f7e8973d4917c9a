/*
 * Builds the configurations of the relocation interpreter's windows. Rel_Lists describes each text
 * picker by its lists, the key slot each list fills and the file name made from those keys, and
 * Rel_Table adds the T_RELOC folder to it. The menu configuration maps its seven entries to picker
 * numbers 2 to 8 and hands both Rel_Table and the switch configuration to the menu form as
 * functions. The two form constructors only pass these configurations to their base forms.
 */
#include "reloc_interpreter.h"

#include <string>

#include "picker_lists.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

TPickList House_List(int key = 0) {
  return Pick_List(QStringLiteral("Дома"), Picker_Houses(), Picker_Range(1, 12), key, true);
}

// A picker of points (K3) in the houses (K1), file P + K3 + _D.DOC.
TTextPickerTable Points_In_Houses(const char* caption, QStringList points, std::vector<int> values) {
  TTextPickerTable s;
  s.caption = QString::fromUtf8(caption);
  s.lists.push_back(Pick_List(QStringLiteral("Планеты"), std::move(points), std::move(values), 2, true));
  s.lists.push_back(House_List());
  s.hints = Picker_Hint();
  // The file depends only on the chosen point, so a point of value 4 reads P4_D.DOC in any house;
  // the house only fills K1, and the string argument is ignored.
  s.file_name = [](const TTextKeys& k, const std::string&) { return "P" + Num(k[2]) + "_D.DOC"; };
  return s;
}

// Returns the table of picker n; any n outside 2 to 8 gets an empty table.
TTextPickerTable Rel_Lists(int n) {
  switch (n) {
    case 2:
      return Points_In_Houses("    Планеты в домах гороскопа релокации", Picker_Points(1, 11), Picker_Range(1, 11));
    case 3: {
      TTextPickerTable s = Points_In_Houses(
          "   Другие элементы в домах гороскопа релокации",
          Picker_Points(11, 18, "  Северный лунный узел", "  Южный лунный узел"), Picker_Range(11, 18));
      // The south node's texts are the north node's of the opposite house.
      s.adjust = {Adjust_South_Node(2, 0)};
      return s;
    }
    case 4: {
      TTextPickerTable s;
      s.caption = QStringLiteral("   Куспиды домов в знаках Зодиака");
      // Keyed by house in K1 and sign in K2, but the file name takes only the house, so cusp VII
      // in any sign reads D7_Z.DOC.
      s.lists.push_back(House_List());
      s.lists.push_back(Pick_List(QStringLiteral("Знаки"), Picker_Signs(), Picker_Range(1, 12), 1, true));
      s.hints = Picker_Hint();
      s.file_name = [](const TTextKeys& k, const std::string&) { return "D" + Num(k[0]) + "_Z.DOC"; };
      return s;
    }
    case 5: {
      TTextPickerTable s;
      s.caption = QStringLiteral("   Альмутены домов в домах гороскопа");
      // The almuten's house fills K1 and names the file (house 3 gives A3_D.DOC); the house where
      // the almuten stands fills K5.
      s.lists.push_back(Pick_List(QStringLiteral("Альмутен"), Picker_Houses("%1 дома", 6), Picker_Range(1, 12), 0, true));
      s.lists.push_back(Pick_List(QStringLiteral("находится в"), Picker_Houses("%1 дом", 6), Picker_Range(1, 12), 4, true));
      s.hints = Picker_Hint();
      s.file_name = [](const TTextKeys& k, const std::string&) { return "A" + Num(k[0]) + "_D.DOC"; };
      return s;
    }
    case 6: {
      TTextPickerTable s;
      s.caption = QStringLiteral("   Аспекты планет и других элементов к куспидам домов");
      // The point fills K3 and alone names the file, so point 12 with any aspect and cusp reads
      // P12_K.DOC; the aspect fills K4 and the cusp K5.
      s.lists.push_back(Pick_List(QStringLiteral("Планеты"), Picker_Points(1, 18), Picker_Range(1, 18), 2, true));
      // Without an aspect chosen K4 stays 0, the conjunction.
      s.lists.push_back(Pick_List(QStringLiteral("Аспекты"), Aspect_Family_Items(TAspectFamily::Major),
                                  Aspect_Family_Codes(TAspectFamily::Major), 3, false));
      // Every cusp the report reads, I to XII.
      s.lists.push_back(Pick_List(QStringLiteral("Куспиды"), Picker_Houses("%1  дом", 10), Picker_Range(1, 12), 4, true));
      s.hints = Picker_Hint();
      s.file_name = [](const TTextKeys& k, const std::string&) { return "P" + Num(k[2]) + "_K.DOC"; };
      return s;
    }
    // The asteroid and the trans-Neptunian pickers forget their choices each
    // time they are shown; the others keep them until an edit.
    case 7: {
      // Values 19 to 22 continue the point numbering, so the first asteroid reads P19_D.DOC, the
      // same file pattern as the planets.
      TTextPickerTable s = Points_In_Houses("   Астероиды  в домох гороскопа релокации",
                                            {QStringLiteral("  Церера"), QStringLiteral("  Паллада"),
                                             QStringLiteral("  Юнона"), QStringLiteral("  Веста")},
                                            Picker_Range(19, 22));
      s.clear_on_show = true;
      return s;
    }
    case 8: {
      // Values 23 to 30 give the files P23_D.DOC to P30_D.DOC.
      TTextPickerTable s = Points_In_Houses(
          "   Транснептуновые (Уранианские) планеты в домах",
          {QStringLiteral("  Купидон"), QStringLiteral("  Гадес"), QStringLiteral("  Зевс"), QStringLiteral("  Кронос"),
           QStringLiteral("  Аполлон"), QStringLiteral("  Адметос"), QStringLiteral("  Вулкан"),
           QStringLiteral("  Посейдон")},
          Picker_Range(23, 30));
      s.clear_on_show = true;
      return s;
    }
    default:
      return {};
  }
}

}  // namespace

// Every table gets the T_RELOC folder, the empty one for an unknown n included; the menu reaches
// this through Reloc_Menu_Config.
TTextPickerTable Rel_Table(int n) {
  TTextPickerTable s = Rel_Lists(n);
  s.folder = "T_RELOC\\";
  return s;
}

// ---------------------------------------------------------------- settings

TSwitchWindowConfig Elements_Reloc_Config() {
  static const char* const captions[7] = {" Планеты в домах гороскопа релокации",
                                          " Другие элементы в домах гороскопа релокации",
                                          " Куспиды домов в знаках Зодиака",
                                          " Альмутены домов в домах гороскопа релокации",
                                          " Аспекты планет и других элементов к куспидам домов",
                                          " Астероиды Церера, Паллада, Юнона и Веста в домах",
                                          " Транснептуновые (Уранианские) планеты в домах"};
  TSwitchWindowConfig c;
  c.caption = QStringLiteral("   Интерпретатор гороскопа релокации - настройка");
  c.heading = QStringLiteral(
      " ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА  ГОРОСКОПА РЕЛОКАЦИИ                 ТЕКСТЫ В   ПОСТАВКЕ");
  // The seven boxes take values 1 to 7 in caption order; only the first passes true in its third
  // field.
  for (int i = 0; i < 7; ++i) c.boxes.push_back({QString::fromUtf8(captions[i]), i + 1, i == 0});
  // The relocation window's own configuration names this same settings file.
  c.settings_file = "Set_Relo.dat";
  c.help_topic = 800;
  c.exit_caption = QStringLiteral("   Выйти");
  return c;
}

TElementsRelocForm::TElementsRelocForm(QWidget* parent) : TInterpreterSwitchForm(Elements_Reloc_Config(), parent) {}

// ---------------------------------------------------------------- menu

TInterpreterMenuConfig Reloc_Menu_Config() {
  TInterpreterMenuConfig c;
  c.caption = QStringLiteral("   Редактирование элементов интерпретатора гороскопа релокации");
  // The numbers are those Rel_Table receives, one per picker case from 2 to 8.
  c.pickers = Menu_Pickers({{"Планеты в домах гороскопа релокации", 2},
                            {"Другие элементы в домах гороскопа релокации", 3},
                            {"Куспиды домов в знаках Зодиака", 4},
                            {"Альмутены домов в домах гороскопа", 5},
                            {"Аспекты планет и других элементов к куспидам домов", 6},
                            {"Астероиды Церера, Паллада, Юнона и Веста в домах", 7},
                            {"Транснептуновые (Уранианские) планеты в домах", 8}});
  // The menu gets functions rather than built tables, so a picker's table or the switch window's
  // configuration is built only when the menu calls for it.
  c.table = Rel_Table;
  c.switches = Elements_Reloc_Config;
  return c;
}

TReloc2Form::TReloc2Form(QWidget* parent) : TInterpreterMenuForm(Reloc_Menu_Config(), parent) {}
