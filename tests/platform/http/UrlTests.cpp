/*
 * Checks two URL helpers with tables of inputs and expected results: one escapes text for use
 * inside a URL, the other decides which addresses may be contacted.
 */
#include "platform/http/Url.h"

#include <gtest/gtest.h>

using engine::http::IsHttpsOrLoopback;
using engine::http::PercentEncode;

TEST(UrlTests, PercentEncodeKeepsOnlyUnreservedCharacters) {
  struct Case {
    // Strings rather than char pointers, so that the case with a NUL byte keeps its length of 2.
    // Escaping works byte by byte: the two bytes C3 A9 of one UTF-8 character become %C3%A9.
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"00000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000"},
      {"a b", "a%20b"},
      {"x&device_id=evil#frag", "x%26device_id%3Devil%23frag"},
      {"1.0/../2?", "1.0%2F..%2F2%3F"},
      {"+%", "%2B%25"},
      {"\xC3\xA9", "%C3%A9"},
      {std::string("\0\n", 2), "%00%0A"},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

TEST(UrlTests, OnlyHttpsOrLoopbackHttpIsAccepted) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://config.example.com/full.json", true},
      {"HTTPS://config.example.com", true},
      {"http://127.0.0.1:8080/full/x.json", true},
      {"http://127.5.6.7/x", true},
      {"http://localhost:9000/x", true},
      {"http://[::1]:9000/x", true},
      {"http://config.example.com/full.json", false},
      {"http://127.0.0.1.evil.example/x", false},
      {"http://evil.example@127.0.0.1/x", true},  // the host is 127.0.0.1
      {"http://127.0.0.1@evil.example/x", false},
      {"http://10.0.0.1/x", false},
      {"ftp://127.0.0.1/x", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"//127.0.0.1/x", false},
      {"127.0.0.1/x", false},
      {"", false},
      {"https://", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsHttpsOrLoopback(c.url), c.ok) << c.url;
}
