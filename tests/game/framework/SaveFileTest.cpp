/*
 * Checks how records become save files and come back, from the exact bytes on disk to saves the
 * disk refuses. A record is turned into JSON, enciphered on request under the main or the soft
 * pass phrase, and framed by a preamble, a length and a closing byte. _LoadJsonFile undoes this
 * and throws on damage, while TryLoadJsonFile logs the trouble and returns nothing, or a record
 * whose bad members are reset. The simulated disk faults and the TellRefusedSave hook are shared
 * state, so a test that sets them puts them back before its final checks.
 */
#include "base/BuildInfo.h"
#include "base/data/Bounds.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/math/Random.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Assets.h"
#include "game/GameTest.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/JSecurity.h"

#include <cerrno>
#include <cstdio>
#include <gmock/gmock.h>
#include <utility>

using Common::JData;
using Common::JSecurity;

namespace {

struct Note {
    std::string text;
};
RECORD(Note, text)

struct Card {
    std::string text;
    // These initial values matter to the bounds test: a member that is refused goes back to them,
    // and a card left with nothing but them is refused whole.
    int stars = 1;
    int seen = 0;
};
RECORD(Card, text, stars, seen)

using SaveFile = GameTest;

const std::string Preamble = FromHex("0001000000ffffffff01000000000000000601000000");

// What the command writes to its standard output.
std::string OutputOf(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    pclose(pipe);
    return output;
}

// A pass phrase as the ciphers use it, for the command line.
std::string KeyInHex(std::string_view passPhrase, size_t length) {
    std::string bytes(passPhrase.substr(0, length));
    bytes.resize(length, '\0');
    return ToHex(bytes);
}

TEST_F(SaveFile, HasItsLayoutByteForByte) {
    // The JSON around the text takes 11 bytes, so 117 letters make 128, the smallest length that
    // needs two bytes. It is stored low 7 bits first, with the top bit set while more follow: 128
    // gives 0x80 0x01.
    const std::string path = JData::PathOf("/note"), filler(117, 'a');
    JData::_SaveJsonFile(path, Note{filler}, false);
    EXPECT_EQ(Files::Read(path), Preamble + "\x80\x01{\"text\":\"" + filler + "\"}\x0B");
    EXPECT_EQ(JData::_LoadJsonFile<Note>(path, false)->text, filler);

    // The cipher text is that of `openssl enc -aes-128-cbc -a`.
    JData::_SaveJsonFile(path, Note{"hi"}, true, true);
    // The 13 bytes of JSON are padded to one 16-byte block, which is 24 characters in base64,
    // hence the single length byte 0x18.
    EXPECT_EQ(Files::Read(path), Preamble + "\x18" + "W/hXnScOEmofyNby0ql2cA==" + "\x0B");
}

// Anyone can read these files with standard tools: the format is meant only to deter casual editing.
TEST_F(SaveFile, OpensslReadsSaveFilesAndTableAssets) {
    const std::string path = JData::PathOf("/note"), text(150, 'n');
    for (const bool soft : {false, true}) {
        JData::_SaveJsonFile(path, Note{text}, true, soft);
        const std::string key = KeyInHex(soft ? JSecurity::_GetSoftKey() : JSecurity::_GetKey(), 16);
        const std::string base64 = *JSecurity::EncryptStr(Common::Json::ToJson(Note{text}), soft);
        // The expected bytes below are built for a two-byte length, which holds from 128 to 16383.
        // Here 161 bytes of JSON are padded to 176 and give 236 base64 characters, stored as 0xEC
        // 0x01.
        ASSERT_GT(base64.size(), 128u);
        EXPECT_EQ(Files::Read(path),
                  Preamble + char(0x80 | base64.size()) + char(base64.size() >> 7) + base64 + "\x0B");
        // tail counts from 1, so the offset of preamble plus 3 skips the preamble and the two
        // length bytes, and head leaves out the closing byte. The base64 has no line breaks, which
        // openssl accepts with -A. The key serves as the initial vector too.
        const std::string command =
            Format("tail -c +{0} '{1}' | head -c {2} | openssl enc -d -aes-128-cbc -a -A -K {3} -iv {3}",
                   Preamble.size() + 3, path, base64.size(), key);
        EXPECT_EQ(OutputOf(command), "{\"text\":\"" + text + "\"}") << command;
    }

    const std::string key = KeyInHex(JSecurity::TableKey(), 8);
    for (const char* table : {"hero", "skill"}) {
        const std::string asset = *Assets::Find(Format("Table/encrypt_{0}.bytes", table));
        const std::string source = Format("{0}/tables/{1}.csv", BuildInfo::ContentFolder, table);
        // OpenSSL 3 keeps single DES in its legacy provider. Naming one provider stops the default
        // one from loading by itself, so both are named.
        const std::string command =
            Format("openssl enc -d -des-cbc -provider legacy -provider default -K {0} -iv {0} -in '{1}'", key, asset);
        // The enciphered text carries no line end after the last row, so the source file is
        // trimmed before the two are compared.
        EXPECT_EQ(OutputOf(command), TrimEnd(Files::Read(source), "\r\n")) << command;
        EXPECT_EQ(OutputOf(command), JSecurity::DecryptFileForRead(Format("Table/encrypt_{0}", table)));
    }
}

TEST_F(SaveFile, OnlyTheSoftPassPhraseOutlastsALogin) {
    const std::string main = JData::PathOf("/user"), soft = JData::PathOf("/option");
    // A file that does not exist gives an empty result, not an exception.
    EXPECT_FALSE(JData::_LoadJsonFile<Note>(main, true));
    JData::_SaveJsonFile(main, Note{"루멘"}, true);
    JData::_SaveJsonFile(soft, Note{"soft"}, true, true);
    EXPECT_EQ(JData::_LoadJsonFile<Note>(main, true)->text, "루멘");

    // Changing the key stands in for a login. The file written under the former key must now fail
    // to load, while the soft one still opens because its pass phrase does not depend on this key.
    JSecurity::Instance->Key = "a pass phrase beyond sixteen bytes";
    EXPECT_ANY_THROW(JData::_LoadJsonFile<Note>(main, true));
    EXPECT_EQ(JData::_LoadJsonFile<Note>(soft, true, true)->text, "soft");
    // Only the first 16 bytes of the longer key count, so both calls must give the same cipher
    // text.
    EXPECT_EQ(JSecurity::EncryptStr(""), JSecurity::_Encrypt("", "a pass phrase be"));
    EXPECT_FALSE(JSecurity::DecryptStr(std::nullopt));
}

TEST_F(SaveFile, ADamagedOneThrowsOrCountsAsMissing) {
    const std::string path = JData::PathOf("/note");
    JData::_SaveJsonFile(path, Note{"hi"}, true);
    const std::string whole = Files::Read(path);
    // In turn: a length of five groups, 35 bits all set, too large for 32 bits; a length whose
    // continuation bit never clears before the bytes run out; two characters that are not base64;
    // and a sound file followed by 17 MiB of spaces.
    std::vector<std::string> damaged{Preamble + "\xFF\xFF\xFF\xFF\x7F\x0B", Preamble + std::string(9, '\xFF'),
                                     Preamble + "\x02!!\x0B", whole + std::string(17 << 20, ' ')};
    // Each proper prefix must be refused, from the empty file to the one that lacks nothing but
    // its closing byte.
    for (size_t length = 0; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));
    RandomGenerator noise(7);
    // Lengths run from 1 to 113, below 128, so a single length byte frames the noise correctly.
    // The framed copy gets past the length and tests the steps behind it, while the bare copy
    // tests the preamble check.
    for (int length = 1; length < 120; length += 7) {
        std::string bytes;
        for (int i = 0; i < length; ++i)
            bytes += char(noise.Range(0, 256));
        damaged.push_back(bytes);
        damaged.push_back(Preamble + char(length) + bytes + "\x0B");
    }

