// SVG canvas: one element per call on pixel centres, escaped text, a well-formed document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/CpmGraph.h"
#include "reports/SvgCanvas.h"

namespace tarnwick {
namespace {

// A small well-formedness check for the documents we write: every tag closed in order, quoted
// attributes, and no bare '<' or '&' in text.
bool WellFormed(const std::string& doc, std::string& why) {
    // Stack of the element names still open; each closing tag must match the top entry, and the
    // document ends with the stack empty.
    std::vector<std::string> open;
    std::size_t i = 0;
    // An XML declaration at the very start is skipped up to its "?>", so its '?' and attributes
    // are never read as a tag; without one, the scan starts at 0.
    if (doc.rfind("<?xml ", 0) == 0) i = doc.find("?>") + 2;
    int roots = 0;
    while (i < doc.size()) {
        // An '&' must start one of the four entities the canvas writes. If no ';' follows at all,
        // the entity is just "&", which fails the check, so the jump past the ';' never runs with
        // npos.
        if (doc[i] == '&') {
            const std::size_t semi = doc.find(';', i);
            const std::string entity = doc.substr(i, semi == std::string::npos ? 1 : semi - i + 1);
            if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;") {
                why = "bad entity at " + std::to_string(i);
                return false;
            }
            i = semi + 1;
            continue;
        }
        // Outside tags, only newlines may sit while no element is open, so stray text before <svg>
        // or after </svg> fails.
        if (doc[i] != '<') {
            if (open.empty() && doc[i] != '\n') { why = "text outside the root"; return false; }
            ++i;
            continue;
        }
        const std::size_t end = doc.find('>', i);
        if (end == std::string::npos) { why = "unclosed tag"; return false; }
        const std::string tag = doc.substr(i + 1, end - i - 1);
        // A '<' between a tag's '<' and its '>' means an earlier tag was never closed.
        if (tag.find('<') != std::string::npos) { why = "'<' inside a tag"; return false; }
        std::size_t quotes = 0;
        // An even count of '"' means every attribute value is closed: a tag holding x="1 fails.
        for (const char c : tag) quotes += c == '"';
        if (quotes % 2 != 0) { why = "unbalanced quotes in <" + tag + ">"; return false; }
        if (tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1)) { why = "mismatched </" + tag.substr(1) + ">"; return false; }
            open.pop_back();
        } else {
            // The name ends at the first space or '/': "rect x=\"1\"/" gives "rect".
            const std::string name = tag.substr(0, tag.find_first_of(" />"));
            // Only elements opened on an empty stack count as roots; the final check wants exactly
            // one, the <svg>.
            if (open.empty()) ++roots;
            // A tag whose text ends in '/' is self-closing and is not pushed, so <rect .../> needs
            // no closing tag.
            if (tag.back() != '/') open.push_back(name);
        }
        i = end + 1;
    }
    if (!open.empty() || roots != 1) { why = "unclosed elements or not one root"; return false; }
    return true;
}

