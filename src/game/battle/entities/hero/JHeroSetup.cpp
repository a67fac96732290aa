/*
 * Brings a new hero from an empty object to one that can start a wave. Prepare is the entry and
 * fixes the order: body and components, then equipment and the skills it gives, then level, hit
 * points and skills from the saved run, and last the pools and the first pose. Later steps rely on
 * earlier ones, as MaxHp reads both the equipment's stats and the learnt skills. The battle type
 * decides how a run is restored, and missing user or equipment data falls back to defaults.
 */
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Application.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/body/HeroBody.h"
#include "game/battle/entities/body/HeroBodyForMap.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/hero/Barrier.h"
#include "game/battle/entities/hero/Companionship.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_Hero.h"
#include "game/battle/skills/Skills.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/JConfig.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Entity::GameConstant;

namespace {

constexpr const char* TutorialSkillId = "7605";
constexpr int StartSkillSlots = 3;
constexpr float FeetRadius = 0.21f;
constexpr float PickUpReach = 1.2f; // times the body's size
constexpr float TestModeDefence = 999999;

// A player who has come further fires faster, and so has more shots in the air.
int MainShotPoolSize() {
    const int chapter = JUser::Instance ? JUser::Instance->MaxStage_Normal : JDungeonData::UNLOCK_DIFF_STAGE;
    return chapter < 3 ? 120 : chapter < JDungeonData::UNLOCK_DIFF_STAGE ? 330 : 520;
}

bool IsArcadeRun() {
    // InfiniteData is only touched once the battle type is known to be infinite.
    return BattleDataMgr::Instance->CurBattleType == BattleType::infinite && InfiniteData::Instance->IsArcadeMode;
}

void Learn(const std::vector<std::string>& sids) {
    for (const std::string& sid : sids)
        Skills::Instance->AddSkill(sid);
}

} // namespace

// SetEquipments comes before InitFromSaveFile, which fills the hit points from MaxHp and so needs
// the stats of the equipment. InitPool merely starts its routine, so Init runs while the pools are
// still missing and must not use them.
void JHero::Prepare() {
    Idx = std::to_string(IdxDispenser::Instance->Idx());
    InitCommon();
    SetEquipments();
    ApplySubSkillFromSpecialStats();
    InitFromSaveFile();
    InitPool(MainShotPoolSize());
    Init();
}

void JHero::InitCommon() {
    InitBaseComponents();
    InitCollider();
    InitControllPointer();
    Figure()->SetLocalPosition({0, Height, 0});
    Buff = JPreloader::Instance->Instantiate<Buffs>("Char/buffs_hero", Figure(), PreloadContainer::ingame);
    Buff->Parent = this;
    // Only ever switches the flag on: a hero with a limited life that is no summoner is a mimic,
    // and one already marked as a mimic stays so.
    IsMimic |= AliveTimer != 0 && !IsSummoner;
}

void JHero::InitControllPointer() {
    controllPointer = GameEffect::Instance->MakeControlPointEffect(0, 0, Object())->instance;
    controllPointer->SetParent(Object());
    controllPointer->SetPosition({});
    // Made once and kept hidden until it is wanted.
    controllPointer->SetActive(false);
}

// With withCreate false the bodies are left alone and only the rule about obstacles is applied
// again, so a repeated call does not add a second pair. The first call has to pass true, as Init
// uses BodyForMap.
void JHero::InitCollisionLayer(bool withCreate) {
    if (withCreate) {
        BodyForMap = Companionship::AddSolidBody(*this, "body_map", GameConstant::LayerBody, "hero", FeetRadius);
        BodyForMap->Object().AddComponent<HeroBodyForMap>()->Hero = this;
        BodyForBlock = Companionship::AddSolidBody(*this, "body", GameConstant::LayerHeroBody, "hero", 0);
        BodyForBlock->Object().AddComponent<HeroBody>()->Hero = this;
        body->Type = BodyType::Dynamic;
        body->Mass = 0;
    }
    Companionship::FlyOverObstacles(*this);
}

void JHero::SetEquipments() {
    JStat::SetHero(Hid);
    const Ref<JEquipmentData> owned = JEquipmentData::Instance;
    if (!owned) {
        // Without equipment data the hero still gets an empty set of stats and the default main
        // skill, because the pools and the shooting need some main skill.
        JStat::EquipAll({});
        Learn({Skills::DefaultMainSkillId});
        return;
    }
    // The look includes the costume, while the stats further down come from the items really worn,
    // so a costume does not change the numbers. On a test map the hero is dressed but the items'
    // stats are not entered.
    const std::vector<int> look = owned->GetEquippedPartsIdWithCostume(Hid);
    spineRenderer->UpdateCachedRemappedAttachment(false);
    spineRenderer->EquipAll(look, look);
    if (!GameMgr::Instance->IsTestMap) JStat::EquipAll(owned->FindEquippedIdAll(Hid), IsArcadeRun());
    AddMainSkillOfEquipment();
}

void JHero::AddMainSkillOfEquipment() {
    for (const Shared<EquipData>& item : JEquipmentData::Instance->FindEquippedAll(Hid)) {
        const int mainSkill = Tables::GetAsInt("equipment", item->eid, "main_skill");
        // The first item that names a main skill settles it and ends the search, so a second such
        // item is ignored. Only when no item names one does the loop run out and the default
        // apply.
        if (mainSkill < 1) continue;
        Learn({std::to_string(mainSkill)});
        const int bonusSkill = Tables::GetAsInt("skill", mainSkill, "bonus_skill");
        if (bonusSkill > 0 && !GameMgr::Instance->IsTestMap) Learn({std::to_string(bonusSkill)});
        return;
    }
    Learn({Skills::DefaultMainSkillId});
}