    for (const std::string& bytes : damaged) {
        Files::Write(path, bytes, Files::Durability::Cached);
        EXPECT_ANY_THROW(JData::_LoadJsonFile<Note>(path, true)) << bytes.size();
        EXPECT_FALSE(JData::TryLoadJsonFile<Note>(path, true));
    }
    EXPECT_TRUE(Logged("unreadable save file"));
}

// A file that reads, but holds what the game never writes, takes the damaged one's path.
TEST_F(SaveFile, OneHeldOutsideItsBoundsCountsAsUnreadable) {
    const std::string path = JData::PathOf("/note");
    JData::_SaveJsonFile(path, Note{"hi"}, true);
    const std::function<bool(const Note&)> isShort = [](const Note& note) { return note.text.size() < 3; };
    EXPECT_EQ(JData::_LoadJsonFile<Note>(path, true, false, isShort)->text, "hi");
    JData::_SaveJsonFile(path, Note{"hello"}, true);
    // The file itself is intact; it is the predicate that rejects five letters, and the loader
    // reports that as std::out_of_range.
    EXPECT_THROW(JData::_LoadJsonFile<Note>(path, true, false, isShort), std::out_of_range);
    EXPECT_FALSE(JData::TryLoadJsonFile<Note>(path, true, false, isShort));
    EXPECT_TRUE(Logged("unreadable save file"));
}

