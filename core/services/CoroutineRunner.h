#pragma once
// The persistent host of routines for plain objects and data assets, on an object named
// "Coroutine Runner" that survives scene loads.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Core::Infrastructure {

class CoroutineRunner : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Infrastructure.CoroutineRunner";

  /// The runner, created on first use.
  static CoroutineRunner& Instance();

  /// Starts the routine on `owner`, or on the runner when no owner is given. An owner that no
  /// longer exists gets nothing started (its routine would outlive it): a warning is logged and
  /// an empty handle returned.
  static engine::RoutineHandle StartRoutine(engine::Routine routine, engine::Behaviour* owner = nullptr);
  /// Stops the routine wherever it runs; nothing for an empty or finished handle.
  static void StopRoutine(engine::RoutineHandle handle, engine::Behaviour* owner = nullptr);

 private:
  static inline engine::Ref<CoroutineRunner> instance;
};

}  // namespace Core::Infrastructure
