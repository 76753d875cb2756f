#pragma once
// The game's window on the desktop (SDL2): a resizable window whose contents are the game's
// screen (engine::Screen) scaled to fit with bars where the shapes differ, presented with
// vertical sync. The mouse is the primary pointer and Escape is the phone's back key: both go
// into the engine's input stand-in, in the screen's pixels (origin bottom-left), as the autoplay
// bot's presses do. Closing the window asks the run to end.
//
// With SDL's offscreen video driver (SDL_VIDEODRIVER=offscreen) it opens without a display.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace render {

class GameWindow {
 public:
  /// A window of `width` x `height` pixels, or nothing with `whyNot` set.
  static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height, std::string& whyNot);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Takes the window's events: pointer and keys into the input stand-in. False once the window
  /// was closed.
  bool PumpEvents();
  SDL_Renderer* renderer() const { return sdlRenderer; }
  /// Shows what was drawn since the last call.
  void Present();
  /// Writes what was last drawn (before Present) as a PNG; false with an error logged.
  bool Screenshot(const std::string& path);
  /// Whether SDL's video driver is one that needs no display.
  static bool OffscreenDriver();

 private:
  GameWindow() = default;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  bool closed = false;
};

}  // namespace render
