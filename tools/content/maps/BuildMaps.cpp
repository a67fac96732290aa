// Turns the short descriptions in maps/ into the templates below Map/ (docs/maps.md). All that is random about a map is
// seeded by its path, so adding or changing one description leaves the other maps as they were.
#include <algorithm>
#include <pugixml.hpp>

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "content/ContentBuild.h"
#include "content/maps/MapTemplate.h"
#include "rules/tables/TableSet.h"

namespace {

const std::string LayoutsFile = "maps/layouts.xml", MapsFile = "maps/maps.xml";
// Every map is checked against this whole list, because its template draws on a layout, a
// description and both tables.
const std::vector<std::string> AllSources{LayoutsFile, MapsFile, "tables/chapter.csv", "tables/enemy.csv"};

using Words = std::vector<std::string>;

// An element's attributes, with those of the groups around it as defaults.
struct Description {
    pugi::xml_node Node;

    std::string Text(const char* name, const char* otherwise = "") const {
        // The nearest element that carries the attribute wins, even with an empty value, so
        // name="" on a map hides the value that its group gives.
        for (pugi::xml_node node = Node; node; node = node.parent())
            if (const pugi::xml_attribute attribute = node.attribute(name)) return attribute.value();
        return otherwise;
    }
    int Int(const char* name, const char* otherwise = "0") const { return ParseInt(Text(name, otherwise)); }
    std::vector<int> Ints(const char* name, const char* otherwise = "") const {
        return ParseIntList(Text(name, otherwise), ' ');
    }
    // "a b, c d" is two items of two words.
    std::vector<Words> Items(const char* name) const {
        std::vector<Words> items;
        for (const std::string& item : SplitNonEmpty(Text(name), ','))
            items.push_back(SplitNonEmpty(item, ' '));
        return items;
    }
};

// One of the maps that a description stands for.
struct Order {
    Description Wanted;
    std::string Path;
    int Chapter = 0, Number = 0;
};

Vec2 PointAt(const Words& words, int index) {
    return {ParseFloat(At(words, index)), ParseFloat(At(words, index + 1))};
}

// Each item is four words: the centre's x and y, then the cells along each axis. "1.5 0 2 3" is a
// patch of 2 by 3 cells centred on (1.5, 0).
std::vector<Patch> ReadPatches(const Description& layout, const char* name) {
    std::vector<Patch> patches;
    for (const Words& words : layout.Items(name))
        patches.push_back({PointAt(words, 0), {ParseInt(At(words, 2)), ParseInt(At(words, 3))}});
    return patches;
}

// The size is given in full but kept as a half: "12 8" becomes a HalfSize of 6 by 4. The lambda
// reads only the first item of an attribute.
Layout ReadLayout(const Description& layout) {
    const auto point = [&](const char* name) { return PointAt(At(layout.Items(name), 0), 0); };
    return {.Name = layout.Text("name"),
            .Group = layout.Text("group"),
            .HalfSize = point("size") * 0.5f,
            .Corner = ParseFloat(layout.Text("corner")),
            .Start = point("start"),
            .Portal = point("portal"),
            .Blocks = ReadPatches(layout, "blocks"),
            .Pits = ReadPatches(layout, "pits"),
            .Paths = ReadPatches(layout, "paths")};
}

// 32-bit FNV-1a, whose multiplication is meant to wrap. The cast to uint8_t gives one hash whether
// char is signed or not. A change here reseeds every map, and so alters its random choices.
int64_t SeedOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char letter : text)
        hash = (hash ^ uint8_t(letter)) * 16777619u;
    return hash;
}

// For chapter 3 and number 2, "{CC}/{C}_{N}" becomes "03/3_2". Replacing {C} first is harmless,
// since "{CC}" does not contain it.
std::string FillIn(std::string path, int chapter, int number) {
    path = Replace(Replace(path, "{C}", Format("{0}", chapter)), "{CC}", Format("{0:00}", chapter));
    return Replace(path, "{N}", Format("{0}", number));
}

// Loads all layouts before it goes through the map descriptions, because ChooseLayout picks from
// the finished list. Each map then goes through Build, which chooses a layout, populates it and
// writes the template.
class MapBuilder {
public:
    explicit MapBuilder(ContentBuild& build)
        : build(build), chapters(TableSet::Parse("chapter", build.Read("tables/chapter.csv"))),
          enemies(TableSet::Parse("enemy", build.Read("tables/enemy.csv"))) {}

