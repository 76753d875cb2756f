#pragma once
// The forced-upgrade button of a stage: for a rewarded ad ("rew_force_power_up") it opens an
// extra offer of upgradesCount upgrades drawn from the Radial entry's list (all different while
// the list is long enough), capped upgrades replaced as in the regular offer against the spawned
// player's stats, shown at once. The pick then ends as every pick does (UpgradesSelectedRequest).
// On Awake the button builds its table by level type (a type listed twice keeps its first entry,
// logged); before its first frame it switches itself off when the ads rules' isForcePowerUpEnabled
// is false; after forcePowerUpMaxCountOnLevel granted uses it switches itself off. usageCount counts
// per button and is never reset.
#include <map>
#include <string_view>
#include <vector>

#include "gameplay/input/LevelType.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Button.h"

class ForceUpgradeButton : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ForceUpgradeButton";
  static constexpr const char* RewardedPlace = "rew_force_power_up";

  struct LevelUpgradeData {
    LevelType levelType = LevelType::None;
    std::vector<UpgradeData*> upgradesData;

    template <class V>
    void Fields(V& v) {
      v("levelType", levelType);
      v("upgradesData", upgradesData);
    }
  };

  std::vector<LevelUpgradeData> upgradesData;
  int upgradesCount = 3;
  engine::Ref<engine::Button> button;

  int UsageCount() const { return usageCount; }
  const std::map<LevelType, LevelUpgradeData>& UpgradesDataByLevelType() const { return byLevelType; }

  /// Raises UpgradesStarted and shows the forced offer at once; counts one use.
  void PowerUp();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { click.Reset(); }

  template <class V>
  void Fields(V& v) {
    v("upgradesData", upgradesData);
    v("upgradesCount", upgradesCount);
    v("button", button);
  }

 private:
  void OnButtonClicked();

  int usageCount = 0;
  std::map<LevelType, LevelUpgradeData> byLevelType;
  engine::Subscription click;
};
