// Slot check: the first doctrine choice of an unflagged player tells whether the header order
// matches the command stream; if not, the player bytes are swapped or reversed.
#include "replay/SlotCheck.h"

#include <algorithm>
#include <initializer_list>

#include "replay/CommandStream.h"

namespace tarnwick {
namespace {

bool OneOf(std::uint32_t id, std::initializer_list<std::uint32_t> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Doctrine identifiers each faction can choose. Decide reads a choice from the partner faction's
// list as a sign that the two seats of that side are swapped.
const std::initializer_list<std::uint32_t> kUsDoctrines = {2, 9, 17};
const std::initializer_list<std::uint32_t> kGbDoctrines = {289, 296, 303, 315, 322, 329};
const std::initializer_list<std::uint32_t> kWmDoctrines = {177, 185, 193, 254, 264};
const std::initializer_list<std::uint32_t> kPeDoctrines = {268, 275, 282, 294, 301, 308};

// What the check reads and changes of each player.
struct Seat {
    // Seats are copies of the player records, so the check only ever changes these and reports the
    // resulting bytes; the caller's records stay untouched.
    NarrowText faction;
    int playerByte = 0;
    bool learnedFromChat = false;
};

// Bands up to 2 only look for 144, 152 or 159, which mean Reverse. Otherwise the player's own list
// means NoChange, the partner's list means a swap, and any other identifier means Reverse. For
// example, a US player choosing 289 (a GB doctrine) gives SwapAlliedPair. A faction with no rule
// gives NoChange.
SlotDecision Decide(const NarrowText& faction, std::uint32_t id, const SlotCheckInput& input) {
    if (input.band <= 2) return OneOf(id, {144, 152, 159}) ? SlotDecision::Reverse : SlotDecision::NoChange;
    if (input.operationKind == kPanzerkrieg) return SlotDecision::NoChange;
    struct Rule {
        const char* faction;
        std::initializer_list<std::uint32_t> own;
        std::initializer_list<std::uint32_t> partner;
        SlotDecision swap;
    };
    const Rule rules[] = {
        {"US", kUsDoctrines, kGbDoctrines, SlotDecision::SwapAlliedPair},
        {"GB", kGbDoctrines, kUsDoctrines, SlotDecision::SwapAlliedPair},
        {"WM", kWmDoctrines, kPeDoctrines, SlotDecision::SwapAxisPair},
        {"PE", kPeDoctrines, kWmDoctrines, SlotDecision::SwapAxisPair},
    };
    for (const Rule& rule : rules) {
        if (faction != rule.faction) continue;
        if (OneOf(id, rule.own)) return SlotDecision::NoChange;
        if (OneOf(id, rule.partner)) return rule.swap;
        return SlotDecision::Reverse;
    }
    return SlotDecision::NoChange;
}

// Swaps the bytes of the first unflagged seat of each faction. If either faction has no such seat,
// nothing changes.
void SwapPair(std::vector<Seat>& players, const char* first, const char* second) {
    const auto find = [&players](const char* faction) {
        return std::find_if(players.begin(), players.end(), [faction](const Seat& p) {
            return !p.learnedFromChat && p.faction == faction;
        });
    };
    const auto a = find(first);
    const auto b = find(second);
    if (a != players.end() && b != players.end()) std::swap(a->playerByte, b->playerByte);
}

// Assumes the header lists the allied players first.
void Reverse(std::vector<Seat>& players, int alliedCount, int axisCount) {
    // With no seat learned from chat, allied seats move up by axisCount and axis seats down by
    // alliedCount. For example, with 2 and 2 seats, bytes 232 233 234 235 become 234 235 232 233.
    // Seats past alliedCount + axisCount keep their bytes.
    const bool anyFlagged = std::any_of(players.begin(), players.end(), [](const Seat& p) { return p.learnedFromChat; });
    if (!anyFlagged) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            const int index = static_cast<int>(i);
            if (index < alliedCount) players[i].playerByte += axisCount;
            else if (index < alliedCount + axisCount) players[i].playerByte -= alliedCount;
        }
        return;
    }
    // Flagged seats keep their bytes and reserve them. Each unflagged seat then takes the lowest
    // free value from low to high inclusive, or high + 1 if all are taken. For example, with one
    // seat per side and a flagged axis seat at 232, the allied seat gets 233.
    std::vector<int> taken;
    for (const Seat& p : players)
        if (p.learnedFromChat) taken.push_back(p.playerByte);
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].learnedFromChat) continue;
        const bool allied = static_cast<int>(i) < alliedCount;
        const int low = allied ? 232 + axisCount : 232;
        const int high = allied ? 232 + axisCount + alliedCount : 232 + axisCount;
        int chosen = high + 1;
        for (int value = low; value <= high; ++value) {
            if (std::find(taken.begin(), taken.end(), value) == taken.end()) {
                chosen = value;
                break;
            }
        }
        players[i].playerByte = chosen;
        // Reserving each pick keeps two unflagged seats from receiving the same byte.
        taken.push_back(chosen);
    }
}

}  // namespace

SlotCheckResult RunSlotCheck(const Replay& replay, const SlotCheckInput& input, const std::vector<PlayerRecord>& players) {
    std::vector<Seat> seats;
    for (const PlayerRecord& player : players) seats.push_back({player.faction, player.playerByte, player.learnedFromChat});
    // Builds the result from the seats' bytes as they stand when it is called, so it must run
    // after the decision has been applied.
    const auto result = [&seats](SlotDecision decision) {
        SlotCheckResult r{decision, {}};
        for (const Seat& seat : seats) r.playerBytes.push_back(seat.playerByte);
        return r;
    };
    // The walks share one search position: after a walk that reached the end, the next
    // player's first search starts at 7.
    Pos shared = 0;
    for (const PlayerRecord& player : players) {
        // Only unflagged players are searched. The first qualifying command of any one of them
        // decides for every seat, and the loop returns at once.
        if (player.learnedFromChat) continue;
        const auto playerByte = static_cast<std::uint8_t>(player.playerByte);
        for (shared = NextCommandPosition(replay, playerByte, shared); shared != kNotFound;
             shared = NextCommandPosition(replay, playerByte, shared)) {
            const CommandRecord command = ReadCommand(replay, shared);
            // Obtain Special Ability codes of groups A, B and C; group D's 98 is not among them.
            if (command.length != 18 || !OneOf(command.type, {86, 90, 97})) continue;
            const SlotDecision decision = Decide(player.faction, command.identifier, input);
            if (decision == SlotDecision::SwapAlliedPair) SwapPair(seats, "US", "GB");
            if (decision == SlotDecision::SwapAxisPair) SwapPair(seats, "WM", "PE");
            if (decision == SlotDecision::Reverse) Reverse(seats, input.alliedCount, input.axisCount);
            return result(decision);
        }
    }
    // No qualifying command was found, so the header bytes are returned unchanged.
    return result(SlotDecision::NoChange);
}

}  // namespace tarnwick
