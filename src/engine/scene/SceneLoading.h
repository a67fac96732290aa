#pragma once

// The frame loop's side of Scenes::Load.
namespace SceneLoading {

void RunRequested();
void Reset();

} // namespace SceneLoading
