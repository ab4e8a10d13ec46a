// Statistics into the tab's controls: items are added depth first, each as its parent's last child.
#include "app/StatisticsTrees.h"

#include "app/ControlIds.h"
#include "win/CommonControls.h"
#include "win/WideText.h"

namespace tarnwick::app {

namespace {

using namespace tarnwick::win;

// Each call adds `item` under `parent` and then passes the returned handle down as the parent of
// its children, so the recursion goes as deep as the statistics tree.
void AddSubtree(HWND tree, HTREEITEM parent, const StatisticsItem& item) {
    HTREEITEM added = Tree_AddChild(tree, parent, ToWide(ItemText(item)));
    for (const StatisticsItem& child : item.children) AddSubtree(tree, added, child);
}

// The tree draws once, after all its items are in.
void FillTree(HWND tree, const StatisticsItem& team, const std::function<void()>& afterPlayerNode) {
    // Redraw must be switched back on at the end, or the tree stays frozen on screen.
    SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
    Tree_Clear(tree);
    // The team becomes the tree's only top-level item, and its children are the player nodes.
    HTREEITEM root = Tree_AddChild(tree, TVI_ROOT, ToWide(ItemText(team)));
    for (const StatisticsItem& player : team.children) {
        AddSubtree(tree, root, player);
        // This runs after a player's whole subtree is in. A team of four players calls it four
        // times, and an empty function is skipped.
        if (afterPlayerNode) afterPlayerNode();
    }
    Tree_Expand(tree, root);
    SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint by itself, so the whole tree is invalidated and
    // erased.
    InvalidateRect(tree, nullptr, TRUE);
}

}  // namespace

void ShowStatistics(HWND window, const Statistics& statistics, const std::function<void()>& afterPlayerNode) {
    SetWindowTextW(GetDlgItem(window, kStatsHeaderLine), WideFrom1252(statistics.summary).c_str());
    // The allied tree is filled first, so `afterPlayerNode` counts all allied players before any
    // axis player.
    FillTree(GetDlgItem(window, kAlliedTree), statistics.allied, afterPlayerNode);
    FillTree(GetDlgItem(window, kAxisTree), statistics.axis, afterPlayerNode);
}

void ClearStatistics(HWND window) {
    SetWindowTextW(GetDlgItem(window, kStatsHeaderLine), L"");
    Tree_Clear(GetDlgItem(window, kAlliedTree));
    Tree_Clear(GetDlgItem(window, kAxisTree));
}

}  // namespace tarnwick::app
