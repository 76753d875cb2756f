/*
 * Turns the model from two sources that both end in Turn: a routine that steps once a frame, and
 * pointer drags. isDragging makes the routine idle during a drag without ending it.
 */
#include "meta/inventory/preview/InventoryPreviewRotateHelper.h"

#include "platform/engine/Time.h"
#include "platform/engine/Vector3.h"

namespace Core::InventorySystem::Inventory::UI {

void InventoryPreviewRotateHelper::OnEnable() {
  if (autoRotate) StartAutoRotate();
}

void InventoryPreviewRotateHelper::OnDisable() {
  if (autoRotate) StopAutoRotate();
}

void InventoryPreviewRotateHelper::StartAutoRotate() {
  // Stopping first keeps a second call from adding another routine, which would double the speed.
  StopAutoRotate();
  // Speed and direction are copied into the routine, so changed fields take effect at the next
  // start.
  autoRotateRoutine = engine::StartRoutine(AutoRotate(autoRotateSpeed, autoRotateDirection), this);
}

void InventoryPreviewRotateHelper::StopAutoRotate() { engine::StopRoutine(autoRotateRoutine); }

engine::Routine InventoryPreviewRotateHelper::AutoRotate(float speed, int direction) {
  for (;;) {
    if (!isDragging) Turn(speed * engine::Time::deltaTime() * static_cast<float>(direction));
    // Stands outside the condition, so dragged frames wait too; otherwise the loop would spin
    // without end.
    co_await engine::NextFrame();
  }
}

void InventoryPreviewRotateHelper::OnBeginDrag(engine::PointerEventData& eventData) {
  isDragging = true;
  previousMousePosition = eventData.position;
}

void InventoryPreviewRotateHelper::OnDrag(engine::PointerEventData& eventData) {
  const float dx = eventData.position.x - previousMousePosition.x;
  // A move of 30 pixels at rotationSpeed 7 gives 30 * 7 / 60 = 3.5 degrees.
  Turn(dx * rotationSpeed * DragReferenceFrameTime * static_cast<float>(rotateDirection));
  previousMousePosition = eventData.position;
}

void InventoryPreviewRotateHelper::OnEndDrag(engine::PointerEventData&) { isDragging = false; }

void InventoryPreviewRotateHelper::Turn(float degrees) {
  if (engine::Transform* t = objectToRotate.Get()) t->Rotate(engine::Vector3::up * degrees, engine::Space::World);
}

}  // namespace Core::InventorySystem::Inventory::UI
