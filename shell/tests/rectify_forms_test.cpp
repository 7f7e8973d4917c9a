// The two rectification windows driven offscreen: the trutine's list, its
// file and its page; the Hamburg, Bonatti and Gerich results and their
// page; the marriage-place choice that is cancelled or completed; refusals
// without a person; the shell's menu entries.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "fonts.h"
#include "houseless_charts.h"
#include "message_box.h"
#include "notifier.h"
#include "numbers.h"
#include "pdf_check.h"
#include "printed_text.h"
#include "houses.h"
#include "positions.h"
#include "printer.h"
#include "qt_text.h"
#include "time_angles.h"
#include "print_prims.h"
#include "program_fixture.h"
#include "program_start.h"
#include "rectify_page.h"
#include "shell_fixture.h"
#include "shell_window.h"
#include "marriage_rules.h"
#include "potencial_ruvu_form.h"
#include "z_bonati_form.h"
#include "z_hermes_form.h"

namespace {

constexpr std::string_view kSpb = " 30°19’ВД  59°57’СШ";

// The glyph font added while it lives, as a program adds it at its start.
struct Glyph_Font_Added {
  const QString file = QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf");
  Glyph_Font_Added() { EXPECT_TRUE(Add_Font_Resource(file)); }
  ~Glyph_Font_Added() { Remove_Font_Resource(file); }
};

// The core's notices become message boxes while it lives, as the program
// wires them.
struct Notices_As_Boxes {
  Notices_As_Boxes() { Install_Message_Box_Notifier(); }
  ~Notices_As_Boxes() { Set_Notifier({}); }
};

// A marriage in Saint Petersburg, and one beyond the polar circle, where no
// houses are cast.
bool Marriage_In_Spb(TInData& m) {
  m.PlaceName = "Санкт-Петербург";
  m.Coords = std::string(kSpb);
  m.ZoneText = "3";
  return true;
}
bool Marriage_In_Murmansk(TInData& m) {
  m.PlaceName = "Мурманск";
  m.Coords = " 33°05’ВД  68°58’СШ";
  m.ZoneText = "3";
  return true;
}

class TRectifyTest : public TMainFolderTest {
 protected:
  void SetUp() override {
    TMainFolderTest::SetUp();
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    TMainvar7& g = Mainvar7();
    g.Sys_Dir = Path(QStringLiteral("System/"));
    g.Main_Dir = Path(QString()) + "/";
    Put_File(QStringLiteral("System/Client.dat"), Person_Line("Иванова Мария") + "\r\n");
    ASSERT_TRUE(Read_Person(g.Sys_Dir, g.Person_1));
    g.Archive_Chosen = 1;
  }
  std::vector<std::string> Lines(QListWidget* list) const {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
  }
  static int Count(const TRecordingPrinter& p, TPrintOp op) { return static_cast<int>(p.Of(op).size()); }
  // "Рассчитать" for a marriage on 20.08.2012 at the place `place` chooses.
  static void Calculate_Marriage(TZ_BonatiForm& form, bool (*place)(TInData&)) {
    form.Day()->setValue(20);
    form.Month()->setValue(8);
    form.Year()->setValue(2012);
    form.Choose_Marriage_Place = place;
    form.BitBtn1Click();
  }

