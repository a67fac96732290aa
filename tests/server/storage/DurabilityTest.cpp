// What a power cut leaves of the server's database: each file as it stood when it was last synced to the disk. A reply
// that the server has sent must survive it.
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "server/Host.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

namespace {

// A file system over the real one that remembers, for each file, what it held when it was last synced.
class PowerCutDisk {
public:
    // Starts from a copy of the default file system's table and replaces the entries that open,
    // delete, look up and name files. The callbacks are plain functions and find their object
    // again through pAppData.
    PowerCutDisk() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "power_cut";
        // SQLite allocates this many bytes for each file it opens: room for the File and, right
        // behind it, for the real system's own file object.
        vfs.szOsFile = int(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = &Open;
        vfs.xDelete = &Delete;
        vfs.xAccess = [](sqlite3_vfs* self, const char* name, int flags, int* out) {
            return Real(self).xAccess(&Real(self), name, flags, out);
        };
        vfs.xFullPathname = [](sqlite3_vfs* self, const char* name, int size, char* out) {
            return Real(self).xFullPathname(&Real(self), name, size, out);
        };
        // The 1 makes this the default, so a database opened without naming a file system goes
        // through it. It must be registered before the server opens its database.
        sqlite3_vfs_register(&vfs, 1);
    }
    // SQLite holds the address of vfs, and pAppData that of the object, so neither may move.
    PowerCutDisk(const PowerCutDisk&) = delete;
    // Files opened through this object call back into it, so they must be closed before it goes.
    ~PowerCutDisk() { sqlite3_vfs_unregister(&vfs); }

    // Writes each file as it was when last synced into the folder.
    void CutTo(const std::filesystem::path& folder) const {
        Files::MakeFolder(folder.string());
        // Only the file name is kept, so two synced files of the same name in different folders
        // would overwrite each other here.
        for (const auto& [path, bytes] : synced)
            Files::Write((folder / std::filesystem::path(path).filename()).string(), bytes);
    }

private:
    // The base must stay the first member: SQLite passes a pointer to it, and Of casts that
    // pointer back to the whole File. An empty path marks a file that is not tracked.
    struct File {
        sqlite3_file base;
        PowerCutDisk* disk;
        sqlite3_file* inner;
        char path[1024];
    };

    static PowerCutDisk& Disk(sqlite3_vfs* self) { return *static_cast<PowerCutDisk*>(self->pAppData); }
    static sqlite3_vfs& Real(sqlite3_vfs* self) { return *Disk(self).real; }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static const sqlite3_io_methods& Inner(sqlite3_file* file) { return *Of(file).inner->pMethods; }

    // What the file holds now.
    static std::string Contents(sqlite3_file* file) {
        sqlite3_int64 size = 0;
        Inner(file).xFileSize(Of(file).inner, &size);
        std::string bytes(size_t(size), '\0');
        if (size > 0) Inner(file).xRead(Of(file).inner, bytes.data(), int(size), 0);
        return bytes;
    }

    // The shim takes its method table only if the real file has one. SQLite calls xClose on a file
    // whose pMethods is set, even after a failed open, so the two have to agree.
    static int Open(sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        File& shim = Of(file);
        shim.disk = &Disk(self);
        shim.inner = reinterpret_cast<sqlite3_file*>(&shim + 1);
        shim.path[0] = '\0';
        const int status = Real(self).xOpen(&Real(self), name, shim.inner, flags, outFlags);
        if (!shim.inner->pMethods) {
            shim.base.pMethods = nullptr;
            return status;
        }
        shim.base.pMethods = &Methods;
        // Temporary files come without a name and are left out. For a file opened again,
        // try_emplace keeps the earlier entry, so bytes written since its last sync do not slip in
        // as synced.
        if (name && std::strlen(name) < sizeof shim.path) {
            std::strcpy(shim.path, name);
            // What was there before the test counts as synced.
            shim.disk->synced.try_emplace(name, Contents(file));
        }
        return status;
    }

    static int Delete(sqlite3_vfs* self, const char* name, int syncFolder) {
        // A deletion counts at once, whatever syncFolder says: the file will be missing after the
        // cut.
        Disk(self).synced.erase(name);
        return Real(self).xDelete(&Real(self), name, syncFolder);
    }

