#pragma once
// The tweening library's registration (see platform/engine/Libraries.h): tweens of the default
// update type advance in the Tweens phase of the frame, and a world reset kills every tween.
// Registers the HTTP client (and what is below it) first.
namespace tween {

struct TweenLibrary {
  static void Register();
};

}  // namespace tween
