// The daily chapter bonuses.
#include "game/player/modes/chapter/JDungeonData.h"

#include "base/math/Random.h"
#include "game/framework/JRandom.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/profile/JUser.h"

using Common::JRandom;

namespace {

struct BonusKind {
    int Weight;
    const char* Text;
    const char* Icon;
};

// In the order of EChapterBonusType.
constexpr BonusKind BonusKinds[] = {
    {0, nullptr, "chapter_icon"},
    {30, "골드 획득량 {0}% 증가", "chapter_icon_gold"},
    {20, "영혼석 드랍 확률 {0}% 증가", "chapter_icon_magicstone"},
    {20, "마법석 드랍 확률 {0}% 증가", "chapter_icon_crystal"},
    {20, "소환수 드랍 확률 {0}% 증가", "chapter_icon_summon"},
    {10, "장비 드랍 확률 {0}% 증가", "chapter_icon_equip"},
};
constexpr int BonusPercent = 100;
constexpr int Difficulties = 3, SlotsPerDifficulty = 2;

// A value outside the table, MAX among them, falls back to the first row, which has no text.
const BonusKind& KindOf(EChapterBonusType type) {
    return BonusKinds[IsIndexOf(BonusKinds, int(type)) ? int(type) : 0];
}

EChapterBonusType DrawBonusType() {
    std::vector<int> weights;
    for (const BonusKind& kind : BonusKinds)
        weights.push_back(kind.Weight);
    return EChapterBonusType(JRandom::SelectIdxByRate(weights));
}

// Difficulty 2, chapter 12, slot 1 gives 2121. The parts stay apart only while the chapter is
// below 100 and the slot below 10.
int BonusKey(int diff, int chapter, int slot) {
    return diff * 1000 + chapter * 10 + slot;
}

// The server stores the set in this form: the first slot has the higher bit, and bit 0 is unused.
int UsedBit(int diff, int slot) {
    // Difficulty 1 uses bits 2 and 1, difficulty 3 bits 6 and 5; slot 1 of difficulty 2 is 1 << 4
    // = 16.
    return 1 << (2 * diff - slot + 1);
}

} // namespace

void JDungeonData::InitChapterBonusList() {
    const JUser& user = *JUser::Instance;
    DicChapterBonus.clear();
    // The account's seed makes the same list come out again on a later call, so changing the order
    // or number of the draws below would change the bonuses.
    Random::InitState(user.ChapterBonusRandomSeed);

    std::vector<int> excluded = {7, 14}; // the short chapters
    for (int diff = 1; diff <= Difficulties; ++diff) {
        // Difficulty and chapter share one number: 205 bars chapter 5 from difficulty 2 on. The
        // excluded list is not reset between difficulties, so a drawn chapter gets no second bonus
        // on another one.
        if (user.ChapterBonusExcept / 100 == diff) excluded.push_back(user.ChapterBonusExcept % 100);
        for (int slot = 1; slot <= SlotsPerDifficulty; ++slot) {
            const int chapter = JRandom::SelectNumberInRange(1, MAX_STAGE, excluded);
            excluded.push_back(chapter);
            DicChapterBonus[BonusKey(diff, chapter, slot)] = DrawBonusType();
        }
    }
    // Seeds the shared generator afresh; otherwise later draws would follow from the account's
    // seed.
    Random::InitState(JRandom::GetRandomSeed());
}

int JDungeonData::GetStateIndex(int diff, int chapter) const {
    for (int slot = 1; slot <= SlotsPerDifficulty; ++slot)
        if (DicChapterBonus.contains(BonusKey(diff, chapter, slot))) return slot;
    return -1;
}

EChapterBonusType JDungeonData::GetChapterBonus(int diff, int chapter) const {
    if (diff == -1) diff = CurDiff;
    if (chapter == -1) chapter = CurChapter();
    const int slot = GetStateIndex(diff, chapter);
    if (slot == -1 || (JUser::Instance->ChapterBonusState & UsedBit(diff, slot))) return EChapterBonusType::none;
    return DicChapterBonus.at(BonusKey(diff, chapter, slot));
}

std::string JDungeonData::GetChapterBonusText(EChapterBonusType type) {
    const char* text = KindOf(type).Text;
    return text ? OrvikTrans::Str(text, BonusPercent) : "";
}

Sprite JDungeonData::GetChapterBonusSprite(EChapterBonusType type) {
    return JPreloader::Instance->GetPopupIcon(KindOf(type).Icon);
}

int JDungeonData::GetStateTenNumber(int clear) const {
    const int used = JUser::Instance->ChapterBonusState;
    const int slot = GetStateIndex(CurDiff, CurChapter());
    // A run lost or completed uses the bonus up, a node with more to come does not. With 4 used
    // already, slot 2 of difficulty 2 adds 8 and gives 12; JUser itself is not changed.
    const bool usesBonusUp = clear != 1 && CurChapterBonusType != EChapterBonusType::none && slot != -1;
    return usesBonusUp ? used | UsedBit(CurDiff, slot) : used;
}
