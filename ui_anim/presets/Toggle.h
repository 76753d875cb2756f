#pragma once
// An on/off switch of the gradient sweep's settings, as the editor shows it. A new switch is Off
// (note that On is code 0). In content it is an object {"toggle": 0}, or short: true or false.
#include "platform/engine/Color.h"
#include "platform/engine/Json.h"

namespace Features::SimpleAnimation {

struct Toggle {
  enum class OnOffType : int { On = 0, Off = 1 };

  OnOffType toggle = OnOffType::Off;

  Toggle() = default;
  Toggle(bool enabled) : toggle(enabled ? OnOffType::On : OnOffType::Off) {}  // NOLINT

  bool IsEnable() const { return toggle == OnOffType::On; }
  void SetIsEnable(bool enabled) { toggle = enabled ? OnOffType::On : OnOffType::Off; }
  operator bool() const { return IsEnable(); }  // NOLINT: reads like the switch it is

  /// The editor's tint: green when On, red when Off.
  engine::Color GetColor() const;

  template <class V>
  void Fields(V& v) {
    v("toggle", toggle);
  }
};

}  // namespace Features::SimpleAnimation

namespace engine {

template <>
struct JsonField<Features::SimpleAnimation::Toggle> {
  using T = Features::SimpleAnimation::Toggle;
  static void Write(JsonWriter& w, const T& value);
  static bool Read(const JsonValue& j, T& value, JsonReader& r);
};

}  // namespace engine
