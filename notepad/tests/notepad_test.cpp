#include "notepad_window.h"
#include "text_document.h"

#include "files.h"
#include "message_box.h"
#include "qt_test_app.h"
#include "text_codec.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::string Cp(const char* utf8) { return Utf8_To_Cp1251_Or_Throw(utf8); }

TEST(TextDocumentTest, LineEndsAreKeptThroughDecodingAndEncoding) {
  struct TCase {
    std::string bytes;
    TLineEnd line_end;
  };
  const TCase cases[] = {
      {Cp("Солнце в Овне\r\nЛуна в Раке\r\n"), TLineEnd::Cr_Lf},
      {Cp("Солнце\nЛуна\n"), TLineEnd::Lf},
      {Cp("Солнце\rЛуна\r"), TLineEnd::Cr},
      {Cp("без конца строки"), TLineEnd::Cr_Lf},
      {Cp("\r\n\r\n"), TLineEnd::Cr_Lf},
      {"", TLineEnd::Cr_Lf},
  };
  for (const TCase& c : cases) {
    const TTextDocument doc = Decode_Text_File(c.bytes);
    EXPECT_EQ(doc.line_end, c.line_end) << c.bytes;
    EXPECT_EQ(doc.text.find('\r'), std::string::npos);
    std::string back, error;
    ASSERT_TRUE(Encode_Text_File(doc.text, doc.line_end, back, error)) << error;
    EXPECT_EQ(back, c.bytes);
  }
  EXPECT_EQ(Decode_Text_File(Cp("Меркурий\r\n")).text, "Меркурий\n");
}

TEST(TextDocumentTest, ACharacterOutsideTheCodePageIsNamedWithItsLine) {
  std::string bytes = "unchanged", error;
  EXPECT_FALSE(Encode_Text_File("Солнце\nЛуна ♫\n", TLineEnd::Cr_Lf, bytes, error));
  EXPECT_EQ(bytes, "unchanged");
  EXPECT_NE(error.find("строка 2"), std::string::npos) << error;
}

class NotepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.path().toStdString() + "/Raziz.txt";
  }
  std::string Read() const {
    std::string bytes;
    EXPECT_TRUE(Read_File_Bytes(path_, bytes));
    return bytes;
  }
  QTemporaryDir dir_;
  std::string path_;
  TMessageRecorder messages_;
};

TEST_F(NotepadTest, OpensAReportInCyrillicAndSavesItBackInTheCodePageWithCrLf) {
  const std::string original = Cp("  Натальная карта\r\nСолнце в I доме\r\n@\r\n");
  ASSERT_TRUE(Write_File_Atomic(path_, original));
  TNotepadWindow w;
  ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  EXPECT_EQ(w.Editor()->toPlainText(), QStringLiteral("  Натальная карта\nСолнце в I доме\n@\n"));
  EXPECT_FALSE(w.Modified());
  EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Raziz.txt")));

  // Unchanged text saves byte for byte.
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), original);

  w.Editor()->moveCursor(QTextCursor::End);
  w.Editor()->insertPlainText(QStringLiteral("Луна в Раке\n"));
  EXPECT_TRUE(w.Modified());
  EXPECT_TRUE(w.windowTitle().startsWith(u'*'));
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), original + Cp("Луна в Раке\r\n"));
  EXPECT_FALSE(w.Modified());
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(NotepadTest, RefusedTextLeavesTheFileAndTheEditAsTheyAre) {
  ASSERT_TRUE(Write_File_Atomic(path_, Cp("Сатурн\r\n")));
  TNotepadWindow w;
  ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  w.Editor()->moveCursor(QTextCursor::End);
  w.Editor()->insertPlainText(QStringLiteral("☉"));
  EXPECT_FALSE(w.Save_File());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("строка 2")));
  EXPECT_EQ(Read(), Cp("Сатурн\r\n"));
  EXPECT_TRUE(w.Modified());

  // Leaving asks; Cancel keeps the window, No leaves without saving.
  w.show();
  messages_.Answer_Next(TMsgAnswer::Cancel);
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  messages_.Answer_Next(TMsgAnswer::No);
  EXPECT_TRUE(w.close());
  EXPECT_EQ(Read(), Cp("Сатурн\r\n"));
}

TEST_F(NotepadTest, AMissingFileIsNamed) {
  TNotepadWindow w;
  EXPECT_FALSE(w.Open_File(QString::fromStdString(path_)));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Raziz.txt")));
}

}  // namespace
