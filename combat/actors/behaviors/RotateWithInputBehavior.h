#pragma once
// Turns the owner by the player's input every frame of its state, through the first
// RotateWithInputHelper on the owner or its children; when there is none, one made under the
// owner from the template listed for the scheme in force, and initialised with the owner.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/actors/IInputSystem.h"
#include "combat/actors/behaviors/RotateWithInputHelper.h"
#include "core/states/StateMachine.h"
#include "platform/engine/GameObject.h"

namespace Core::Characters::Behaviors {

class RotateWithInputBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.RotateWithInputBehavior";

  struct InputData {
    ::InputType inputType = ::InputType::None;
    RotateWithInputHelper* helperPrefab = nullptr;
    template <class V>
    void Fields(V& v) {
      v("inputType", inputType);
      v("helperPrefab", helperPrefab);
    }
  };
  std::vector<InputData> data;

  RotateWithInputBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override;
  void OnEnter() override {}
  void OnUpdate() override {
    RotateWithInputHelper* helper = rotateHelper.Get();
    if (!helper) return;
    engine::Vector2 in = IInputSystem::GetInput();
    engine::Vector3 input{in.x, in.y, 0};
    if (helper->IsWork(input)) helper->ApplyRotation(input);
  }
  void OnExit() override {}
  bool CanExit() override { return true; }
  RotateWithInputHelper* Helper() const { return rotateHelper.Get(); }

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }

 private:
  engine::Ref<RotateWithInputHelper> rotateHelper;
  engine::Ref<engine::Transform> owner;
  std::unordered_map<::InputType, InputData> dataByInputType;
};

}  // namespace Core::Characters::Behaviors