  TMessageRecorder messages_;
  TNoticeRecorder notices_;
};

TEST_F(TRectifyTest, TrutineListsItsVariantsSavesAndPrintsThem) {
  TZ_HermesForm form;
  form.show();  // each showing starts an empty list
  ASSERT_TRUE(form.FormActivate());
  EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("Трутина Гермеса")));
  EXPECT_TRUE(form.windowTitle().contains(QStringLiteral("Иванова Мария")));
  EXPECT_EQ(form.Pregnancy_Days(), 273);

  TRecordingPrinter printer;
  form.BitBtn4Click();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, kNothingCalculated);
  EXPECT_EQ(printer.jobs_begun, 0);

  form.BitBtn1Click();
  const std::vector<std::string> list = Lines(form.List());
  const THermesResult& r = form.Result();
  ASSERT_FALSE(r.Variants.empty());
  ASSERT_GE(list.size(), 7u);
  EXPECT_EQ(list[0], " ");
  EXPECT_EQ(list[1], "  Исходный срок беременности 273 дня ");
  EXPECT_EQ(list[3], "                              Дата       Время    Асцендент   МС");
  EXPECT_EQ(list[list.size() - 1], "   (Указано гринвичское время рождения)");
  std::size_t shown = 0;
  const char* prefixes[] = {"", "  Первый вариант      ", "  Второй вариант      ", "  Третий вариант      ",
                            "  Четвертый вариант   ", "  Пятый вариант       ", "  Шестой вариант      "};
  for (int slot = 1; slot <= 6; ++slot) {
    const std::string& text = r.Variant_Texts[static_cast<std::size_t>(slot)];
    if (text.empty()) continue;
    EXPECT_EQ(list[4 + shown], prefixes[slot] + text);
    ++shown;
  }
  EXPECT_EQ(list.size(), 6 + shown);
  EXPECT_EQ(form.List()->font().family(), QStringLiteral("Sigilla v.3.0"));
  std::vector<std::string> file;
  ASSERT_TRUE(Read_Report_File(Path(QStringLiteral("System/Hermes1.doc")), file));
  EXPECT_EQ(file, list);

  // Another length in the same showing: a second block below the first,
  // brought into view even where the list shows only a few rows.
  form.List()->setFixedHeight(5 * form.List()->sizeHintForRow(0));
  QApplication::processEvents();
  form.Choose_Pregnancy_Days(191);
  form.BitBtn1Click();
  QApplication::processEvents();
  const std::vector<std::string> twice = Lines(form.List());
  ASSERT_GT(twice.size(), list.size());
  EXPECT_EQ(twice[list.size() + 1], "  Исходный срок беременности 191 день");
  const QRect heading = form.List()->visualItemRect(form.List()->item(static_cast<int>(list.size()) + 1));
  EXPECT_TRUE(form.List()->viewport()->rect().contains(heading)) << "the new block's heading is not in view";
  ASSERT_TRUE(Read_Report_File(Path(QStringLiteral("System/Hermes1.doc")), file));
  EXPECT_EQ(file, twice);

  messages_.Clear();
  form.BitBtn4Click();
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_EQ(printer.jobs_ended, 1);
  const TPrintRecord* title = printer.Find_Text(QStringLiteral("      РЕКТИФИКАЦИЯ ГОРОСКОПА"));
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x1, 13.0, 0.01);
  EXPECT_NE(printer.Find_Text(QStringLiteral("Исходный срок беременности: 191 дн.")), nullptr);
  EXPECT_NE(printer.Find_Text(QStringLiteral("Расчетный срок беременности: %1 дн.").arg(form.Result().Adjusted_Days)),
            nullptr);
  const TPrintRecord* first = printer.Find_Text(QStringLiteral("Первый"));
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->x1, 3.0, 0.01);
  EXPECT_NEAR(first->y1, 7.2, 0.01);
  // Rows are numbered consecutively, one per found variant.
  const char* words[] = {"Первый", "Второй", "Третий", "Четвертый", "Пятый", "Шестой"};
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(printer.Find_Text(QString::fromUtf8(words[i])) != nullptr, i < form.Result().Variants.size()) << i;
  // Coordinates line of the header.
  EXPECT_NE(printer.Find_Text(QStringLiteral("Координаты   ") + QString::fromStdString(Mainvar7().Person_1.Coords)),
            nullptr);

  // Shown again: results and list start empty.
  ASSERT_TRUE(form.FormActivate());
  EXPECT_EQ(form.List()->count(), 0);
  EXPECT_FALSE(form.Trutine_Done());
}

// A birth beyond the polar circle: the natal chart has no ascendant,
// descendant or house of the Moon, so the trutine searches nothing, and its
// list and file say so; the only box is the core's when the chart is cast.
TEST_F(TRectifyTest, TrutineOfABirthWithoutHousesSearchesNothing) {
  std::string line;
  ASSERT_TRUE(Make_Person_Line(houseless::Murmansk_1990_Person(), true, line));
  Put_File(QStringLiteral("System/Client.dat"), line + "\r\n");
  const Notices_As_Boxes boxes;
  TZ_HermesForm form;
  form.show();  // the chart is cast as the window opens
  QApplication::processEvents();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, To_QString(std::string(kHighLatitudeMessage)));

  form.BitBtn1Click();
  EXPECT_EQ(form.Result().Pregnancy_Days, 0) << "the trutine ran";
  EXPECT_TRUE(form.Result().Variants.empty());
  EXPECT_FALSE(form.Trutine_Done());
  const std::vector<std::string> expected = {" ", "  Исходный срок беременности 273 дня ", " ",
                                             "Дома не построены: расчеты не проводились"};
  EXPECT_EQ(Lines(form.List()), expected);
  std::vector<std::string> file;
  ASSERT_TRUE(Read_Report_File(Path(QStringLiteral("System/Hermes1.doc")), file));
  EXPECT_EQ(file, expected);
  EXPECT_EQ(messages_.messages.size(), 1u);

  // Nothing was calculated, so nothing is printed.
  TRecordingPrinter printer;
  form.BitBtn4Click();
  EXPECT_EQ(printer.jobs_begun, 0);
}

