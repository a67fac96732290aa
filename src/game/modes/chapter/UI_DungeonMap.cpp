/*
 * Builds the chapter map from the run's record. Init() first lets running events convert nodes,
 * because the icons are chosen by type, then sizes the scroll content, and then adds an icon and
 * the outgoing paths for each node. The selected node and the list of cleared ones together decide
 * what is playable, lit or still hidden. The icons collected on the way serve later taps, which
 * deselect the other playable ones.
 */
#include "game/modes/chapter/UI_Dungeon.h"

#include "base/math/Random.h"
#include "base/text/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/help/HelpMgr.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/chapter/StageArt.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/ui/JApp.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/widgets/ImageToggleGroup.h"

namespace {

constexpr int Hell = 3;
constexpr Vec2 MapMargin{110, 300};
// How far below the last node the view begins, and how near the top it snaps there.
constexpr float LookBehind = 144, TopReach = 360;

JDungeonData& Run() {
    return *JDungeonData::Instance;
}

bool IsCleared(const DungeonNode& node) {
    return Contains(Run().Cleared, node.idx);
}

// With nothing selected, the whole first floor is open. A selected node that is not cleared yet is
// the sole choice, so a stage once entered must be won before moving on; once it is cleared, its
// neighbours open instead.
bool IsPlayable(const DungeonNode& node, const Shared<DungeonNode>& selected) {
    if (!selected) return node.depth == 0;
    return IsCleared(*selected) ? Contains(selected->neighbor, node.idx) : node.idx == selected->idx;
}

// The way taken so far, and the ways on from its end.
bool IsLit(const DungeonNode& from, const DungeonNode& to, const Shared<DungeonNode>& selected) {
    if (!IsCleared(from)) return false;
    // If node 3 is cleared and selected, its paths to 5 and 6 are both lit. Once 5 is selected, 3
    // to 5 stays lit as the way to the selected node, while 3 to 6 goes dark.
    return IsCleared(to) || (selected && (selected->idx == from.idx || selected->idx == to.idx));
}

// A node that is converted already draws again, which keeps the sequence the same from visit to visit.
void ConvertNodes(LimitedEvent event, DungeonType eventType, bool (*draw)()) {
    if (!LimitedEventData::IsRunning(event)) return;
    // In chapter 1 at difficulty 1, the nodes at depth 0 and 1 keep their type; elsewhere no floor
    // is spared.
    const int sparedFloors = Run().CurDiff == 1 && Run().CurChapter() == 1 ? 2 : 0;
    // The run's own seed makes the draws repeat at each visit. They also depend on the order of
    // Nodes, so that order must stay the same.
    Random::InitState(Run().DungeonRandomSeed);
    for (const Shared<DungeonNode>& node : Run().Nodes) {
        const bool takesPart = IsBonusType(node->type) || node->type == DungeonType::random || node->type == eventType;
        // draw() stands last so that a node which is passed over uses up no number. Calling it
        // earlier would shift the sequence and convert other nodes.
        if (!takesPart || node->depth < sparedFloors || !draw()) continue;
        // Without this, AddIcon() would go on hiding the node behind the random icon instead of
        // showing the event's.
        node->random = false;
        node->type = eventType;
    }
    // Seeds the shared generator afresh, or whatever draws next would follow from the run's seed.
    Random::InitState(Common::JRandom::GetRandomSeed());
}

} // namespace

void UI_Dungeon::RandomChristmas() {
    ConvertNodes(LimitedEvent::xmas_dungeon, DungeonType::christmas, [] { return Random::Range(0, 2) == 1; });
}

void UI_Dungeon::RandomMagicJewellery() {
    ConvertNodes(LimitedEvent::magic_dungeon, DungeonType::magic_jewellery, [] { return Random::Value() <= 0.5f; });
}

void UI_Dungeon::SetStageOffsetWithResolution() {
    StageOffset = {Common::JApp::GetAdderHalfWidth(), 0};
}

bool UI_Dungeon::Init() {
    // Comes before the icons and paths, whose positions add StageOffset.
    SetStageOffsetWithResolution();
    // Without a record there is no map to build, and the result is still true.
    if (!JDungeonData::Instance) return true;
    const Shared<DungeonNode> selected = Run().FindNode(Run().Selected);
    RandomChristmas();
    RandomMagicJewellery();

    Vec2 extent;
    for (const Shared<DungeonNode>& node : Run().Nodes)
        extent = {Max(extent.X, node->pos.X), Max(extent.Y, node->pos.Y)};
    // Leaves room beyond the outermost nodes: with the furthest at 500 across and 2000 up, the
    // content is 610 by 2300.
    SizeX = extent.X + MapMargin.X;
    SizeY = extent.Y + MapMargin.Y;
    // Nodes are placed from the lower left corner, and the map does not scroll sideways.
    StageContent->Rect().Set({}, {}, {}, {}, {SizeX, SizeY});

    for (const Shared<DungeonNode>& node : Run().Nodes) {
        AddIcon(*node, selected);
        AddPaths(*node, selected);
    }
    // Needs SizeY from above. On the first floor, or with nothing selected, the start position is
    // left as it was.
    if (selected && selected->depth >= 1) AimAt(*selected);
    return true;
}

