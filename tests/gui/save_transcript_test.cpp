// "Save transcript as...": the selection, or the whole transcript, as UTF-8 with the
// lines as they came.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <filesystem>
#include <string>

#include "support/main_window_fixture.h"
#include "ui/main_window/main_window.h"

namespace lexon::test {
namespace {

class SaveTranscriptTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({});
        Build();
    }
};

TEST_F(SaveTranscriptTest, SavesTheSelectionOrTheWholeTranscript) {
    // A line longer than the pane's rows comes back whole.
    const std::string longLine(10000, 'x');
    form->AppendTranscriptUtf8("< gar\xC3\xA7on\r\n" + longLine + "\r\nlast");
    const std::filesystem::path file = base / "saved.txt";
    form->SaveTranscriptTo(file);
    EXPECT_EQ(ReadBytes(file), "< gar\xC3\xA7on\n" + longLine + "\nlast\n");

    QTextCursor cursor(form->Memo1->document());
    cursor.setPosition(2);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    form->Memo1->setTextCursor(cursor);
    form->SaveTranscriptTo(file);
    EXPECT_EQ(ReadBytes(file), "gar\xC3\xA7on\n");

    EXPECT_THROW(form->SaveTranscriptTo(base / "missing" / "saved.txt"), std::exception);
}

}  // namespace
}  // namespace lexon::test