// Only the members that hold what the game never writes start afresh; a file with nothing else of the player's, or
// one whose members fail only together, is refused whole.
TEST_F(SaveFile, AMemberHeldOutsideItsBoundsCostsOnlyItself) {
    const std::string path = JData::PathOf("/card");
    // The first three conditions judge one member each. The last joins stars and seen, so it can
    // fail while both are in range, and then no single member is to blame.
    const std::function<bool(const Card&)> isSound = [](const Card& card) {
        return card.text.size() < 3 && IsWithin(card.stars, 1, 5) && card.seen >= 0 && card.stars + card.seen <= 8;
    };
    const auto load = [&](const Card& stored) {
        JData::_SaveJsonFile(path, stored, true);
        return JData::TryLoadJsonFile<Card>(path, true, false, isSound);
    };
    const std::optional<Card> kept = load({"hello", 4, 3});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text, "");
    EXPECT_EQ(kept->stars, 4);
    EXPECT_EQ(kept->seen, 3);
    EXPECT_TRUE(Logged("card holds what the game never writes in text, which start afresh"));

    // Stars 9 and seen -1 both break their bounds, so they return to 1 and 0 while the text is
    // kept.
    const std::optional<Card> two = load({"hi", 9, -1});
    ASSERT_TRUE(two);
    EXPECT_EQ(two->text, "hi");
    EXPECT_EQ(two->stars, 1);
    EXPECT_EQ(two->seen, 0);

    // Resetting text and seen leaves stars at 1, which is its initial value anyway, so the result
    // would equal a new card.
    EXPECT_FALSE(load({"hello", 1, -1})); // nothing of the player's is left
    // Stars 5 and seen 5 pass alone, but their sum of 10 exceeds 8, so resetting one member has no
    // ground.
    EXPECT_FALSE(load({"hi", 5, 5}));     // sound each by itself
    EXPECT_TRUE(Logged("card: it holds values out of range"));
}

TEST_F(SaveFile, OnAFullDiskTheOldOneStaysAndTheGameGoesOn) {
    const std::string path = JData::PathOf("/note");
    JData::_SaveJsonFile(path, Note{"old"}, true);
    Files::SimulateFullDisk(JData::PathOf(""));
    JData::_SaveJsonFile(path, Note{"new"}, true);
    JData::_SaveJsonFile(JData::PathOf("/other"), Note{"new"}, true);
    Files::SimulateFullDisk("");
    EXPECT_EQ(JData::_LoadJsonFile<Note>(path, true)->text, "old");
    // Neither the file that never existed nor any partly written one may remain beside the old
    // save.
    EXPECT_THAT(Files::List(JData::PathOf("")), testing::ElementsAre(path));
    EXPECT_TRUE(Logged("the save is not kept: cannot write " + path + ": No space left on device"));
}

// The player hears of a refused save once, of a full disk or of a folder that may not be written, until one is kept.
TEST_F(SaveFile, ARefusedSaveIsToldOnceUntilOneIsKept) {
    // The hook's lambda captures nothing, so it needs a static list to write to. Being static, the
    // list outlives the test and is cleared at the start.
    static std::vector<int> told;
    told.clear();
    const auto filled = std::exchange(JData::TellRefusedSave, [](int error) {
        told.push_back(error);
        return true;
    });
    const std::string path = JData::PathOf("/note");
    Files::SimulateFullDisk(JData::PathOf(""));
    JData::_SaveJsonFile(path, Note{"a"}, true);
    JData::_SaveJsonFile(path, Note{"b"}, true);
    Files::SimulateFullDisk("");
    JData::_SaveJsonFile(path, Note{"c"}, true);
    Files::SimulateReadOnly(JData::PathOf(""));
    JData::_SaveJsonFile(path, Note{"d"}, true);
    Files::SimulateReadOnly("");
    JData::TellRefusedSave = filled;
    // Save "a" is told as ENOSPC and "b" stays silent. "c" is kept and arms the notice again, so
    // "d" is told as EROFS.
    EXPECT_THAT(told, testing::ElementsAre(ENOSPC, EROFS));
    EXPECT_EQ(JData::_LoadJsonFile<Note>(path, true)->text, "c");
}

TEST_F(SaveFile, AWipeSparesOneNameAndSubfolders) {
    for (const char* name : {"/option", "/option2", "/ud", "/logs/old"})
        Files::Write(JData::PathOf(name), "");
    // The spared name must match whole: "option2" is deleted although it starts with "option".
    JData::DeleteAllFile("option");
    EXPECT_THAT(Files::ListRecursively(JData::PathOf("")),
                testing::ElementsAre(JData::PathOf("/logs/old"), JData::PathOf("/option")));
}

} // namespace
