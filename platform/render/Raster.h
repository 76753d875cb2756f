#pragma once
// A picture in memory that the frame is drawn into, one 32-bit pixel each (bytes R, G, B, A in
// memory order, SDL's ABGR8888), rows top first; coordinates are pixels with the origin at the
// top-left corner and x to the right. It either owns its pixels or draws into memory lent to it
// (a software canvas's surface), which must outlive it.
//
// Everything it fills is clipped to the picture and to the current clip rectangle (masks push
// one; the picture's own bounds when none is set). Fills are rows of pixels: an opaque colour is
// written as whole spans, a translucent one is blended over what is there (source over, alpha
// 0..255), so a frame's cost grows with the pixels covered, not with the number of calls.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"

namespace render {

/// A colour packed as the picture stores it.
using Pixel = uint32_t;

struct ClipRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x < x1, y0 <= y < y1
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

class Raster {
 public:
  Raster() = default;
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;

  /// Owns a picture of `width` x `height` pixels (kept when the size does not change).
  void Resize(int width, int height);
  /// Draws into `pixels` (`pitch` bytes a row) instead of memory of its own.
  void Borrow(void* pixels, int width, int height, int pitch);

  int width() const { return w; }
  int height() const { return h; }
  const Pixel* row(int y) const { return data + static_cast<size_t>(y) * stride; }
  Pixel* row(int y) { return data + static_cast<size_t>(y) * stride; }
  int pitchBytes() const { return stride * 4; }
  const void* pixels() const { return data; }

  static Pixel Pack(engine::Color c);
  static engine::Color Unpack(Pixel p);

  /// The clip rectangle (within the picture); SetClip intersects nothing, it replaces.
  const ClipRect& clip() const { return clipRect; }
  void SetClip(const ClipRect& r);
  void ResetClip() { SetClip(ClipRect{0, 0, w, h}); }

  /// Every pixel of the picture (the clip is ignored). The raster remembers, row by row, the
  /// extent it has drawn over since the last clear, so clearing again to the same colour writes
  /// only those pixels: the picture must hold nothing but what this raster drew into it.
  void Clear(Pixel color) { ClearRows(0, h, color); }
  /// Rows y0 <= y < y1 only; a frame drawn in bands clears each band before drawing in it.
  void ClearRows(int y0, int y1, Pixel color);
  /// Pixels x0 <= x < x1 of row y in `color` (blended when its alpha is below 255).
  void FillSpan(int y, int x0, int x1, Pixel color) {
    // Inline: shapes call this for every row they cover.
    if (y < clipRect.y0 || y >= clipRect.y1) return;
    x0 = x0 < clipRect.x0 ? clipRect.x0 : x0;
    x1 = x1 > clipRect.x1 ? clipRect.x1 : x1;
    if (x1 <= x0 || (color >> 24) == 0) return;
    Mark(y, x0, x1);
    Pixel* p = row(y) + x0;
    if ((color >> 24) == 255) {
      FillPixels(p, x1 - x0, color);
      return;
    }
    BlendSpan(p, x1 - x0, color);
  }
  /// The rectangle x0 <= x < x1, y0 <= y < y1.
  void FillRect(int x0, int y0, int x1, int y1, Pixel color);
  /// Blends `color` through a coverage mask (one byte a pixel, `maskWidth` a row) placed with its
  /// top-left corner at (x, y); each pixel's alpha is the colour's alpha times its coverage.
  void BlendMask(int x, int y, const uint8_t* mask, int maskWidth, int maskHeight, Pixel color);
  /// A line `thickness` pixels wide from (ax, ay) to (bx, by), with round joins where lines meet.
  void DrawLine(float ax, float ay, float bx, float by, float thickness, Pixel color);
  /// A disc of radius r around (cx, cy).
  void FillDisc(float cx, float cy, float r, Pixel color);

 private:
  std::vector<Pixel> owned;
  Pixel* data = nullptr;
  int w = 0, h = 0, stride = 0;  // stride in pixels
  ClipRect clipRect;
  /// Per row, the pixels drawn since the last clear: minX, maxX (empty when minX >= maxX).
  std::vector<std::pair<int, int>> drawn;
  Pixel clearedTo = 0;
  bool cleared = false;  // every row was cleared to clearedTo and drawn on only where `drawn` says
  static void BlendSpan(Pixel* p, int n, Pixel color);
  static void FillPixels(Pixel* p, int n, Pixel color);
  void Mark(int y, int x0, int x1) {
    auto& d = drawn[static_cast<size_t>(y)];
    d.first = x0 < d.first ? x0 : d.first;
    d.second = x1 > d.second ? x1 : d.second;
  }
};

}  // namespace render
