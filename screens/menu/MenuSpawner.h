#pragma once
// A level scene object that shows the main menu in the scene's manual start.
#include <string_view>

#include "core/boot/ManualOwners.h"
#include "platform/engine/Component.h"

namespace Core::MainMenu {

class MenuSpawner : public engine::Behaviour, public Core::Infrastructure::IManualStartOwner {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.MenuSpawner";

  void ManualStart() override;

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::MainMenu
