#pragma once
// Something that shows where an attack goes. Show activates its object and then calls back; Hide
// deactivates it and then calls back.
#include <functional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class AttackVisualizer : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "AttackVisualizer";
  virtual void Show(std::function<void()> callback) {
    gameObject()->SetActive(true);
    if (callback) callback();
  }
  virtual void Hide(std::function<void()> callback) {
    gameObject()->SetActive(false);
    if (callback) callback();
  }
  template <class V>
  void Fields(V&) {}
};
