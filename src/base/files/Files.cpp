#include "base/files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "base/StaticReset.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace fs = std::filesystem;

namespace {

void Check(std::error_code error, const char* action, const std::string& path) {
    if (error) Fail("cannot {0} {1}: {2}", action, path, error.message());
}

// For a system call, which leaves its reason in errno.
void Check(bool succeeded, const char* action, const std::string& path) {
    if (!succeeded) Check(std::error_code(errno, std::generic_category()), action, path);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check(descriptor >= 0, "open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char buffer[1 << 16];
        while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) {
            Check(count > 0 || errno == EINTR, "read", path);
            if (count > 0) bytes.append(buffer, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            Check(count >= 0 || errno == EINTR, "write", path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Sync() { Check(fsync(descriptor) == 0, "write", path); }

private:
    std::string path;
    int descriptor;
};

// A draft is named after its file, the process that writes it and a serial number: "option.4711-3.tmp".
constexpr std::string_view DraftSuffix = ".tmp";

std::optional<pid_t> DraftWriter(std::string_view name) {
    name.remove_suffix(DraftSuffix.size());
    const size_t dot = name.rfind('.'), dash = name.rfind('-');
    if (dot == std::string_view::npos || dash == std::string_view::npos || dash < dot) return std::nullopt;
    const std::string_view digits = name.substr(dot + 1, dash - dot - 1);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    return pid;
}

std::string fullFolder;
STATIC_RESET(fullFolder.clear())

void CheckRoom(const std::string& path) {
    if (!fullFolder.empty() && path.starts_with(fullFolder))
        Check(std::error_code(ENOSPC, std::generic_category()), "write", path);
}

template <class Walk>
std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> paths;
    if (!Files::IsFolder(folder)) return paths;
    for (const fs::directory_entry& entry : Walk(folder))
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

namespace Files {

bool Exists(const std::string& path) {
    std::error_code absent;
    return fs::exists(path, absent);
}

bool IsFolder(const std::string& path) {
    std::error_code absent;
    return fs::is_directory(path, absent);
}

int64_t Size(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    Check(error, "read", path);
    return int64_t(size);
}

std::optional<int64_t> ModifiedTime(const std::string& path) {
    std::error_code absent;
    const fs::file_time_type time = fs::last_write_time(path, absent);
    if (absent) return std::nullopt;
    return time.time_since_epoch().count();
}

std::string Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> TryRead(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    return Read(path);
}

void Write(const std::string& path, std::string_view bytes, Durability durability) {
    static std::atomic<int> serial;
    CheckRoom(path);
    MakeFolder(Folder(path));
    const std::string draft = Format("{0}.{1}-{2}{3}", path, getpid(), ++serial, DraftSuffix);
    try {
        OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        if (durability == Durability::Synced) file.Sync();
        Check(rename(draft.c_str(), path.c_str()) == 0, "replace", path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
}

void Append(const std::string& path, std::string_view bytes) {
    CheckRoom(path);
    MakeFolder(Folder(path));
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void RemoveDrafts(const std::string& folder) {
    for (const std::string& path : List(folder, DraftSuffix)) {
        const std::optional<pid_t> writer = DraftWriter(Name(path));
        if (writer && (*writer == getpid() || (kill(*writer, 0) != 0 && errno == ESRCH))) unlink(path.c_str());
    }
}

void SimulateFullDisk(std::string folder) {
    fullFolder = std::move(folder);
}

bool Remove(const std::string& path) {
    std::error_code error;
    const uintmax_t removed = fs::remove_all(path, error);
    Check(error, "remove", path);
    return removed > 0;
}

void MakeFolder(const std::string& path) {
    std::error_code error;
    if (!path.empty()) fs::create_directories(path, error);
    Check(error, "make the folder", path);
}

std::string MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "lumentale-XXXXXX";
    Check(mkdtemp(path.data()) != nullptr, "make the folder", path);
    return path;
}

std::vector<std::string> List(const std::string& folder, std::string_view suffix) {
    return ListFiles<fs::directory_iterator>(folder, suffix);
}

std::vector<std::string> ListRecursively(const std::string& folder, std::string_view suffix) {
    return ListFiles<fs::recursive_directory_iterator>(folder, suffix);
}

std::string Join(std::string_view folder, std::string_view name) {
    return folder.empty() ? std::string(name) : TrimEnd(folder, "/") + "/" + TrimStart(name, "/");
}

std::string Folder(std::string_view path) {
    return fs::path(path).parent_path();
}

std::string Name(std::string_view path) {
    return fs::path(path).filename();
}

std::string Stem(std::string_view path) {
    return fs::path(path).stem();
}

std::string Extension(std::string_view path) {
    return fs::path(path).extension();
}

std::string WithoutExtension(std::string_view path) {
    return fs::path(path).replace_extension();
}

std::string Relative(const std::string& path, const std::string& folder) {
    return fs::path(path).lexically_relative(folder);
}

} // namespace Files
