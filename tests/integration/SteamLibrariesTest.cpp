// Steam's library list: today's and the older layout, escapes, comments and broken text.
#include <gtest/gtest.h>

#include "integration/SteamLibraries.h"

namespace tarnwick::integration {
namespace {

// Feeds ParseLibraryFolderPaths whole library-list texts and compares the returned vector of
// paths, in file order, with the expected list. The texts cover the nested "path" keys of the
// current layout, the older layout's numbered values, comments, escaped quotes, any casing of the
// key, and input that breaks off part way. Broken or stray text gives the paths read before the
// break, or an empty list, and never an error.
TEST(SteamLibraries, ListsEveryPathValue) {
    const std::string today = R"("libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"contentid"		"123"
		"apps"
		{
			"228200"		"12345"
		}
	}
	"1"
	{
		"path"		"D:\\SteamLibrary"
	}
}
)";
    // In the older layout a library is a numbered value directly under LibraryFolders. Its sibling
    // keys, such as TimeNextStatsReport, are not libraries. The file holds doubled backslashes,
    // which the parser turns into single ones.
    const std::string older = "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1690000000\"\n"
                              "\t\"ContentStatsID\"\t\t\"-42\"\n\t\"1\"\t\t\"E:\\\\Games\\\\Steam\"\n}\n";
    struct Case { const char* name; std::string text; std::vector<std::string> paths; } cases[] = {
        {"today's layout, two libraries", today, {"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary"}},
        {"older layout", older, {"E:\\Games\\Steam"}},
        {"comments and a quote in a path", "// made by hand\n\"libraryfolders\" { \"0\" { // first\n \"path\" \"F:\\\\a \\\"b\\\"\" } }",
         {"F:\\a \"b\""}},
        {"key case ignored", "\"libraryfolders\" { \"0\" { \"Path\" \"G:\\\\L\" } }", {"G:\\L"}},
        {"path at the top level is not a library", "\"path\" \"C:\\\\x\"", {}},
        {"unterminated string", "\"libraryfolders\" { \"0\" { \"path\" \"C:\\\\a\" } \"1\" { \"path\" \"D:", {"C:\\a"}},
        {"stray closing brace", "} \"path\" \"x\"", {}},
        {"empty", "", {}},
        {"only braces", "{{{{}}}}", {}},
    };
    // Every case goes through the same call, and the case name is attached to any mismatch.
    for (const Case& c : cases) EXPECT_EQ(ParseLibraryFolderPaths(c.text), c.paths) << c.name;
}

}  // namespace
}  // namespace tarnwick::integration
