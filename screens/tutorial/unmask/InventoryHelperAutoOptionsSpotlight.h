#pragma once
// The spotlight settings of the inventory's auto buttons, on the inventory screen next to the
// nudge (InventoryHelperAutoOptionsTutorial): for each button id the nudge watches, what the
// spotlight shows when the nudge points at that button. The spotlight provider reads them when
// the nudge asks; an id without an entry gets a hole over the button itself.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "screens/tutorial/unmask/UnmaskSettings.h"

class InventoryHelperAutoOptionsSpotlight : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryHelperAutoOptionsSpotlight";

  struct HelperSettings {
    std::string id;
    Core::UnmaskSettings settings;
    template <class V>
    void Fields(V& v) {
      v("id", id);
      v("settings", settings);
    }
  };

  std::vector<HelperSettings> helpersSettings;

  /// The settings listed for `id`, or null.
  const Core::UnmaskSettings* Find(const std::string& id) const;

  template <class V>
  void Fields(V& v) {
    v("helpersSettings", helpersSettings);
  }
};
