#pragma once
// The head's part: while enabled it watches its trigger area and reports the player's actor
// entering it (OnPlayerCollision); every other collider is ignored.
#include <string_view>

#include "combat/interactions/TriggerArea.h"
#include "gameplay/chains/ChainUnitPart.h"

class ChainUnitStartPart : public ChainUnitPart {
 public:
  static constexpr std::string_view TypeName = "ChainUnitStartPart";

  engine::Ref<Core::Characters::Interactions::Detectable::TriggerArea> triggerArea;

  ChainUnitStartPart() = default;

  void OnEnable() override;
  void OnDisable() override { entered.Reset(); }
  /// Whether the collider belongs to the player's actor.
  static bool IsPlayer(const engine::Collider& collider);

  template <class V>
  void Fields(V& v) {
    ChainUnitPart::Fields(v);
    v("triggerArea", triggerArea);
  }

 private:
  engine::Subscription entered;
};
