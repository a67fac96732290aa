#include "game/modes/stages/UI_Stage.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(UI_Stage, Component, ChapterId, ChapterTitle)

void UI_Stage::OnStart() {
    const TableRow row = Tables::Get("chapter", ChapterId);
    ChapterTitle->SetText(
        Format("{0} ~{1}", OrvikTrans::ConvertStr(row["t_name"]), OrvikTrans::ConvertStr(row["t_desc"])));
    JGamePlay::Instance->CurChapter = ChapterId;
}
