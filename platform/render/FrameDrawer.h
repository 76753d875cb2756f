#pragma once
// Draws what the game shows in a frame: first the world as the main camera sees it, then every
// canvas in sort order, into a picture the size of the game's screen (engine::Screen, pixels).
// Called after a frame's step, so it draws the state that frame left.
//
// The picture is drawn on the CPU by Raster (spans of pixels, clipped), then either handed to an
// SDL renderer as one streaming texture scaled into its logical size (a window, any renderer),
// or written straight into a software canvas's pixels (screenshots without a window, tests,
// the benchmark), which costs no copy at all.
//
// The world: every enabled renderer as a simple shape lit from above, sized from the collider on its
// object (a sphere or capsule collider is a disc, any other a box), else from its mesh's bounds,
// else a unit box; coloured from its property block's "_Color" (so hit flashes and tints show),
// else its material's colour; farther shapes first. Line renderers are drawn as lines through
// their points, splines as paths through their curve (under everything else), live particle
// effects as a few sprites of their colour (over the shapes). Camera impulses show because the camera's
// own pose (which the impulse listener shakes) is what projects.
//
// The UI: each canvas's graphics bottom first; images and raw images as rectangles of their
// colour (a filled image's fill amount cuts it horizontally or vertically, radial fills cut
// along their first axis), texts through TextPainter; every alpha is multiplied by the canvas
// groups above the element.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/render/Raster.h"
#include "platform/render/TextPainter.h"

namespace engine {
class Renderer;
class Graphic;
class Camera;
class Text;
class Transform;
}  // namespace engine

namespace render {

class SoftwareCanvas;

class FrameDrawer {
 public:
  /// Draws for `renderer` (through a texture of the game's screen size).
  explicit FrameDrawer(SDL_Renderer* renderer);
  /// Draws straight into `canvas`'s pixels; the canvas must outlive the drawer.
  explicit FrameDrawer(SoftwareCanvas& canvas);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  /// Texts cannot be drawn (the rest can); empty when they can.
  const std::string& textProblem() const { return texts.error(); }

  /// Clears to the background and draws the world and the UI.
  void Draw();

  /// The picture of the last Draw.
  const Raster& picture() const { return raster; }

  /// The colour the screen is cleared to where nothing is drawn.
  static constexpr engine::Color Background{0.11f, 0.12f, 0.16f, 1};
  /// The colour splines are drawn in, as paths on the ground.
  static constexpr engine::Color PathColor{0.36f, 0.33f, 0.27f, 1};

  /// The colour a renderer's shape shows in its middle rows (its block's "_Color" over its
  /// material's colour; the top quarter is drawn brighter, the bottom quarter darker).
  static engine::Color ShownColor(const engine::Renderer& renderer);
  /// The world box a renderer's shape is drawn from.
  static engine::Bounds ShownBounds(const engine::Renderer& renderer);

 private:
  struct Shape {
    float depth;
    SDL_FRect box;
    bool round;
    engine::Color color;
  };
  void DrawWorld();
  void DrawPaths(const engine::Camera& camera);
  void DrawParticles(const engine::Camera& camera);
  void DrawUI();
  /// One thing to draw, in screen pixels, reaching rows top <= y < bottom, inside `clip`.
  struct Command {
    enum class Kind { Shape, Line, Box, Text };
    Kind kind = Kind::Box;
    ClipRect clip;
    int top = 0, bottom = 0;
    Shape shape{};
    SDL_FRect box{};                    // a line's ends are (x, y) and (w, h)
    float width = 0;                    // a line's width; a text's wrap width
    Pixel color = 0;
    const engine::Text* text = nullptr;
    float alpha = 1;
  };
  /// Rows per band: a band of the phone's width fits in a core's cache.
  static constexpr int BandRows = 32;
  void DrawGraphic(const engine::Graphic& graphic, const ClipRect& clip);
  void FillShape(const Shape& shape);
  Command& Add(Command::Kind kind, int top, int bottom, const ClipRect* clip = nullptr);
  void AddLine(float ax, float ay, float bx, float by, float width, Pixel color);
  void Run(const Command& command);
  void Present();

  SDL_Renderer* renderer = nullptr;   // null when drawing straight into a canvas
  SDL_Texture* texture = nullptr;     // the picture's copy for the renderer
  int textureWidth = 0, textureHeight = 0;
  Raster raster;
  TextPainter texts;
  struct Cutout {
    size_t index;                      // in its canvas's draw order
    const engine::Transform* parent;   // what it cuts out of: the graphics under this
    ClipRect hole;
  };
  std::vector<Shape> shapes;           // these four are reused from frame to frame
  std::vector<Cutout> cutouts;
  std::vector<ClipRect> pieces;
  std::vector<Command> commands;
};

}  // namespace render
