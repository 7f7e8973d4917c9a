/*
 * The settings window. It builds ten pages of controls behind two rows of tab buttons, each page
 * inside a scroll area. Every non-spontaneous show runs Load, which reads the settings file into
 * Mainvar7().Settings and fills the controls through Show_Values. "Установить" runs Apply: it
 * checks every orb cell, copies the control values over a copy of the current settings, writes the
 * file and only then adopts and rereads it. Colour buttons instead write straight into
 * Mainvar7().Settings and repaint the preview. Only "  Выйти" closes the window, because
 * closeEvent ignores other closes and reject does nothing.
 */
#include "settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "canvas.h"
#include "glyph_font.h"
#include "message_box.h"
#include "numbers.h"
#include "print_prims.h"
#include "settings_file.h"
#include "qt_text.h"

namespace {

// Glyphs of a point number and of an aspect code.
QString PG(int point) { return Glyph_Char(Point_Glyphs[static_cast<std::size_t>(point)]); }
// The code indexes Aspect_Glyphs directly. Callers in this file pass 0, 60, 90, 120 and 180, so
// each must be a valid index of that table.
QString AG(int code) { return Glyph_Char(Aspect_Glyphs[static_cast<std::size_t>(code)]); }

// Extra colours beside the shared Color_ constants. kOlive and kLime are offered only on the
// colour page, and kPurple only tints point captions.
constexpr TColor kOlive = 0x008080;
constexpr TColor kLime = 0x00FF00;
constexpr TColor kPurple = 0x800080;

// The CSS name comes from the same To_QColor conversion the canvas uses, so a colour button's face
// matches the colour that Choose_Colour stores.
QString Css_Colour(TColor colour) { return To_QColor(colour).name(); }

// Both roles are set, so the caption takes the colour whichever of the two the widget style draws
// it with.
void Set_Text_Colour(QWidget* widget, TColor colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::WindowText, To_QColor(colour));
  p.setColor(QPalette::ButtonText, To_QColor(colour));
  widget->setPalette(p);
}

// Keeps the given order. That order becomes the radio ids in TRadioGroup, and so the values stored
// in the settings.
QStringList Items(std::initializer_list<const char*> items) {
  QStringList list;
  for (const char* item : items) list << To_QString(item);
  return list;
}

}  // namespace

// ---------------------------------------------------------------- tables

const std::array<const char*, Settings_Page_Count> Settings_Page_Captions = {
    "Система домов",      "Орбисы аспектов",   "Цвета аспектов", "Вид карты",    "Показывать аспекты",
    "Показывать планеты", "Управители знаков", "Композит",       "Тип принтера", "Статус планеты"};
// Help topics, one per page, in the order of Settings_Page_Captions. Help picks one by
// settings_tab_ - 1.
const std::array<int, Settings_Page_Count> Settings_Page_Topics = {170, 180, 190, 200, 210,
                                                                   220, 230, 240, 250, 260};

// Indexed by sign 1..12, with slot 0 empty. Each list gives the point types (indices of
// Ruler_Caption) offered as that sign's ruler, and item i of the sign's radio group stands for
// element i. For example, sign 9 ("Стрелец") offers {6, 9, 11}, shown as Юпитер, Нептун, Хирон;
// choosing the second item stores 9.
const std::array<std::vector<int>, 13> Sign_Ruler_Choices = {
    std::vector<int>{}, {5, 10}, {4, 12}, {3}, {2}, {1}, {3, 12}, {4, 11}, {10, 5}, {6, 9, 11}, {7, 8}, {8, 7}, {9, 6}};

namespace {

// Indexed by sign number, so slot 0 is unused; the spaces pad the group titles.
const char* const kSignRulerCaptions[13] = {"",
                                            "   Овен   ",
                                            "   Телец   ",
                                            "   Близнецы   ",
                                            "   Рак   ",
                                            "   Лев   ",
                                            "   Дева   ",
                                            "   Весы   ",
                                            "   Скорпион   ",
                                            "   Стрелец   ",
                                            "   Козерог   ",
                                            "   Водолей   ",
                                            "   Рыбы   "};

// Captions of the ruling point types in the sign groups.
QString Ruler_Caption(int point_type) {
  // Indexed by point type 0..12. Every value in Sign_Ruler_Choices stays within 1..12, so lookups
  // from the rulers page stay in range.
  static const char* const names[13] = {"",       "Солнце", "Луна",  "Меркурий", "Венера", "Марс",      "Юпитер",
                                        "Сатурн", "Уран",   "Нептун", "Плутон",  "Хирон",  "Прозерпина"};
  return To_QString("   ") + To_QString(names[point_type]);
}

// Captions of points 1..31 on the points page; slot 0 keeps the point numbers usable as indices.
const char* const kShownPointCaptions[32] = {
    "",           "Солнце",         "Луна",         "Меркурий", "Венера",           "Марс",
    "Юпитер",     "Сатурн",         "Уран",         "Нептун",   "Плутон",           "Хирон",
    "Прозерпина", "Сев. Лунный Узел", "Южн. Лунный Узел", "Белая Луна", "Черная Луна", "Колесо Фортуны",
    "Крест Судьбы", "Церера",       "Паллада",      "Юнона",    "Веста",            "Купидон",
    "Гадес",      "Зевс",           "Кронос",       "Аполлон",  "Адметос",          "Вулкан",
    "Посейдон",   "Вертекс"};

// One item per house system. The item index is the radio id, so it is also the value stored in
// House_System.
const char* const kHouseSystemItems[kHouseSystemCount] = {
    "  Плацидуса",          "  Коха",
    "  Топоцентрическая",   "  Региомонтануса",
    "  Кампануса",          "  Моринуса",
    "  Меридианная",        "  Порфирия",
    "  Брахмагупты",        "  Медицинская",
    "  Равная от Аsc",      "  Равная от МС",
    "  Равная от 0 Овна",   "  Равная от Солнца",
    "  Равная от Луны",     "  Равная от Меркурия",
    "  Равная от Венеры",   "  Равная от Марса",
    "  Равная от Юпитера",  "  Равная от Сатурна",
    "  Равная от Урана",    "  Равная от Нептуна",
    "  Равная от Плутона",  "  Равная от Хирона",
    "  Равная от Прозерпины", "  Равная от Сев. Лун. узла",
    "  Равная от Южн. Лун. узла  ", "  Равная от Селены",
    "  Равная от Лилит"};

}  // namespace

