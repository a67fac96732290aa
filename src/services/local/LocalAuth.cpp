/*
 * Signs players in against the server behind ServerLink, and keeps the session in memory and in
 * DeviceStorage. The constructor resumes a stored token at once. Later account changes go through
 * Request, which runs them on the server, hands a new session to Keep and only then calls the
 * caller's handler. Guest sessions are filed separately when the player leaves them, so that
 * GuestSession can still find them.
 */
#include "services/local/LocalAuth.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "services/local/Courier.h"
#include "services/local/ServerLink.h"
#include "services/local/device/DeviceStorage.h"

#include <cerrno>

using Server::Accounts;
using Server::Session;

namespace {

constexpr std::string_view TokenKey = "session";
// The sessions of the guests that this device has left, by account id.
constexpr std::string_view GuestsKey = "guests";

AuthUser ToUser(const Server::Account& account) {
    return {
        .UserId = account.Id, .Email = account.Email, .ProviderId = account.Provider, .IsAnonymous = account.IsGuest};
}

Server::Credential ToServer(const AuthCredential& credential) {
    return {credential.ProviderId, credential.Secret, credential.Email};
}

AuthError StorageError(const Server::DatabaseError& error) {
    switch (error.Why) {
    case Server::DatabaseError::Cause::Full: return AuthError::StorageFull;
    case Server::DatabaseError::Cause::ReadOnly: return AuthError::StorageReadOnly;
    case Server::DatabaseError::Cause::Damaged:
    case Server::DatabaseError::Cause::Unavailable: break;
    }
    return AuthError::StorageUnavailable;
}

// What the device's disk said when it refused a value.
AuthError StorageError(int systemError) {
    switch (systemError) {
    case 0: return AuthError::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return AuthError::StorageFull;
    case EROFS:
    case EACCES:
    case EPERM: return AuthError::StorageReadOnly;
    default: return AuthError::None;
    }
}

// Get rethrows what the server's work threw, and the catch clauses sort it by type. std::exception
// stays last, since it would also catch the specific types derived from it.
AuthResult ToResult(const Outcome<Session>& outcome) {
    try {
        return {.User = ToUser(outcome.Get().User)};
    } catch (const Server::AccountRefusal& refusal) {
        // Translated by name, not by number: the two enums may differ in order, but each refusal's
        // name must exist in AuthError.
        return {ParseEnum<AuthError>(EnumName(refusal.Error)), EnumName(refusal.Error)};
    } catch (const Server::DatabaseError& error) {
        return {StorageError(error), error.what()};
    } catch (const ConnectionLost& error) {
        return {AuthError::NetworkRequestFailed, error.what()};
    } catch (const std::exception& error) {
        return {AuthError::Failure, error.what()};
    }
}

} // namespace

LocalAuth::LocalAuth(ServerLink& server, DeviceStorage& storage) : server(server), storage(storage) {
    Resume();
}

void LocalAuth::Resume() {
    const std::string token = ToText(storage.Get(TokenKey));
    if (token.empty()) return;
    // The player is told what failed, and asked to sign in. The token stays for a better day.
    try {
        // RunNow finishes before the constructor does, so CurrentUser can be asked straight away.
        // If Authenticate throws, session is not assigned and nobody is signed in.
        server.RunNow([&](Server::Host& host) { session = {token, host.Accounts().Authenticate(token)}; });
    } catch (const Server::DatabaseError& error) {
        resumeError = StorageError(error);
        Log::Warning(Format("[auth] cannot resume the session: {0}", error.what()));
    } catch (...) {
        Log::Warning(Format("[auth] cannot resume the session: {0}", ErrorText(std::current_exception())));
    }
}

std::optional<AuthUser> LocalAuth::CurrentUser() const {
    return Token().empty() ? std::nullopt : std::optional(ToUser(session.User));
}

std::string LocalAuth::GuestSession(const std::string& userId) const {
    // The guest playing now may not be in the stored list yet, since KeepGuest runs only when a
    // guest is left.
    if (session.User.IsGuest && session.User.Id == userId) return session.Token;
    return ToText(storage.Get(GuestsKey)[userId].Or(""));
}

