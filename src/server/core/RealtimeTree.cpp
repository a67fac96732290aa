/*
 * Stores each tree as rows of parent path, name and JSON value, and decides what the signed-in
 * account may read and write there. Get reads through AddedAfter. Set and Push first check the
 * path and the kind of tree, then put the server's own data in place of the player's where the
 * rules say so, and both end in Write. A row's sequence gives the order of adding, which serves
 * both reading on from a known point and trimming old chat lines.
 */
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
    // Empty names drop out, so "/a//b/" and "a/b" mean the same node.
    return SplitNonEmpty(path, '/');
}

// The names of a path that is written to, which the tree keeps.
std::vector<std::string> BoundedSegments(const std::string& path) {
    std::vector<std::string> segments = Segments(path);
    if (segments.size() > RealtimeTree::MaxDepth) throw PermissionDenied();
    // The size counts bytes: a Korean syllable takes three in UTF-8, so 42 of them fit into 128.
    for (const std::string& segment : segments)
        if (segment.size() > RealtimeTree::MaxKeyBytes || !IsValidUtf8(segment)) throw PermissionDenied();
    return segments;
}

} // namespace

void RealtimeTree::RequireKnown() const {
    if (rules.Holds == Kind::Unknown) throw PermissionDenied();
}

Value RealtimeTree::Get(const std::string& path) const {
    const Value children = Value::Object();
    for (const TreeChild& child : AddedAfter(path, 0))
        children.Set(child.Name, child.Data);
    return children;
}

std::vector<TreeChild> RealtimeTree::AddedAfter(const std::string& path, int64_t sequence) const {
    RequireKnown();
    // The comparison is strict, so a reader passes the last sequence it has seen and gets what
    // came after.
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
    // The empty test must come before front(). The integer is checked but not kept.
    if (rules.Holds != Kind::Timers || segments.empty() || segments.front() != accountId || !value.IsInteger())
        throw PermissionDenied();
    // For "u1/chest/2" the child is "2" and the parent "u1/chest".
    const std::string child = segments.back();
    segments.pop_back();
    const std::string parent = Join("/", segments);
    RequireRoom(parent, child);
    // The game sets the time at which a chest was opened, which is the server's to say.
    Write(parent, child, rules.Now);
}

void RealtimeTree::Push(const std::string& path, const Value& value) {
    const std::vector<std::string> segments = BoundedSegments(path);
    // The new child adds a name of its own.
    if (segments.empty() || segments.size() == MaxDepth) throw PermissionDenied();
    const std::string parent = Join("/", segments), child = ToHex(SecureRandomBytes(KeyBytes));
    // Only the chat takes new children, its lines.
    const Value kept = rules.Holds == Kind::Chat && segments.front() == ChatRoot && segments.size() == 2
                           ? OwnMessage(segments[1], value)
                           : Value();
    if (kept.IsNull()) throw PermissionDenied();
    Write(parent, child, kept);
    // LIMIT -1 sets no limit and OFFSET skips the newest 200, so the 201st line pushes the oldest
    // out.
    database.Execute(
        "DELETE FROM nodes WHERE sequence IN "
        "(SELECT sequence FROM nodes WHERE tree = ? AND parent = ? ORDER BY sequence DESC LIMIT -1 OFFSET ?)",
        name, parent, KeptChildren);
}

Value RealtimeTree::OwnMessage(const std::string& channel, const Value& message) const {
    if (channel != SystemChannel && std::ranges::find(rules.Channels, channel) == rules.Channels.end()) return {};
    if (!message.IsObject() || !message["uid"].IsText() || !message["text"].IsText()) return {};
    const std::string sender = message["uid"].AsText(), text = message["text"].AsText();
    const std::string nickname = WriterNickname();
    if (nickname.empty()) return {};
    const auto line = [&](const std::string& uid, const std::string& nick, const std::string& kept) {
        return Value::Object({{"uid", uid}, {"nick", nick}, {"text", kept}, {"send_time", rules.Now}});
    };
    // In an ordinary channel the sender must be the writer; in "system" the sender is a fixed id
    // and the writer's account stands in the text.
    if (channel != SystemChannel) return sender == accountId ? line(sender, nickname, text) : Value();

    // An announcement reads "code/account/nickname/...".
    std::vector<std::string> parts = Split(text, '/');
    if (sender != SystemSenderId || parts.size() < 3 || parts[1] != accountId) return {};
    // The nickname is set before the check, so IsTrue judges the text as it is kept: for a writer
    // called Ann, "7/u1/Bob/x" becomes "7/u1/Ann/x".
    parts[2] = nickname;
    if (!rules.IsTrue || !rules.IsTrue(parts)) return {};
    return line(SystemSenderId, SystemNickname, Join("/", parts));
}

std::string RealtimeTree::WriterNickname() const {
    Rows row = database.Query("SELECT state FROM profiles WHERE account = ?", accountId);
    return row.Next() ? UrlDecode(ToText(row.Record(0)["user"]["nick"].Or(""))) : "";
}

void RealtimeTree::RequireRoom(const std::string& parent, const std::string& child) const {
    // Overwriting a node adds no row, so it passes even at the limit.
    if (database.Exists("SELECT 1 FROM nodes WHERE tree = ? AND parent = ? AND name = ?", name, parent, child)) return;
    // The names below the id begin with the id and "/", and sort before the id and "0". Every database counts, those
    // of older servers, which took any name, too.
    Rows count = database.Query("SELECT COUNT(*) FROM nodes WHERE parent = ? OR (parent >= ? AND parent < ?)",
                                accountId, accountId + "/", accountId + "0");
    // The count is taken before the insert: at 999 rows one more goes in, at 1000 none.
    if (count.Next() && count.Int64(0) >= MaxOwnNodes) throw PermissionDenied();
}

void RealtimeTree::Write(const std::string& parent, const std::string& child, const Value& value) {
    const std::string json = value.ToJson();
    if (json.size() > MaxValueBytes) throw PermissionDenied();
    // An overwrite changes the value alone; the row keeps its sequence, so AddedAfter does not
    // report it again to a reader already past it.
    database.Execute("INSERT INTO nodes (tree, parent, name, value) VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (tree, parent, name) DO UPDATE SET value = excluded.value",
                     name, parent, child, json);
}

} // namespace Server
