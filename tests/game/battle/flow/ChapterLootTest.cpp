// The richest chapter run that the game's own content and drop formulas make, against what the server pays a run.
#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/assets/Assets.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/ModesTest.h"
#include "game/player/modes/waves/DungeonWaveInfo.h"
#include "rules/items/EquipmentRules.h"
#include "rules/modes/ChapterBounds.h"
#include "rules/tables/TableSet.h"

#include <map>
#include <regex>

namespace {

// By a map's level (the LL of its number 2CCLLNN, 99 for a boss's arena): the most gold that the foes set on one of its
// maps carry by the table "enemy", and the most foes.
struct MapFoes {
    int64_t Gold = 0;
    int Count = 0;
};

std::map<int, MapFoes> FoesByLevel() {
    std::map<int, MapFoes> levels;
    const std::regex foes(R"re(<edit target="enemies">([\s\S]*?)</edit>)re"), foe(R"re(name="(\d+)")re");
    for (const std::string& file : Assets::List("templates/Map/", ".xml")) {
        const std::string name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5);
        if (name.size() != 7 || !TryParseInt(name)) continue;
        const std::string text = *Assets::Read(file);
        std::smatch list;
        if (!std::regex_search(text, list, foes)) continue;
        MapFoes map;
        const std::string placed = list[1];
        for (auto it = std::sregex_iterator(placed.begin(), placed.end(), foe); it != std::sregex_iterator(); ++it) {
            const TableRow enemy = Tables::Get("enemy").Find((*it)[1].str());
            map.Gold += enemy ? enemy.Int("gold") : 0;
            ++map.Count;
        }
        MapFoes& best = levels[ParseInt(name.substr(3, 2))];
        best = {Max(best.Gold, map.Gold), Max(best.Count, map.Count)};
    }
    return levels;
}

// The richest that a list's waves hold: each wave on the richest map of any level that it may draw.
MapFoes Richest(const Common::StageWaveInfo& list, const std::map<int, MapFoes>& levels) {
    constexpr int BossArena = 99;
    MapFoes total;
    for (const Common::WaveInfo& wave : list.Waves) {
        MapFoes best;
        for (int level = wave.diff; level <= wave.diff + wave.diff_offset; ++level) {
            const auto found = levels.find(wave.is_boss ? BossArena : level);
            if (found == levels.end()) continue;
            best = {Max(best.Gold, found->second.Gold), Max(best.Count, found->second.Count)};
        }
        total = {total.Gold + best.Gold, total.Count + best.Count};
    }
    return total;
}

// More gold than the hero can gain: every option that adds gold, at once on every option place of all six parts, each
// at its best grade's value and the best roll of any rarity.
double MostAddedGold() {
    double best = 0;
    for (const TableRow& option : Tables::Get("option"))
        if (option["type"] == "add_gold")
            for (int grade = 1; grade <= EquipmentRules::MaxGrade; ++grade)
                best += grade == EquipmentRules::MaxGrade ? option.Float(Format("value_{0}", grade)) : 0;
    const int places = EquipmentRules::PartCount * (EquipmentRules::GetSubOptionCount(EquipmentRules::MaxGrade) + 1);
    return best * places * EquipmentRules::GetRollRange(5, false).Max / 100 / 100;
}

} // namespace

class ChapterLootTest : public ModesTest {};

