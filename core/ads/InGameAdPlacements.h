#pragma once
// The two scene components that connect the in-game placement ads to the game: one starts the
// SDK when its scene starts, the other (on each placement object) removes the placement for
// players who paid to get rid of ads and whenever the remote rules switch in-game ads off. The
// test runs each time the placement becomes enabled.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

namespace Infrastructure::Services {

class InGameAdSdkSpawner : public engine::Behaviour, public Core::Infrastructure::IManualStartOwner {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Services.InGameAdSdkSpawner";
  /// The SDK's loader template.
  engine::GameObject* inGameAdLoader = nullptr;

  /// Creates one instance of the loader.
  void ManualStart() override;

  template <class V>
  void Fields(V& v) {
    v("inGameAdLoader", inGameAdLoader);
  }
};

class InGameAdPlacementDisabler : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Infrastructure.Services.InGameAdPlacementDisabler";

  /// Deactivates its object when in-game ads are not allowed.
  void OnEnable() override;

  static bool IsInGameAdEnabled();
  /// The no-ads product is bought and the rules let it remove in-game ads.
  static bool IsDisabledByNoADS();
  /// Rewards without ads are bought and the rules let that remove in-game ads.
  static bool IsDisabledByNoRV();

  template <class V>
  void Fields(V&) {}
};

}  // namespace Infrastructure::Services