// Text for item 0..2 of the first status radio group; other items give an empty string. It mixes
// Cyrillic with point and aspect glyphs, so it must be painted in the glyph font, which paintEvent
// does.
QString Status_Group1_Text(int item) {
  static const char* const prefixes[3] = {"Имеет хотя бы одну ", "Имеет две или более ", "Имеет три или более "};
  if (item < 0 || item > 2) return {};
  return To_QString(prefixes[item]) + AG(90) + To_QString(" или ") + AG(180) + To_QString(" к ") + PG(5) + To_QString(" ") + PG(7) + To_QString(" ") + PG(8) +
         To_QString(" ") + PG(10);
}

// Text for item 0..3 of the second status radio group; any other item gives an empty string.
QString Status_Group2_Text(int item) {
  switch (item) {
    case 0: return To_QString("Имеет соединение с ") + PG(1) + To_QString(" в пределах орбиса");
    case 1: return To_QString("Находится \"в сердце\" ") + PG(1);
    case 2: return To_QString("\"Сожжено\" ") + PG(1);
    case 3: return To_QString("Находится \"под лучами\" ") + PG(1);
    default: return {};
  }
}

// Text beside check box 1..25 of the status page; any other box gives an empty string. The three
// shared prefixes are built once per call and finished with the point glyphs each box names.
QString Status_Check_Text(int box) {
  const QString has = To_QString("Имеет ");
  const QString with = To_QString(" с ");
  const QString hard = has + AG(90) + To_QString(" или ") + AG(180) + with;  // square or opposition
  const QString conj = has + AG(0) + with;
  const QString soft_all = To_QString("Имеет  ") + AG(0) + To_QString(" , ") + AG(60) + To_QString(" или ") + AG(120) + with;
  switch (box) {
    case 1: return conj + PG(5) + To_QString(" или ") + PG(7) + To_QString(" или ") + PG(8) + To_QString(" или ") + PG(10);
    case 2: return hard + PG(9);
    case 3: return conj + PG(9);
    case 4: return hard + PG(11);
    case 5: return conj + PG(11);
    case 6: return hard + PG(12);
    case 7: return conj + PG(12);
    case 8: return hard + PG(16);
    case 9: return has + AG(60) + To_QString(" или ") + AG(120) + with + PG(16);
    case 10: return conj + PG(16);
    case 11: return hard + PG(1);
    case 12: return hard + PG(18);
    case 13: return conj + PG(18);
    case 14: return To_QString("Является старшим альмутеном 8 дома");
    case 15: return To_QString("Находится в 8 доме");
    case 16: return To_QString("Находится \"в сердце\" ") + PG(1);
    case 17: return To_QString("Находится \"под лучами\" ") + PG(1) + To_QString(" но не сожжена");
    case 18: return conj + PG(1) + To_QString(" в пределах орбиса");
    case 19: return To_QString("Имеет  ") + AG(60) + To_QString(" или ") + AG(120) + with + PG(1);
    case 20: return soft_all + PG(6);
    case 21: return soft_all + PG(4);
    case 22: return soft_all + PG(13) + To_QString(" ") + PG(14);
    case 23: return soft_all + PG(15);
    case 24: return soft_all + PG(17);
    case 25: return To_QString("Планета остается пораженной в любом случае");
    default: return {};
  }
}

// Maps a status check box to its slot in Affliction_Rules. Boxes 1..15 go to slots 3..17 and boxes
// 16..25 to slots 20..29; for example, box 15 gives 17 and box 16 gives 20. Slots 1 and 2 belong
// to the two radio groups, and no box uses 18 or 19.
int Status_Check_Value(int box) { return box <= 15 ? box + 2 : box + 4; }

// The range test is written negated so that a NaN also fails, since every comparison with NaN is
// false. On failure orb keeps its old value.
bool Check_Orb_Text(const QString& text, double& orb) {
  double v = 0;
  if (!Parse_Double(text.toStdString(), v)) return false;
  if (!(v >= 0.0 && v <= kMaxFileOrb)) return false;
  orb = v;
  return true;
}

// Uses one decimal and pads on the left to five characters, so 7.5 becomes "  7.5". Longer text
// such as "100.0" is not cut.
QString Orb_Cell_Text(double orb) { return To_QString(Format_Fixed(orb, 1)).rightJustified(5, QLatin1Char(' ')); }

