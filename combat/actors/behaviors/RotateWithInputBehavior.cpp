/*
 * Settles at initialisation which helper will turn the owner: one already in its hierarchy wins,
 * and only without one is the list consulted and a template instantiated.
 */
#include "combat/actors/behaviors/RotateWithInputBehavior.h"

#include "platform/engine/Debug.h"

namespace Core::Characters::Behaviors {

void RotateWithInputBehavior::Initialize(Core::States::StateMachine* machine) {
  for (const InputData& d : data) {
    // emplace keeps the entry already there, so of two entries for one input type the earlier
    // stays in force and the later is only logged.
    if (!dataByInputType.emplace(d.inputType, d).second) {
      engine::Debug::LogError("RotateWithInputBehavior <" + name + "> lists input type " +
                              std::to_string(static_cast<int>(d.inputType)) + " twice; the first is used.");
    }
  }
  Core::States::IStatesOwner* o = nullptr;
  if (!machine->TryGetFromContext(o) || !o->Owner()) return;
  owner = o->Owner();
  rotateHelper = owner->gameObject()->GetComponentInChildren<RotateWithInputHelper>(true);
  if (rotateHelper.Get()) return;
  // The scheme is read once, here; a later change of InputType does not swap the helper.
  auto it = dataByInputType.find(IInputSystem::InputType);
  if (it == dataByInputType.end() || !it->second.helperPrefab) {
    engine::Debug::LogError("RotateWithInputBehavior <" + name + "> has no helper for input type " +
                            std::to_string(static_cast<int>(IInputSystem::InputType)) + ".");
    return;
  }
  RotateWithInputHelper* made = engine::Instantiate(it->second.helperPrefab, owner.Get());
  made->Initialize(owner.Get());
  rotateHelper = made;
}

}  // namespace Core::Characters::Behaviors
