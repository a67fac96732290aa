/*
 * Guides a new player over the map according to the current beginner quest. RefreshQuest() updates
 * the quest's label and then points at the quest button if the quest is done, or leaves it to
 * SetForTutorial() to point at what is still to do: the lobby button, the first floor or the next
 * node. The latter two look through DungeonIcons, so the map has to be built first.
 */
#include "game/modes/chapter/UI_Dungeon.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/modes/chapter/UI_IconDungeon.h"
#include "game/player/events/Quests.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "rules/events/BeginnerQuests.h"

namespace {

// Beginner quests
const std::vector<int> LobbyQuests = {BeginnerQuests::WearItem, BeginnerQuests::OpenChest, BeginnerQuests::Enchant,
                                      BeginnerQuests::SpecialSkill, BeginnerQuests::SubSkill};

// Guides
constexpr int MapGuide = 1, FirstRewardGuide = 2, FirstFloorGuide = 3, FloorsRewardGuide = 6, FifthFloorGuide = 8;

constexpr float SmallFinger = 0.6f, LargeFinger = 0.8f;
constexpr float DescentSpeed = 0.4f; // map heights a second
constexpr Color Completed{0, 1, 1};

void StartGuide(int guide, bool waits = false) {
    HelpMgr::Instance->StartHelp(guide, waits, {});
}

} // namespace

void UI_Dungeon::RefreshQuest() {
    ObjCheckQuest->SetActive(Quests::HasTakableQuest(true, false, true));
    const int qid = Quests::GetCurrentNewbieQid();
    ObjNewbieQuest->SetActive(qid >= 1);
    // An id below 1 means that no beginner quest is left to show, so the banch stays hidden and no
    // guide starts.
    if (qid < 1) return;

    const bool isDone = Quests::IsTakeable(qid);
    TextNewbieQuest->SetText(isDone ? OrvikTrans::Str("{0}(완료)", Quests::GetQuestTitle(qid))
                                    : Quests::GetQuestTitle(qid));
    TextNewbieQuest->Color = isDone ? Completed : Color::White;
    if (!isDone) return SetForTutorial();
    if (!BeginnerQuests::IsGuided(qid)) return;
    // No finger and no guide towards a quest screen that only says it is not there yet.
    if (!ResQuest) return;

    HelpMgr::Instance->SetTutorialFinger(TutorialPos, SmallFinger);
    if (qid == BeginnerQuests::FourthFloor) StartGuide(FloorsRewardGuide);
    if (qid == BeginnerQuests::FirstFloor) StartGuide(FirstRewardGuide);
    ShowMarker(0, ButtonQuest->Object());
}

void UI_Dungeon::SetForTutorial() {
    const int qid = Quests::GetCurrentNewbieQid();
    if (qid == BeginnerQuests::FirstChapter && JDungeonData::Instance->CurFloor() == 4) StartGuide(FifthFloorGuide);
    if (qid == BeginnerQuests::FourthFloor) PointAtNextNode();
    if (qid == BeginnerQuests::FirstFloor && JUser::Instance->IsFirstPlay) PointAtFirstFloor();
    if (Contains(LobbyQuests, qid)) {
        HelpMgr::Instance->SetTutorialFinger(ButtonLobby->Object(), LargeFinger);
        ShowMarker(0, ButtonLobby->Object());
    }
}

void UI_Dungeon::PointAtNextNode() {
    const JDungeonData& run = *JDungeonData::Instance;
    const int floor = run.CurFloor();
    // Floors 1, 2 and 3 start guides 3, 4 and 5. The bounds matter, since floor 4 would reach
    // guide 6, which belongs to the reward.
    if (!run.IsCleared && floor >= 1 && floor <= 3) StartGuide(FirstFloorGuide + floor - 1);
    // Stops at the first open node of the floor, so one finger shows even if several nodes can be
    // chosen.
    for (const Ref<UI_IconDungeon>& icon : DungeonIcons)
        if (icon->Floor == floor && icon->Enable->IsActiveSelf())
            return HelpMgr::Instance->SetTutorialFinger(icon->Object(), SmallFinger);
}

void UI_Dungeon::PointAtFirstFloor() {
    const int selected = JDungeonData::Instance->Selected;
    int finger = 0;
    for (const Ref<UI_IconDungeon>& icon : DungeonIcons) {
        // Before the first choice, each node of the first floor gets a finger and a marker under
        // the same number, so ObjTutorials must hold as many markers as that floor has nodes.
        // After it, the selected node alone is pointed at.
        if (selected < 0 && icon->Floor == 0) {
            HelpMgr::Instance->SetTutorialFingers(finger, icon->Object(), SmallFinger);
            ShowMarker(finger++, icon->Object());
        } else if (icon->Idx == selected) {
            HelpMgr::Instance->SetTutorialFinger(icon->Object(), LargeFinger);
            ShowMarker(0, icon->Object());
        }
    }
    // The scroll down the map plays before a first node is chosen, and not again once its guide is
    // listed as explained.
    if (selected < 0 && !Contains(JOption::Instance->Option.IsTutorialExplanList, MapGuide)) FirstDungeonSelect();
}

void UI_Dungeon::ShowMarker(int index, SceneObject& target) {
    SceneObject& marker = *At(ObjTutorials, index);
    // As a child of its target the marker moves along with it, and it keeps its own offset from
    // it.
    marker.SetParent(target, Keep::LocalPlacement);
    marker.SetActive(true);
}

void UI_Dungeon::FirstDungeonSelect() {
    StartRoutine(OnDecentAnimation());
}

Routine UI_Dungeon::OnDecentAnimation() {
    // Started as waiting; the Resume() at the end lets it go on once the map has come to rest.
    StartGuide(MapGuide, true);
    FirstPosX = SizeX;
    FirstPosY = SizeY;
    // The first step is a whole frame's time, taken before the pause; the later ones go at the descent's speed.
    float step = Time::Delta;
    Rect->SetNormalizedY(1);
    co_await Seconds(0.5f);
    // At 0.4 map heights a second, the way from 1 to 0 takes about 2.5 seconds. Max() keeps the
    // last step from passing the bottom.
    for (float y = 1; y > 0;) {
        y -= step;
        Rect->SetNormalizedY(Max(y, 0.f));
        step = Time::Delta * DescentSpeed;
        co_await NextFrame();
    }
    co_await Seconds(0.5f);
    HelpMgr::Instance->Resume();
}
