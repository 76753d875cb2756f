#pragma once
// Draws what the game shows in a frame onto an SDL renderer whose logical size is the game's
// screen (engine::Screen, pixels): first the world as the main camera sees it, then every canvas
// in sort order. Called after a frame's step, so it draws the state that frame left.
//
// The world: every enabled renderer as a simple shape lit from above, sized from the collider on its
// object (a sphere or capsule collider is a disc, any other a box), else from its mesh's bounds,
// else a unit box; coloured from its property block's "_Color" (so hit flashes and tints show),
// else its material's colour; farther shapes first. Line renderers are drawn as lines through
// their points. Camera impulses show because the camera's own pose is what projects.
//
// The UI: each canvas's graphics bottom first; images and raw images as rectangles of their
// colour (a filled image's fill amount cuts it horizontally or vertically, radial fills cut
// along their first axis), texts through TextPainter; every alpha is multiplied by the canvas
// groups above the element.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/TextPainter.h"

namespace engine {
class Renderer;
class Graphic;
}  // namespace engine

namespace render {

class FrameDrawer {
 public:
  explicit FrameDrawer(SDL_Renderer* renderer);

  /// Texts cannot be drawn (the rest can); empty when they can.
  const std::string& textProblem() const { return texts.error(); }

  /// Clears to the background and draws the world and the UI.
  void Draw();

  /// The colour the screen is cleared to where nothing is drawn.
  static constexpr engine::Color Background{0.11f, 0.12f, 0.16f, 1};

 private:
  struct Shape {
    float depth;
    SDL_FRect box;
    bool round;
    engine::Color color;
  };
  void DrawWorld();
  void DrawUI();
  void DrawGraphic(const engine::Graphic& graphic);
  void FillRect(const SDL_FRect& box, engine::Color color);
  void FillShape(const Shape& shape);

  SDL_Renderer* renderer;
  TextPainter texts;
  std::vector<Shape> shapes;           // reused from frame to frame
  std::vector<SDL_FRect> rows;         // reused from frame to frame
};

}  // namespace render
