// A developer's check of the draw and drop rules: each button rolls one rule 10,000 times and prints how many items
// fell on each rarity and each grade. The costume cases write their report into the same text.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "game/framework/Singleton.h"

#include <functional>
#include <map>
#include <string>

class Text;
struct EquipData;

class UI_GachaText : public Singleton<UI_GachaText> {
public:
    static constexpr int Rolls = 10'000;

    Ref<Text> TextResult;
    std::map<int, int> dicRare, dicGrade;

    void AddToRareDic(int rare);
    void AddToGradeDic(int grade);
    // The title, the rarities 1 to 5 present, two blank lines, then the grades 1 to 7 present.
    void ShowResult(const std::string& title);
    static std::string Report(const std::string& title, const std::map<int, int>& rares,
                              const std::map<int, int>& grades);

    void GachaNormal();
    void GachaSpecial();
    void KillNormalEnemy();
    void KillEliteEnemy();
    void KillBossEnemy();
    void GachaMerchantEquipment();
    void GachaSpecial11();

    // Empties the counts, rolls `rolls` times and shows the result; a roll that gives nothing counts nowhere.
    void RunHistogram(const std::string& title, const std::function<Shared<EquipData>()>& roll, int rolls = Rolls);

private:
    void OnCreate() override;
};
