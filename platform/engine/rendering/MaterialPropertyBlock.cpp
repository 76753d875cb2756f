/*
 * Keeps the overrides in one flat list, searched from the front; setters change a matching entry
 * in place or append one, and getters fall back to zero values.
 */
#include "platform/engine/rendering/MaterialPropertyBlock.h"

namespace engine {

// Id and kind must both match, so SetColor(7, c) followed by SetFloat(7, 2) leaves two entries,
// and neither setter disturbs the other's value.
const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(int id, Kind kind) const {
  for (const Entry& e : entries)
    if (e.id == id && e.kind == kind) return &e;
  return nullptr;
}

void MaterialPropertyBlock::SetColor(int id, Color value) {
  if (auto* e = const_cast<Entry*>(Find(id, Kind::Color))) {
    e->color = value;
    return;
  }
  entries.push_back(Entry{id, Kind::Color, value, 0});
}

Color MaterialPropertyBlock::GetColor(int id) const {
  const Entry* e = Find(id, Kind::Color);
  return e ? e->color : Color(0, 0, 0, 0);
}

bool MaterialPropertyBlock::HasColor(int id) const { return Find(id, Kind::Color) != nullptr; }

void MaterialPropertyBlock::SetFloat(int id, float value) {
  if (auto* e = const_cast<Entry*>(Find(id, Kind::Float))) {
    e->value = value;
    return;
  }
  entries.push_back(Entry{id, Kind::Float, Color(0, 0, 0, 0), value});
}

float MaterialPropertyBlock::GetFloat(int id) const {
  const Entry* e = Find(id, Kind::Float);
  return e ? e->value : 0.0f;
}

bool MaterialPropertyBlock::HasFloat(int id) const { return Find(id, Kind::Float) != nullptr; }

}  // namespace engine
