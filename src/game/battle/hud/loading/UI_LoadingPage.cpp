/*
 * Picks a help page, instantiates its template and fills it with translated text. One number, the
 * LoadingInfoType, selects the template's path, the entry in Tips and the way the page is filled,
 * so the path list, Tips and the enum have to keep the same order. OnStart hides the titles and
 * the animation, then ShowPage builds the page and shows the titles again.
 */
#include "game/battle/hud/loading/UI_LoadingPage.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/ui/widgets/UI_InfoPage.h"

COMPONENT(UI_LoadingPage, Component, LoadingPagePathList, OPTIONAL(LoadingAnimation), TextTransMainTitle,
          TextTransSubTitle)

namespace {

constexpr int Hell = 3, HeadingSize = 60;

// Title and Subtitle head the loading screen. Lines go into the template's numbered texts, one
// each on a plain page and joined into a single text on an effect page. A plain page with no Lines
// keeps the texts of its template.
struct Tip {
    std::string_view Title, Subtitle;
    std::vector<std::string_view> Lines;
};

constexpr std::string_view AboutStatus =
    "일부 무기 또는 스킬로 공격을 가했을 때, 몬스터가 잠시동안 특별한 상태가 됩니다.";

// By LoadingInfoType.
const Tip Tips[] = {
    {"장비의 등급", "총 7개의 등급이 있습니다.", {"일반", "고급", "마법", "영웅", "전설", "고대전설", "신화"}},
    {"상태이상",
     "각각의 상태이상은 서로 다른 다양한 효과를 발생시킵니다.",
     {"출혈", "약화", "중독", "초빙결", "스턴", "빙결", "화상"}},
    {"보스 특성",
     "높은 난이도에 등장하는 보스는 특별한 추가 능력을 부여 받습니다. 보스 특성은, 보스의 체력 게이지 속에 보스 이름과 "
     "함께 표시됩니다.",
     {}},
    {"장비의 승급", "등급과 종류가 같은 동일 장비 3개를 합쳐서 한 등급 높은 동일 장비를 획득할 수 있습니다.", {}},
    {"출혈",
     AboutStatus,
     {"- 1초마다 출혈을 유발한 공격의 8%에 해당하는 대미지 발생", "- 공격력 {0}% 감소", "- 지속시간 5초"}},
    {"스턴",
     AboutStatus,
     {"- 이동 및 공격 불가 상태", "- 지속시간 2초", "- 스턴에 걸린 후에는 20초간 다시 걸리지 않음"}},
    {"화상", AboutStatus, {"- 1초마다 화상을 유발한 공격의 10%에 해당하는 대미지 발생", "- 지속시간 5초"}},
    {"빙결", AboutStatus, {"- 이동속도 20% 감소", "- 지속시간 5초"}},
    {"초빙결",
     AboutStatus,
     {"- 특수스킬 블리자드에 의해서 빙결이 3회 중첩되면 초빙결 발생", "- 이동속도 70% 감소", "- 지속시간 5초",
      "- 20초 동안 다시 걸리지 않음"}},
    {"중독", AboutStatus, {"- 3초마다 최대 체력의 5% 감소", "- 지속시간 15초"}},
    {"약화",
     AboutStatus,
     {"- 받는 대미지 20% 증가. 최대 9회 중첩 가능하므로, 최대 받는 대미지 180% 증가.", "- 지속시간 3초"}},
    {"극 치명타",
     "치명타율이 100%를 초과할 경우, 초과한 확률만큼 ‘극 치명타’가 발동됩니다.",
     {"- 치명타율 100% 초과 시 발동", "- 치명타의 1.5배 대미지 발생"}},
};

// By the trait's id, from 1.
constexpr std::string_view Traits[] = {
    "- 엘리트 : 보스의 체력과 공격력 증가",
    "- 불타는 : 보스 가까이 접근할 경우 화상 유발",
    "- 얼어붙는 : 보스 가까이 접근할 경우 빙결 유발",
    "- 충격적인 : 보스 가까이 접근할 경우 스턴 유발",
    "- 날카로운 : 보스 가까이 접근할 경우 출혈 유발",
    "- 타락한 : 보스 가까이 접근할 경우 중독 유발",
    "- 치명적인 : 캐릭터의 특수 스킬 쿨타임을 증가시키는 디버프 유발",
    "- 강력한 : 보스의 공격력 증가",
    "- 재빠른 : 보스의 이동속도 증가",
    "- 단단한 : 보스의 방어력 증가",
    "- 통솔의 : 보스가 부하 몬스터를 소환할 경우, 등장하는 몬스터의 수가 2배 증가",
    "- 흡혈의 : 캐릭터가 보스의 공격에 맞을 경우, 보스의 체력이 회복됨",
    "- 분노의 : 보스가 체력이 낮아질수록 공격력은 증가",
    "- 침착한 : 보스가 체력이 낮아질수록 방어력은 증가",
    "- 조급한 : 보스가 체력이 낮아질수록 이동속도는 증가",
};

// Gathers the untranslated names of the enemies marked as bosses and translates only the one
// drawn.
std::string AnyBossName() {
    std::vector<std::string> names;
    for (const TableRow& enemy : Tables::Get("enemy"))
        if (enemy["is_boss"] == "1") names.push_back(enemy["t_name"]);
    return OrvikTrans::ConvertStr(At(names, Random::Range(0, Count(names))));
}

void FillWithTrait(UI_InfoPage& page) {
    const int id = Random::Range(1, Tables::Get("hell_boss_affixes").Count());
    const TableRow row = Tables::Get("hell_boss_affixes", id);
    const std::string& language = OrvikTrans::Language;
    // French and Spanish read the trait from a column of their own, female_fr or female_es, and do
    // not translate t_name.
    const bool isInflected = language == "fr" || language == "es";
    const std::string trait = isInflected ? row["female_" + language] : OrvikTrans::ConvertStr(row["t_name"]);
    // Argument 0 is the trait and 1 the boss. French, Spanish and German put the boss first, so
    // trait T and boss B read "B T" there and "T B" elsewhere.
    page.SetText(0, Format(isInflected || language == "de" ? "{1} {0}" : "{0} {1}", trait, AnyBossName()));
    // Ids count from 1 and the array from 0, so id 3 reads Traits[2]. An id beyond the array
    // leaves text 1 as the template has it.
    if (IsIndexOf(Traits, id - 1)) page.SetText(1, OrvikTrans::Str(Traits[id - 1]));
}

void FillWithEffect(UI_InfoPage& page, const Tip& tip) {
    // The constant is the share of attack that remains: a value of 0.9 would give 10 for the {0}
    // of the bleeding page. Each effect line is formatted with this number, but only that page has
    // a place for it.
    const int attackLoss = RoundToInt((1 - Entity::GameConstant::AttackOnBleeding) * 100);
    std::vector<std::string> lines;
    for (const std::string_view line : tip.Lines)
        lines.push_back(OrvikTrans::Str(line, attackLoss));
    page.SetText(0, "<color=#FFEC2D>" + OrvikTrans::Str(tip.Title) + "</color>", HeadingSize);
    page.SetText(1, Join("\n", lines));
}

} // namespace

