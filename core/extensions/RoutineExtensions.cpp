/*
 * Runs number-counting text animations and stops routines that may not be set. AnimateText either
 * writes the final number at once or starts CountText on the text, which rewrites the number once
 * per frame until the duration has passed.
 */
#include "core/extensions/RoutineExtensions.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/services/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"

namespace Extensions {

namespace {

// A format that cannot be filled is logged and the bare number is shown instead, so the exception
// never leaves the routine.
std::string FormatNumber(const std::string& format, int value) {
  try {
    return fmt::format(fmt::runtime(format), value);
  } catch (const fmt::format_error& e) {
    engine::Debug::LogError("AnimateText: the format \"" + format + "\" cannot be filled: " + e.what());
    return std::to_string(value);
  }
}

// The format is taken by value because the routine outlives the call that started it. The duration
// must be above 0, which AnimateText ensures before the division below.
engine::Routine CountText(engine::Text* text, int initValue, int maxValue, std::string format, float duration) {
  text->text = FormatNumber(format, initValue);
  float progress = 0;
  const float speed = 1.0f / duration;
  while (true) {
    progress += speed * engine::Time::deltaTime();
    const float shown = static_cast<float>(initValue) +
                        static_cast<float>(maxValue - initValue) * std::clamp(progress, 0.0f, 1.0f);
    // Rounding goes up: from 0 to 10 at progress 0.25 the value 2.5 shows as 3. The exit test
    // comes after this write, so the last text shown is the one for full progress.
    text->text = FormatNumber(format, static_cast<int>(std::ceil(shown)));
    if (progress >= 1) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace

bool StopCoroutineSafe(engine::Behaviour* owner, engine::RoutineHandle routine) {
  if (!routine) return false;
  Core::Infrastructure::CoroutineRunner::StopRoutine(routine, owner);
  return true;
}

engine::RoutineHandle AnimateText(engine::Text* text, int initValue, int maxValue, const std::string& format,
                                  float duration) {
  if (duration <= 0) {
    text->text = FormatNumber(format, maxValue);
    return {};
  }
  return engine::StartRoutine(CountText(text, initValue, maxValue, format, duration), text);
}

}  // namespace Extensions
