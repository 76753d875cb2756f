#pragma once
// The head's bite when it reaches the player: the six head tweens of SnakeHeadMotion, on game
// time, fire and forget. Neither Play nor Stop calls its callback; Stop does nothing.
#include <string_view>

#include "combat/animations/AnimationBase.h"
#include "gameplay/chains/animations/SnakeHeadMotion.h"

class SnakeAttackAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "SnakeAttackAnimation";

  SnakeHeadMotion motion;

  void Play(std::function<void()> = {}) override { motion.Play(); }
  void Stop(std::function<void()> = {}) override {}

  template <class V>
  void Fields(V& v) {
    motion.Fields(v);
  }
};
