#pragma once
// Plays and stops animations as the level state changes: for the new state's entry, Play on each
// of its enableAnimations in order, then Stop on each of its disableAnimation in order; a state
// without an entry changes nothing. The table is built on creation (a state listed twice keeps
// its first entry, with an error line); it listens from creation to destruction.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/animations/AnimationBase.h"
#include "core/boot/ILevelsManager.h"
#include "platform/engine/RefField.h"

class OnLevelStateChangedAnimations : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnLevelStateChangedAnimations";
  struct LevelStateAnimations {
    LevelState levelState = LevelState::None;
    std::vector<engine::Ref<Core::Units::Animation::AnimationBase>> enableAnimations;
    std::vector<engine::Ref<Core::Units::Animation::AnimationBase>> disableAnimation;
    template <class V>
    void Fields(V& v) {
      v("levelState", levelState);
      v("enableAnimations", enableAnimations);
      v("disableAnimation", disableAnimation);
    }
  };
  std::vector<LevelStateAnimations> animationsData;

  OnLevelStateChangedAnimations() = default;
  void Awake() override;
  void OnDestroy() override { changed.Reset(); }
  template <class V>
  void Fields(V& v) {
    v("animationsData", animationsData);
  }

 private:
  std::unordered_map<LevelState, LevelStateAnimations> levelStateAnimationsMap;
  engine::Subscription changed;
};
