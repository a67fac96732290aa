// The two ciphers that keep casual eyes out of the game's data: AES for texts and save files, DES for the table assets.
// Texts use the main pass phrase, which the login reply replaces, or the soft one when they are needed before that.
// Whatever does not decipher throws.
#pragma once

#include "game/framework/Singleton.h"

#include <optional>

namespace Common {

class JSecurity : public SingletonAllTime<JSecurity> {
public:
    // The main pass phrase.
    std::string Key;

    static std::string _GetKey();
    static std::string _GetSoftKey();
    static std::string TableKey();

    // Nothing gives nothing.
    static std::optional<std::string> EncryptStr(const std::optional<std::string>& str, bool useSoftKey = false);
    static std::optional<std::string> DecryptStr(const std::optional<std::string>& str, bool useSoftKey = false);
    // The cipher text is Base64.
    static std::string _Encrypt(std::string_view textToEncrypt, std::string_view key);
    static std::string _Decrypt(std::string_view textToDecrypt, std::string_view key);

    // The text of a table asset such as "Table/encrypt_enemy".
    static std::string DecryptFileForRead(std::string_view sInputFilename);
    // For tools: these take paths on the disk.
    static void EncryptFile(const std::string& sInputFilename, const std::string& sOutputFilename);
    static void DecryptFileForWrite(const std::string& sInputFilename, const std::string& sOutputFilename);

private:
    void OnCreate() override;
};

} // namespace Common
