#include "about_form.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_frame.h"

TAbout_Form::TAbout_Form(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("О программе"));
  setModal(true);
  Set_Dialog_Frame(this);
  Set_Arial_Font(this);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Астрологическая программа \"OrvalisShell\""), this);
  QFont big = title->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);
  auto* text = new QLabel(
      QStringLiteral("Натальные карты, совместимость, возвращения, прогнозы и ректификация.\n"
                     "Положения планет: Swiss Ephemeris."),
      this);
  text->setAlignment(Qt::AlignCenter);
  ok_ = new QPushButton(QStringLiteral("OK"), this);  // as the standard buttons spell it
  ok_->setDefault(true);
  layout->addWidget(title);
  layout->addWidget(text);
  layout->addWidget(ok_, 0, Qt::AlignCenter);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  Fit_And_Center(this, 480, 180);
}
