/*
 * Finds a layer's states by name hash through tables built on demand. The hash and default-state
 * lookups call Index first, which rebuilds the tables when `indexed` is false; State reads
 * `layers` directly. The tables match `layers` position by position.
 */
#include "platform/engine/animation/AnimatorController.h"

#include "platform/engine/StringHash.h"

namespace engine {

void AnimatorController::Index() const {
  if (indexed) return;
  index.assign(layers.size(), {});
  defaults.assign(layers.size(), -1);
  for (size_t l = 0; l < layers.size(); ++l) {
    const AnimatorControllerLayer& layer = layers[l];
    for (size_t s = 0; s < layer.states.size(); ++s) {
      const std::string& name = layer.states[s].name;
      index[l].push_back(Entry{StringHash(name), StringHash(layer.name + "." + name)});
      // With duplicate names the first state wins, here and in FindState.
      if (defaults[l] < 0 && name == layer.defaultState) defaults[l] = static_cast<int>(s);
    }
    if (defaults[l] < 0 && !layer.states.empty()) defaults[l] = 0;
  }
  indexed = true;
}

int AnimatorController::FindState(int layer, int hash) const {
  Index();
  if (layer < 0 || static_cast<size_t>(layer) >= index.size()) return -1;
  const auto& entries = index[static_cast<size_t>(layer)];
  for (size_t s = 0; s < entries.size(); ++s)
    if (entries[s].shortHash == hash || entries[s].fullHash == hash) return static_cast<int>(s);
  return -1;
}

int AnimatorController::DefaultState(int layer) const {
  Index();
  return layer >= 0 && static_cast<size_t>(layer) < defaults.size() ? defaults[static_cast<size_t>(layer)] : -1;
}

// Both indices must be valid, as nothing is checked here; Animator::Info calls State first for
// that reason.
int AnimatorController::ShortHash(int layer, int state) const {
  Index();
  return index[static_cast<size_t>(layer)][static_cast<size_t>(state)].shortHash;
}

int AnimatorController::FullHash(int layer, int state) const {
  Index();
  return index[static_cast<size_t>(layer)][static_cast<size_t>(state)].fullHash;
}

// The pointer leads into `layers` and lasts only until those vectors change.
const AnimatorState* AnimatorController::State(int layer, int state) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return nullptr;
  const auto& states = layers[static_cast<size_t>(layer)].states;
  if (state < 0 || static_cast<size_t>(state) >= states.size()) return nullptr;
  return &states[static_cast<size_t>(state)];
}

}  // namespace engine
