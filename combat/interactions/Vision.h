#pragma once
// The detectable objects inside a set of trigger areas, listed once each in the order they
// arrived, with an announcement for every arrival and departure.
//
// A collider entering an area lists the IDetectable on its object (a collider without one is
// ignored); leaving an area drops it, although it may still be inside another area of the vision.
// While listed, the vision listens to the object: OnDetectionAvailable(false) drops it (a dying
// enemy) and announces the miss; its later exit then finds nothing to drop. (true keeps it listed
// and listened to.) The vision subscribes to its areas on creation and lets go of everything when
// destroyed. An object destroyed while listed is dropped without an announcement the next time
// the list is read.
#include <memory>
#include <string_view>
#include <vector>

#include "combat/interactions/DetectHandler.h"
#include "combat/interactions/IDetectable.h"
#include "combat/interactions/IVisionProvider.h"
#include "combat/interactions/TriggerArea.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Core::Characters::Interactions::Detectable {

class Vision : public engine::Behaviour, public IVisionProvider {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Interactions.Detectable.Vision";

  /// The areas it sees through (content: every trigger area among the object's children).
  std::vector<engine::Ref<TriggerArea>> triggerAreas;

  DetectEvent& OnObjectDetected() override { return onObjectDetected; }
  DetectEvent& OnObjectMissed() override { return onObjectMissed; }
  const std::vector<IDetectable*>& AllDetectedObjects() override;

  /// Lists and announces the object unless it is listed already.
  void Add(IDetectable& detectedObject);
  /// Drops and announces the object when it is listed.
  void Remove(IDetectable& detectedObject);

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("triggerAreas", triggerAreas);
  }

 private:
  struct Listed {
    IDetectable* detectable;
    std::shared_ptr<engine::ObjectTracker> tracker;  // null when it is no engine object
    engine::Subscription availability;
  };
  void OnAreaEnter(engine::Collider& other);
  void OnAreaExit(engine::Collider& other);
  void OnDetectionAvailable(IDetectable& detectable, bool isAvailable);
  void Prune();
  const std::vector<IDetectable*>& Snapshot();

  DetectEvent onObjectDetected;
  DetectEvent onObjectMissed;
  std::vector<Listed> listed;
  std::vector<IDetectable*> allDetectedObjects;
  engine::SubscriptionSet areaEvents;
};

}  // namespace Core::Characters::Interactions::Detectable
