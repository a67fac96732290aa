/*
 * Drives one floating text through its phases. An Init call picks the anchor and resets the state
 * through Begin; after that, on each update, Advance changes timer, scale and offset, and
 * MovePosition applies them. When Advance returns false, or a text that isn't a boss's has lost
 * its parent, the object is switched off until it is started again.
 */
#include "game/battle/hud/world/TextDamage.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"

COMPONENT(TextDamage, Component, TargetText, Duration, ScaleDownDuration, FadeOutDuration)

namespace {

constexpr float RiseSpeed = 5, SinkDistance = 0.1f, SettleShare = 0.25f;

} // namespace

void TextDamage::InitForNormal(const Ref<SceneObject>& parent, float deltaScale, float delay, Vec3 offset) {
    IsBoss = false;
    Parent = parent;
    Begin(deltaScale, delay, offset);
}

void TextDamage::InitForBoss(Vec3 hitPos, float deltaScale, float delay, Vec3 offset) {
    IsBoss = true;
    HitPos = hitPos;
    Begin(deltaScale, delay, offset);
}

void TextDamage::Begin(float deltaScale, float delay, Vec3 offset) {
    IsStart = true;
    Timer = 0;
    Scale = StartScale;
    DeltaScale = deltaScale;
    Delay = delay;
    Offset = offset * 0.01f;
    MovePosition();
}

void TextDamage::MovePosition() {
    if (IsBoss || Parent) SetPosition((IsBoss ? HitPos : Parent->Position()) + Offset);
    Object().SetLocalScale({Scale, Scale, 1});
}

void TextDamage::OnUpdate() {
    if (!IsStart) return;
    IsStart = (IsBoss || Parent) && Advance(Time::Delta);
    if (IsStart)
        MovePosition();
    else
        Object().SetActive(false);
}

bool TextDamage::Advance(float seconds) {
    const float settled = Duration + ScaleDownDuration;
    if (Timer < Duration) {
        const float step = Min(seconds, Duration - Timer);
        Timer = Min(Timer + seconds, Duration);
        Offset.Y += RiseSpeed * step;
        Scale += DeltaScale * step;
    } else if (Delay > 0) {
        // Timer stands still at Duration during the hold, so the later phases keep their full
        // length whatever the delay.
        Delay -= seconds;
    } else if (Timer < settled) {
        // The floor of 1 ends the shrink early. With the default durations, growth 4.8 peaks at
        // 0.5 + 4.8 * 0.15 = 1.22, then loses 1.2 a second and reaches 1 after about 0.18 s.
        Scale = Max(Scale - DeltaScale * SettleShare * Min(seconds, settled - Timer), 1.f);
        Timer = Min(Timer + seconds, settled);
    } else if (Timer < settled + FadeOutDuration) {
        // Works down from the colour's present alpha, so a fresh colour must be written before the
        // text is used again.
        TargetText->SetAlpha(Max(0.f, TargetText->Color.A - seconds / FadeOutDuration));
        Offset.Y -= SinkDistance * seconds / FadeOutDuration;
        Timer += seconds;
    } else {
        return false;
    }
    return true;
}
