#include "registry.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// The user's own settings folder is pointed at a temporary one before the
// first settings object is made, so the native back end is tested too.
QTemporaryDir& Config_Home() {
  static QTemporaryDir dir;
  return dir;
}
const bool config_home_set = [] {
  qputenv("XDG_CONFIG_HOME", Config_Home().path().toUtf8());
  return true;
}();

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    Registry_Use_Folder(folder_.path());
  }
  void TearDown() override { Registry_Use_Folder(QString()); }
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
  QTemporaryDir folder_;
};

TEST_F(RegistryTest, ValuesRoundTrip) {
  struct TCase {
    QString name;
    QString value;
  };
  const TCase cases[] = {
      {"rMainDir", "C:\\Orvalis\\"},
      {"rSysDir", "/home/астролог/Orvalis/System/"},
      {"rNameArchiv", "Archiv1"},
      {"rFullNameArchiv", "/home/a b/Orvalis/Archivs/Архив 2"},
      {"rEditor", ""},
  };
  for (const auto& c : cases) ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, c.name, c.value)) << c.name.toStdString();
  for (const auto& c : cases) {
    QString read = "untouched";
    EXPECT_TRUE(Registry_Read_String(Shell_Registry_Key, c.name, read)) << c.name.toStdString();
    EXPECT_EQ(read, c.value) << c.name.toStdString();
  }
  ASSERT_TRUE(Registry_Write_Int(Shell_Registry_Key, "count", -17));
  int n = 0;
  EXPECT_TRUE(Registry_Read_Int(Shell_Registry_Key, "count", n));
  EXPECT_EQ(n, -17);
}

TEST_F(RegistryTest, BooleanIsStoredAsTheIntegerOne) {
  ASSERT_TRUE(Registry_Write_Bool(Shell_Registry_Key, "boolEditor", true));
  int stored = 0;
  ASSERT_TRUE(Registry_Read_Int(Shell_Registry_Key, "boolEditor", stored));
  EXPECT_EQ(stored, 1);
  bool flag = false;
  EXPECT_TRUE(Registry_Read_Bool(Shell_Registry_Key, "boolEditor", flag));
  EXPECT_TRUE(flag);
  ASSERT_TRUE(Registry_Write_Bool(Shell_Registry_Key, "boolEditor", false));
  EXPECT_TRUE(Registry_Read_Bool(Shell_Registry_Key, "boolEditor", flag));
  EXPECT_FALSE(flag);
}

// Values written together read back as the writers of their kinds store
// them, and a failure stores none of them.
TEST_F(RegistryTest, ValuesWrittenTogether) {
  ASSERT_TRUE(Registry_Write_Values(Shell_Registry_Key, {{"rMainDir", QStringLiteral("/home/астролог/Orvalis/")},
                                                         {"rNameArchiv", QStringLiteral("Archiv1")},
                                                         {"boolEditor", 1}}));
  EXPECT_EQ(Registry_String(Shell_Registry_Key, "rMainDir"), "/home/астролог/Orvalis/");
  EXPECT_EQ(Registry_String(Shell_Registry_Key, "rNameArchiv"), "Archiv1");
  int stored = 0;
  EXPECT_TRUE(Registry_Read_Int(Shell_Registry_Key, "boolEditor", stored));
  EXPECT_EQ(stored, 1);
  // The file holds what the single writers write.
  QTemporaryDir single;
  Registry_Use_Folder(single.path());
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, "rMainDir", "/home/астролог/Orvalis/"));
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, "rNameArchiv", "Archiv1"));
  ASSERT_TRUE(Registry_Write_Bool(Shell_Registry_Key, "boolEditor", true));
  const std::string written_singly = test_files::Read_Bytes((single.path() + "/OrvalisShell.conf").toStdString());
  EXPECT_FALSE(written_singly.empty());
  EXPECT_EQ(written_singly, test_files::Read_Bytes((folder_.path() + "/OrvalisShell.conf").toStdString()));

  const QString blocker = folder_.path() + "/blocker";
  test_files::Write_Bytes(blocker, "");
  Registry_Use_Folder(blocker);
  EXPECT_FALSE(Registry_Write_Values(Shell_Registry_Key, {{"rMainDir", QStringLiteral("/x/")}, {"boolEditor", 0}}));
  EXPECT_FALSE(Registry_Value_Exists(Shell_Registry_Key, "rMainDir"));
  EXPECT_FALSE(Registry_Value_Exists(Shell_Registry_Key, "boolEditor"));
}

TEST_F(RegistryTest, MissingValuesLeaveDefaultsAndCreateNothing) {
  QString main_dir = "/keep/";
  int number = 42;
  bool flag = true;
  for (const QString& key : {Shell_Registry_Key, Pellam_Registry_Key}) {
    EXPECT_FALSE(Registry_Value_Exists(key, "rMainDir"));
    EXPECT_FALSE(Registry_Read_String(key, "rMainDir", main_dir));
    EXPECT_FALSE(Registry_Read_Int(key, "rMainDir", number));
    EXPECT_FALSE(Registry_Read_Bool(key, "boolEditor", flag));
    EXPECT_EQ(Registry_String(key, "rSysDir", "dflt"), "dflt");
  }
  EXPECT_EQ(main_dir, "/keep/");
  EXPECT_EQ(number, 42);
  EXPECT_TRUE(flag);
  EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
}

TEST_F(RegistryTest, ValueOfTheWrongFormIsNotRead) {
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, "count", "twelve"));
  int n = 5;
  bool flag = true;
  EXPECT_FALSE(Registry_Read_Int(Shell_Registry_Key, "count", n));
  EXPECT_FALSE(Registry_Read_Bool(Shell_Registry_Key, "count", flag));
  EXPECT_EQ(n, 5);
  EXPECT_TRUE(flag);
}

TEST_F(RegistryTest, KeysAreSeparate) {
  ASSERT_TRUE(Registry_Write_String(Pellam_Registry_Key, "rMainDir", "/pellam/"));
  EXPECT_FALSE(Registry_Value_Exists(Shell_Registry_Key, "rMainDir"));
  EXPECT_EQ(Registry_String(Pellam_Registry_Key, "rMainDir"), "/pellam/");
  EXPECT_TRUE(Files().contains("Orvalis_Pellam.conf"));
  EXPECT_FALSE(Files().contains("OrvalisShell.conf"));
}

TEST_F(RegistryTest, WriteThatCannotBeStoredReportsFailure) {
  // A folder that is a file: nothing can be written below it.
  const QString blocker = folder_.path() + "/blocker";
  test_files::Write_Bytes(blocker, "");
  Registry_Use_Folder(blocker);
  EXPECT_FALSE(Registry_Write_String(Shell_Registry_Key, "rMainDir", "/x/"));
  EXPECT_FALSE(Registry_Value_Exists(Shell_Registry_Key, "rMainDir"));
}

TEST(RegistryNative, UserSettingsLiveInTheConfigFolder) {
  Registry_Use_Folder(QString());
  const QString file = Config_Home().path() + "/OrvalisShell.conf";
  QString value = "unchanged";
  EXPECT_FALSE(Registry_Read_String(Shell_Registry_Key, "rMainDir", value));
  EXPECT_FALSE(QFile::exists(file));
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, "rMainDir", "/home/user/Orvalis/"));
  ASSERT_TRUE(QFile::exists(file));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("rMainDir"));
  EXPECT_EQ(Registry_String(Shell_Registry_Key, "rMainDir"), "/home/user/Orvalis/");
}

}  // namespace
