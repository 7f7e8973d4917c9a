#include "season_forms.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_frame.h"

namespace {

// The two radio buttons in their group (winter checked) and the centred
// default button under them, added to the window's layout.
void Add_Season_Choice(QDialog* window, QVBoxLayout* layout, const QString& group_title, const QString& winter_text,
                       const QString& summer_text, const QString& continue_text, QRadioButton*& winter,
                       QRadioButton*& summer, QPushButton*& go_on) {
  auto* group = new QGroupBox(group_title, window);
  auto* group_layout = new QVBoxLayout(group);
  winter = new QRadioButton(winter_text, group);
  summer = new QRadioButton(summer_text, group);
  group_layout->addWidget(winter);
  group_layout->addWidget(summer);
  winter->setChecked(true);
  layout->addWidget(group);

  auto* buttons = new QHBoxLayout;
  go_on = new QPushButton(continue_text, window);
  go_on->setDefault(true);
  go_on->setAutoDefault(true);
  buttons->addStretch();
  buttons->addWidget(go_on);
  buttons->addStretch();
  layout->addLayout(buttons);
}

}  // namespace

// ---------------------------------------------------------------------------
// TLetoForm

TLetoForm::TLetoForm(QWidget* parent) : QDialog(parent) {
  Set_Dialog_Frame(this);
  Set_Background(this, QColor(211, 233, 217));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(QStringLiteral("Укажите, какое время используется на дату и время обращения"), this);
  text_->setWordWrap(true);
  layout->addWidget(text_);

  Add_Season_Choice(this, layout, {}, QStringLiteral("   Зимнее время"), QStringLiteral("   Летнее время"),
                    QStringLiteral("  Продолжить"), winter_, summer_, continue_);
  connect(continue_, &QPushButton::clicked, this, [this] { Continue_Click(); });
  Fit_And_Center(this, 460, 200);
}

void TLetoForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TLetoForm::FormActivate() {
  closing_ = false;
  if (!moment_) return;
  // Numbers without leading zeros: 3.4.2005  9:7.
  setWindowTitle(QStringLiteral("   Обращение (цикл)    ") + QString::number(moment_->LocalDay) + u'.' +
                 QString::number(moment_->LocalMonth) + u'.' + QString::number(moment_->LocalYear) +
                 QStringLiteral("  ") + QString::number(moment_->LocalHour) + u':' +
                 QString::number(moment_->LocalMinute) + QStringLiteral("  (Время предварительное)"));
  // The title holds the moment asked about: the window is as wide as it.
  Fit_Width_To_Title(this);
}

void TLetoForm::Continue_Click() {
  if (moment_) moment_->SeasonFlag = summer_->isChecked() ? "L" : "Z";
  closing_ = true;
  accept();
}

void TLetoForm::reject() {
  // No way to cancel: the answer is needed.
}

void TLetoForm::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

// ---------------------------------------------------------------------------
// TZima_Leto_Form

TZima_Leto_Form::TZima_Leto_Form(QWidget* parent, const QString& place_line) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Zima_Leto_Form"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  texts->addWidget(new QLabel(QStringLiteral("Укажите, зимнее или летнее время действовало"), this));
  texts->addWidget(new QLabel(place_line, this));
  layout->addLayout(texts);

  Add_Season_Choice(this, layout, QStringLiteral("Выбор времени"), QStringLiteral("  Зимнее время"),
                    QStringLiteral("  Летнее время"), QStringLiteral("Продолжить"), winter_, summer_, continue_);
  connect(continue_, &QPushButton::clicked, this, [this] { Continue_Click(); });
  Fit_And_Center(this, 380, 220);
}

void TZima_Leto_Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TZima_Leto_Form::FormActivate() { winter_->setChecked(true); }

void TZima_Leto_Form::Continue_Click() {
  Mainvar7().Summer_Time = summer_->isChecked() ? 1 : 0;
  accept();
}
