/*
 * Holds a small set of saved flags, read on creation, after which the sound manager is told to
 * refresh; a change to Option does not reach the file until Save is called.
 */
#include "game/player/modes/DisposableOption.h"

#include "engine/scene/Reflect.h"
#include "game/framework/data/JData.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(DisposableOption, Component)
RECORD(DisposableOptionData, IsFirstUnlockedHardDiff, IsFirstUnlockedInfernoDiff, IsFirstUnlockedInfinite,
       IsFirstUnlockedAbyss, IsFirstUnlockedBossbattle_Elite, IsFirstUnlockedBossbattle_Double,
       IsFirstLumenPassInfinite)

using Common::JData;

void DisposableOption::OnCreate() {
    SingletonAllTime::OnCreate();
    Load();
    Refresh();
}

std::string DisposableOption::GetSaveFilePath() {
    return JData::PathOf("/disposableoption");
}

void DisposableOption::Load() {
    // When the load yields nothing, the flags take their defaults.
    Option =
        JData::TryLoadJsonFile<DisposableOptionData>(GetSaveFilePath(), true, true).value_or(DisposableOptionData());
}

void DisposableOption::Save() const {
    // The path and both trailing arguments match those in Load; change them together.
    JData::_SaveJsonFile(GetSaveFilePath(), Option, true, true);
}

void DisposableOption::Refresh() const {
    JSoundMgr::Instance()->Refresh();
}
