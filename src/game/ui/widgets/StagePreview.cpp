/*
 * Stages a small scene of the player's heroes facing a stage's enemies. Hids maps each hero slot
 * to the hero standing in it, with the front hero in slot 0, and Heroes finds a figure's renderer
 * by hero id. ChangeHero swaps the front hero with one from the back and keeps Hids and
 * JGamePlay's CurHero in step. Enemies are added one by one, and from then on OnUpdate lets one of
 * them attack every few seconds. The hero buttons call ChangeHero with the id they were bound to.
 */
#include "game/ui/widgets/StagePreview.h"

#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Routine.h"
#include "engine/frame/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"

COMPONENT(StagePreview, Component, SlotEnemies, SlotHeroes, BG)
COMPONENT(UI_ButtonsHeroInStageScene, Component, Buttons)

namespace {

constexpr int DefaultHero = 1001;
constexpr int HeroOrder = 10;
// In seconds: the next attack comes 1.7 to 2.3 seconds after the last.
constexpr float AttackEvery = 2, AttackJitter = 0.3f;
// In slides per second, so one slide takes about 0.1 seconds.
constexpr float SlideSpeed = 10;
// Seconds, a little longer than a slide, so that the buttons come back when the heroes have about
// arrived.
constexpr float SwitchLock = 0.12f;
constexpr const char* ShadowRes = "Char/shadow";
constexpr const char* TargetMarkRes = "Char/target_mark";
constexpr const char* TargetMarkName = "target_mark";

void ShowMark(SceneObject& hero, bool show) {
    // A figure without the mark is left as it is.
    if (const Ref<SceneObject> mark = hero.Find(TargetMarkName)) mark->SetActive(show);
}

} // namespace

void StagePreview::OnStart() {
    SetHeroes();
}

void StagePreview::SetHeroes() {
    const int latest = JUser::Instance->LatestHid;
    // With no hero used yet, the default one stands in front.
    const std::string front = ToText(latest == 0 ? DefaultHero : latest);
    int backSlot = 1;
    for (const TableRow& row : Tables::Get("hero")) {
        const std::string hid = row.Key();
        Templates::Load(row["res"]);
        // The front hero gets slot 0 wherever its row is; the others fill slots 1, 2 and so on in
        // table order.
        const int slot = hid == front ? 0 : backSlot++;
        // Goes on instead of stopping, because the front hero's row may still follow.
        if (slot >= int(SlotHeroes.size())) continue;
        const Ref<Skeleton> figure =
            HeroFactory::MakeHeroSpine(hid, SlotHeroes[slot], SortingLayer::Default, HeroOrder, false);
        figure->Object().Name = hid;
        figure->Play("idle", true);
        Hids[slot] = hid;
        // Must be stored before Dress, which looks the renderer up by id.
        Heroes[hid] = figure->GetComponent<SpineRenderer>();
        Dress(hid);
        AddMark(ShadowRes, figure->Object(), *SlotHeroes[slot], 1);
        AddMark(TargetMarkRes, figure->Object(), *SlotHeroes[slot], 1, TargetMarkName);
        ShowMark(figure->Object(), slot == 0);
    }
    JGamePlay::Instance->CurHero = ParseInt(front);
}

void StagePreview::Dress(const std::string& hid) {
    const std::vector<int> parts = JEquipmentData::Instance->GetEquippedPartsIdWithCostume(ParseInt(hid));
    Heroes[hid]->EquipAll(parts, parts);
}

// A mark stands where the slot is, whatever the figure's own scale.
void StagePreview::AddMark(const std::string& res, SceneObject& figure, const SceneObject& slot, float shrink,
                           const std::string& name) {
    const Ref<SceneObject> mark = Instantiate(Templates::Load(res), Ref<SceneObject>(figure));
    if (!name.empty()) mark->Name = name;
    // Set in world space, so the mark lies at the slot even when the figure is raised above it.
    mark->SetPosition(slot.Position());
    // As a child, the mark takes on the figure's scale, and the division undoes that: under a
    // figure at 0.5 it is doubled. A larger shrink then makes it smaller, so an enemy at height 1
    // gets a shadow of half the size.
    mark->SetLocalScale(mark->LocalScale() / shrink / figure.LocalScale().X);
}

