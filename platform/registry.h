// Values of the current user's registry keys. `Software\OrvalisShell` holds
// the folders and the current archive that the shell writes and every chart
// program reads; `Software\Orvalis_Pellam` is read by some archive windows.
//
// On Windows these are the real registry keys under HKEY_CURRENT_USER; on
// other systems the native settings file of the organisation named by the
// key (~/.config/OrvalisShell.conf). Reading a value that does not exist
// changes nothing and creates nothing.
#pragma once
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

inline const QString Shell_Registry_Key = QStringLiteral("Software\\OrvalisShell");
inline const QString Pellam_Registry_Key = QStringLiteral("Software\\Orvalis_Pellam");

bool Registry_Value_Exists(const QString& key, const QString& name);

// Each reader stores the value and returns true when it exists and has the
// right form; otherwise it leaves `value` as it was and returns false.
bool Registry_Read_String(const QString& key, const QString& name, QString& value);
bool Registry_Read_Int(const QString& key, const QString& name, int& value);
// A boolean is stored as the integer 1 or 0.
bool Registry_Read_Bool(const QString& key, const QString& name, bool& value);

// The value, or `default_value` when it does not exist.
QString Registry_String(const QString& key, const QString& name, const QString& default_value = QString());

// Writers create the key when needed; false when the value could not be stored.
bool Registry_Write_String(const QString& key, const QString& name, const QString& value);
bool Registry_Write_Int(const QString& key, const QString& name, int value);
bool Registry_Write_Bool(const QString& key, const QString& name, bool value);
// Several values of one key written together, the settings stored once:
// each as the writer of its kind stores it (a QString as a string, an int as
// an integer); false when they could not be stored.
bool Registry_Write_Values(const QString& key, const std::vector<std::pair<QString, QVariant>>& values);

// Test seam: keep the values in <folder>/<organisation>.conf instead of the
// user's own settings. An empty folder returns to the user's settings.
void Registry_Use_Folder(const QString& folder);
