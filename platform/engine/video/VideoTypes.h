#pragma once
// Registers the video types (render textures, video players) that content files name.

namespace engine {

void RegisterVideoTypes();

}  // namespace engine
