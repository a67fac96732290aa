/*
 * Checks the combining plan against worked numbers. A press of the start button leads to
 * TestStart, which calls the cases in order; RunCase writes a case's ticks and stock into the
 * panel copy and the shared CostumeData, sets the target, lets the panel combine and reads the
 * same stock back. The cases share one panel copy, and each sets the ticks and stock of its ten
 * kinds anew, so the counts left by the case before don't matter.
 */
#include "game/devtools/TestCodeAutoCostumeMaterialUpgrade.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/devtools/UI_GachaText.h"
#include "game/growth/costumes/UI_CostumeAutoUpgrade.h"
#include "game/player/costumes/CostumeData.h"

COMPONENT(TestCodeAutoCostumeMaterialUpgrade, Component, ButtonTestStart, UIAutoUpgrade, METHOD(TestStart))

namespace {

using Case = TestCodeAutoCostumeMaterialUpgrade::Case;
// Kind 0 of a case is this mid and the rest follow one by one, up to First + 9 for kind 9.
constexpr int First = CostumeData::FIRST_SPECIAL_COSTUME_MATERIAL_MID;

// Every kind alike.
constexpr Case Even(bool isOn, int before, int after) {
    Case kinds{};
    for (auto& kind : kinds)
        kind = {isOn, before, after};
    return kinds;
}

// The first kinds as given, the rest alike.
constexpr Case Led(std::initializer_list<TestCodeAutoCostumeMaterialUpgrade::KindCase> lead, bool isOn, int before,
                   int after) {
    // The lead overwrites from kind 0 on without a bounds check, so it may hold at most Kinds
    // entries. A lead of two leaves kinds 2 to 9 at the shared values; a lead of ten, as in the
    // ninth case, replaces them all.
    Case kinds = Even(isOn, before, after);
    int i = 0;
    for (const auto& kind : lead)
        kinds[i++] = kind;
    return kinds;
}

} // namespace

// In the full cases 1000 scrolls leave the stock for the 100 asked, taken from the largest ticked
// stocks until they are level. In the fifth, 9750, 9995, 9891 and 9692 fall to 9582, which is 168
// + 413 + 309 + 110 = 1000, while 5000 and 500 lie below that level and stay. Short stock is used
// in tens: the ninth case holds 99 and spends 90.
const std::array<Case, TestCodeAutoCostumeMaterialUpgrade::CaseCount>& TestCodeAutoCostumeMaterialUpgrade::Cases() {
    static const std::array<Case, CaseCount> cases = {
        Even(true, 10'000, 9900),
        Led({{true, 0, 0}, {true, 0, 0}, {true, 0, 0}, {true, 0, 0}, {true, 0, 0}}, true, 10'000, 9800),
        Led({{true, 0, 0}, {true, 0, 0}}, true, 10'000, 9875),
        Led({{false, 0, 0}, {false, 0, 0}}, true, 10'000, 9875),
        Case{{{true, 0, 0},
              {false, 0, 0},
              {true, 0, 0},
              {true, 9750, 9582},
              {true, 9995, 9582},
              {true, 9891, 9582},
              {true, 5000, 5000},
              {false, 10'000, 10'000},
              {true, 9692, 9582},
              {true, 500, 500}}},
        Led({{false, 10'000, 10'000}, {false, 10'000, 10'000}, {false, 10'000, 10'000}, {true, 10'000, 9858}}, true,
            10'000, 9857),
        Led({{false, 10'000, 10'000},
             {false, 10'000, 10'000},
             {false, 10'000, 10'000},
             {true, 9870, 9803},
             {true, 9500, 9500},
             {true, 9954, 9803},
             {true, 9990, 9802}},
            true, 10'000, 9802),
        Even(true, 10, 0),
        Led({{true, 10, 1},
             {true, 10, 1},
             {true, 10, 1},
             {true, 10, 1},
             {true, 10, 1},
             {true, 10, 1},
             {true, 10, 1},
             {true, 10, 1},
             {true, 10, 1},
             {true, 9, 0}},
            true, 0, 0),
        Led({{true, 10, 10}, {true, 10'000, 9000}}, true, 10, 10),
    };
    return cases;
}

void TestCodeAutoCostumeMaterialUpgrade::OnStart() {
    ButtonTestStart->OnClick.Add({this, [this] { TestStart(); }});
}

const Ref<UI_CostumeAutoUpgrade>& TestCodeAutoCostumeMaterialUpgrade::Panel() {
    if (!panel) {
        panel = Instantiate(UIAutoUpgrade, Object());
        panel->Init();
    }
    return panel;
}

void TestCodeAutoCostumeMaterialUpgrade::SetCostumeMaterialByMid(int mid, bool isOn, int count) {
    // The toggles must stand in the order of the mids, since the offset from First is the index.
    Panel()->ListToggleCostumeMaterial.at(mid - First)->SetIsOn(isOn);
    CostumeData::Instance->CostumeResources[mid] = count;
}

void TestCodeAutoCostumeMaterialUpgrade::SetTargetNum(int num) {
    Panel()->InputResultNum->SetText(ToText(num));
}

bool TestCodeAutoCostumeMaterialUpgrade::CompareTestTrue(int mid, int compartValue) {
    return CostumeData::Instance->CostumeResources.GetOr(mid) == compartValue;
}

bool TestCodeAutoCostumeMaterialUpgrade::RunCase(int number) {
    // Cases count from 1, so 0 or 11 makes at() throw.
    const Case& kinds = Cases().at(number - 1);
    for (int kind = 0; kind < Kinds; ++kind)
        SetCostumeMaterialByMid(First + kind, kinds[kind].IsOn, kinds[kind].Before);
    // After the toggles, whose change puts the target back to 1.
    SetTargetNum(Target);
    // The stock is compared right after this call, so the combining must be finished when it
    // returns.
    Panel()->AutoUpgradeCostumeMaterial(true);
    for (int kind = 0; kind < Kinds; ++kind)
        if (!CompareTestTrue(First + kind, kinds[kind].After)) return false;
    return true;
}

void TestCodeAutoCostumeMaterialUpgrade::TestStart() {
    // A CaseCount raised without a new entry here would leave a null member pointer at the end of
    // the array.
    const std::array<bool (TestCodeAutoCostumeMaterialUpgrade::*)(), CaseCount> tests = {
        &TestCodeAutoCostumeMaterialUpgrade::Test1, &TestCodeAutoCostumeMaterialUpgrade::Test2,
        &TestCodeAutoCostumeMaterialUpgrade::Test3, &TestCodeAutoCostumeMaterialUpgrade::Test4,
        &TestCodeAutoCostumeMaterialUpgrade::Test5, &TestCodeAutoCostumeMaterialUpgrade::Test6,
        &TestCodeAutoCostumeMaterialUpgrade::Test7, &TestCodeAutoCostumeMaterialUpgrade::Test8,
        &TestCodeAutoCostumeMaterialUpgrade::Test9, &TestCodeAutoCostumeMaterialUpgrade::Test10};
    std::string report;
    for (int i = 0; i < CaseCount; ++i)
        report += Format("Test Case {0} : {1}\n", i + 1, (this->*tests[i])() ? "True" : "False");
    UI_GachaText::Instance->TextResult->SetText(report);
}
