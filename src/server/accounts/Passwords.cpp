/*
 * Turns a password into one text that carries its own cost and salt, and checks a password by
 * hashing it again with both.
 */
#include "server/accounts/Passwords.h"

#include "base/bytes/Cipher.h"
#include "base/math/Numeric.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

namespace Server::Passwords {
namespace {

constexpr int SaltBytes = 16;

std::string HashWithSalt(std::string_view password, std::string_view salt, int cost) {
    return Format("scrypt${0}${1}${2}", cost, salt, ToHex(Scrypt(password, salt, cost)));
}

} // namespace

std::string Hash(std::string_view password, int cost) {
    return HashWithSalt(password, ToHex(SecureRandomBytes(SaltBytes)), cost);
}

bool Matches(std::string_view password, std::string_view hash) {
    const std::vector<std::string> fields = Split(hash, '$');
    // In "scrypt$15$ab$cd" field 1 is the cost 15 and field 2 the salt "ab"; the rehash must
    // rebuild the whole text.
    return SecretsEqual(hash, HashWithSalt(password, At(fields, 2), ParseInt(At(fields, 1))));
}

} // namespace Server::Passwords
