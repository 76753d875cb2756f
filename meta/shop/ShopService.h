#pragma once
// The shop: when it opens, its remote-tunable values, and every grant of the shop (lootboxes,
// the ad lootbox, the purchase packs).
//
// Gate: the shop opens once the saved level is greater than Remote().availableAfterLevel (3 by
// default, so at level 4); IsAvailable is set and OnAvailable raised, once per process.
//
// Lootboxes. Every lootbox goes through one saved queue, so that none is lost and each is shown
// once, one at a time, in order. A single lootbox's items are added to the inventory at once
// (they are owned before they are shown) and its showing is queued; a pack's lootboxes are
// queued as owed content, each added to the inventory when its turn to be shown comes. The head
// of the queue is shown by raising ShowLootboxRequest (the shop provider opens the lootbox
// screen); when that screen has closed, LootboxHidden() takes the head off and shows the next.
// The queue is saved under "shop_data" (cloud flag on) on every change:
//   {"pendingLootboxes":[{"lootboxType":10,"items":[...],"isGranted":false}]}
// so lootboxes still owed after a restart are shown when the provider next calls
// ShowNextLootbox().
//
// The ad lootbox: claimed for free or by watching a rewarded ad ("rew_shop_lootbox"), then
// locked for adLootboxTimerInMinutes behind the saved timer "shop_lootbox_ads" (a wall-clock
// end, so the lock survives restarts). A claim while the lock runs is refused, unless it is the
// tutorial's free claim.
//
// Packs (granted when the store delivers their purchase): the no-ads pack and the
// no-rewarded-ads pack set their flags ("NoAdsPurchased", "NoRvPurchased", integers 1) before
// they credit, and a pack whose flag is already set grants nothing.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/helpers/SavableTimer.h"
#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "meta/inventory/InventoryItem.h"
#include "meta/shop/LootboxType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

class LootboxDropGenerator;

