/*
 * Keeps the last pointer position between calls and turns the movement since then into a fraction
 * of the screen.
 */
#include "gameplay/input/HorizontalInput.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"

engine::Vector2 HorizontalInput::GetInput() {
  engine::Vector3 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    previousPosition = pointer;
    // The press itself moves nothing.
    deltaPosition = engine::Vector3::zero;
  } else if (engine::Input::GetMouseButton(0)) {
    currentPosition = pointer;
    deltaPosition = currentPosition - previousPosition;
    // The next call measures from here, so each stretch of a drag is counted once.
    previousPosition = currentPosition;
  } else if (engine::Input::GetMouseButtonUp(0)) {
    previousPosition = currentPosition = deltaPosition = engine::Vector3::zero;
  }
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // On a screen 1000 pixels wide, a drag of 50 pixels gives 0.05; a zero size gives 0 instead of a
  // division by zero.
  engine::Vector2 result(width > 0 ? deltaPosition.x / width : 0.0f, height > 0 ? deltaPosition.z / height : 0.0f);
  deltaPosition = {result.x, result.y, 0};
  return result;
}
