#pragma once
// The level number: levelText shows textFormat with the saved level number ("game_level", the
// player's 1-based level, not the level's place in the catalogue) as {0}. Set when enabled and at
// every level-load end while enabled.
#include <string>
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"

namespace Core::UI::Level {

class LevelBar : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.UI.Level.LevelBar";

  std::string textFormat = "level {0}";
  engine::Ref<engine::Text> levelText;

  void OnEnable() override;
  void OnDisable() override;
  void SetText();

  template <class V>
  void Fields(V& v) {
    v("textFormat", textFormat);
    v("levelText", levelText);
  }

 private:
  engine::Subscription levelLoaded;
};

}  // namespace Core::UI::Level
