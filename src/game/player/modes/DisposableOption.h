// Remembers on the device which one-time notices about newly opened modes have been shown.
#pragma once

#include "game/framework/Singleton.h"

struct DisposableOptionData {
    bool IsFirstUnlockedHardDiff = false;
    bool IsFirstUnlockedInfernoDiff = false;
    bool IsFirstUnlockedInfinite = false;
    bool IsFirstUnlockedAbyss = false;
    bool IsFirstUnlockedBossbattle_Elite = false;
    bool IsFirstUnlockedBossbattle_Double = false;
    bool IsFirstLumenPassInfinite = false;
};

class DisposableOption : public SingletonAllTime<DisposableOption> {
public:
    DisposableOptionData Option;

    static std::string GetSaveFilePath();
    void Load();
    void Save() const;
    // Has the sound manager apply the options.
    void Refresh() const;

private:
    void OnCreate() override;
};
