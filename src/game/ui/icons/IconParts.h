// Small things that every icon does. A part that a template leaves out is skipped.
#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/ui/Parts.h"

class Button;
class Graphic;
class Text;
struct EquipData;

namespace Icons {

inline constexpr Vec3 TooltipAbove{0, 1.5f};

using Ui::Show;
void ShowText(const Ref<Text>& label, const std::string& text);
// " +1,250"
std::string PlusAmount(int amount);
// Stops the button and dims the parts.
void Disable(Button& button, std::initializer_list<Ref<Graphic>> parts);

// Clicks, and opens the tooltip with a table row's title and "t_desc".
void Explain(Vec3 position, const std::string& table, const std::string& row, const std::string& titleColumn,
             bool onFront);
// One line for each sub option, as far as there are lines.
void ShowOptions(const EquipData& item, Text& main, const std::vector<Ref<SceneObject>>& rows,
                 const std::vector<Ref<Text>>& labels);

} // namespace Icons
