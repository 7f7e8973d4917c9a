#include "season_forms.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_frame.h"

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

  auto* group = new QGroupBox(this);
  auto* group_layout = new QVBoxLayout(group);
  winter_ = new QRadioButton(QStringLiteral("   Зимнее время"), group);
  summer_ = new QRadioButton(QStringLiteral("   Летнее время"), group);
  group_layout->addWidget(winter_);
  group_layout->addWidget(summer_);
  winter_->setChecked(true);
  layout->addWidget(group);

  auto* buttons = new QHBoxLayout;
  continue_ = new QPushButton(QStringLiteral("  Продолжить"), this);
  continue_->setDefault(true);
  continue_->setAutoDefault(true);
  buttons->addStretch();
  buttons->addWidget(continue_);
  buttons->addStretch();
  layout->addLayout(buttons);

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

TZima_Leto_Form::TZima_Leto_Form(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Zima_Leto_Form"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  texts->addWidget(new QLabel(QStringLiteral("Укажите, зимнее или летнее время действовало"), this));
  texts->addWidget(new QLabel(QStringLiteral("в это время в новом месте транзитов "), this));
  layout->addLayout(texts);

  auto* group = new QGroupBox(QStringLiteral("Выбор времени"), this);
  auto* group_layout = new QVBoxLayout(group);
  winter_ = new QRadioButton(QStringLiteral("  Зимнее время"), group);
  summer_ = new QRadioButton(QStringLiteral("  Летнее время"), group);
  group_layout->addWidget(winter_);
  group_layout->addWidget(summer_);
  winter_->setChecked(true);
  layout->addWidget(group);

  auto* buttons = new QHBoxLayout;
  continue_ = new QPushButton(QStringLiteral("Продолжить"), this);
  continue_->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(continue_);
  buttons->addStretch();
  layout->addLayout(buttons);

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
