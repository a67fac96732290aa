#pragma once

#include "base/data/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

class Database;

ENUM(AccountError, UserDisabled, EmailAlreadyInUse, CredentialAlreadyInUse, InvalidEmail, WrongPassword, UserNotFound,
     WeakPassword, InvalidCredential, NoSignedInUser)

// Thrown when a sign-in, a sign-up or a link is turned down.
struct AccountRefusal {
    AccountError Error;
};

struct Account {
    std::string Id;
    std::string Email;
    std::string Provider;
    bool IsGuest = false;
    bool IsDisabled = false;
    int64_t CreatedAt = 0;
};

struct Credential {
    std::string Provider;
    std::string Secret;
    std::string Email;
};

// The token stands for the account in every later request. The server keeps only its hash.
struct Session {
    std::string Token;
    Account User;
};

// Who the players are and how they prove it. An account has any number of identities, one for each way to sign in;
// a guest has none.
class Accounts {
public:
    static constexpr std::string_view EmailProvider = "password";
    static constexpr int MinPasswordLength = 6;

    Accounts(Database& database, int64_t now, int passwordCost)
        : database(database), now(now), passwordCost(passwordCost) {}

    Session SignUp(const std::string& email, const std::string& password);
    // A platform's credential that is new here gets a new account.
    Session SignIn(const Credential& credential);
    Session SignInAsGuest();
    void SignOut(const std::string& token);

    // The account of a session. Throws AccountRefusal for an unknown token or a disabled account.
    Account Authenticate(const std::string& token) const;

    std::optional<Account> Find(const std::string& id) const;
    std::optional<Account> FindByEmail(const std::string& email) const;

    Account Link(const std::string& id, const Credential& credential);
    void Unlink(const std::string& id, const std::string& provider);
    void SetDisabled(const std::string& id, bool disabled);
    // Everything that refers to the account goes with it.
    void Delete(const std::string& id);

private:
    std::string CreateGuest();
    Session OpenSession(const std::string& id);

    Database& database;
    int64_t now;
    int passwordCost;
};

} // namespace Server
