/*
 * Ties one sound to a state's entry or exit. Initialize finds the owner's transform and works out
 * whether the sound has a place in the world, Play starts the sound and keeps its player, and
 * OnExit may despawn that player. The hold that CanExit asks runs independently of the sound.
 */
#pragma once
// Plays `audioData` on entry or on exit (invokeType); with stopOnExit the last player started is
// stopped at exit (after an exit sound, so that one is stopped at once). A world-space sound is
// placed on the owner. Holds the state for releaseTime with hasReleaseTime.
#include <string_view>

#include "combat/actors/behaviors/InvokeType.h"
#include "combat/actors/behaviors/ReleaseTime.h"
#include "core/audio/AudioData.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioService.h"
#include "core/states/StateMachine.h"
#include "platform/engine/Object.h"

namespace Core::Characters::Behaviors {

class AudioSoundBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.AudioSoundBehavior";

  InvokeType invokeType = InvokeType::InvokeOnEnterState;
  ::Audio::AudioData* audioData = nullptr;
  bool hasReleaseTime = false;
  float releaseTime = 0.0f;
  bool stopOnExit = false;
  bool hasLimitedAudioCount = false;
  int maxAudioPlayersCount = 0;

  AudioSoundBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override {
    Core::States::IStatesOwner* statesOwner = nullptr;
    if (machine->TryGetFromContext(statesOwner)) owner = statesOwner->Owner();
    // Worked out once, so audioData has to be set before Initialize; a null audioData counts as
    // not world-space.
    isWorldSpaceSound = audioData && audioData->soundSpace != ::Audio::SoundType::Default;
  }
  void OnEnter() override {
    if (invokeType == InvokeType::InvokeOnEnterState) Play();
    // Starts on entry for either invokeType, so the hold never covers a sound played on exit.
    release.Start(hasReleaseTime, releaseTime);
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {
    if (invokeType == InvokeType::InvokeOnExitState) Play();
    // Runs after the exit sound because Play replaces audioPlayer: the player despawned is the
    // newest one, and one it replaced is not stopped here. The reference may be empty, for example
    // when nothing has been played yet.
    if (stopOnExit) {
      if (auto* p = audioPlayer.Get()) p->Despawn();
    }
  }
  bool CanExit() override { return release.CanExit(); }
  ::Audio::AudioPlayer* LastPlayer() const { return audioPlayer.Get(); }

  template <class V>
  void Fields(V& v) {
    v("invokeType", invokeType);
    v("audioData", audioData);
    v("hasReleaseTime", hasReleaseTime);
    v("releaseTime", releaseTime);
    v("stopOnExit", stopOnExit);
    v("hasLimitedAudioCount", hasLimitedAudioCount);
    v("maxAudioPlayersCount", maxAudioPlayersCount);
  }

 private:
  void Play() {
    using Infrastructure::Services::AudioService;
    // Null for a sound in the Default space, and also for a world-space one whose owner was not
    // found.
    engine::Transform* where = isWorldSpaceSound ? owner.Get() : nullptr;
    audioPlayer = hasLimitedAudioCount ? AudioService::PlayLimitedCount(audioData, maxAudioPlayersCount, where)
                                       : AudioService::Play(audioData, where);
  }
  engine::Ref<engine::Transform> owner;
  engine::Ref<::Audio::AudioPlayer> audioPlayer;
  bool isWorldSpaceSound = false;
  ReleaseTime release;
};

}  // namespace Core::Characters::Behaviors