// Paints a white square, a circle and, for groups 1..4, chords in that group's colour, then the
// group names in the four corners. colours is indexed by group, and slot 0 is not drawn.
void Draw_Aspect_Colour_Preview(TCanvas& canvas, int size, const std::array<std::int32_t, 5>& colours) {
  canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  canvas.Rectangle(0, 0, size, size);
  const int cx = size / 2;
  const int cy = size / 2;
  // Leaves a 20-pixel margin for the corner names; for example, size 359 gives centre (179, 179)
  // and r = 159.
  const int r = size / 2 - 20;
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);

  const auto colour = [&](int group) { return static_cast<TColor>(colours[static_cast<std::size_t>(group)]); };
  const auto chords = [&](int group, double from, std::initializer_list<double> to) {
    // Each call joins the angle `from` to one listed angle, both at radius r. For example, group 1
    // joins 180 to 210, 240 and 300, which are 30, 60 and 120 apart.
    for (double a : to) Canvas_Polar_Line(cx, cy, r, from, r, a, 1, colour(group), TPenStyle::Solid, canvas);
  };
  chords(1, 180, {210, 240, 300});
  chords(2, 180, {135, 90, 45, 0});
  chords(3, 0, {324, 288, 216});
  chords(4, 0, {20, 40, 80, 100});

  // A clear brush keeps a filled box from being drawn behind the names.
  canvas.brush = TBrush{Color_White, TBrushStyle::Clear};
  const struct {
    const char* name;
    int group;
    bool right, bottom;
  } names[] = {{"Гармонические", 1, false, false},
               {"Напряженные", 2, false, true},
               {"Творческие", 3, true, false},
               {"Кармические", 4, true, true}};
  for (const auto& n : names) {
    canvas.font = TFontChoice{QStringLiteral("Arial"), 9, Font_Regular, colour(n.group)};
    const QString text = To_QString(n.name);
    // Right-hand names end 4 pixels from the edge and bottom ones 3 pixels, using the measured
    // text size.
    const int x = n.right ? size - canvas.Text_Width(text) - 4 : 4;
    const int y = n.bottom ? size - canvas.Text_Height(text) - 3 : 3;
    canvas.Text_Out(x, y, text);
  }
}

// ---------------------------------------------------------------- radio group

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  // Button ids equal item positions, so checkedId() gives the item index, or -1 when no button is
  // checked.
  group_->setExclusive(true);
  // With columns 0 no layout is made, and the owner must place the buttons itself, as
  // TStatusPicture does.
  QGridLayout* grid = columns > 0 ? new QGridLayout(this) : nullptr;
  // The number of rows is rounded up, and the buttons fill the grid column by column. For example,
  // 4 items in 4 columns give 1 row with one item per column, and 7 items in 3 columns give 3
  // rows.
  const int rows = columns > 0 ? (static_cast<int>(items.size()) + columns - 1) / columns : 0;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    buttons_.push_back(button);
    if (grid) grid->addWidget(button, i % rows, i / rows);
  }
  // The stretch row below the last button keeps the buttons packed at the top.
  if (grid) grid->setRowStretch(rows, 1);
}

int TRadioGroup::Item_Index() const { return group_->checkedId(); }

// An index in range checks that button, and the exclusive group unchecks the rest. Any other index
// clears every button, which leaves Item_Index at -1.
void TRadioGroup::Set_Item_Index(int index) {
  if (index >= 0 && index < Count()) {
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
    return;
  }
  // An exclusive group does not let its checked button be unchecked, so exclusivity is turned off
  // while all buttons are cleared.
  group_->setExclusive(false);
  for (QRadioButton* b : buttons_) b->setChecked(false);
  group_->setExclusive(true);
}

// ---------------------------------------------------------------- preview

TColourPreview::TColourPreview(QWidget* parent) : QWidget(parent) { setMinimumSize(240, 240); }

void TColourPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  // The colours are read live from the global settings, so a call to update() after Choose_Colour
  // shows the new colour. The side is one less than the smaller widget dimension, so the square's
  // right and bottom edges fall inside the widget.
  Draw_Aspect_Colour_Preview(canvas, std::min(width(), height()) - 1, Mainvar7().Settings.Aspect_Colours);
}

// ---------------------------------------------------------------- status page

namespace {

// Where the controls of the planet-status picture stand.
constexpr int kLeftX = 18;       // check boxes of the left column
// All positions are in pixels within TStatusPicture. Rule_Lines places its texts from the same
// constants, so moving a control moves its text with it.
constexpr int kRightX = 490;     // and of the right one
constexpr int kBoxSize = 18;     // a check box without caption
constexpr int kRowStep = 22;
constexpr int kGroupX = 8;
constexpr int kGroupWidth = 28;
constexpr int kGroup1Y = 28;
constexpr int kGroup2Y = 120;
constexpr int kLeftChecksY = 236;   // check boxes 1..3
constexpr int kRightChecksY = 28;   // check boxes 4..15
constexpr int kSeparatorY = 304;
constexpr int kSection2Y = 340;     // check boxes 16..20 left, 21..25 right
// Offsets of each radio line from the top of its group box.
const int kGroup1Lines[3] = {18, 40, 62};
const int kGroup2Lines[4] = {16, 38, 60, 82};

QPoint Check_Pos(int box) {
  if (box <= 3) return {kLeftX, kLeftChecksY + kRowStep * (box - 1)};
  if (box <= 15) return {kRightX, kRightChecksY + kRowStep * (box - 4)};
  if (box <= 20) return {kLeftX, kSection2Y + kRowStep * (box - 16)};
  return {kRightX, kSection2Y + kRowStep * (box - 21)};
}

}  // namespace

