#pragma once
// What makes an object visible, as state (nothing is drawn headless): a list of material slots
// and a per-renderer property block. `sharedMaterials` is the content; slot 0 is "the" material.
// The materials are shared assets: there are no per-renderer material copies, so `materials()`
// and `SetMaterials()` read and replace the same slots as their shared forms. The property block
// is run-time state, empty (transparent black, 0) until set, and is not copied with the object.
//
// Enabled renderers on active objects are listed (in enabling order) for the window host.
#include <span>
#include <vector>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  Renderer() = default;
  ~Renderer() override;

  std::vector<Material*> sharedMaterials;

  /// Slot 0, or nullptr with no slots.
  Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
  /// Replaces slot 0 (adds it when there are no slots); the other slots stay.
  void SetSharedMaterial(Material* material);
  const std::vector<Material*>& GetSharedMaterials() const { return sharedMaterials; }
  void SetSharedMaterials(std::vector<Material*> materials) { sharedMaterials = std::move(materials); }
  Material* material() const { return sharedMaterial(); }
  void SetMaterial(Material* m) { SetSharedMaterial(m); }
  const std::vector<Material*>& materials() const { return sharedMaterials; }
  void SetMaterials(std::vector<Material*> m) { sharedMaterials = std::move(m); }

  /// Copies the renderer's block into `block` (emptied first).
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block.CopyFrom(properties); }
  /// Copies `block` over the renderer's block.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { properties.CopyFrom(block); }
  bool HasPropertyBlock() const { return !properties.isEmpty(); }

  /// Enabled renderers on active objects, in enabling order.
  static std::span<Renderer* const> Enabled();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("sharedMaterials", sharedMaterials);
  }

 private:
  MaterialPropertyBlock properties;
};

}  // namespace engine
