#pragma once
// Talents: an endless track of permanent stat bonuses bought with soft currency strictly in
// order, and a track of ad talents bought by watching a rewarded ad, in any order (the talents
// screen offers ad talent a once the main track reaches index 2a). The bought indices are
// saved under "talents_data" (cloud flag off) on every purchase and at every start:
//   {"purchasedTalents":[0,1],"purchasedAdTalents":[2,0],"talentsStatesData":[]}
// `talentsStatesData` is the old save format: at every start its Purchased entries become main
// talents 0 to n - 1 (those not listed yet), and it is written back as loaded.
//
// The track opens once the saved level is greater than Remote().availableAfterLevel (1 by
// default): the menu is asked to create the talents tab (CreateTalentsTabRequest), IsAvailable
// is set and OnAvailable raised, once per process.
//
// A purchase is refused with a red line, changing nothing, unless it is the next main talent or
// an ad talent not bought yet; so a second tap can never pay or record twice.
// Costs are Consumables of SoftCurrency; float32 arithmetic throughout.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "core/services/IService.h"
#include "meta/currencies/Consumable.h"
#include "meta/talents/MainMenuRemoteData.h"
#include "meta/talents/TalentStateData.h"
#include "meta/talents/TalentsData.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

class TalentService : public engine::DataAsset, public Infrastructure::Services::IService, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "TalentService";
  using StatModifier = Core::Stats::Modifiers::StatModifier;

  struct SaveData {
    std::vector<int> purchasedTalents;
    std::vector<int> purchasedAdTalents;
    std::vector<TalentStateData> talentsStatesData;

    template <class V>
    void Fields(V& v) {
      v("purchasedTalents", purchasedTalents);
      v("purchasedAdTalents", purchasedAdTalents);
      v("talentsStatesData", talentsStatesData);
    }
  };

  static constexpr const char* PurchasePlace = "currency_outcome_talents";
  static constexpr const char* RewardedPlace = "rew_talent";

  bool isOverwriteDataFromRemote = true;
  Core::MainMenu::RemoteData remoteData;
  TalentsData* data = nullptr;
  std::string saveID = "talents_data";

  static inline SaveData saveData;
  static TalentsData* Data() { return talentsData; }
  static const Core::MainMenu::RemoteData& Remote();
  static bool IsAvailable() { return isAvailable; }

  static inline engine::Event<> OnAvailable;
  /// (talentIndex, isAdTalent), after the save.
  static inline engine::Event<int, bool> OnTalentPurchased;
  /// Raised when the track opens, before OnAvailable: the main menu creates the talents tab.
  static inline engine::Event<> CreateTalentsTabRequest;
  /// Raised by ShowTalentsTab: the main menu shows the talents tab.
  static inline engine::Event<> ShowTalentsTabRequest;

  /// The index of the next main talent (the count bought).
  static int TargetTalentIndex() { return static_cast<int>(saveData.purchasedTalents.size()); }
  static int TargetAdTalentIndex() { return static_cast<int>(saveData.purchasedAdTalents.size()); }

  /// Remote overlay, load, migration, then the unlock gate.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  /// Starts from the authored record and, when the switch is set, lays the remote text over it;
  /// a cost constant that is negative, a multiplier or modifier that is not above 0, or any value
  /// that is not a number is refused with a "[REMOTECONFIG]" line. Publishes Remote().
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  bool IsServiceAvailable() const;
  /// Whether the balance covers the next main talent.
  bool HasAvailableTalent() const;
  static bool HasPurchasedTalent(int talentIndex, bool isAdTalent);
  static Consumable GetTalentCost(int talentIndex);
  /// A new copy of the track's bonus at talentIndex modulo the list's length (a Flat 0 bonus,
  /// with an error line, when the list is empty).
  static StatModifier GetTalentModifier(int talentIndex, bool isAdTalent);
  /// Whether the talent may be recorded now: the next main talent, or an ad talent not bought
  /// yet.
  static bool CanPurchaseTalent(int talentIndex, bool isAdTalent);
  /// Records a talent already paid for: appends the index, saves, raises OnTalentPurchased.
  /// Refused (red line, false) when CanPurchaseTalent is false.
  bool PurchaseTalent(int talentIndex, bool isAdTalent);
  /// Pays the next main talent with soft currency through "currency_outcome_talents" and records
  /// it. False, with nothing spent, when it is not the next talent or the balance does not cover
  /// it (the talents screen shows its warning).
  bool BuyTalent(int talentIndex);
  /// Asks for a rewarded ad ("rew_talent") and records the ad talent when the ad ends with
  /// success. False when the talent cannot be bought or the ads facade refuses at once (the
  /// talents screen shows its warning).
  bool BuyAdTalent(int talentIndex);
  /// Copies of the bonuses of every bought talent: main talents 0 to TargetTalentIndex - 1, then
  /// the ad talents in purchase order.
  std::vector<StatModifier> GetTalentsModifiers() const;
  /// Asks the main menu to show the talents tab.
  void ShowTalentsTab();

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
    v("data", data);
    v("saveID", saveID);
  }

 private:
  void Load();
  void Migrate();
  void Save() const;
  void Activate();

  engine::Subscription levelChanged;
  std::optional<Core::MainMenu::RemoteData> authored;
  bool buying = false;
  /// Ends with the service: an ad that ends later finds it gone.
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);

  static inline TalentsData* talentsData = nullptr;
  static inline const Core::MainMenu::RemoteData* remote = nullptr;
  static inline bool isAvailable = false;
};
