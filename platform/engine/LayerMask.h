#pragma once
// Named layers and 32-bit layer masks. An object's layer is GameObject::layer (0 to 31); a mask
// has bit n set for layer n. Physics (collider filters, raycasts, overlap queries) and cameras
// take masks.
//
// The names come from content/settings/layers.json, read when the engine library registers:
//   {"layers": [{"index": 0, "name": "Default"}, {"index": 8, "name": "Player"}, ...]}
// An entry with an index outside 0-31, an empty name, or an index or name already taken is
// logged and skipped; a missing or unreadable file is logged and leaves the built-in layers
// (Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5).
//
// Names are looked up when content is read or a component starts, never per frame. In content a
// mask is a number (its bits) or a list of layer names: "ignoreLayers": ["Player", "Projectile"];
// it is written as its number.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/JsonFwd.h"

namespace engine {

class LayerMask {
 public:
  static constexpr int Count = 32;

  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  /// The mask of one layer. Like the shift it stands for, only the layer's low five bits count.
  static constexpr LayerMask Of(int layer) { return LayerMask(uint32_t{1} << (static_cast<uint32_t>(layer) & 31u)); }
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0); }

  /// Whether the layer's bit is set (only the layer's low five bits count).
  constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }

  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;

  /// The layer with this name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or "" when it has none (or is outside 0-31).
  static std::string_view LayerToName(int layer);
  /// The mask of the named layers; an unknown name is logged and adds nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  /// Every layer but "Ignore Raycast": what a raycast hits when it is given no mask.
  static LayerMask DefaultRaycastLayers();

  /// Reads the layers file over the built-in layers (see the top of this file). False when the
  /// file is missing or anything in it was logged.
  static bool LoadSettings(const std::string& file);
  /// Back to the built-in layers.
  static void ResetSettings();
};

template <>
struct JsonField<LayerMask> {
  static void Write(JsonWriter& w, const LayerMask& mask);
  static bool Read(const JsonValue& j, LayerMask& mask, JsonReader& r);
};

}  // namespace engine
