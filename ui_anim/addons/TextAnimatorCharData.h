#pragma once
// A handle on one character of a per-character text animator, with the animator's per-character
// operations; each tween it starts is discarded (it runs on its own). GetCharData lists one
// handle per character, from index 0 while the index is below the animator's character count,
// which is read again at every step.
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/TextAnimator.h"
#include "platform/tween/Tween.h"

namespace Features::SimpleAnimation {

struct TextAnimatorCharData {
  tween::TextAnimator* animator = nullptr;
  int index = 0;

  void ColorChar(engine::Color endValue, float duration) const;
  void FadeChar(float endAlpha, float duration) const;
  void OffsetChar(engine::Vector3 endValue, float duration) const;
  void RotateChar(engine::Vector3 endAngles, float duration, tween::RotateMode mode = tween::RotateMode::Fast) const;
  void ScaleChar(engine::Vector3 endValue, float duration) const;
  void ScaleChar(float endValue, float duration) const;
  void PunchCharOffset(engine::Vector3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
  void PunchCharRotation(engine::Vector3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
  void PunchCharScale(engine::Vector3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
  void PunchCharScale(float punch, float duration, int vibrato = 10, float elasticity = 1) const;
  void ShakeCharOffset(float duration, engine::Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true) const;
  void ShakeCharOffset(float duration, float strength, int vibrato = 10, float randomness = 90, bool fadeOut = true) const;
  void ShakeCharScale(float duration, engine::Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true) const;
  void ShakeCharScale(float duration, float strength, int vibrato = 10, float randomness = 90, bool fadeOut = true) const;
  void ShakeCharRotation(float duration, engine::Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true) const;

  void SetCharColor(tween::Color32 color) const;
  tween::Color32 GetCharColor() const;
  void SetCharOffset(engine::Vector3 offset) const;
  void SetCharRotation(engine::Vector3 eulerAngles) const;
  void SetCharScale(engine::Vector3 scale) const;
  engine::Vector3 GetCharOffset() const;
  engine::Vector3 GetCharRotation() const;
  engine::Vector3 GetCharScale() const;
};

/// One handle per character of the animator (none for a missing animator).
std::vector<TextAnimatorCharData> GetCharData(tween::TextAnimator* animator);

}  // namespace Features::SimpleAnimation
