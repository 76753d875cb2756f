/*
 * Checks colour arithmetic, hex text and rectangle geometry with small values that can be worked
 * out by hand. Colours are not limited to 0..1 while being computed; the limit is applied by Lerp
 * to its fraction and by the hex conversion to each channel.
 */
#include "platform/engine/Color.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/ColorUtility.h"
#include "platform/engine/Rect.h"

namespace engine {
namespace {

TEST(Color, LerpIsPerChannelAndClamped) {
  Color from(0.0f, 1.0f, 0.2f, 1.0f), to(1.0f, 0.0f, 0.6f, 0.0f);
  Color mid = Color::Lerp(from, to, 0.25f);
  EXPECT_FLOAT_EQ(mid.r, 0.25f);
  EXPECT_FLOAT_EQ(mid.g, 0.75f);
  EXPECT_FLOAT_EQ(mid.b, 0.3f);
  EXPECT_FLOAT_EQ(mid.a, 0.75f);
  EXPECT_EQ(Color::Lerp(from, to, 3.0f), to);
  EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
  // Unclamped, a fraction of 2 runs past the end: 0 + (1 - 0) * 2.
  EXPECT_FLOAT_EQ(Color::LerpUnclamped(from, to, 2.0f).r, 2.0f);
}

TEST(Color, ArithmeticAndConstants) {
  // Alpha is added like the other channels and not cut at 1, so two opaque colours give 2.
  EXPECT_EQ(Color::red + Color::green, Color(1.0f, 1.0f, 0.0f, 2.0f));
  EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::white * Color(0.2f, 0.4f, 0.6f, 0.8f), Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(Color::white - Color::red, Color(0.0f, 1.0f, 1.0f, 0.0f));
  EXPECT_EQ(Color(2.0f, 4.0f, 6.0f, 8.0f) / 2.0f, Color(1.0f, 2.0f, 3.0f, 4.0f));
  EXPECT_EQ(Color::clear.a, 0.0f);
  EXPECT_EQ(Color::black.a, 1.0f);
  // Without a fourth argument a colour is opaque.
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_TRUE(Color::gray == Color::grey);
  EXPECT_FALSE(Color::red == Color::magenta);
  Vector4 v = Color::cyan;
  EXPECT_EQ(v, Vector4(0.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(Color::yellow.ToString(), "RGBA(1.000, 0.922, 0.016, 1.000)");
}

TEST(ColorUtility, HexTextRoundsEachChannel) {
  struct Case { Color color; const char* rgb; const char* rgba; };
  // A NaN channel must come out as 00, alpha included, since it has no byte value of its own.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {Color::red, "FF0000", "FF0000FF"},
      {Color::clear, "000000", "00000000"},
      {Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f), "FFEB04", "FFEB04FF"},
      {Color::yellow, "FFEB04", "FFEB04FF"},
      {Color(0.5f, 0.5f, 0.5f, 0.5f), "808080", "80808080"},  // 127.5 rounds to 128
      {Color(0.25f, 0.75f, 1.0f / 255.0f, 1.0f), "40BF01", "40BF01FF"},  // 63.75 -> 64, 191.25 -> 191
      {Color(2.0f, -1.0f, 0.1f, 3.0f), "FF001A", "FF001AFF"},  // clamped; 25.5 rounds to 26
      {Color(nan, 1.0f, 1.0f, nan), "00FFFF", "00FFFF00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c.color), c.rgb) << c.color;
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c.color), c.rgba) << c.color;
  }
}

TEST(Rect, EdgesContainsAndOverlaps) {
  // The arguments are x, y, width and height, so the far edges are 40 and 60; MinMaxRect below
  // takes those edges directly.
  Rect r(10.0f, 20.0f, 30.0f, 40.0f);
  EXPECT_EQ(r.xMin(), 10.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_EQ(r.center(), Vector2(25.0f, 40.0f));
  EXPECT_EQ(r.size(), Vector2(30.0f, 40.0f));
  EXPECT_EQ(r.position(), Vector2(10.0f, 20.0f));
  EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 40.0f, 60.0f), r);

  struct Case { Vector2 point; bool inside; };
  // The lower edges belong to the rectangle and the upper ones do not, so a point on the border of
  // two adjoining rectangles lies in just one of them.
  const Case points[] = {{{10.0f, 20.0f}, true},  {{25.0f, 40.0f}, true},  {{40.0f, 30.0f}, false},
                         {{20.0f, 60.0f}, false}, {{9.99f, 30.0f}, false}, {{39.99f, 59.99f}, true}};
  for (const Case& c : points) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;

  EXPECT_TRUE(r.Overlaps(Rect(35.0f, 55.0f, 10.0f, 10.0f)));
  EXPECT_FALSE(r.Overlaps(Rect(40.0f, 20.0f, 10.0f, 10.0f)));  // touching edges only
  EXPECT_FALSE(r.Overlaps(Rect(0.0f, 0.0f, 5.0f, 5.0f)));
  // Holds although no corner of the larger rectangle lies inside the smaller one.
  EXPECT_TRUE(r.Overlaps(Rect(0.0f, 0.0f, 100.0f, 100.0f)));
  // A negative width is not turned round: x would have to be at least 0 and below -5, so no point
  // fits.
  EXPECT_FALSE(Rect(0.0f, 0.0f, -5.0f, 5.0f).Contains(Vector2(-1.0f, 1.0f)));
}

}  // namespace
}  // namespace engine