TEST(SvgCanvas, OneElementPerCall) {
    // Each case draws on a fresh 20 x 10 canvas and expects its elements between the fixed head
    // and "</svg>\n". The expected numbers: FillRect {1, 2, 11, 7} gives width 11 - 1 = 10 and
    // height 7 - 2 = 5, so {5, 5, 5, 9} has width 0 and writes nothing. Strokes sit on pixel
    // centres (+0.5), so the 800-wide frame gets width 799. The ellipse {10, 10, 15, 13} has
    // centre (12.5, 11.5) and radii 2 and 1. Text y is the top plus the font size: 3 + 12.8 =
    // 15.8, and 0 + 8 = 8.
    struct Case { const char* name; void (*draw)(Canvas&); const char* expected; } cases[] = {
        {"fill", [](Canvas& c) { c.FillRect({1, 2, 11, 7}, Rgb{255, 128, 0}); },
         "<rect x=\"1\" y=\"2\" width=\"10\" height=\"5\" fill=\"#ff8000\" stroke=\"none\"/>\n"},
        {"empty fill draws nothing", [](Canvas& c) { c.FillRect({5, 5, 5, 9}, kBlack); }, ""},
        {"frame on pixel centres", [](Canvas& c) { c.FrameRect({0, 0, 800, 400}, kBlack); },
         "<rect x=\"0.5\" y=\"0.5\" width=\"799\" height=\"399\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n"},
        {"thin line", [](Canvas& c) { c.Line({0, 400}, {50, 200}, Pen{Rgb{0, 0, 255}, 1}); },
         "<line x1=\"0.5\" y1=\"400.5\" x2=\"50.5\" y2=\"200.5\" stroke=\"#0000ff\" stroke-width=\"1\"/>\n"},
        {"wide line has round ends", [](Canvas& c) { c.Line({-3, 0}, {4, 0}, Pen{kBlack, 3}); },
         "<line x1=\"-2.5\" y1=\"0.5\" x2=\"4.5\" y2=\"0.5\" stroke=\"#000000\" stroke-width=\"3\" "
         "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"},
        {"filled polygon", [](Canvas& c) { c.Polygon({{0, 0}, {4, 0}, {2, 3}}, Pen{kBlack, 1}, kWhite); },
         "<polygon points=\"0.5,0.5 4.5,0.5 2.5,3.5\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"1\"/>\n"},
        {"open ellipse", [](Canvas& c) { c.Ellipse({10, 10, 15, 13}, Pen{kBlack, 1}, std::nullopt); },
         "<ellipse cx=\"12.5\" cy=\"11.5\" rx=\"2\" ry=\"1\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n"},
        {"pixel", [](Canvas& c) { c.Pixel({3, 4}, kWhite); },
         "<rect x=\"3\" y=\"4\" width=\"1\" height=\"1\" fill=\"#ffffff\" stroke=\"none\"/>\n"},
        {"text escaped and in UTF-8", [](Canvas& c) { c.Text({60, 3}, "a<b & \"c\" \xe9", Font{}, kBlack, std::nullopt); },
         "<text x=\"60\" y=\"15.8\" font-family=\"sans-serif\" font-size=\"12.8\" font-weight=\"400\" fill=\"#000000\" stroke=\"none\">"
         "a&lt;b &amp; &quot;c&quot; \xc3\xa9</text>\n"},
        {"text with a face and a ground", [](Canvas& c) { c.Text({0, 0}, "5", Font{"Arial", 10, 700}, kBlack, kWhite); },
         "<rect x=\"0\" y=\"0\" width=\"4.5\" height=\"10\" fill=\"#ffffff\" stroke=\"none\"/>\n"
         "<text x=\"0\" y=\"8\" font-family=\"'Arial', sans-serif\" font-size=\"8\" font-weight=\"700\" fill=\"#000000\" stroke=\"none\">5</text>\n"},
    };
    // The head for a 20 x 10 canvas: width, height and viewBox all match the constructor's size.
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\" "
                             "shape-rendering=\"crispEdges\">\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each case, so Document() holds only that case's output.
        SvgCanvas canvas(20, 10);
        c.draw(canvas);
        EXPECT_EQ(canvas.Document(), head + c.expected + "</svg>\n");
        std::string why;
        // Every expected document must also pass WellFormed, which shows that the escaping kept
        // the markup intact. In the text case, the single input byte 0xE9 comes out as the two
        // bytes C3 A9.
        EXPECT_TRUE(WellFormed(canvas.Document(), why)) << why;
    }
}

// The control byte 0x01 becomes '?'. The face name loses its apostrophe, since the face is wrapped
// in single quotes inside a double-quoted attribute, and its '<' and '>' become entities.
TEST(SvgCanvas, ControlCharactersAndQuotesInFacesStayOutOfTheDocument) {
    SvgCanvas canvas(10, 10);
    canvas.Text({0, 0}, "a\x01" "b", Font{"O'Brien <Sans>", 0, 400}, kBlack, std::nullopt);
    const std::string doc = canvas.Document();
    EXPECT_NE(doc.find(">a?b</text>"), std::string::npos);
    EXPECT_NE(doc.find("font-family=\"'OBrien &lt;Sans&gt;', sans-serif\""), std::string::npos);
    std::string why;
    EXPECT_TRUE(WellFormed(doc, why)) << why;
}

TEST(SvgCanvas, CpmGraphDocumentIsWellFormed) {
    PlayerRecord p;
    p.side = Side::Allies;
    p.colourSlot = 0;
    // Twenty minutes of rising counts, 10 + 3d, from 10 up to 67, for one Allies player in colour
    // slot 0.
    for (int d = 0; d < 20; ++d) p.tally.commandsPerMinute[static_cast<std::size_t>(d)] = 10 + d * 3;
    const std::vector<PlayerRecord> players{p};
    const ColourTable colours = BuildColourTable(1);
    SvgCanvas canvas(800, 400);
    DrawCpmGraph(canvas, 800, 400, {players, colours, 20, PrepareCpmGraph(players, 20)});
    const std::string doc = canvas.Document();
    std::string why;
    // The whole graph, axes and labels included, must stay well-formed, hold the y-axis label and
    // stroke somewhere in #0000ff.
    EXPECT_TRUE(WellFormed(doc, why)) << why;
    EXPECT_NE(doc.find(">y: commands</text>"), std::string::npos);
    EXPECT_NE(doc.find("stroke=\"#0000ff\""), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
