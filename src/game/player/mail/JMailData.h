// The player's mailbox. Ordinary mail is addressed to the player; trigger mail is offered to everybody, and the client
// keeps what is meant for this account and build. Mails are added and updated but never removed while the game runs.
#pragma once

#include "base/data/Shared.h"
#include "game/framework/Singleton.h"
#include "game/player/mail/MailData.h"

#include <string>
#include <vector>

class Value;

class JMailData : public SingletonAllTime<JMailData> {
public:
    std::vector<Shared<MailData>> Mails;

    // Merges a reply's "mails" or "tmails" object; null does nothing.
    void ApplyData(const Value& data, bool isTriggerMail = false);
    static void ParseWith(MailData& mail, const Value& data);

    // Empty when there is no such mail.
    Shared<MailData> Get(const std::string& id) const;
    bool HasNewMail() const;
    // Newest first.
    void SortMails();
};
