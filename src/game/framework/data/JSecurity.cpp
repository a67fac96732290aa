/*
 * Runs two separate cipher paths. Texts enter through EncryptStr or DecryptStr, which pick a pass
 * phrase and hand over to _Encrypt or _Decrypt; tables go through DecipherTable, whether they are
 * read as assets or as disk files. The main pass phrase is held by the singleton, so _GetKey needs
 * the instance to exist, while the soft phrase and the table key are looked up in Settings at each
 * call.
 */
#include "game/framework/data/JSecurity.h"

#include "base/bytes/Cipher.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Reflect.h"

COMPONENT(Common::JSecurity, Component)

namespace Common {
namespace {

// The file format uses these bytes as the initial vector too.
std::string KeyBytes(std::string_view passPhrase) {
    // The key is brought to exactly 16 bytes: a phrase of 10 bytes gains 6 zero bytes, and one of
    // 20 loses its last 4. Both directions use this same rule, so changing it makes existing
    // cipher texts unreadable.
    constexpr size_t AesKeyLength = 16;
    std::string bytes(passPhrase);
    bytes.resize(AesKeyLength, '\0');
    return bytes;
}

// No table comes near this; a larger asset is not one of ours, and is not worth reading into memory.
constexpr int64_t LargestTable = 16 << 20;

std::string DecipherTable(std::string_view bytes) {
    const std::string key = JSecurity::TableKey();
    // The table key doubles as the initial vector, as EncryptFile also has it. A wrong key may
    // yield garbage instead of an error, which the UTF-8 check below turns into a failure.
    std::string text(WithoutByteOrderMark(DesDecrypt(bytes, key, key)));
    if (!IsValidUtf8(text)) Fail("the table does not decipher to text");
    return text;
}

} // namespace

void JSecurity::OnCreate() {
    SingletonAllTime::OnCreate();
    Key = Settings::Text("security.main_pass_phrase");
}

std::string JSecurity::_GetKey() {
    return Instance->Key;
}

std::string JSecurity::_GetSoftKey() {
    return Settings::Text("security.soft_pass_phrase");
}

std::string JSecurity::TableKey() {
    return Settings::Text("security.table_key");
}

std::optional<std::string> JSecurity::EncryptStr(const std::optional<std::string>& str, bool useSoftKey) {
    if (!str) return std::nullopt;
    return _Encrypt(*str, useSoftKey ? _GetSoftKey() : _GetKey());
}

std::optional<std::string> JSecurity::DecryptStr(const std::optional<std::string>& str, bool useSoftKey) {
    if (!str) return std::nullopt;
    return _Decrypt(*str, useSoftKey ? _GetSoftKey() : _GetKey());
}

std::string JSecurity::_Encrypt(std::string_view textToEncrypt, std::string_view key) {
    return ToBase64(AesEncrypt(textToEncrypt, KeyBytes(key), KeyBytes(key)));
}

std::string JSecurity::_Decrypt(std::string_view textToDecrypt, std::string_view key) {
    return AesDecrypt(FromBase64(textToDecrypt), KeyBytes(key), KeyBytes(key));
}

std::string JSecurity::DecryptFileForRead(std::string_view sInputFilename) {
    const std::optional<std::string> file = Assets::Find(std::string(sInputFilename) + ".bytes");
    if (!file) Fail("there is no asset {0}", sInputFilename);
    // The size is checked before the read; a file of exactly 16 MiB still passes.
    if (Files::Size(*file) > LargestTable) Fail("{0} is too large to be a table", sInputFilename);
    return DecipherTable(Files::Read(*file));
}

void JSecurity::EncryptFile(const std::string& sInputFilename, const std::string& sOutputFilename) {
    Files::Write(sOutputFilename, DesEncrypt(Files::Read(sInputFilename), TableKey(), TableKey()));
}

void JSecurity::DecryptFileForWrite(const std::string& sInputFilename, const std::string& sOutputFilename) {
    Files::Write(sOutputFilename, DecipherTable(Files::Read(sInputFilename)));
}

} // namespace Common
