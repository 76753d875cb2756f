#pragma once
// While its state is current, a hit of the Damageable on the owner's object plays `audioData`,
// unless the last sound played less than `timeout` seconds of game time ago (the spacing holds
// across visits of the state). A world-space sound is placed on the Damageable; with
// hasLimitedAudioCount at most maxAudioPlayersCount of them play at once.
#include <string_view>

#include "combat/interactions/Damageable.h"
#include "core/audio/AudioData.h"
#include "core/audio/AudioService.h"
#include "core/states/StateMachine.h"
#include "platform/engine/Time.h"

namespace Core::Characters::Behaviors {

class AudioHitSoundBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.AudioHitSoundBehavior";

  ::Audio::AudioData* audioData = nullptr;
  float timeout = 0.3f;
  bool hasLimitedAudioCount = false;
  int maxAudioPlayersCount = 0;

  AudioHitSoundBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override {
    machine->TryGetFromContext(damageable);
    isWorldSpaceSound = audioData && audioData->soundSpace != ::Audio::SoundType::Default;
  }
  void OnEnter() override {
    if (!damageable) return;
    hit = damageable->OnHit.Subscribe(
        [this](Core::Interactions::Damageable::Damageable&, Core::Characters::Interactions::Damageable::IDamageData&) { OnHit(); });
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override { hit.Reset(); }
  bool CanExit() override { return true; }

  template <class V>
  void Fields(V& v) {
    v("audioData", audioData);
    v("timeout", timeout);
    v("hasLimitedAudioCount", hasLimitedAudioCount);
    v("maxAudioPlayersCount", maxAudioPlayersCount);
  }

 private:
  void OnHit() {
    float now = engine::Time::time();
    if (now < lastHitTime + timeout) return;
    lastHitTime = now;
    engine::Transform* owner = isWorldSpaceSound ? damageable->transform() : nullptr;
    using Infrastructure::Services::AudioService;
    if (hasLimitedAudioCount) {
      AudioService::PlayLimitedCount(audioData, maxAudioPlayersCount, owner);
    } else {
      AudioService::Play(audioData, owner);
    }
  }

  Core::Interactions::Damageable::Damageable* damageable = nullptr;
  float lastHitTime = 0.0f;
  bool isWorldSpaceSound = false;
  engine::Subscription hit;
};

}  // namespace Core::Characters::Behaviors
