// A record (base/data/Record.h) as JSON text, enciphered on request.
#pragma once

#include "base/data/Record.h"
#include "base/data/Value.h"

namespace Common {

class Json {
public:
    template <class T>
    static std::string ToJson(const T& obj, bool encrypt = false, bool useSoftKey = false, bool pretty = false) {
        return Write(ToValue(obj), encrypt, useSoftKey, pretty);
    }

    // Fields that the text lacks keep their defaults.
    template <class T>
    static T FromJson(const std::string& data, bool decrypt = false, bool useSoftKey = false) {
        return FromValue<T>(Read(data, decrypt, useSoftKey));
    }

private:
    static std::string Write(const Value& value, bool encrypt, bool useSoftKey, bool pretty);
    static Value Read(const std::string& data, bool decrypt, bool useSoftKey);
};

} // namespace Common
