// The astrological glyph font and the help topics, as every program uses
// them.
#pragma once
#include <QString>

// The glyph font file, found by bare name in the current folder (the main
// folder, where the shell starts and which the chart programs inherit), and
// the family its glyphs are drawn with.
inline const QString Glyph_Font_File = QStringLiteral("Sigilla3.ttf");
inline const QString Glyph_Font_Face = QStringLiteral("Sigilla v.3.0");

// Adds the glyph font for this program at its start, also when the face is
// already available, so that each running program holds its own reference.
// When the file gives no font: " Шрифт Sigilla3.ttf  не добавлен "; when
// adding fails otherwise: " Ошибка при установке астрологического шрифта
// Sigilla3.ttf ". The program goes on either way (glyphs then show in a
// substitute font).
void Install_Glyph_Font();

// Gives back this program's reference to the glyph font (the shell's "Выход";
// the chart programs never call it).
void Remove_Glyph_Font();

// Opens help topic N, the page Help/<N>.html of the main folder (`Main_Dir`),
// in the desktop's browser. When the page is missing or cannot be opened the
// error box says "Unable to open help file <page>" and the result is false;
// nothing else changes.
bool Show_Help_Topic(int topic);
// The same for a given main folder.
bool Show_Help_Topic(const QString& main_dir, int topic);
