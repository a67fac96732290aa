/*
 * Builds the help pages as lists of headings with multi-line bodies. PageOf picks one builder by
 * topic, and the builder translates its texts through Str, joins the bullets with Lines and
 * returns a new list on each call. Nothing is cached, so the caller owns what it gets. Nearly all
 * numbers are part of the written text; a few in SetInfo_Status come from GameConstant.
 */
#include "game/lobby/help/InfoStr.h"

#include "base/math/Numeric.h"
#include "game/battle/entities/GameConstant.h"
#include "game/framework/text/OrvikTrans.h"

namespace Common::InfoStr {
namespace {

using Entity::GameConstant;

template <class... Args>
std::string Str(std::string_view text, Args... args) {
    // Passes the Korean text on unchanged, with marks such as {0} left for OrvikTrans to fill from
    // the arguments in their order.
    return OrvikTrans::Str(text, args...);
}

std::string Lines(const std::vector<std::string>& lines) {
    // The list must not be empty, since front() on an empty vector is undefined.
    std::string body = lines.front();
    // Starts at the second line because the first is already in the body, so breaks stand between
    // lines and none at the end: "a" and "b" give "a\nb". An empty string among the lines makes a
    // blank line.
    for (size_t i = 1; i < lines.size(); ++i)
        body += "\n" + lines[i];
    return body;
}

int Percent(float fraction) {
    // Rounds because float fractions seldom come out even: 1 - 0.8f times 100 lands just below 20,
    // and cutting it off would show 19 instead of 20.
    return RoundToInt(fraction * 100);
}

// The seven grades and the limit of four sub options are written out in the sentences, so a change
// of those rules has to be made here as well.
std::vector<Group> SetInfo_Equipment() {
    return {
        {Str("장비의 등급"), Lines({Str("- 장비는 일반부터 신화까지 일곱 등급이 있습니다."),
                                    Str("- 등급이 높을수록 능력치와 옵션이 늘어납니다.")})},
        {Str("장비의 승급"), Lines({Str("- 같은 종류와 등급의 장비를 모으면 승급할 수 있습니다."),
                                    Str("- 승급하면 강화할 수 있는 최대 레벨이 오릅니다.")})},
        {Str("장비의 강화"),
         Lines({Str("- 골드와 마법석으로 장비를 강화합니다."), Str("- 부위마다 필요한 마법석이 다릅니다."),
                Str("- 프리셋의 장비는 같은 부위의 가장 높은 레벨을 함께 씁니다.")})},
        {Str("장비 옵션의 종류"),
         Lines({Str("- 주 옵션은 강화할수록 강해집니다."), Str("- 보조 옵션은 등급에 따라 최대 네 개까지 붙습니다."),
                Str("- 신화 장비에는 신화 옵션이 하나 더 붙습니다."), Str("- 옵션의 수치는 S부터 C까지 평가됩니다."),
                Str("- 같은 세트를 함께 착용하면 세트 효과가 생깁니다.")})},
        {Str("장비 옵션의 변경"),
         Lines({Str("- 보조 옵션은 다시 뽑을 수 있습니다."), Str("- 결과를 보고 유지할지 바꿀지 고를 수 있습니다.")})},
    };
}

// The first group names four kinds of skill: main, special, sub and extra. The later groups go on
// with special skills, their soul stones and reset, and then with sub skills and their points;
// main and extra skills have no group of their own.
std::vector<Group> SetInfo_Skill() {
    return {
        {Str("스킬의 종류"), Lines({Str("- 메인 스킬은 멈춰 있을 때 쏘는 기본 공격입니다."),
                                    Str("- 특수 스킬은 대기 시간마다 저절로 발동합니다."),
                                    Str("- 서브 스킬은 능력치와 공격 방식을 바꿉니다."),
                                    Str("- 엑스트라 스킬은 버튼을 눌러 사용합니다.")})},
        {Str("특수스킬"),
         Lines({Str("- 전투 중 스킬 카드로 얻습니다."), Str("- 대부분 불, 얼음, 빛, 바람 중 하나의 속성을 가집니다."),
                Str("- 던전의 속성에 강한 속성은 더 큰 피해를 줍니다."),
                Str("- 로비에서 올린 레벨은 모든 전투에 적용됩니다.")})},
        {Str("영혼석"),
         Lines({Str("- 특수 스킬의 레벨을 올리는 데 쓰입니다."), Str("- 전투와 퀘스트에서 얻을 수 있습니다.")})},
        {Str("초기화"),
         Lines({Str("- 특수 스킬의 레벨은 초기화할 수 있습니다."), Str("- 사용한 영혼석은 돌려받습니다.")})},
        {Str("서브스킬"),
         Lines({Str("- 전투 중 레벨이 오르면 카드로 고릅니다."), Str("- 일부는 여러 번 골라 겹칠 수 있습니다."),
                Str("- 특정한 스킬을 함께 가지면 조합 스킬이 나타납니다."),
                Str("- 고른 스킬은 그 도전이 끝날 때까지 유지됩니다.")})},
        {Str("스킬 포인트"),
         Lines({Str("- 계정 레벨이 오를 때마다 얻습니다."), Str("- 서브 스킬을 키우는 데 쓰입니다.")})},
    };
}

// Durations, damage shares and the limits on repeated effects are fixed text. The values taken
// from GameConstant are the attack loss of bleeding and curse, the attack speed loss of shock and
// curse, and the movement loss of shock.
std::vector<Group> SetInfo_Status() {
    // The constants come in three forms. The attack ones hold the fraction that remains, so 0.8 is
    // shown as 1 - 0.8 = 20%. The attack speed ones are shown as the fraction lost, so 0.2 gives
    // 20%. The movement one is a percentage that remains and skips Percent, so 70 gives 100 - 70 =
    // 30%.
    return {
        {Str("상태이상"),
         Lines({Str("- 일부 무기 또는 스킬로 공격을 가했을 때, 몬스터가 잠시동안 특별한 상태가 됩니다."),
                Str("- 이를 상태이상이라고 부르며, 루멘테일에는 여러가지 상태이상이 있습니다."),
                Str("- 각각의 상태이상은 서로 다른 다양한 효과를 발생시킵니다.")})},
        {Str("화상"), Lines({Str("- 1초마다 화상을 유발한 공격의 10%에 해당하는 대미지 발생"), Str("- 지속시간 5초")})},
        {Str("빙결"), Lines({Str("- 이동속도 20% 감소"), Str("- 지속시간 5초")})},
        {Str("초빙결"),
         Lines({Str("- 특수스킬 블리자드에 의해서 빙결이 3회 중첩되면 초빙결 발생"), Str("- 이동속도 70% 감소"),
                Str("- 지속시간 5초"), Str("- 20초 동안 다시 걸리지 않음")})},
        {Str("출혈"),
         Lines({Str("- 1초마다 출혈을 유발한 공격의 8%에 해당하는 대미지 발생"),
                Str("- 공격력 {0}% 감소", Percent(1 - GameConstant::AttackOnBleeding)), Str("- 지속시간 5초")})},
        {Str("감전"),
         Lines({Str("- 1초마다 감전을 유발한 공격의 6%에 해당하는 대미지 발생"),
                Str("- 공격 속도 {0}% 감소", Percent(GameConstant::AttackSpeedOnLightening)),
                Str("- 이동 속도 {0}% 감소", 100 - GameConstant::MovingSpeedOnLightening), Str("- 지속시간 5초")})},
        {Str("저주"),
         Lines({Str("- 5초 후 저주를 유발한 공격의 60%에 해당하는 대미지 발생"),
                Str("- 공격력 {0}% 감소", Percent(1 - GameConstant::AttackOnCurse)),
                Str("- 공격 속도 {0}% 감소", Percent(GameConstant::AttackSpeedOnCurse)), Str("- 지속시간 5초")})},
        {Str("약화"), Lines({Str("- 받는 대미지 20% 증가. 최대 9회 중첩 가능하므로, 최대 받는 대미지 180% 증가."),
                             Str("- 지속시간 3초")})},
        {Str("중독"), Lines({Str("- 3초마다 최대 체력의 5% 감소"), Str("- 지속시간 15초")})},
        {Str("스턴"), Lines({Str("- 이동 및 공격 불가 상태"), Str("- 지속시간 2초"),
                             Str("- 스턴에 걸린 후에는 20초간 다시 걸리지 않음")})},
    };
}

// The second group gives one line per trait, as name and effect. Five traits that work by
// closeness cause burn, freeze, stun, bleeding or poison, in the same words that head the groups
// of SetInfo_Status, so a renamed state has to change in both.
std::vector<Group> SetInfo_BossAffixes() {
    return {
        {Str("보스 특성"), Lines({Str("- 지옥 난이도의 보스는 특성을 가지고 나타납니다."),
                                  Str("- 특성은 보스의 이름 앞에 표시됩니다.")})},
        {Str("보스 특성의 종류"),
         Lines({Str("- 엘리트 : 보스의 체력과 공격력 증가"), Str("- 불타는 : 보스 가까이 접근할 경우 화상 유발"),
                Str("- 얼어붙는 : 보스 가까이 접근할 경우 빙결 유발"),
                Str("- 충격적인 : 보스 가까이 접근할 경우 스턴 유발"),
                Str("- 날카로운 : 보스 가까이 접근할 경우 출혈 유발"),
                Str("- 타락한 : 보스 가까이 접근할 경우 중독 유발"),
                Str("- 치명적인 : 캐릭터의 특수 스킬 쿨타임을 증가시키는 디버프 유발"),
                Str("- 강력한 : 보스의 공격력 증가"), Str("- 재빠른 : 보스의 이동속도 증가"),
                Str("- 단단한 : 보스의 방어력 증가"),
                Str("- 통솔의 : 보스가 부하 몬스터를 소환할 경우, 등장하는 몬스터의 수가 2배 증가"),
                Str("- 흡혈의 : 캐릭터가 보스의 공격에 맞을 경우, 보스의 체력이 회복됨"),
                Str("- 분노의 : 보스가 체력이 낮아질수록 공격력은 증가"),
                Str("- 침착한 : 보스가 체력이 낮아질수록 방어력은 증가"),
                Str("- 조급한 : 보스가 체력이 낮아질수록 이동속도는 증가")})},
    };
}

// The reward body lists the bonus of each weekday from Monday to Sunday. The empty line ahead of
// Monday is given without Str, as there is nothing to translate, and Lines turns it into a gap.
std::vector<Group> SetInfo_Infinite() {
    return {
        {Str("무한던전이란?"),
         Lines({Str("- 쓰러질 때까지 층을 오르는 모드입니다."), Str("- 적은 일정한 시간마다 계속 나타납니다."),
                Str("- 층이 오를수록 적이 강해집니다."), Str("- 아케이드와 하드코어 두 가지 순위가 있습니다."),
                Str("- 높은 층에 도달하면 다음에는 중간부터 시작할 수 있습니다."),
                Str("- 기록은 도달한 층과 걸린 시간으로 정해집니다."),
                Str("- 시즌이 끝나면 순위에 따라 보상을 받습니다.")})},
        {Str("보상"), Lines({Str("- 요일마다 다른 보너스를 받습니다."), "", Str("월: 투구 마법석 제공"),
                             Str("화: 방어구 마법석 제공"), Str("수: 무기 마법석 제공"), Str("목: 날개 마법석 제공"),
                             Str("금: 액세서리 마법석 제공"), Str("토: 영혼석 제공"), Str("일: 골드 제공")})},
    };
}

// The reward group has a single line, which Lines returns without a break.
std::vector<Group> SetInfo_Dimension() {
    return {
        {Str("차원의문이란?"),
         Lines({Str("- 몰려오는 적들 사이에서 오래 버티는 모드입니다."), Str("- 시작하기 전에 난이도를 고릅니다."),
                Str("- 시간이 지날수록 적이 많아지고 강해집니다."), Str("- 일정한 시간마다 보스가 나타납니다."),
                Str("- 경험치를 모으면 스킬 카드를 고를 수 있습니다."), Str("- 적을 쓰러뜨리면 점수를 얻습니다."),
                Str("- 가장 높은 점수가 순위에 오릅니다.")})},
        {Str("보상"), Lines({Str("- 전투에서 주운 것은 모두 가져갑니다.")})},
    };
}

// The player knows this topic as the tower of the demon world. Its height of 252 floors is fixed
// text, to be kept in step with the floors the game offers.
std::vector<Group> SetInfo_Abyss() {
    return {
        {Str("마계의 탑이란?"),
         Lines({Str("- 한 층씩 보스를 쓰러뜨리며 오르는 탑입니다."), Str("- 모두 252층까지 있습니다."),
                Str("- 각 층에는 제한 시간이 있습니다."), Str("- 시간이 다 되면 패배합니다."),
                Str("- 한 층을 깨야 다음 층이 열립니다.")})},
        {Str("도전과 보상"),
         Lines({Str("- 층을 처음 깨면 보상을 받습니다."), Str("- 실패한 층에는 다시 도전할 수 있습니다.")})},
        {Str("소탕"), Lines({Str("- 이미 깬 층은 싸우지 않고 소탕할 수 있습니다."),
                             Str("- 높은 층일수록 보상이 큽니다."), Str("- 소탕 횟수에는 제한이 있습니다.")})},
    };
}

// One topic covers three modes: the plain boss battle, the elite one entered with wings, and the
// double one entered with its own ticket.
std::vector<Group> SetInfo_BossBattle() {
    return {
        {Str("보스전이란?"),
         Lines({Str("- 제한 시간 동안 보스와 싸우는 모드입니다."),
                Str("- 보스는 쓰러질 때마다 더 강해져서 일어납니다."), Str("- 보스의 레벨이 높을수록 보상이 큽니다."),
                Str("- 보스 포인트와 코스튬 재료를 얻을 수 있습니다.")})},
        {Str("엘리트 보스전"),
         Lines({Str("- 지역마다 다른 보스가 기다립니다."), Str("- 챕터를 깨면 새 지역이 열립니다."),
                Str("- 도전할 때 날개를 사용합니다."), Str("- 위험 지역에서는 보상이 더 큽니다.")})},
        {Str("더블 보스전"), Lines({Str("- 두 보스와 동시에 싸웁니다."), Str("- 전용 입장권을 사용합니다.")})},
    };
}

// The page never says "world boss": its texts speak of a sanctuary and a guardian, which are the
// words to search for when looking for this topic from the screen.
std::vector<Group> SetInfo_WorldBoss() {
    return {
        {Str("성역이란?"),
         Lines({Str("- 시즌마다 한 명의 수호자와 싸우는 모드입니다."), Str("- 수호자는 끝없이 강해집니다."),
                Str("- 입힌 피해가 점수가 됩니다."), Str("- 전투 중 바닥에 나타나는 스킬을 주워 강해지세요."),
                Str("- 시즌이 끝나면 순위에 따라 보상을 받습니다.")})},
        {Str("보너스 효과"),
         Lines({Str("- 성역에서만 적용되는 효과입니다."), Str("- 슬롯마다 효과가 하나씩 들어갑니다."),
                Str("- 효과는 다시 뽑을 수 있습니다."), Str("- 추가 슬롯은 일정 기간 동안 열 수 있습니다.")})},
    };
}

// The top costume level is said to need materials from the boss battle, and SetInfo_BossBattle
// names them among its rewards, so the two pages have to agree.
std::vector<Group> SetInfo_Costume() {
    return {
        {Str("코스튬의 종류"),
         Lines({Str("- 기본 코스튬은 장비의 모습을 본떠 만듭니다."), Str("- 특별 코스튬은 주문서로 만듭니다.")})},
        {Str("코스튬의 제조"), Lines({Str("- 장비와 골드, 마법석이 필요합니다."), Str("- 한 번에 한 레벨씩 만듭니다."),
                                      Str("- 최고 레벨에는 보스전의 재료가 필요합니다.")})},
        {Str("코스튬의 효과"),
         Lines({Str("- 착용하면 겉모습이 바뀝니다."), Str("- 보유 효과는 착용하지 않아도 적용됩니다.")})},
    };
}

// The texts call pets summons. Two of the groups differ in whom they count: the sortie effect
// applies to the summons taken along, at most two, the passive effect to all that are owned.
std::vector<Group> SetInfo_Pet() {
    return {
        {Str("소환수란?"),
         Lines({Str("- 전투에서 함께 싸우는 동료입니다."), Str("- 조각을 모으면 불러낼 수 있습니다."),
                Str("- 조각은 전투와 상자에서 얻습니다."), Str("- 두 마리까지 데려갈 수 있습니다.")})},
        {Str("소환수의 능력"),
         Lines({Str("- 소환수마다 속성과 공격이 다릅니다."), Str("- 조각을 더 모으면 레벨이 오릅니다."),
                Str("- 레벨이 오르면 새 효과가 열립니다.")})},
        {Str("출전 효과"), Lines({Str("- 데려간 소환수만 적용됩니다."), Str("- 최대 다섯 개까지 열립니다.")})},
        {Str("패시브 효과"), Lines({Str("- 보유한 모든 소환수가 적용됩니다."), Str("- 많이 모을수록 강해집니다.")})},
    };
}

} // namespace

// A topic added to InfoIndex needs its own case here, or it falls to the default.
std::vector<Group> PageOf(InfoIndex topic) {
    switch (topic) {
    case InfoIndex::EQUIPMENT: return SetInfo_Equipment();
    case InfoIndex::SKILL: return SetInfo_Skill();
    case InfoIndex::STATUS: return SetInfo_Status();
    case InfoIndex::BOSS_AFFIXES: return SetInfo_BossAffixes();
    case InfoIndex::INFINITE: return SetInfo_Infinite();
    case InfoIndex::DIMENSION: return SetInfo_Dimension();
    case InfoIndex::ABYSS: return SetInfo_Abyss();
    case InfoIndex::BOSS_BATTLE: return SetInfo_BossBattle();
    case InfoIndex::WORLD_BOSS: return SetInfo_WorldBoss();
    case InfoIndex::COSTUME: return SetInfo_Costume();
    case InfoIndex::PET: return SetInfo_Pet();
    // NONE, MITHIC_EQUIPMENT and LAB end here, so a caller has to cope with an empty list.
    default: return {};
    }
}

} // namespace Common::InfoStr