void StagePreview::SetBG(const std::string& res) {
    // The same background is not loaded again.
    if (res == CurBGName) return;
    BG->Sprite = Sprite::Load(res);
    CurBGName = res;
}

void StagePreview::ClearEnemy() {
    for (const Ref<SceneObject>& slot : SlotEnemies)
        if (slot->ChildCount() > 0) Destroy(slot->Children()[0]);
    // With -1 no index is excluded, so any of the next enemies may attack first.
    LatestTargetEnemyIdx = -1;
    Enemies.clear();
}

void StagePreview::AddEnemy(int idx, const std::string& eid) {
    PlayingPreview = true;
    const TableRow enemy = Tables::Get("enemy", eid);
    const float height = enemy.Float("height");
    const Ref<SceneObject> slot = SlotEnemies.at(idx);
    const Ref<Skeleton> figure = Instantiate(Templates::Load<Skeleton>(enemy["res"]), slot);
    figure->Object().SetLocalPosition({0, height, 0});
    figure->Play("idle", true);
    // Stored in the order of the calls, so an index into Enemies need not be the slot's idx.
    Enemies.push_back(figure);
    AddMark(ShadowRes, figure->Object(), *slot, height + 1);
}

// When all slots are taken it returns the first one, so the result may be occupied. It is null
// only when there are no slots.
Ref<SceneObject> StagePreview::GetEmptySlot() const {
    for (const Ref<SceneObject>& slot : SlotEnemies)
        if (slot->ChildCount() == 0) return slot;
    return SlotEnemies.empty() ? nullptr : SlotEnemies[0];
}

void StagePreview::OnUpdate() {
    if (!PlayingPreview) return;
    RandTimer -= Time::Delta;
    if (RandTimer > 0) return;
    AttackWithSomeEnemy();
    RandTimer = AttackEvery + Random::Range(-AttackJitter, AttackJitter);
}

// Never the one that attacked last. With only that one left, nobody attacks this turn.
void StagePreview::AttackWithSomeEnemy() {
    std::vector<int> candidates;
    for (int i = 0; i < int(Enemies.size()); ++i)
        if (i != LatestTargetEnemyIdx) candidates.push_back(i);
    if (candidates.empty()) return;
    const int picked = candidates[Random::Range(0, int(candidates.size()))];
    // Remembered before the figure is checked, so an empty entry uses up its turn but is not
    // picked again on the next one.
    LatestTargetEnemyIdx = picked;
    const Ref<Skeleton>& enemy = Enemies[picked];
    if (!enemy) return;
    // Plays the first attack in the list that this skeleton has, then returns to idle when it has
    // run its length. A figure with none of them keeps idling.
    for (const std::string& attack : AttackAnimations) {
        if (!enemy->HasAnimation(attack)) continue;
        enemy->Play(attack, false);
        enemy->Queue("idle", true, enemy->Data().Duration(attack));
        return;
    }
}

void StagePreview::RepackHero(int hid) {
    // Dress expects a known id, so heroes that have no figure here are left out.
    if (Heroes.contains(ToText(hid))) Dress(ToText(hid));
}

