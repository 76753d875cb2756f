/*
 * Computes where a move starts and ends from the resting position and `offset`, and turns that
 * into a paused tween that ends with the callback and an optional return to rest. Position reads
 * and writes come in pairs of overloads: the Transform one handles local and world positions and
 * passes anchored ones on, the RectTransform one does the reverse. The tween's callbacks work on a
 * copy of the settings, so later changes to the preset do not reach them.
 */
#include "ui_anim/presets/MovePreset.h"

#include "platform/engine/Debug.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenUi.h"

namespace Features::SimpleAnimation {

using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
RectTransform* AsRect(Transform* t) { return RectTransform::Of(t); }
}  // namespace

// With rest at x = 10 and an offset of x = 5, FromValue runs from 15 to 10 and ToValue from 10 to
// 15.
Vector3 MovePreset::StartPosition(Vector3 defaultPosition) const {
  return moveTargetType == AnimateType::FromValue ? defaultPosition + offset : defaultPosition;
}

Vector3 MovePreset::TargetPosition(Vector3 defaultPosition) const {
  return moveTargetType == AnimateType::ToValue ? defaultPosition + offset : defaultPosition;
}

Vector3 MovePreset::GetDefaultPosition(Transform* transform) const {
  if (!engine::Alive(transform)) return Vector3::zero;
  switch (moveType) {
    case MoveType::Local:
      return transform->localPosition;
    case MoveType::World:
      return transform->position();
    case MoveType::Anchored:
      if (RectTransform* rect = AsRect(transform)) return GetDefaultPosition(rect);
      return Vector3::zero;
  }
  return Vector3::zero;
}

Vector3 MovePreset::GetDefaultPosition(RectTransform* rectTransform) const {
  if (!engine::Alive(rectTransform)) return Vector3::zero;
  // The cast selects the other overload. The two hand over to each other on opposite conditions,
  // Anchored there and anything else here, so a call crosses at most once.
  if (moveType != MoveType::Anchored) return GetDefaultPosition(static_cast<Transform*>(rectTransform));
  const Vector2 anchored = rectTransform->anchoredPosition();
  return {anchored.x, anchored.y, 0};
}

void MovePreset::SetStartValues(Transform* transform, Vector3 defaultPosition) const {
  if (!engine::Alive(transform)) return;
  const Vector3 start = StartPosition(defaultPosition);
  switch (moveType) {
    case MoveType::Local:
      transform->localPosition = start;
      break;
    case MoveType::World:
      transform->SetPosition(start);
      break;
    case MoveType::Anchored:
      // Going through the RectTransform overload makes an anchored move subject to
      // isResetValuesOnStart, unlike the two cases above.
      if (RectTransform* rect = AsRect(transform)) SetStartValues(rect, defaultPosition);
      break;
  }
}

void MovePreset::SetStartValues(RectTransform* rectTransform, Vector3 defaultPosition) const {
  if (!engine::Alive(rectTransform) || !isResetValuesOnStart) return;
  if (moveType != MoveType::Anchored) {
    SetStartValues(static_cast<Transform*>(rectTransform), defaultPosition);
    return;
  }
  const Vector3 start = StartPosition(defaultPosition);
  rectTransform->SetAnchoredPosition({start.x, start.y});
}

void MovePreset::ResetValues(Transform* transform, Vector3 defaultPosition) const {
  if (!engine::Alive(transform)) return;
  switch (moveType) {
    case MoveType::Local:
      transform->localPosition = defaultPosition;
      break;
    case MoveType::World:
      transform->SetPosition(defaultPosition);
      break;
    case MoveType::Anchored:
      if (RectTransform* rect = AsRect(transform)) ResetValues(rect, defaultPosition);
      break;
  }
}

// isResetValuesOnCompleted is not looked at here; the completion callbacks test it before they
// call.
void MovePreset::ResetValues(RectTransform* rectTransform, Vector3 defaultPosition) const {
  if (!engine::Alive(rectTransform)) return;
  if (moveType != MoveType::Anchored) {
    ResetValues(static_cast<Transform*>(rectTransform), defaultPosition);
    return;
  }
  rectTransform->SetAnchoredPosition({defaultPosition.x, defaultPosition.y});
}

