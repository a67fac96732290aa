#pragma once

union SDL_Event;

// Turns the window's events into input events, and opens game pads as they are plugged in.
namespace SdlInput {

void Translate(const SDL_Event& event);
// Once a frame: lets the input method run only while the player is typing, so that it never swallows the game's keys.
void SyncTextInput();

} // namespace SdlInput
