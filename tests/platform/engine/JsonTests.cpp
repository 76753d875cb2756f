/*
 * Checks how records are turned into JSON text and read back: exact output, exact round trips,
 * merging into existing records, and the error lines logged for bad input. Each record lists its
 * members in a Fields template that takes a visitor, so one list serves both writing and reading.
 * Overlay changes a record in place and reports success as a bool, while Load starts from a
 * default-made one. Log lines go to a capture shared by the whole process, so the fixture empties
 * it before each test, and loops that count errors per case empty it again.
 */
#include "platform/engine/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace {

using engine::Debug;
using engine::Json;
using engine::LogType;

// The gap between 2 and 7 lets tests show that the integer value is stored, not the position in
// the list: Legendary is written as 7, where its position would give 3.
enum class Rarity : int { None = 0, Common = 1, Rare = 2, Legendary = 7 };

struct Order {
  int setting = 0;
  // A default that is neither zero nor a value used in the lists below, so an element that took it
  // can be told from one that kept old data.
  int order = 5;
  template <class V>
  void Fields(V& v) {
    v("setting", setting);
    v("order", order);
  }
};

struct Inner {
  float speed = 1.5f;
  std::string label = "inner";
  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("label", label);
  }
};

// Declared out of alphabetical order on purpose.
struct Record {
  int currentValue = 1;
  std::string uniqueID = "game_level";
  Rarity rarity = Rarity::Rare;
  // Above 2^53 and odd, so a detour through double would change it: doubles of this size are 128
  // apart.
  std::int64_t ticks = 630000000000000123;
  // Has to be formatted as a float. Widened to double first, it would print as 0.10000000149011612
  // instead of 0.1.
  float ratio = 0.1f;
  bool isCompleted = false;
  std::vector<int> numbers{3, 1, 2};
  // The inner braces make one Order with setting 1 and order 2, not two elements.
  std::vector<Order> orders{{1, 2}};
  Inner inner;
  // Given as b, a on purpose: std::map iterates by key, so the text has a before b whatever the
  // insertion order.
  std::map<std::string, int> counts{{"b", 2}, {"a", 1}};
  int notSerialised = 99;  // not listed in Fields
  template <class V>
  void Fields(V& v) {
    // The order of these calls is the order of members in the text, so moving or adding a line
    // changes the exact strings the tests compare.
    v("currentValue", currentValue);
    v("uniqueID", uniqueID);
    v("rarity", rarity);
    v("ticks", ticks);
    v("ratio", ratio);
    v("isCompleted", isCompleted);
    v("numbers", numbers);
    v("orders", orders);
    v("inner", inner);
    v("counts", counts);
  }
};

struct StoredList {
  std::vector<std::string> items{"1.0.0"};
  std::string uniqueID = "installed_versions";
  template <class V>
  void Fields(V& v) {
    v("items", items);
    v("uniqueID", uniqueID);
  }
};

// A record holding just a list of records, used to get an error path that goes through an index
// and then a member.
struct Outer {
  std::vector<Order> orders;
  template <class V>
  void Fields(V& v) {
    v("orders", orders);
  }
};

struct StoredInt {
  int currentValue = 0;
  std::string uniqueID;
  template <class V>
  void Fields(V& v) {
    v("currentValue", currentValue);
    v("uniqueID", uniqueID);
  }
};

struct Shape {
  engine::Vector3 position{1, 2.5f, -3};
  engine::Quaternion rotation;
  engine::Color tint{1, 0.5f, 0, 1};
  engine::AnimationCurve curve;
  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("rotation", rotation);
    v("tint", tint);
    v("curve", curve);
  }
};

// Keeps expected errors off the console and starts each test with an empty capture, which tests
// asserting zero errors without clearing it themselves depend on.
class JsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
  }
};

TEST_F(JsonTest, WritesEveryListedFieldInDeclarationOrderCompactly) {
  Record r;
  // Compares the whole text, so an extra space, a reordered member or the unlisted notSerialised
  // would fail. The list keeps 3,1,2 as stored.
  EXPECT_EQ(Json::ToJson(r),
            R"({"currentValue":1,"uniqueID":"game_level","rarity":2,"ticks":630000000000000123,"ratio":0.1,)"
            R"("isCompleted":false,"numbers":[3,1,2],"orders":[{"setting":1,"order":2}],)"
            R"("inner":{"speed":1.5,"label":"inner"},"counts":{"a":1,"b":2}})");
}

