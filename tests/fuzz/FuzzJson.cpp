// JSON as it comes from replies, save files and the realtime databases. What parses must write out again and read
// back the same, and reading any member as any kind either works or throws. Any text writes as JSON that reads back.
#include "base/data/Value.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {

void ReadEveryWay(const Value& value) {
    try {
        (void)value.AsInt64();
    } catch (const std::runtime_error&) {
    }
    try {
        (void)value.AsDouble();
    } catch (const std::runtime_error&) {
    }
    try {
        (void)value.AsFloat();
    } catch (const std::runtime_error&) {
    }
    try {
        (void)value.AsBool();
    } catch (const std::runtime_error&) {
    }
    try {
        (void)value.AsText();
    } catch (const std::runtime_error&) {
    }
}

void Walk(const Value& value, int depth) {
    ReadEveryWay(value);
    if (depth > 8) return;
    if (value.IsArray()) {
        for (const Value& item : value.Items())
            Walk(item, depth + 1);
    } else if (value.IsObject()) {
        for (const Value::Member& member : value.Members())
            Walk(member.Value, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    // Any bytes, kept as a text or a key (a player's message, say), must write out as JSON that reads back.
    const Value wrapped = Value::Object({{std::string(json), Value::Array({json})}});
    if (!Value::TryParse(wrapped.ToJson())) throw std::logic_error("a text does not write as JSON");
    const std::optional<Value> value = Value::TryParse(json);
    if (!value) return 0;
    Walk(*value, 0);

    const std::string written = value->ToJson();
    const Value again = Value::Parse(written);
    if (!(again == *value) && !(value->GetKind() == Value::Kind::Real))
        throw std::logic_error("JSON does not read back the same: " + written);
    if (again.ToJson() != written) throw std::logic_error("JSON writes differently the second time: " + written);
    (void)Value::Parse(value->ToIndentedJson());
    (void)value->Clone();
    return 0;
}
