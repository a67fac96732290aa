// What the game does with the reply of "login".
#pragma once

class Value;

namespace LoginReply {

// Fills every record of the player's, in the order in which they depend on each other.
void ApplySnapshot(const Value& reply);
// Afterwards: reports the login, greets a new player, and starts the ads and the chat.
void BeginSession(const Value& reply);

} // namespace LoginReply
