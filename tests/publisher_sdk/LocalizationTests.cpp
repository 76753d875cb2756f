/*
 * Checks how localisation rows become the text a caller sees: the tests feed parsed JSON rows to
 * Setup, which also settles the current language, and then read texts back by key. The table, the
 * language and the not-found flag are static state, so a test sets the system language first,
 * calls Setup next and only then looks texts up. The fixture resets the fake Java side and the
 * captured log before each test, while the localisation state stays until the next Setup.
 */
#include "publisher_sdk/HalvoraLocalization.h"

#include <gtest/gtest.h>

#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"

using engine::bridge::FakeJava;
using HalvoraSpace::HalvoraLanguages;
using HalvoraSpace::HalvoraLocalization;
using HalvoraSpace::LocalizationData;

namespace {

// Unreadable JSON marks the test as failed but does not stop it; the caller then gets an empty
// list.
std::vector<LocalizationData> Rows(const std::string& json) {
  std::vector<LocalizationData> rows;
  engine::JsonReader reader;
  std::optional<engine::JsonValue> value = engine::Json::Parse(json);
  EXPECT_TRUE(value.has_value());
  if (value) reader.Read(*value, rows);
  return rows;
}

// In this raw string the JSON text holds two backslashes before n, so a parsed row contains a
// backslash and the letter n, not a line break. The line breaks and tabs expected below are
// therefore made by the localisation code.
const char* Table = R"([{"code":"greet","en":"Hi {1}\\nthere"},
                        {"code":"k","en":"A","zh":"中","de":""},
                        {"code":"k","en":"B"},
                        {"code":"all","en":"{1}-{2}-{3}-{4}-{5}\\t{1}","ru":"Привет {2}","hi":"नमस्ते"}])";

class LocalizationTests : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeJava::Reset();
    engine::Debug::ClearCapture();
  }
  engine::TestWorld world;
};

}  // namespace

TEST_F(LocalizationTests, PlaceholdersEscapesAndMissingKeys) {
  engine::Application::SetSystemLanguage("English");
  HalvoraLocalization::Setup(Rows(Table));
  EXPECT_EQ(HalvoraLocalization::currentLanguage, HalvoraLanguages::English);
  EXPECT_EQ(HalvoraLocalization::GetLocalizedText("greet", "Bob"), "Hi Bob\nthere");
  // With no value given the placeholder stays in the text, while the escape is still turned into a
  // line break.
  EXPECT_EQ(HalvoraLocalization::GetLocalizedText("greet"), "Hi {1}\nthere");
  EXPECT_FALSE(HalvoraLocalization::keyNotFound);
  EXPECT_EQ(HalvoraLocalization::GetLocalizedText("k"), "B");  // the later row wins
  // A skipped value leaves its own placeholder and does not shift the later ones, and a
  // placeholder used twice is filled twice.
  EXPECT_EQ(HalvoraLocalization::GetLocalizedText("all", "a", "b", std::nullopt, "d", "e"), "a-b-{3}-d-e\ta");
  EXPECT_EQ(HalvoraLocalization::GetLocalizedText("nope"), "NOT FOUND[nope]");
  EXPECT_TRUE(HalvoraLocalization::keyNotFound);
  EXPECT_TRUE(HalvoraLocalization::NoLocalizationKey("nope"));
  EXPECT_FALSE(HalvoraLocalization::NoLocalizationKey("greet"));
  // The flag describes the latest lookup only: the found key clears what the missing one set.
  EXPECT_EQ(HalvoraLocalization::GetLocalizedText("greet", "x"), "Hi x\nthere");
  EXPECT_FALSE(HalvoraLocalization::keyNotFound);
}

TEST_F(LocalizationTests, DeviceLanguageWithEnglishFallback) {
  struct Case {
    const char* device;
    std::optional<std::string> locale;
    HalvoraLanguages language;
    const char* allText;
    bool warned;
  } cases[] = {
      {"Russian", std::nullopt, HalvoraLanguages::Russian, "Привет b", false},
      {"German", std::nullopt, HalvoraLanguages::German, "a-b-c-d-e\ta", false},  // no German text
      {"Dutch", std::nullopt, HalvoraLanguages::English, "a-b-c-d-e\ta", true},
      // Languages the engine does not know: the Java locale decides between Hindi and English.
      {"hi_IN", std::nullopt, HalvoraLanguages::Hindi, "नमस्ते", false},
      {"xx", std::string("hi"), HalvoraLanguages::Hindi, "नमस्ते", false},
      {"xx", std::nullopt, HalvoraLanguages::English, "a-b-c-d-e\ta", false},
  };
  for (const Case& c : cases) {
    engine::Application::SetSystemLanguage(c.device);
    FakeJava::localeLanguage = c.locale;
    // Cleared for each case, or the warning of the Dutch case would still be found in the cases
    // after it.
    engine::Debug::ClearCapture();
    HalvoraLocalization::Setup(Rows(Table));
    EXPECT_EQ(HalvoraLocalization::currentLanguage, c.language) << c.device;
    EXPECT_EQ(HalvoraLocalization::GetLocalizedText("all", "a", "b", "c", "d", "e"), c.allText) << c.device;
    EXPECT_EQ(engine::Debug::Contains(engine::LogType::Warning,
                                      "Lanugage: Dutch is not supported! Changing to English!"),
              c.warned)
        << c.device;
  }
}

TEST_F(LocalizationTests, ChineseDevicesReadTheZhColumnAndEmptyTextsFallBack) {
  for (const char* device : {"Chinese", "ChineseSimplified", "ChineseTraditional"}) {
    engine::Application::SetSystemLanguage(device);
    HalvoraLocalization::Setup(Rows(R"([{"code":"k","en":"A","zh":"中"}])"));
    EXPECT_EQ(HalvoraLocalization::GetLocalizedText("k"), "中") << device;
  }
  engine::Application::SetSystemLanguage("German");
  // An empty text counts as no text, so the German device gets the English one.
  HalvoraLocalization::Setup(Rows(R"([{"code":"k","en":"A","de":""}])"));
  EXPECT_EQ(HalvoraLocalization::GetLocalizedText("k"), "A");
  // The override works on the loaded table without another Setup; the row has no Japanese text, so
  // English is used again.
  HalvoraLocalization::OverrideLanguage(HalvoraLanguages::Japanese);
  EXPECT_EQ(HalvoraLocalization::GetLocalizedText("k"), "A");
  // A new table replaces the old one whole.
  HalvoraLocalization::Setup({});
  EXPECT_TRUE(HalvoraLocalization::NoLocalizationKey("k"));
}

TEST_F(LocalizationTests, NativeLanguageComesFromTheJavaLocale) {
  engine::Application::SetSystemLanguage("fr");
  EXPECT_EQ(HalvoraLocalization::GetNativeSystemLanguage(), "fr");
  // With the Java method gone the call has nothing to ask, and the answer is an empty string.
  FakeJava::RemoveMethod(FakeJava::Locale, "getDefault");
  EXPECT_EQ(HalvoraLocalization::GetNativeSystemLanguage(), "");
}
