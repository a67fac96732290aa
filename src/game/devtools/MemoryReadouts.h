// Two read-outs of memory for developers: the texture memory, every two seconds, in a label that lasts the whole run;
// and the allocator's reserved and allocated bytes, every frame, with a button that does nothing yet.
#pragma once

#include "game/framework/Singleton.h"

#include <cstdint>
#include <string>

class Button;
class InputField;
class Text;

class MemDisplay : public SingletonAllTime<MemDisplay> {
public:
    static constexpr float Period = 2;

    Ref<Text> TextMem;
    float Timer = 0;

    // "current/desired = {0}/{1}", in bytes with thousands separators.
    static std::string Readout(int64_t current, int64_t desired);

private:
    void OnUpdate() override;
};

class MemoryChecker : public Component {
public:
    // The button and the three fields, in the order reserved, allocated, reserved but not allocated.
    Ref<Button> ButtonTestTotalMemory;
    Ref<InputField> FieldReserved, FieldAllocated, FieldUnallocated;

    int64_t trm = 0, tlm = 0, turm = 0;
    std::string textTrm, textTlm, textTurm;
    double abc = 0; // bytes to gibibytes

    void TestTotalMemory() {}

private:
    void OnStart() override;
    void OnUpdate() override;
};