// The same window shown first for a birth at Moscow, then for one beyond the
// polar circle: the second showing knows the new chart has no houses and
// searches nothing.
TEST_F(TRectifyTest, TrutineShownAgainForABirthWithoutHousesSearchesNothing) {
  TZ_HermesForm form;
  form.show();
  QApplication::processEvents();
  form.BitBtn1Click();
  ASSERT_FALSE(form.Result().Variants.empty());

  form.hide();
  std::string line;
  ASSERT_TRUE(Make_Person_Line(houseless::Murmansk_1990_Person(), true, line));
  Put_File(QStringLiteral("System/Client.dat"), line + "\r\n");
  form.show();  // the new person's chart is cast as the window shows again
  QApplication::processEvents();
  form.BitBtn1Click();
  EXPECT_EQ(form.Result().Pregnancy_Days, 0) << "the trutine ran";
  EXPECT_TRUE(form.Result().Variants.empty());
  ASSERT_FALSE(Lines(form.List()).empty());
  EXPECT_EQ(Lines(form.List()).back(), kHousesNotBuilt.toStdString());
}

TEST_F(TRectifyTest, ToolsRefuseWithoutAPersonFromClientDat) {
  QFile::remove(QString::fromStdString(Path(QStringLiteral("System/Client.dat"))));
  TZ_HermesForm hermes;
  EXPECT_FALSE(hermes.FormActivate());
  EXPECT_FALSE(notices_.notices.empty());
  hermes.BitBtn1Click();
  EXPECT_EQ(hermes.List()->count(), 0);

  Mainvar7().Person_1 = TInData{};
  messages_.Clear();
  TZ_BonatiForm bonati;
  EXPECT_FALSE(bonati.FormActivate());
  ASSERT_FALSE(messages_.messages.empty());
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Client.dat")));
  bonati.BitBtn1Click();
  EXPECT_EQ(bonati.Bonati_List()->count(), 0);
}

TEST_F(TRectifyTest, NoMarriageGivesOnlyBonattiAndGerich) {
  TZ_BonatiForm form;
  ASSERT_TRUE(form.FormActivate());
  EXPECT_TRUE(form.Person_Label()->text().startsWith(QStringLiteral("Женщина    Иванова Мария")));
  TRecordingPrinter printer;
  form.BitBtn2Click();
  EXPECT_EQ(printer.jobs_begun, 0);
  EXPECT_TRUE(messages_.Contains(kNothingCalculated));

  form.No_Marriage_Button()->setChecked(true);
  int places = 0;
  form.Choose_Marriage_Place = [&](TInData&) { return ++places, true; };
  form.BitBtn1Click();
  EXPECT_EQ(places, 0);
  EXPECT_EQ(form.Result_Label(0, 0)->text(), QStringLiteral("Расчеты не проводились"));
  EXPECT_EQ(form.Bonati_List()->count(), 9);
  EXPECT_EQ(form.Gerich_List()->count(), 2);
  EXPECT_EQ(Lines(form.Bonati_List()), Bonati_Lines(Mainvar7().Points_1));
  form.BitBtn2Click();
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_NE(printer.Find_Text(QStringLiteral("БРАКА НЕ БЫЛО, РАСЧЕТЫ НЕ ПРОВОДЯТСЯ")), nullptr);
  EXPECT_EQ(printer.Find_Text(QStringLiteral("Первый вариант")), nullptr);
  EXPECT_NE(printer.Find_Text(QStringLiteral("      ") + form.Gerich_List()->item(1)->text()), nullptr);
}