// Builds the radio groups without a layout and moves their buttons by hand to the line offsets, 1
// pixel up. The check boxes are stored under their box number 1..25.
TStatusPicture::TStatusPicture(QWidget* parent) : QWidget(parent), separator_y_(kSeparatorY) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);

  group1_ = new TRadioGroup(QString(), {QString(), QString(), QString()}, 0, this);
  group1_->setGeometry(kGroupX, kGroup1Y, kGroupWidth, 86);
  for (int i = 0; i < 3; ++i) group1_->Button(i)->setGeometry(6, kGroup1Lines[i] - 1, kBoxSize, kBoxSize);
  group2_ = new TRadioGroup(QString(), {QString(), QString(), QString(), QString()}, 0, this);
  group2_->setGeometry(kGroupX, kGroup2Y, kGroupWidth, 106);
  for (int i = 0; i < 4; ++i) group2_->Button(i)->setGeometry(6, kGroup2Lines[i] - 1, kBoxSize, kBoxSize);
  for (int box = 1; box <= 25; ++box) {
    auto* check = new QCheckBox(this);
    const QPoint at = Check_Pos(box);
    check->setGeometry(at.x(), at.y(), kBoxSize, kBoxSize);
    checks_[static_cast<std::size_t>(box)] = check;
  }
}

// The height covers the five rows of the lower section plus a margin: 340 + 5 * 22 + 20 = 470.
QSize TStatusPicture::sizeHint() const { return {960, kSection2Y + 5 * kRowStep + 20}; }

// Each text sits right of its control: group texts at x = 8 + 28 + 4 = 40, and box texts 4 pixels
// past the box and 1 pixel higher.
std::vector<TStatusPicture::TRuleLine> TStatusPicture::Rule_Lines() const {
  std::vector<TRuleLine> lines;
  const int group_text_x = kGroupX + kGroupWidth + 4;
  for (int i = 0; i < 3; ++i) lines.push_back({{group_text_x, kGroup1Y + kGroup1Lines[i]}, Status_Group1_Text(i)});
  for (int i = 0; i < 4; ++i) lines.push_back({{group_text_x, kGroup2Y + kGroup2Lines[i]}, Status_Group2_Text(i)});
  for (int box = 1; box <= 25; ++box) {
    const QPoint at = Check_Pos(box);
    lines.push_back({{at.x() + kBoxSize + 4, at.y() - 1}, Status_Check_Text(box)});
  }
  return lines;
}

// The second heading sits 10 pixels below the separator line.
std::vector<TStatusPicture::TRuleLine> TStatusPicture::Headings() const {
  return {{{180, 6}, To_QString("Планета считается пораженной, если она...")},
          {{140, separator_y_ + 10}, To_QString("Планета перестает считается пораженной, если при этом она...")}};
}

// The headings use Arial. The rule lines use the glyph font so that the PG and AG characters in
// them are drawn.
void TStatusPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  canvas.brush = TBrush{Color_White, TBrushStyle::Clear};
  canvas.font = TFontChoice{QStringLiteral("Arial"), 11, Font_Regular, Color_Blue};
  for (const TRuleLine& h : Headings()) canvas.Text_Out(h.at.x(), h.at.y(), h.text);
  canvas.pen = TPen{Color_Gray, 1, TPenStyle::Solid};
  canvas.Line(4, separator_y_, width() - 4, separator_y_);
  canvas.font = TFontChoice{Glyph_Font_Name, 11, Font_Regular, Color_Black};
  for (const TRuleLine& line : Rule_Lines()) canvas.Text_Out(line.at.x(), line.at.y(), line.text);
}

// ---------------------------------------------------------------- dialog

TSetRazizForm::TSetRazizForm(QWidget* parent) : QDialog(parent) {
  // CustomizeWindowHint with WindowTitleHint alone gives a title bar without the usual window
  // buttons.
  setWindowTitle(To_QString("   Настройка параметров"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(9);
  setFont(arial);

  auto* layout = new QVBoxLayout(this);

  // The page tabs, in two rows.
  auto* tab_grid = new QGridLayout;
  tab_grid->setSpacing(2);
  auto* tab_group = new QButtonGroup(this);
  tab_group->setExclusive(true);
  // Five tabs per row. Each tab's id is its page index, which idClicked passes to Show_Page.
  for (int i = 0; i < Settings_Page_Count; ++i) {
    auto* tab = new QToolButton(this);
    tab->setText(To_QString(Settings_Page_Captions[static_cast<std::size_t>(i)]));
    tab->setCheckable(true);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tab->setMinimumHeight(26);
    tab_group->addButton(tab, i);
    tab_grid->addWidget(tab, i / 5, i % 5);
    tabs_[static_cast<std::size_t>(i)] = tab;
  }
  connect(tab_group, &QButtonGroup::idClicked, this, &TSetRazizForm::Show_Page);
  layout->addLayout(tab_grid);

  // Every page scrolls on a screen too small for it.
  pages_ = new QStackedWidget(this);
  // The order must match Settings_Page_Captions, because a page's position in the stack is the tab
  // id. Each factory also stores its controls in c_, which Show_Values and Apply read.
  for (QWidget* page : {Make_House_Page(), Make_Orb_Page(), Make_Colour_Page(), Make_Chart_Page(),
                        Make_Aspect_Page(), Make_Points_Page(), Make_Rulers_Page(), Make_Composite_Page(),
                        Make_Printer_Page(), Make_Status_Page()}) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    pages_->addWidget(scroll);
  }
  layout->addWidget(pages_, 1);

  auto* foot = new QHBoxLayout;
  c_.apply = new QPushButton(To_QString("Установить"), this);
  c_.help = new QPushButton(To_QString("Помощь"), this);
  c_.exit = new QPushButton(To_QString("  Выйти"), this);
  c_.apply->setDefault(true);
  foot->addStretch(1);
  for (QPushButton* b : {c_.apply, c_.help, c_.exit}) {
    b->setMinimumWidth(120);
    foot->addWidget(b);
    foot->addSpacing(24);
  }
  foot->addStretch(1);
  layout->addLayout(foot);
  // The lambda drops Apply's result, which only matters to callers in code.
  connect(c_.apply, &QPushButton::clicked, this, [this] { Apply(); });
  connect(c_.help, &QPushButton::clicked, this, &TSetRazizForm::Help);
  connect(c_.exit, &QPushButton::clicked, this, &TSetRazizForm::Exit);

  // The window is shrunk to the available screen area less 16 by 40 pixels, then centred. For
  // example, an area of 1366 by 728 gives 1000 by 688.
  QSize size(1000, 700);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(area.size() - QSize(16, 40));
    resize(size);
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
  } else {
    resize(size);
  }
  // Sets the checked tab and settings_tab_ before Help can be pressed.
  Show_Page(0);
}

