#pragma once

#include "server/accounts/Accounts.h"
#include "services/AuthService.h"

class DeviceStorage;
class ServerLink;

// Sign-in against the embedded server. The session is kept on the device, and resumed when the server still knows it.
class LocalAuth final : public AuthService {
public:
    LocalAuth(ServerLink& server, DeviceStorage& storage);

    // Empty while nobody is signed in.
    const std::string& Token() const { return session.Token; }

    std::optional<AuthUser> CurrentUser() const override;
    AuthError ResumeError() const override { return resumeError; }
    AuthError KeepError() const override { return keepError; }
    std::string GuestSession(const std::string& userId) const override;
    void CreateUser(const std::string& email, const std::string& password, Done done) override;
    void SignIn(const AuthCredential& credential, Done done) override;
    void SignInAnonymously(Done done) override;
    void SignOut() override;
    void Link(const AuthCredential& credential, Done done) override;
    void Unlink(const std::string& providerId, Done done) override;
    void DeleteUser(Done done) override;

private:
    // Runs on the server, and gives the session that holds afterwards.
    using Change = Handler<Server::Session(Server::Accounts&)>;

    void Resume();
    void Request(const char* operation, Change change, Done done);
    void Keep(const Server::Session& newSession);
    void KeepGuest(const Server::Session& guest);

    ServerLink& server;
    DeviceStorage& storage;
    Server::Session session;
    AuthError resumeError = AuthError::None;
    AuthError keepError = AuthError::None;
};