// Nothing happens for the front hero or for one that the preview does not show.
void StagePreview::ChangeHero(const std::string& hid) {
    const std::string old = Hids.contains(0) ? Hids[0] : "";
    int back = -1;
    for (int k = 1; k < int(SlotHeroes.size()); ++k)
        if (Hids.contains(k) && Hids[k] == hid) {
            back = k;
            break;
        }
    if (back == -1 || SlotHeroes[0]->ChildCount() == 0 || SlotHeroes[back]->ChildCount() == 0) return;

    // Both figures are fetched before either moves. Once one has changed slots, the first child of
    // a slot could be the wrong hero.
    const Ref<SceneObject> leaving = SlotHeroes[0]->Children()[0];
    const Ref<SceneObject> coming = SlotHeroes[back]->Children()[0];
    for (const auto& [hero, slot, from, front] : {std::tuple{leaving, SlotHeroes[back], SlotHeroes[0], false},
                                                  std::tuple{coming, SlotHeroes[0], SlotHeroes[back], true}}) {
        hero->SetParent(slot, Keep::LocalPlacement);
        // Puts the figure back where it came from, although it already belongs to the new slot.
        // BackToMyPos reads this offset when it starts and slides it down to zero, so the position
        // has to be set first.
        hero->SetPosition(from->Position());
        ShowMark(*hero, front);
        StartRoutine(BackToMyPos(hero));
    }
    if (const Ref<Skeleton> figure = coming->GetComponent<Skeleton>()) {
        figure->Play("attack", false);
        figure->Queue("idle", true, figure->Data().Duration("attack"));
    }
    // If slot 0 held 1001 and slot 2 held 1002, choosing 1002 leaves 1002 in slot 0 and 1001 in
    // slot 2.
    Hids[0] = hid;
    Hids[back] = old;
    JGamePlay::Instance->CurHero = ParseInt(hid);
}

Routine StagePreview::BackToMyPos(Ref<SceneObject> hero) {
    const Vec3 start = hero->LocalPosition();
    float time = 0;
    while (time < 1) {
        // Capped at 1, so the last step lands exactly on the slot's origin.
        time = std::min(time + Time::Delta * SlideSpeed, 1.f);
        // The figure may be destroyed during the slide; the loop then runs out without touching
        // it.
        if (hero) hero->SetLocalPosition(start * (1 - time));
        co_await NextFrame();
    }
}

void UI_ButtonsHeroInStageScene::Init(const std::vector<Ref<SceneObject>>& transforms,
                                      const std::map<int, std::string>& hids) {
    // Slot 0 is the front hero and needs no button, so slot 1 uses button 0, slot 2 button 1 and
    // so on. The loop ends with the shorter of the two lists.
    for (int key = 1; key < int(transforms.size()) && key - 1 < int(Buttons.size()); ++key) {
        Button& button = *Buttons[key - 1];
        if (!hids.contains(key)) {
            // A slot without a hero leaves its button in place but makes it unresponsive.
            button.Interactable = false;
            continue;
        }
        button.Object().SetActive(true);
        button.Object().SetPosition(transforms[key]->Position());
        BindSwitch(key, hids.at(key));
    }
}

void UI_ButtonsHeroInStageScene::UpdateButtons(const std::map<int, std::string>& hids) {
    for (int key = 1; key < int(Buttons.size()); ++key)
        if (hids.contains(key)) BindSwitch(key, hids.at(key));
}

void UI_ButtonsHeroInStageScene::BindSwitch(int key, const std::string& hid) {
    Button& button = *Buttons[key - 1];
    // The handler keeps its own copy of the hero id, so a button has to be bound again when its
    // slot gets another hero. Without removing the old handler first, one click would ask for
    // both.
    button.OnClick.RemoveAll();
    button.OnClick.Add({this, [this, hid] {
                            if (StagePreview::Instance) StagePreview::Instance->ChangeHero(hid);
                            LockButtonsAndRelease(SwitchLock);
                        }});
}

void UI_ButtonsHeroInStageScene::LockButtons(bool bLock) {
    for (const Ref<Button>& button : Buttons)
        button->Interactable = !bLock;
}

void UI_ButtonsHeroInStageScene::LockButtonsAndRelease(float delay) {
    StartRoutine(Release(delay));
}

// Locks and unlocks within one routine, with the wait between them in seconds.
Routine UI_ButtonsHeroInStageScene::Release(float delay) {
    LockButtons(true);
    co_await Seconds(delay);
    LockButtons(false);
}
