/*
 * Holds debug entries back behind a single LateUpdate hook until the panel can take them. Queue
 * collects entries and adds the hook, TryApply polls from it and applies the whole batch once, and
 * Finish drops whatever is left. The hook number is -1 while no hook is set, which is how Queue
 * knows whether to add one.
 */
#include "debug/options/DebugCommandLine.h"

#include "debug/options/DebugOptions.h"
#include "platform/debug_panel/DebugPanel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace DebugTools {

void DebugCommandLine::Queue(std::vector<std::string> entries) {
  for (std::string& e : entries) pending.push_back(std::move(e));
  if (pending.empty() || hook >= 0) return;
  // After LateUpdate (the bot's hook is at 100): the frame's boot steps have run.
  hook = engine::World::AddHook(engine::FramePhase::LateUpdate, 200, [] { TryApply(); });
}

void DebugCommandLine::TryApply() {
  if (!debug_panel::DebugPanel::IsOpenTriggerEnabled() || DebugOptions::Current() == nullptr) return;
  // Taken first: an entry may end the run or queue more.
  const std::vector<std::string> entries = std::move(pending);
  pending.clear();
  // The hook goes before the entries run, so an entry that calls Queue finds -1 and gets a new
  // hook for its own batch.
  engine::World::RemoveHook(hook);
  hook = -1;
  for (const std::string& entry : entries) {
    if (debug_panel::DebugPanel::Apply(entry)) {
      engine::Debug::Log("Debug entry applied: " + entry);
    } else {
      engine::Debug::LogError("Debug entry not applied: " + entry);
    }
  }
}

void DebugCommandLine::Finish() {
  if (!pending.empty()) {
    engine::Debug::LogWarning("The debug entries were never applied: the debug panel is off in this run (" +
                              std::to_string(pending.size()) + (pending.size() == 1 ? " entry" : " entries") + ").");
  }
  pending.clear();
  if (hook >= 0) engine::World::RemoveHook(hook);
  hook = -1;
}

}  // namespace DebugTools
