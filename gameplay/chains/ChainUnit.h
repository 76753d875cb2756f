#pragma once
// A unit of a chain: one or more parts laid one behind the other along the spline, front part
// first. Its length is the sum of its parts' lengths. It relays its parts' player contact as its
// own OnPlayerCollision, announces type changes, and is the target a bouncing projectile aims at
// (its centre point). Its transform is a child of its chain's controller; its parts are children
// of it.
#include <string_view>
#include <vector>

#include "combat/weapons/IBounceTarget.h"
#include "gameplay/chains/ChainUnitPart.h"
#include "gameplay/chains/ChainUnitType.h"
#include "gameplay/chains/Unit.h"
#include "platform/engine/rendering/Mesh.h"

class ChainUnit : public Unit, public Core::Weapons::Projectiles::IBounceTarget {
 public:
  static constexpr std::string_view TypeName = "ChainUnit";

  engine::Event<ChainUnit&> OnPlayerCollision;
  engine::Event<ChainUnit&, ChainUnitType> OnTypeChanged;
  /// Raised from the destruction hook, so the chain can drop the unit from its lists.
  engine::Event<ChainUnit&> OnDestroyed;

  ChainUnit() = default;

  const std::vector<ChainUnitPart*>& UnitParts() const { return unitParts; }
  engine::Mesh* PartsMesh() const { return partsMesh; }
  double Lenght() const { return lenght; }
  ChainUnitType Type() const { return type; }

  /// Takes the parts (front first): gives them the parts mesh, initialises them, gathers their
  /// renderers and length, relays their contact; then the health from the Health stat (units
  /// without one keep the template's health) and the state machine.
  void Initialize(std::vector<ChainUnitPart*> parts);
  using Unit::Initialize;
  void SetPartsMesh(engine::Mesh* mesh) { partsMesh = mesh; }
  /// The experience the unit gives when it dies (set by the builder; the experience adder reads it).
  float Exp() const { return exp; }
  void SetExp(float value) { exp = value; }
  /// Stores the type, then raises OnTypeChanged(this, type).
  void SetType(ChainUnitType value);
  /// The middle part (index floor(count / 2)), or null without parts.
  ChainUnitPart* GetCenterPart() const;
  engine::Transform* GetCenterPoint() override;

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    Unit::Fields(v);
    v("type", type);
  }

 private:
  std::vector<ChainUnitPart*> unitParts;
  engine::SubscriptionSet partContacts;
  engine::Mesh* partsMesh = nullptr;
  double lenght = 0.0;
  float exp = 0.0f;
  ChainUnitType type = ChainUnitType::None;
};