void LocalAuth::CreateUser(const std::string& email, const std::string& password, Done done) {
    Request(Operation::CreateUser, [=](Accounts& accounts) { return accounts.SignUp(email, password); }, done);
}

void LocalAuth::SignIn(const AuthCredential& credential, Done done) {
    Request(Operation::SignIn, [=](Accounts& accounts) { return accounts.SignIn(ToServer(credential)); }, done);
}

void LocalAuth::SignInAnonymously(Done done) {
    Request(Operation::SignIn, [](Accounts& accounts) { return accounts.SignInAsGuest(); }, done);
}

// A guest's session stays open, and on the device: it is the only way back to the guest's progress.
void LocalAuth::SignOut() {
    // Copies the token, because Keep({}) below clears it from session.
    const auto endSession = [token = Token()](Server::Host& host) {
        host.Accounts().SignOut(token);
        return true;
    };
    if (!session.User.IsGuest) {
        server.Ask(Operation::SignOut, endSession, [](const Outcome<bool>& outcome) {
            if (outcome.Exception) Log::Warning("[auth] the session stays open: " + ErrorText(outcome.Exception));
        });
    }
    // Signs out on the device without waiting for the server. For a guest, this also files the
    // session under GuestsKey.
    Keep({});
}

void LocalAuth::Link(const AuthCredential& credential, Done done) {
    // Authenticate finds the account by its token, and the same token goes back with the updated
    // user.
    const auto link = [credential, token = Token()](Accounts& accounts) {
        return Session{token, accounts.Link(accounts.Authenticate(token).Id, ToServer(credential))};
    };
    Request(Operation::Link, link, done);
}

void LocalAuth::Unlink(const std::string& providerId, Done done) {
    const auto unlink = [providerId, token = Token()](Accounts& accounts) {
        accounts.Unlink(accounts.Authenticate(token).Id, providerId);
        // Authenticates again to return the user as it is after the change.
        return Session{token, accounts.Authenticate(token)};
    };
    Request(Operation::Unlink, unlink, done);
}

void LocalAuth::DeleteUser(Done done) {
    const auto remove = [token = Token()](Accounts& accounts) {
        accounts.Delete(accounts.Authenticate(token).Id);
        return Session{};
    };
    Request(Operation::DeleteUser, remove, done);
}

// A failure leaves session as it was. This object must still exist when the answer arrives, and so
// must the text of operation, which is held by pointer: pass one of the Operation constants.
void LocalAuth::Request(const char* operation, Change change, Done done) {
    const auto work = [change](Server::Host& host) {
        Accounts accounts = host.Accounts();
        return host.Transact([&] { return change(accounts); });
    };
    server.Ask(operation, work, [this, operation, done](const Outcome<Session>& outcome) {
        if (!outcome.Exception) {
            // A deleted guest is gone for good.
            if (operation == std::string_view(Operation::DeleteUser)) session = {};
            // Runs before done, so the handler finds the new user in CurrentUser. Without the
            // reset above, deleting guest "g1" would look like leaving it, as the ids "g1" and ""
            // differ, and its dead token would be filed.
            Keep(outcome.Result);
        }
        done(ToResult(outcome));
    });
}

void LocalAuth::Keep(const Session& newSession) {
    // Must come before session is overwritten. Going from guest "g1" to account "u2" files the
    // guest; a change that keeps the id, such as a refreshed user, does not.
    if (session.User.IsGuest && !session.Token.empty() && newSession.User.Id != session.User.Id) KeepGuest(session);
    session = newSession;
    keepError = StorageError(storage.Set(TokenKey, session.Token));
}

void LocalAuth::KeepGuest(const Session& guest) {
    const Value kept = storage.Get(GuestsKey);
    // Edits a clone, so that the stored list changes only through Set, and starts a new object
    // when no list is stored.
    const Value guests = kept.IsObject() ? kept.Clone() : Value::Object();
    guests.Set(guest.User.Id, guest.Token);
    storage.Set(GuestsKey, guests);
}
