#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {

namespace {
uint32_t Channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

/// Two 16-bit lanes each divided by 255, rounded to nearest (exact for the sums that arise).
inline uint32_t Div255Lanes(uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

/// The source colour premultiplied for blending with alpha `a`: red and blue lanes, then green
/// and alpha lanes (the alpha lane carries a itself, so the result's alpha is a + d.a (1 - a)).
struct Source {
  uint32_t rb, ga, inv;
  Source(Pixel c, uint32_t a) {
    rb = (c & 0x00FF00FFu) * a;
    ga = (((c >> 8) & 0xFFu) | (0xFFu << 16)) * a;
    inv = 255 - a;
  }
  Pixel Over(Pixel d) const {
    const uint32_t rbOut = Div255Lanes(rb + (d & 0x00FF00FFu) * inv);
    const uint32_t gaOut = Div255Lanes(ga + ((d >> 8) & 0x00FF00FFu) * inv);
    return rbOut | (gaOut << 8);
  }
};

inline uint32_t AlphaOf(Pixel c) { return c >> 24; }

/// A pixel coordinate from a float that may lie far off the picture (a point projected from
/// just in front of the camera): clamped first, so the conversion cannot overflow.
inline int Floor(float v) { return static_cast<int>(std::floor(std::clamp(v, -1e8f, 1e8f))); }
inline int Ceil(float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e8f, 1e8f))); }
inline int Round(float v) { return static_cast<int>(std::lround(std::clamp(v, -1e8f, 1e8f))); }

/// `n` pixels from `p` on, each with `color` blended over it at alpha `a` (1..254). With SSE2
/// (every x86-64) four pixels at a time in 16-bit lanes; the same arithmetic as Source::Over, so
/// both give the same bytes.
void BlendRun(Pixel* p, int n, Pixel color, uint32_t a) {
  const Source s(color, a);
  int i = 0;
#if defined(__SSE2__)
  const auto lane = [&](int shift) { return static_cast<short>(((color >> shift) & 0xFFu) * a); };
  // Per pixel: R, G, B, A lanes; the alpha lane carries 255 a, as Source does.
  const __m128i src = _mm_setr_epi16(lane(0), lane(8), lane(16), static_cast<short>(255 * a), lane(0), lane(8),
                                     lane(16), static_cast<short>(255 * a));
  const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i half = _mm_set1_epi16(0x80), zero = _mm_setzero_si128();
  const auto mix = [&](__m128i d) {
    __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(d, inv), src), half);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i lo = mix(_mm_unpacklo_epi8(d, zero)), hi = mix(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) p[i] = s.Over(p[i]);
}
}  // namespace

Pixel Raster::Pack(engine::Color c) {
  return Channel(c.r) | (Channel(c.g) << 8) | (Channel(c.b) << 16) | (Channel(c.a) << 24);
}

engine::Color Raster::Unpack(Pixel p) {
  return engine::Color(static_cast<float>(p & 0xFF) / 255.0f, static_cast<float>((p >> 8) & 0xFF) / 255.0f,
                       static_cast<float>((p >> 16) & 0xFF) / 255.0f, static_cast<float>(p >> 24) / 255.0f);
}

void Raster::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (!owned.empty() && data == owned.data() && width == w && height == h) return;
  owned.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  data = owned.data();
  w = width;
  h = height;
  stride = width;
  cleared = false;
  drawn.assign(static_cast<size_t>(height), {width, 0});
  ResetClip();
}

void Raster::Borrow(void* pixels, int width, int height, int pitch) {
  owned.clear();
  owned.shrink_to_fit();
  data = static_cast<Pixel*>(pixels);
  w = width;
  h = height;
  stride = pitch / 4;
  cleared = false;
  drawn.assign(static_cast<size_t>(std::max(height, 0)), {width, 0});
  ResetClip();
}

void Raster::SetClip(const ClipRect& r) {
  clipRect = ClipRect{std::clamp(r.x0, 0, w), std::clamp(r.y0, 0, h), std::clamp(r.x1, 0, w), std::clamp(r.y1, 0, h)};
}

void Raster::ClearRows(int y0, int y1, Pixel color) {
  if (data == nullptr) return;
  y0 = std::clamp(y0, 0, h);
  y1 = std::clamp(y1, 0, h);
  // Only what was drawn since the last clear to the same colour needs clearing again.
  const bool partly = cleared && clearedTo == color;
  for (int y = y0; y < y1; ++y) {
    auto& d = drawn[static_cast<size_t>(y)];
    if (!partly) FillPixels(row(y), w, color);
    else if (d.first < d.second) FillPixels(row(y) + d.first, d.second - d.first, color);
    d = {w, 0};
  }
  // The colour holds for the next frame once the last row is done (the bands come top first).
  if (y1 == h) {
    cleared = true;
    clearedTo = color;
  }
}

