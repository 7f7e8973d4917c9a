#include "glyph_font.h"

#include <exception>

#include "fonts.h"
#include "help.h"
#include "mainvar7.h"
#include "message_box.h"

void Install_Glyph_Font() {
  try {
    if (!Add_Font_Resource(Glyph_Font_File)) {
      Show_Message(QStringLiteral(" Шрифт Sigilla3.ttf  не добавлен "));
    }
  } catch (const std::exception&) {
    Show_Message(QStringLiteral(" Ошибка при установке астрологического шрифта Sigilla3.ttf "));
  }
}

void Remove_Glyph_Font() { Remove_Font_Resource(Glyph_Font_File); }

bool Show_Help_Topic(const QString& main_dir, int topic) {
  const QString page = Help_Page_Path(main_dir, topic);
  if (Open_Help_Page(page)) return true;
  Show_Error(QStringLiteral("Unable to open help file %1").arg(page));
  return false;
}

bool Show_Help_Topic(int topic) {
  return Show_Help_Topic(QString::fromStdString(Mainvar7().Main_Dir), topic);
}