TEST_F(JsonTest, WritesEmptyContainersAndSaveRecordShapes) {
  StoredList list;
  EXPECT_EQ(Json::ToJson(list), R"({"items":["1.0.0"],"uniqueID":"installed_versions"})");
  list.items.clear();
  EXPECT_EQ(Json::ToJson(list), R"({"items":[],"uniqueID":"installed_versions"})");
  Record r;
  r.orders.clear();
  r.counts.clear();
  std::string text = Json::ToJson(r);
  // The fragment runs on into the next member's name, which proves that the empty list is closed
  // at once and followed by a single comma.
  EXPECT_NE(text.find(R"("orders":[],"inner")"), std::string::npos) << text;
  // The second closing brace ends the record itself, so this also shows that no comma trails the
  // last member.
  EXPECT_NE(text.find(R"("counts":{}})"), std::string::npos) << text;
}

TEST_F(JsonTest, FloatsAreWrittenInTheirShortestForm) {
  // Shortest means the fewest digits that still read back to the same float: a third needs all
  // eight of 0.33333334, while 0.3f needs one. JSON has no NaN or infinity, so both become null.
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {1.0f, "1"},
      {100.0f, "100"},
      {-2.5f, "-2.5"},
      {0.3f, "0.3"},
      {1.0f / 3.0f, "0.33333334"},
      {16777216.0f, "16777216"},
      {1e20f, "1e+20"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {std::numeric_limits<float>::infinity(), "null"},
  };
  for (const Case& c : cases) {
    // Text() is compared whole, so each case gets its own writer.
    engine::JsonWriter w;
    w.Float(c.value);
    EXPECT_EQ(w.Text(), c.text) << c.value;
  }
  engine::JsonWriter w;
  w.Double(0.1);
  EXPECT_EQ(w.Text(), "0.1");
}

struct Floats {
  float f = 0;
  double d = 0;
  template <class V>
  void Fields(V& v) {
    v("f", f);
    v("d", d);
  }
};

TEST_F(JsonTest, FloatsReadBackBitForBit) {
  // A fixed seed gives the same sequence on every run and platform, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  int checked = 0;
  while (checked < 20000) {
    Floats in;
    // Reinterpreting raw bits reaches subnormals, both signs and every exponent, which drawing
    // from a numeric range would hardly do.
    in.f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    in.d = std::bit_cast<double>((static_cast<std::uint64_t>(random()) << 32) | random());
    // Non-finite values are written as null and cannot come back. Skipping them before the counter
    // moves still leaves 20000 pairs really checked.
    if (!std::isfinite(in.f) || !std::isfinite(in.d)) continue;
    Floats out = Json::Load<Floats>(Json::ToJson(in));
    // Bits are compared because == would accept 0.0 for -0.0.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(out.f), std::bit_cast<std::uint32_t>(in.f)) << Json::ToJson(in);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(out.d), std::bit_cast<std::uint64_t>(in.d)) << Json::ToJson(in);
    ++checked;
  }
}

TEST_F(JsonTest, EdgeFloatsReadBackExactlyWithoutErrors) {
  const float fmax = std::numeric_limits<float>::max();
  const double dmax = std::numeric_limits<double>::max();
  // The ends of the range, where rounding in the text could tip a value into infinity or zero, and
  // negative zero, whose sign is easily lost.
  const Floats cases[] = {
      {fmax, dmax}, {-fmax, -dmax}, {-0.0f, -0.0}, {std::nextafter(fmax, 0.0f), std::nextafter(dmax, 0.0)},
      {-std::numeric_limits<float>::denorm_min(), std::numeric_limits<double>::denorm_min()},
  };
  for (const Floats& in : cases) {
    Debug::ClearCapture();
    const std::string text = Json::ToJson(in);
    // Starts from 1 so that a read that leaves the fields alone cannot pass for a correct zero.
    Floats out{1, 1};
    EXPECT_TRUE(Json::Overlay(text, out)) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(out.f), std::bit_cast<std::uint32_t>(in.f)) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(out.d), std::bit_cast<std::uint64_t>(in.d)) << text;
    EXPECT_EQ(Debug::Count(LogType::Error), 0u) << text;
  }
  // Negative zero needs the fraction: "-0" would be read as an integer, which has no sign on zero.
  // Positive zero keeps the short form.
  EXPECT_EQ(Json::ToJson(Floats{-0.0f, -0.0}), R"({"f":-0.0,"d":-0.0})");
  EXPECT_EQ(Json::ToJson(Floats{0.0f, 0.0}), R"({"f":0,"d":0})");
}