TEST_F(TRectifyTest, HamburgAtTheChosenMarriagePlaceLeavesThePersonAlone) {
  TZ_BonatiForm form;
  form.show();  // shown first: its activation clears the results
  ASSERT_TRUE(form.FormActivate());
  const TInData before = Mainvar7().Person_1;
  form.Day()->setValue(20);
  form.Month()->setValue(8);
  form.Year()->setValue(2012);
  form.Hour()->setValue(14);
  form.Minute()->setValue(30);
  form.Summer_Button()->setChecked(true);
  form.Choose_Marriage_Place = [](TInData& m) {
    m.PlaceName = "Санкт-Петербург";
    m.Coords = std::string(kSpb);
    m.ZoneText = "3";
    return true;
  };
  form.BitBtn1Click();
  const THamburgResult& r = form.Hamburg();
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(form.Result_Label(0, 0)->text().toStdString(), Hamburg_Date_Text(r.First.C));
  EXPECT_EQ(form.Result_Label(1, 0)->text().isEmpty(), !r.Second_Needed);
  // The date ends in "GMT", which the glyph font would draw as glyphs; the
  // positions below it are glyph texts.
  EXPECT_NE(form.Result_Label(0, 0)->font().family(), QStringLiteral("Sigilla v.3.0"));
  EXPECT_EQ(form.Result_Label(0, 2)->font().family(), QStringLiteral("Sigilla v.3.0"));
  // Each text its own label, in the order of the calculation: the marriage
  // place's MC and ascendant, then the birth place's ascendant and MC.
  std::string s, l;
  const auto zodiac = [&](const char* head, double lon) {
    Lon_To_Zodiac_Text(lon, s, l);
    return QString::fromUtf8(head) + To_QString(s);
  };
  const QString shown[] = {To_QString(Hamburg_Date_Text(r.First.C)),
                           QStringLiteral("На место брака     На место рождения"),
                           zodiac("МС ", r.First.Target_Mc),
                           zodiac("Асц ", r.First.Asc_Marriage),
                           zodiac("Асц ", r.First.Asc_Birth),
                           zodiac("МС ", r.First.Mc_Birth)};
  for (int k = 0; k < TZ_BonatiForm::kResultLabels; ++k)
    EXPECT_EQ(form.Result_Label(0, k)->text(), shown[k]) << k;
  // On the shown window the birth place's texts stand on the rows of the
  // marriage place's, to their right, under "На место рождения".
  QApplication::processEvents();
  const auto at = [&](int k) { return form.Result_Label(0, k)->mapTo(&form, QPoint(0, 0)); };
  const QFontMetrics heading(form.Result_Label(0, 1)->font());
  const int birth_x = at(1).x() + heading.horizontalAdvance(QStringLiteral("На место брака     "));
  for (const auto& [marriage, birth] : {std::pair{2, 5}, std::pair{3, 4}}) {
    EXPECT_EQ(at(birth).y(), at(marriage).y()) << birth;
    const QLabel* left = form.Result_Label(0, marriage);
    EXPECT_GE(at(birth).x(), at(marriage).x() + QFontMetrics(left->font()).horizontalAdvance(left->text())) << birth;
    EXPECT_NEAR(at(birth).x(), birth_x, 2) << birth;
  }
  EXPECT_GT(at(2).y(), at(1).y());
  EXPECT_GT(at(3).y(), at(2).y());
  EXPECT_LT(std::fabs(r.First.C - before.DayNumber), 0.5);
  const TInData& after = Mainvar7().Person_1;
  EXPECT_EQ(after.PersonName, before.PersonName);
  EXPECT_EQ(after.Coords, before.Coords);
  EXPECT_EQ(after.DayNumber, before.DayNumber);
  EXPECT_EQ(after.SeasonFlag, before.SeasonFlag);

  TRecordingPrinter printer;
  form.BitBtn2Click();
  const TPrintRecord* first = printer.Find_Text(QStringLiteral("Первый вариант"));
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->x1, 4.5, 0.01);
  bool described = false;
  for (const TPrintRecord& t : printer.Of(TPrintOp::Text))
    if (t.text.startsWith(QStringLiteral("Дата и место"))) {
      described = true;
      EXPECT_EQ(t.text.toStdString(), "Дата и место брака:   20.08.2012  14:30:00    Санкт-Петербург");
    }
  EXPECT_TRUE(described);
  EXPECT_EQ(printer.Find_Text(QStringLiteral("Второй вариант")) != nullptr, r.Second_Needed);
}

