#pragma once
// The talents button's mark: lit while the next talent is affordable; refreshed when enabled and
// after every talent purchase while enabled.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Core::MainMenu::BattleTab {

class TalentsTabIndication : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.TalentsTabIndication";

  engine::Ref<engine::GameObject> indicator;

  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  template <class V>
  void Fields(V& v) {
    v("indicator", indicator);
  }

 private:
  engine::Subscription purchased;
};

}  // namespace Core::MainMenu::BattleTab
