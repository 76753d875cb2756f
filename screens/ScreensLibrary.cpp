/*
 * Makes the screens' types known to the engine's type registry, after the meta library has
 * registered what lies below. A guard then lets the rest run just once, in groups that follow the
 * UI: providers, menu and tabs, level and stage bars, settings, warnings, offers and shop,
 * talents, widgets and tutorials. Data assets go through RegisterAsset and components through
 * RegisterComponent, and the task system adds its own types at the end. The C++ namespaces do not
 * follow the header folders, so take each qualifier from the type's declaration.
 */
#include "screens/ScreensLibrary.h"

#include "meta/MetaLibrary.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/level/LevelBar.h"
#include "screens/level/StageBar.h"
#include "screens/level/StageBarCell.h"
#include "screens/level/StageBarLine.h"
#include "screens/menu/BattleScreen.h"
#include "screens/menu/BattleTabSelectHelper.h"
#include "screens/menu/InventoryTabSelectHelper.h"
#include "screens/menu/InventoryTabUnlockHelper.h"
#include "screens/menu/MenuScreen.h"
#include "screens/menu/MenuSpawner.h"
#include "screens/menu/MenuTabButton.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/menu/PlayButton.h"
#include "screens/menu/ShopTabIndication.h"
#include "screens/menu/ShopTabSelectHelper.h"
#include "screens/menu/ShopTabUnlockHelper.h"
#include "screens/menu/TalentsTabIndication.h"
#include "screens/menu/TalentsTabSelectHelper.h"
#include "screens/menu/TalentsTabUnlockHelper.h"
#include "screens/rate_us/RateUsPopup.h"
#include "screens/rate_us/RateUsService.h"
#include "screens/rate_us/RateUsUIProvider.h"
#include "screens/settings/SettingsOpenButton.h"
#include "screens/settings/SettingsPanel.h"
#include "screens/settings/SettingsUIProvider.h"
#include "screens/settings/UISettingsAudio.h"
#include "screens/settings/UISettingsVibration.h"
#include "screens/warnings/NoInternetWarning.h"
#include "screens/warnings/NoInternetWarningUIProvider.h"
#include "screens/warnings/NoMoneyWarning.h"
#include "screens/warnings/NoMoneyWarningUIProvider.h"
#include "screens/warnings/NoRvAvailableWarning.h"
#include "screens/warnings/NoRvAvailableWarningUIProvider.h"
#include "screens/offers/OfferScreen.h"
#include "screens/offers/OffersUIProvider.h"
#include "screens/power/TotalPowerBar.h"
#include "screens/power/TotalPowerBarTrigger.h"
#include "screens/power/TotalPowerUIProvider.h"
#include "screens/shop/LootboxItemCard.h"
#include "screens/shop/LootboxScreen.h"
#include "screens/shop/ShopLegendaryPackOffer.h"
#include "screens/shop/ShopLootboxAdsOffer.h"
#include "screens/shop/ShopLootboxOffer.h"
#include "screens/shop/ShopNoAdsOffer.h"
#include "screens/shop/ShopNoRvOffer.h"
#include "screens/shop/ShopScreen.h"
#include "screens/shop/ShopUIProvider.h"
#include "screens/shop/ShopUnlockScreen.h"
#include "screens/talents/TalentBar.h"
#include "screens/talents/TalentView.h"
#include "screens/talents/TalentsAutoScroll.h"
#include "screens/talents/TalentsInfoPanel.h"
#include "screens/talents/TalentsScreen.h"
#include "screens/talents/TalentsUnlockScreen.h"
#include "screens/levelend/LevelCompleteScreen.h"
#include "screens/levelend/LevelCompleteUIProvider.h"
#include "screens/levelend/ReviveBar.h"
#include "screens/levelend/RewardsBar.h"
#include "screens/levelend/TapTimeBar.h"
#include "screens/widgets/ClickRenderer.h"
#include "screens/widgets/DisableOnAwake.h"
#include "screens/widgets/OnButtonClickHaptic.h"
#include "screens/widgets/OnButtonClickShake.h"
#include "screens/widgets/RawImageScroller.h"
#include "screens/widgets/ResourceBar.h"
#include "screens/tutorial/unmask/UIUnmaskScreen.h"
#include "screens/tutorial/unmask/UnmaskUIProvider.h"
#include "screens/tutorial/input/TutorialUIProvider.h"
#include "screens/tutorial/input/InputTutorialController.h"
#include "screens/tutorial/input/UITapToPlayTutorial.h"
#include "screens/tutorial/input/UIJoystickMoveTutorial.h"
#include "screens/tutorial/input/UITapMoveTutorial.h"
#include "screens/tutorial/input/UIHorizontalMoveTutorial.h"
#include "screens/tutorial/unmask/AvailableTalentTargetProvider.h"
#include "screens/tutorial/unmask/BattleScreenButtonTargetProvider.h"
#include "screens/tutorial/unmask/BattleTabButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoEquipButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoLevelButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryAutoMergeButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryButtonTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemEquipTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemTargetProvider.h"
#include "screens/tutorial/unmask/InventoryItemUpgradeTargetProvider.h"
#include "screens/tutorial/unmask/PlayButtonTargetProvider.h"
#include "screens/tutorial/unmask/ShopLootboxOfferTargetProvider.h"
#include "screens/tutorial/unmask/ShopTabButtonTargetProvider.h"
#include "screens/tutorial/unmask/StartButtonTargetProvider.h"
#include "screens/tutorial/unmask/TalentsPurchaseTargetProvider.h"
#include "screens/tutorial/unmask/TalentsTabButtonTargetProvider.h"
#include "screens/tutorial/tasks/TaskSystemTypes.h"

