#pragma once
// The shop button's mark: lit when a free lootbox is ready, that is the shop is open and its
// free-lootbox cooldown ("shop_lootbox_ads") has no run in progress. Read each time the button is
// enabled (the cooldown's record is only read, never written); not refreshed while enabled.
#include <memory>
#include <string_view>

#include "core/helpers/SavableTimer.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Core::MainMenu::ShopTab {

class ShopTabIndication : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.ShopTab.ShopTabIndication";
  static constexpr const char* TimerID = "shop_lootbox_ads";

  engine::Ref<engine::GameObject> indicator;

  void OnEnable() override;

  template <class V>
  void Fields(V& v) {
    v("indicator", indicator);
  }

 private:
  std::unique_ptr<SavableTimer> timer;
};

}  // namespace Core::MainMenu::ShopTab
