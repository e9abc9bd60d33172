/*
 * Checks font lookup against a throwaway folder tree. The fixture writes two stub files under a
 * root named after the running test; the fixture tests hand that root to a FontLibrary, add fonts
 * by key and file, and compare the returned pointers, recorded paths and error text. The last test
 * builds the library with no folders given, so it depends on the machine having the DejaVu font
 * installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/widgets/FontLibrary.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

class FontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("fontlib_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that ended early may have left a folder of the same name, so it is cleared before
        // the tree is built.
        fs::remove_all(root);
        fs::create_directories(root / "truetype" / "sans");
        fs::create_directories(root / "opentype" / "display");
        std::ofstream(root / "truetype" / "sans" / "Sans.ttf") << "font";
        std::ofstream(root / "opentype" / "display" / "Display.ttf") << "font";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(FontLibraryTest, FindsFilesByRelativePathOrByNameInAnySubfolder) {
    FontLibrary library({root});
    const Font* sans = library.Add("body", {"truetype/sans/Sans.ttf", "fonts-sans"});
    // No folder is given and the file sits two levels below the root, so only a search of the
    // subfolders can find it.
    const Font* display = library.Add("title", {"Display.ttf", "fonts-display"});
    ASSERT_NE(sans, nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(sans->name, "body");
    EXPECT_EQ(fs::path(sans->file), root / "truetype" / "sans" / "Sans.ttf");
    EXPECT_EQ(fs::path(display->file), root / "opentype" / "display" / "Display.ttf");
    EXPECT_EQ(library.Get("title"), display);
    EXPECT_EQ(library.Get("other"), nullptr);
    EXPECT_TRUE(library.lastError().empty());
}

TEST_F(FontLibraryTest, MissingFileNamesTheFileTheFoldersAndThePackage) {
    FontLibrary library({root, root / "nowhere"});
    EXPECT_EQ(library.Add("body", {"Missing.ttf", "fonts-missing"}), nullptr);
    EXPECT_EQ(library.Get("body"), nullptr);
    const std::string& error = library.lastError();
    EXPECT_NE(error.find("Missing.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-missing"), std::string::npos) << error;
    EXPECT_NE(error.find((root / "nowhere").string()), std::string::npos) << error;
}

TEST_F(FontLibraryTest, RecordsKeepTheirAddressAsMoreAreAdded) {
    FontLibrary library({root});
    const Font* first = library.Add("a", {"Sans.ttf", "p"});
    // Twenty more entries give a growing container the chance to move its elements, which would
    // leave `first` dangling.
    for (int i = 0; i < 20; ++i)
        library.Add("more" + std::to_string(i), {"Display.ttf", "p"});
    EXPECT_EQ(library.Get("a"), first);
    EXPECT_EQ(first->name, "a");
    // Adding a key again returns the record already held, even when another file is named.
    EXPECT_EQ(library.Add("a", {"Display.ttf", "p"}), first);
}

TEST(FontLibrarySystem, FindsTheSystemFontFolders) {
    FontLibrary library;
    const Font* dejavu = library.Add("sans", {"dejavu/DejaVuSans.ttf", "fonts-dejavu-core"});
    ASSERT_NE(dejavu, nullptr) << library.lastError();
    EXPECT_TRUE(fs::is_regular_file(dejavu->file));
}

}  // namespace
}  // namespace fc
