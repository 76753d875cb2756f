#pragma once
// The tap-time bar of the level-end screen: an arrow sweeps back and forth over segments that
// carry reward multipliers; the screen reads the segment under the arrow when the player taps.
//
// Positions are the arrow's local positions (UI units). The sweep goes from startPosition to
// targetPosition in moveDuration seconds of game time and back, without end, eased by moveCurve
// (linear when the curve has no keys). A segment covers the whole-number arrow positions
// limits.x..limits.y (both included); the arrow's x is rounded to the nearest whole number, halves
// to even, and when segments overlap the last matching one wins. A position no segment covers
// keeps the multiplier it had (1 after ResetMultiplier).
//
// While the arrow sweeps, each change of the segment under it raises OnMultiplierChanged(new
// multiplier), pulses that segment's text (textScaleAmount over textScaleTime, then back to
// scale 1), taps lightly and plays switchAudio. SelectMultiplier highlights the chosen segment's
// text. The text tweens count game time.
#include <string_view>
#include <vector>

#include "core/audio/AudioData.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace Core::UI::Level {

class TapTimeBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.TapTimeBar";

  struct BarSegment {
    /// Lowest and highest whole-number arrow x of the segment.
    engine::Vector2 limits;
    float multiplier = 1;

    template <class V>
    void Fields(V& v) {
      v("limits", limits);
      v("multiplier", multiplier);
    }
  };

  engine::Event<float> OnMultiplierChanged;

  engine::Ref<engine::CanvasGroup> content;
  engine::Vector3 startPosition;
  engine::Vector3 targetPosition;
  engine::Ref<engine::RectTransform> arrow;
  std::vector<BarSegment> barSegments;
  /// One per segment, in the same order.
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Color selectedTextColor = engine::Color::white;
  /// Seconds of game time for one pass of the sweep.
  float moveDuration = 1;
  engine::AnimationCurve moveCurve;
  float textScaleAmount = 1.2f;
  /// Seconds of game time.
  float textScaleTime = 0.5f;
  engine::AnimationCurve textScaleCurve;
  ::Audio::AudioData* switchAudio = nullptr;

  virtual void Show();
  virtual void Hide();
  /// Puts the arrow at startPosition and starts the sweep anew.
  virtual void Move();
  /// Freezes the arrow where it is.
  virtual void Stop();
  virtual void ResetMultiplier();
  /// The multiplier of the segment under the arrow (unchanged when none is under it).
  virtual float GetMultiplier();
  virtual void SelectMultiplier();
  virtual void CheckMultiplier();

  bool IsMoving() const { return moveTween.IsActive(); }
  int BarFragmentIndex() const { return barFragmentIndex; }

  void OnDisable() override { moveTween.Kill(); }

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("startPosition", startPosition);
    v("targetPosition", targetPosition);
    v("arrow", arrow);
    v("barSegments", barSegments);
    v("texts", texts);
    v("selectedTextColor", selectedTextColor);
    v("moveDuration", moveDuration);
    v("moveCurve", moveCurve);
    v("textScaleAmount", textScaleAmount);
    v("textScaleTime", textScaleTime);
    v("textScaleCurve", textScaleCurve);
    v("switchAudio", switchAudio);
  }

 private:
  /// The segment's text, or null.
  engine::Text* TextOf(int index) const;
  template <class T>
  static void Ease(T& tween, const engine::AnimationCurve& curve);

  tween::Tweener<engine::Vector3> moveTween;
  float multiplier = 1;
  float lastMultiplier = 1;
  float position = 0;
  int barFragmentIndex = 0;
};

}  // namespace Core::UI::Level
