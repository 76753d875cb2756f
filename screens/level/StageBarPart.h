#pragma once
// A cell or a line of the stage strip: on (its showOnEnabled objects active, showOnDisabled
// inactive) or off (the reverse), switched at once without animation.
#include <vector>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Core::UI::Level {

class StageBarPart : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> showOnEnabled;
  std::vector<engine::Ref<engine::GameObject>> showOnDisabled;

  void SetEnabled() { Switch(true); }
  void SetDisabled() { Switch(false); }

  template <class V>
  void Fields(V& v) {
    v("showOnEnabled", showOnEnabled);
    v("showOnDisabled", showOnDisabled);
  }

 private:
  void Switch(bool on) {
    for (const auto& o : showOnEnabled)
      if (o) o->SetActive(on);
    for (const auto& o : showOnDisabled)
      if (o) o->SetActive(!on);
  }
};

}  // namespace Core::UI::Level
