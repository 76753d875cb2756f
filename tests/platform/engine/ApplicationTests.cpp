/*
 * Checks the process-wide application facts: settings, language, data folder and device
 * identifier. These live in static state, so the fixture resets them around each test and points
 * the data folder at a temporary one. Values come from built-in defaults, a settings file, the
 * environment or a setter, and the tests pin down which source wins. Reset drops what setters gave
 * and reads the sources again, so a test that changes the environment has to call it before
 * looking.
 */
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::Debug;
using engine::LogType;
using engine::RuntimePlatform;
using engine::SystemLanguage;

class ApplicationTest : public ::testing::Test {
 protected:
  // The order matters. The capture is emptied before Reset, so errors logged while settings load
  // are still there for a test to count. The temporary folder is set after Reset, which would
  // otherwise forget it.
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    Application::Reset();
    folder = Application::UseTemporaryDataPath();
  }
  // Reset comes first so that the application lets go of the folder before it is deleted. The
  // error_code overload keeps a failed delete from throwing out of the teardown.
  void TearDown() override {
    Application::Reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // Temporary data folder of the running test, made in SetUp and deleted with its contents in
  // TearDown.
  std::string folder;
};

TEST_F(ApplicationTest, FactsComeFromTheShippedSettings) {
  EXPECT_EQ(Application::contentPath(), std::string(CHAINCRAWL_SOURCE_DIR) + "/content");
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_EQ(Application::productName(), "Chain Crawl");
  EXPECT_EQ(Application::identifier(), "com.wexlor.chaincrawl");
  EXPECT_EQ(Application::deviceModel(), "Linux Desktop");
  // The platform is a setting, not the machine the test runs on: it says Android beside a desktop
  // device model, and isMobilePlatform follows the setting.
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_FALSE(Application::isEditor());
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Debug::Count(LogType::Error), 0u);
}

TEST_F(ApplicationTest, SettingsFileOverlaysDefaultsAndBadFilesKeepThem) {
  std::string file = folder + "/application.json";
  // An assertion, because without the file the checks below would say nothing about overlaying.
  ASSERT_TRUE(engine::Files::WriteAtomic(
      file, R"({"version":"2.3.4","platform":"LinuxPlayer","systemLanguage":"ru_RU.UTF-8","targetFrameRate":30})"));
  Application::LoadSettings(file);
  EXPECT_EQ(Application::version(), "2.3.4");
  EXPECT_EQ(Application::identifier(), "com.wexlor.chaincrawl");  // not in the file: default
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
  EXPECT_EQ(Application::systemLanguageName(), "Russian");
  EXPECT_EQ(Application::targetFrameRate(), 30);
  // A setter called after loading wins over the value from the file.
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);

  ASSERT_TRUE(engine::Files::WriteAtomic(file, R"({"version":)"));
  Application::LoadSettings(file);
  // The version falls back to the default and not to the 2.3.4 loaded before, so a failed load
  // keeps nothing from the previous one.
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Application: " + file + ": Invalid JSON"));

  // Cleared so that the message found below can only come from the missing file.
  Debug::ClearCapture();
  Application::LoadSettings(folder + "/missing.json");
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_TRUE(Debug::Contains(LogType::Error, "not found; using built-in defaults"));
}

TEST_F(ApplicationTest, LanguageFromCodesLocalesAndNames) {
  // The encoding after the dot and the modifier after @ play no part in the match. For Chinese the
  // region decides: TW is traditional, CN simplified, and no region gives the plain entry. The
  // code follows the input even where the language is Unknown, as with hi, and iw is not rewritten
  // to a newer code. Full names are accepted as well, including one misspelt form that maps to
  // Hungarian.
  struct Case {
    const char* input;
    SystemLanguage language;
    const char* code;
    const char* name;
  } cases[] = {
      {"en_US.UTF-8", SystemLanguage::English, "en", "English"},
      {"C.UTF-8", SystemLanguage::English, "en", "English"},
      {"POSIX", SystemLanguage::English, "en", "English"},
      {"ru", SystemLanguage::Russian, "ru", "Russian"},
      {"Russian", SystemLanguage::Russian, "ru", "Russian"},
      {"pt-BR", SystemLanguage::Portuguese, "pt", "Portuguese"},
      {"de_DE@euro", SystemLanguage::German, "de", "German"},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh", "ChineseTraditional"},
      {"zh_CN", SystemLanguage::ChineseSimplified, "zh", "ChineseSimplified"},
      {"zh", SystemLanguage::Chinese, "zh", "Chinese"},
      {"nb_NO", SystemLanguage::Norwegian, "nb", "Norwegian"},
      {"iw_IL", SystemLanguage::Hebrew, "iw", "Hebrew"},
      {"Hugarian", SystemLanguage::Hungarian, "hu", "Hungarian"},
      {"hi_IN", SystemLanguage::Unknown, "hi", "Unknown"},
  };
  for (const Case& c : cases) {
    Application::SetSystemLanguage(c.input);
    EXPECT_EQ(Application::systemLanguage(), c.language) << c.input;
    EXPECT_EQ(Application::systemLanguageCode(), c.code) << c.input;
    EXPECT_EQ(Application::systemLanguageName(), c.name) << c.input;
  }
  // Numbered like the publisher SDK's language list.
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}

