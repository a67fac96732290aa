// Block ciphers (CBC with PKCS#7 padding) and hashes. Bytes travel in std::string.
// A key or vector of the wrong length, or data that does not decipher, throws std::runtime_error.
#pragma once

#include <string>
#include <string_view>

// The key and the initial vector have 16 bytes.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The key and the initial vector have 8 bytes.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Sha256(std::string_view bytes);
// 32 bytes of scrypt, for passwords. Time and memory grow as 2 to the power of the cost.
std::string Scrypt(std::string_view password, std::string_view salt, int cost);
// From the system's secure source, whatever a test has fixed.
std::string SecureRandomBytes(int count);
// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);
