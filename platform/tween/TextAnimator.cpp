/*
 * Keeps a colour, offset, rotation and scale per character in a vector and builds tweens that read
 * and write that storage; nothing here writes to the text itself. A tween request first passes
 * CanTween, which also makes the storage for the index, then gets closures around Stored, and Own
 * finally ties the result to the animator. Direct reads and writes go through Find and At instead.
 * The tweens share one liveness tracker and one id, and Dispose uses both to stop them.
 */
#include "platform/tween/TextAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/tween/TweenKinds.h"

namespace tween {

using engine::Quaternion;
using engine::Vector3;

namespace {
// NaN is turned into 0 first, because the clamp would let it through to lround. Values outside 0
// to 1, which an overshooting ease can produce, are cut: 1.1 gives 255 and -0.2 gives 0. In
// between the nearest step is taken, so 0.25 x 255 = 63.75 gives 64.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f));
}
// Raised before use, so the first id is text-animator-1. Each animator needs its own number, or
// the Kill(id) of one would reach the tweens of another.
uint64_t nextAnimator = 0;
}  // namespace

Color32 Color32::From(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Inverse of From up to rounding: an alpha of 0.25 is stored as 64 and reads back as about 0.251.
engine::Color Color32::ToColor() const {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

// Without a text, rest keeps its default of opaque white. With one, rest is the text's colour at
// this moment; later changes of that colour are not followed.
TextAnimator::TextAnimator(engine::Text* text)
    : target(text),
      alive(std::make_shared<engine::ObjectTracker>()),
      id("text-animator-" + std::to_string(++nextAnimator)) {
  alive->object = text;
  if (text) rest = Color32::From(text->color);
}

// The tween closures hold a raw this, so they have to be stopped before the storage goes away.
TextAnimator::~TextAnimator() { Dispose(); }

// Gates the per-character methods: once this is 0, At and Find refuse every index, so setters do
// nothing and getters give the rest values.
int TextAnimator::characterCount() const {
  const engine::Text* t = target.Get();
  return disposed || !t ? 0 : t->characterCount();
}

void TextAnimator::Dispose() {
  if (disposed) return;
  // Set before the kill, so the work is done once even if Dispose is called again while Kill runs,
  // or the destructor follows an explicit Dispose.
  disposed = true;
  alive->object = nullptr;  // tweens placed in sequences stop writing at once
  Kill(id);
}

// Grows the vector up to index and fills the gap with characters at rest: with 2 stored and index
// 5 of a 10-character text, entries 2 to 5 are made. Growth may move the elements, so the pointer
// holds only until the next growth; the tween closures keep the index instead.
TextAnimator::Char* TextAnimator::At(int index) {
  if (index < 0 || index >= characterCount()) return nullptr;
  if (static_cast<size_t>(index) >= chars.size())
    chars.resize(static_cast<size_t>(index) + 1, Char{rest, {}, {}, Vector3::one});
  return &chars[static_cast<size_t>(index)];
}

// Reads without growing, so null can also mean a character that was never written. Storage does
// not shrink with the text: when 10 characters drop to 4, index 6 reads as at rest, and its old
// state shows again once the count rises above 6.
const TextAnimator::Char* TextAnimator::Find(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= chars.size() || index >= characterCount())
    return nullptr;
  return &chars[static_cast<size_t>(index)];
}

Color32 TextAnimator::GetCharColor(int index) const {
  const Char* c = Find(index);
  return c ? c->color : rest;
}
void TextAnimator::SetCharColor(int index, Color32 color) {
  if (Char* c = At(index)) c->color = color;
}
Vector3 TextAnimator::GetCharOffset(int index) const {
  const Char* c = Find(index);
  return c ? c->offset : Vector3::zero;
}
void TextAnimator::SetCharOffset(int index, Vector3 offset) {
  if (Char* c = At(index)) c->offset = offset;
}
Vector3 TextAnimator::GetCharRotation(int index) const {
  const Char* c = Find(index);
  return c ? c->rotation : Vector3::zero;
}
void TextAnimator::SetCharRotation(int index, Vector3 eulerAngles) {
  if (Char* c = At(index)) c->rotation = eulerAngles;
}
Vector3 TextAnimator::GetCharScale(int index) const {
  const Char* c = Find(index);
  return c ? c->scale : Vector3::one;
}
void TextAnimator::SetCharScale(int index, Vector3 scale) {
  if (Char* c = At(index)) c->scale = scale;
}

// Has a side effect the tweens need: At makes the entry, and as the vector never shrinks, Stored
// can index it unchecked from then on, even after the text gets shorter. A disposed animator or a
// lost text is refused silently; only a bad index, negative included, is logged.
bool TextAnimator::CanTween(int index, const char* what) {
  if (disposed || !target.Get()) return false;
  if (At(index)) return true;
  engine::Debug::LogWarning(std::string("Tween: ") + what + " of character " + std::to_string(index) +
                            " of a text with " + std::to_string(characterCount()) + " characters.");
  return false;
}

template <class H>
H TextAnimator::Own(H handle) const {
  // An empty handle gives null here and is passed through. The tracker is shared, so it outlives
  // the animator and a tween can still find its object cleared. The id lets Dispose reach the
  // tweens with one Kill.
  if (detail::Core* c = HandleAccess::Get(handle)) {
    c->target = alive;  // the animator's own liveness: its storage is what the tween writes
    c->id = id;
  }
  return handle;
}

// The setters index the storage on every write: it may grow while the tweens run.
TextAnimator::Char& TextAnimator::Stored(int index) { return chars[static_cast<size_t>(index)]; }

// Fills one pair of the OffsetTarget: the value pair for offset and scale, the rotation pair for
// rotation. The closures may run only while the animator lives, which the target set by Own
// guards.
detail::OffsetTarget TextAnimator::Channel(int index, CharChannel channel) {
  detail::OffsetTarget out;
  switch (channel) {
    case CharChannel::Offset:
      out.getValue = [this, index] { return Stored(index).offset; };
      out.setValue = [this, index](Vector3 v) { Stored(index).offset = v; };
      break;
    case CharChannel::Rotation:
      // Angles are stored in Euler degrees but handed out as a quaternion, so each write converts
      // back and may leave another triple of angles for the same orientation.
      out.getRotation = [this, index] { return Quaternion::Euler(Stored(index).rotation); };
      out.setRotation = [this, index](Quaternion q) { Stored(index).rotation = q.eulerAngles(); };
      break;
    case CharChannel::Scale:
      out.getValue = [this, index] { return Stored(index).scale; };
      out.setValue = [this, index](Vector3 v) { Stored(index).scale = v; };
      break;
  }
  return out;
}

// Writes all four channels, so it competes with a DOFadeChar on the same character: whichever
// writes last sets the alpha.
Tweener<engine::Color> TextAnimator::DOColorChar(int index, engine::Color endValue, float duration) {
  if (!CanTween(index, "DOColorChar")) return {};
  return Own(To([this, index] { return Stored(index).color.ToColor(); },
                [this, index](engine::Color c) { Stored(index).color = Color32::From(c); }, endValue,
                duration));
}

// Changes the alpha alone and leaves red, green and blue as they are at each write.
Tweener<float> TextAnimator::DOFadeChar(int index, float endAlpha, float duration) {
  if (!CanTween(index, "DOFadeChar")) return {};
  return Own(To([this, index] { return static_cast<float>(Stored(index).color.a) / 255.0f; },
                [this, index](float a) { Stored(index).color.a = Byte(a); }, endAlpha, duration));
}

Tweener<Vector3> TextAnimator::DOOffsetChar(int index, Vector3 endValue, float duration) {
  if (!CanTween(index, "DOOffsetChar")) return {};
  return Own(To([this, index] { return Stored(index).offset; },
                [this, index](Vector3 v) { Stored(index).offset = v; }, endValue, duration));
}

Tweener<Vector3> TextAnimator::DORotateChar(int index, Vector3 endAngles, float duration,
                                            RotateMode mode) {
  if (!CanTween(index, "DORotateChar")) return {};
  return Own(detail::MakeRotation(
      [this, index] { return Quaternion::Euler(Stored(index).rotation); },
      [this, index](Quaternion q) { Stored(index).rotation = q.eulerAngles(); }, endAngles,
      duration, mode));
}

Tweener<Vector3> TextAnimator::DOScaleChar(int index, Vector3 endValue, float duration) {
  if (!CanTween(index, "DOScaleChar")) return {};
  return Own(To([this, index] { return Stored(index).scale; },
                [this, index](Vector3 v) { Stored(index).scale = v; }, endValue, duration));
}

// The checks are those of the vector overload, so a refusal is logged once.
Tweener<Vector3> TextAnimator::DOScaleChar(int index, float endValue, float duration) {
  return DOScaleChar(index, Vector3(endValue, endValue, endValue), duration);
}

// The public punches pass their own name as what, so a warning names the call the user made.
Tween TextAnimator::PunchChar(int index, CharChannel channel, Vector3 punch, float duration,
                              int vibrato, float elasticity, const char* what) {
  if (!CanTween(index, what)) return {};
  return Own(detail::MakePunch(Channel(index, channel), punch, duration, vibrato, elasticity));
}

Tween TextAnimator::ShakeChar(int index, CharChannel channel, float duration, Vector3 strength,
                              int vibrato, float randomness, bool fadeOut, const char* what) {
  if (!CanTween(index, what)) return {};
  return Own(detail::MakeShake(Channel(index, channel), duration, strength, vibrato, randomness,
                               fadeOut));
}

Tween TextAnimator::DOPunchCharOffset(int index, Vector3 punch, float duration, int vibrato,
                                      float elasticity) {
  return PunchChar(index, CharChannel::Offset, punch, duration, vibrato, elasticity,
                   "DOPunchCharOffset");
}
Tween TextAnimator::DOPunchCharRotation(int index, Vector3 punch, float duration, int vibrato,
                                        float elasticity) {
  return PunchChar(index, CharChannel::Rotation, punch, duration, vibrato, elasticity,
                   "DOPunchCharRotation");
}
Tween TextAnimator::DOPunchCharScale(int index, Vector3 punch, float duration, int vibrato,
                                     float elasticity) {
  return PunchChar(index, CharChannel::Scale, punch, duration, vibrato, elasticity,
                   "DOPunchCharScale");
}
Tween TextAnimator::DOPunchCharScale(int index, float punch, float duration, int vibrato,
                                     float elasticity) {
  return DOPunchCharScale(index, Vector3(punch, punch, punch), duration, vibrato, elasticity);
}

Tween TextAnimator::DOShakeCharOffset(int index, float duration, Vector3 strength, int vibrato,
                                      float randomness, bool fadeOut) {
  return ShakeChar(index, CharChannel::Offset, duration, strength, vibrato, randomness, fadeOut,
                   "DOShakeCharOffset");
}
// The single strength goes to x, y and z alike: 5 becomes (5, 5, 5). Use the vector overload to
// keep an axis still.
Tween TextAnimator::DOShakeCharOffset(int index, float duration, float strength, int vibrato,
                                      float randomness, bool fadeOut) {
  return DOShakeCharOffset(index, duration, Vector3(strength, strength, strength), vibrato,
                           randomness, fadeOut);
}
Tween TextAnimator::DOShakeCharScale(int index, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
  return ShakeChar(index, CharChannel::Scale, duration, strength, vibrato, randomness, fadeOut,
                   "DOShakeCharScale");
}
Tween TextAnimator::DOShakeCharScale(int index, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
  return DOShakeCharScale(index, duration, Vector3(strength, strength, strength), vibrato,
                          randomness, fadeOut);
}
Tween TextAnimator::DOShakeCharRotation(int index, float duration, Vector3 strength, int vibrato,
                                        float randomness, bool fadeOut) {
  return ShakeChar(index, CharChannel::Rotation, duration, strength, vibrato, randomness, fadeOut,
                   "DOShakeCharRotation");
}

}  // namespace tween
