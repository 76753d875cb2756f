/*
 * Keeps one process-wide table of 32 layer names and uses it to turn names into indices and bit
 * masks. LoadSettings builds a new table from the built-in names and the settings file, then
 * assigns it whole at the end. JSON masks given as name lists resolve through the same table, so
 * the settings must be loaded before such content is read. Masks already computed keep their bits
 * when the table changes.
 */
#include "platform/engine/LayerMask.h"

#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"

namespace engine {

namespace {

/// The shape of content/settings/layers.json.
struct LayerEntry {
  // An entry without an index keeps -1 and fails the range check in LoadSettings instead of
  // claiming layer 0.
  int index = -1;
  std::string name;
  template <class V>
  void Fields(V& v) {
    v("index", index);
    v("name", name);
  }
};
struct LayerSettings {
  std::vector<LayerEntry> layers;
  template <class V>
  void Fields(V& v) {
    v("layers", layers);
  }
};

using Names = std::array<std::string, LayerMask::Count>;

Names BuiltIn() {
  Names names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

// Built on first use, so lookups find the built-in names even before LoadSettings has run.
Names& Layers() {
  static Names names = BuiltIn();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them (3
  // in the built-in table).
  if (name.empty()) return -1;
  const Names& names = Layers();
  for (int i = 0; i < Count; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= Count) return {};
  // The view points into the table; LoadSettings and ResetSettings overwrite those strings, so
  // copy the name to keep it longer.
  return Layers()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Debug::LogError(fmt::format("LayerMask: there is no layer named \"{}\".", name));
      continue;
    }
    mask = mask | Of(layer);
  }
  return mask;
}

LayerMask LayerMask::DefaultRaycastLayers() {
  const int ignore = NameToLayer("Ignore Raycast");
  return ignore < 0 ? Everything() : ~Of(ignore);
}

bool LayerMask::LoadSettings(const std::string& file) {
  Names names = BuiltIn();
  std::optional<std::string> text = Files::ReadText(file);
  if (!text) {
    Debug::LogError(fmt::format("Layers: settings file \"{}\" not found; using the built-in layers.", file));
    Layers() = names;
    return false;
  }
  const std::string prefix = fmt::format("Layers: {}: ", file);
  LayerSettings settings;
  // A failed overlay does not return early: entries that were read still apply, and with none the
  // built-in names are installed.
  bool clean = Json::Overlay(*text, settings, prefix);
  // The file names every layer it uses; the built-in names stay where it leaves them alone.
  std::array<bool, Count> fromFile{};
  for (const LayerEntry& e : settings.layers) {
    if (e.index < 0 || e.index >= Count || e.name.empty()) {
      Debug::LogError(fmt::format("{}layer {} \"{}\" skipped: a layer has an index from 0 to 31 and a name.", prefix,
                                  e.index, e.name));
      clean = false;
      continue;
    }
    const size_t i = static_cast<size_t>(e.index);
    bool taken = fromFile[i];
    // Only names set by the file count as taken. "Water" at 8 is accepted and clears built-in slot
    // 4; a second "Water" at 9 is skipped.
    for (size_t k = 0; k < names.size() && !taken; ++k) taken = k != i && fromFile[k] && names[k] == e.name;
    if (taken) {
      Debug::LogError(fmt::format("{}layer {} \"{}\" skipped: its index or name is used twice.", prefix, e.index,
                                  e.name));
      clean = false;
      continue;
    }
    // A built-in name moved to another index leaves its old place.
    for (size_t k = 0; k < names.size(); ++k)
      if (k != i && !fromFile[k] && names[k] == e.name) names[k].clear();
    names[i] = e.name;
    fromFile[i] = true;
  }
  Layers() = names;
  return clean;
}

void LayerMask::ResetSettings() { Layers() = BuiltIn(); }

void JsonField<LayerMask>::Write(JsonWriter& w, const LayerMask& mask) { w.UInt(mask.value); }

bool JsonField<LayerMask>::Read(const JsonValue& j, LayerMask& mask, JsonReader& r) {
  if (j.is_number()) {
    // The bits as a number; a negative number is read as the 32-bit pattern it stands for (-1:
    // every layer).
    std::int64_t bits = 0;
    // The range spans signed and unsigned 32-bit values, so -1 and 4294967295 both give
    // 0xFFFFFFFF.
    if (!r.ReadSigned(j, INT32_MIN, UINT32_MAX, bits)) return false;
    mask.value = static_cast<uint32_t>(bits);
    return true;
  }
  if (!j.is_array()) {
    r.WrongType(j, "a number or a list of layer names");
    return false;
  }
  // Collected separately so that a bad element leaves the caller's mask unchanged; an empty list
  // gives mask 0.
  LayerMask read;
  for (const JsonValue& e : j) {
    const int layer = e.is_string() ? LayerMask::NameToLayer(e.get_ref<const std::string&>()) : -1;
    if (layer < 0) {
      r.Error(e.is_string() ? fmt::format("there is no layer named \"{}\"", e.get_ref<const std::string&>())
                            : std::string("a layer mask lists layer names"));
      return false;
    }
    read = read | LayerMask::Of(layer);
  }
  mask = read;
  return true;
}

}  // namespace engine
