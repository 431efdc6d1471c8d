// Paths with letters outside ASCII: built from the program's UTF-8 text and back, on
// the disk, and named in messages in the user's letters.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/errors.h"
#include "base/path_text.h"
#include "encoding/code_page.h"
#include "support/temp_dir.h"

namespace lexon {
namespace {

// Letters of the Windows code page, letters outside it, and a character beyond the
// 16-bit plane, which Windows stores as a surrogate pair.
const char* const kNames[] = {"J\xC3\xBCrgen \xC3\xBC", "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1",
                              "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x93\x96"};

TEST(PathTextTest, ANameCrossesToTheDiskAndBackWhole) {
    test::TempDir folder;
    for (const std::string name : kNames) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = folder.path() / PathFromUtf8(name);
        EXPECT_EQ(Utf8OfPath(path.filename()), name);
        std::filesystem::create_directory(path);
        const std::filesystem::directory_iterator found(folder.path());
        ASSERT_NE(found, std::filesystem::directory_iterator());
        EXPECT_EQ(Utf8OfPath(found->path().filename()), name);
        std::filesystem::remove(path);
    }
}

// The message says where to look in the letters the folder has.
TEST(PathTextTest, AMessageNamesThePathInItsLetters) {
    test::TempDir folder;
    for (const std::string name : kNames) {
        SCOPED_TRACE(name);
        const std::filesystem::path missing = folder.path() / PathFromUtf8(name);
        const std::string shown = Utf8OfPath(missing);
        try {
            ThrowInOutError(ENOENT, missing / "file.txt");
        } catch (const InOutError& e) {
            EXPECT_EQ(MessageToUnicode(e.what()), "Invalid filename: " + shown);
        }
        try {
            ThrowNamedInOutError(EACCES, missing);
        } catch (const InOutError& e) {
            EXPECT_EQ(MessageToUnicode(e.what()), "File access denied: " + shown);
        }
    }
}

// A translated text is local; a name in it is UTF-8.
TEST(PathTextTest, AMessageShowsLocalTextAndUtf8Names) {
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"Ung\xFCltiger Dateiname: /home/J\xC3\xBCrgen \xC3\xBC",
         "Ung\xC3\xBCltiger Dateiname: /home/J\xC3\xBCrgen \xC3\xBC"},
        {"Fichier introuvable \xAB\xE9t\xE9\xBB",
         "Fichier introuvable \xC2\xAB\xC3\xA9t\xC3\xA9\xC2\xBB"},
        {"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xF0\x9F\x93\x96",
         "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xF0\x9F\x93\x96"},
        // a sequence cut off, or too long for its character, is local bytes
        {"\xE6\x97 \xC0\xAF", "\xC3\xA6\xE2\x80\x94 \xC3\x80\xC2\xAF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageToUnicode(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace lexon
