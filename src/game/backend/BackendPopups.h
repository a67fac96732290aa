#pragma once

#include "engine/scene/Ref.h"

class JPopup;

// What the backend's clients put on the screen.
namespace BackendPopups {

// The network overlay. A scene without a main canvas has none.
void ShowWait();
// Tells the player of a local save or a realtime database's write that the storage refused, once the screen can show
// it. Called every frame.
void TellRefusedWrites();
// Whether the realtime database's error is a failure of its storage, which the player is then told of as above.
bool TellStorageFailure(const std::string& realtimeError);
void HideWait();

// With an OK button, or Yes and No, and no close button. The back key presses OK or No.
Ref<JPopup> Notice(const std::string& name, const std::string& text);
Ref<JPopup> Question(const std::string& name, const std::string& text);
// A notice above everything else that the back key cannot dismiss.
Ref<JPopup> Alert(const std::string& name, const std::string& text);
void QuitOnOk(JPopup& popup);

// Both open the store's page without closing; only the offer can be declined.
void ForceUpdate(const std::string& storeUrl);
void OfferUpdate(const std::string& storeUrl);

} // namespace BackendPopups