void UI_LoadingPage::OnStart() {
    Init();
    ShowPage();
}

void UI_LoadingPage::Init() {
    Hud::Show(LoadingAnimation, false);
    Hud::Show(TextTransMainTitle, false);
    Hud::Show(TextTransSubTitle, false);
}

// A run without the map screen keeps its first page.
LoadingInfoType UI_LoadingPage::ChoosePage() const {
    const bool isHell = JDungeonData::Instance && JDungeonData::Instance->CurDiff == Hell;
    // The upper bound is exclusive. With 12 paths this draws 0 to 10, and 0 to 11 on hell.
    const auto drawn = LoadingInfoType(Random::Range(0, Count(LoadingPagePathList) - (isHell ? 0 : 1)));
    const Ref<JGamePlay> play = JGamePlay::Instance;
    if (!play) return drawn;
    // A page stored in the run wins over the new draw; NONE means that none is stored yet.
    if (play->LoadingInfoType != LoadingInfoType::NONE) return play->LoadingInfoType;
    // Later loads of the same run then return this page through the check above. Other runs store
    // nothing here and can get a different page each time.
    if (play->IsSkipStageSelect) play->LoadingInfoType = drawn;
    return drawn;
}

void UI_LoadingPage::ShowPage() {
    const LoadingInfoType type = ChoosePage();
    UI_InfoPage& page =
        *Instantiate(Templates::Load<UI_InfoPage>("UI/Loading/" + At(LoadingPagePathList, int(type))), Object());
    // A kind of page beyond the known ones shows as its template has it, under the template's titles.
    if (IsIndexOf(Tips, int(type))) {
        const Tip& tip = Tips[int(type)];
        // The tests below rely on the enum's order: everything from STATUS_BLEEDING on is filled
        // as an effect page, so a new plain kind has to stand before it. TRAITS takes its text
        // from tables, which is why it has no Lines.
        if (type == LoadingInfoType::TRAITS)
            FillWithTrait(page);
        else if (type >= LoadingInfoType::STATUS_BLEEDING)
            FillWithEffect(page, tip);
        else
            for (int i = 0; i < Count(tip.Lines); ++i)
                page.SetText(i, OrvikTrans::Str(tip.Lines[i]));
        TextTransMainTitle->SetText(OrvikTrans::Str(tip.Title));
        TextTransSubTitle->SetText(OrvikTrans::Str(tip.Subtitle));
    }
    Hud::Show(TextTransMainTitle);
    Hud::Show(TextTransSubTitle);
}
