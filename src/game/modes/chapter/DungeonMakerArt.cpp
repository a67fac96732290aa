/*
 * Draws the map maker's test map into a content object: one pass over the nodes places each icon
 * and the lines to its neighbours. DungeonMaker::DrawTestMap reaches it through the hook filled at
 * the end.
 */
#include "base/Hooks.h"
#include "base/data/Lists.h"
#include "game/battle/flow/chapter/DungeonMaker.h"
#include "game/modes/chapter/StageArt.h"

namespace {

Ref<UI_IconDungeon> MakeStage(const DungeonMaker& maker, DungeonType type, const Ref<SceneObject>& content) {
    // The test map knows fewer kinds than the chapter's: the rest show as monsters.
    const Ref<SceneObject>* icon = StageArt::IconFor(maker, type);
    return Instantiate(icon ? *icon : maker.ResStageNormal, content)->GetComponent<UI_IconDungeon>();
}

void DrawTestMap(const DungeonMaker& maker, const Ref<SceneObject>& content) {
    for (const Shared<DungeonNode>& node : maker.Nodes) {
        const Ref<UI_IconDungeon> icon =
            node->random ? Instantiate(maker.ResStageRandom, content)->GetComponent<UI_IconDungeon>()
                         : MakeStage(maker, node->type, content);
        icon->Object().SetLocalPosition(node->pos);
        icon->Init(node->idx, true, false, node->type);

        // The neighbor list holds indices into maker.Nodes. A line needs just the far node's
        // position, so that node's icon need not exist yet.
        for (int i = 0; i < Count(node->neighbor); ++i)
            StageArt::MakePath(maker.ResPathes, *node, i, content)
                ->Init(true, node->pos, At(maker.Nodes, node->neighbor[i])->pos);
    }
}

} // namespace

FILL_HOOK(DungeonMaker::DrawTestMap, DrawTestMap)
