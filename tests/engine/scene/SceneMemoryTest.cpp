#include "engine/scene/SceneMemory.h"
#include "engine/EngineTest.h"
#include "engine/frame/Lifecycle.h"
#include "engine/scene/Probe.h"
#include "engine/templates/Templates.h"

#include <algorithm>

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

TEST_F(SceneMemoryTest, AFreedBlockGoesToTheNextOfItsSizeAndAnEmptyRegionGoesBack) {
    constexpr size_t Size = 512, RegionsFilled = 3, Count = RegionsFilled * (2 << 20) / Size;
    std::vector<void*> blocks;
    {
        const SceneMemory::CopyScope inRegions;
        for (size_t i = 0; i < Count; ++i)
            blocks.push_back(SceneMemory::Allocate(Size));
    }
    EXPECT_GE(SceneMemory::RegionsHeld(), RegionsFilled);
    EXPECT_EQ(SceneMemory::BytesInUse(), Count * Size);

    SceneMemory::Free(blocks.back(), Size);
    {
        const SceneMemory::CopyScope inRegions;
        void* const larger = SceneMemory::Allocate(Size + 16);
        EXPECT_NE(larger, blocks.back());
        EXPECT_EQ(SceneMemory::Allocate(Size - 8), blocks.back());
        SceneMemory::Free(larger, Size + 16);
    }
    void* const outside = SceneMemory::Allocate(Size);
    EXPECT_FALSE(SceneMemory::IsInRegion(outside));
    SceneMemory::Free(outside, Size);

    for (void* block : blocks)
        SceneMemory::Free(block, Size);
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
