// What the options that a pet has unlocked do in battle: auras, status effects on its missiles, and a missile that it
// fires on the move.
#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/templates/Templates.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/pets/Aura.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/pets/PetData.h"

using Entity::BuffType;
using Entity::GameConstant;

namespace {

constexpr float AuraLifetime = 7200;
// The first moving missile is due at once.
constexpr float MovingMissileHeadStart = 5;

// In the order of the "area_" effects and of their visuals.
constexpr std::string_view AuraOptions[] = {"add_area_pow",        "add_area_atk_spd",   "add_area_def",
                                            "add_area_cri",        "add_area_cri_dmg",   "add_area_spd",
                                            "add_area_debuff_pow", "add_area_debuff_def"};
// Each name is also the end of a template path: "flame" loads "Char/summon/Skill/s_flame". A new
// entry therefore needs a template of that name.
constexpr std::string_view MovingMissileOptions[] = {"flame", "thunderbolt", "icepillar", "dark_thorn", "fierce_wind"};

template <size_t Size>
int PlaceIn(const std::string_view (&types)[Size], std::string_view type) {
    // The position is returned because the auras use it as an offset; -1 means that the type is
    // not in the list.
    for (int i = 0; i < Count(types); ++i)
        if (types[i] == type) return i;
    return -1;
}

std::vector<TableRow> OptionsOf(const JEnemy& pet) {
    std::vector<TableRow> options;
    // Ids without a row in the table are skipped. The order of the ids is kept, which decides the
    // winner wherever only the first fitting option counts.
    for (const int id : PetData::GetEnableOptions(ParseInt(pet.Eid)))
        if (const TableRow option = Tables::Get("option", id)) options.push_back(option);
    return options;
}

int ValueFor(const JEnemy& pet, const TableRow& option) {
    // The pet's rarity picks the column, so a pet whose rarity is "3" reads "value_3". Fractions
    // are cut off: 12.9 becomes 12.
    return TruncateToInt(option.Float("value_" + Tables::GetAsString("pet", pet.Eid, "rare")));
}

// The effect that an option makes a missile give; its type is `none` for any other option.
AdditionalBuffData EffectOf(std::string_view optionType) {
    // Each branch fills in only what it needs, and the remaining fields keep their defaults. No
    // branch sets the chance; it comes from the caller.
    AdditionalBuffData effect;
    if (optionType == "freeze_occur") {
        effect.Buff = BuffType::slow;
        effect.BuffValue = 50;
    } else if (optionType == "burn_occur") {
        effect.Buff = BuffType::burning;
        effect.BuffValue = 10;
    } else if (optionType == "stun_occur") {
        effect.Buff = BuffType::stun;
        effect.BuffAliveTime = GameConstant::BaseStunTime;
    } else if (optionType == "bleed_occur") {
        effect.Buff = BuffType::bleeding;
    }
    return effect;
}

// One of a missile's two extra effects takes this one if it is free or of the same kind.
bool Merge(const AdditionalBuffData& effect, BuffType& type, float& chance, float& time, int& value) {
    // Claiming a free place resets the chance to 0, so the addition below works the same for a new
    // and for an existing effect.
    if (type == BuffType::none) {
        type = effect.Buff;
        chance = 0;
        time = effect.BuffAliveTime;
        value = effect.BuffValue;
    }
    if (type != effect.Buff) return false;
    // Only the chance grows: two burning effects of 10 and 15 make 25, while time and value stay
    // as they were when the place was taken.
    chance += effect.BuffPercentage;
    return true;
}

void AddEffect(Missile& missile, const AdditionalBuffData& effect) {
    if (missile.Buff == effect.Buff) missile.BuffPercentage += effect.BuffPercentage;
    // The second place is tried only if the first holds another kind. An effect that finds both
    // taken by other kinds is dropped.
    if (!Merge(effect, missile.Buff_1, missile.BuffPercentage_1, missile.BuffAliveTime_1, missile.BuffValue_1))
        Merge(effect, missile.Buff_2, missile.BuffPercentage_2, missile.BuffAliveTime_2, missile.BuffValue_2);
}

// The area is switched off until the pet has appeared.
Ref<CircleCollider> MakeAura(const JEnemy& pet, const TableRow& option, int kind) {
    const Ref<SceneObject> object = SceneObject::Create("aura", pet.Holder());
    object->Layer = GameConstant::LayerAura;
    object->Tag = "pet";
    // The aura's effect is found by counting on from area_atk_up, so the area values of BuffType
    // must follow each other in the order of AuraOptions. Inserting an entry in only one of them
    // shifts the effects.
    const BuffType type = BuffType(int(BuffType::area_atk_up) + kind);
    object->AddComponent<Aura>()->SetEffectInfo(type, AuraLifetime, ValueFor(pet, option), kind);
    object->AddComponent<RigidBody>()->Type = BodyType::Kinematic;

    const Ref<CircleCollider> area = object->AddComponent<CircleCollider>();
    // As a trigger the area reports who enters it without pushing anyone away.
    area->SetTrigger(true);
    // The radius comes from a column of its own and does not depend on the pet's rarity, unlike
    // the strength.
    area->Radius = option.Float("static_value");
    area->SetEnabled(false);
    return area;
}

} // namespace

