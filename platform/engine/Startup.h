#pragma once
// The game's start, the same for the host and for tests that boot the shipped content:
//   1. every scene of the content (scenes/*.json) becomes loadable;
//   2. the steps registered to run before the first scene, by order (the publisher SDK starts);
//   3. the first scene loads;
//   4. the steps registered to run after it, by order (the app-open ad is set up).
// Libraries add their steps and name the first scene from their Register function (see
// Libraries.h); the caller registers the libraries, then calls Run once.
#include <functional>
#include <string>

namespace engine {

enum class StartStep : int { BeforeFirstScene = 0, AfterFirstScene = 1 };

class Startup {
 public:
  /// A step of the start; steps of equal order run in the order they were added. Each runs in
  /// an error boundary.
  static void AddStep(StartStep when, int order, std::function<void()> fn);
  /// The scene the game starts in (the boot scene).
  static void SetFirstScene(std::string name);
  static const std::string& FirstScene();

  /// Runs the start. False (logged) when the content has no scenes or the first scene is not
  /// among them; the steps run either way.
  static bool Run();
};

}  // namespace engine
