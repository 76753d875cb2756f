#pragma once
// Facts about the running application and device. They come from
// content/settings/application.json (read on first use) and can be replaced by setters (the
// host's --data-dir, tests).
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform : int { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2 };

/// The device's language. Numbered like the publisher SDK's language list, which follows it.
enum class SystemLanguage : int {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Hugarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

class Application {
 public:
  static const std::string& version();
  static const std::string& productName();
  /// The store identifier (package name), e.g. "com.wexlor.chaincrawl".
  static const std::string& identifier();
  /// Stable per device: the settings' value, or an id made once and kept in the data folder.
  static const std::string& deviceUniqueIdentifier();
  static const std::string& deviceModel();
  static SystemLanguage systemLanguage();
  /// The language's name, e.g. "English", "Russian".
  static std::string_view systemLanguageName();
  /// The device locale's two-letter language code, e.g. "en", "hi" (also for Unknown).
  static const std::string& systemLanguageCode();
  static RuntimePlatform platform();
  static bool isMobilePlatform();
  static constexpr bool isEditor() { return false; }
  /// Frames per second the host aims for; -1 is the platform default.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// The folder of shipped content (scenes, prefabs, data, settings): the repository's content/
  /// folder, found next to or above the executable or the working folder, else the content
  /// folder of the source tree the build was configured from.
  static const std::string& contentPath();
  /// The folder for saved data: --data-dir, else $XDG_DATA_HOME/chaincrawl, else
  /// ~/.local/share/chaincrawl. Created when first asked for.
  static const std::string& persistentDataPath();

  static void SetContentPath(std::string path);
  static void SetPersistentDataPath(std::string path);
  /// Makes a fresh empty folder under the temporary folder and uses it as the persistent data
  /// path; returns it. The folder is removed when the process ends. For tests.
  static std::string UseTemporaryDataPath();

  static void SetVersion(std::string value);
  static void SetProductName(std::string value);
  static void SetIdentifier(std::string value);
  static void SetDeviceUniqueIdentifier(std::string value);
  static void SetDeviceModel(std::string value);
  /// A language code or locale ("ru", "pt_BR.UTF-8") or a name ("Russian").
  static void SetSystemLanguage(std::string_view codeOrName);
  static void SetPlatform(RuntimePlatform value);

  /// Reads the settings file (normally contentPath()/settings/application.json) over the
  /// built-in defaults. A missing or bad file logs an error and keeps the defaults.
  static void LoadSettings(const std::string& file);
  /// Forgets every setting and path; the next use reads the settings file again.
  static void Reset();

  static std::string_view PlatformName(RuntimePlatform value);
  static std::string_view LanguageName(SystemLanguage value);
};

}  // namespace engine