// The richest honest floor: every wave of a node's richest list on its richest map, every foe of it killed, each coin
// at every factor that the battle applies at once (a gold bonus stage's 3, the hot time's 2, the chapter bonus's 2,
// and the most gold that the hero's options add), the multiplier of the chapter, and the bonus box: on a gold bonus
// stage it doubles what the stage gave, elsewhere it holds 1,000 gold at the multiplier, by luck up to 1.15, doubled in
// the hot time. No floor of any chapter pays more than a node may claim, and no run more than its chapter: an honest
// player never meets the bound.
TEST_F(ChapterLootTest, TheRichestHonestRunStaysWithinItsBound) {
    const DungeonWaveInfo& stored = *DungeonWaveInfo::Load();
    const std::map<int, MapFoes> levels = FoesByLevel();
    ASSERT_TRUE(levels.contains(12) && levels.contains(99) && levels.contains(4));
    const double gain = 1 + MostAddedGold();
    EXPECT_GT(gain, 5);

    std::vector<const Common::StageWaveInfo*> fights;
    for (const auto* sets : {&stored.NormalWaveSet, &stored.EliteWaveSet, &stored.EventWaveSet})
        for (const DungeonWaveSet& set : *sets)
            for (const Shared<Common::StageWaveInfo>& list : set.Candidates)
                fights.push_back(list.Get());
    for (const auto& list :
         {stored.WaveInfoBoss, stored.WaveInfoBossRush, stored.WaveInfoBossSingle, stored.WaveInfoSupporter,
          stored.WaveInfoBonusStone, stored.WaveInfoBonusSoulStone, stored.WaveInfoBonusPet, stored.WaveInfoShop,
          stored.WaveInfoEventXmasBoss, stored.WaveInfoEventMagicJewelleryBoss})
        if (list) fights.push_back(list.Get());
    const MapFoes bonusGold = Richest(*stored.WaveInfoBonusGold, levels);
    MapFoes fight;
    for (const Common::StageWaveInfo* list : fights) {
        const MapFoes richest = Richest(*list, levels);
        fight = {Max(fight.Gold, richest.Gold), Max(fight.Count, richest.Count)};
    }

    double highestShare = 0;
    for (const TableRow& chapter : Tables::Get("chapter")) {
        SCOPED_TRACE(Format("chapter {0} on {1}", chapter["chapter"], chapter["diff"]));
        const double multi = chapter.Float("gold_multi");
        const double onGoldStage = 2 * double(bonusGold.Gold) * 3 * 2 * 2 * gain * multi;
        const double inAFight = double(fight.Gold) * 2 * 2 * gain * multi + 1.15 * 1'000 * 2 * multi;
        const double floor = Max(onGoldStage, inAFight);
        const ChapterBounds::Bank node = ChapterBounds::MostBanked(Tables::All(), chapter, 1);
        EXPECT_LE(floor, double(node.OfOneKind));
        EXPECT_LE(Max(bonusGold.Count, fight.Count), node.Drops);
        const int floors = chapter.Int("floors");
        EXPECT_LE(floor * floors, double(ChapterBounds::MostBanked(Tables::All(), chapter, floors).OfOneKind));
        highestShare = Max(highestShare, floor / double(node.OfOneKind));
    }
    // The bound keeps room for what this leaves out, as the foes that a boss calls up over a long fight.
    EXPECT_LT(highestShare, 0.6);
}

// A summoner calls its foes back for as long as a fight lasts, and every one of them may drop an item, so a floor's
// foes do not bound its items: its record does. Each mode's record keeps no more items than the server takes of a
// floor, whatever else it holds; the chapter's empties them for each node, and the merchant's goods count among them.
TEST_F(ChapterLootTest, ARecordKeepsNoMoreItemsThanItsFloorMayClaim) {
    const auto kept = [](BattleData& record) {
        int items = 0;
        while (items <= RunLoot::DropsPerFloor && record.DropEquipment(Loot()))
            ++items;
        return items;
    };
    BeginRun({DungeonType::normal, DungeonType::boss});
    const TableRow chapter = Tables::All().FindChapter(Chapter().CurChapter(), Chapter().CurDiff);
    const int64_t node = ChapterBounds::MostBanked(Tables::All(), chapter, 1).Items;
    EXPECT_EQ(kept(Chapter()), node);
    Chapter().ClearVolatileData();
    EXPECT_EQ(Chapter().DropPetPiece(Piece(62001)), 1);
    EXPECT_EQ(kept(Chapter()), node - 1) << "a pet piece takes an item's place";
    EXPECT_EQ(ChapterBounds::MostBanked(Tables::All(), chapter, 2).Items, 2 * node);

    for (BattleData* record : std::initializer_list<BattleData*>{&Tower(), &Abyss(), &Dimension(), &Bosses()}) {
        record->Init();
        EXPECT_GT(kept(*record), 0);
        record->Init();
        EXPECT_LE(kept(*record), RunLoot::MostKept({1}, &RunLoot::Kept::Items));
    }
}
