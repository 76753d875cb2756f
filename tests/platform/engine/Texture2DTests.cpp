// Pictures read from downloaded bytes: only whole PNG files with a sound header are taken.
#include "platform/engine/ui/Texture2D.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestPng.h"

namespace {

using engine::Texture2D;
using testsupport::MakePng;

// The texture starts at 512x512, so reading 64x32 proves that the size comes from the picture. The
// refused cases reuse this texture, and its width must still be 64 after each.
TEST(Texture2D, TakesTheSizeOfAWholePngAndRefusesEverythingElse) {
  Texture2D texture(512, 512);
  ASSERT_TRUE(texture.LoadImage(MakePng(64, 32)));
  EXPECT_EQ(texture.width(), 64);
  EXPECT_EQ(texture.height(), 32);

  const std::string good = MakePng(10, 10);
  std::string damagedHeader = good;
  damagedHeader[17] ^= 0x01;  // a width byte: the header's checksum no longer matches
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The closing IEND chunk takes 12 bytes: cutting 20 also removes 8 bytes before it, while
  // cutting 1 leaves just its checksum incomplete.
  const Case refused[] = {
      {"empty", ""},
      {"an html error page", "<html><body>404 Not Found</body></html>"},
      {"a signature only", good.substr(0, 8)},
      {"cut short in the data", good.substr(0, good.size() - 20)},
      {"cut short at the end", good.substr(0, good.size() - 1)},
      {"a damaged header", damagedHeader},
      {"zero pixels wide", MakePng(0, 10)},
      {"wider than the limit", MakePng(Texture2D::MaxSize + 1, 10)},
  };
  for (const Case& c : refused) {
    std::string why;
    EXPECT_FALSE(Texture2D::IsPng(c.bytes, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_FALSE(texture.LoadImage(c.bytes)) << c.name;
    EXPECT_EQ(texture.width(), 64) << c.name << ": a refused picture leaves the texture as it was";
  }
  // The limit is inclusive: MaxSize passes here, while MaxSize + 1 was refused above.
  EXPECT_TRUE(Texture2D::IsPng(MakePng(Texture2D::MaxSize, 1)));
}

}  // namespace
