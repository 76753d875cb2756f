#pragma once
// The head's death when its chain dies: the six head tweens of SnakeHeadMotion, and after
// deadEyesDelay seconds of game time the default eyes switch off and the dead eyes on. Neither
// Play nor Stop calls its callback; Stop does nothing.
#include <string_view>

#include "combat/animations/AnimationBase.h"
#include "gameplay/chains/animations/SnakeHeadMotion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"
#include "platform/tween/Tween.h"

class SnakeDeathAnimation : public Core::Units::Animation::AnimationBase {
 public:
  static constexpr std::string_view TypeName = "SnakeDeathAnimation";

  SnakeHeadMotion motion;
  engine::Ref<engine::GameObject> snakeDefaultEyes;
  engine::Ref<engine::GameObject> snakeDeadEyes;
  float deadEyesDelay = 0.5f;

  void Play(std::function<void()> = {}) override;
  void Stop(std::function<void()> = {}) override {}
  void EnableDeadEyes();
  void OnDestroy() override { eyes.Kill(); }

  template <class V>
  void Fields(V& v) {
    motion.Fields(v);
    v("snakeDefaultEyes", snakeDefaultEyes);
    v("snakeDeadEyes", snakeDeadEyes);
    v("deadEyesDelay", deadEyesDelay);
  }

 private:
  static void SwapEyes(const engine::Ref<engine::GameObject>& normal, const engine::Ref<engine::GameObject>& dead);
  tween::Tween eyes;
};
