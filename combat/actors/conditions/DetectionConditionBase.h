#pragma once
// The target list both detection conditions keep: on entry every object the owner's vision lists
// that is a T, in the vision's order; then arrivals that are a living T not yet listed are
// appended and departures of a living T removed. Leaving the state stops listening; the list stays
// until the next entry rebuilds it. Without a vision owner the list stays empty.
#include <algorithm>
#include <vector>

#include "combat/interactions/IVisionOwner.h"
#include "core/states/StateMachine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Core::Characters::Conditions {

template <class T>
class DetectionConditionBase : public Core::States::StateCondition {
 public:
  using IDetectable = Core::Characters::Interactions::Detectable::IDetectable;

  void Initialize(Core::States::StateMachine* machine) override {
    Core::Characters::Interactions::Detectable::IVisionOwner* owner = nullptr;
    if (machine->TryGetFromContext(owner)) visionProvider = owner->VisionProvider();
  }
  void OnEnter() override {
    detectedTargets.clear();
    if (!visionProvider) return;
    for (IDetectable* d : visionProvider->AllDetectedObjects()) {
      if (T* t = Living(d)) detectedTargets.emplace_back(t);
    }
    detected = visionProvider->OnObjectDetected().Subscribe([this](IDetectable& d, const std::vector<IDetectable*>&) {
      T* t = Living(&d);
      if (t && !Listed(t)) detectedTargets.emplace_back(t);
    });
    missed = visionProvider->OnObjectMissed().Subscribe([this](IDetectable& d, const std::vector<IDetectable*>&) {
      if (T* t = Living(&d)) std::erase_if(detectedTargets, [t](const engine::Ref<T>& r) { return r.Get() == t; });
    });
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {
    detected.Reset();
    missed.Reset();
  }
  /// The listed targets that still exist (one destroyed meanwhile is dropped).
  const std::vector<engine::Ref<T>>& DetectedTargets() {
    std::erase_if(detectedTargets, [](const engine::Ref<T>& r) { return r.Get() == nullptr; });
    return detectedTargets;
  }
  template <class V>
  void Fields(V&) {}

 protected:
  DetectionConditionBase() = default;

  bool Listed(T* t) const {
    return std::any_of(detectedTargets.begin(), detectedTargets.end(), [t](const engine::Ref<T>& r) { return r.Get() == t; });
  }
  static T* Living(IDetectable* d) {
    T* t = dynamic_cast<T*>(d);
    if (!t) return nullptr;
    return t->IsDestroyed() ? nullptr : t;
  }

  std::vector<engine::Ref<T>> detectedTargets;  // a target destroyed later reads null
  Core::Characters::Interactions::Detectable::IVisionProvider* visionProvider = nullptr;
  engine::Subscription detected;
  engine::Subscription missed;
};

}  // namespace Core::Characters::Conditions
