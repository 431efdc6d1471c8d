// "Save transcript as..." and "Save selection as...": the whole transcript, or the
// selection, as UTF-8 with the lines as they came.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <filesystem>
#include <functional>
#include <string>

#include "base/path_text.h"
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
    void Select(int from, int to) {
        QTextCursor cursor(form->Memo1->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        form->Memo1->setTextCursor(cursor);
    }
};

// The transcript is saved whole whatever is selected, so that a match left selected by
// Find does not stand in for it.
TEST_F(SaveTranscriptTest, SavesTheWholeTranscriptOrTheSelection) {
    // A line longer than the pane's rows comes back whole.
    const std::string longLine(10000, 'x');
    form->AppendTranscriptUtf8("< gar\xC3\xA7on\r\n" + longLine + "\r\nlast");
    // Into a folder whose name holds letters outside ASCII.
    const std::filesystem::path folder = base.path() / PathFromUtf8("J\xC3\xBCrgen \xC3\xBC");
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "saved.txt";
    form->SaveTranscriptTo(file);
    EXPECT_EQ(ReadBytes(file), "< gar\xC3\xA7on\n" + longLine + "\nlast\n");

    Select(2, 8);
    form->SaveTranscriptTo(file);
    EXPECT_EQ(ReadBytes(file), "< gar\xC3\xA7on\n" + longLine + "\nlast\n");
    form->SaveSelectionTo(file);
    EXPECT_EQ(ReadBytes(file), "gar\xC3\xA7on\n");
}

// Whatever goes wrong, the message says which file it is about, in its own letters.
TEST_F(SaveTranscriptTest, AFailureNamesTheFile) {
    form->AppendTranscript("< word\r\n");
    Select(2, 6);
    const std::filesystem::path folder = base.path() / std::u8string(u8"gar\u00e7on.txt");
    std::filesystem::create_directories(folder);
    const std::filesystem::path targets[] = {
        // a folder on the way is missing; its name is no text of the Windows code page
        base.path() / std::u8string(u8"\u0418\u0432\u0430\u043d") / "saved.txt",
        folder,  // a folder stands in the file's place
    };
    const std::function<void(const std::filesystem::path&)> saves[] = {
        [this](const std::filesystem::path& path) { form->SaveTranscriptTo(path); },
        [this](const std::filesystem::path& path) { form->SaveSelectionTo(path); },
    };
    for (const std::filesystem::path& path : targets) {
        for (const auto& save : saves) {
            const std::u8string name = path.u8string();
            try {
                save(path);
                ADD_FAILURE() << "saved";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find(std::string(name.begin(), name.end())),
                          std::string::npos)
                    << e.what();
            }
        }
    }
}

}  // namespace
}  // namespace lexon::test