class ShopService : public engine::DataAsset, public Infrastructure::Services::IService, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "ShopService";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  /// Overlaid from the remote text "ShopData". A remote record with a negative value is refused
  /// with a "[REMOTECONFIG]" line and the authored record is kept.
  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool isTutorialEnabled = true;
    int availableAfterLevel = 3;
    int adLootboxTimerInMinutes = 240;
    int noAdsSoftCurrencyValue = 3000;
    int noRvSoftCurrencyValue = 5000;
    int legendaryPackSoftCurrencyValue = 5000;
    int legendaryPackInventoryCurrencyValue = 500;
    int legendaryPackLootboxCount = 5;

    template <class V>
    void Fields(V& v) {
      v("isTutorialEnabled", isTutorialEnabled);
      v("availableAfterLevel", availableAfterLevel);
      v("adLootboxTimerInMinutes", adLootboxTimerInMinutes);
      v("noAdsSoftCurrencyValue", noAdsSoftCurrencyValue);
      v("noRvSoftCurrencyValue", noRvSoftCurrencyValue);
      v("legendaryPackSoftCurrencyValue", legendaryPackSoftCurrencyValue);
      v("legendaryPackInventoryCurrencyValue", legendaryPackInventoryCurrencyValue);
      v("legendaryPackLootboxCount", legendaryPackLootboxCount);
    }
  };

  /// The ad lootbox offer's look: Free (the tutorial's free claim), Rv (claim by ad), Timer.
  enum class AdLootboxState : int { None = 0, Free = 1, Rv = 2, Timer = 3 };

  /// What a claim of the ad lootbox did.
  enum class AdLootboxClaim : int {
    Granted = 0,       // granted at once (free claim, or rewarded ads switched off by the pack)
    WaitingForAd = 1,  // the ad is showing; the lootbox is granted when it ends with success
    Locked = 2,        // refused: the lock is running
    NoRewardedAd = 3,  // refused at once by the ads facade (the offer shows its warning)
    Refused = 4,       // refused: no generator to draw from
  };

  struct PendingLootbox {
    LootboxType lootboxType = LootboxType::None;
    std::vector<InventoryItem> items;
    /// The items are in the inventory (their uniqueIDs are the stored ones).
    bool isGranted = false;

    template <class V>
    void Fields(V& v) {
      v("lootboxType", lootboxType);
      v("items", items);
      v("isGranted", isGranted);
    }
  };

  struct SaveData {
    std::vector<PendingLootbox> pendingLootboxes;

    template <class V>
    void Fields(V& v) {
      v("pendingLootboxes", pendingLootboxes);
    }
  };

  static constexpr const char* saveID = "shop_data";
  static constexpr const char* AdLootboxTimerID = "shop_lootbox_ads";
  static constexpr const char* AdLootboxPlace = "rew_shop_lootbox";
  static constexpr const char* IncomePlace = "currency_income_shop";
  static constexpr const char* NoAdsPurchasedKey = "NoAdsPurchased";
  static constexpr const char* NoRvPurchasedKey = "NoRvPurchased";

  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;

  static const RemoteData& Remote();
  static bool IsAvailable() { return isAvailable; }
  static inline engine::Event<> OnAvailable;
  /// Show this lootbox now (the shop provider opens its screen and, once it has closed, calls
  /// LootboxHidden).
  static inline engine::Event<LootboxType, const std::vector<InventoryItem>&> ShowLootboxRequest;

  /// Remote overlay, the saved queue, the ad lootbox timer (resumed when a run is open), then
  /// the gate.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;
  bool IsServiceAvailable() const;

  // Lootboxes.
  /// Adds the items to the inventory in order, then queues their showing.
  void GrantLootbox(LootboxType type, std::vector<InventoryItem> items);
  void GrantLootbox(LootboxType type, LootboxDropGenerator& generator);
  /// Shows the head of the queue unless a lootbox is showing: adds its items first when they are
  /// still owed, then raises ShowLootboxRequest.
  void ShowNextLootbox();
  /// The lootbox screen shown last has closed: it leaves the queue and the next one shows.
  void LootboxHidden();
  const std::vector<PendingLootbox>& PendingLootboxes() const { return saveData.pendingLootboxes; }
  bool IsLootboxShowing() const { return showing; }

  // The ad lootbox.
  SavableTimer& AdLootboxTimer() { return *adLootboxTimer; }
  /// Free or Rv (by `isFree`) while the lock is over (also before the first claim), else Timer.
  AdLootboxState GetAdLootboxState(bool isFree) const;
  /// The claim needs no ad: the free claim, or rewarded ads switched off ("no_rv_enabled").
  bool HasFreeReward(bool isFree) const;
  /// A claim: the free claim draws from `predefined`, any other from `random`; granted at once
  /// when HasFreeReward, else after a successful rewarded ad; then the lock starts.
  AdLootboxClaim ClaimAdLootbox(LootboxType type, bool isFree, LootboxDropGenerator* predefined,
                                LootboxDropGenerator* random);
  /// Starts the ad lootbox's lock for adLootboxTimerInMinutes on the wall clock; a stored lock
  /// that has not ended keeps its end.
  void StartLock();

  // Purchase packs.
  /// Ads off, noAdsSoftCurrencyValue soft currency. False when already granted.
  bool GrantNoAdsPack();
  /// Rewarded ads succeed at once from now on ("no_rv_enabled"), ads off, noRvSoftCurrencyValue
  /// soft currency. False when already granted.
  bool GrantNoRvPack();
  /// The pack's soft and inventory currency, and legendaryPackLootboxCount lootboxes drawn from
  /// `generator`, queued as owed content and shown one after the other.
  void GrantLegendaryPack(LootboxType type, LootboxDropGenerator& generator);

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  void Activate();
  void Save() const;

  SaveData saveData;
  bool showing = false;
  std::unique_ptr<SavableTimer> adLootboxTimer;
  engine::Subscription levelChanged;
  std::optional<RemoteData> authored;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);

  static inline const RemoteData* remote = nullptr;
  static inline bool isAvailable = false;
};
