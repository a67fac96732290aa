#include "base/Encoding.h"
#include "base/Files.h"
#include "game/GameTest.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/JSecurity.h"

#include <gmock/gmock.h>

using Common::JData;
using Common::JSecurity;

namespace {

struct Note {
    std::string text;
};
RECORD(Note, text)

using SaveFile = GameTest;

const std::string Preamble = FromHex("0001000000ffffffff01000000000000000601000000");

TEST_F(SaveFile, HasItsLayoutByteForByte) {
    const std::string path = JData::PathOf("/note"), filler(117, 'a');
    JData::_SaveJsonFile(path, Note{filler}, false);
    EXPECT_EQ(Files::Read(path), Preamble + "\x80\x01{\"text\":\"" + filler + "\"}\x0B");
    EXPECT_EQ(JData::_LoadJsonFile<Note>(path, false)->text, filler);

    // The cipher text is that of `openssl enc -aes-128-cbc -a`.
    JData::_SaveJsonFile(path, Note{"hi"}, true, true);
    EXPECT_EQ(Files::Read(path), Preamble + "\x18" + "W/hXnScOEmofyNby0ql2cA==" + "\x0B");
}

TEST_F(SaveFile, OnlyTheSoftPassPhraseOutlastsALogin) {
    const std::string main = JData::PathOf("/user"), soft = JData::PathOf("/option");
    EXPECT_FALSE(JData::_LoadJsonFile<Note>(main, true));
    JData::_SaveJsonFile(main, Note{"루멘"}, true);
    JData::_SaveJsonFile(soft, Note{"soft"}, true, true);
    EXPECT_EQ(JData::_LoadJsonFile<Note>(main, true)->text, "루멘");

    JSecurity::Instance->Key = "a pass phrase beyond sixteen bytes";
    EXPECT_ANY_THROW(JData::_LoadJsonFile<Note>(main, true));
    EXPECT_EQ(JData::_LoadJsonFile<Note>(soft, true, true)->text, "soft");
    EXPECT_EQ(JSecurity::EncryptStr(""), JSecurity::_Encrypt("", "a pass phrase be"));
    EXPECT_FALSE(JSecurity::DecryptStr(std::nullopt));
}

TEST_F(SaveFile, ADamagedOneThrowsOrCountsAsMissing) {
    const std::string path = JData::PathOf("/note");
    JData::_SaveJsonFile(path, Note{"hi"}, true);
    const std::string whole = Files::Read(path);
    std::vector<std::string> damaged{Preamble + "\xFF\xFF\xFF\xFF\x7F\x0B", Preamble + std::string(9, '\xFF'),
                                     Preamble + "\x02!!\x0B", whole + std::string(17 << 20, ' ')};
    for (size_t length = 0; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));

    for (const std::string& bytes : damaged) {
        Files::Write(path, bytes, Files::Durability::Cached);
        EXPECT_ANY_THROW(JData::_LoadJsonFile<Note>(path, true)) << bytes.size();
        EXPECT_FALSE(JData::TryLoadJsonFile<Note>(path, true));
    }
    EXPECT_TRUE(Logged("unreadable save file"));
}

TEST_F(SaveFile, AWipeSparesOneNameAndSubfolders) {
    for (const char* name : {"/option", "/option2", "/ud", "/logs/old"})
        Files::Write(JData::PathOf(name), "");
    JData::DeleteAllFile("option");
    EXPECT_THAT(Files::ListRecursively(JData::PathOf("")),
                testing::ElementsAre(JData::PathOf("/logs/old"), JData::PathOf("/option")));
}

} // namespace
