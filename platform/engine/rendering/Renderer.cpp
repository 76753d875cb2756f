/*
 * Tracks enabled renderers in one static list: OnEnable adds a renderer once, and both OnDisable
 * and the destructor take it out.
 */
#include "platform/engine/rendering/Renderer.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace engine {

namespace {
std::vector<Renderer*>& List() {
  static std::vector<Renderer*> list;
  return list;
}
}  // namespace

Renderer::~Renderer() { std::erase(List(), this); }

void Renderer::SetSharedMaterial(Material* m) {
  if (sharedMaterials.empty()) sharedMaterials.push_back(m);
  else sharedMaterials[0] = m;
}

// The span views the live list, so enabling a renderer while walking it can invalidate the span.
std::span<Renderer* const> Renderer::Enabled() { return List(); }

void Renderer::OnEnable() {
  auto& list = List();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Renderer::OnDisable() { std::erase(List(), this); }

}  // namespace engine
