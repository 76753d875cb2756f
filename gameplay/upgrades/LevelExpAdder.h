#pragma once
// Gives experience: AddExp raises LevelExpProvider::ExpAddRequest with addValue. The chain unit
// builder sets addValue from the unit preset's experience. Subclasses decide when to give it
// through two hooks, run on creation and on destruction.
#include <string_view>

#include "platform/engine/Component.h"

class LevelExpAdder : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "LevelExpAdder";

  float addValue = 0.0f;

  void SetValue(float value) { addValue = value; }
  void AddExp();

  void Awake() override { OnCreated(); }
  void OnDestroy() override { OnDestroyed(); }

  template <class V>
  void Fields(V& v) {
    v("addValue", addValue);
  }

 protected:
  virtual void OnCreated() {}
  virtual void OnDestroyed() {}
};
