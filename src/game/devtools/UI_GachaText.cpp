/*
 * Counts the outcome of many draws by rarity and grade and prints the counts as text. The button
 * methods hand RunHistogram a title and a function that makes one item; it empties the shared
 * maps, rolls, looks up each item's rarity in the equipment table, and ShowResult prints the maps
 * through Report. GachaSpecial11 goes its own way and lists its items without counting.
 */
#include "game/devtools/UI_GachaText.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"

COMPONENT(UI_GachaText, Component, TextResult, METHOD(GachaNormal), METHOD(GachaSpecial), METHOD(KillNormalEnemy),
          METHOD(KillEliteEnemy), METHOD(KillBossEnemy), METHOD(GachaMerchantEquipment), METHOD(GachaSpecial11))

namespace {

constexpr int HighestRare = 5;

} // namespace

void UI_GachaText::OnCreate() {
    Singleton::OnCreate();
    // The tables are loaded before a button can roll, because RunHistogram reads each item's
    // rarity from "equipment".
    Tables::InitTables(UI_Root::Instance);
    Tables::InitTable("equipment", "Table/equipment");
}

void UI_GachaText::AddToRareDic(int rare) {
    // The first item of a rarity creates its entry at 0 and raises it to 1, so the map holds just
    // the rarities that came up, which Report relies on.
    ++dicRare[rare];
}

void UI_GachaText::AddToGradeDic(int grade) {
    ++dicGrade[grade];
}

std::string UI_GachaText::Report(const std::string& title, const std::map<int, int>& rares,
                                 const std::map<int, int>& grades) {
    std::string report = title + "\n";
    // A rarity that never fell gets no line instead of a zero. One above HighestRare would be
    // counted but not printed, so that bound has to follow the table.
    for (int rare = 1; rare <= HighestRare; ++rare)
        if (const auto found = rares.find(rare); found != rares.end())
            report += Format("rare {0} = {1}\n", rare, found->second);
    report += "\n\n";
    for (int grade = 1; grade <= Common::EquipmentInfo::MaxGrade; ++grade)
        if (const auto found = grades.find(grade); found != grades.end())
            report += Format("grade {0} = {1}\n", grade, found->second);
    return report;
}

void UI_GachaText::ShowResult(const std::string& title) {
    TextResult->SetText(Report(title, dicRare, dicGrade));
}

void UI_GachaText::RunHistogram(const std::string& title, const std::function<Shared<EquipData>()>& roll, int rolls) {
    // The maps outlive a run; without this the counts of the button pressed before would be added
    // in.
    dicRare.clear();
    dicGrade.clear();
    for (int i = 0; i < rolls; ++i) {
        const Shared<EquipData> item = roll();
        if (!item) continue;
        AddToRareDic(Tables::GetAsInt("equipment", item->eid, "rare"));
        AddToGradeDic(item->grade);
    }
    ShowResult(title);
}

void UI_GachaText::GachaNormal() {
    // The 10000 in this title, as in the other histogram titles, is plain text and doesn't follow
    // a change of Rolls.
    RunHistogram("일반 가챠 10000회", // untranslated
                 [] { return Common::Gacha::GachaNormal(); });
}

// The draws leave out the every-tenth rule, so the count rises without steering them.
void UI_GachaText::GachaSpecial() {
    RunHistogram("스페셜 가챠 10000회", [] { // untranslated
        Shared<EquipData> item = Common::Gacha::GachaSpecial(false, 0, -1, {});
        // One press raises this count by Rolls if a user exists; without one the draws still run.
        if (JUser::Instance) ++JUser::Instance->SingleSpecialGachaCount;
        return item;
    });
}

void UI_GachaText::KillNormalEnemy() {
    RunHistogram("일반 몬스터 10000마리 사냥 후 드랍", // untranslated
                 [] { return Common::Gacha::DropEquipmentNormal(); });
}

void UI_GachaText::KillEliteEnemy() {
    RunHistogram("엘리트 몬스터 10000마리 사냥 후 드랍", // untranslated
                 [] { return Common::Gacha::DropEquipmentElite(); });
}

void UI_GachaText::KillBossEnemy() {
    RunHistogram("보스 10000마리 사냥 후 드랍", // untranslated
                 [] { return Common::Gacha::DropEquipmentBoss(); });
}

void UI_GachaText::GachaMerchantEquipment() {
    RunHistogram("상인 판매 아이템 10000개", // untranslated
                 [] { return Common::Gacha::GachaMerchant({}); });
}

void UI_GachaText::GachaSpecial11() {
    // The maps stay as the last histogram left them, since just the text is replaced.
    std::string report = "11회 가챠\n"; // untranslated
    for (const Shared<EquipData>& item : Common::Gacha::GachaSpecial11(false))
        report += item->ToString() + "\n";
    TextResult->SetText(report);
}
