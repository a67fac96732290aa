#include "server/core/RealtimeTree.h"

#include "base/bytes/Cipher.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "server/storage/Database.h"

#include <algorithm>

namespace Server {
namespace {

constexpr std::string_view ChatRoot = "messages";
constexpr std::string_view SystemChannel = "system";
constexpr int KeyBytes = 10;

std::vector<std::string> Segments(const std::string& path) {
    return SplitNonEmpty(path, '/');
}

// The names of a path that is written to, which the tree keeps.
std::vector<std::string> BoundedSegments(const std::string& path) {
    std::vector<std::string> segments = Segments(path);
    if (segments.size() > RealtimeTree::MaxDepth) throw PermissionDenied();
    for (const std::string& segment : segments)
        if (segment.size() > RealtimeTree::MaxKeyBytes || !IsValidUtf8(segment)) throw PermissionDenied();
    return segments;
}

} // namespace

Value RealtimeTree::Get(const std::string& path) const {
    const Value children = Value::Object();
    for (const TreeChild& child : AddedAfter(path, 0))
        children.Set(child.Name, child.Data);
    return children;
}

std::vector<TreeChild> RealtimeTree::AddedAfter(const std::string& path, int64_t sequence) const {
    Rows rows = database.Query(
        "SELECT sequence, name, value FROM nodes WHERE tree = ? AND parent = ? AND sequence > ? ORDER BY sequence",
        name, Join("/", Segments(path)), sequence);
    std::vector<TreeChild> children;
    while (rows.Next())
        children.push_back({rows.Int64(0), rows.Text(1), rows.Record(2)});
    return children;
}

void RealtimeTree::Set(const std::string& path, const Value& value) {
    std::vector<std::string> segments = BoundedSegments(path);
    if (segments.empty() || segments.front() != accountId) throw PermissionDenied();
    const std::string child = segments.back();
    segments.pop_back();
    const std::string parent = Join("/", segments);
    RequireRoom(parent, child);
    Write(parent, child, value);
}

void RealtimeTree::Push(const std::string& path, const Value& value) {
    const std::vector<std::string> segments = BoundedSegments(path);
    // The new child adds a name of its own.
    if (segments.empty() || segments.size() == MaxDepth) throw PermissionDenied();
    const std::string parent = Join("/", segments), child = ToHex(SecureRandomBytes(KeyBytes));
    Value kept = value;
    if (segments.front() == ChatRoot) {
        kept = segments.size() == 2 ? OwnMessage(segments[1], value) : Value();
        if (kept.IsNull()) throw PermissionDenied();
    } else if (segments.front() == accountId) {
        RequireRoom(parent, child);
    } else {
        throw PermissionDenied();
    }
    Write(parent, child, kept);
    database.Execute(
        "DELETE FROM nodes WHERE sequence IN "
        "(SELECT sequence FROM nodes WHERE tree = ? AND parent = ? ORDER BY sequence DESC LIMIT -1 OFFSET ?)",
        name, parent, KeptChildren);
}

Value RealtimeTree::OwnMessage(const std::string& channel, const Value& message) const {
    if (channel != SystemChannel && std::ranges::find(channels, channel) == channels.end()) return {};
    if (!message.IsObject() || !message["uid"].IsText()) return {};
    const std::string sender = message["uid"].AsText();
    const std::string nickname = WriterNickname();
    if (nickname.empty()) return {};
    if (channel != SystemChannel) return sender == accountId ? message.Clone().Set("nick", nickname) : Value();

    // An announcement reads "code/account/nickname/...".
    if (!message["text"].IsText()) return {};
    std::vector<std::string> fields = Split(message["text"].AsText(), '/');
    if (sender != SystemSenderId || fields.size() < 3 || fields[1] != accountId) return {};
    fields[2] = nickname;
    return message.Clone().Set("nick", SystemNickname).Set("text", Join("/", fields));
}

std::string RealtimeTree::WriterNickname() const {
    Rows row = database.Query("SELECT state FROM profiles WHERE account = ?", accountId);
    return row.Next() ? UrlDecode(ToText(row.Record(0)["user"]["nick"].Or(""))) : "";
}

void RealtimeTree::RequireRoom(const std::string& parent, const std::string& child) const {
    if (database.Exists("SELECT 1 FROM nodes WHERE tree = ? AND parent = ? AND name = ?", name, parent, child)) return;
    // The names below the id begin with the id and "/", and sort before the id and "0".
    Rows count =
        database.Query("SELECT COUNT(*) FROM nodes WHERE tree = ? AND (parent = ? OR (parent >= ? AND parent < ?))",
                       name, accountId, accountId + "/", accountId + "0");
    if (count.Next() && count.Int64(0) >= MaxOwnNodes) throw PermissionDenied();
}

void RealtimeTree::Write(const std::string& parent, const std::string& child, const Value& value) {
    const std::string json = value.ToJson();
    if (json.size() > MaxValueBytes) throw PermissionDenied();
    database.Execute("INSERT INTO nodes (tree, parent, name, value) VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (tree, parent, name) DO UPDATE SET value = excluded.value",
                     name, parent, child, json);
}

} // namespace Server
