#pragma once
// Turns the inventory's character model about the world's vertical axis: while enabled with
// autoRotate set, steadily at autoRotateSpeed degrees per second of game time (sign
// autoRotateDirection), skipping the frames of a drag; and by horizontal drags of the pointer.
// A drag turns the model by rotationSpeed / 60 degrees per pixel (about 11.7 degrees for 100
// pixels with the default 7), whatever the frame rate, so the same finger motion always turns it
// as far; rotateDirection gives the sign and vertical motion is ignored. After a drag the steady
// turn goes on from where the drag left the model.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/EventSystem.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryPreviewRotateHelper : public engine::Behaviour,
                                     public engine::IDragHandler,
                                     public engine::IBeginDragHandler,
                                     public engine::IEndDragHandler {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryPreviewRotateHelper";
  /// The frame time a drag step is measured against: one sixtieth of a second.
  static constexpr float DragReferenceFrameTime = 1.0f / 60.0f;

  engine::Ref<engine::Transform> objectToRotate;
  bool autoRotate = true;
  float autoRotateSpeed = 20;
  int autoRotateDirection = 1;
  float rotationSpeed = 7;
  int rotateDirection = 1;

  bool IsDragging() const { return isDragging; }

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void StartAutoRotate();
  void StopAutoRotate();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("objectToRotate", objectToRotate);
    v("autoRotate", autoRotate);
    v("autoRotateSpeed", autoRotateSpeed);
    v("autoRotateDirection", autoRotateDirection);
    v("rotationSpeed", rotationSpeed);
    v("rotateDirection", rotateDirection);
  }

 private:
  engine::Routine AutoRotate(float speed, int direction);
  void Turn(float degrees);

  engine::RoutineHandle autoRotateRoutine{};
  engine::Vector2 previousMousePosition{};
  bool isDragging{};
};

}  // namespace Core::InventorySystem::Inventory::UI
