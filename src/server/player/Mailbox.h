// The player's mails and the trigger mails that every player is offered, in the form in which the game reads them:
// an object from mail id to mail. A mail holds its texts ("cont_ko" to "cont_tr"), its times in epoch milliseconds
// ("cat" created, "lat" the recent-login condition, "exat" expiry), the amounts that it pays and "read".
#pragma once

#include "server/player/Profile.h"

namespace Server::Mailbox {

// The player's own mails that have not expired. Expired ones are dropped.
Value Mails(Profile& player);
// The trigger mails that have not expired. Which of them the player has read is in the user's "rtmails".
Value TriggerMails(const Call& call);

void Send(Profile& player, const Value& mail);
void SendToAll(const Call& call, const Value& mail);

// Pays out a mail once and marks it read, or refuses.
void Read(Profile& player, const std::string& id, bool isTrigger);

} // namespace Server::Mailbox