namespace Screens {

void ScreensLibrary::Register() {
  Meta::MetaLibrary::Register();
  // The meta library's Register stands above this test and so is reached on each call; everything
  // below runs on the first call alone, which keeps a type from being registered twice.
  if (!engine::Libraries::FirstRegistration("screens")) return;
  using engine::TypeRegistry;
  using namespace Core::MainMenu;
  using namespace Core::UI::Providers;

  // The first five names carry no qualifier: they resolve through the using-directives above or
  // from Screens itself, so removing a directive can break lines that show no sign of needing it.
  TypeRegistry::RegisterAsset<MenuUIProvider>();
  TypeRegistry::RegisterAsset<SettingsUIProvider>();
  TypeRegistry::RegisterAsset<NoInternetWarningUIProvider>();
  TypeRegistry::RegisterAsset<NoMoneyWarningUIProvider>();
  TypeRegistry::RegisterAsset<NoRvAvailableWarningUIProvider>();
  TypeRegistry::RegisterAsset<Core::RateUsUIProvider>();
  // Despite the word service in its name, this is registered as an asset like the UI providers
  // around it, not as a component.
  TypeRegistry::RegisterAsset<RateUsService>();
  TypeRegistry::RegisterAsset<Core::Shop::ShopUIProvider>();
  TypeRegistry::RegisterAsset<Core::Offers::OffersUIProvider>();
  TypeRegistry::RegisterAsset<Core::TotalPower::TotalPowerUIProvider>();
  TypeRegistry::RegisterAsset<Core::UI::Level::LevelCompleteUIProvider>();

  TypeRegistry::RegisterComponent<MenuScreen>();
  TypeRegistry::RegisterComponent<MenuTabButton>();
  TypeRegistry::RegisterComponent<MenuSpawner>();
  TypeRegistry::RegisterComponent<BattleTab::BattleScreen>();
  TypeRegistry::RegisterComponent<BattleTab::PlayButton>();
  // The select helpers of all four tabs sit in BattleTab, the talents, inventory and shop ones
  // included.
  TypeRegistry::RegisterComponent<BattleTab::BattleTabSelectHelper>();
  TypeRegistry::RegisterComponent<BattleTab::TalentsTabSelectHelper>();
  TypeRegistry::RegisterComponent<BattleTab::InventoryTabSelectHelper>();
  TypeRegistry::RegisterComponent<BattleTab::ShopTabSelectHelper>();
  // The unlock helpers are split differently: talents stays in BattleTab, while inventory and shop
  // use InventoryTab and ShopTab. The two indications divide the same way, ShopTab for the shop
  // and BattleTab for talents.
  TypeRegistry::RegisterComponent<BattleTab::TalentsTabUnlockHelper>();
  TypeRegistry::RegisterComponent<InventoryTab::InventoryTabUnlockHelper>();
  TypeRegistry::RegisterComponent<ShopTab::ShopTabUnlockHelper>();
  TypeRegistry::RegisterComponent<ShopTab::ShopTabIndication>();
  TypeRegistry::RegisterComponent<BattleTab::TalentsTabIndication>();

  TypeRegistry::RegisterComponent<Core::UI::Level::LevelBar>();
  TypeRegistry::RegisterComponent<Core::UI::Level::StageBar>();
  // StageBar instantiates StageBarCell and StageBarLine from prefabs, so content that fills those
  // two prefab fields needs both types registered as well as the bar. Their shared base
  // StageBarPart has no TypeName of its own and is not registered; its Fields, inherited by both,
  // supplies the showOnEnabled and showOnDisabled lists.
  TypeRegistry::RegisterComponent<Core::UI::Level::StageBarCell>();
  TypeRegistry::RegisterComponent<Core::UI::Level::StageBarLine>();
  // The level-end types share the Core::UI::Level namespace with the bars above, though their
  // headers are under screens/levelend.
  TypeRegistry::RegisterComponent<Core::UI::Level::LevelCompleteScreen>();
  TypeRegistry::RegisterComponent<Core::UI::Level::ReviveBar>();
  TypeRegistry::RegisterComponent<Core::UI::Level::TapTimeBar>();
  TypeRegistry::RegisterComponent<Core::UI::Level::RewardsBar>();

  TypeRegistry::RegisterComponent<SettingsOpenButton>();
  TypeRegistry::RegisterComponent<SettingsPanel>();
  // The leading :: starts the lookup at global scope, so this is the top-level UI namespace and
  // not Core::UI, which holds the level bars and the warnings.
  TypeRegistry::RegisterComponent<::UI::Settings::UISettingsAudio>();
  TypeRegistry::RegisterComponent<::UI::Settings::UISettingsVibration>();

  // Each of the three warnings pairs with a UI provider registered as an asset above; a new
  // warning built the same way needs a line in both places.
  TypeRegistry::RegisterComponent<Core::UI::Warnings::NoInternetWarning>();
  TypeRegistry::RegisterComponent<Core::UI::Warnings::NoMoneyWarning>();
  TypeRegistry::RegisterComponent<Core::UI::Warnings::NoRvAvailableWarning>();

  // The popup lives in a feature namespace of its own, while its UI provider is in Core and its
  // service is unqualified, so the three rate-us types are not found under one prefix.
  TypeRegistry::RegisterComponent<Wexlor::Features::RatePopup::RateUsPopup>();

  TypeRegistry::RegisterComponent<Core::Offers::OfferScreen>();
  TypeRegistry::RegisterComponent<Core::TotalPower::TotalPowerBar>();
  TypeRegistry::RegisterComponent<Core::TotalPower::TotalPowerBarTrigger>();
  TypeRegistry::RegisterComponent<Core::Shop::ShopScreen>();
  TypeRegistry::RegisterComponent<Core::Shop::ShopUnlockScreen>();
  TypeRegistry::RegisterComponent<Core::Shop::LootboxScreen>();
  TypeRegistry::RegisterComponent<Core::Shop::LootboxItemCard>();
  // Each kind of shop offer is a component type of its own, so adding a kind takes a new line here
  // as well as its include.
  TypeRegistry::RegisterComponent<Core::Shop::ShopLootboxAdsOffer>();
  TypeRegistry::RegisterComponent<Core::Shop::ShopLootboxOffer>();
  TypeRegistry::RegisterComponent<Core::Shop::ShopLegendaryPackOffer>();
  TypeRegistry::RegisterComponent<Core::Shop::ShopNoAdsOffer>();
  TypeRegistry::RegisterComponent<Core::Shop::ShopNoRvOffer>();
  TypeRegistry::RegisterComponent<Talents::TalentView>();
  // No include above is named after TalentsViewAd; its declaration arrives through another of the
  // headers, so dropping an include that looks unneeded can break this line.
  TypeRegistry::RegisterComponent<Talents::TalentsViewAd>();
  TypeRegistry::RegisterComponent<Talents::TalentBar>();
  TypeRegistry::RegisterComponent<Talents::TalentsInfoPanel>();
  TypeRegistry::RegisterComponent<Talents::TalentsAutoScroll>();
  TypeRegistry::RegisterComponent<Talents::TalentsScreen>();
  TypeRegistry::RegisterComponent<Talents::TalentsUnlockScreen>();

  TypeRegistry::RegisterComponent<ResourceBar>();
  TypeRegistry::RegisterComponent<RawImageScroller>();
  TypeRegistry::RegisterComponent<ClickRenderer>();
  TypeRegistry::RegisterComponent<DisableOnAwake>();
  TypeRegistry::RegisterComponent<Helpers::UI::OnButtonClickShake>();
  TypeRegistry::RegisterComponent<Helpers::UI::OnButtonClickHaptic>();

  // An asset again, kept beside the screen of the same feature and not with the providers at the
  // top; the tutorial's provider further down is placed the same way.
  TypeRegistry::RegisterAsset<Core::UnmaskUIProvider>();
  TypeRegistry::RegisterComponent<Core::UIUnmaskScreen>();
  // These sixteen target providers are declared at global scope. The leading :: pins the lookup
  // there, so a type of the same name in Screens or in a namespace opened by the directives above
  // cannot be picked instead.
  TypeRegistry::RegisterComponent<::AvailableTalentTargetProvider>();
  TypeRegistry::RegisterComponent<::BattleScreenButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::BattleTabButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::InventoryAutoEquipButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::InventoryAutoLevelButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::InventoryAutoMergeButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::InventoryButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::InventoryItemEquipTargetProvider>();
  TypeRegistry::RegisterComponent<::InventoryItemTargetProvider>();
  TypeRegistry::RegisterComponent<::InventoryItemUpgradeTargetProvider>();
  TypeRegistry::RegisterComponent<::PlayButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::ShopLootboxOfferTargetProvider>();
  TypeRegistry::RegisterComponent<::ShopTabButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::StartButtonTargetProvider>();
  TypeRegistry::RegisterComponent<::TalentsPurchaseTargetProvider>();
  TypeRegistry::RegisterComponent<::TalentsTabButtonTargetProvider>();

  TypeRegistry::RegisterAsset<::TutorialUIProvider>();
  TypeRegistry::RegisterComponent<::InputTutorialController>();
  TypeRegistry::RegisterComponent<::UITapToPlayTutorial>();
  // The three movement tutorials are in Core::TaskSystem, unlike the tap-to-play one and the
  // controller, which are global.
  TypeRegistry::RegisterComponent<Core::TaskSystem::UIJoystickMoveTutorial>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::UITapMoveTutorial>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::UIHorizontalMoveTutorial>();

  // The task system registers its types in a function of its own, so they do not appear in this
  // list. The call stands below the guard and is thus reached from here on the first registration
  // alone.
  Core::TaskSystem::RegisterTaskSystemTypes();
}

}  // namespace Screens