QWidget* TSetRazizForm::Make_House_Page() {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  QStringList items;
  for (const char* item : kHouseSystemItems) items << To_QString(item);
  c_.house_system = new TRadioGroup(To_QString(" Система домов "), items, 3, page);
  l->addWidget(c_.house_system);
  l->addStretch(1);
  return page;
}

QWidget* TSetRazizForm::Make_Orb_Page() {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  // Rows 1..31 are headed by point glyphs and rows 32..43 by the numbers 1..12. Table row r - 1
  // holds Orbs[r].
  l->setContentsMargins(0, 6, 0, 0);  // the 19 columns of 50 pixels need the width
  auto* table = new QTableWidget(43, kAspectCount, page);
  QFont glyphs(Glyph_Font_Name);
  glyphs.setPixelSize(16);
  table->setFont(glyphs);
  table->horizontalHeader()->setFont(glyphs);
  table->verticalHeader()->setFont(glyphs);
  QStringList angles;
  for (double a : Aspect_Angles) angles << To_QString(Format_Fixed(a, 1));
  table->setHorizontalHeaderLabels(angles);
  QStringList rows;
  for (int p = 1; p <= 43; ++p) {
    rows << (p <= 31 ? To_QString("  ") + PG(p) : QString::number(p - 31).rightJustified(3, QLatin1Char(' ')));
  }
  table->setVerticalHeaderLabels(rows);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->horizontalHeader()->setDefaultSectionSize(50);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(24);
  table->verticalHeader()->setMinimumWidth(50);
  for (int r = 0; r < 43; ++r) {
    // Every cell gets an item now, so Show_Values can call setText on item() without a null check.
    for (int a = 0; a < kAspectCount; ++a) table->setItem(r, a, new QTableWidgetItem(Orb_Cell_Text(0)));
  }
  c_.orbs = table;
  l->addWidget(table, 1);
  c_.orb_mode = new TRadioGroup(To_QString("     Способ расчета общего орбиса:    "),
                                Items({"Полусумма", "Сумма орбисов", "Меньший орбис", "Больший орбис"}), 4, page);
  l->addWidget(c_.orb_mode);
  return page;
}

// Groups 1..4 each offer fixed colours. A click calls Choose_Colour at once, with no need for
// "Установить".
QWidget* TSetRazizForm::Make_Colour_Page() {
  auto* page = new QWidget;
  auto* l = new QHBoxLayout(page);
  auto* panels = new QVBoxLayout;
  const struct {
    const char* caption;
    std::vector<TColor> colours;
  } groups[5] = {{"", {}},
                 {" Гармонические", {Color_Red, Color_Blue, kOlive}},
                 {" Напряженные", {Color_Blue, Color_Red, Color_Black}},
                 {" Творческие", {kLime, Color_Blue}},
                 {" Кармические", {Color_Yellow, Color_Black}}};
  for (int g = 1; g <= 4; ++g) {
    auto* box = new QGroupBox(To_QString(groups[g].caption), page);
    auto* row = new QHBoxLayout(box);
    for (TColor colour : groups[g].colours) {
      auto* button = new QPushButton(box);
      button->setFixedSize(56, 30);
      button->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #404040;").arg(Css_Colour(colour)));
      button->setToolTip(To_QString(groups[g].caption).trimmed());
      connect(button, &QPushButton::clicked, this, [this, g, colour] { Choose_Colour(g, colour); });
      row->addWidget(button);
      c_.colour_buttons[static_cast<std::size_t>(g)].push_back(button);
      c_.colour_values[static_cast<std::size_t>(g)].push_back(colour);
    }
    row->addStretch(1);
    panels->addWidget(box);
  }
  panels->addStretch(1);
  l->addLayout(panels, 1);
  c_.preview = new TColourPreview(page);
  c_.preview->setFixedSize(360, 360);
  l->addWidget(c_.preview, 0, Qt::AlignTop);
  l->addStretch(1);
  return page;
}

