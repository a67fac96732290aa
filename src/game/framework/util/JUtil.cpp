/*
 * Prints nested values as indented text and compares two of them recursively. DeepEquals sends
 * objects and arrays to their own comparers, which call it back for each child. The innermost
 * mismatch is reported first and each enclosing level adds its index or key, so the path reads
 * from the inside outwards.
 */
#include "game/framework/util/JUtil.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace JUtils {
namespace {

const char* TypeName(const Value& scalar) {
    return scalar.IsBool() ? "bool" : scalar.IsInteger() ? "int64" : "double";
}

// Gives back false so that a caller can report and fail in one return statement.
bool Differs(const JUtil::Reporter& reporter, const std::string& line) {
    reporter(line);
    return false;
}

} // namespace

std::string JUtil::Quote(std::string_view s) {
    return '"' + Replace(Replace(s, "\"", "\\\""), "\n", "\\n") + '"';
}

std::string JUtil::DebugString(const Value& o, bool showDataType, const std::string& indent) {
    const std::string inner = indent + "  ";
    std::vector<std::string> lines;
    if (o.IsObject()) {
        for (const auto& [key, value] : o.Members())
            lines.push_back(inner + Quote(key) + ":" + DebugString(value, showDataType, inner) + "\n");
        return "{\n" + Join(",", lines) + "}";
    }
    if (o.IsArray()) {
        for (const Value& item : o.Items())
            lines.push_back(inner + DebugString(item, showDataType, inner) + "\n");
        return "[\n" + Join(",", lines) + "]";
    }
    if (o.IsNull()) return "null";
    if (o.IsText()) return Quote(o.AsText());
    // The integer 5 gives "(int64) 5" with the type shown and "5" without.
    return showDataType ? Format("({0}) {1}", TypeName(o), o) : o.AsText();
}

bool JUtil::DeepEquals(const Value& o1, const Value& o2, const Reporter& reporter) {
    if (o1.IsObject() && o2.IsObject()) return DeepEqualsDictionary(o1, o2, reporter);
    if (o1.IsArray() && o2.IsArray()) return DeepEqualsList(o1, o2, reporter);
    // Mixed kinds, such as an object against an array, also end up here.
    return o1 == o2 || Differs(reporter, DebugString(o1) + " != " + DebugString(o2));
}

bool JUtil::DeepEqualsList(const Value& l1, const Value& l2, const Reporter& reporter) {
    // Must come before the loop, which indexes l2 by the length of l1.
    if (l1.Size() != l2.Size()) return Differs(reporter, "Size mismatch");
    for (int i = 0; i < l1.Size(); ++i)
        if (!DeepEquals(l1[i], l2[i], reporter)) return Differs(reporter, Format("  for index {0}", i));
    return true;
}

bool JUtil::DeepEqualsDictionary(const Value& d1, const Value& d2, const Reporter& reporter) {
    for (const auto& [key, value] : d1.Members()) {
        if (!d2.Has(key)) return Differs(reporter, "Removed key " + Quote(key));
        if (!DeepEquals(value, d2[key], reporter)) return Differs(reporter, "  for key " + Quote(key));
    }
    // The first loop has settled the keys of d1, so only keys that d2 has in addition are left to
    // find.
    for (const std::string& key : d2.Keys())
        if (!d1.Has(key)) return Differs(reporter, "Added key " + Quote(key));
    return true;
}

} // namespace JUtils
