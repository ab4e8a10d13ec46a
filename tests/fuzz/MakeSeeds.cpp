// Writes the fuzzers' seed corpora: synthetic replays of every band, operation and layout with
// commands, chat and whispers, the same replays with a new name for the rename, and data files
// with every line shape.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/CommandRecordBytes.h"
#include "tests/support/ReplayBuilder.h"

namespace {

using namespace tarnwick::test;

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A chat line as current replays hold it (see replay/FORMAT.md).
std::string ChatRecord(const std::u16string& name, std::uint32_t sender, std::uint32_t kind, std::uint32_t channel,
                       const std::u16string& message) {
    const std::string body = LE32(static_cast<std::uint32_t>(name.size())) + Utf16Bytes(name) + LE32(sender) +
                             LE32(kind) + LE32(channel) + LE32(static_cast<std::uint32_t>(message.size())) +
                             Utf16Bytes(message);
    return LE32(1) + LE32(static_cast<std::uint32_t>(body.size() + 8)) + LE32(1) +
           LE32(static_cast<std::uint32_t>(body.size())) + body;
}

std::string Commands(std::uint8_t firstType) {
    std::string bytes;
    for (std::uint8_t i = 0; i < 12; ++i)
        bytes += RawCommandBytes({.playerByte = static_cast<std::uint8_t>(232 + i % 2),
                                  .length = static_cast<std::uint8_t>(18 + i),
                                  .type = static_cast<std::uint8_t>(firstType + i * 7),
                                  .sequence = i,
                                  .identifier = static_cast<std::uint16_t>(i * 37)});
    return bytes;
}

ReplayBuilder Base(std::uint8_t fileVersion, std::uint8_t descriptionVersion) {
    ReplayBuilder builder;
    builder.FileVersion(fileVersion)
        .DescriptionVersion(descriptionVersion)
        .InternalName(u"seed")
        .AddPlayer({.name = u"Able", .kind = 0, .faction = 6})
        .AddPlayer({.name = u"\u2660", .kind = 2, .faction = 4});
    return builder;
}

struct Seed {
    std::string file;
    std::string bytes;
};

std::vector<Seed> ReplaySeeds() {
    std::vector<Seed> seeds;
    struct Version { std::uint8_t file, description; } versions[] = {
        {2, 208}, {4, 208}, {4, 210}, {4, 211}, {5, 211}, {5, 212}, {6, 212}, {8, 212}};
    int n = 0;
    for (const Version& v : versions) {
        // Old style: tick markers and commands in the open.
        const std::string marker = v.file <= 2 ? std::string("\x01\0\0\0\x80\x09\x50\0\0\0", 10)
                                               : std::string("\x01\0\0\0\x20\x09\x50\0\0\0", 10);
        seeds.push_back({"band-" + std::to_string(n++) + ".rec",
                         Base(v.file, v.description).Body(marker + Commands(3) + marker + Commands(40)).Build()});
    }
    // The internal name's longer layout, with its length and units eight bytes further on.
    seeds.push_back({"long-name.rec", Base(4, 211).InternalName(u"seed", InternalNameLayout::Long).Body(Commands(3)).Build()});
    // Current layout: a record stream with commands and chat.
    const std::string stream = TickRecord(8, Commands(3)) + ChatRecord(u"Able", 1000, 0, 0, u"gl hf") +
                               TickRecord(80, Commands(44)) + ChatRecord(u"\u2660", 1001, 0, 1, u"gg") +
                               ChatRecord(u"", 0, 2, 2, u"Waiting for player Able to catch up ( lag grace left : 41s ).");
    seeds.push_back({"current.rec", Base(8, 212).SecondChunkFile().Body(stream).Build()});
    // Current replays often carry no internal name at all (a zero length).
    seeds.push_back({"current-unnamed.rec", Base(8, 212).InternalName(u"").SecondChunkFile().Body(stream).Build()});
    const char* operations[] = {"stonewall\\stonewall_boucamps", "panzerkrieg\\panzerkrieg_industry",
                                "assault\\assault_sourdeval"};
    for (const char* operation : operations)
        seeds.push_back({"operation-" + std::to_string(n++) + ".rec",
                         Base(5, 212).MapPath(std::string("DATA:scenarios\\mp\\ops\\") + operation + ".sgb").Body(Commands(3)).Build()});
    // A whisper as the reader takes it: five zero bytes, 3, three zeros, channel, two zeros.
    const std::string whisper = std::string("\0A\0b\0", 5) + std::string("\0\0\0\0\0\x03\0\0\0\x03\0\0\0\0\0\0", 16) +
                                Utf16Bytes(u"psst") + LE16(0);
    seeds.push_back({"whisper.rec", Base(6, 212).Annihilate(true).Body(Commands(3) + whisper).Build()});
    return seeds;
}

// The rename target reads its new name from the end of the input: the units, then their count.
std::string WithName(const std::string& replay, const std::u16string& name) {
    return replay + Utf16Bytes(name) + std::string(1, static_cast<char>(name.size()));
}

void WriteReplaySeeds(const std::filesystem::path& replayFolder, const std::filesystem::path& renameFolder) {
    // New names that are accepted: plain, the longest allowed, a character outside the basic plane.
    const std::u16string names[] = {u"Renamed", std::u16string(40, u'x'), u"gg \U0001F600"};
    std::size_t n = 0;
    for (const Seed& seed : ReplaySeeds()) {
        Write(replayFolder / seed.file, seed.bytes);
        Write(renameFolder / seed.file, WithName(seed.bytes, names[n++ % std::size(names)]));
    }
}

void WriteDataSeeds(const std::filesystem::path& folder) {
    const char* files[] = {
        "9,0,UNIT,\"Riflemen\",0x1,0\r\n",
        "2.6+,3,SPECIALABILITY,\"Artillery\",0x2a,1\r\nCommunity,0,UNITCOMMAND,Vital Shot,0xc,257\r\n",
        "bad line\r\n,0,UNIT,x,0x1,0\r\n9,0,UNIT,x,12,0\r\n9,00,UNIT,x,0x1,0\r\n9,0,NOPE,x,0x1,0\r\n",
        "9,0,BUILDING,\"Depot\",0xbff,0\n9,0,BUILDING,\"Too high\",0xc00,0\r\n",
    };
    int n = 0;
    for (const char* text : files) Write(folder / ("data-" + std::to_string(n++) + ".dat"), text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tarnwick_fuzz_seeds REPLAY_FOLDER DATA_FOLDER RENAME_FOLDER\n";
        return 1;
    }
    for (int i = 1; i < 4; ++i) std::filesystem::create_directories(argv[i]);
    WriteReplaySeeds(argv[1], argv[3]);
    WriteDataSeeds(argv[2]);
    return 0;
}
