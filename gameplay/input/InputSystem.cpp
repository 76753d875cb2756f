/*
 * Chooses a control scheme from the level type and routes each input reading to the matching
 * source. The scheme, the swipe reader and the record in force are static, so the static methods
 * work without an instance once the service has been created. The combat side reads the same input
 * through `reader`.
 */
#include "gameplay/input/InputSystem.h"

#include "gameplay/input/InputSystemUIProvider.h"
#include "platform/engine/input/Input.h"
#include "platform/joystick/JoystickAxes.h"
#include "publisher_sdk/HalvoraManager.h"

void InputSystem::OnServiceCreated() {
  HandleRemoteData();
  // GetInput gives (0, 0) for the horizontal scheme until this exists.
  horizontalInput = std::make_unique<HorizontalInput>();
  // The steering behaviours below read the input through the combat library's interface.
  reader = [] { return GetInput(); };
}

void InputSystem::OnServiceDestroyed() {}

void InputSystem::HandleRemoteData(RemoteDataBase*) {
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.ControlsData, remoteData,
                      "ControlsData");
  // Points at this object's own member, so it is valid only while this service lives or until
  // Forget clears it.
  Remote = &remoteData;
}

void InputSystem::Forget() {
  Remote = nullptr;
  horizontalInput.reset();
  // Cleared along with the swipe reader and the scheme, so nothing from the old world is read in
  // the next one.
  reader = nullptr;
  IInputSystem::InputType = ::InputType::None;
  previousMousePosition = engine::Vector3::zero;
}

void InputSystem::SetInputType(LevelType levelType) {
  switch (levelType) {
    case LevelType::Linear:
      IInputSystem::InputType = ::InputType::Horizontal;
      break;
    case LevelType::Radial:
      // Without a published record, radial levels fall back to touch.
      IInputSystem::InputType = Remote && Remote->useJoystickInput ? ::InputType::Joystick : ::InputType::Touch;
      break;
    // A level without a type keeps the scheme already in force.
    case LevelType::None:
      break;
  }
}

engine::Vector2 InputSystem::GetInput() {
  switch (IInputSystem::InputType) {
    case ::InputType::Joystick:
      return {joystick::JoystickAxes::GetAxis("Horizontal"), joystick::JoystickAxes::GetAxis("Vertical")};
    case ::InputType::Touch: {
      engine::Vector3 p = engine::Input::mousePosition();
      return {p.x, p.y};
    }
    case ::InputType::Horizontal:
      // Reading consumes the drag, so two callers in one frame would not both receive it.
      return horizontalInput ? horizontalInput->GetInput() : engine::Vector2(0, 0);
    case ::InputType::None:
      break;
  }
  return {0, 0};
}

engine::Vector2 InputSystem::GetAxis() {
  if (!engine::Input::GetMouseButton(0)) return {0, 0};
  engine::Vector3 p = engine::Input::mousePosition();
  // Zero stands for "no previous position", so the first held call measures from the pointer
  // itself and gives (0, 0).
  if (previousMousePosition == engine::Vector3::zero) previousMousePosition = p;
  engine::Vector2 result(p.x - previousMousePosition.x, p.y - previousMousePosition.y);
  previousMousePosition = p;
  return result;
}

void InputSystem::ShowControls() {
  if (IInputSystem::InputType == ::InputType::Joystick) {
    InputSystemUIProvider::ShowJoystickInput();
  } else {
    // Also takes down a joystick left over from an earlier level with another scheme.
    InputSystemUIProvider::HideJoystickInput();
  }
}

void InputSystem::HideControls() {
  if (IInputSystem::InputType == ::InputType::Joystick) InputSystemUIProvider::HideJoystickInput();
}

void InputSystem::ShowJoystick() { InputSystemUIProvider::ShowJoystickInput(); }
void InputSystem::HideJoystick() { InputSystemUIProvider::HideJoystickInput(); }
