#pragma once
// Vector and colour variants of the game's toolbox (component-wise). A float range is a 2D
// vector whose x is the lower and y the upper bound.
#include "platform/engine/Color.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Extensions {

inline engine::Vector2 WithX(engine::Vector2 v, float x) { return {x, v.y}; }
inline engine::Vector2 WithY(engine::Vector2 v, float y) { return {v.x, y}; }
inline engine::Vector3 WithX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
inline engine::Vector3 WithY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
inline engine::Vector3 WithZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
inline engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

inline engine::Vector2 Abs(engine::Vector2 v) { return {engine::Mathf::Abs(v.x), engine::Mathf::Abs(v.y)}; }
inline engine::Vector3 Abs(engine::Vector3 v) {
  return {engine::Mathf::Abs(v.x), engine::Mathf::Abs(v.y), engine::Mathf::Abs(v.z)};
}

/// True when range.x <= value <= range.y.
inline bool Contains(engine::Vector2 range, float value) { return range.x <= value && value <= range.y; }

inline engine::Vector3 Divide(engine::Vector3 a, engine::Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
inline engine::Vector3 Multiply(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace Extensions
