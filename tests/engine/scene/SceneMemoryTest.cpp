#include "engine/scene/SceneMemory.h"
#include "base/files/Files.h"
#include "engine/EngineTest.h"
#include "engine/assets/Assets.h"
#include "engine/frame/Lifecycle.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

class SceneMemoryTest : public EngineTest {
protected:
    void SetUp() override {
        if (!SceneMemory::HasRegions()) GTEST_SKIP() << "scene memory is the heap's in this build";
        // Every scene so far has been reclaimed, and its regions given back.
        EXPECT_EQ(SceneMemory::BytesInUse(), 0u);
        EXPECT_EQ(SceneMemory::RegionsHeld(), 0u);
    }

    static const void* SlotOf(const Tracked* target) { return RefBase(target).Slot(); }
};

TEST_F(SceneMemoryTest, ACopyLiesSideBySideInARegionAndItsTemplateOnTheHeap) {
    const Ref<SceneObject> model =
        Templates::Parse(R"(<object name="a"><Probe/><Probe/><object name="b"><Probe/></object></object>)");
    const Ref<SceneObject> copy = Instantiate(model);
    std::vector<std::pair<const char*, size_t>> blocks;
    const auto add = [&](const Tracked* target, size_t size) {
        blocks.emplace_back(reinterpret_cast<const char*>(target), size);
        blocks.emplace_back(static_cast<const char*>(SlotOf(target)), sizeof(RefSlot));
    };
    for (const SceneObject* object : {copy.Get(), &copy->Child(0)}) {
        add(object, sizeof(SceneObject));
        for (const Component* component : object->Components())
            add(component, sizeof(Probe));
    }
    EXPECT_TRUE(std::ranges::all_of(blocks, [](const auto& block) { return SceneMemory::IsInRegion(block.first); }));
    // Cut one after the other from a fresh region, so they fill it without a gap but before an object, which begins
    // on a cache line.
    std::ranges::sort(blocks);
    const auto rounded = [](size_t size) { return (size + 15) / 16 * 16; };
    for (size_t i = 1; i < blocks.size(); ++i) {
        const char* const end = blocks[i - 1].first + rounded(blocks[i - 1].second);
        const bool isObject = blocks[i].second == sizeof(SceneObject);
        EXPECT_LT(static_cast<size_t>(blocks[i].first - end), isObject ? CacheLine : 1) << i;
    }
    for (const SceneObject* object : {copy.Get(), &copy->Child(0)})
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object) % CacheLine, 0u);

    EXPECT_FALSE(SceneMemory::IsInRegion(model.Get()));
    EXPECT_FALSE(SceneMemory::IsInRegion(SlotOf(model.Get())));
    EXPECT_FALSE(SceneMemory::IsInRegion(&*model->AddComponent<Probe>()));
    // Added to a copy by hand, after the copy: the heap's as well.
    EXPECT_FALSE(SceneMemory::IsInRegion(&*copy->AddComponent<Probe>()));
}

// A region is cut front to back; what is freed behind the cut waits for the next pass, which starts once the regions
// cut since are full, before another region is taken.
TEST_F(SceneMemoryTest, AFreedBlockIsCutAgainOnTheNextPassAndAnEmptyRegionGoesBack) {
    constexpr size_t Size = 512;
    std::vector<void*> blocks;
    while (SceneMemory::RegionsHeld() < 2) {
        const SceneMemory::CopyScope inRegions;
        blocks.push_back(SceneMemory::Allocate(Size));
    }
    // Two side by side in the first region: one stretch of twice the size.
    SceneMemory::Free(blocks[10], Size);
    SceneMemory::Free(blocks[11], Size);
    std::vector<void*> larger;
    {
        const SceneMemory::CopyScope inRegions;
        do
            larger.push_back(SceneMemory::Allocate(2 * Size));
        while (larger.back() != blocks[10] && SceneMemory::RegionsHeld() == 2);
    }
    EXPECT_EQ(larger.back(), blocks[10]);
    EXPECT_EQ(SceneMemory::RegionsHeld(), 2u);
    EXPECT_GT(larger.size(), (2u << 20) / (4 * Size)) << "the second region was filled first";
    EXPECT_EQ(SceneMemory::BytesInUse(), (blocks.size() - 2) * Size + larger.size() * 2 * Size);

    void* const outside = SceneMemory::Allocate(Size);
    EXPECT_FALSE(SceneMemory::IsInRegion(outside));
    SceneMemory::Free(outside, Size);

    for (size_t i = 0; i < blocks.size(); ++i)
        if (i != 10 && i != 11) SceneMemory::Free(blocks[i], Size);
    for (void* block : larger)
        SceneMemory::Free(block, 2 * Size);
    EXPECT_EQ(SceneMemory::BytesInUse(), 0u);
    EXPECT_EQ(SceneMemory::RegionsHeld(), 0u);
}