    void Run() {
        ForEach(LayoutsFile, "//layout", &MapBuilder::AddLayout);
        ForEach(MapsFile, "//map", &MapBuilder::BuildSeries);
    }

private:
    // Calls the method for each element that the query finds. XML that does not parse is reported
    // and none of it used. An exception ends the work on one element only: the rest of that series
    // is not built, but the next element still has its turn.
    void ForEach(const std::string& source, const char* query, void (MapBuilder::*use)(const Description&)) {
        const std::string xml = build.Read(source);
        const auto lineAt = [&](ptrdiff_t offset) {
            return 1 + int(std::count(xml.begin(), xml.begin() + offset, '\n'));
        };
        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_string(xml.c_str()); !result)
            return build.Error(source, lineAt(result.offset), result.description());
        for (const pugi::xpath_node& found : document.select_nodes(query)) {
            try {
                (this->*use)({found.node()});
            } catch (const std::exception& problem) {
                build.Error(source, lineAt(found.node().offset_debug()), problem.what());
            }
        }
    }

    // Building a Terrain checks that the start and the portal are open and the floor is connected,
    // so even a layout that no map uses is checked. Only the plan is kept, as Build makes the
    // terrain anew after mirroring.
    void AddLayout(const Description& layout) { layouts.push_back(Terrain(ReadLayout(layout)).Plan); }

    // Builds one map for each path pattern, chapter and number. With chapters "2 4", a count of 2
    // and one pattern that is six maps; a single chapter number is both ends of the range. A
    // pattern must tell its maps apart, or Build fails on the second one.
    void BuildSeries(const Description& wanted) {
        const std::vector<int> range = wanted.Ints("chapters", "1");
        for (const std::string& pattern : Split(wanted.Text("path"), ','))
            for (int chapter = At(range, 0); chapter <= range.back(); ++chapter)
                for (int number = 1; number <= wanted.Int("count", "1"); ++number)
                    Build({wanted, FillIn(Trim(pattern), chapter, number), chapter, number});
    }

    void Build(const Order& order) {
        const std::string output = "templates/Map/" + order.Path + ".xml";
        // Recorded before the stale check, so that a path described twice is found even when its
        // template is up to date.
        if (!outputs.insert(output).second) Fail("the map {0} is described twice", order.Path);
        if (!build.IsStale(output, AllSources)) return;

        // One generator serves the mirroring, the troop, the places and then the scenery, in that
        // order. One more draw anywhere shifts all that follows in the same map, but no other map.
        RandomGenerator random(SeedOf(order.Path));
        const Terrain terrain(ChooseLayout(order, random));
        const Population population = Populate(order, terrain, random);
        // The description's tile set goes before the chapter's. The chapter's row is looked up in
        // either case, as it supplies the default.
        const std::string tileSet = order.Wanted.Text("tiles", chapters.Row(order.Chapter)["tile_set"].c_str());
        if (!Contains(tileSets, "art/tiles/" + tileSet + ".xml")) Fail("there is no tile set '{0}'", tileSet);
        build.Write(output, WriteMapTemplate(terrain, population, tileSet, random));
    }

    // The maps of a series take their turn in lists, so that those of one chapter all differ.
    static int TurnOf(const Order& order) {
        // Counts the maps of the earlier chapters first. In chapter 3 with a count of 2, number 1
        // and a skip of 1 have turn 4 + 0 + 1 = 5, which in a list of four picks index 1.
        const int earlier = (order.Chapter - 1) * order.Wanted.Int("count", "1");
        return earlier + order.Number - 1 + order.Wanted.Int("skip");
    }

    // A name in the description matches a layout or a whole group. Adding a layout to a group
    // changes the length that the turn wraps at, so other maps that use the group can get another
    // layout.
    Layout ChooseLayout(const Order& order, RandomGenerator& random) const {
        const Words names = SplitNonEmpty(order.Wanted.Text("layout"), ' ');
        const std::vector<Layout> choice = Where(layouts, [&](const Layout& layout) {
            return Contains(names, layout.Name) || Contains(names, layout.Group);
        });
        // Must come before the remainder below, which would otherwise divide by zero.
        if (choice.empty()) Fail("there is no layout '{0}'", order.Wanted.Text("layout"));

        Layout layout = choice[TurnOf(order) % Count(choice)];
        const auto sign = [&] { return random.Range(0, 2) == 0 ? 1.f : -1.f; };
        // Places named in the description are fixed coordinates, which would no longer fit a
        // mirrored floor, so such a map is left as drawn and takes no random signs. The braces
        // evaluate in order, x before y.
        if (order.Wanted.Text("place").empty()) layout.Mirror({sign(), sign()});
        return layout;
    }

    // Placed enemies come first and occupy their positions, so that the drawn ones spread away
    // from them. Troop, traps and points then share one PlaceFinder, and none gets a place that
    // another was given.
    Population Populate(const Order& order, const Terrain& terrain, RandomGenerator& random) const {
        Population population;
        PlaceFinder places(terrain, order.Wanted.Text("foes") != "anywhere", random);
        for (const Words& words : order.Wanted.Items("place")) {
            // An item reads "name x y", and the name may hold the same {C}, {CC} and {N} as a
            // path.
            const Placement placed{FillIn(At(words, 0), order.Chapter, order.Number), PointAt(words, 1)};
            // Names that start with "boss_" stand for slots and are not looked up; others must be
            // keys of the enemy table.
            if (!placed.Name.starts_with("boss_") && !enemies.Find(placed.Name))
                Fail("there is no enemy {0}", placed.Name);
            terrain.RequireOpen(placed.Position, placed.Name);
            places.Occupy(placed.Position);
            population.Enemies.push_back(placed);
        }
        for (int enemy : TroopOf(order, random))
            population.Enemies.push_back({Format("{0}", enemy), places.Next()});
        for (int trap : TrapsOf(order))
            population.Enemies.push_back({enemies.Row(trap).Key(), places.Next()});
        population.BossPoints = places.Next(order.Wanted.Int("bossSpawns"));
        population.SpecialPoints = places.Next(order.Wanted.Int("specialSpawns"));
        population.SpawnPoints = places.Next(order.Wanted.Int("spawns"));
        return population;
    }

    // Unless the description names its own enemies, one that is new in the chapter leads the troop.
    std::vector<int> TroopOf(const Order& order, RandomGenerator& random) const {
        const Description& wanted = order.Wanted;
        // A budget of 100 with a growth of 20 comes to 160 in chapter 4. Without a base budget
        // there is no troop, whatever the growth.
        const int budget = wanted.Int("budget") + wanted.Int("growth") * (order.Chapter - 1);
        if (wanted.Int("budget") == 0) return {};

        const TableRow chapter = chapters.Row(order.Chapter);
        const std::vector<int> named = wanted.Ints("enemies");
        // Enemies named in the description serve as both leaders and pool. Otherwise the leader
        // comes from the chapter's "eids" and the others from its "enemy_id".
        const std::vector<int> leaders = named.empty() ? chapter.Ints("eids") : named;
        return DrawTroop(enemies, At(leaders, TurnOf(order) % Count(leaders)),
                         named.empty() ? chapter.Ints("enemy_id") : named, wanted.Int("kinds", "3"), budget, random);
    }

    // Only the last map of a series has them.
    static std::vector<int> TrapsOf(const Order& order) {
        // With trapsFrom 3 and a count of 2, traps stand only in number 2 of chapter 3 and later.
        // Without trapsFrom, each chapter qualifies.
        const bool hasTraps =
            order.Chapter >= order.Wanted.Int("trapsFrom") && order.Number == order.Wanted.Int("count", "1");
        return hasTraps ? order.Wanted.Ints("traps") : std::vector<int>();
    }

    ContentBuild& build;
    const Table chapters, enemies;
    // Its initializer uses the member build, so it must stay declared after it.
    const Words tileSets = build.Sources("art/tiles", ".xml");
    std::vector<Layout> layouts;
    std::set<std::string> outputs;
};

void BuildMaps(ContentBuild& build) {
    MapBuilder(build).Run();
    // Comes after Run, since what is left over shows only once all descriptions have been gone
    // through.
    build.RemoveLeftovers("templates/Map");
}

} // namespace

CONTENT_STEP(BuildMaps)
