// A portable copy unpacked where its user may not write (Program Files): it starts,
// says once that its settings cannot be saved there and where an installed copy keeps
// them, and tries no save that would end in an error box or touch the folder's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/main_window_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon::test {
namespace {

class ReadOnlyFolderTest : public MainWindowFixture {};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(ReadOnlyFolderTest, StartsSaysSoOnceAndLeavesTheFilesAsTheyAre) {
    WriteSettings({{"Local", "127.0.0.1", 2628, false, {"wn \"WordNet\""}}});
    // The tests may run with every right on the disk, so the folder refuses saves the
    // way a folder without the right to create files does: the save's lock cannot be
    // made.
    std::filesystem::remove(base / "lexon.lock");
    std::filesystem::create_directory(base / "lexon.lock");
    const auto before = SettingsSnapshot();
    Build();
    ShowAndActivate();
    const std::string line = "! Settings cannot be saved in the program's folder";
    EXPECT_EQ(Count(form->TranscriptText(), line), 1u) << form->TranscriptText();

    // A fetched database list is stored this way, and again after Setup's read.
    EXPECT_FALSE(form->Client().SaveSettings());
    RunGuarded(form.get(), [this] { form->FormActivate(); });
    EXPECT_FALSE(form->Client().SaveSettings());
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Count(form->TranscriptText(), line), 1u) << form->TranscriptText();
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty()) << MessageBoxes::ShownBoxes().front().text;
    EXPECT_EQ(SettingsSnapshot(), before);
}

}  // namespace
}  // namespace lexon::test