    static int Sync(sqlite3_file* file, int flags) {
        const int status = Inner(file).xSync(Of(file).inner, flags);
        // Recorded only once the real sync has succeeded. Writes and truncations are merely passed
        // on, so whatever follows the last sync is absent from the copy.
        if (status == SQLITE_OK && Of(file).path[0]) Of(file).disk->synced[Of(file).path] = Contents(file);
        return status;
    }

    // The entries go by position, and the leading 3 tells SQLite that the table reaches as far as
    // xFetch and xUnfetch. The shared memory of the write-ahead log passes by without being
    // recorded; SQLite can rebuild it from the log.
    static constexpr sqlite3_io_methods Methods = {
        3,
        [](sqlite3_file* f) { return Inner(f).xClose(Of(f).inner); },
        [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Inner(f).xRead(Of(f).inner, b, n, o); },
        [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return Inner(f).xWrite(Of(f).inner, b, n, o); },
        [](sqlite3_file* f, sqlite3_int64 size) { return Inner(f).xTruncate(Of(f).inner, size); },
        &Sync,
        [](sqlite3_file* f, sqlite3_int64* size) { return Inner(f).xFileSize(Of(f).inner, size); },
        [](sqlite3_file* f, int lock) { return Inner(f).xLock(Of(f).inner, lock); },
        [](sqlite3_file* f, int lock) { return Inner(f).xUnlock(Of(f).inner, lock); },
        [](sqlite3_file* f, int* out) { return Inner(f).xCheckReservedLock(Of(f).inner, out); },
        [](sqlite3_file* f, int op, void* arg) { return Inner(f).xFileControl(Of(f).inner, op, arg); },
        [](sqlite3_file* f) { return Inner(f).xSectorSize(Of(f).inner); },
        [](sqlite3_file* f) { return Inner(f).xDeviceCharacteristics(Of(f).inner); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Inner(f).xShmMap(Of(f).inner, page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) { return Inner(f).xShmLock(Of(f).inner, offset, n, flags); },
        [](sqlite3_file* f) { Inner(f).xShmBarrier(Of(f).inner); },
        [](sqlite3_file* f, int remove) { return Inner(f).xShmUnmap(Of(f).inner, remove); },
        [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Inner(f).xFetch(Of(f).inner, o, n, out); },
        [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Inner(f).xUnfetch(Of(f).inner, o, p); },
    };

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    // Keyed by the path that SQLite opened, with the complete contents at the last sync, or at the
    // first open if there was none since.
    std::map<std::string, std::string> synced;
};

class DurabilityTest : public testing::Test {
protected:
    DurabilityTest() {
        // The clock value gives each run a folder of its own, so leftovers of another run cannot
        // be mistaken for synced files.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder = std::filesystem::temp_directory_path() / Format("lumentale-power-cut-{0}", stamp);
        Files::MakeFolder(folder.string());
    }
    ~DurabilityTest() override { std::filesystem::remove_all(folder); }

    // Takes the in-memory setup and changes only the database path, since a database kept in
    // memory would have nothing to sync.
    Server::Options At(const std::filesystem::path& database) const {
        Server::Options options = LocalOptions::InMemory().Server;
        options.DatabasePath = database.string();
        return options;
    }

    std::filesystem::path folder;
};

} // namespace

TEST_F(DurabilityTest, WhatTheServerConfirmedOutlivesAPowerCut) {
    // An optional, so that the disk can be taken away in the middle of the test. It is built in
    // place because it cannot be copied.
    std::optional<PowerCutDisk> disk(std::in_place);
    {
        Server::Host host(At(folder / "lumentale.db"));
        const std::string token = host.Accounts().SignInAsGuest().Token;
        ASSERT_EQ(host.Call(token, "login", Value::Object())["fc_result"].AsInt(), 1000);
        const Value reply = host.Call(token, "change_nickname", Value::Object({{"nick", "Aftermath"}}));
        ASSERT_EQ(reply["fc_result"].AsInt(), 1000) << reply.ToJson();
        // The power goes before the server has closed the database.
        disk->CutTo(folder / "after");
    }
    // The first host has closed its files at the end of the block, so the disk can go. The second
    // host then works on the copied files through the real file system.
    disk.reset();

    Server::Host host(At(folder / "after" / "lumentale.db"));
    // Reads the stored row directly, so the nickname must be in the database itself and not just
    // in an answer of the new host.
    Server::Rows rows = host.Db().Query("SELECT state FROM profiles");
    ASSERT_TRUE(rows.Next()) << "no profile";
    EXPECT_EQ(Value::Parse(rows.Text(0))["user"]["nick"].AsText(), "Aftermath");
}
