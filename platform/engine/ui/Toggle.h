#pragma once
// An on/off switch. A click flips it; turning it on in a group turns the group's other toggles
// off, and a group that does not allow switching off keeps one toggle on.
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static constexpr std::string_view TypeName = "Toggle";

  Event<bool> onValueChanged;

  bool isOn() const { return on; }
  /// Sets the state and raises onValueChanged when it changed (group rules apply).
  void SetIsOn(bool value) { Set(value, true); }
  /// Sets the state without raising onValueChanged.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* toggleGroup() const { return group.Get(); }
  void SetGroup(ToggleGroup* value);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("isOn", on);
    v("group", group);
  }

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  Ref<ToggleGroup> group;
  bool on = true;
};

class ToggleGroup : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "ToggleGroup";

  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  /// Turns every other toggle of the group off (called when `toggle` turns on).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  /// Switches the first toggle on when switching off is not allowed and none is on.
  void EnsureValidState();

  void Start() override { EnsureValidState(); }

  template <class V>
  void Fields(V& v) {
    v("allowSwitchOff", allowSwitchOff);
  }

 private:
  std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
