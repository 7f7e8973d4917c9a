/*
 * Builds the modal dialog where a new city's name and coordinates are typed, checks them and hands
 * the result to the atlas. The constructor lays out the name field, two coordinate groups and
 * three buttons. Each showing resets the fields through FormActivate. Continue_Click checks the
 * name, then the four numbers in turn, and stops at the first bad one with an error and focus on
 * that field; only when all pass does it build the city line, insert it under the country the
 * callback gives at that moment, call the added callback and accept the dialog.
 */
#include "add_city_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "city_atlas.h"
#include "dialog_frame.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "message_box.h"
#include "text_codec.h"

namespace {

// One coordinate group: degrees and minutes fields and the two hemispheres.
QGroupBox* Coordinate_Group(QWidget* parent, const QString& title, QLineEdit*& degrees, int degree_length,
                            QLineEdit*& minutes, QRadioButton*& first, const QString& first_text,
                            QRadioButton*& second, const QString& second_text) {
  // Every widget made here is parented to the group, so Qt deletes them with the dialog; the
  // caller's pointer references are filled in as outputs.
  auto* group = new QGroupBox(title, parent);
  auto* grid = new QGridLayout(group);
  degrees = new QLineEdit(group);
  degrees->setMaxLength(degree_length);
  degrees->setFixedWidth(60);
  minutes = new QLineEdit(group);
  minutes->setMaxLength(2);
  minutes->setFixedWidth(60);
  grid->addWidget(new QLabel(QStringLiteral("Градусы"), group), 0, 0);
  grid->addWidget(degrees, 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Минуты"), group), 0, 1);
  grid->addWidget(minutes, 1, 1);
  first = new QRadioButton(first_text, group);
  second = new QRadioButton(second_text, group);
  // The button group makes the two hemisphere buttons of this group exclusive, so choosing one
  // hemisphere clears the other of the same coordinate only.
  auto* hemispheres = new QButtonGroup(group);
  hemispheres->addButton(first);
  hemispheres->addButton(second);
  grid->addWidget(first, 0, 2);
  grid->addWidget(second, 1, 2);
  return group;
}

// A whole number within 0..max typed into a field.
bool Read_Field(const QLineEdit* field, int max, int& value) {
  // After trimming, only digits pass, so a sign, an inner space or a decimal point fails, and so
  // does an empty field; e.g. "075" reads as 75, while "60" against a max of 59 writes 60 into
  // value yet returns false.
  const QString text = field->text().trimmed();
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value <= max;
}

}  // namespace

// The callbacks are only stored here; country_ is asked only after every field has passed, so the
// country chosen at that moment is the one used.
TInput3KForm::TInput3KForm(std::function<TCityCountry()> country, std::function<void()> added, QWidget* parent)
    : QDialog(parent), country_(std::move(country)), added_(std::move(added)) {
  Set_Dialog_Frame(this);
  Set_Background(this, QColor(228, 241, 231));
  Set_Arial_Font(this);
  setWindowTitle(QStringLiteral("   Добавить город в список городов этой страны ( региона)"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Название города, села, поселка "), this));
  name_ = new QLineEdit(this);
  name_->setMaxLength(25);
  layout->addWidget(name_);

  auto* groups = new QHBoxLayout;
  // Longitude degrees take three characters and latitude degrees two, matching the limits of 179
  // and 89 that Continue_Click enforces.
  groups->addWidget(Coordinate_Group(this, QStringLiteral(" Долгота  "), lon_deg_, 3, lon_min_, east_,
                                     QStringLiteral(" Восточная"), west_, QStringLiteral(" Западная")));
  groups->addWidget(Coordinate_Group(this, QStringLiteral(" Широта  "), lat_deg_, 2, lat_min_, north_,
                                     QStringLiteral(" Северная"), south_, QStringLiteral(" Южная")));
  layout->addLayout(groups);
  layout->addStretch();

  auto* buttons = new QHBoxLayout;
  continue_ = new QPushButton(QStringLiteral(" Продолжить"), this);
  cancel_ = new QPushButton(QStringLiteral("  Отменить"), this);
  help_ = new QPushButton(QStringLiteral("   &Помощь"), this);
  continue_->setDefault(true);
  for (QPushButton* b : {continue_, cancel_, help_}) {
    b->setMinimumWidth(110);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  connect(continue_, &QPushButton::clicked, this, [this] { Continue_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  connect(help_, &QPushButton::clicked, this, [this] { Help_Click(); });

  Fit_And_Center(this, 560, 230);
}

// Running FormActivate on every show means a reopened dialog starts empty with east and north
// chosen instead of keeping the last entry.
void TInput3KForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TInput3KForm::FormActivate() {
  east_->setChecked(true);
  north_->setChecked(true);
  for (QLineEdit* f : {name_, lon_deg_, lon_min_, lat_deg_, lat_min_}) f->clear();
  name_->setFocus();
}

void TInput3KForm::Continue_Click() {
  const QString name = name_->text().trimmed();
  if (name.isEmpty()) {
    Show_Error(QStringLiteral(" Не указано название города "));
    name_->setFocus();
    return;
  }
  // A pasted line break would start a line of its own in the atlas.
  for (const QChar c : name) {
    // Tabs, line feeds and other control characters fall under Other_Control; the two Unicode
    // separators are checked separately because they are not in that category.
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      Show_Error(QStringLiteral(" Название города содержит управляющий знак (перевод строки, табуляцию или "
                                "другой): уберите его "));
      name_->setFocus();
      return;
    }
  }
  struct TNumber {
    QLineEdit* field;
    int max;
    const char* label;
    int value;
  };
  // The order fixes both the order of the checks and the indices read back when the line is built
  // below.
  TNumber numbers[] = {{lon_deg_, 179, "Долгота, градусы", 0},
                       {lon_min_, 59, "Долгота, минуты", 0},
                       {lat_deg_, 89, "Широта, градусы", 0},
                       {lat_min_, 59, "Широта, минуты", 0}};
  // E.g. longitude minutes of "75" fail against 59; the message names that field, quotes the raw
  // text and focuses it, and the latitude fields are not checked.
  for (auto& n : numbers) {
    if (!Read_Field(n.field, n.max, n.value)) {
      Show_Error(QStringLiteral(" ") + QString::fromUtf8(n.label) + QStringLiteral(": нужно целое число от 0 до ") +
                 QString::number(n.max) + QStringLiteral(", введено \"") + n.field->text() + QStringLiteral("\" "));
      n.field->setFocus();
      return;
    }
  }
  // Make_City_Line takes latitude first (entries 2 and 3 with south) and then longitude (entries 0
  // and 1 with west), so these indices must follow the array's order.
  const std::string line = Make_City_Line(name.toStdString(), numbers[2].value, numbers[3].value,
                                          south_->isChecked(), numbers[0].value, numbers[1].value,
                                          west_->isChecked());
  std::string error;
  const TCityCountry country = country_();
  const TMainvar7& g = Mainvar7();
  // On failure the dialog stays open showing the atlas's error text, and added_ is not called.
  if (!Insert_City_Line(g.Atlas_File, g.Region_Number, country.name, line, &error, country.occurrence)) {
    Show_Error(QStringLiteral(" Город не добавлен: ") + QString::fromStdString(error) + u' ');
    return;
  }
  // added_ may be empty; calling an empty std::function would throw, hence the check.
  if (added_) added_();
  accept();
}

void TInput3KForm::Cancel_Click() { reject(); }

void TInput3KForm::Help_Click() { Show_Help_Topic(110); }