void UI_Dungeon::AddIcon(const DungeonNode& node, const Shared<DungeonNode>& selected) {
    const bool cleared = IsCleared(node), playable = IsPlayable(node, selected);
    // A random node gives away its real type once it is selected or cleared.
    const bool isSecret = node.random && !cleared && !(selected && selected->idx == node.idx);
    const Ref<UI_IconDungeon> icon = isSecret ? MakeRandomStage() : MakeStage(node.type);
    icon->Object().Name = playable && !cleared ? "OpenNode" : "Node";
    icon->Floor = node.depth;
    icon->Object().SetLocalPosition(node.pos + StageOffset);
    icon->ButtonDungeon->OnClick.Add([] { HelpMgr::Instance->RemoveFingerAll(); });
    icon->Init(node.idx, playable, cleared, node.type);
    icon->ButtonDungeon->OnClick.Add({this, [this, icon] { ActionWithStart(icon); }});

    DungeonIcons.push_back(icon);
    if (playable) EnableIconCandidates.push_back(icon);
    // Depth counts from 0, so a cleared node at depth 2 means three floors done. Max() makes the
    // order of the nodes irrelevant.
    if (cleared) CurFloor = Max(CurFloor, node.depth + 1);
}

void UI_Dungeon::AddPaths(const DungeonNode& node, const Shared<DungeonNode>& selected) {
    for (int i = 0; i < Count(node.neighbor); ++i) {
        const Shared<DungeonNode> next = Run().FindNode(node.neighbor[i]);
        StageArt::MakePath(ResPathes, node, i, StageContent)
            ->Init(IsLit(node, *next, selected), node.pos + StageOffset, next->pos + StageOffset);
    }
}

Ref<UI_IconDungeon> UI_Dungeon::MakeStage(DungeonType type) const {
    // Points at one of this screen's own icon templates, or is null for a type that has none.
    // Throwing then stops the map from being built with a node missing.
    const Ref<UI_IconDungeon>* icon = StageArt::IconFor(*this, type);
    if (!icon) throw std::out_of_range(Format("no icon for node type {0}", int(type)));
    return Instantiate(*icon, StageContent);
}

Ref<UI_IconDungeon> UI_Dungeon::MakeRandomStage() const {
    return Instantiate(ResStageRandom, StageContent);
}

void UI_Dungeon::AimAt(const DungeonNode& node) {
    FirstPosX = node.pos.X;
    // With SizeY 2300, a node at 2000 lies above 1940 and gives 2300, the very top; one at 1000
    // gives 856, and one at 100 gives 0 rather than a negative position.
    FirstPosY = node.pos.Y > SizeY - TopReach ? SizeY : Max(node.pos.Y - LookBehind, 0.f);
}

void UI_Dungeon::ActionWithStart(const Ref<UI_IconDungeon>& icon) {
    InitTimer();
    // Tapping a cleared node still counts as a touch for the idle timer, but starts nothing.
    if (icon->IsCleared) return;
    ModeScreens::FloatCost(*EffectStart, icon->Object());
    for (const Ref<UI_IconDungeon>& other : EnableIconCandidates)
        if (other != icon) other->Deselect();
}

void UI_Dungeon::InitIndicater() {
    const Ref<SceneObject> blackOuts = Object().Root().FindDescendant("BlackOuts");
    if (!blackOuts) return;
    indicaters = blackOuts->Children();
    for (const Ref<SceneObject>& indicater : indicaters)
        indicater->SetActive(false);
}

void UI_Dungeon::InitMaps() {
    EffectStart->Object().SetActive(false);
    CurChapter = Run().CurChapter();
    // Chapters count from 1, the backgrounds from 0.
    for (const Ref<Image>& image : MapImages)
        image->SetSprite(At(BgByChapter, CurChapter - 1));
    const bool hasElement = Run().CurDiff == Hell;
    ToggleAttributes->Object().SetActive(hasElement);
    if (hasElement) ToggleAttributes->SetImageByAttribute(Tables::GetChapterInfo(CurChapter, Hell)["attr"]);
}

void UI_Dungeon::UpdateBgRect() {
    // The background follows the map's scroll height. The clamp keeps it within its own range if
    // the map is pulled past an end.
    RectBG->SetNormalizedY(Clamp(Rect->NormalizedPosition().Y, 0.f, 1.f));
}
