// What every event page does with the reply of a claim, an exchange or a transmutation: the player-data objects
// applied in the page's order, the lobby's start button, the dots of the hub or of the lobby's event menu, and the
// rewards popup. Also the tooltip of a reward key, which the pages open from their rows' description buttons.
#pragma once

#include "engine/scene/Ref.h"

#include <initializer_list>
#include <string>
#include <string_view>

class Button;
class Value;

namespace EventReplies {

// The reply keys "user", "events", "lumen_data", "equipments", "pets", "costumes", "limited_event_value" and
// "mails", each applied when present, in the order given.
void Apply(const Value& reply, std::initializer_list<std::string_view> keys);
void RefreshLobbyStart();
// The hub's dots when the hub exists, otherwise the lobby's event menu.
void RefreshDots();
// The reply's "rewards" list, when it has one.
void ShowRewards(const Value& reply);
// The tooltip of table "item_desc" for a reward key, at the button moved down by `drop` (up for a negative one);
// nothing for a key without a "t_title".
void ShowDescription(const std::string& key, const Ref<Button>& button, float drop = 1);

} // namespace EventReplies