TEST_F(JsonTest, ANumberThatRoundsToAFiniteFloatIsTakenAndOnlyLargerOnesAreClamped) {
  const float fmax = std::numeric_limits<float>::max();
  struct Case {
    const char* text;
    float f;
    bool clamped;
  };
  // The limit is the midpoint between the largest float, about 3.40282347e38, and 2^128, about
  // 3.40282367e38. So 3.40282356e38 rounds down and is taken, while 3.4028236e38 lies past the
  // midpoint and is clamped.
  const Case cases[] = {
      {R"({"f":3.4028235e38})", fmax, false},
      {R"({"f":3.40282356e38})", fmax, false},   // above the largest float, still rounds to it
      {R"({"f":-3.40282356e38})", -fmax, false},
      {R"({"f":3.4028236e38})", fmax, true},     // rounds to infinity
      {R"({"f":-1e39})", -fmax, true},
      {R"({"f":-0})", 0.0f, false},              // a JSON integer zero has no sign
  };
  for (const Case& c : cases) {
    Debug::ClearCapture();
    Floats out;
    // A clamped number makes Overlay return false even though the limit value is stored, so false
    // does not mean that nothing changed.
    EXPECT_EQ(Json::Overlay(c.text, out), !c.clamped) << c.text;
    EXPECT_EQ(out.f, c.f) << c.text;
    EXPECT_EQ(Debug::Contains(LogType::Error, "clamped"), c.clamped) << c.text;
  }
}

struct Wide {
  std::int64_t a = 0;
  std::uint64_t b = 0;
  std::int64_t c = 0;
  template <class V>
  void Fields(V& v) {
    v("a", a);
    v("b", b);
    v("c", c);
  }
};

