// tarnwick-cli html: escaping, a page that needs nothing outside itself, and the page in a real
// browser (headless Chromium, skipped when it is not installed) with its filters working.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <iterator>
#include <vector>
#include <sstream>
#include <string>

#include "cli/ExitCodes.h"
#include "cli/HtmlCommand.h"
#include "cli/HtmlPage.h"
#include "cli/MapCommand.h"
#include "cli/ScriptHash.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/CommandRecordBytes.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

constexpr char16_t kHostileName[] = u"<script>alert(\"x\")</script> & 'Q'";
constexpr char kHostileNameEscaped[] = "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#39;Q&#39;";

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The hostile player produces a unit and retreats (three Command Log lines in all), the other
// player retreats once; a chat line carries markup too.
std::string HostileReplay() {
    return test::ReplayBuilder()
        .AddPlayer({.name = kHostileName, .kind = 2, .faction = 6})
        .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
        .Body(std::string(16, '\x11') + test::RawCommandBytes({.playerByte = 232, .length = 20, .type = 3, .identifier = 10}) +
              std::string(16, '\x11') + test::RawCommandBytes({.playerByte = 232, .length = 16, .type = 63, .sequence = 1}) +
              std::string(16, '\x11') + test::RawCommandBytes({.playerByte = 233, .length = 16, .type = 63}))
        .Build();
}

std::string WritePage(const test::TempFolder& folder) {
    const auto replay = folder.Write("m.rec", HostileReplay());
    std::ostringstream out, err;
    EXPECT_EQ(OnReplay(replay, {}, err, RunHtmlCommand, folder.Path() / "m.html", out, err), kExitOk) << err.str();
    return test::ReadFileBytes(folder.Path() / "m.html");
}

TEST(HtmlCommand, EscapesEveryTextFromTheReplay) {
    struct Case { const char* text; const char* expected; } cases[] = {
        {"plain", "plain"}, {"a<b>c", "a&lt;b&gt;c"}, {"\"q\" & 'r'", "&quot;q&quot; &amp; &#39;r&#39;"},
        {"\xc5\x81\xc3\xb3\x64\xc5\xba", "\xc5\x81\xc3\xb3\x64\xc5\xba"},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlEscaped(c.text), c.expected) << c.text;

    test::TempFolder folder;
    const std::string page = WritePage(folder);
    EXPECT_EQ(Occurrences(page, "<script"), 1u) << "only the page's own script";
    EXPECT_EQ(page.find("alert(\""), std::string::npos);
    // Team table, map player filter, build order heading, log filter option and two Command Log lines.
    EXPECT_EQ(Occurrences(page, kHostileNameEscaped), 6u);
}

TEST(HtmlCommand, NeedsNothingOutsideThePage) {
    test::TempFolder folder;
    const std::string page = WritePage(folder);
    for (const char* reference : {" src=", " href=", "url(", "@import", "https://"})
        EXPECT_EQ(page.find(reference), std::string::npos) << reference;
    EXPECT_NE(page.find("<svg"), std::string::npos) << "the CPM Graph inline";
    EXPECT_NE(page.find("<canvas id=\"map-marks\""), std::string::npos) << "the map";
    EXPECT_EQ(page.find("<?xml"), std::string::npos);
    EXPECT_NE(page.find("00:00:01</span> produces Engineers"), std::string::npos) << "the build order";
}

// The policy runs the page's one script by its hash and nothing else; the hash is SHA-256 in Base64.
TEST(HtmlCommand, PolicyNamesTheScriptByItsHash) {
    struct Case { std::string bytes; const char* base64; } cases[] = {
        {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
        {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
        {std::string(55, 'a'), "n0OQ+NMMLdkuyfCVtl4rmumwqSWlJY4kHJ8ekQ9zQxg="},  // the length still fits the block
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "JI1qYdIGOLjlwCaTDD5gOaM85Flk/yFn9uzt1BnbBsE="},
        {std::string(64, 'a'), "/+BU/nrgy23GXDr5th1SCfQ5hR20PQulmXM33xVGaOs="},
    };
    for (const Case& c : cases) EXPECT_EQ(Sha256Base64(c.bytes), c.base64) << c.bytes.size();

    test::TempFolder folder;
    const std::string page = WritePage(folder);
    const std::size_t start = page.find("<script>") + 8;
    const std::string script = page.substr(start, page.find("</script>") - start);
    EXPECT_NE(page.find("script-src 'sha256-" + Sha256Base64(script) + "'\""), std::string::npos);
    EXPECT_EQ(page.find("script-src 'unsafe-inline'"), std::string::npos);
    EXPECT_NE(page.find("default-src 'none';"), std::string::npos);
}

TEST(HtmlCommand, RealReplaysAndAnUnwritableFile) {
    test::TempFolder folder;
    std::ostringstream out, err;
    const auto replay = folder.Write("m.rec", HostileReplay());
    EXPECT_EQ(OnReplay(replay, {}, err, RunHtmlCommand, folder.Path() / "no" / "m.html", out, err), kExitCannotWrite);
    TARNWICK_REQUIRE_REAL_REPLAY(path, test::kRealReplayFiles[1]);
    EXPECT_EQ(OnReplay(path, {}, err, RunHtmlCommand, folder.Path() / "real.html", out, err), kExitOk) << err.str();
    const std::string page = test::ReadFileBytes(folder.Path() / "real.html");
    EXPECT_GT(Occurrences(page, "<tr data-p="), 500u);
}

bool HaveChromium() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }

struct BrowserRun {
    int status = -1;
    std::string dom;       // the page as the browser left it
    std::string messages;  // the browser's log, console messages included
};

// Loads a page of the folder in headless Chromium with a fresh profile and dumps its DOM. Timers
// run on virtual time, so a page that plays for a second needs no real waiting.
BrowserRun LoadInChromium(const test::TempFolder& folder, const std::string& page, const std::string& fragment) {
    const auto dom = folder.Path() / "dom.html";
    const auto log = folder.Path() / "browser.log";
    const std::string command =
        "timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
        "--disable-background-networking --disable-component-update --disable-sync --user-data-dir='" +
        (folder.Path() / "profile").string() + "' --enable-logging=stderr --v=0 --virtual-time-budget=5000 "
        "--dump-dom 'file://" + (folder.Path() / page).string() + fragment + "' >'" + dom.string() + "' 2>'" +
        log.string() + "'";
    BrowserRun run;
    run.status = std::system(command.c_str());
    run.dom = test::ReadFileBytes(dom);
    run.messages = test::ReadFileBytes(log);
    return run;
}

// Loads the page from disk with #selftest: its script drives the filters (player 1, then class
// 1 production, then all players, then all classes) and leaves the counts it saw in the body.
TEST(HtmlCommand, FiltersWorkInHeadlessChromiumWithoutConsoleErrors) {
    if (!HaveChromium()) GTEST_SKIP() << "chromium not installed";
    test::TempFolder folder;
    WritePage(folder);
    const BrowserRun run = LoadInChromium(folder, "m.html", "#selftest");
    ASSERT_EQ(run.status, 0) << run.messages;
    const std::string& page = run.dom;
    const std::string& messages = run.messages;
    EXPECT_EQ(messages.find(":CONSOLE"), std::string::npos) << messages;
    // 3 lines; player 1 has 2; of those 1 is a production; all players' productions 1; all 3.
    EXPECT_NE(page.find("data-selftest=\"3,2,1,1,3\""), std::string::npos) << page.substr(0, 400);
    // The browser serialises text nodes escaping only &, < and >: the name stayed text.
    EXPECT_NE(page.find("<td>&lt;script&gt;alert(\"x\")&lt;/script&gt; &amp; 'Q'</td>"), std::string::npos)
        << "the name is shown as text";
}

// How many marks the `map` command draws with these options, from its "N of M marks".
int MapCommandCount(const std::filesystem::path& replay, const MapOptions& options, const test::TempFolder& folder) {
    std::ostringstream out, err;
    EXPECT_EQ(OnReplay(replay, {}, err, RunMapCommand, options, folder.Path() / "map.svg", out, err), kExitOk)
        << err.str();
    const std::string text = out.str();
    const std::size_t of = text.find(" of ");
    std::size_t start = of;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
    return of == std::string::npos || start == of ? -1 : std::stoi(text.substr(start, of - start));
}

// The real replay's page with #maptest=600: its script sets the time to 10:00, then player 1, the
// 1min range, movement only, and back one by one, then plays for a second and pauses; it leaves
// the count of marks it drew at each step, whether it was playing, the time and the count there.
TEST(HtmlCommand, MapShowsTheMarksOfTheMapCommandInHeadlessChromium) {
    if (!HaveChromium()) GTEST_SKIP() << "chromium not installed";
    TARNWICK_REQUIRE_REAL_REPLAY(path, test::kRealReplayFiles[1]);
    test::TempFolder folder;
    std::ostringstream out, err;
    ASSERT_EQ(OnReplay(path, {}, err, RunHtmlCommand, folder.Path() / "real.html", out, err), kExitOk) << err.str();
    const BrowserRun run = LoadInChromium(folder, "real.html", "#maptest=600");
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(run.messages.find(":CONSOLE"), std::string::npos) << run.messages;
    const std::size_t start = run.dom.find("data-maptest=\"");
    ASSERT_NE(start, std::string::npos) << run.dom.substr(0, 400);
    const std::size_t end = run.dom.find('"', start + 14);
    std::vector<std::string> seen;
    std::stringstream fields(run.dom.substr(start + 14, end - start - 14));
    for (std::string field; std::getline(fields, field, ',');) seen.push_back(field);
    ASSERT_EQ(seen.size(), 10u) << run.dom.substr(start, end - start);

    const MapOptions steps[] = {
        {.atSeconds = 600},
        {.atSeconds = 600, .player = 1},
        {.atSeconds = 600, .rangeRow = 3, .player = 1},
        {.atSeconds = 600, .rangeRow = 3, .player = 1, .kind = 1},
        {.atSeconds = 600, .rangeRow = 3, .kind = 1},
        {.atSeconds = 600, .kind = 1},
        {.atSeconds = 600},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(seen[i], std::to_string(MapCommandCount(path, steps[i], folder))) << "step " << i;
    EXPECT_NE(seen[0], "0");
    EXPECT_NE(seen[1], seen[0]) << "the player filter changes the picture";
    EXPECT_NE(seen[2], seen[1]) << "the time range changes the picture";
    EXPECT_EQ(seen[7], "played");
    const int playedTo = std::stoi(seen[8]);
    EXPECT_GT(playedTo, 600) << "play advances the time";
    EXPECT_EQ(seen[9], std::to_string(MapCommandCount(path, {.atSeconds = playedTo}, folder)));
}

}  // namespace
}  // namespace tarnwick::cli
