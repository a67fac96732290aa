/*
 * Shows hits, heals and status words by reusing two rings of texts instead of creating objects.
 * Numbers take their text from Texts, words and bonuses from TextsState, so a burst of hits can't
 * push out a word. Each request takes the next text, writes its content and colour, and then
 * starts its animation at a scattered offset. Both rings must be filled before the first request.
 */
#include "game/battle/hud/world/UI_DamagePool.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/battle/hud/world/TextDamage.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(UI_DamagePool, Component, Texts, TextsState, Normal, Critical, ExtremeCritical, Miss, Phoenix, Death, Heal)

namespace {

constexpr float HeroGrowth = 4.4f, WordGrowth = 3.6f, ShortHold = 0.15f;

// Doesn't check whether the text is still animating: a request that comes round too soon restarts
// it with new content. With three texts the index runs 0, 1, 2, 0.
TextDamage& TakeNext(const std::vector<Ref<TextDamage>>& ring, int& index) {
    TextDamage& text = *At(ring, index);
    index = (index + 1) % Count(ring);
    text.Object().SetActive(true);
    return text;
}

// Writing the whole colour also replaces the alpha that the last fade-out brought down.
TextDamage& Written(TextDamage& text, std::string content, Color color) {
    text.TargetText->SetText(std::move(content));
    text.TargetText->Color = color;
    return text;
}

// The spread is 0.3 world units to either side and 0.15 up or down, since TextDamage multiplies
// offsets by 0.01.
Vec3 Scattered(Vec3 offset) {
    return offset + UI_DamagePool::GetRandomOffset(30, 15);
}

} // namespace

// The words are translated once, here, so a bonus only has to append its number to a prefix that
// already ends in a plus sign.
void UI_DamagePool::OnCreate() {
    SingletonAllTime::OnCreate();
    MessageMiss = OrvikTrans::Str("회피");
    MessagePhoenix = OrvikTrans::Str("무적");
    MessageDeath = OrvikTrans::Str("사망");
    MessageBonusScore = Format("{0} + ", OrvikTrans::Str("점수"));
    MessageBonusCoin = Format("{0} + ", OrvikTrans::Str("코인"));
}

TextDamage& UI_DamagePool::GetNextText() {
    return TakeNext(Texts, CurIdx);
}

TextDamage& UI_DamagePool::GetNextStateText() {
    return TakeNext(TextsState, CurStateIdx);
}

Vec3 UI_DamagePool::GetRandomOffset(float rangeX, float rangeY) {
    return {Random::Range(-rangeX, rangeX), Random::Range(-rangeY, rangeY)};
}

// Both indices can go back to 0 because no text is in use any more. A text's leftover animation
// state doesn't matter, as Begin resets it.
void UI_DamagePool::StopAll() {
    for (const auto* ring : {&Texts, &TextsState})
        for (const Ref<TextDamage>& text : *ring)
            text->Object().SetActive(false);
    CurIdx = CurStateIdx = 0;
}

// isExtremeCritical counts only together with isCritical. Growth is the scale gained per second:
// over the default 0.15 s a plain hit grows from 0.5 to 0.95 and an extreme one to about 1.44.
// Only critical hits are held before they settle.
UI_DamagePool::HitLook UI_DamagePool::LookOfHit(bool isCritical, bool isExtremeCritical) const {
    if (!isCritical) return {Normal, 3, 0};
    return isExtremeCritical ? HitLook{ExtremeCritical, 6.24f, 0.25f} : HitLook{Critical, 4.8f, 0.25f};
}

void UI_DamagePool::RunNormal(int64_t damage, Vec3 offset, bool isCritical, bool isExtremeCritical,
                              const Ref<SceneObject>& parent) {
    const HitLook look = LookOfHit(isCritical, isExtremeCritical);
    Written(GetNextText(), ToText(damage), look.Tint).InitForNormal(parent, look.Growth, look.Delay, Scattered(offset));
}

void UI_DamagePool::RunNormalForBoss(int64_t damage, Vec3 offset, bool isCritical, bool isExtremeCritical,
                                     Vec3 hitpos) {
    const HitLook look = LookOfHit(isCritical, isExtremeCritical);
    Written(GetNextText(), ToText(damage), look.Tint).InitForBoss(hitpos, look.Growth, look.Delay, Scattered(offset));
}

void UI_DamagePool::RunHero(int64_t damage, Vec3 offset, const Ref<SceneObject>& parent) {
    Written(GetNextText(), ToText(damage), Critical).InitForNormal(parent, HeroGrowth, ShortHold, Scattered(offset));
}

void UI_DamagePool::RunHeal(int64_t amount, Vec3 offset, const Ref<SceneObject>& parent) {
    Written(GetNextText(), "+" + ToText(amount), Heal).InitForNormal(parent, HeroGrowth, ShortHold, Scattered(offset));
}

// Shared by the status words and the bonuses; it is the one path that draws from the state ring.
void UI_DamagePool::RunWord(std::string word, Color color, Vec3 offset, const Ref<SceneObject>& parent) {
    Written(GetNextStateText(), std::move(word), color).InitForNormal(parent, WordGrowth, ShortHold, Scattered(offset));
}

void UI_DamagePool::RunDeath(Vec3 offset, const Ref<SceneObject>& parent) {
    RunWord(MessageDeath, Death, offset, parent);
}

void UI_DamagePool::RunEvasion(Vec3 offset, const Ref<SceneObject>& parent) {
    RunWord(MessageMiss, Miss, offset, parent);
}

void UI_DamagePool::RunPhoenix(Vec3 offset, const Ref<SceneObject>& parent) {
    RunWord(MessagePhoenix, Phoenix, offset, parent);
}

void UI_DamagePool::RunBonusScore(int64_t score, Vec3 offset, const Ref<SceneObject>& parent) {
    RunWord(MessageBonusScore + ToText(score), Phoenix, offset, parent);
}

void UI_DamagePool::RunBonusCoin(int64_t coin, float offset_x, float offset_y, float offset_z,
                                 const Ref<SceneObject>& parent) {
    RunWord(MessageBonusCoin + ToText(coin), Phoenix, {offset_x, offset_y, offset_z}, parent);
}
