// The Readme tab's lines; the rich edit control turns the web address into a link.
#include "app/ReadmeText.h"

#include "app/ProgramInfo.h"

namespace tarnwick::app {

// The third line depends on kProjectWebPage: with an address it offers the latest version there;
// while empty it gives this version and points to README.txt.
std::string ReadmeText() {
    // The version text is a string literal joined to its neighbours at compile time.
    const std::string lines[] = {
        "Welcome to Tarnwick!",
        "",
        kProjectWebPage[0] != '\0'
            ? std::string("Get the latest version at ") + kProjectWebPage
            : std::string("This is version " TARNWICK_VERSION ". There is no public web page yet: README.txt beside "
                          "tarnwick.exe tells more."),
        "",
        "NEW: Missing or incorrect command? TARNWICK now supports loading external data: the names come from "
        "tarnwick.dat beside tarnwick.exe, and README.txt in the same folder says how to correct or add one.",
        "",
        "Tips:",
        "=====",
        "- Associate .rec files with Tarnwick and you can open them by double clicking.",
        "",
        "- The asterisk ( * ) in Command Statistics indicates an AI takeover / dropped player. (2.1+ replays)",
        "",
        "Known issues:",
        "=============",
        "- 2.101 replays may get mistaken for 2.102/2.103 and show the wrong Special Abilities & Special Unit "
        "Commands.",
        "",
        "- In team games with random starting locations, data might get switched between players of the same "
        "team. You can avoid this by typing a chat message during the game, since I can get the player "
        "identifier from that. Hope to fix this at a later date.",
        "",
        "- Pre 1.3 replays may have incorrect or missing data.",
        "",
        "- It's not a bug, it's a feature: the vast amount of AI commands are not shown in Command Log for "
        "performance reasons.",
    };
    std::string text;
    // Each entry gets "\r\n", the last one too, so an empty entry gives a blank line: "Tips:" then
    // "=====" becomes "Tips:\r\n=====\r\n".
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace tarnwick::app
