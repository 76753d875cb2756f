/*
 * Keeps a sorted list of start callbacks and the name of the first scene in one shared state
 * object, and plays them around a scene load. AddStep and SetFirstScene only record, so they must
 * come before the point in Run that reads them. Empty content or an unregistered scene turns the
 * result false but does not cut the sequence short.
 */
#include "platform/engine/Startup.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {
struct Step {
  StartStep when;
  int order;
  std::function<void()> fn;
};
struct StartState {
  std::vector<Step> steps;  // by order, then by when they were added
  std::string firstScene;
};
StartState& S() {
  static StartState s;
  return s;
}

void RunSteps(StartStep when) {
  CallbackScope scope;
  // By index over copies: a step may add steps (they run when their place is still ahead).
  for (size_t i = 0; i < S().steps.size(); ++i) {
    if (S().steps[i].when != when) continue;
    // The copy keeps the callable alive while it runs, since a step that calls AddStep can move
    // the vector's elements.
    std::function<void()> fn = S().steps[i].fn;
    Guarded("start step", fn);
  }
}
}  // namespace

void Startup::AddStep(StartStep when, int order, std::function<void()> fn) {
  auto& steps = S().steps;
  // Finds the first step with a greater order, so equals keep their insertion order: a new 5 among
  // 1, 5, 9 lands just before 9.
  auto at = std::upper_bound(steps.begin(), steps.end(), order, [](int o, const Step& s) { return o < s.order; });
  steps.insert(at, Step{when, order, std::move(fn)});
}

void Startup::SetFirstScene(std::string name) { S().firstScene = std::move(name); }
const std::string& Startup::FirstScene() { return S().firstScene; }

bool Startup::Run() {
  bool complete = ContentLoader::RegisterScenes() > 0;
  if (!complete) Debug::LogError("Content could not be loaded completely; see the errors above.");
  RunSteps(StartStep::BeforeFirstScene);
  // Read after the early steps, so one of them can still set the name.
  const std::string& first = S().firstScene;
  if (!first.empty() && SceneManager::IsRegistered(first)) {
    SceneManager::LoadScene(first);
  } else {
    Debug::LogError(first.empty() ? std::string("No library named the first scene of the game.")
                                  : "The boot scene '" + first + "' is not in the content.");
    complete = false;
  }
  RunSteps(StartStep::AfterFirstScene);
  return complete;
}

}  // namespace engine