TEST_F(ApplicationTest, LanguageFollowsTheEnvironmentWhenTheSettingsGiveNone) {
  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  ::setenv("LANG", "de_DE.UTF-8", 1);
  // The environment is read again on Reset. LC_MESSAGES ranks before LANG, so French wins over
  // German.
  Application::Reset();
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
  ::setenv("LC_ALL", "tr_TR", 1);
  // LC_ALL ranks before both, so Turkish now wins though the other two are still set.
  Application::Reset();
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Turkish);
}

TEST_F(ApplicationTest, PersistentDataFolderDefaultsToTheUsersDataFolderAndIsCreated) {
  // A home inside the test folder keeps the real user's folder untouched and is removed with it.
  std::string home = folder + "/home";
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  // Drops the path set in SetUp; otherwise the default would not be worked out from HOME at all.
  Application::Reset();
  EXPECT_EQ(Application::persistentDataPath(), home + "/.local/share/chaincrawl");
  EXPECT_TRUE(fs::is_directory(home + "/.local/share/chaincrawl"));

  ::setenv("XDG_DATA_HOME", (folder + "/xdg").c_str(), 1);
  Application::Reset();
  EXPECT_EQ(Application::persistentDataPath(), folder + "/xdg/chaincrawl");
  EXPECT_TRUE(fs::is_directory(folder + "/xdg/chaincrawl"));

  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  Application::Reset();
  // A relative XDG_DATA_HOME is ignored, as the base directory convention demands, and the path
  // under HOME is used again.
  EXPECT_EQ(Application::persistentDataPath(), home + "/.local/share/chaincrawl");

  Application::SetPersistentDataPath(folder + "/given/by/data-dir");
  EXPECT_EQ(Application::persistentDataPath(), folder + "/given/by/data-dir");
  // Missing parent folders are created too, not just the last one.
  EXPECT_TRUE(fs::is_directory(folder + "/given/by/data-dir"));
}

TEST_F(ApplicationTest, DeviceIdentifierIsMadeOnceAndKept) {
  std::string id = Application::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(engine::Files::ReadText(folder + "/device_id"), id);
  Application::Reset();
  // The folder must be given back before the identifier is asked for, since Reset forgot it. The
  // same value can then only come from the device_id file.
  Application::SetPersistentDataPath(folder);
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  Application::SetDeviceUniqueIdentifier("dev1");
  EXPECT_EQ(Application::deviceUniqueIdentifier(), "dev1");

  Application::Reset();
  std::string other = Application::UseTemporaryDataPath();
  // The identifier belongs to the data folder: a new, empty folder gets a fresh one.
  EXPECT_NE(Application::deviceUniqueIdentifier(), id);
  // TearDown knows only the fixture's folder, so this second one is deleted here.
  fs::remove_all(other);
}

TEST_F(ApplicationTest, SettersOverrideTheSettings) {
  Application::SetVersion("1.0.3");
  Application::SetProductName("Space Cats: Arena");
  Application::SetIdentifier("com.example.cats");
  Application::SetDeviceModel("Pixel 7");
  Application::SetPlatform(RuntimePlatform::LinuxPlayer);
  Application::SetContentPath("/somewhere/content");
  EXPECT_EQ(Application::version(), "1.0.3");
  EXPECT_EQ(Application::productName(), "Space Cats: Arena");
  EXPECT_EQ(Application::identifier(), "com.example.cats");
  EXPECT_EQ(Application::deviceModel(), "Pixel 7");
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  // Follows from SetPlatform above; there is no separate setter for it here.
  EXPECT_FALSE(Application::isMobilePlatform());
  EXPECT_EQ(Application::contentPath(), "/somewhere/content");
  EXPECT_EQ(Application::PlatformName(RuntimePlatform::IPhonePlayer), "IPhonePlayer");
}

}  // namespace
