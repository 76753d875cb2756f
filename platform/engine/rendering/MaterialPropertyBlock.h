#pragma once
// Per-renderer overrides of material properties: colours and values by property name (or its id,
// Shader::PropertyToID). Reading a property the block does not hold gives transparent black
// (0, 0, 0, 0) for a colour and 0 for a value. A block is a plain value: Renderer::GetPropertyBlock
// copies the renderer's block into one, SetPropertyBlock copies one back, so a caller that reads,
// changes one property and writes keeps the renderer's other properties. Setting and copying reuse
// the block's storage: once it has held as many properties, no allocation happens.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/rendering/Shader.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
  void SetColor(int id, Color value);
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  bool HasColor(std::string_view name) const { return HasColor(Shader::PropertyToID(name)); }
  bool HasColor(int id) const;

  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  bool HasFloat(std::string_view name) const { return HasFloat(Shader::PropertyToID(name)); }
  bool HasFloat(int id) const;

  bool isEmpty() const { return entries.empty(); }
  void Clear() { entries.clear(); }
  /// Copies every property of `other` (keeping this block's storage).
  void CopyFrom(const MaterialPropertyBlock& other) { entries.assign(other.entries.begin(), other.entries.end()); }

 private:
  enum class Kind : uint8_t { Color, Float };
  struct Entry {
    int id;
    Kind kind;
    Color color;
    float value;
  };
  const Entry* Find(int id, Kind kind) const;
  std::vector<Entry> entries;
};

}  // namespace engine
