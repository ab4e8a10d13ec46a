// Writes the small sample replay that the run command opens when it is given none: a 2v2 of the
// current release with a Command Log, chat and map marks, so every view has something to show.
#include <iostream>
#include <random>
#include <vector>

#include "tests/support/CommandBytes.h"
#include "tests/support/ReplayBuilder.h"

namespace {

using namespace tarnwick::test;

constexpr int kLengthSeconds = 25 * 60 + 42;

// Command codes of the current release, and identifiers whose names the program knows.
enum Code : std::uint8_t {
    kProduce = 3, kGlobalUpgrade = 20, kCapture = 49, kReinforce = 51, kMove = 45, kRetreat = 63,
    kBuild = 87, kUseAbility = 95, kChooseDoctrine = 98,
};

struct Side {
    std::u16string name;
    std::uint8_t playerByte;
    std::uint16_t doctrine;    // 0: none chosen
    std::uint16_t firstUnit;
    std::uint16_t secondUnit;
    float homeX, homeZ;        // where the player's base lies on the 416 x 256 map
};

const Side kSides[] = {
    {u"Able", 232, 0x2, 0xa, 0x30, -170, -90},
    {u"Baker", 233, 0x2, 0x7b, 0x7b, -170, 90},
    {u"Charlie", 234, 0xba, 0xf3, 0xf3, 170, -90},
    {u"Dora", 235, 0, 0, 0, 170, 90},
};

// What a player does in minute `minute`, at `step` (0-9) of a steady rhythm.
CommandFields PlannedCommand(const Side& side, int minute, int step, std::uint16_t sequence) {
    CommandFields fields{.type = kMove, .length = 34, .playerByte = side.playerByte, .sequence = sequence};
    const float toward = static_cast<float>(minute % 9) / 9.0f;  // pushes toward the middle and back
    const float x = side.homeX * (1.0f - toward);
    const float z = side.homeZ * (1.0f - toward) + static_cast<float>((step * 37) % 60 - 30);
    if (minute == 0 && step == 0 && side.doctrine == 0) return fields;
    if (minute == 2 && step == 1 && side.doctrine != 0) {
        fields.type = kChooseDoctrine;
        fields.identifier = side.doctrine;
        return fields;
    }
    switch (step) {
        case 1:
        case 6:
            if (side.firstUnit != 0) {
                fields.type = kProduce;
                fields.identifier = step == 1 ? side.firstUnit : side.secondUnit;
                return fields;
            }
            break;
        case 3:
            if (minute == 1 && side.playerByte == 232) {
                fields.type = kBuild;
                fields.identifier = 0x5e1;  // Barracks
                fields.points.push_back({26, x + 20, z});
                return fields;
            }
            if (minute % 4 == 0) { fields.type = kCapture; return fields; }
            break;
        case 5:
            if (minute == 6) { fields.type = kGlobalUpgrade; fields.identifier = 0x20; return fields; }  // Mk2 Grenades
            if (minute % 5 == 3) {
                fields.type = kUseAbility;
                fields.identifier = 0x8;  // Strafing Run, aimed at a point
                fields.points.push_back({20, -x * 0.5f, z});
                return fields;
            }
            break;
        case 8:
            if (minute % 3 == 2) { fields.type = kRetreat; return fields; }
            if (minute % 3 == 0) { fields.type = kReinforce; return fields; }
            break;
        default:
            break;
    }
    fields.points.push_back({14, x, z});
    return fields;
}

// How busy a player's hands are: quiet at the start, fights in the middle and late game, each
// player at a pace of their own.
std::uint32_t MovePercent(int player, int minute) {
    static constexpr int kBusyness[] = {20, 35, 55, 70, 60, 45, 65, 85, 90, 70, 50, 60, 75,
                                        95, 80, 55, 45, 60, 80, 90, 85, 65, 50, 40, 30, 20};
    const int pace[] = {100, 80, 120, 65};
    return static_cast<std::uint32_t>(kBusyness[minute % std::size(kBusyness)] * pace[player] / 100);
}

std::string RecordStream() {
    std::string stream;
    std::uint16_t sequence[4] = {};
    const struct { int second; int player; std::uint32_t channel; const char16_t* text; } chat[] = {
        {4, 0, 0, u"gl hf"}, {6, 2, 0, u"gl"}, {95, 1, 1, u"I take the left flank"},
        {380, 3, 1, u"push the middle now"}, {1490, 2, 0, u"gg"}, {1500, 0, 0, u"gg wp"},
    };
    std::size_t nextChat = 0;
    std::mt19937 random(2006);  // the raw engine output is the same on every platform
    for (int second = 1; second <= kLengthSeconds; ++second) {
        std::string commands;
        // Ten planned commands a minute each, spread so that players do not all act in the same
        // second, and moves in between at a pace that changes from minute to minute.
        for (int player = 0; player < 4; ++player) {
            const int minute = second / 60;
            const int step = (second % 60) / 6;
            if ((second + player * 2) % 6 == 0) {
                commands += CommandBytes(PlannedCommand(kSides[player], minute, step, ++sequence[player]));
            } else if ((second + player) % 2 == 0 && random() % 100 < MovePercent(player, minute)) {
                commands += CommandBytes(PlannedCommand(kSides[player], minute, 9, ++sequence[player]));
            }
        }
        stream += TickRecord(static_cast<std::uint32_t>(second * 8), commands);
        for (; nextChat < std::size(chat) && chat[nextChat].second == second; ++nextChat) {
            const auto& line = chat[nextChat];
            const Side& side = kSides[line.player];
            stream += ChatLine(side.name, side.playerByte, line.channel, line.text);
        }
    }
    return stream;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarnwick_sample_replay OUTPUT.rec\n";
        return 1;
    }
    try {
        ReplayBuilder()
            .InternalName(u"Sample match")
            .MatchName("sample 2v2")
            .LengthTicks(8 * kLengthSeconds)
            .Date(u"12/12/2026 20:15")
            .MapPath("DATA:scenarios\\mp\\4p_duclair.sgb")
            .MapSize(416, 256)
            .AddPlayer({u"Able", 2, 6})
            .AddPlayer({u"Baker", 2, 19})
            .AddPlayer({u"Charlie", 0, 4})
            .AddPlayer({u"Dora", 2, 17})
            .SecondChunkFile()
            .Body(RecordStream())
            .WriteTo(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