// Writing pixels is most of a frame's cost: where the processor has AVX2 this loop stores 32
// bytes at a time (the loader picks the version once).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void Raster::FillPixels(Pixel* p, int n, Pixel color) {
  for (int i = 0; i < n; ++i) p[i] = color;
}

void Raster::BlendSpan(Pixel* p, int n, Pixel color) { BlendRun(p, n, color, AlphaOf(color)); }

void Raster::FillRect(int x0, int y0, int x1, int y1, Pixel color) {
  y0 = std::max(y0, clipRect.y0);
  y1 = std::min(y1, clipRect.y1);
  for (int y = y0; y < y1; ++y) FillSpan(y, x0, x1, color);
}

void Raster::BlendMask(int x, int y, const uint8_t* mask, int maskWidth, int maskHeight, Pixel color) {
  const uint32_t alpha = AlphaOf(color);
  if (alpha == 0 || mask == nullptr) return;
  const int fromX = std::max(x, clipRect.x0), toX = std::min(x + maskWidth, clipRect.x1);
  const int fromY = std::max(y, clipRect.y0), toY = std::min(y + maskHeight, clipRect.y1);
  if (toX <= fromX || toY <= fromY) return;
  // The pixel's alpha for each coverage value, worked out once per call.
  uint8_t weight[256];
  for (uint32_t c = 0; c < 256; ++c) weight[c] = static_cast<uint8_t>((c * alpha + 127) / 255);
  const Pixel rgb = color & 0x00FFFFFFu;
  for (int py = fromY; py < toY; ++py) {
    Mark(py, fromX, toX);
    const uint8_t* m = mask + static_cast<size_t>(py - y) * static_cast<size_t>(maskWidth) + (fromX - x);
    Pixel* p = row(py) + fromX;
    for (int i = 0, n = toX - fromX; i < n; ++i) {
      const uint32_t a = weight[m[i]];
      if (a == 0) continue;
      if (a == 255) {
        p[i] = rgb | 0xFF000000u;
        continue;
      }
      p[i] = Source(rgb, a).Over(p[i]);
    }
  }
}

void Raster::FillDisc(float cx, float cy, float r, Pixel color) {
  if (r <= 0) return;
  const int top = std::max(Floor(cy - r), clipRect.y0);
  const int bottom = std::min(Ceil(cy + r), clipRect.y1);
  for (int y = top; y < bottom; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - cy;
    const float q = r * r - dy * dy;
    if (q <= 0) continue;
    const float half = std::sqrt(q);
    FillSpan(y, Round(cx - half), Round(cx + half), color);
  }
}

void Raster::DrawLine(float ax, float ay, float bx, float by, float thickness, Pixel color) {
  // The line is a capsule (a rectangle with a half disc at each end), which is convex: each row
  // crosses it in one span, the union of the spans of the two end discs and of the rectangle.
  const float r = std::max(thickness, 1.0f) / 2;
  const float dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
  const float nx = len > 0 ? -dy / len * r : 0, ny = len > 0 ? dx / len * r : 0;
  const float quad[4][2] = {{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
  const int top = std::max(Floor(std::min(ay, by) - r), clipRect.y0);
  const int bottom = std::min(Ceil(std::max(ay, by) + r), clipRect.y1);
  for (int y = top; y < bottom; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    float left = 1e30f, right = -1e30f;
    for (const auto& end : {std::pair{ax, ay}, std::pair{bx, by}}) {
      const float q = r * r - (yc - end.second) * (yc - end.second);
      if (q <= 0) continue;
      const float half = std::sqrt(q);
      left = std::min(left, end.first - half);
      right = std::max(right, end.first + half);
    }
    for (int e = 0; e < 4; ++e) {
      const float* p = quad[e];
      const float* q = quad[(e + 1) % 4];
      if ((p[1] <= yc) == (q[1] <= yc)) continue;  // the edge does not cross this row
      const float x = p[0] + (yc - p[1]) / (q[1] - p[1]) * (q[0] - p[0]);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (right <= left) continue;
    FillSpan(y, Round(left), std::max(Round(right), Round(left) + 1), color);
  }
}

}  // namespace render
