/*
 * Each class goes to TypeRegistry as a template argument, data assets through RegisterAsset and
 * behaviours through RegisterComponent, so a type added here must use the call that matches its
 * base class.
 */
#include "platform/engine/audio/AudioTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace engine {

void RegisterAudioTypes() {
  TypeRegistry::RegisterAsset<AudioClip>();
  TypeRegistry::RegisterAsset<AudioMixer>();
  TypeRegistry::RegisterComponent<AudioSource>();
  TypeRegistry::RegisterComponent<AudioListener>();
  TypeRegistry::RegisterComponent<ParticleSystem>();
}

}  // namespace engine
