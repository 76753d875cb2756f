#pragma once
// On entry, every material slot of each of the unit's renderers shows `material` (the first
// materials seen for a renderer are recorded); with `useStartMaterial` the unit gets back the
// materials it was built with instead. With `isRevertMaterialOnExit`, leaving restores the
// recorded materials. Renderers destroyed meanwhile are skipped.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Renderer.h"

namespace Core::Characters::Meshes {
class IMeshProvider;
}

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitSetMaterialBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitSetMaterialBehavior";

  engine::Material* material = nullptr;
  bool useStartMaterial = false;
  bool isRevertMaterialOnExit = false;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
  void SetMaterial();
  void RevertMaterial();

  template <class V>
  void Fields(V& v) {
    v("material", material);
    v("useStartMaterial", useStartMaterial);
    v("isRevertMaterialOnExit", isRevertMaterialOnExit);
  }

 private:
  void Record(engine::Renderer& renderer);
  Core::Characters::Meshes::IMeshProvider* meshes = nullptr;
  std::unordered_map<const engine::Renderer*, std::pair<engine::Ref<engine::Renderer>, std::vector<engine::Material*>>> materialsByMesh;
};

}  // namespace Core::Characters::States::Behaviors::Combat
