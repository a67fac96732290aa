#pragma once

#include "base/data/Enum.h"
#include "services/Handler.h"

#include <optional>
#include <string>

ENUM(AuthError, Blocked = -1, None = 0, Failure, UserDisabled, EmailAlreadyInUse, CredentialAlreadyInUse, InvalidEmail,
     WrongPassword, UserNotFound, WeakPassword, Cancelled, InvalidCredential, NoSignedInUser, NetworkRequestFailed,
     StorageUnavailable, StorageFull, StorageReadOnly)

struct AuthUser {
    std::string UserId;
    std::string Email;
    std::string DisplayName;
    std::string ProviderId;
    bool IsAnonymous = false;
};

// Proof of who someone is, from one sign-in provider.
struct AuthCredential {
    static constexpr const char* EmailProvider = "password";
    static constexpr const char* GameServicesProvider = "game_services";
    static constexpr const char* GameCenterProvider = "game_center";
    static constexpr const char* SocialProvider = "social";

    std::string ProviderId;
    std::string Secret; // the password, access code or token
    std::string Email;  // for the e-mail provider only
};

struct AuthResult {
    AuthError Error = AuthError::None;
    std::string Message;
    AuthUser User;

    bool Succeeded() const { return Error == AuthError::None; }
};

// Signs players in to the backend, and keeps the signed-in user from one run to the next.
class AuthService {
public:
    using Done = Handler<void(const AuthResult&)>;

    virtual ~AuthService() = default;

    virtual std::optional<AuthUser> CurrentUser() const = 0;
    // Why the session that this device kept from an earlier run could not be resumed, when its storage failed; None
    // when there was none, when it resumed, or when it ended for another reason.
    virtual AuthError ResumeError() const { return AuthError::None; }
    // Why the session of the last sign-in is not kept on this device for the next run, when its disk refused it
    // (StorageFull or StorageReadOnly); None once kept.
    virtual AuthError KeepError() const { return AuthError::None; }
    // The session of a guest account that this device signed in, which proves to the backend that the device holds
    // the guest; empty when this device never played as that guest.
    virtual std::string GuestSession(const std::string& userId) const = 0;

    virtual void CreateUser(const std::string& email, const std::string& password, Done done) = 0;
    virtual void SignIn(const AuthCredential& credential, Done done) = 0;
    virtual void SignInAnonymously(Done done) = 0;
    virtual void SignOut() = 0;

    // These act on the current user.
    virtual void Link(const AuthCredential& credential, Done done) = 0;
    virtual void Unlink(const std::string& providerId, Done done) = 0;
    virtual void DeleteUser(Done done) = 0;
};
