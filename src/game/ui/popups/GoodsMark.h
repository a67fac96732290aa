#pragma once

// The marks that a popup's price button can show, as indexes for JPopup::SetActiveGoodsMark.
namespace GoodsMark {

enum : int { Gems, Gold, MagicStones, Money, Ad, BossPoints };

} // namespace GoodsMark
