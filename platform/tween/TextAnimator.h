#pragma once
// Per-character animation of a text: each drawn character (Text::characterCount) has a colour,
// an offset, a rotation (Euler degrees) and a scale, starting from the text's colour and no
// offset, rotation or scaling, and tweens of them. The count is read from the text on every call,
// so it follows changes of the text. The tweens of an animator belong to it: disposing it (Dispose,
// or its destruction) kills them, and the ones placed in sequences stop writing at once, so no
// tween touches a disposed animator. A disposed animator does nothing and makes no tweens.
// Characters past the current count make no tween (a logged warning) and read as at rest.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"

namespace tween {

namespace detail {
struct OffsetTarget;
}  // namespace detail

/// A colour of 8 bits per channel, as characters store it.
struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  static Color32 From(engine::Color c);
  engine::Color ToColor() const;
  friend bool operator==(const Color32&, const Color32&) = default;
};

class TextAnimator {
 public:
  explicit TextAnimator(engine::Text* text);
  ~TextAnimator();
  TextAnimator(const TextAnimator&) = delete;
  TextAnimator& operator=(const TextAnimator&) = delete;

  /// The text, or nullptr once it is destroyed.
  engine::Text* text() const { return target.Get(); }
  /// Characters drawn now; 0 once disposed or when the text is gone.
  int characterCount() const;
  /// Kills every tween of this animator; the animator does nothing afterwards.
  void Dispose();
  bool IsDisposed() const { return disposed; }

  Color32 GetCharColor(int index) const;
  void SetCharColor(int index, Color32 color);
  engine::Vector3 GetCharOffset(int index) const;
  void SetCharOffset(int index, engine::Vector3 offset);
  engine::Vector3 GetCharRotation(int index) const;
  void SetCharRotation(int index, engine::Vector3 eulerAngles);
  engine::Vector3 GetCharScale(int index) const;
  void SetCharScale(int index, engine::Vector3 scale);

  Tweener<engine::Color> DOColorChar(int index, engine::Color endValue, float duration);
  Tweener<float> DOFadeChar(int index, float endAlpha, float duration);
  Tweener<engine::Vector3> DOOffsetChar(int index, engine::Vector3 endValue, float duration);
  Tweener<engine::Vector3> DORotateChar(int index, engine::Vector3 endAngles, float duration,
                                        RotateMode mode = RotateMode::Fast);
  Tweener<engine::Vector3> DOScaleChar(int index, engine::Vector3 endValue, float duration);
  Tweener<engine::Vector3> DOScaleChar(int index, float endValue, float duration);

  Tween DOPunchCharOffset(int index, engine::Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  Tween DOPunchCharRotation(int index, engine::Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
  Tween DOPunchCharScale(int index, engine::Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
  Tween DOPunchCharScale(int index, float punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);

  Tween DOShakeCharOffset(int index, float duration, engine::Vector3 strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
  Tween DOShakeCharOffset(int index, float duration, float strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
  Tween DOShakeCharScale(int index, float duration, engine::Vector3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
  Tween DOShakeCharScale(int index, float duration, float strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
  Tween DOShakeCharRotation(int index, float duration, engine::Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

 private:
  struct Char {
    Color32 color;
    engine::Vector3 offset;
    engine::Vector3 rotation;
    engine::Vector3 scale = engine::Vector3::one;
  };

  enum class CharChannel { Offset, Rotation, Scale };

  /// The character's state (storage grows with the count), or nullptr past the count.
  Char* At(int index);
  /// The stored state of a character made by At (tween setters index it on every write).
  Char& Stored(int index);
  detail::OffsetTarget Channel(int index, CharChannel channel);
  Tween PunchChar(int index, CharChannel channel, engine::Vector3 punch, float duration,
                  int vibrato, float elasticity, const char* what);
  Tween ShakeChar(int index, CharChannel channel, float duration, engine::Vector3 strength,
                  int vibrato, float randomness, bool fadeOut, const char* what);
  const Char* Find(int index) const;
  /// Whether a tween of character `index` may be made (logs why not).
  bool CanTween(int index, const char* what);
  template <class H>
  H Own(H handle) const;

  engine::Ref<engine::Text> target;
  std::shared_ptr<engine::ObjectTracker> alive;  // cleared on disposal: the tweens' liveness
  std::vector<Char> chars;
  Color32 rest;
  std::string id;  // every tween of this animator
  bool disposed = false;
};

}  // namespace tween
