#pragma once

#include <string>
#include <string_view>

// Passwords are kept only as salted scrypt hashes. A hash names its own cost, so the cost can be raised later.
namespace Server::Passwords {

// The work is 2 to the power of the cost.
constexpr int DefaultCost = 15;

std::string Hash(std::string_view password, int cost);
bool Matches(std::string_view password, std::string_view hash);

} // namespace Server::Passwords