TEST_F(TRectifyTest, ACancelledPlaceChoiceStopsHamburgOnlyAndRestoresTheChoice) {
  TZ_BonatiForm form;
  ASSERT_TRUE(form.FormActivate());
  const TInData before = Mainvar7().Person_1;
  // The real place window, cancelled as soon as it shows.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) static_cast<QDialog*>(w)->reject();
  });
  QTimer guard;  // never wait on the window for ever
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) static_cast<QDialog*>(w)->reject();
  });
  guard.start(5000);
  form.BitBtn1Click();
  EXPECT_EQ(Mainvar7().Archive_Chosen, 1);
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, before.PlaceName);
  EXPECT_EQ(Mainvar7().Person_1.Coords, before.Coords);
  EXPECT_TRUE(messages_.Contains(QStringLiteral("Место брака не выбрано")));
  // The Bonatti and Gerich lists need no place and are filled; the label and
  // the page say what was left out.
  EXPECT_TRUE(form.Bonati_Done());
  EXPECT_EQ(form.Result_Label(0, 0)->text(), QStringLiteral("Место брака не выбрано: расчеты не проводились"));
  EXPECT_TRUE(form.Result_Label(0, 2)->text().isEmpty());
  EXPECT_EQ(form.Bonati_List()->count(), 9);
  EXPECT_EQ(form.Gerich_List()->count(), 2);
  TRecordingPrinter printer;
  form.BitBtn2Click();
  EXPECT_NE(printer.Find_Text(QStringLiteral("МЕСТО БРАКА НЕ ВЫБРАНО, РАСЧЕТЫ НЕ ПРОВОДЯТСЯ")), nullptr);
  EXPECT_EQ(printer.Find_Text(QStringLiteral("Первый вариант")), nullptr);
  EXPECT_NE(printer.Find_Text(QStringLiteral("Результаты ректификации по методу Бонати:")), nullptr);
}

// Beyond the polar circle the marriage place has no houses: the Hamburg
// calculation is left out as for a place not chosen, and the Bonatti and
// Gerich lists, which need no houses, are filled.
TEST_F(TRectifyTest, AMarriagePlaceWithoutHousesLeavesOutHamburgOnly) {
  const Notices_As_Boxes boxes;
  TZ_BonatiForm form;
  ASSERT_TRUE(form.FormActivate());
  Calculate_Marriage(form, Marriage_In_Murmansk);
  EXPECT_FALSE(form.Hamburg().Ok);
  // One failure, one box: the core's word on the houses at high latitudes.
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, To_QString(std::string(kHighLatitudeMessage)));
  EXPECT_TRUE(form.Bonati_Done());
  EXPECT_EQ(Lines(form.Bonati_List()), Bonati_Lines(Mainvar7().Points_1));
  EXPECT_EQ(Lines(form.Gerich_List()), Gerich_Lines(Mainvar7().Points_1));
  EXPECT_EQ(form.Result_Label(0, 0)->text(), QStringLiteral("Дома не построены: расчеты не проводились"));
  for (int c = 0; c < 2; ++c)
    for (int k = c == 0 ? 1 : 0; k < TZ_BonatiForm::kResultLabels; ++k)
      EXPECT_TRUE(form.Result_Label(c, k)->text().isEmpty()) << c << " " << k;
  TRecordingPrinter printer;
  form.BitBtn2Click();
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_NE(printer.Find_Text(QStringLiteral("ДОМА НЕ ПОСТРОЕНЫ, РАСЧЕТЫ НЕ ПРОВОДЯТСЯ")), nullptr);
  EXPECT_EQ(printer.Find_Text(QStringLiteral("Первый вариант")), nullptr);
  EXPECT_NE(printer.Find_Text(QStringLiteral("      ") + form.Gerich_List()->item(1)->text()), nullptr);

  // A place with houses afterwards computes Hamburg again, and its page no
  // longer says it was left out.
  form.Choose_Marriage_Place = Marriage_In_Spb;
  form.BitBtn1Click();
  ASSERT_TRUE(form.Hamburg().Ok);
  TRecordingPrinter again;
  form.BitBtn2Click();
  EXPECT_EQ(again.Find_Text(QStringLiteral("ДОМА НЕ ПОСТРОЕНЫ, РАСЧЕТЫ НЕ ПРОВОДЯТСЯ")), nullptr);
  EXPECT_NE(again.Find_Text(QStringLiteral("Первый вариант")), nullptr);
}

