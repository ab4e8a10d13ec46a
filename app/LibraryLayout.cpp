// The replay library's layout: lines of label-and-box groups over the list, the count under it.
#include "app/LibraryLayout.h"

#include <algorithm>
#include <initializer_list>

namespace tarnwick::app {
namespace {

enum class Kind { Label, Box, Grow, Button, Check, List };

struct Part {
    int id;
    Kind kind;
};

// Spacing in lines of text, so that it grows with the font.
struct Spacing {
    int margin;  // around the window's edge
    int gap;     // between a label and its box
    int apart;   // between groups
    int row;     // a line of controls
};

Spacing SpacingFor(int lineHeight) {
    const int line = std::max(lineHeight, 8);
    return {std::max(6, line * 3 / 4), std::max(4, line / 2), std::max(8, line), line + 10};
}

int PartWidth(const Part& part, const LibraryMeasures& measures, const Spacing& spacing) {
    const int text = measures.textWidth ? std::max(0, measures.textWidth(part.id)) : 0;
    const int line = spacing.row - 10;
    switch (part.kind) {
    case Kind::Label: return text + 2;
    case Kind::Box: return text + line;                  // the edges and a caret's room
    case Kind::Grow: return std::max(text + line, 10 * line);  // the least it shrinks to
    case Kind::Button: return text + 2 * line;
    case Kind::Check: return text + line + 8;           // the box and its gap
    case Kind::List: return text + line + 12;           // the arrow button and the edges
    }
    return text;
}

using Group = std::vector<Part>;

// Lines of groups, each group kept whole on one line; a group wider than the line is squeezed in
// its last part.
struct Flow {
    const LibraryMeasures& measures;
    Spacing spacing;
    int left;
    int right;
    int y;
    std::vector<LibraryPlace> placed;

    void Line(const std::vector<Group>& groups) {
        std::vector<const Group*> line;
        int used = 0;
        for (const Group& group : groups) {
            const int width = GroupWidth(group);
            if (!line.empty() && used + spacing.apart + width > right - left) {
                PlaceLine(line);
                line.clear();
                used = 0;
            }
            used += (line.empty() ? 0 : spacing.apart) + width;
            line.push_back(&group);
        }
        if (!line.empty()) PlaceLine(line);
    }

    int GroupWidth(const Group& group) const {
        int width = 0;
        for (const Part& part : group) width += (width == 0 ? 0 : spacing.gap) + PartWidth(part, measures, spacing);
        return width;
    }

    void PlaceLine(const std::vector<const Group*>& line) {
        int used = 0;
        int growers = 0;
        for (const Group* group : line) {
            used += (used == 0 ? 0 : spacing.apart) + GroupWidth(*group);
            for (const Part& part : *group) growers += part.kind == Kind::Grow ? 1 : 0;
        }
        // What is left of the line goes to the boxes that grow; a line too narrow takes it back
        // from the last part of its last group.
        const int spare = right - left - used;
        int x = left;
        for (const Group* group : line) {
            if (x != left) x += spacing.apart;
            for (std::size_t i = 0; i < group->size(); ++i) {
                const Part& part = (*group)[i];
                if (i > 0) x += spacing.gap;
                int width = PartWidth(part, measures, spacing);
                if (part.kind == Kind::Grow && spare > 0) width += spare / growers;
                width = std::max(1, std::min(width, right - x));
                placed.push_back({part.id, {x, y, width, spacing.row}});
                x += width;
            }
        }
        y += spacing.row + spacing.gap;
    }
};

}  // namespace

int LibraryMinClientWidth(int lineHeight) { return std::max(8, lineHeight) * 48; }
int LibraryMinClientHeight(int lineHeight) { return std::max(8, lineHeight) * 26; }

std::vector<LibraryPlace> LayOutLibrary(int clientWidth, int clientHeight, const LibraryMeasures& measures) {
    const Spacing spacing = SpacingFor(measures.lineHeight);
    const int width = std::max(clientWidth, 2 * spacing.margin + 1);
    const int height = std::max(clientHeight, 2 * spacing.margin + 1);
    Flow flow{measures, spacing, spacing.margin, width - spacing.margin, spacing.margin, {}};
    flow.Line({{{kLibraryFolderLabel, Kind::Label}, {kLibraryFolderEdit, Kind::Grow}},
               {{kLibraryFolderButton, Kind::Button}},
               {{kLibrarySubFolders, Kind::Check}}});
    flow.Line({{{kLibrarySearchLabel, Kind::Label}, {kLibrarySearch, Kind::Grow}},
               {{kLibraryPlayerLabel, Kind::Label}, {kLibraryPlayer, Kind::Box}},
               {{kLibraryFactionLabel, Kind::Label}, {kLibraryFaction, Kind::List}},
               {{kLibraryMapLabel, Kind::Label}, {kLibraryMap, Kind::Box}},
               {{kLibraryResultLabel, Kind::Label}, {kLibraryResult, Kind::List}},
               {{kLibraryFromLabel, Kind::Label}, {kLibraryFrom, Kind::Box}},
               {{kLibraryUntilLabel, Kind::Label}, {kLibraryUntil, Kind::Box}},
               {{kLibraryMinLengthLabel, Kind::Label}, {kLibraryMinLength, Kind::Box}}});
    flow.Line({{{kLibraryOneRowPerMatch, Kind::Check}},
               {{kLibraryCopyButton, Kind::Button}},
               {{kLibraryRulesButton, Kind::Button}}});
    std::vector<LibraryPlace> placed = std::move(flow.placed);

    // The count keeps its whole text; the progress takes what is left of its line, or a line below.
    const int inner = width - 2 * spacing.margin;
    const int countText = std::min(inner, PartWidth({kLibraryCount, Kind::Label}, measures, spacing));
    const int progressLeft = spacing.margin + countText + spacing.apart;
    const int progressWidth = std::min(16 * (spacing.row - 10), width - spacing.margin - progressLeft);
    const bool sharedLine = progressWidth >= 6 * (spacing.row - 10);
    int bottom = height - spacing.margin;
    if (sharedLine) {
        bottom -= spacing.row;
        placed.push_back({kLibraryCount, {spacing.margin, bottom, width - 2 * spacing.margin - progressWidth - spacing.apart, spacing.row}});
        placed.push_back({kLibraryProgress, {width - spacing.margin - progressWidth, bottom + 4, progressWidth, spacing.row - 8}});
    } else {
        bottom -= spacing.row;
        placed.push_back({kLibraryProgress, {spacing.margin, bottom + 4, inner, spacing.row - 8}});
        bottom -= spacing.row;
        placed.push_back({kLibraryCount, {spacing.margin, bottom, inner, spacing.row}});
    }
    const int listTop = flow.y;
    placed.push_back({kLibraryList, {spacing.margin, listTop, inner, std::max(1, bottom - spacing.gap - listTop)}});
    return placed;
}

}  // namespace tarnwick::app
