/*
 * Helpers without state that icon classes call while they draw or answer a tap. They change only
 * the widgets handed to them, and take tooltip and option texts from the tables and from
 * EquipmentInfo.
 */
#include "game/ui/icons/IconParts.h"

#include "base/text/Format.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/ui/UI_PopupHelp.h"

namespace Icons {

void ShowText(const Ref<Text>& label, const std::string& text) {
    // The label is switched on even for an empty text, so a caller that wants it hidden must hide
    // it afterwards.
    Show(label, true);
    if (label) label->SetText(text);
}

std::string PlusAmount(int amount) {
    return Format(" +{0:N0}", amount);
}

void Disable(Button& button, std::initializer_list<Ref<Graphic>> parts) {
    constexpr Color Dimmed{0.4f, 0.4f, 0.4f, 0.7f};
    // Nothing here undoes this: the button stays off and the parts keep the dimmed colour until
    // other code sets them back.
    button.Interactable = false;
    for (const Ref<Graphic>& part : parts)
        if (part) part->Color = Dimmed;
}

void Explain(Vec3 position, const std::string& table, const std::string& row, const std::string& titleColumn,
             bool onFront) {
    JSoundMgr::Instance()->PlayButtonClick();
    UI_PopupHelp::Instance->ShowWithConvertStr(true, position, Tables::GetAsString(table, row, titleColumn),
                                               Tables::GetAsString(table, row, "t_desc"), false, onFront);
}

void ShowOptions(const EquipData& item, Text& main, const std::vector<Ref<SceneObject>>& rows,
                 const std::vector<Ref<Text>>& labels) {
    main.SetText(Common::EquipmentInfo::GetMainOptionDesc(item));
    const std::vector<int> options = item.ops.Keys();
    for (size_t i = 0; i < rows.size(); ++i) {
        // With two options and three rows the third row is hidden; with more options than rows the
        // rest are left out. Each row in use needs a label at the same index, or at() throws.
        Show(rows[i], i < options.size());
        if (i < options.size()) labels.at(i)->SetText(Common::EquipmentInfo::GetSubOptionDesc(item, options[i]));
    }
}

} // namespace Icons
