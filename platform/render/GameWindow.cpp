/*
 * Opens an SDL window with a renderer and turns SDL's event queue into calls on engine::Input.
 * Open builds everything or returns null, so the other methods can use the renderer unchecked.
 * PumpEvents drains the queue and reports whether the window is still open, while drawing happens
 * elsewhere through the renderer and appears at Present.
 */
#include "platform/render/GameWindow.h"

#include <cstdlib>
#include <cstring>

#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "platform/render/Screenshot.h"

namespace render {

// Looks only at the environment, so it can answer before SDL is started; an unset variable gives
// false.
bool GameWindow::OffscreenDriver() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height, std::string& whyNot) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    whyNot = std::string("the video system could not start: ") + SDL_GetError();
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot be used. From here an early return
  // destroys the half-built window; whyNot is filled first, because the destructor shuts SDL down.
  std::unique_ptr<GameWindow> w(new GameWindow());
  w->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (w->window == nullptr) {
    whyNot = std::string("the window could not be opened: ") + SDL_GetError();
    return nullptr;
  }
  // A hardware renderer with vertical sync where there is one; the software one otherwise
  // (offscreen, or a display without acceleration).
  w->sdlRenderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (w->sdlRenderer == nullptr) w->sdlRenderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
  if (w->sdlRenderer == nullptr) {
    whyNot = std::string("nothing can draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  // SDL also converts mouse positions to this logical size, which PumpEvents relies on.
  SDL_RenderSetLogicalSize(w->sdlRenderer, engine::Screen::width(), engine::Screen::height());
  return w;
}

// The renderer goes before the window it draws in. SDL_Quit ends SDL for the whole process, so
// nothing made from renderer() may be used afterwards.
GameWindow::~GameWindow() {
  if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();  // the video driver and every module it loaded
}

bool GameWindow::PumpEvents() {
  // The renderer's logical size maps mouse events into the game's screen pixels; the game's
  // origin is the bottom-left corner.
  const float h = static_cast<float>(engine::Screen::height());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // The flag is never cleared, and the loop still handles the events left in the queue.
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          engine::Input::PressMouse(engine::Vector2(static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          // Moves first, so that the release happens where the button came up. With a screen 1000
          // high, an event at y = 100 lands at 900.
          engine::Input::MoveMouse(engine::Vector2(static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)));
          engine::Input::ReleaseMouse();
        }
        break;
      case SDL_MOUSEMOTION:
        engine::Input::MoveMouse(engine::Vector2(static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)));
        break;
      case SDL_KEYDOWN:
        // A held key sends repeated key-down events; only the first counts as a press.
        if (e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0) engine::Input::PressKey(engine::KeyCode::Escape);
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE) engine::Input::ReleaseKey(engine::KeyCode::Escape);
        break;
      default:
        break;
    }
  }
  return !closed;
}

void GameWindow::Present() { SDL_RenderPresent(sdlRenderer); }

bool GameWindow::Screenshot(const std::string& path) { return render::Screenshot::Save(sdlRenderer, path); }

}  // namespace render
