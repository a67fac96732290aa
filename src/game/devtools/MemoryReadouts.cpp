/*
 * Shows memory figures as text, gathered in OnUpdate. The texture label adds up unscaled time
 * until its period has passed and then asks the texture cache, so it goes on while the game is
 * paused. The heap figures are read each frame, logged, and written to three fields; OnStart has
 * to set the factor abc before the fields can show gigabytes.
 */
#include "game/devtools/MemoryReadouts.h"

#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/platform/HeapMemory.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/framework/JLog.h"

COMPONENT(MemDisplay, Component, TextMem, Timer)
COMPONENT(MemoryChecker, Component, ButtonTestTotalMemory, FieldReserved, FieldAllocated, FieldUnallocated)

namespace {

constexpr const char* ProductName = "Lumentale";

} // namespace

std::string MemDisplay::Readout(int64_t current, int64_t desired) {
    return Format("current/desired = {0:N0}/{1:N0}", current, desired);
}

void MemDisplay::OnUpdate() {
    Timer += Time::UnscaledDelta;
    if (Timer <= Period) return;
    Timer -= Period;
    const TextureMemory memory = TextureCache::Memory();
    TextMem->SetText(Readout(memory.Current, memory.Desired));
}

void MemoryChecker::OnStart() {
    // One divided by 2 to the 30th: 2,147,483,648 bytes times abc show as 2 in the fields.
    abc = 1.0 / (1024.0 * 1024.0 * 1024.0);
    ButtonTestTotalMemory->OnClick.Add({this, [this] { TestTotalMemory(); }});
}

// The engine has no immediate-mode pass; the widgets are written afresh every frame instead.
void MemoryChecker::OnUpdate() {
    // One snapshot serves the three figures, so they belong to the same moment.
    const HeapMemory heap = HeapMemory::Now();
    trm = heap.Reserved;
    tlm = heap.Allocated;
    turm = heap.Unallocated();
    JLog::Simple("Total Reserved memory by {0}: {1} Bytes ({2}GB)", ProductName, trm, static_cast<float>(trm) * 1e-9f);
    JLog::Simple("Allocated memory by {0}: {1} Bytes ({2}GB)", ProductName, tlm, static_cast<float>(tlm) * 1e-9f);
    textTrm = Format("Total Reserved memory by {0}: {1} Bytes ({2}GB)", ProductName, trm, abc * trm);
    textTlm = Format("Allocated memory by {0}: {1} Bytes ({2}GB)", ProductName, tlm, abc * tlm);
    textTurm = Format("Reserved but not allocated: {0} Bytes ({1}GB)", turm, abc * turm);
    FieldReserved->SetTextSilently(textTrm);
    FieldAllocated->SetTextSilently(textTlm);
    FieldUnallocated->SetTextSilently(textTurm);
}
