// Ten worked cases of the automatic scroll combining plan, run on a copy of the panel in test mode: each sets the
// ticked kinds and their stock, asks for 100 mythic scrolls and compares what each kind keeps. One line a case goes
// into the statistics screen's text.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>

class Button;
class UI_CostumeAutoUpgrade;

class TestCodeAutoCostumeMaterialUpgrade : public Component {
public:
    static constexpr int Kinds = 10, CaseCount = 10, Target = 100;

    // One kind of a case: ticked or not, the stock before, and what it must keep.
    struct KindCase {
        bool IsOn;
        int Before, After;
    };
    using Case = std::array<KindCase, Kinds>;

    Ref<Button> ButtonTestStart;
    // The panel's template; the cases run on a copy of it, made at the first run.
    Ref<UI_CostumeAutoUpgrade> UIAutoUpgrade;

    static const std::array<Case, CaseCount>& Cases();

    void SetCostumeMaterialByMid(int mid, bool isOn, int count);
    void SetTargetNum(int num);
    static bool CompareTestTrue(int mid, int compartValue);
    // Runs case `number` from 1.
    bool RunCase(int number);
    bool Test1() { return RunCase(1); }
    bool Test2() { return RunCase(2); }
    bool Test3() { return RunCase(3); }
    bool Test4() { return RunCase(4); }
    bool Test5() { return RunCase(5); }
    bool Test6() { return RunCase(6); }
    bool Test7() { return RunCase(7); }
    bool Test8() { return RunCase(8); }
    bool Test9() { return RunCase(9); }
    bool Test10() { return RunCase(10); }
    // Runs the ten in order and writes "Test Case N : True" or "False", a line each.
    void TestStart();
    const Ref<UI_CostumeAutoUpgrade>& Panel();

private:
    void OnStart() override;

    Ref<UI_CostumeAutoUpgrade> panel;
};