void JEnemy::ApplyAuraOption() {
    for (const TableRow& option : OptionsOf(*this)) {
        const int kind = PlaceIn(AuraOptions, option["type"]);
        // Options of other types are passed over, so the loop can run over everything that the pet
        // has unlocked.
        if (kind < 0) continue;
        Aura = MakeAura(*this, option, kind);
        const Vec3 center = GetPos(true, true);
        GameEffect::Instance->MakeAuraCastOption(kind, center.X, center.Y, Object());
    }
}

// The first option with an effect wins and later ones are ignored. When none fits, both outputs
// keep what the caller put in them.
bool JEnemy::SetMissileOccurOptionValue(BuffType& type, float& buff_value) const {
    for (const TableRow& option : OptionsOf(*this)) {
        const BuffType effect = EffectOf(option["type"]).Buff;
        if (effect == BuffType::none) continue;
        type = effect;
        buff_value = ValueFor(*this, option);
        return true;
    }
    return false;
}

// The option's value is used as the chance. It overwrites the main effect of every missile under
// the launcher, whereas the world boss bonuses are merged into the two extra places.
void JEnemy::ApplyMissileOccurOption(const Ref<MissileOption>& res) {
    BuffType type = BuffType::none;
    float chance = 0;
    if (!SetMissileOccurOptionValue(type, chance)) return;
    for (const Ref<Missile>& missile : res->Object().FindAllInChildren<Missile>(Search::All)) {
        missile->Buff = type;
        missile->BuffPercentage = chance;
    }
}

bool JEnemy::SetMissileOccurOptionValueForWorldBoss(std::vector<AdditionalBuffData>& additionalBuff) const {
    if (!CurrentBattle::Is(BossMode::world)) return false;
    const WorldBossData& bonuses = BossBattleData::Instance->CurWorldBossBonusOptions;
    // The caller's list may already hold entries, so the result is judged by growth and not by
    // whether the list is empty.
    const int countBefore = Count(additionalBuff);
    for (int i = 0; i < Count(bonuses.optionIDs); ++i) {
        AdditionalBuffData effect = EffectOf(Tables::GetAsString("option", bonuses.optionIDs[i], "type"));
        if (effect.Buff == BuffType::none) continue;
        // optionIDs and optionFixeds are read in parallel, so both must have the same order. The
        // chance is this fixed number and does not depend on the rarity of the pet.
        effect.BuffPercentage = At(bonuses.optionFixeds, i);
        additionalBuff.push_back(effect);
    }
    return Count(additionalBuff) > countBefore;
}

void JEnemy::ApplyMissileOccurOptionForWorldBoss(const Ref<MissileOption>& res) {
    // The effects are looked up once and then given to each missile, so the tables are not read
    // again per missile.
    std::vector<AdditionalBuffData> effects;
    if (!SetMissileOccurOptionValueForWorldBoss(effects)) return;
    for (const Ref<Missile>& missile : res->Object().FindAllInChildren<Missile>(Search::All))
        for (const AdditionalBuffData& effect : effects)
            AddEffect(*missile, effect);
}

// Works like SetMissileOccurOptionValue: the first moving missile in the pet's options decides,
// and the outputs change only on success.
bool JEnemy::SetIdleOptionValue(std::string& movingmissileres, int& movingmissilepower) const {
    for (const TableRow& option : OptionsOf(*this)) {
        if (PlaceIn(MovingMissileOptions, option["type"]) < 0) continue;
        movingmissileres = "Char/summon/Skill/s_" + option["type"];
        movingmissilepower = ValueFor(*this, option);
        return true;
    }
    return false;
}

void JEnemy::ApplyIdleOption() {
    std::string path;
    int power = 0;
    // Without such an option the three members below keep their values and no template is loaded.
    if (!SetIdleOptionValue(path, power)) return;
    MovingMissileRes = Templates::Load<MissileOption>(path);
    MovingMissileTimer = MovingMissileHeadStart;
    MovingMissilePower = power;
}