TEST_F(JsonTest, SixtyFourBitIntegersAreExact) {
  // A value that double cannot hold, the largest unsigned value, which does not fit a signed
  // 64-bit integer, and the smallest signed one, whose magnitude does not fit either.
  Wide w{630000000000000123, std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::int64_t>::min()};
  std::string text = Json::ToJson(w);
  EXPECT_EQ(text, R"({"a":630000000000000123,"b":18446744073709551615,"c":-9223372036854775808})");
  Wide back = Json::Load<Wide>(text);
  EXPECT_EQ(back.a, 630000000000000123);
  EXPECT_EQ(back.b, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(back.c, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

struct Text {
  std::string s;
  template <class V>
  void Fields(V& v) {
    v("s", s);
  }
};

TEST_F(JsonTest, StringsAreEscapedAndReadBack) {
  struct Case {
    // A std::string rather than a C string, because one case contains a zero byte and is built
    // with an explicit length of 6.
    std::string value;
    std::string json;
  } cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\path\\", R"("C:\\path\\")"},
      {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
      {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
      {std::string("nul\0in", 6), R"("nul\u0000in")"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
      {"</script>", R"("</script>")"},
  };
  for (const Case& c : cases) {
    Text t{c.value};
    EXPECT_EQ(Json::ToJson(t), "{\"s\":" + c.json + "}");
    EXPECT_EQ(Json::Load<Text>(Json::ToJson(t)).s, c.value);
  }
}

TEST_F(JsonTest, MalformedUtf8IsReplacedSoTheTextStillReadsBack) {
  // A lone continuation byte, a truncated sequence, an overlong form and a surrogate.
  Text t{"a\x80" "b\xe2\x82" "c\xc0\xaf" "d\xed\xa0\x80" "e"};
  std::string text = Json::ToJson(t);
  Text back;
  ASSERT_TRUE(Json::Overlay(text, back)) << text;
  // One replacement character, EF BF BD, stands for each bad byte rather than each bad sequence: 1
  // for the lone byte, 2 for the truncated form, 2 for the overlong one and 3 for the surrogate.
  // The literals are split because b, c, d and e would otherwise be read as further hex digits.
  EXPECT_EQ(back.s, "a\xef\xbf\xbd" "b\xef\xbf\xbd\xef\xbf\xbd" "c\xef\xbf\xbd\xef\xbf\xbd"
                    "d\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" "e");
}

TEST_F(JsonTest, OverlayReplacesPresentMembersKeepsMissingIgnoresUnknown) {
  Record r;
  r.currentValue = 4;
  // The unknown member is nested to show that a whole subtree is skipped without an error. The
  // integer 2 is accepted for a float field.
  EXPECT_TRUE(Json::Overlay(R"({"uniqueID":"other","unknown":{"deep":[1,2]},"ratio":2,"rarity":7})", r));
  EXPECT_EQ(r.uniqueID, "other");
  EXPECT_EQ(r.ratio, 2.0f);
  EXPECT_EQ(r.rarity, Rarity::Legendary);
  EXPECT_EQ(r.currentValue, 4);  // missing: kept
  EXPECT_EQ(r.ticks, 630000000000000123);
  EXPECT_EQ(r.numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(r.notSerialised, 99);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(JsonTest, NestedRecordsOverlayInPlace) {
  Record r;
  r.inner.label = "kept";
  // A nested record is merged member by member, unlike a list or map, whose content is replaced as
  // a whole.
  EXPECT_TRUE(Json::Overlay(R"({"inner":{"speed":3}})", r));
  EXPECT_EQ(r.inner.speed, 3.0f);
  EXPECT_EQ(r.inner.label, "kept");
}

TEST_F(JsonTest, ListsAndMapsPresentReplaceTheWholeContentWithElementsFromDefaults) {
  Record r;
  // Longer than the incoming list and with other values, so leftover elements or reused old ones
  // would show up below.
  r.orders = {{1, 1}, {2, 2}, {3, 3}};
  EXPECT_TRUE(Json::Overlay(R"({"numbers":[9],"orders":[{"setting":8},{"order":1,"extra":0}],"counts":{"z":26}})", r));
  EXPECT_EQ(r.numbers, (std::vector<int>{9}));
  ASSERT_EQ(r.orders.size(), 2u);
  EXPECT_EQ(r.orders[0].setting, 8);
  EXPECT_EQ(r.orders[0].order, 5);  // the element type's default, not the old element's 1
  EXPECT_EQ(r.orders[1].setting, 0);
  EXPECT_EQ(r.orders[1].order, 1);
  EXPECT_EQ(r.counts, (std::map<std::string, int>{{"z", 26}}));
  // An empty array counts as present and clears the list, whereas leaving the member out keeps it.
  EXPECT_TRUE(Json::Overlay(R"({"orders":[]})", r));
  EXPECT_TRUE(r.orders.empty());
}

TEST_F(JsonTest, EmptyOrBlankTextChangesNothing) {
  for (const char* text : {"", "  \n\t "}) {
    Record r;
    r.currentValue = 3;
    // Blank text counts as success, so a caller with nothing stored yet gets true and no log line.
    EXPECT_TRUE(Json::Overlay(text, r));
    // Compares against a second record given the same single change, which covers every listed
    // field at once.
    EXPECT_EQ(Json::ToJson(r), Json::ToJson([] {
                Record d;
                d.currentValue = 3;
                return d;
              }()));
  }
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(JsonTest, InvalidJsonChangesNothingAndNamesTheProblem) {
  // Columns count from 1 and point at the character where parsing stopped. The first text has 18
  // characters, so column 19 is its end. In "trailing" the parser expects true and stops at the
  // "a", column 22; "not json" fails at its second letter, where null was expected.
  struct Case {
    const char* text;
    const char* fragment;
  } cases[] = {
      {R"({"currentValue":5,)", "line 1, column 19"},
      {"{\"currentValue\":5,\n\"uniqueID\":x}", "line 2, column 12"},
      {R"({"currentValue":5} trailing)", "line 1, column 22"},
      {"not json", "line 1, column 2"},
      {R"({"ratio":1e400})", "number overflow parsing '1e400'"},
      {"{\"uniqueID\":\"\xff\"}", "ill-formed UTF-8 byte"},
  };
  for (const Case& c : cases) {
    Debug::ClearCapture();
    Record r;
    std::string before = Json::ToJson(r);
    // The third argument is put in front of each logged line. Several texts hold a good
    // currentValue before the mistake, yet the record stays as it was, so nothing is applied until
    // the whole text has parsed.
    EXPECT_FALSE(Json::Overlay(c.text, r, "[REMOTECONFIG] "));
    EXPECT_EQ(Json::ToJson(r), before);
    // An ASSERT, since the next line takes element 0 of the captured texts.
    ASSERT_EQ(Debug::Count(LogType::Error), 1u) << c.text;
    std::string line = Debug::Texts(LogType::Error)[0];
    EXPECT_TRUE(line.starts_with("[REMOTECONFIG] Invalid JSON (")) << line;
    EXPECT_NE(line.find(c.fragment), std::string::npos) << line;
  }
}

TEST_F(JsonTest, TopLevelThatIsNotAnObjectChangesNothing) {
  struct Case {
    const char* text;
    const char* type;
  } cases[] = {{"[1,2]", "an array"}, {"\"text\"", "a string"}, {"42", "a number"}, {"null", "null"}, {"true", "a boolean"}};
  for (const Case& c : cases) {
    Debug::ClearCapture();
    Record r;
    std::string before = Json::ToJson(r);
    // These texts are all valid JSON; they fail because a record can be filled from an object
    // alone.
    EXPECT_FALSE(Json::Overlay(c.text, r, "[REMOTECONFIG] "));
    EXPECT_EQ(Json::ToJson(r), before);
    EXPECT_EQ(Debug::Texts(LogType::Error),
              std::vector<std::string>{std::string("[REMOTECONFIG] JSON top level is ") + c.type +
                                       " where an object was expected; nothing was changed."});
  }
}

TEST_F(JsonTest, MemberOfTheWrongTypeKeepsItsValueAndTheOthersStillApply) {
  // The unit that keeps its old state depends on the kind of member: a single value keeps itself,
  // a list or map with one bad element keeps all its old content, and a nested record loses just
  // the bad member while its siblings apply.
  struct Case {
    const char* member;
    const char* error;
  } cases[] = {
      {R"("currentValue":"5")", R"(JSON member "currentValue" is a string where a number was expected; it keeps its value.)"},
      {R"("uniqueID":12)", R"(JSON member "uniqueID" is a number where a string was expected; it keeps its value.)"},
      {R"("isCompleted":1)", R"(JSON member "isCompleted" is a number where true or false was expected; it keeps its value.)"},
      {R"("rarity":null)", R"(JSON member "rarity" is null where a number was expected; it keeps its value.)"},
      {R"("numbers":{"a":1})", R"(JSON member "numbers" is an object where an array was expected; it keeps its value.)"},
      {R"("numbers":[4,"x",6])", R"(JSON member "numbers[1]" is a string where a number was expected; "numbers" keeps its old content.)"},
      {R"("orders":[{"setting":1},7])", R"(JSON member "orders[1]" is a number where an object was expected; "orders" keeps its old content.)"},
      {R"("inner":[1])", R"(JSON member "inner" is an array where an object was expected; it keeps its value.)"},
      {R"("inner":{"speed":true,"label":"applied"})", R"(JSON member "inner.speed" is a boolean where a number was expected; it keeps its value.)"},
      {R"("counts":{"a":1,"b":[]})", R"(JSON member "counts.b" is an array where a number was expected; "counts" keeps its old content.)"},
  };
  for (const Case& c : cases) {
    Debug::ClearCapture();
    Record r;
    std::string before = Json::ToJson(r);
    // The good member comes after the bad one, which proves that reading goes on past the error.
    std::string text = std::string("{") + c.member + R"(,"ticks":5})";
    EXPECT_FALSE(Json::Overlay(text, r, "[REMOTECONFIG] ")) << text;
    EXPECT_EQ(r.ticks, 5) << text;  // the other member applied
    // Puts back the two changes that were meant to happen, so the remaining record can be compared
    // whole with its earlier text.
    r.ticks = Record{}.ticks;
    if (r.inner.label == "applied") r.inner.label = Record{}.inner.label;  // the sibling applied too
    EXPECT_EQ(Json::ToJson(r), before) << text;
    EXPECT_EQ(Debug::Texts(LogType::Error), std::vector<std::string>{std::string("[REMOTECONFIG] ") + c.error});
  }
}

TEST_F(JsonTest, ErrorPathsNameNestedListElements) {
  Outer o;
  // The second element is itself an object, so the list is still replaced; just its order falls
  // back to the default 5. Compare "numbers":[4,"x",6], where the element itself has the wrong
  // type and the whole list is refused.
  EXPECT_FALSE(Json::Overlay(R"({"orders":[{"setting":1},{"order":"x"}]})", o));
  ASSERT_EQ(o.orders.size(), 2u);  // a bad member inside an element keeps only that member
  EXPECT_EQ(o.orders[1].order, 5);
  EXPECT_EQ(Debug::Texts(LogType::Error),
            std::vector<std::string>{
                R"(JSON member "orders[1].order" is a string where a number was expected; it keeps its value.)"});
}

// The numeric fields start at 7 so that a field the text does not name is easy to recognise in the
// expected values.
struct Numbers {
  int i = 7;
  std::int16_t s = 7;
  std::uint8_t u = 7;
  float f = 7;
  Rarity e = Rarity::None;
  template <class V>
  void Fields(V& v) {
    v("i", i);
    v("s", s);
    v("u", u);
    v("f", f);
    v("e", e);
  }
};

TEST_F(JsonTest, NumbersOfAnyFormAreAcceptedTruncatedAndClamped) {
  // Fractions are cut toward zero, so 5.9 gives 5 and -3.9 gives -3, without an error. Values
  // beyond the field's type go to its nearest limit: 256.5 gives 255 in eight bits and -1 gives 0.
  // An integer too long for 64 bits is clamped the same way.
  struct Case {
    const char* text;
    int i;
    int s;
    int u;
    float f;
    bool clamped;
  } cases[] = {
      {R"({"i":5,"s":-3,"u":200,"f":2})", 5, -3, 200, 2.0f, false},
      {R"({"i":5.9,"s":-3.9,"u":1e2,"f":1.5e1})", 5, -3, 100, 15.0f, false},
      {R"({"i":-0.5,"f":-0})", 0, 7, 7, 0.0f, false},
      {R"({"i":1e10})", 2147483647, 7, 7, 7.0f, true},
      {R"({"i":-3000000000})", -2147483648, 7, 7, 7.0f, true},
      {R"({"i":99999999999999999999999})", 2147483647, 7, 7, 7.0f, true},
      {R"({"s":40000})", 7, 32767, 7, 7.0f, true},
      {R"({"u":-1})", 7, 7, 0, 7.0f, true},
      {R"({"u":256.5})", 7, 7, 255, 7.0f, true},
      {R"({"f":1e300})", 7, 7, 7, std::numeric_limits<float>::max(), true},
      {R"({"f":-1e39})", 7, 7, 7, -std::numeric_limits<float>::max(), true},
  };
  for (const Case& c : cases) {
    Debug::ClearCapture();
    Numbers n = Json::Load<Numbers>(c.text);
    EXPECT_EQ(n.i, c.i) << c.text;
    EXPECT_EQ(n.s, c.s) << c.text;
    EXPECT_EQ(n.u, c.u) << c.text;
    EXPECT_EQ(n.f, c.f) << c.text;
    // Each clamped text has one number out of range, so exactly one line is expected; truncation
    // alone logs nothing.
    EXPECT_EQ(Debug::Count(LogType::Error), c.clamped ? 1u : 0u) << c.text;
    if (c.clamped) {
      EXPECT_TRUE(Debug::Contains(LogType::Error, "is out of range; clamped to")) << c.text;
    }
  }
}

TEST_F(JsonTest, EnumsAreWrittenAndReadAsIntegers) {
  Numbers n;
  n.e = Rarity::Legendary;
  EXPECT_NE(Json::ToJson(n).find(R"("e":7)"), std::string::npos);
  EXPECT_EQ(Json::Load<Numbers>(R"({"e":1})").e, Rarity::Common);
  // A whole number written with a fraction is still accepted for an enum.
  EXPECT_EQ(Json::Load<Numbers>(R"({"e":2.0})").e, Rarity::Rare);
}

TEST_F(JsonTest, LoadStartsFromTheTypeDefaults) {
  EXPECT_EQ(Json::Load<StoredInt>(R"({"uniqueID":"game_level"})").currentValue, 0);
  EXPECT_EQ(Json::Load<StoredInt>(R"({"currentValue":1,"uniqueID":"game_level"})").currentValue, 1);
  EXPECT_EQ(Json::Load<StoredInt>("").uniqueID, "");
  EXPECT_EQ(Json::Load<StoredInt>("{broken").currentValue, 0);
  // Counts over all the loads above: the broken text logs one error, and the empty text logs none.
  EXPECT_EQ(Debug::Count(LogType::Error), 1u);
}

TEST_F(JsonTest, ParsedValuesWorkLikeText) {
  Record r;
  engine::JsonValue value = Json::ToValue(r);
  ASSERT_TRUE(value.is_object());
  // An object sorted by key would begin with "counts" instead.
  EXPECT_EQ(value.begin().key(), "currentValue");  // declaration order kept
  EXPECT_EQ(value["ticks"].get<std::int64_t>(), 630000000000000123);
  // Also shows that the float is held in a form that prints as 0.1, as in the written text.
  EXPECT_EQ(value.dump(), Json::ToJson(r));

  Record other;
  // Makes the target differ from the source first, so an overlay that did nothing would be
  // noticed.
  other.currentValue = 9;
  other.numbers.clear();
  EXPECT_TRUE(Json::Overlay(value, other));
  EXPECT_EQ(Json::ToJson(other), Json::ToJson(r));
  // Values built in code (not parsed) hold non-negative integers as signed ones.
  Numbers n;
  // The nested braces form an object with members u and i. The signed 5 has to be accepted by an
  // unsigned eight-bit field.
  EXPECT_TRUE(Json::Overlay(engine::JsonValue{{"u", 5}, {"i", -2}}, n));
  EXPECT_EQ(n.u, 5);
  EXPECT_EQ(n.i, -2);
  EXPECT_FALSE(Json::Overlay(engine::JsonValue::array(), n));
}

TEST_F(JsonTest, MathTypesAreObjects) {
  Shape s;
  s.curve.AddKey(0, 0);
  s.curve.AddKey(1, 2);
  std::string text = Json::ToJson(s);
  // Checks the beginning alone, because each curve key has more members after its value.
  EXPECT_TRUE(text.starts_with(R"({"position":{"x":1,"y":2.5,"z":-3},"rotation":{"x":0,"y":0,"z":0,"w":1},)"
                               R"("tint":{"r":1,"g":0.5,"b":0,"a":1},"curve":{"keys":[{"time":0,"value":0,)"))
      << text;
  Shape back;
  // Clears what the overlay must restore; the default position of a Shape already equals the one
  // in the text and would hide a failed read.
  back.curve = {};
  back.position = {};
  ASSERT_TRUE(Json::Overlay(text, back));
  EXPECT_EQ(Json::ToJson(back), text);
  EXPECT_EQ(back.curve.length(), 2);
  EXPECT_FLOAT_EQ(back.curve.Evaluate(1), 2.0f);
  // Vectors merge like any nested record: y changes and x keeps its 1.
  EXPECT_TRUE(Json::Overlay(R"({"position":{"y":9}})", back));
  EXPECT_EQ(back.position.x, 1.0f);
  EXPECT_EQ(back.position.y, 9.0f);
}

}  // namespace