// The chart page holds chart_style, syn_chart_style, comp_chart_style and show_degrees, each
// stored as its item index.
QWidget* TSetRazizForm::Make_Chart_Page() {
  auto* page = new QWidget;
  auto* l = new QGridLayout(page);
  c_.chart_style = new TRadioGroup(
      To_QString(" Асцендент "), Items({"  Асцендент слева", "  0 Овна слева ", "  Асцендент справа", "  0 Овна справа"}), 1,
      page);
  c_.syn_chart_style = new TRadioGroup(To_QString("  Синастрии   "),
                                       Items({"Асц. партнера 1 слева", "Асц. партнера 2 слева", "0 Овна слева",
                                              "Асц. партнера 1 справа", "Асц. партнера 2 справа", "0 Овна справа"}),
                                       1, page);
  c_.comp_chart_style = new TRadioGroup(
      To_QString("  Композиты   "),
      Items({"Асц. композита слева", "Асц. партнера 1 слева", "Асц. партнера 2 слева", "0 Овна слева",
             "Асц композита справа", "Асц партнера 1 справа", "Асц партнера 2 справа", "0 Овна справа"}),
      1, page);
  c_.show_degrees = new TRadioGroup(QString(), Items({"  Градусы выводить", "  Градусы НЕ выводить"}), 1, page);
  c_.pictures = new TRadioGroup(QString(), Items({"  Картинки выводить", "  Картинки НЕ выводить"}), 1, page);
  // pictures is hidden and left out of the layout. Show_Values still sets it from Pictures, and
  // Apply reads it back, so the stored value passes through unchanged.
  c_.pictures->hide();
  l->addWidget(c_.chart_style, 0, 0);
  l->addWidget(c_.syn_chart_style, 0, 1);
  l->addWidget(c_.comp_chart_style, 0, 2);
  l->addWidget(c_.show_degrees, 1, 0);
  l->setRowStretch(2, 1);
  return page;
}

QWidget* TSetRazizForm::Make_Aspect_Page() {
  auto* page = new QWidget;
  auto* l = new QGridLayout(page);
  // Kinds 1..4 each map to one Aspect_Kinds slot, so more than one can be checked at once.
  auto* kinds = new QGroupBox(page);
  auto* kl = new QVBoxLayout(kinds);
  const char* const kind_names[5] = {"", "   Мажорные", "   Минорные", "   Творческие", "   Кармические"};
  for (int k = 1; k <= 4; ++k) {
    c_.aspect_kinds[static_cast<std::size_t>(k)] = new QCheckBox(To_QString(kind_names[k]), kinds);
    kl->addWidget(c_.aspect_kinds[static_cast<std::size_t>(k)]);
  }
  c_.aspect_group = new TRadioGroup(QString(), Items({"   Все аспекты", "   Сходящиеся", "   Расходящиеся"}), 1, page);
  auto* cusps = new QGroupBox(To_QString(" Показывать аспекты "), page);
  auto* cl = new QVBoxLayout(cusps);
  // The two cusp boxes are separate check boxes. When both are checked, Apply lets all_cusps win.
  c_.angular_cusps = new QCheckBox(To_QString("   К куспидам угловых домов"), cusps);
  c_.all_cusps = new QCheckBox(To_QString("   К куспидам всех домов"), cusps);
  cl->addWidget(c_.angular_cusps);
  cl->addWidget(c_.all_cusps);
  l->addWidget(kinds, 0, 0);
  l->addWidget(c_.aspect_group, 0, 1);
  l->addWidget(cusps, 0, 2);
  l->setRowStretch(1, 1);
  return page;
}

QWidget* TSetRazizForm::Make_Points_Page() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  auto* box = new QGroupBox(page);
  auto* grid = new QGridLayout(box);
  // Eight rows per column: point p goes to row (p - 1) % 8 and column (p - 1) / 8, so point 9
  // starts the second column. Points 19..22 are tinted blue and 23..30 purple.
  for (int p = 1; p <= 31; ++p) {
    auto* check = new QCheckBox(To_QString(kShownPointCaptions[p]), box);
    if (p >= 19 && p <= 22) Set_Text_Colour(check, Color_Blue);
    if (p >= 23 && p <= 30) Set_Text_Colour(check, kPurple);
    c_.shown_points[static_cast<std::size_t>(p)] = check;
    grid->addWidget(check, (p - 1) % 8, (p - 1) / 8);
  }
  outer->addWidget(box);
  outer->addStretch(1);
  return page;
}

QWidget* TSetRazizForm::Make_Rulers_Page() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  // Four groups per row: sign 5 goes to row 1, column 0. The stretch on row 3 keeps the groups at
  // the top.
  for (int sign = 1; sign <= 12; ++sign) {
    QStringList items;
    for (int type : Sign_Ruler_Choices[static_cast<std::size_t>(sign)]) items << Ruler_Caption(type);
    auto* group = new TRadioGroup(To_QString(kSignRulerCaptions[sign]), items, 1, page);
    c_.sign_rulers[static_cast<std::size_t>(sign)] = group;
    grid->addWidget(group, (sign - 1) / 4, (sign - 1) % 4);
  }
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* TSetRazizForm::Make_Status_Page() {
  c_.status = new TStatusPicture;
  // The minimum size equals the hint, so the scroll area scrolls instead of squeezing the
  // fixed-position controls.
  c_.status->setMinimumSize(c_.status->sizeHint());
  return c_.status;
}

// The two composite groups are stored as their item indices in Comp_Kind_1 and Comp_Kind_2.
QWidget* TSetRazizForm::Make_Composite_Page() {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  auto* caption = new QLabel(QStringLiteral("Способ расчета планет и куспидов домов для композита"), page);
  caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
  l->addWidget(caption);
  c_.comp_kind_1 = new TRadioGroup(To_QString("  Расчет планет и куспидов по:   "),
                                   Items({" Ближним мидпойнтам", " Дальним мидпойнтам"}), 1, page);
  c_.comp_kind_2 =
      new TRadioGroup(To_QString("  Расчет куспидов по :   "), Items({" Мидпойнту МС", " Мидпойнтам куспидов"}), 1, page);
  for (QWidget* w : {static_cast<QWidget*>(c_.comp_kind_1), static_cast<QWidget*>(c_.comp_kind_2)}) {
    w->setMaximumWidth(420);
    l->addWidget(w);
  }
  l->addStretch(1);
  return page;
}