TEST_F(SceneMemoryTest, ADestroyedCrowdGivesItsRegionsBack) {
    const Ref<SceneObject> model = Templates::Parse(R"(<object><Probe/><object><Probe/></object></object>)");
    std::vector<Ref<SceneObject>> crowd;
    for (int i = 0; i < 4000; ++i)
        crowd.push_back(Instantiate(model));
    EXPECT_GE(SceneMemory::RegionsHeld(), 2u);
    for (const Ref<SceneObject>& member : crowd)
        Destroy(member);
    RunFrames();
    EXPECT_GT(SceneMemory::BytesInUse(), 0u); // what a Ref holds stays readable
    crowd.clear();
    Lifecycle::Reclaim();
    EXPECT_EQ(SceneMemory::BytesInUse(), 0u);
    EXPECT_EQ(SceneMemory::RegionsHeld(), 0u);
}

constexpr size_t RegionBytes = 2 << 20;

// A block handed out, filled with a byte of its own so that a block handed out twice shows.
struct Filled {
    char* Start;
    size_t Size;
    char Fill;

    bool IsIntact() const {
        return std::all_of(Start, Start + Size, [&](char byte) { return byte == Fill; });
    }
};

Filled AllocateFilled(size_t size, char fill, SceneMemory::Placing placing = SceneMemory::Placing::Anywhere) {
    const SceneMemory::CopyScope inRegions;
    const Filled block{static_cast<char*>(SceneMemory::Allocate(size, placing)), size, fill};
    std::memset(block.Start, fill, size);
    return block;
}

TEST_F(SceneMemoryTest, BlocksOfEverySizeAreReusedWithoutOverlapping) {
    uint32_t seed = 7;
    const auto next = [&](uint32_t below) {
        seed = seed * 1664525 + 1013904223;
        return (seed >> 8) % below;
    };
    std::vector<Filled> live;
    std::map<const char*, const char*> ends; // of the live blocks, by their starts
    size_t inUse = 0;
    for (int step = 0; step < 60000; ++step) {
        if (live.size() > 3000 || (!live.empty() && next(3) == 0)) {
            const size_t victim = next(static_cast<uint32_t>(live.size()));
            ASSERT_TRUE(live[victim].IsIntact()) << step;
            SceneMemory::Free(live[victim].Start, live[victim].Size);
            ends.erase(live[victim].Start);
            inUse -= (live[victim].Size + 15) / 16 * 16;
            live[victim] = live.back();
            live.pop_back();
            continue;
        }
        const auto placing = next(3) == 0 ? SceneMemory::Placing::OnLine : SceneMemory::Placing::Anywhere;
        // Mostly a few common sizes, as a crowd's are, with any other now and then.
        static constexpr size_t Common[] = {32, 32, 48, 144, 256, 320, 608};
        const size_t size = next(5) == 0 ? 1 + next(1024) : Common[next(std::size(Common))];
        const Filled block = AllocateFilled(size, static_cast<char>(step), placing);
        ASSERT_TRUE(SceneMemory::IsInRegion(block.Start));
        if (placing == SceneMemory::Placing::OnLine)
            ASSERT_EQ(reinterpret_cast<uintptr_t>(block.Start) % CacheLine, 0u) << step;
        const auto after = ends.lower_bound(block.Start);
        ASSERT_TRUE(after == ends.end() || after->first >= block.Start + size) << step;
        ASSERT_TRUE(after == ends.begin() || std::prev(after)->second <= block.Start) << step;
        ends.emplace(block.Start, block.Start + size);
        live.push_back(block);
        inUse += (size + 15) / 16 * 16;
        ASSERT_EQ(SceneMemory::BytesInUse(), inUse);
    }
    for (const Filled& block : live) {
        EXPECT_TRUE(block.IsIntact());
        SceneMemory::Free(block.Start, block.Size);
    }
    EXPECT_EQ(SceneMemory::RegionsHeld(), 0u);
}