// A person born beyond the polar circle: the window's opening casts the
// natal chart, a calculation with a marriage casts it again with the
// marriage chart; one box about the houses for each click.
TEST_F(TRectifyTest, ABirthWithoutHousesShowsOneBoxPerClick) {
  Mainvar7().Person_1 = houseless::Murmansk_1990_Person("F");
  const Notices_As_Boxes boxes;
  const program_test::TBoxCounts one_box = program_test::One_Box(kHighLatitudeMessage);
  TZ_BonatiForm form;
  form.show();
  EXPECT_EQ(program_test::Boxes_Of_The_Action(messages_), one_box) << "opening";
  Calculate_Marriage(form, Marriage_In_Spb);
  EXPECT_FALSE(form.Hamburg().Ok);
  EXPECT_EQ(program_test::Boxes_Of_The_Action(messages_), one_box) << "calculation";
}

// The page's texts in the Hamburg frame end inside it: in the fonts the
// program resolves the page's "Arial Cyr" to, the headings of the variants
// end before the middle rule and the right edge.
TEST_F(TRectifyTest, TheHamburgFrameHoldsItsTexts) {
  const Glyph_Font_Added glyphs;  // for the glyph texts' widths
  TZ_BonatiForm form;
  ASSERT_TRUE(form.FormActivate());
  form.Choose_Marriage_Place = Marriage_In_Spb;
  bool second_seen = false;
  // One marriage with the first variant only, one with both.
  for (const auto& [day, month] : {std::pair{20, 8}, std::pair{10, 4}}) {
    form.Day()->setValue(day);
    form.Month()->setValue(month);
    form.Year()->setValue(2012);
    form.BitBtn1Click();
    ASSERT_TRUE(form.Hamburg().Ok);
    second_seen = second_seen || form.Hamburg().Second_Needed;
    TRecordingPrinter printer;
    form.BitBtn2Click();
    std::optional<TPrintRecord> frame;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Rectangle))
      if (std::fabs(r.y1 - 3.5) < 0.01) frame = r;
    ASSERT_TRUE(frame);
    const double left = frame->x1, right = frame->x2, middle = (left + right) / 2;
    int inside = 0;
    for (const TPrintRecord& t : printer.Of(TPrintOp::Text)) {
      if (t.y1 < frame->y1 || t.y1 >= frame->y2) continue;
      ++inside;
      // Above the first rule the marriage line runs across the frame; below
      // it each variant has its half.
      const bool across = t.y1 < 5;
      const double from = across || t.x1 < middle ? left : middle;
      const double to = !across && t.x1 < middle ? middle : right;
      const double end = t.x1 + Print_Text_Width_Cm(t.text, t.font.name, t.font.size, t.font.style);
      EXPECT_GE(t.x1, from) << t.text.toStdString();
      EXPECT_LE(end, to) << t.text.toStdString() << " (" << t.font.name.toStdString() << " " << t.font.size
                         << ") ends at " << end << " cm";
    }
    EXPECT_GE(inside, form.Hamburg().Second_Needed ? 15 : 8);
  }
  EXPECT_TRUE(second_seen);  // the right half is checked too
}

