#pragma once
// A rotation of an element relative to its resting rotation `defaultRotation` (Euler degrees,
// saved by the caller): FromValue turns from rest + offset back to rest, ToValue from rest to
// rest + offset, in world or local space. With relativeMode On a ToValue rotation turns by
// `offset` from wherever the element is when it starts. With speedBasedMode On, animationTime
// is read as degrees per second. The tween is returned paused; the caller plays it.
//  - A FromValue rotation puts the element at rest + offset as soon as it is built.
//  - When played (setStartValues OnAnimationStart) or when its delay has run out (OnDelayEnd),
//    and only with isResetValuesOnStart, the start rotation is applied.
//  - It always runs on the game's scaled time, whatever isIndependentUpdate says (callers that
//    need real time set it on the returned tween).
//  - On completion: the end callback, then, with isResetValuesOnCompleted, back to rest.
// Every ChangableFloat is read when the tween is built.
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/AnimateType.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"
#include "ui_anim/presets/SetStartValuesType.h"

namespace Features::SimpleAnimation {

class RotatePreset {
 public:
  enum class RotateSpace : int { Local = 0, World = 1 };
  enum class RelativeMode : int { Off = 0, On = 1 };
  enum class SpeedBasedMode : int { Off = 0, On = 1 };

  virtual ~RotatePreset() = default;

  engine::Vector3 offset;
  SetStartValuesType setStartValues = SetStartValuesType::OnAnimationStart;
  RotateSpace rotateSpace = RotateSpace::World;
  tween::RotateMode rotateMode = tween::RotateMode::FastBeyond360;
  RelativeMode relativeMode = RelativeMode::Off;
  SpeedBasedMode speedBasedMode = SpeedBasedMode::Off;
  AnimateType animateType = AnimateType::FromValue;
  bool isIndependentUpdate = false;
  bool isResetValuesOnStart = true;
  bool isResetValuesOnCompleted = true;
  ChangableFloat delayTime = 0.0f;
  ChangableFloat animationTime = 0.3f;
  ChangableCurve animationCurve = tween::Ease::InOutSine;

  bool IsRelativeMode() const { return relativeMode == RelativeMode::On; }
  bool IsSpeedBasedMode() const { return speedBasedMode == SpeedBasedMode::On; }

  virtual tween::Tween CreateTween(engine::Transform* transform, engine::Vector3 defaultRotation,
                                   Action onAnimationEndCallback);

  /// The current world (World) or local (Local) rotation as Euler degrees, each in [0, 360).
  engine::Vector3 GetDefaultRotation(engine::Transform* transform) const;
  /// Rotation = rest + offset (FromValue) or rest (ToValue), whatever isResetValuesOnStart says.
  void SetStartValues(engine::Transform* transform, engine::Vector3 defaultRotation) const;
  /// Rotation = rest.
  void ResetValues(engine::Transform* transform, engine::Vector3 defaultRotation) const;

  template <class V>
  void Fields(V& v) {
    v("offset", offset);
    v("setStartValues", setStartValues);
    v("rotateSpace", rotateSpace);
    v("rotateMode", rotateMode);
    v("relativeMode", relativeMode);
    v("speedBasedMode", speedBasedMode);
    v("animateType", animateType);
    v("isIndependentUpdate", isIndependentUpdate);
    v("isResetValuesOnStart", isResetValuesOnStart);
    v("isResetValuesOnCompleted", isResetValuesOnCompleted);
    v("delayTime", delayTime);
    v("animationTime", animationTime);
    v("animationCurve", animationCurve);
  }

 protected:
  /// The rotation itself (from or to, space, mode, relative and speed switches, update mode).
  tween::Tweener<engine::Vector3> BaseTween(engine::Transform* transform, engine::Vector3 defaultRotation) const;
  void SetRotation(engine::Transform* transform, engine::Vector3 eulerDegrees) const;
};

}  // namespace Features::SimpleAnimation
