#pragma once
// One body piece of a chain unit, laid along the spline. Its length is the z scale of `bounds`;
// `centerPoint` anchors labels, effects and the chain's room test; `rotator` is what the chain's
// shape effects turn and scale. Hits on its Damageable are relayed as OnHit(this, data).
#include <cstdint>
#include <string_view>
#include <vector>

#include "combat/interactions/Damageable.h"
#include "combat/interactions/IDamageData.h"
#include "combat/interactions/MeshHolder.h"
#include "gameplay/chains/ChainUnitMeshChanger.h"
#include "gameplay/chains/effects/BaseEffect.h"
#include "gameplay/environment/ArtSettingMaterialChanger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/physics/Collider.h"

class ChainUnitPart : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ChainUnitPart";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  engine::Event<ChainUnitPart&> OnPlayerCollision;
  engine::Event<ChainUnitPart&, IDamageData&> OnHit;

  engine::Ref<engine::Transform> gfx;
  engine::Ref<engine::Transform> bounds;
  engine::Ref<engine::Transform> centerPoint;
  engine::Ref<engine::Collider> trigger;
  engine::Ref<Core::Interactions::Damageable::Damageable> damageable;
  engine::Ref<Core::Characters::Meshes::MeshHolder> meshHolder;
  engine::Ref<ChainUnitMeshChanger> meshChanger;
  engine::Ref<engine::Transform> rotator;
  std::vector<engine::Ref<BaseEffect>> baseEffects;
  std::vector<engine::Ref<Core::EnvironmentSettings::ArtSettingMaterialChanger>> settingsMaterialChangers;

  ChainUnitPart() = default;

  engine::Transform* Gfx() const { return gfx.Get(); }
  /// The centre point, or the part's own transform when none is set.
  engine::Transform* CenterPoint() const;
  /// The rotator, or the part's own transform when none is set. Fixed by Initialize, so the chain
  /// can still take it out of its effects while the part is being destroyed.
  engine::Transform* Rotator() const;
  Core::Characters::Meshes::MeshHolder* MeshProvider() const { return meshHolder.Get(); }
  float Lenght() const { return lenght; }

  /// Relays hits, reads the length, switches the effects on and applies the current theme.
  void Initialize();
  void SetMesh(engine::Mesh* mesh);
  void EnableEffects();
  void DisableEffects();
  void EnableTrigger();
  void DisableTrigger();
  void SetupSettings();
  void InvokeOnPlayerCollision() { OnPlayerCollision.Invoke(*this); }

  void OnDestroy() override { damageableHit.Reset(); }

  /// Where the chain's movement last put the part: the world position it read back and the
  /// distance along `spline` it placed it at. While the part still stands exactly there, the
  /// movement takes that distance instead of projecting the part again. `move` names the move of
  /// the chain that placed it (0: none), so a move asked to place it there again knows it is.
  struct SplinePlacement {
    const void* spline = nullptr;
    engine::Vector3 position;
    float distance = 0.0f;
    std::uint64_t move = 0;
  };
  SplinePlacement& Placement() { return placement; }

  template <class V>
  void Fields(V& v) {
    v("gfx", gfx);
    v("bounds", bounds);
    v("centerPoint", centerPoint);
    v("trigger", trigger);
    v("damageable", damageable);
    v("meshHolder", meshHolder);
    v("meshChanger", meshChanger);
    v("rotator", rotator);
    v("baseEffects", baseEffects);
    v("settingsMaterialChangers", settingsMaterialChangers);
  }

 private:
  engine::Subscription damageableHit;
  engine::Transform* initializedRotator = nullptr;
  SplinePlacement placement;
  float lenght = 0.0f;
};
