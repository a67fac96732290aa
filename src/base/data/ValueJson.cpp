/*
 * Turns JSON text into a Value and back. Parse and TryParse run the library's parser, which
 * reports what it reads to a JsonReader; the reader keeps the containers still open on a stack and
 * puts each new value into the innermost one. ToJson and ToIndentedJson use a JsonWriter, which
 * walks the value recursively and appends to one string. Both directions stop at Value::MaxDepth.
 */
#include "base/data/Value.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace {

// Builds a Value from the parser's events. Of a repeated key the last value counts.
class JsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    Value Result;
    std::string Problem;

    bool null() override { return Put(nullptr); }
    bool boolean(bool truth) override { return Put(truth); }
    bool number_integer(int64_t number) override { return Put(number); }
    // The parser reports integers without a minus sign here. One above 9223372036854775807 does
    // not fit int64_t and becomes a real.
    bool number_unsigned(uint64_t number) override { return number > INT64_MAX ? Put(double(number)) : Put(number); }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Object()); }
    bool start_array(size_t) override { return Open(Value::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        pendingKey = std::move(name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        Problem = Format("malformed at byte {0}", position);
        return false;
    }

private:
    bool Put(Value value) {
        if (open.empty())
            Result = std::move(value);
        else if (open.back().IsArray())
            open.back().Push(std::move(value));
        else
            open.back().Set(pendingKey, std::move(value));
        return true;
    }

    bool Open(Value container) {
        // Up to 64 containers may be open at once, and the 65th is refused. Returning false makes
        // sax_parse stop and return false.
        if (open.size() >= Value::MaxDepth) {
            Problem = "nested too deeply";
            return false;
        }
        // The parent gets its handle while the container is still empty; what is added later
        // arrives through the shared contents. Pushing first would make open.back() the container
        // itself, and Put would store it inside itself.
        Put(container);
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Value> open;
    // One key is enough: a nested object is stored under it in Open, before the object's own keys
    // overwrite it.
    std::string pendingKey;
};

class JsonWriter {
public:
    explicit JsonWriter(bool indented) : indented(indented) {}

    std::string Json(const Value& value) && {
        Write(value, 0);
        return std::move(json);
    }

private:
    static constexpr int IndentWidth = 4;

    void Write(const Value& value, int depth) {
        switch (value.GetKind()) {
        case Value::Kind::Null: json += "null"; break;
        case Value::Kind::Bool: json += ToLower(value.AsText()); break;
        case Value::Kind::Integer: json += value.AsText(); break;
        case Value::Kind::Real: WriteReal(value.AsText()); break;
        case Value::Kind::Text: WriteText(value.AsText()); break;
        case Value::Kind::Array: WriteAll(value.Items(), "[]", depth); break;
        case Value::Kind::Object: WriteAll(value.Members(), "{}", depth); break;
        }
    }

    void Write(const Value::Member& member, int depth) {
        WriteText(member.Key);
        json += indented ? ": " : ":";
        Write(member.Value, depth);
    }

    template <class Entry>
    void WriteAll(const std::vector<Entry>& entries, const char* brackets, int depth) {
        if (depth >= Value::MaxDepth) Fail("a value is nested too deeply");
        json += brackets[0];
        for (const Entry& entry : entries) {
            // Each entry is a reference into the vector, so its address tells the first one apart,
            // even from an equal value.
            if (&entry != &entries.front()) json += ',';
            BreakLine(depth + 1);
            Write(entry, depth + 1);
        }
        // An empty container stays "[]" or "{}" on one line, even when indented.
        if (!entries.empty()) BreakLine(depth);
        json += brackets[1];
    }

    // JSON has no word for NaN or infinity, and a whole real needs its point to be read back as a real.
    void WriteReal(const std::string& digits) {
        // A finite number ends in a digit, even with an exponent as in "1E+20", which is kept as
        // it is. "5" becomes "5.0".
        if (!std::isdigit(digits.back()))
            json += "null";
        else
            json += digits.find_first_of(".E") == std::string::npos ? digits + ".0" : digits;
    }

    void WriteText(const std::string& text) {
        // The two run in parallel: a newline is at index 2 of Special, and index 2 of Letters is
        // the n of its escape.
        constexpr std::string_view Special = "\"\\\n\r\t", Letters = "\"\\nrt";
        json += '"';
        for (char c : IsValidUtf8(text) ? text : EncodeUtf8(DecodeUtf8(text))) {
            if (size_t index = Special.find(c); index != Special.npos)
                json += {'\\', Letters[index]};
            else if (uint8_t(c) < ' ')
                json += Format("\\u{0:x4}", int(c));
            else
                json += c;
        }
        json += '"';
    }

    void BreakLine(int depth) {
        if (indented) json.append("\n").append(depth * IndentWidth, ' ');
    }

    bool indented;
    std::string json;
};

} // namespace

Value Value::Parse(std::string_view json) {
    JsonReader reader;
    if (!nlohmann::json::sax_parse(json, &reader)) Fail("JSON is {0}", reader.Problem);
    return reader.Result;
}

std::optional<Value> Value::TryParse(std::string_view json) {
    JsonReader reader;
    if (!nlohmann::json::sax_parse(json, &reader)) return std::nullopt;
    return reader.Result;
}

std::string Value::ToJson() const {
    return JsonWriter(false).Json(*this);
}

std::string Value::ToIndentedJson() const {
    return JsonWriter(true).Json(*this);
}