// The item index is stored in Print_Kind.
QWidget* TSetRazizForm::Make_Printer_Page() {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  c_.print_kind = new TRadioGroup(To_QString(" Тип принтера "),
                                  Items({"   Черно-белый принтер", "   Цветной принтер, толщина аспектов 1пиксел",
                                         "   Цветной принтер, толщина аспектов 2 пиксела",
                                         "   Цветной принтер, толщина аспектов 3 пиксела",
                                         "   Цветной принтер, толщина аспектов 4 пиксела"}),
                                  1, page);
  c_.print_kind->setMaximumWidth(520);
  l->addWidget(c_.print_kind);
  l->addStretch(1);
  return page;
}

// Also checks the matching tab, so jumps made in code, such as Apply's jump to the orb page, keep
// the tab row in step. settings_tab_ is 1-based.
void TSetRazizForm::Show_Page(int index) {
  if (index < 0 || index >= Settings_Page_Count) return;
  pages_->setCurrentIndex(index);
  tabs_[static_cast<std::size_t>(index)]->setChecked(true);
  settings_tab_ = index + 1;
}

int TSetRazizForm::Current_Page() const { return pages_->currentIndex(); }

// Topic of the page last shown through Show_Page.
void TSetRazizForm::Help() { Show_Help_Topic(Settings_Page_Topics[static_cast<std::size_t>(settings_tab_ - 1)]); }

// Changes only the settings in memory. Apply writes them as part of its copy of
// Mainvar7().Settings, Exit writes them too, and Load replaces them from the file.
void TSetRazizForm::Choose_Colour(int group, TColor colour) {
  if (group < 1 || group > 4) return;
  Mainvar7().Settings.Aspect_Colours[static_cast<std::size_t>(group)] = static_cast<std::int32_t>(colour);
  c_.preview->update();
}

void TSetRazizForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restore from minimized.
  // Only an opening from code reloads the file, so typed values survive a minimize.
  if (!event->spontaneous()) Load();
}

// leaving_ is set only by Exit.
void TSetRazizForm::closeEvent(QCloseEvent* event) {
  // Left only by "  Выйти".
  if (!leaving_) event->ignore();
}

// Esc would reach reject; an empty body keeps the window open.
void TSetRazizForm::reject() {}

void TSetRazizForm::Load() {
  // Reset on every opening, so a window left once by Exit again refuses other closes.
  leaving_ = false;
  Show_Page(0);
  TMainvar7& g = Mainvar7();
  // Replaces the in-memory settings with the file, including any colour picked since the last
  // save.
  Read_Settings(g.Settings_File, g.Settings);
  Show_Values(g.Settings);
}

void TSetRazizForm::Show_Values(const TChartSettings& s) {
  c_.house_system->Set_Item_Index(s.House_System);
  c_.orb_mode->Set_Item_Index(s.Orb_Mode);
  for (int r = 1; r <= 43; ++r) {
    for (int a = 0; a < kAspectCount; ++a) {
      c_.orbs->item(r - 1, a)->setText(Orb_Cell_Text(s.Orbs[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)]));
    }
  }
  c_.chart_style->Set_Item_Index(s.Chart_Style);
  c_.syn_chart_style->Set_Item_Index(s.Syn_Chart_Style);
  c_.comp_chart_style->Set_Item_Index(s.Comp_Chart_Style);
  c_.show_degrees->Set_Item_Index(s.Show_Degrees);
  c_.pictures->Set_Item_Index(s.Pictures);
  for (int k = 1; k <= 4; ++k) {
    c_.aspect_kinds[static_cast<std::size_t>(k)]->setChecked(s.Aspect_Kinds[static_cast<std::size_t>(k)] == 1);
  }
  c_.aspect_group->Set_Item_Index(s.Aspect_Group);
  // Cusps 1 and 2 sit in slots 32 and 33, and Apply sets slot 33 only in all-cusps mode. So slot
  // 32 on with 33 off reads back as angular, and both on read back as all.
  c_.angular_cusps->setChecked(s.Shown_Points[32] == 1 && s.Shown_Points[33] == 0);
  c_.all_cusps->setChecked(s.Shown_Points[32] == 1 && s.Shown_Points[33] == 1);
  for (int p = 1; p <= 31; ++p) {
    c_.shown_points[static_cast<std::size_t>(p)]->setChecked(s.Shown_Points[static_cast<std::size_t>(p)] == 1);
  }
  for (int sign = 1; sign <= 12; ++sign) {
    const auto& choices = Sign_Ruler_Choices[static_cast<std::size_t>(sign)];
    const int stored = s.Sign_Rulers[static_cast<std::size_t>(sign)];
    for (std::size_t i = 0; i < choices.size(); ++i) {
      // A stored ruler that is none of the items leaves the group as it was.
      if (choices[i] == stored) c_.sign_rulers[static_cast<std::size_t>(sign)]->Set_Item_Index(static_cast<int>(i));
    }
  }
  c_.status->Group1()->Set_Item_Index(s.Affliction_Rules[1]);
  c_.status->Group2()->Set_Item_Index(s.Affliction_Rules[2]);
  // The boxes read back the slots that Apply writes them to, through the same Status_Check_Value
  // map.
  for (int box = 1; box <= 25; ++box) {
    c_.status->Check(box)->setChecked(s.Affliction_Rules[static_cast<std::size_t>(Status_Check_Value(box))] == 1);
  }
  c_.comp_kind_1->Set_Item_Index(s.Comp_Kind_1);
  c_.comp_kind_2->Set_Item_Index(s.Comp_Kind_2);
  c_.print_kind->Set_Item_Index(s.Print_Kind);
  c_.preview->update();
  c_.status->update();
}

