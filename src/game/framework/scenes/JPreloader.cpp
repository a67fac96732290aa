/*
 * Loads templates ahead of use, keeps them in one container per purpose, and makes scene objects
 * from them. Preload works through the reserved paths one a frame, while Instantiate loads
 * whatever is still lacking on demand. Temporary templates are let go in two steps:
 * ClearTempReserved notes their paths, and OnUpdate releases them once no scene is loading.
 * Sprites take a separate way, through caches by path or by atlas name.
 */
#include "game/framework/scenes/JPreloader.h"

#include "base/data/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(JPreloader, Component, AtlasEquipment, AtlasCommonIcon, AtlasSkillIcon, AtlasPopup, AtlasPet, AtlasBossBattle)
COMPONENT(Preloader_UIBoss, Component, AtlasBossPortrait)
COMPONENT(Preloader_UIShop, Component)

namespace {

using namespace CurrencyKeys;

// The picture of each currency of the server's reward lists; any other key shows gold.
constexpr std::pair<std::string_view, std::string_view> CurrencyIcons[] = {
    {"dia", "icon_diamond"},
    {"ss", "icon_magicstone"},
    {"mps", "ui_summon_jam"},
    {"mts", "icon_mythstone"},
    {HeadStone, "icon_crystal_helmet"},
    {ArmorStone, "icon_crystal_dress"},
    {WeaponStone, "icon_crystal_weapon"},
    {WingStone, "icon_crystal_wing"},
    {RingStone, "icon_crystal_ring"},
    {HeadEssence, "icon_mythstone_helmet"},
    {ArmorEssence, "icon_mythstone_armor"},
    {WeaponEssence, "icon_mythstone_wepon"},
    {WingEssence, "icon_mythstone_wing"},
    {RingEssence, "icon_mythstone_ring"},
};

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned:
// "icons/sword" and "sword" both give "sword".
std::string_view LastSegment(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

Sprite LoadFrom(std::string folder, std::string_view path) {
    return Sprite::Load(folder.append(LastSegment(path)));
}

// The cells "0" and "x" stand for no resource in the enemy table's columns.
bool NamesResource(const std::string& cell) {
    return cell != "0" && cell != "x";
}

} // namespace

// The cache is keyed by the last segment alone. Paths that end alike share one sprite, and the
// atlas is not part of the key, so one cache must be used with one atlas.
Sprite SpriteCache::Get(const SpriteAtlas& atlas, std::string_view path) {
    const std::string_view name = LastSegment(path);
    const Sprite* cached = sprites.TryGet(name);
    return cached ? *cached : sprites.Add(name, atlas.GetSprite(name));
}

// The title's and the battle's hooks reserve nothing: both preloads end at once, and each template is loaded when it is
// first asked for.
void JPreloader::ReserveCommonRes() {}

void JPreloader::ReserveInGameRes() {}

void JPreloader::StartPreload() {
    StartRoutine(Preload(PreloadContainer::ingame));
}

void JPreloader::StartPreloadCommon() {
    StartRoutine(Preload(PreloadContainer::common));
}

Routine JPreloader::Preload(PreloadContainer container) {
    // Fixes the total against which GetPercentage measures. It has to be taken before the loop,
    // which shrinks the list.
    ReservedCountAtStart = MaxReserved = Count(reserved);
    while (!reserved.empty()) {
        Add(reserved.front(), container);
        // An entry leaves the list only after Add has dealt with it, so the progress counts
        // finished work.
        RemoveAt(reserved, 0);
        co_await NextFrame();
    }
}

float JPreloader::GetPercentage() const {
    // With 8 reserved and 6 left this gives (8 - 6) / 8 = 0.25. An empty reservation counts as
    // complete, which also avoids a division by zero.
    return MaxReserved == 0 ? 1 : float(MaxReserved - Count(reserved)) / float(MaxReserved);
}

// Walks the table instead of the list, so an id that is listed twice is loaded once and an id
// without a row is passed over.
void JPreloader::PreLoadEnemy(const std::vector<int>& eids) {
    for (const TableRow& row : Tables::Get("enemy"))
        if (Contains(eids, row.Int("eid"))) _PreLoadEnemy(row.Int("eid"));
}

void JPreloader::_PreLoadEnemy(int eid) {
    const TableRow enemy = Tables::Get("enemy").Row(eid);
    Reserve(enemy["res"]);
    Add(enemy["res"], PreloadContainer::enemy);
    for (const char* column : {"missile_res_1", "missile_res_2", "missile_res_3", "missile_res_4"}) {
        if (!NamesResource(enemy[column])) continue;
        Reserve(enemy[column]);
        // Enemies may share a missile; Add then logs a warning and keeps the template it has.
        Add(enemy[column], PreloadContainer::enemy);
    }
    for (const char* column : {"death_res", "moving_missile_res"})
        if (NamesResource(enemy[column])) Add(enemy[column], PreloadContainer::enemy);
}

JPreloader::Container* JPreloader::ContainerOf(PreloadContainer container) {
    switch (container) {
    case PreloadContainer::common: return &commonResources;
    case PreloadContainer::ingame: return &resources;
    case PreloadContainer::temp: return &tempResources;
    case PreloadContainer::enemy: return &enemyResources;
    }
    // Reached only by a value outside the cases above. Add and Get both test for the null.
    return nullptr;
}

void JPreloader::Add(std::string_view path, PreloadContainer container) {
    Container* held = ContainerOf(container);
    if (!held) return;
    if (held->contains(path))
        JLog::Warning("exist preloaded res = {0} in {1}", path, container);
    else
        held->Add(path, Templates::Load(path));
}

void JPreloader::PreloadTemp(std::string_view path) {
    // Tested here so that asking for the same path again stays silent, where Add would log a
    // warning.
    if (!tempResources.contains(path)) Add(path, PreloadContainer::temp);
}

Ref<SceneObject> JPreloader::Get(std::string_view path, PreloadContainer container) {
    const Container* held = ContainerOf(container);
    if (held && held->contains(path)) return held->at(path);
    JLog::Warning("no preloaded res = {0} in {1}", path, container);
    return nullptr;
}

Ref<SceneObject> JPreloader::LoadOnDemand(std::string_view path, PreloadContainer container) {
    Add(path, container);
    const Ref<SceneObject> loaded = Get(path, container);
    // Reached when the container is unknown or when the template held for the path is null.
    if (!loaded) Fail("there is no template \"{0}\"", path);
    return loaded;
}

Ref<SceneObject> JPreloader::Instantiate(std::string_view path, PreloadContainer container) {
    return Instantiate(path, nullptr, container);
}

Ref<SceneObject> JPreloader::Instantiate(std::string_view path, const Ref<SceneObject>& parent,
                                         PreloadContainer container) {
    Ref<SceneObject> source = Get(path, container);
    if (!source) {
        JLog::Simple("## warning! {0} do not preloaded!", path);
        // The template stays in the container, so the next call for this path finds it without a
        // warning.
        source = LoadOnDemand(path, container);
    }
    // The leading :: is needed: inside the class the plain name would find only the member
    // functions, which hide the free one.
    return ::Instantiate(source, parent);
}

// Leaves the temporary and enemy templates alone; the temporary ones go through ClearTempReserved.
void JPreloader::Clear(bool includeCommon) {
    resources.clear();
    reserved.clear();
    tempSprites.clear();
    if (includeCommon) commonResources.clear();
}

void JPreloader::ClearTempReserved() {
    // Appended, not assigned, as paths from an earlier call may still be waiting for their
    // release.
    Append(retiring, tempResources.Keys());
    tempResources.clear();
    tempSprites.clear();
}

void JPreloader::OnUpdate() {
    // The old scene ends with the frame that loads the new one.
    if (retiring.empty() || Scenes::IsLoading()) return;
    // The exchange empties the list before the loop, so a path is not released again on the next
    // frame. A path that was preloaded anew since it was retired is in tempResources again and
    // keeps its template.
    for (const std::string& path : std::exchange(retiring, {}))
        if (!tempResources.contains(path)) Templates::Release(path);
}

// Keyed by the full path, unlike SpriteCache, and emptied by both Clear and ClearTempReserved.
Sprite JPreloader::GetSprite(std::string_view path) {
    const Sprite* cached = tempSprites.TryGet(path);
    return cached ? *cached : tempSprites.Add(path, Sprite::Load(path));
}

Sprite JPreloader::GetCostumeMaterialIcon(const std::string& mid) {
    return GetBossImageIcon(Tables::GetAsString("costume_materials", mid, "res_icon"));
}

// Only the last segment of the path counts, so "any/folder/fire" loads
// "UI/Image/skillicon_new/fire". This getter and the two below do not go through tempSprites.
Sprite JPreloader::GetSkillIconNew(std::string_view path) {
    return LoadFrom("UI/Image/skillicon_new/", path);
}

Sprite JPreloader::GetShopIcon(std::string_view path) {
    return LoadFrom("UI/Image/shop/", path);
}

Sprite JPreloader::GetSpecialPackageBG(std::string_view path) {
    return LoadFrom("UI/Image/common_package/", path);
}

Sprite JPreloader::GetCurrencyImage(std::string_view currencyType) {
    // The match is exact: "dia" shows "icon_diamond", while "Dia" would fall through to gold.
    for (const auto& [currency, icon] : CurrencyIcons)
        if (currency == currencyType) return DicAtlasCommon.Get(AtlasCommonIcon, icon);
    return DicAtlasCommon.Get(AtlasCommonIcon, "icon_gold");
}
