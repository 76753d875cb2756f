#pragma once
// The nudge toward the auto buttons. A visit of the inventory counts as ignored when at least one
// watched button was available when the screen opened and none of those was pressed before it
// closed; ignored visits are counted in "inventory_auto_options_tutorial"
// ({"ignoreCount":n,"usageCount":n}, not sent to the cloud). Once ignoreCount reaches
// maxIgnoreCount, every visit that opens while the nudge may run asks for the spotlight on the
// first available watched button (ShowSpotlightRequest with its id); pressing that button asks
// for the spotlight to go (HideSpotlightRequest) and counts a use. After maxUsageCount uses the
// nudge never runs again. It runs only while enabled by the remote record
// (InventoryHelpersTutorialData), with the shop open, and from level startFromLevel on.
//
// The spotlight itself belongs to the tutorial's unmask provider, which listens to the two
// requests; the nudge only raises them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/RemoteDataBase.h"
#include "meta/inventory/helpers/InventoryHelperAutoOption.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

class InventoryHelperAutoOptionsTutorial : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryHelperAutoOptionsTutorial";
  using InventoryHelperAutoOption = Core::InventorySystem::Inventory::InventoryHelperAutoOption;

  struct HelperData {
    std::string id;
    engine::Ref<InventoryHelperAutoOption> helper;
    template <class V>
    void Fields(V& v) {
      v("id", id);
      v("helper", helper);
    }
  };
  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool isEnabled = true;
    int startFromLevel = 5;
    int maxIgnoreCount = 1;
    int maxUsageCount = 2;
    template <class V>
    void Fields(V& v) {
      v("isEnabled", isEnabled);
      v("startFromLevel", startFromLevel);
      v("maxIgnoreCount", maxIgnoreCount);
      v("maxUsageCount", maxUsageCount);
    }
  };
  struct SaveData {
    int ignoreCount = 0;
    int usageCount = 0;
    template <class V>
    void Fields(V& v) {
      v("ignoreCount", ignoreCount);
      v("usageCount", usageCount);
    }
  };

  /// (the button's id, the button): show the spotlight over it.
  static inline engine::Event<const std::string&, InventoryHelperAutoOption*> ShowSpotlightRequest;
  static inline engine::Event<> HideSpotlightRequest;

  std::vector<HelperData> helpersData;
  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;
  std::string saveID = "inventory_auto_options_tutorial";

  const SaveData& Saved() const { return saveData; }
  bool IsAvailable() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("helpersData", helpersData);
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
    v("saveID", saveID);
  }

 private:
  void Initialize();
  void CheckIgnoredHelpers();
  void InvokeTutorial();
  void InvokeHelperTutorial(InventoryHelperAutoOption* helper);
  void Save();

  SaveData saveData{};
  std::vector<engine::Ref<InventoryHelperAutoOption>> ignoredHelpers{};
  std::map<const InventoryHelperAutoOption*, std::string> helpersMap{};
  engine::SubscriptionSet invoked{};
  engine::Subscription forced{};
};