void JHero::ApplySubSkillFromSpecialStats() {
    for (const Common::SpecialStat& special : JStat::GetSpecialStats(Common::StatType::bundle_sub_skill))
        Learn({std::to_string(RoundToInt(special.Value))});
}

// Level has to be set before the experience bar is drawn, since the bar's length is
// GetNeedExp(Level).
void JHero::InitFromSaveFile() {
    const Ref<BattleData> run = BattleDataMgr::Instance->GetCurrentData();
    UserLevel = JUser::Instance ? JUser::Instance->Level : 1;
    Level = run->Lv;
    Exp = run->Exp;
    SetAdderExp(run->TotalExp);
    Sp = 0;
    if (run->CurBattleType() == BattleType::dungeon)
        RestoreChapterRun();
    else
        RestoreOtherRun();
    UI_Game::Instance->SetExp(Exp, GetNeedExp(Level), 0, true, {});
    UI_Game::Instance->SetSpecialExp(run->GetCurSpecialScoreExp(), run->GetNeedSpecialScore(), 0, true, {});
}

void JHero::RestoreChapterRun() {
    JDungeonData& run = *JDungeonData::Instance;
    // The seed comes from the run and is set before any skill is learnt, so a restored run starts
    // from the same one.
    Skills::Instance->InitRandomSeed(run.RS);
    if (!run.IsFirstStage()) {
        if (GameMgr::Instance->IsTestMap) Learn(StartSkills());
        // Learn walks a copy, so a change to run.Skills while the skills are being added cannot
        // upset the loop.
        Learn(std::vector(run.Skills));
        // Set after the skills, as MaxHp contains their HpMulti. The saved value is capped, so 900
        // saved with a maximum of 800 gives 800.
        SetHp(Min(MaxHp(), run.Hp));
        return;
    }
    // A first stage that was left and resumed keeps its saved hit points; a fresh one starts full.
    SetHp(run.StartWithHavingSaveData ? Min(MaxHp(), run.Hp) : MaxHp());
    const bool isTutorial = GameMgr::Instance->IsTutorialStage;
    for (const std::string& sid : isTutorial ? std::vector<std::string>{TutorialSkillId} : StartSkills()) {
        Learn({sid});
        // Entered into the run as well, because from the second stage on the skills are learnt
        // from the run's list.
        run.AddSkill(sid);
    }
}

void JHero::RestoreOtherRun() {
    const bool isAbyss = BattleDataMgr::Instance->CurBattleType == BattleType::abyss;
    Skills::Instance->InitRandomSeed(isAbyss ? Common::JRandom::GetRandomSeed() : 0);
    // In a later abyss stage only the hit points are restored here, and the start skills are not
    // learnt a second time.
    if (isAbyss && !AbyssData::Instance->IsFirstStage()) {
        SetHp(Min(MaxHp(), AbyssData::Instance->Hp));
        return;
    }
    SetHp(MaxHp());
    if (!isAbyss || !GameMgr::Instance->IsTutorialStage) Learn(StartSkills());
}

std::vector<std::string> JHero::StartSkills() const {
    std::vector<std::string> sids;
    for (int slot = 1; slot <= StartSkillSlots; ++slot) {
        const std::string sid = Tables::GetAsString("hero", Hid, Format("bundle_skill_{0}", slot));
        // "0" marks an empty slot, so the result may hold fewer than three skills or none.
        if (sid != "0") sids.push_back(sid);
    }
    return sids;
}

void JHero::Init() {
    SetDir(Vec2(2, 1).Normalized());
    SetCharAni(CharAni::idle, true);
    MissileTag = "missile_hero";
    BodyForMissile->Object().Layer = GameConstant::LayerHero;
    BodyTag = BodyForMap->Object().Tag = "hero";
    UpdateBasePos();

    // The word class is needed, since the member Barrier hides the type of the same name.
    Barrier = Holder().FindInChildren<class Barrier>(Search::All);
    Barrier->Parent = this;
    AddPickUpBody();
    spineRenderer->SetAniAlpha(0);
    DamagedCount = NeverDamagedCount;
}

void JHero::AddPickUpBody() {
    const Ref<SceneObject> object = SceneObject::Create("item_phys_box", Object());
    object->Layer = GameConstant::LayerHeroItemBody;
    const Ref<CircleCollider> reach = object->AddComponent<CircleCollider>();
    // A trigger reports what it touches without pushing it, so items do not block the hero's way.
    reach->SetTrigger(true);
    // Raised by Height like the figure in InitCommon, so that the circle lies around the visible
    // body. With a body size of 0.5 its radius is 0.6.
    reach->Offset = charInfo->GetBodyOffset() + Vec2(0, Height);
    reach->Radius = PickUpReach * charInfo->GetBodySize();
}

Ref<UI_Enemy> JHero::MakeUI(const Ref<SceneObject>& root) {
    return root->AddComponent<UI_Hero>();
}

void JHero::SetForTestMode() {
    // JConfig may be absent, and then the run's own test flag decides alone.
    const bool isTest = JDungeonData::Instance->IsTestMode || (JConfig::Instance && JConfig::Instance->IsTestDev);
    UI_Game::Instance->SetSkillLevelupButton(isTest);
    UI_Game::Instance->SetMapButton(isTest);
    UI_Game::Instance->SetDpsViewer(isTest);
    // The three calls above run in either case, so a normal run switches the test controls off
    // rather than leaving them as they were.
    if (!isTest) return;
    Application::SetTargetFrameRate(60);
    JStat::AddedStat[Common::StatType::def] = TestModeDefence;
}