tween::Tween MovePreset::Move(Transform* transform, Vector3 defaultPosition) const {
  const Vector3 target = TargetPosition(defaultPosition);
  const float time = animationTime;
  switch (moveType) {
    case MoveType::Local:
      return tween::DOLocalMove(transform, target, time);
    case MoveType::World:
      return tween::DOMove(transform, target, time);
    case MoveType::Anchored:
      if (RectTransform* rect = AsRect(transform)) return tween::DOAnchorPos(rect, {target.x, target.y}, time);
      engine::Debug::LogError("MovePreset: an anchored move needs a UI element; nothing moves.");
      // The empty tween tells the caller that there is no movement: both CreateTween forms test
      // IsActive before they configure it.
      return {};
  }
  return {};  // an unknown move type builds no movement
}

tween::Tween MovePreset::CreateTween(Transform* transform, Vector3 defaultPosition, Action onAnimationEndCallback) {
  if (moveType == MoveType::Anchored)
    if (RectTransform* rect = AsRect(transform)) return CreateTween(rect, defaultPosition, std::move(onAnimationEndCallback));
  // The callbacks hold a copy of the settings and a reference that reads none once the element
  // is gone: the tween may outlive this preset and the element.
  const MovePreset settings = *this;
  const engine::Ref<Transform> element(transform);
  auto sequence = tween::Sequence::Create();
  sequence.SetTarget(transform);
  // A preset set to OnAnimationStart gets no start position from the tween; SetStartValues has to
  // be called separately for it.
  sequence.AppendCallback([settings, element, defaultPosition] {
    if (settings.setStartValues == SetStartValuesType::OnDelayEnd && element)
      settings.SetStartValues(element.Get(), defaultPosition);
  });
  tween::Tween move = Move(transform, defaultPosition);
  // The end callback is attached to the move, so a sequence without a move ends without calling
  // it.
  if (move.IsActive()) {
    animationCurve.ApplyTo(move);
    move.SetDelay(delayTime);
    move.SetUpdate(isIndependentUpdate);
    move.OnComplete([settings, element, defaultPosition, callback = std::move(onAnimationEndCallback)] {
      // The callback goes first and so sees the element where the move left it: with ToValue that
      // is rest + offset, before the reset takes it back. The element is tested afterwards, as the
      // callback may have destroyed it.
      if (callback) callback();
      if (settings.isResetValuesOnCompleted && element) settings.ResetValues(element.Get(), defaultPosition);
    });
    sequence.Append(move);
  }
  sequence.Pause();
  return sequence;
}

tween::Tween MovePreset::CreateTween(RectTransform* rectTransform, Vector3 defaultPosition,
                                     Action onAnimationEndCallback) {
  // The copy is of MovePreset alone even when a derived preset builds the tween; that is enough,
  // because SetStartValues and ResetValues are not virtual.
  const MovePreset settings = *this;
  const engine::Ref<RectTransform> element(rectTransform);
  tween::Tween move = Move(rectTransform, defaultPosition);
  // Callers get the inactive tween as it is and have to test it, as LoopMovePreset does with
  // IsActive before appending.
  if (!move.IsActive()) return move;
  move.OnStart([settings, element, defaultPosition] {
    if (settings.setStartValues == SetStartValuesType::OnDelayEnd && element)
      settings.SetStartValues(element.Get(), defaultPosition);
  });
  animationCurve.ApplyTo(move);
  move.SetDelay(delayTime);
  move.SetUpdate(isIndependentUpdate);
  move.OnComplete([settings, element, defaultPosition, callback = std::move(onAnimationEndCallback)] {
    if (callback) callback();
    if (settings.isResetValuesOnCompleted && element) settings.ResetValues(element.Get(), defaultPosition);
  });
  move.Pause();
  return move;
}

}  // namespace Features::SimpleAnimation
