#include "base/files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>

#include "base/StaticReset.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace fs = std::filesystem;

namespace {

// The error keeps the system's reason, which tells a full disk or a read-only one from other failures.
void Check(std::error_code error, const char* action, const std::string& path) {
    if (error) throw std::system_error(error, Format("cannot {0} {1}", action, path));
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

// A draft is named after its file, the process that writes it and a serial number: "option.4711_88123-3.tmp". The
// process is its id and the moment it started, since an id is given again to another process once its own has ended.
constexpr std::string_view DraftSuffix = ".tmp";

struct Writer {
    pid_t Id = 0;
    std::string Start; // empty in a draft of an older version, which names the id alone
};

// What the system tells of a process in one of its files, or nothing when the process has gone or the system has none.
std::optional<std::string> ProcessFile(pid_t pid, std::string_view name) {
    try {
        return OpenFile(Format("/proc/{0}/{1}", pid, name), O_RDONLY).ReadAll();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// When the process started, in the system's ticks since boot; nothing when it has ended or the system does not say.
std::string StartOf(pid_t pid) {
    const std::string stat = ProcessFile(pid, "stat").value_or(std::string());
    // The command's name, in brackets, may hold spaces; the start is the 20th field after it.
    const size_t bracket = stat.rfind(')');
    if (bracket == std::string::npos) return {};
    const std::vector<std::string> fields = SplitNonEmpty(std::string_view(stat).substr(bracket + 1), ' ');
    return fields.size() > 19 ? fields[19] : std::string();
}

// Whether the process has been killed, or has ended, or is gone: it runs nothing more of its own. A killed process can
// stay listed for seconds on a busy machine: it first finishes the call that it is in when that waits for the disk, and
// then waits, ended, for its parent or whoever inherits it to collect its end.
bool RunsNoMore(pid_t pid) {
    const std::optional<std::string> status = ProcessFile(pid, "status");
    if (!status) return true;
    for (const std::string& line : SplitNonEmpty(*status, '\n')) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string key = line.substr(0, colon), value = Trim(std::string_view(line).substr(colon + 1));
        if (key == "State" && (value.starts_with('Z') || value.starts_with('X'))) return true;
        // The signals that wait for its first thread, and for all of it, as a mask in hexadecimal.
        if (key != "SigPnd" && key != "ShdPnd") continue;
        uint64_t pending = 0;
        std::from_chars(value.data(), value.data() + value.size(), pending, 16);
        if (pending & uint64_t(1) << (SIGKILL - 1)) return true;
    }
    return false;
}

const std::string& OwnStart() {
    static const std::string start = StartOf(getpid());
    return start;
}

bool IsNumber(std::string_view digits) {
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Writer> DraftWriter(std::string_view name) {
    name.remove_suffix(DraftSuffix.size());
    const size_t dot = name.rfind('.'), dash = name.rfind('-');
    if (dot == std::string_view::npos || dash == std::string_view::npos || dash < dot) return std::nullopt;
    const std::string_view writer = name.substr(dot + 1, dash - dot - 1);
    const size_t mark = writer.find('_');
    const std::string_view digits = writer.substr(0, mark);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    if (mark == std::string_view::npos) return Writer{pid, {}};
    if (!IsNumber(writer.substr(mark + 1))) return std::nullopt;
    return Writer{pid, std::string(writer.substr(mark + 1))};
}

// Whether the draft's writer may still be writing it. Where the system tells when each process started, a process
// that started at another moment has only taken the id of the writer, which has ended.
bool IsWriting(const Writer& writer) {
    if (writer.Id == getpid()) return false;
    if (OwnStart().empty()) return kill(writer.Id, 0) == 0 || errno != ESRCH;
    const std::string start = StartOf(writer.Id);
    return !start.empty() && (writer.Start.empty() || start == writer.Start) && !RunsNoMore(writer.Id);
}

// The folders of a simulated full disk and a read-only one. The server's thread reads them as it writes.
struct Simulation {
    std::mutex lock;
    std::string fullFolder, readOnlyFolder;
    std::atomic<bool> isOn = false;

    void Set(std::string Simulation::* folder, std::string path) {
        const std::lock_guard guard(lock);
        this->*folder = std::move(path);
        isOn = !fullFolder.empty() || !readOnlyFolder.empty();
    }
};
Simulation simulation;
STATIC_RESET(simulation.Set(&Simulation::fullFolder, ""); simulation.Set(&Simulation::readOnlyFolder, ""))

bool IsBelow(std::string_view path, const std::string& folder) {
    return !folder.empty() && path.starts_with(folder);
}

void CheckRoom(const std::string& path) {
    if (const int error = Files::SimulatedWriteError(path))
        Check(std::error_code(error, std::generic_category()), "write", path);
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
    const std::string process = OwnStart().empty() ? ToText(getpid()) : Format("{0}_{1}", getpid(), OwnStart());
    const std::string draft = Format("{0}.{1}-{2}{3}", path, process, ++serial, DraftSuffix);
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
        const std::optional<Writer> writer = DraftWriter(Name(path));
        if (writer && !IsWriting(*writer)) unlink(path.c_str());
    }
}

void SimulateFullDisk(std::string folder) {
    simulation.Set(&Simulation::fullFolder, std::move(folder));
}

void SimulateReadOnly(std::string folder) {
    simulation.Set(&Simulation::readOnlyFolder, std::move(folder));
}

int SimulatedWriteError(std::string_view path) {
    if (!simulation.isOn) return 0;
    const std::lock_guard guard(simulation.lock);
    if (IsBelow(path, simulation.readOnlyFolder)) return EROFS;
    return IsBelow(path, simulation.fullFolder) ? ENOSPC : 0;
}

bool Remove(const std::string& path) {
    // A full disk still lets a file go.
    if (SimulatedWriteError(path) == EROFS) Check(std::error_code(EROFS, std::generic_category()), "remove", path);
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
