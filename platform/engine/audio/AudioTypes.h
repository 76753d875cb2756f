#pragma once
// Makes the audio assets and components, and the particle system, known to content files. The
// host calls it once before content is loaded.

namespace engine {

void RegisterAudioTypes();

}  // namespace engine
