/*
 * Writes the chapter's title and makes it JGamePlay's current chapter, both once at the start, so
 * ChapterId must be set by then.
 */
#include "game/modes/stages/UI_Stage.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/data/Tables.h"

COMPONENT(UI_Stage, Component, ChapterId, ChapterTitle)

void UI_Stage::OnStart() {
    const TableRow row = Tables::Get("chapter", ChapterId);
    // The chapter's texts as the table holds them, untranslated.
    ChapterTitle->SetText(Format("{0} ~{1}", row["t_name"], row["t_desc"]));
    JGamePlay::Instance->CurChapter = ChapterId;
}
