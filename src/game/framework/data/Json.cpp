/*
 * Joins the JSON form of a Value to the ciphers of JSecurity.
 */
#include "game/framework/data/Json.h"

#include "game/framework/data/JSecurity.h"

namespace Common {

std::string Json::Write(const Value& value, bool encrypt, bool useSoftKey, bool pretty) {
    const std::string json = pretty ? value.ToIndentedJson() : value.ToJson();
    // EncryptStr gives nothing only for nothing, and json is always a text, so the dereference
    // holds.
    return encrypt ? *JSecurity::EncryptStr(json, useSoftKey) : json;
}

Value Json::Read(const std::string& data, bool decrypt, bool useSoftKey) {
    return Value::Parse(decrypt ? *JSecurity::DecryptStr(data, useSoftKey) : data);
}

} // namespace Common
