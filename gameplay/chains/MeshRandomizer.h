#pragma once
// Gives an object one of several authored looks: when it is created (Awake), every object of
// every pool is switched off, then the objects of one pool, drawn at random with equal chances,
// are switched on. Without pools nothing changes.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

class MeshRandomizer : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "MeshRandomizer";

  struct MeshPool {
    std::vector<engine::Ref<engine::GameObject>> meshes;
    template <class V>
    void Fields(V& v) {
      v("meshes", meshes);
    }
  };

  std::vector<MeshPool> meshesPool;

  void Awake() override;
  /// A random pool, or null without pools.
  const MeshPool* GetRandomMeshPool() const;
  void EnableMeshes(const MeshPool& pool);
  void DisableAllMeshes();

  template <class V>
  void Fields(V& v) {
    v("meshesPool", meshesPool);
  }
};
