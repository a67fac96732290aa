/*
 * Keeps a missile's fragments hidden until it ends, then starts them from that spot. The kinds
 * that use it hide them in Init, spare the victim on a hit and release them on entering the
 * collision state.
 */
#include "game/battle/missiles/enemy/shots/Fragments.h"

#include "game/battle/missiles/Missile.h"

void Fragments::HideFragments() {
    for (const Ref<Missile>& fragment : DivisionMissiles)
        fragment->Object().SetActive(false);
}

void Fragments::SpareFromFragments(const JObject& victim) {
    for (const Ref<Missile>& fragment : DivisionMissiles)
        fragment->AddHittedObj(victim);
}

void Fragments::ReleaseFragments(const Missile& whole) {
    for (const Ref<Missile>& fragment : DivisionMissiles) {
        // The offset is added as it stands, not turned with the whole, and is the same for each
        // fragment.
        fragment->SetPosition(whole.Position() + DivisionOffset);
        fragment->SetDir(fragment->Object().LocalRotation() + whole.Object().LocalRotation());
        fragment->Object().SetActive(true);
    }
}
