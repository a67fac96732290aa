// Where the game gets its templates and icons. It hands out a template that it holds or loads it on the spot, and can
// load a list of reserved paths ahead of time, one a frame.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "game/framework/Singleton.h"
#include "game/framework/scenes/PreloadContainer.h"

// An atlas that remembers what it was asked for, found or not.
class SpriteCache {
public:
    // By the last segment of the path.
    Sprite Get(const SpriteAtlas& atlas, std::string_view path);

private:
    OrderedMap<std::string, Sprite> sprites;
};

class JPreloader : public SingletonAllTime<JPreloader> {
public:
    SpriteAtlas AtlasEquipment = SpriteAtlas::Load("UI/Image/equipment");
    SpriteAtlas AtlasCommonIcon = SpriteAtlas::Load("UI/Image/common");
    SpriteAtlas AtlasSkillIcon = SpriteAtlas::Load("UI/Image/skillicon");
    SpriteAtlas AtlasPopup = SpriteAtlas::Load("UI/Image/popup");
    SpriteAtlas AtlasPet = SpriteAtlas::Load("UI/Image/pet");
    SpriteAtlas AtlasBossBattle = SpriteAtlas::Load("UI/Image/bossbattle");
    // The number of reserved paths when the last preload started.
    int ReservedCountAtStart = 0, MaxReserved = 0;

    // The popups that any screen may open, and what every battle makes. Whatever else is asked for is loaded on first
    // demand, with a warning.
    void ReserveCommonRes();
    void ReserveInGameRes();
    void Reserve(const std::string& path) { reserved.push_back(path); }
    // These load the reserved paths into `ingame` and `common`, the first of them at once.
    void StartPreload();
    void StartPreloadCommon();
    bool IsDone() const { return reserved.empty(); }
    // From 0 to 1.
    float GetPercentage() const;
    void PreLoadEnemy(const std::vector<int>& eids);
    void _PreLoadEnemy(int eid);

    void Add(std::string_view path, PreloadContainer container);
    // A wave's map and figures, loaded into `temp` while the wave is set up, unless they are held already.
    void PreloadTemp(std::string_view path);
    // Only what is held: warns and gives nothing otherwise.
    Ref<SceneObject> Get(std::string_view path, PreloadContainer container);
    // These load the template when it is not held, and throw when there is none at the path.
    template <class T>
    Ref<T> Get(std::string_view path, PreloadContainer container, bool forced = false) {
        const Ref<SceneObject> held = Get(path, container);
        return (held ? held : LoadOnDemand(path, container))->GetComponent<T>();
    }
    Ref<SceneObject> Instantiate(std::string_view path, PreloadContainer container);
    Ref<SceneObject> Instantiate(std::string_view path, const Ref<SceneObject>& parent, PreloadContainer container);
    template <class T>
    Ref<T> Instantiate(std::string_view path, const Ref<SceneObject>& parent, PreloadContainer container) {
        return Instantiate(path, parent, container)->GetComponent<T>();
    }
    // What a screen opens on demand: loaded into `temp` the first time, held until the scene changes, and made.
    Ref<SceneObject> InstantiateTemp(std::string_view path, const Ref<SceneObject>& parent) {
        PreloadTemp(path);
        return Instantiate(path, parent, PreloadContainer::temp);
    }
    template <class T>
    Ref<T> InstantiateTemp(std::string_view path, const Ref<SceneObject>& parent) {
        return InstantiateTemp(path, parent)->GetComponent<T>();
    }

    // At the end of a battle.
    void Clear(bool includeCommon);
    // At every scene change. The templates go from memory too, once the scene that used them has ended, unless the new
    // one has asked for them again.
    void ClearTempReserved();

    // All of these give an empty sprite for a missing picture. Only GetSprite uses more of a path than its last
    // segment.
    Sprite GetSprite(std::string_view path);
    Sprite GetPopupIcon(std::string_view path) { return DicAtlasPopup.Get(AtlasPopup, path); }
    Sprite GetEquipIcon(std::string_view path) { return DicAtlasEquip.Get(AtlasEquipment, path); }
    Sprite GetSkillIcon(std::string_view path) { return DicAtlasSkill.Get(AtlasSkillIcon, path); }
    Sprite GetPetIcon(std::string_view path) { return DicAtlasPet.Get(AtlasPet, path); }
    Sprite GetBossBattleIcon(std::string_view path) { return DicAtlasBossBattle.Get(AtlasBossBattle, path); }
    Sprite GetBossImageIcon(std::string_view path) { return GetBossBattleIcon(path); }
    // By the material's row of "costume_materials".
    Sprite GetCostumeMaterialIcon(const std::string& mid);
    Sprite GetSkillIconNew(std::string_view path);
    Sprite GetShopIcon(std::string_view path);
    Sprite GetSpecialPackageBG(std::string_view path);
    Sprite GetPackageSprite(std::string_view category, std::string_view path) { return GetShopIcon(path); }
    // By a key of the server's reward lists; an unknown one gives gold.
    Sprite GetCurrencyImage(std::string_view currencyType);

private:
    using Container = OrderedMap<std::string, Ref<SceneObject>>;

    Container* ContainerOf(PreloadContainer container);
    Ref<SceneObject> LoadOnDemand(std::string_view path, PreloadContainer container);
    Routine Preload(PreloadContainer container);
    void OnUpdate() override;

    Container commonResources, resources, tempResources, enemyResources;
    std::vector<std::string> reserved;
    OrderedMap<std::string, Sprite> tempSprites;
    std::vector<std::string> retiring; // the paths that left `temp` at the last scene change
    SpriteCache DicAtlasEquip, DicAtlasCommon, DicAtlasSkill, DicAtlasPopup, DicAtlasPet, DicAtlasBossBattle;
};

// The boss portraits, for the scenes that show them.
class Preloader_UIBoss : public Singleton<Preloader_UIBoss> {
public:
    SpriteAtlas AtlasBossPortrait = SpriteAtlas::Load("UI/Image/boss");

    Sprite GetBossPortraitIcon(std::string_view path) { return DicBossPortrait.Get(AtlasBossPortrait, path); }

private:
    SpriteCache DicBossPortrait;
};

// The pictures of the shop's packages.
class Preloader_UIShop : public Singleton<Preloader_UIShop> {
public:
    Sprite GetPackageCostume(std::string_view path) { return Sprite::Load(path); }
    Sprite GetPackageNewyear(std::string_view path) { return Sprite::Load(path); }
};