// A region that a few blocks keep holds the rest for whatever comes next, of any size: blocks freed side by side are
// one piece again.
TEST_F(SceneMemoryTest, WhatAFewBlocksKeepServesBlocksOfOtherSizes) {
    constexpr size_t Small = 256, Large = 1024, Regions = 2;
    std::vector<Filled> small;
    while (SceneMemory::RegionsHeld() <= Regions)
        small.push_back(AllocateFilled(Small, 's'));
    SceneMemory::Free(small.back().Start, Small);
    small.pop_back();
    // One block kept in every hundred, which spreads over both regions.
    std::vector<Filled> kept;
    for (size_t i = 0; i < small.size(); ++i)
        if (i % 100 == 0)
            kept.push_back(small[i]);
        else
            SceneMemory::Free(small[i].Start, Small);
    ASSERT_EQ(SceneMemory::RegionsHeld(), Regions);

    std::vector<Filled> large;
    while (SceneMemory::BytesInUse() < Regions * RegionBytes * 3 / 4)
        large.push_back(AllocateFilled(Large, 'l'));
    EXPECT_EQ(SceneMemory::RegionsHeld(), Regions);
    for (const std::vector<Filled>* blocks : {&kept, &large})
        for (const Filled& block : *blocks) {
            EXPECT_TRUE(block.IsIntact());
            SceneMemory::Free(block.Start, block.Size);
        }
    EXPECT_EQ(SceneMemory::RegionsHeld(), 0u);
}

// Cut from freed memory, a copy still lies in the order in which it is made.
TEST_F(SceneMemoryTest, ACopyIntoFreedMemoryLiesInTheOrderMade) {
    const Ref<SceneObject> model = Templates::Parse(R"(<object><Probe/><object><Probe/><Probe/></object></object>)");
    std::vector<Ref<SceneObject>> crowd;
    for (int i = 0; i < 400; ++i)
        crowd.push_back(Instantiate(model));
    const Ref<SceneObject> keeper = crowd[200];
    for (const Ref<SceneObject>& member : crowd)
        if (member != keeper) Destroy(member);
    RunFrames();
    crowd.clear();
    Lifecycle::Reclaim();
    const size_t held = SceneMemory::RegionsHeld();

    const Ref<SceneObject> copy = Instantiate(model);
    EXPECT_EQ(SceneMemory::RegionsHeld(), held);
    const SceneObject& child = copy->Child(0);
    // The copier's order: an object's components, then the object, then its children.
    const std::vector<const void*> made = {copy->Components()[0], copy.Get(), child.Components()[0],
                                           child.Components()[1], &child};
    for (size_t i = 1; i < made.size(); ++i) {
        EXPECT_GT(made[i], made[i - 1]) << i;
        EXPECT_LT(static_cast<const char*>(made[i]) - static_cast<const char*>(made[i - 1]), 1024) << i;
    }
}

// Whatever a floor leaves behind with what outlives it keeps a region, and the next floors, made of other things, lie
// in what the region has free.
TEST_F(SceneMemoryTest, ScenesLoadedOneAfterAnotherHoldNoMoreRegionsThanTheFirst) {
    const std::string folder = Files::MakeTemporaryFolder();
    static constexpr std::string_view Members[] = {
        R"(<object><Probe/><object><Probe/></object></object>)",
        R"(<object><ClipRect/><ToggleGroup/><object><ClipRect/></object><object/></object>)",
        R"(<object><ToggleGroup/><object><Probe/><ClipRect/></object></object>)",
    };
    for (size_t kind = 0; kind < std::size(Members); ++kind) {
        std::string crowd = "<scene>";
        for (int i = 0; i < 2500; ++i)
            crowd += Members[kind];
        Files::Write(folder + "/scenes/Crowd" + std::to_string(kind) + ".xml", crowd + "</scene>");
    }
    Assets::Mount(folder);
    const Ref<SceneObject> survivor = SceneObject::Create("survivor");
    Scenes::KeepAcrossLoads(*survivor);
    const Ref<SceneObject> keepsake = Templates::Parse(R"(<object><Probe/><Probe/></object>)");

    std::vector<size_t> held;
    for (int load = 0; load < 12; ++load) {
        Scenes::Load("crowd" + std::to_string(load % std::size(Members)));
        RunFrames();
        // Made during the floor, kept after it.
        for (int i = 0; i < 3; ++i)
            Instantiate(keepsake, survivor);
        held.push_back(SceneMemory::RegionsHeld());
    }
    EXPECT_LE(*std::ranges::max_element(held), held.front()) << testing::PrintToString(held);
    Files::Remove(folder);
}

using SceneMemorySanitized = EngineTest;

// The address sanitizer's allocator has to see each block, or it cannot tell a freed one.
TEST_F(SceneMemorySanitized, AnObjectReadAfterItIsFreedIsFound) {
#if !__has_feature(address_sanitizer)
    GTEST_SKIP() << "without the address sanitizer";
#else
    EXPECT_DEATH(
        {
            SceneObject* const freed = Instantiate(Templates::Parse("<object><Probe/></object>")).Get();
            DestroyNow(freed);
            Lifecycle::Reclaim();
            [[maybe_unused]] const char firstByte = *reinterpret_cast<const volatile char*>(freed);
        },
        "heap-use-after-free");
#endif
}

} // namespace