// A marriage date the calendar does not have is refused before the place
// is asked for: nothing is computed for another day.
TEST_F(TRectifyTest, HamburgRefusesAnImpossibleMarriageDate) {
  TZ_BonatiForm form;
  ASSERT_TRUE(form.FormActivate());
  const struct {
    int d, m, y;
    const char* shown;
  } cases[] = {{31, 2, 2010, "31.02.2010"}, {29, 2, 2011, "29.02.2011"}, {31, 4, 1999, "31.04.1999"},
               {31, 11, 2001, "31.11.2001"}};
  for (const auto& c : cases) {
    form.Day()->setValue(c.d);
    form.Month()->setValue(c.m);
    form.Year()->setValue(c.y);
    int places = 0;
    form.Choose_Marriage_Place = [&](TInData&) { return ++places, true; };
    messages_.Clear();
    form.BitBtn1Click();
    EXPECT_EQ(places, 0) << c.shown;
    ASSERT_EQ(messages_.messages.size(), 1u) << c.shown;
    EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
    EXPECT_TRUE(messages_.messages[0].text.contains(QString::fromLatin1(c.shown))) << c.shown;
    EXPECT_FALSE(form.Hamburg().Ok);
    EXPECT_FALSE(form.Bonati_Done());
    EXPECT_TRUE(form.Result_Label(0, 0)->text().isEmpty());
  }
  // A leap day that exists is taken.
  form.Day()->setValue(29);
  form.Month()->setValue(2);
  form.Year()->setValue(2012);
  form.Choose_Marriage_Place = [](TInData& m) {
    m.PlaceName = "Санкт-Петербург";
    m.Coords = std::string(kSpb);
    m.ZoneText = "3";
    return true;
  };
  messages_.Clear();
  form.BitBtn1Click();
  EXPECT_TRUE(form.Hamburg().Ok);
  EXPECT_TRUE(form.Bonati_Done());
}

// The trutine's and the Hamburg page's PDF files open in a PDF reader
// without a complaint.
TEST_F(TRectifyTest, RectificationPagesOpenInAPdfReaderWithoutComplaint) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  QTemporaryDir folder;
  const Glyph_Font_Added glyphs;  // as the program adds it at its start
  TZ_HermesForm trutine;
  ASSERT_TRUE(trutine.FormActivate());
  trutine.BitBtn1Click();
  TZ_BonatiForm hamburg;
  ASSERT_TRUE(hamburg.FormActivate());
  hamburg.Day()->setValue(20);
  hamburg.Month()->setValue(8);
  hamburg.Year()->setValue(2012);
  hamburg.Choose_Marriage_Place = [](TInData& m) {
    m.PlaceName = "Санкт-Петербург";
    m.Coords = std::string(kSpb);
    m.ZoneText = "3";
    return true;
  };
  hamburg.BitBtn1Click();
  ASSERT_TRUE(hamburg.Bonati_Done());
  const struct {
    const char* page;
    std::function<bool()> print;
  } pages[] = {{"trutine", [&] { return trutine.BitBtn4Click(), true; }},
               {"Hamburg", [&] { return hamburg.BitBtn2Click(), true; }}};
  for (const auto& p : pages) {
    const QString file = pdf_check::Print_To_Pdf(folder, p.print);
    ASSERT_FALSE(file.isEmpty()) << p.page;
    EXPECT_EQ(pdf_check::Reader_Complaints(file).toStdString(), "") << p.page;
    // The page's "Arial Cyr" is Arial's metric-compatible font, not a wider
    // fallback.
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty()) continue;
    const QString fonts = pdf_check::Font_List(file);
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << p.page << "\n" << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QStringLiteral("DejaVuSans"))) << p.page << "\n" << fonts.toStdString();
  }
}

// A person whose name and birth place fill their fields (35 and 25
// characters): on both pages the texts of the heading (the title, the
// person's line and the coordinates, above 1.8 cm) cover no other text, and
// no text runs past the paper.
TEST_F(TRectifyTest, PagesOfALongNameAndPlaceKeepTheirHeadingsOnThePaper) {
  TInData person = Mainvar7().Person_1;
  person.PersonName = "Шемякина-Жуковская Маргарита Ильина";
  person.PlaceName = "Москва-Шереметьевская-Жук";
  ASSERT_EQ(To_QString(person.PersonName).size(), kPersonNameWidth);
  ASSERT_EQ(To_QString(person.PlaceName).size(), kPlaceNameWidth);
  Put_File(QStringLiteral("System/Client.dat"), program_test::Person_Line(person) + "\r\n");
  const Glyph_Font_Added font;
  TRecordingPrinter printer;
  const auto expect_clear = [&printer] {
    const auto band = [](const TPrintRecord& r) { return r.y1 < 1.8; };
    for (const std::string& pair : printed_text::Band_Texts_Over_Texts(printer, band)) ADD_FAILURE() << pair;
    for (const std::string& text : printed_text::Texts_Off_The_Page(printer)) ADD_FAILURE() << "off the page: " << text;
  };
  {
    SCOPED_TRACE("trutine");
    TZ_HermesForm form;
    form.show();
    ASSERT_TRUE(form.FormActivate());
    form.BitBtn1Click();
    form.BitBtn4Click();
    ASSERT_EQ(printer.jobs_ended, 1);
    expect_clear();
  }
  printer.Clear();
  {
    SCOPED_TRACE("Hamburg");
    TZ_BonatiForm form;
    form.show();
    ASSERT_TRUE(form.FormActivate());
    Calculate_Marriage(form, Marriage_In_Spb);
    form.BitBtn2Click();
    ASSERT_EQ(printer.jobs_ended, 2);
    expect_clear();
  }
}

