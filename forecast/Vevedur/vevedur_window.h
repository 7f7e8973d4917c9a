// The main window of the monthly transit program: month, year, theme, font
// size and the aspect-note switch; "Рассчитать" writes the month's page with
// its score curve into the Output folder and shows it; "Печать" prints it.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <array>

class QButtonGroup;
class QGroupBox;

// The window's size for a screen (FormCreate's table): width 800 below 1000
// pixels, 1000 up to 1100, 1100 above; height 550 for 600..767 pixels (720
// below 600), 720 for 768..863, 820 for 864..899, 880 from 900.
QSize Vevedur_Window_Size(int screen_width, int screen_height);

class TZ_VevedurForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZ_VevedurForm(QWidget* parent = nullptr);
  ~TZ_VevedurForm() override;

  // Start-up on first activation: folders, ephemeris, glyph font, the
  // current person; the month and year of today. Also run by the first show.
  void FormActivate();

  // The month and year "Рассчитать" takes; others are refused naming the
  // field and the range.
  static constexpr int kFirstMonth = 1, kLastMonth = 12;
  static constexpr int kFirstYear = 1850, kLastYear = 2050;

  // "Рассчитать": writes and shows the page. False when nothing was shown.
  bool BitBtn1Click();
  // "Печать": prints the page shown. False when nothing was printed.
  bool BitBtn4Click();
  // "  Помощь": help topic 470.
  void BitBtn2Click();
  // "  Выйти".
  void BitBtn3Click();
  // "В браузере": the page in the desktop's browser.
  bool Open_In_Browser();

  // True once a page is shown.
  bool Page_Shown() const { return page_shown_; }

  QTextBrowser* WebBrowser1 = nullptr;
  QLabel* Label1 = nullptr;
  QSpinBox* SpinEdit1 = nullptr;  // month
  QSpinBox* SpinEdit2 = nullptr;  // year
  QGroupBox* RadioGroup1 = nullptr;  // theme
  QGroupBox* RadioGroup2 = nullptr;  // font size
  QGroupBox* RadioGroup3 = nullptr;  // aspect note
  QButtonGroup* Theme_Buttons = nullptr;
  QButtonGroup* Font_Buttons = nullptr;
  QButtonGroup* Note_Buttons = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn5 = nullptr;  // in the desktop's browser
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  std::array<QLabel*, 4> Status_Panels{};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool Show_Page(const QString& path);

  bool activated_ = false;
  bool person_ready_ = false;
  bool page_shown_ = false;
};
