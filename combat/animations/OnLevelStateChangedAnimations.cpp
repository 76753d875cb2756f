/*
 * Copies the configured entries into a map keyed by level state, then lets the level-state event
 * look up what to play and stop. Changes to animationsData after Awake therefore have no effect.
 */
#include "combat/animations/OnLevelStateChangedAnimations.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

void OnLevelStateChangedAnimations::Awake() {
  for (const auto& entry : animationsData) {
    // emplace leaves an existing key untouched and returns false in `second`, which is how a
    // duplicate is detected.
    if (!levelStateAnimationsMap.emplace(entry.levelState, entry).second) {
      engine::Debug::LogError("OnLevelStateChangedAnimations <" + gameObject()->name + "> lists level state " +
                                  std::to_string(static_cast<int>(entry.levelState)) + " twice; the first is used.",
                              gameObject());
    }
  }
  // The handler captures this, so OnDestroy must reset the subscription before the component goes
  // away.
  changed = Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe([this](LevelState state) {
    auto it = levelStateAnimationsMap.find(state);
    if (it == levelStateAnimationsMap.end()) return;
    for (auto& a : it->second.enableAnimations)
      if (auto* p = a.Get()) p->Play();
    // Runs after the Play loop, so an animation in both lists gets Play first and then Stop.
    for (auto& a : it->second.disableAnimation)
      if (auto* p = a.Get()) p->Stop();
  });
}
