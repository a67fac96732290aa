// Names the map on which a wave is fought. Chapter and abyss waves follow the rules here; the other modes ask their
// record.
#pragma once

#include "game/framework/Singleton.h"

class MapMgr : public Singleton<MapMgr> {
public:
    // The template's path, for a wave counted from 1. A chapter run gets a map again only when its group has no other.
    static std::string GetMapForDungeon(int wave, bool isInfinite);
    static std::vector<std::string> GetMapCandidatesForDungeon(int chapter, int wave,
                                                               const std::vector<std::string>& excepts);
    static std::string GetAbyssMapPath(int chapterIdx, int currentMap, bool isHard, bool isBoss);
};
