// Fonts a program adds for itself from a font file. Each call that adds a
// file gives this program one reference to its fonts; a removal gives back
// one reference, and the fonts stay available while any reference is held.
// Other programs hold references of their own, so one program's removal
// never takes the fonts from another.
#pragma once
#include <QString>
#include <QStringList>

// Adds the fonts of a file. A name without a folder is looked up in the
// current folder; names are matched without regard to case and '\'
// separators are accepted. True when the file gave at least one font family;
// false (nothing added) when the file is missing or holds no usable font.
bool Add_Font_Resource(const QString& file_name);

// Gives back the latest reference that Add_Font_Resource took for the same
// file. False when this program holds none.
bool Remove_Font_Resource(const QString& file_name);

// The families the file's fonts provide while this program holds a reference
// to it; empty otherwise.
QStringList Font_Resource_Families(const QString& file_name);

// The family names the windows and pages ask for that no installed font
// carries, mapped once for the whole program, on screen and on the printer
// alike: "Arial Cyr" (Arial with its Cyrillic set) takes the font that
// "Arial" resolves to, the metric-compatible Liberation Sans through
// fontconfig, so texts placed for Arial's widths fit where they stand.
// Without the mapping fontconfig gives its default sans, DejaVu Sans, which
// is wider. "System" is not mapped: it resolves to fontconfig's default sans
// (DejaVu Sans on Debian), a plain sans like the bitmap font it names. A
// second call changes nothing.
void Install_Font_Substitutes();
