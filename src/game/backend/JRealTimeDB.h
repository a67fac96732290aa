#pragma once

#include "base/data/Value.h"
#include "game/framework/Singleton.h"

class RealtimeDatabase;

// Knows when each of the five free chests was last opened, and so when it is free again. The instants are kept in a
// local file, in the realtime database and in the server's user record, and the latest one counts. They follow the
// device's clock. A chest that was never opened is free.
class JRealTimeDB : public SingletonAllTime<JRealTimeDB> {
public:
    static constexpr int64_t GachaFreeCooltime = 28'800'000;
    static constexpr int64_t GachaSpecialCooltime = 432'000'000;
    static constexpr int64_t GachaLuckyboxCooltime = 259'200'000;
    static constexpr int64_t GachaNormalPetCooltime = 28'800'000;
    static constexpr int64_t GachaSpecialPetCooltime = 345'600'000;

    int64_t GachaNormalOpenAt = 0;
    int64_t GachaSpecialOpenAt = 0;
    int64_t GachaLuckyboxOpenAt = 0;
    int64_t GachaNormalPetOpenAt = 0;
    int64_t GachaSpecialPetOpenAt = 0;

    int64_t GachaNormalFreeAt() const { return GachaNormalOpenAt + GachaFreeCooltime; }
    int64_t GachaSpecialFreeAt() const { return GachaSpecialOpenAt + GachaSpecialCooltime; }
    int64_t GachaLuckyboxFreeAt() const { return GachaLuckyboxOpenAt + GachaLuckyboxCooltime; }
    int64_t GachaNormalPetFreeAt() const { return GachaNormalPetOpenAt + GachaNormalPetCooltime; }
    int64_t GachaSpecialPetFreeAt() const { return GachaSpecialPetOpenAt + GachaSpecialPetCooltime; }

    bool IsGachaNormalFree() const { return HasPassed(GachaNormalFreeAt()); }
    bool IsGachaSpecialFree() const { return HasPassed(GachaSpecialFreeAt()); }
    bool IsGachaLuckyboxFree() const { return HasPassed(GachaLuckyboxFreeAt()); }
    bool IsGachaNormalPetFree() const { return HasPassed(GachaNormalPetFreeAt()); }
    bool IsGachaSpecialPetFree() const { return HasPassed(GachaSpecialPetFreeAt()); }

    // The chest has just been opened for free.
    void WriteNormalGachaBoxAt() { Write(&JRealTimeDB::GachaNormalOpenAt); }
    void WriteSpecialGachaBoxAt() { Write(&JRealTimeDB::GachaSpecialOpenAt); }
    void WriteLuckyboxGachaBoxAt() { Write(&JRealTimeDB::GachaLuckyboxOpenAt); }
    void WriteNormalPetGachaBoxAt() { Write(&JRealTimeDB::GachaNormalPetOpenAt); }
    void WriteSpecialPetGachaBoxAt() { Write(&JRealTimeDB::GachaSpecialPetOpenAt); }

    // These take the server's instant when it is the later one.
    void ApplyNormalOpenAt(int64_t openAt) { Raise(GachaNormalOpenAt, openAt); }
    void ApplySpecialOpenAt(int64_t openAt) { Raise(GachaSpecialOpenAt, openAt); }
    void ApplyLuckyboxOpenAt(int64_t openAt) { Raise(GachaLuckyboxOpenAt, openAt); }
    void ApplyNormalPetOpenAt(int64_t openAt) { Raise(GachaNormalPetOpenAt, openAt); }
    void ApplySpecialPetOpenAt(int64_t openAt) { Raise(GachaSpecialPetOpenAt, openAt); }

    // The last read of this device's node, until a frame applies it.
    Value Result;

    // Loading happens when the object starts.
    void Init() {}
    // Starts reading this device's node of the database; a later frame applies it.
    void GetDatas();
    // Raises the instants to those of the parked read, and lets it go.
    void Apply();

    void Save() const;
    void Load();
    static std::string GetSaveFilePath();

private:
    void OnStart() override;
    void OnUpdate() override;

    static bool HasPassed(int64_t instant);
    static void Raise(int64_t& openAt, int64_t other);
    static RealtimeDatabase& Database();
    void Write(int64_t JRealTimeDB::* openAt);
    void ApplySnapshot(const Value& snapshot);
};
