#pragma once
// A move of an element by `offset` from or to its resting position `defaultPosition` (saved by
// the caller): FromValue starts at rest + offset and ends at rest, ToValue starts at rest and
// ends at rest + offset. Local moves the local position, World the world position, Anchored a
// UI element's anchored position (x and y only). Times are seconds; every ChangableFloat is read
// when the tween is built.
//
// Transform form (the one the components use for Local and World): a paused sequence whose
// first step, run as soon as the sequence begins to play (before the delay), applies the start
// position when setStartValues is OnDelayEnd; then, after `delayTime`, the move. Inside the
// sequence the move runs on the game's scaled time whatever isIndependentUpdate says.
// RectTransform form (the one for Anchored): a paused tween that applies the start position when
// it starts, after its delay (when setStartValues is OnDelayEnd and isResetValuesOnStart), on
// real time when isIndependentUpdate.
// In both, on completion: the end callback, then, with isResetValuesOnCompleted, the element is
// put back at rest.
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/AnimateType.h"
#include "ui_anim/presets/ChangableCurve.h"
#include "ui_anim/presets/ChangableFloat.h"
#include "ui_anim/presets/SetStartValuesType.h"

namespace Features::SimpleAnimation {

class MovePreset {
 public:
  enum class MoveType : int { Local = 0, World = 1, Anchored = 2 };

  virtual ~MovePreset() = default;

  engine::Vector3 offset;
  SetStartValuesType setStartValues = SetStartValuesType::OnAnimationStart;
  MoveType moveType = MoveType::Local;
  AnimateType moveTargetType = AnimateType::FromValue;
  bool isIndependentUpdate = false;
  bool isResetValuesOnStart = true;
  bool isResetValuesOnCompleted = true;
  /// Whether deactivating the element rewinds a show move (to its start position).
  bool isResetTweensOnDisabled = true;
  ChangableFloat delayTime = 0.0f;
  ChangableFloat animationTime = 0.3f;
  ChangableCurve animationCurve = tween::Ease::InOutSine;

  virtual tween::Tween CreateTween(engine::Transform* transform, engine::Vector3 defaultPosition,
                                   Action onAnimationEndCallback);
  virtual tween::Tween CreateTween(engine::RectTransform* rectTransform, engine::Vector3 defaultPosition,
                                   Action onAnimationEndCallback);

  /// The resting position to save: local, world, or anchored with z 0.
  engine::Vector3 GetDefaultPosition(engine::Transform* transform) const;
  engine::Vector3 GetDefaultPosition(engine::RectTransform* rectTransform) const;
  /// Puts the element at its start position. The Transform form does not look at
  /// isResetValuesOnStart; the RectTransform form does nothing when it is false.
  void SetStartValues(engine::Transform* transform, engine::Vector3 defaultPosition) const;
  void SetStartValues(engine::RectTransform* rectTransform, engine::Vector3 defaultPosition) const;
  /// Puts the element back at rest.
  void ResetValues(engine::Transform* transform, engine::Vector3 defaultPosition) const;
  void ResetValues(engine::RectTransform* rectTransform, engine::Vector3 defaultPosition) const;

  engine::Vector3 StartPosition(engine::Vector3 defaultPosition) const;
  engine::Vector3 TargetPosition(engine::Vector3 defaultPosition) const;

  template <class V>
  void Fields(V& v) {
    v("offset", offset);
    v("setStartValues", setStartValues);
    v("moveType", moveType);
    v("moveTargetType", moveTargetType);
    v("isIndependentUpdate", isIndependentUpdate);
    v("isResetValuesOnStart", isResetValuesOnStart);
    v("isResetValuesOnCompleted", isResetValuesOnCompleted);
    v("isResetTweensOnDisabled", isResetTweensOnDisabled);
    v("delayTime", delayTime);
    v("animationTime", animationTime);
    v("animationCurve", animationCurve);
  }

 protected:
  /// The move itself: a tween of the local, world or anchored position to the target.
  tween::Tween Move(engine::Transform* transform, engine::Vector3 defaultPosition) const;
};

}  // namespace Features::SimpleAnimation