TEST_F(TRectifyTest, TheShellMenuOpensItsToolsOnlyWithAPerson) {
  TOV_2012Form window;
  window.Screen_Width_Source = [] { return 1280; };
  QDialog* shown = nullptr;
  window.Run_Tool = [&](QDialog* d) { shown = d; };
  window.Run_Archive_Window = [&] {
    Put_File(QStringLiteral("System/Client.dat"), Person_Line("Иванова Мария") + "\r\n");
    Mainvar7().Archive_Chosen = 1;
  };
  window.Start_Up();
  const struct {
    const char* menu;
    const char* entry;
    bool (*is)(QDialog*);
  } tools[] = {
      {"   Синастрический блок", "Потенциал брака в радиксе",
       [](QDialog* d) { return dynamic_cast<TPotencialRuvuForm*>(d) != nullptr; }},
      {"   Ректификация", "Трутина Гермеса", [](QDialog* d) { return dynamic_cast<TZ_HermesForm*>(d) != nullptr; }},
      {"   Ректификация", "Гамбургская школа, Герих, Бонати",
       [](QDialog* d) { return dynamic_cast<TZ_BonatiForm*>(d) != nullptr; }},
  };
  // No person chosen since the start: the launcher's warning, no window.
  for (const auto& t : tools) {
    QAction* a = window.Menu_Action(QString::fromUtf8(t.menu), QString::fromUtf8(t.entry));
    ASSERT_NE(a, nullptr) << t.entry;
    messages_.Clear();
    shown = nullptr;
    a->trigger();
    EXPECT_EQ(shown, nullptr) << t.entry;
    ASSERT_EQ(messages_.messages.size(), 1u) << t.entry;
    EXPECT_EQ(messages_.messages[0].text, kNoClientWarning) << t.entry;
  }
  window.Choose_Person_Click();
  for (const auto& t : tools) {
    shown = nullptr;
    window.Menu_Action(QString::fromUtf8(t.menu), QString::fromUtf8(t.entry))->trigger();
    EXPECT_TRUE(shown && t.is(shown)) << t.entry;
  }
}

}  // namespace

// The UT moment in the page heading of both windows is read to the nearest
// second: a day number that truncates to the second before a whole minute
// (as most filed moments do after the zone arithmetic) shows that minute.
TEST_F(TRectifyTest, ThePageHeadingShowsTheUtMomentToTheNearestSecond) {
  struct TCase {
    const char* day_number;  // as the person line holds it
    bool with_seconds;       // the trutine's heading shows them, Hamburg's not
    const char* ut;
  };
  const TCase cases[] = {
      {"32673.67708333", false, "16.6.1989   4:15  GMT"},  // 04:15:00 less a hair: not "4:14"
      {"32673.67708333", true, "16.6.1989   4:15:0  GMT"},
      {"22445.37847222", false, "14.6.1961   21:5  GMT"},
      {"32674.42638889", true, "16.6.1989   22:14:0  GMT"},
      {"32674.42637731", true, "16.6.1989   22:13:59  GMT"},  // a real 59th second, a hair below
  };
  for (const TCase& c : cases) {
    TInData person = Mainvar7().Person_1;
    ASSERT_TRUE(Parse_Double(c.day_number, person.DayNumber));
    TRecordingPrinter printer;
    ASSERT_TRUE(Printer().Begin_Doc(QStringLiteral("Ректификация")));
    double w = 0, h = 0, dx = 0, dy = 0;
    Get_Printer_Scale(w, h, dx, dy);
    Print_Rectify_Header(person, c.with_seconds);
    Printer().End_Doc();
    bool found = false;
    for (const TPrintRecord& t : printer.Of(TPrintOp::Text)) found = found || t.text.contains(QString::fromUtf8(c.ut));
    EXPECT_TRUE(found) << c.day_number << " " << c.ut;
  }
}
