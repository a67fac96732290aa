/*
 * Keeps accounts, the identities that sign in to them, and their sessions in three database
 * tables. SignUp and a platform's first sign-in both create a guest, link the credential to it and
 * open a session; a known identity goes straight to OpenSession. Authenticate later leads from a
 * token back to its account. No method opens a transaction, so a caller that needs the several
 * writes of SignUp to succeed or fail together must supply one.
 */
#include "server/accounts/Accounts.h"

#include "base/bytes/Cipher.h"
#include "base/text/Encoding.h"
#include "base/text/Regex.h"
#include "base/text/Strings.h"
#include "server/accounts/Passwords.h"
#include "server/storage/Database.h"

namespace Server {
namespace {

constexpr int TokenBytes = 32;
constexpr size_t MaxEmailLength = 254;

struct Identity {
    std::string AccountId;
    std::string PasswordHash;
};

// Unsalted, so equal input gives an equal digest, which lets a token or platform secret be found
// by a plain equality query.
std::string Digest(std::string_view secret) {
    return ToHex(Sha256(secret));
}

bool IsEmail(const Credential& credential) {
    return credential.Provider == Accounts::EmailProvider;
}

// What a provider knows its user by: the address in lower case, or a digest of the platform's token.
std::string SubjectOf(const Credential& credential) {
    // Other providers are identified by the secret alone, so the same secret leads to the same
    // account each time.
    if (!IsEmail(credential)) {
        if (credential.Provider.empty() || credential.Secret.empty())
            throw AccountRefusal{AccountError::InvalidCredential};
        return Digest(credential.Secret);
    }
    // FindByEmail folds its argument in the same way; a change to one without the other would make
    // stored addresses impossible to find.
    const std::string email = ToLower(Trim(credential.Email));
    if (email.size() > MaxEmailLength || !IsValidUtf8(email) ||
        !Regex(R"(^[^@\s]+@[^@\s.]+(\.[^@\s.]+)+$)").IsMatch(email)) {
        throw AccountRefusal{AccountError::InvalidEmail};
    }
    return email;
}

std::optional<Identity> FindIdentity(Database& database, std::string_view provider, const std::string& subject) {
    Rows rows = database.Query("SELECT account, password_hash FROM identities WHERE provider = ? AND subject = ?",
                               provider, subject);
    if (!rows.Next()) return std::nullopt;
    return Identity{rows.Text(0), rows.Text(1)};
}

// The gate between a lookup and its use: an absent account and a disabled one are refused with
// different errors.
Account Usable(const std::optional<Account>& account) {
    if (!account) throw AccountRefusal{AccountError::NoSignedInUser};
    if (account->IsDisabled) throw AccountRefusal{AccountError::UserDisabled};
    return *account;
}

} // namespace

Session Accounts::SignUp(const std::string& email, const std::string& password) {
    return OpenSession(Link(CreateGuest(), {std::string(EmailProvider), password, email}).Id);
}

Session Accounts::SignIn(const Credential& credential) {
    const std::optional<Identity> identity = FindIdentity(database, credential.Provider, SubjectOf(credential));
    // An e-mail address must already be signed up and its password must match. A platform
    // credential has no password to compare, and an unknown one creates its account below.
    if (IsEmail(credential)) {
        if (!identity) throw AccountRefusal{AccountError::UserNotFound};
        if (!Passwords::Matches(credential.Secret, identity->PasswordHash)) {
            throw AccountRefusal{AccountError::WrongPassword};
        }
    }
    return OpenSession(identity ? identity->AccountId : Link(CreateGuest(), credential).Id);
}

Session Accounts::SignInAsGuest() {
    return OpenSession(CreateGuest());
}

void Accounts::SignOut(const std::string& token) {
    database.Execute("DELETE FROM sessions WHERE token_hash = ?", Digest(token));
}

Account Accounts::Authenticate(const std::string& token) const {
    Rows rows = database.Query("SELECT account FROM sessions WHERE token_hash = ?", Digest(token));
    // An unknown token and a session whose account is gone both end as NoSignedInUser.
    return Usable(rows.Next() ? Find(rows.Text(0)) : std::nullopt);
}

std::optional<Account> Accounts::Find(const std::string& id) const {
    Rows row = database.Query("SELECT is_guest, is_disabled, created_at FROM accounts WHERE id = ?", id);
    if (!row.Next()) return std::nullopt;
    Account account{.Id = id, .IsGuest = row.Int(0) != 0, .IsDisabled = row.Int(1) != 0, .CreatedAt = row.Int64(2)};

    Rows identities = database.Query("SELECT provider, subject FROM identities WHERE account = ? ORDER BY rowid", id);
    // The last row wins, so Provider names the identity with the highest rowid, while Email is
    // kept from the e-mail identity wherever it stands in the order.
    while (identities.Next()) {
        account.Provider = identities.Text(0);
        if (account.Provider == EmailProvider) account.Email = identities.Text(1);
    }
    return account;
}

std::optional<Account> Accounts::FindByEmail(const std::string& email) const {
    const std::optional<Identity> identity = FindIdentity(database, EmailProvider, ToLower(Trim(email)));
    return identity ? Find(identity->AccountId) : std::nullopt;
}

Account Accounts::Link(const std::string& id, const Credential& credential) {
    const std::string subject = SubjectOf(credential);
    const bool isEmail = IsEmail(credential);
    // Length is counted in UTF-16 units, so a character outside the basic plane counts as two. The
    // check is made on linking, not on sign-in.
    if (isEmail && Utf16Length(credential.Secret) < MinPasswordLength) throw AccountRefusal{AccountError::WeakPassword};
    // The search covers all accounts, this one included, so linking the same credential twice is
    // refused as well.
    if (FindIdentity(database, credential.Provider, subject)) {
        throw AccountRefusal{isEmail ? AccountError::EmailAlreadyInUse : AccountError::CredentialAlreadyInUse};
    }
    database.Execute("INSERT INTO identities (provider, subject, account, password_hash) VALUES (?, ?, ?, ?)",
                     credential.Provider, subject, id, isEmail ? Passwords::Hash(credential.Secret, passwordCost) : "");
    database.Execute("UPDATE accounts SET is_guest = 0 WHERE id = ?", id);
    return Usable(Find(id));
}

// Only identity rows go. The guest flag and open sessions stay as they are.
void Accounts::Unlink(const std::string& id, const std::string& provider) {
    database.Execute("DELETE FROM identities WHERE account = ? AND provider = ?", id, provider);
}

// Sessions are not deleted, but Authenticate checks the flag at each call, so disabling takes
// effect on the next request and enabling makes the old tokens work again.
void Accounts::SetDisabled(const std::string& id, bool disabled) {
    database.Execute("UPDATE accounts SET is_disabled = ? WHERE id = ?", disabled, id);
}

void Accounts::Delete(const std::string& id) {
    database.Execute("DELETE FROM accounts WHERE id = ?", id);
}

std::string Accounts::CreateGuest() {
    // 14 random bytes make an id of 28 hex digits.
    constexpr int IdBytes = 14;
    const std::string id = ToHex(SecureRandomBytes(IdBytes));
    database.Execute("INSERT INTO accounts (id, is_guest, created_at) VALUES (?, 1, ?)", id, now);
    return id;
}

Session Accounts::OpenSession(const std::string& id) {
    // The account is checked while the session is being built, before the insert, so a disabled or
    // absent account leaves no session row. Only the token's digest is stored; the token itself
    // exists just in the returned Session.
    const Session session{ToHex(SecureRandomBytes(TokenBytes)), Usable(Find(id))};
    database.Execute("INSERT INTO sessions (token_hash, account) VALUES (?, ?)", Digest(session.Token), id);
    return session;
}

} // namespace Server
