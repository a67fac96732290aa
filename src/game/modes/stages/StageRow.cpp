/*
 * Joins a row of the stage table with the player's progress and energy, which are read from JUser
 * at each call and not stored.
 */
#include "game/modes/stages/StageRow.h"

#include "base/text/Format.h"
#include "engine/widgets/Text.h"
#include "game/framework/data/Tables.h"
#include "game/player/profile/JUser.h"

StageRow::StageRow(int sid) : row(Tables::Get("stage").Row(sid)) {}

int StageRow::Progress() {
    return JUser::Instance->MaxStage();
}

void StageRow::ShowEnergy(Text& label) const {
    label.SetText(ToText(Energy()));
    label.Color = JUser::Instance->IsEnoughEnergy(Energy()) ? Color(0, 1, 0) : Color(1, 0, 0);
}