namespace {

// A radio group's choice, or the stored value when nothing is chosen.
template <class T>
void Take(const TRadioGroup* group, T& value) {
  const int index = group->Item_Index();
  if (index >= 0) value = static_cast<T>(index);
}

int Check_Value(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

// Returns true only when the file was written. On false, Mainvar7().Settings and the file stay
// unchanged.
bool TSetRazizForm::Apply() {
  TMainvar7& g = Mainvar7();

  // Every orb cell first: one that does not read changes nothing anywhere.
  std::array<std::array<double, kAspectCount>, 44> orbs{};
  // Row r of the settings is table row r - 1 and Point_Names[r - 1]. The first bad cell shows the
  // orb page, selects the cell and stops.
  for (int r = 1; r <= 43; ++r) {
    for (int a = 0; a < kAspectCount; ++a) {
      const QTableWidgetItem* item = c_.orbs->item(r - 1, a);
      const QString text = item ? item->text() : QString();
      double orb = 0;
      if (!Check_Orb_Text(text, orb)) {
        Show_Page(1);
        c_.orbs->setCurrentCell(r - 1, a);
        Show_Error(To_QString("Орбис \"%1\" (%2, аспект %3 %4) не является числом от 0 до 99.9.\n"
                     "Пишите число с точкой, например 7.5. Настройки не изменены.")
                       .arg(text, To_QString(Point_Names[static_cast<std::size_t>(r - 1)]),
                            To_QString(Aspect_Names[static_cast<std::size_t>(a)]),
                            To_QString(Format_Fixed(Aspect_Angles[static_cast<std::size_t>(a)], 1))));
        return false;
      }
      orbs[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)] = orb;
    }
  }

  // Starting from a copy keeps the fields with no control, and the colours chosen on the colour
  // page, in what is saved.
  TChartSettings s = g.Settings;
  Take(c_.house_system, s.House_System);
  Take(c_.orb_mode, s.Orb_Mode);
  for (int r = 1; r <= 43; ++r) {
    for (int a = 0; a < kAspectCount; ++a) {
      s.Orbs[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)] =
          orbs[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)];
    }
  }
  Take(c_.chart_style, s.Chart_Style);
  Take(c_.syn_chart_style, s.Syn_Chart_Style);
  Take(c_.comp_chart_style, s.Comp_Chart_Style);
  Take(c_.pictures, s.Pictures);
  Take(c_.show_degrees, s.Show_Degrees);
  for (int k = 1; k <= 4; ++k) {
    s.Aspect_Kinds[static_cast<std::size_t>(k)] = Check_Value(c_.aspect_kinds[static_cast<std::size_t>(k)]);
  }
  Take(c_.aspect_group, s.Aspect_Group);
  // Cusps 1..12 go to slots 32..43. With only angular checked, slots 32, 35, 38 and 41 become 1;
  // with neither checked, all twelve become 0.
  for (int cusp = 1; cusp <= 12; ++cusp) {
    int v = 0;
    if (c_.all_cusps->isChecked()) v = 1;
    else if (c_.angular_cusps->isChecked()) v = (cusp == 1 || cusp == 4 || cusp == 7 || cusp == 10) ? 1 : 0;
    s.Shown_Points[static_cast<std::size_t>(31 + cusp)] = v;
  }
  for (int p = 1; p <= 31; ++p) {
    s.Shown_Points[static_cast<std::size_t>(p)] = Check_Value(c_.shown_points[static_cast<std::size_t>(p)]);
  }
  for (int sign = 1; sign <= 12; ++sign) {
    const int index = c_.sign_rulers[static_cast<std::size_t>(sign)]->Item_Index();
    if (index >= 0) {
      s.Sign_Rulers[static_cast<std::size_t>(sign)] = static_cast<std::uint8_t>(
          Sign_Ruler_Choices[static_cast<std::size_t>(sign)][static_cast<std::size_t>(index)]);
    }
  }
  Take(c_.status->Group1(), s.Affliction_Rules[1]);
  Take(c_.status->Group2(), s.Affliction_Rules[2]);
  for (int box = 1; box <= 25; ++box) {
    s.Affliction_Rules[static_cast<std::size_t>(Status_Check_Value(box))] = Check_Value(c_.status->Check(box));
  }
  Take(c_.print_kind, s.Print_Kind);
  // Copies slots 1..44 into 45..88. It runs after the point and cusp loops, so the copy carries
  // the values just taken.
  for (int v = 1; v <= 44; ++v) {
    s.Shown_Points[static_cast<std::size_t>(44 + v)] = s.Shown_Points[static_cast<std::size_t>(v)];
  }
  Take(c_.comp_kind_1, s.Comp_Kind_1);
  Take(c_.comp_kind_2, s.Comp_Kind_2);

  // The file first: when it cannot be written (the core says why) the
  // values stay as they were, like the file.
  bool merged = false;
  // The merged flag comes back from Save_Settings.
  if (!Save_Settings(g.Settings_File, s, &merged)) return false;
  g.Settings = s;
  // Reading back makes memory equal to the file as it now stands, even when Save_Settings combined
  // it with other values.
  Read_Settings(g.Settings_File, g.Settings);
  // Values another program wrote meanwhile were taken (the core said so):
  // the controls show what the file holds now. Otherwise they keep what was
  // typed.
  if (merged) Show_Values(g.Settings);
  return true;
}

void TSetRazizForm::Exit() {
  TMainvar7& g = Mainvar7();
  // Writes the in-memory settings, including colours picked but not applied, and ignores the
  // result.
  Save_Settings(g.Settings_File, g.Settings);
  // Set before accept(), so that closeEvent lets any close during it through.
  leaving_ = true;
  accept();
}
