/*
 * Answers questions about the running application: its name and version, device, platform,
 * language and folders. One shared state holds it all; the settings file is read into it at the
 * first getter or setter that needs it, and the platform and language are then derived from the
 * settings. Setters change only this state, so a later LoadSettings or Reset drops what they set.
 * The two folder paths are worked out separately, on first use and without the settings, because
 * finding the settings file needs the content path.
 */
#include "platform/engine/Application.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Json.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

/// The shape of content/settings/application.json.
struct ApplicationSettings {
  // LoadSettings starts from these initial values each time, so they stand when the file cannot be
  // read.
  std::string productName = "Chain Crawl";
  std::string version = "1.0.0";
  std::string identifier = "com.wexlor.chaincrawl";
  std::string deviceModel = "Linux Desktop";
  /// Empty: an id made once and kept in the data folder.
  std::string deviceUniqueIdentifier;
  /// A platform name ("Android", "IPhonePlayer", "LinuxPlayer").
  std::string platform = "Android";
  /// A language code, locale or name; empty: the environment's locale (LC_ALL, LC_MESSAGES, LANG).
  std::string systemLanguage;
  int targetFrameRate = -1;

  template <class V>
  void Fields(V& v) {
    v("productName", productName);
    v("version", version);
    v("identifier", identifier);
    v("deviceModel", deviceModel);
    v("deviceUniqueIdentifier", deviceUniqueIdentifier);
    v("platform", platform);
    v("systemLanguage", systemLanguage);
    v("targetFrameRate", targetFrameRate);
  }
};

struct LanguageInfo {
  SystemLanguage language;
  std::string_view name;
  std::string_view code;
};

// The size must match the rows: a row left out would become an empty entry whose name matches an
// empty language text. The code "zh" stands in three rows, so ParseLanguage settles Chinese before
// it searches by code.
constexpr std::array<LanguageInfo, 42> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh"},
}};

// Changes ASCII letters only, whatever the process locale; other bytes pass through.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The initial values are the answer for an empty text and for the C and POSIX locales.
struct Language {
  SystemLanguage language = SystemLanguage::English;
  std::string code = "en";
};

/// A language name ("Russian"), code ("ru") or locale ("pt_BR.UTF-8", "zh-Hant").
Language ParseLanguage(std::string_view text) {
  std::string lower = Lower(text);
  // Whole names go first, since a name such as "Russian" would otherwise be taken for an unknown
  // code.
  for (const LanguageInfo& info : kLanguages) {
    if (lower == Lower(info.name)) return {info.language, std::string(info.code)};
  }
  // This spelling is accepted as well; without the line it would end as Unknown with the code
  // "hugarian".
  if (lower == "hugarian") return {SystemLanguage::Hungarian, "hu"};
  if (lower.empty() || lower == "c" || lower.starts_with("c.") || lower == "posix") return {};
  // Splits at the first separator only: "pt_BR.UTF-8" gives the code "pt" and the region
  // "br.utf-8". The region keeps its tail, so it is tested by prefix below.
  size_t end = lower.find_first_of("_-.@");
  std::string code = lower.substr(0, end);
  std::string region = end == std::string::npos ? std::string() : lower.substr(end + 1);
  // Script or region picks the variant: "zh-Hant" and "zh_TW" are Traditional, "zh_CN" is
  // Simplified, and a bare "zh" is plain Chinese.
  if (code == "zh") {
    if (region.starts_with("tw") || region.starts_with("hk") || region.starts_with("mo") ||
        region.starts_with("hant")) {
      return {SystemLanguage::ChineseTraditional, code};
    }
    if (region.starts_with("cn") || region.starts_with("sg") || region.starts_with("hans")) {
      return {SystemLanguage::ChineseSimplified, code};
    }
    return {SystemLanguage::Chinese, code};
  }
  // Older and regional codes of the same languages.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> aliases{{
      {"iw", "he"}, {"in", "id"}, {"nb", "no"}, {"nn", "no"}, {"sr", "sh"}, {"hr", "sh"}, {"bs", "sh"},
  }};
  // The alias serves only the search. The result keeps the code as given, so "nb_NO" yields
  // Norwegian with the code "nb".
  std::string_view canonical = code;
  for (const auto& [from, to] : aliases) {
    if (code == from) canonical = to;
  }
  for (const LanguageInfo& info : kLanguages) {
    if (canonical == info.code) return {info.language, code};
  }
  // An unlisted language still reports its code.
  return {SystemLanguage::Unknown, code};
}

Language EnvironmentLanguage() {
  // In order of precedence. The first variable that is set and not empty decides, even if its
  // language turns out to be Unknown.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return ParseLanguage(value);
  }
  return {};
}

// Compares with PlatformName's own spelling, case included, so the names are kept in one place.
RuntimePlatform ParsePlatform(std::string_view name) {
  for (RuntimePlatform p : {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
    if (name == Application::PlatformName(p)) return p;
  }
  Debug::LogError(fmt::format("Application: unknown platform \"{}\"; using Android.", name));
  return RuntimePlatform::Android;
}

/// Walks up from `start` looking for content/settings/application.json.
std::optional<std::string> FindContent(fs::path start) {
  std::error_code ec;
  // A relative start runs out as an empty path, while an absolute one stops at the root, which is
  // its own parent. The error code overload makes a folder that cannot be examined count as having
  // no content instead of throwing.
  for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
    if (fs::exists(dir / "content" / "settings" / "application.json", ec)) return (dir / "content").string();
    if (dir == dir.parent_path()) break;
  }
  return std::nullopt;
}

// An empty path means not worked out yet. dataPathReady says that creating the current data folder
// has been tried, and deviceIdReady that the identifier in the settings is final.
struct State {
  bool loaded = false;
  ApplicationSettings settings;
  RuntimePlatform platform = RuntimePlatform::Android;
  Language language;
  std::optional<std::string> contentPath;
  std::optional<std::string> dataPath;
  bool dataPathReady = false;
  bool deviceIdReady = false;
};

// Built at the first call, so it can be used at any point of start-up.
State& S() {
  static State state;
  return state;
}

/// Folders made by UseTemporaryDataPath, removed when the process that made them ends (a forked
/// child leaves them alone).
struct TemporaryFolders {
  // The process that first calls Temporaries, compared again at destruction.
  pid_t owner = ::getpid();
  std::vector<std::string> paths;
  ~TemporaryFolders() {
    if (::getpid() != owner) return;
    std::error_code ec;
    for (const std::string& p : paths) fs::remove_all(p, ec);
  }
};

TemporaryFolders& Temporaries() {
  static TemporaryFolders folders;
  return folders;
}

// Must follow every fresh read of the settings, since the platform and language getters read these
// derived values and not the settings. An identifier given in the settings counts as ready, so the
// stored one is not consulted.
void Apply(State& s) {
  s.platform = ParsePlatform(s.settings.platform);
  s.language = s.settings.systemLanguage.empty() ? EnvironmentLanguage() : ParseLanguage(s.settings.systemLanguage);
  s.deviceIdReady = !s.settings.deviceUniqueIdentifier.empty();
}

State& Loaded() {
  State& s = S();
  if (!s.loaded) {
    // Set before loading, so that a getter reached during the load does not start it again. An
    // explicit LoadSettings sets it too, and the default file is then not read.
    s.loaded = true;
    Application::LoadSettings(Application::contentPath() + "/settings/application.json");
  }
  return s;
}

// Accepts just the form deviceUniqueIdentifier writes: 32 lowercase hexadecimal digits. Anything
// else in the file is replaced by a new identifier.
bool IsDeviceId(std::string_view id) {
  if (id.size() != 32) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

void Application::LoadSettings(const std::string& file) {
  State& s = S();
  s.loaded = true;
  // Starts from the defaults, so nothing of an earlier file or setter remains. The content and
  // data paths are kept.
  s.settings = ApplicationSettings{};
  std::optional<std::string> text = Files::ReadText(file);
  if (!text) {
    Debug::LogError(fmt::format("Application: settings file \"{}\" not found; using built-in defaults.", file));
  } else {
    Json::Overlay(*text, s.settings, fmt::format("Application: {}: ", file));
  }
  Apply(s);
}

// Forgets the paths as well, so they are worked out anew. The list of temporary folders lies
// outside this state, and those folders are still removed at exit.
void Application::Reset() { S() = State{}; }

// The references returned here point into the shared state: a later setter, LoadSettings or Reset
// changes what they show, so copy a value that has to last.
const std::string& Application::version() { return Loaded().settings.version; }
const std::string& Application::productName() { return Loaded().settings.productName; }
const std::string& Application::identifier() { return Loaded().settings.identifier; }
const std::string& Application::deviceModel() { return Loaded().settings.deviceModel; }
SystemLanguage Application::systemLanguage() { return Loaded().language.language; }
std::string_view Application::systemLanguageName() { return LanguageName(systemLanguage()); }
const std::string& Application::systemLanguageCode() { return Loaded().language.code; }
RuntimePlatform Application::platform() { return Loaded().platform; }
bool Application::isMobilePlatform() { return platform() != RuntimePlatform::LinuxPlayer; }
int Application::targetFrameRate() { return Loaded().settings.targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { Loaded().settings.targetFrameRate = framesPerSecond; }

// An identifier from the settings or the setter wins, then the one stored in the data folder, then
// a new one. Once settled it is kept even if the data path changes, so choose the data path before
// the first call.
const std::string& Application::deviceUniqueIdentifier() {
  State& s = Loaded();
  if (!s.deviceIdReady) {
    s.deviceIdReady = true;
    std::string file = persistentDataPath() + "/device_id";
    std::optional<std::string> stored = Files::ReadText(file);
    if (stored && IsDeviceId(*stored)) {
      s.settings.deviceUniqueIdentifier = *stored;
    } else {
      std::random_device random;
      std::string id;
      // Four numbers of eight digits each, padded with zeros (0xab becomes "000000ab"), give the
      // 32 digits IsDeviceId asks for.
      for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", random());
      s.settings.deviceUniqueIdentifier = id;
      Files::WriteAtomic(file, id);
    }
  }
  return s.settings.deviceUniqueIdentifier;
}

const std::string& Application::contentPath() {
  State& s = S();
  if (!s.contentPath) {
    std::error_code ec;
    // The executable's folder goes before the working folder, so the result does not depend on
    // where the program was started from. If the link cannot be read the path is empty and the
    // search finds nothing.
    std::optional<std::string> found = FindContent(fs::read_symlink("/proc/self/exe", ec).parent_path());
    if (!found) found = FindContent(fs::current_path(ec));
#ifdef CHAINCRAWL_CONTENT_DIR
    // A build folder outside the source tree: the content of the tree it was built from.
    if (!found && fs::exists(fs::path(CHAINCRAWL_CONTENT_DIR) / "settings" / "application.json", ec))
      found = CHAINCRAWL_CONTENT_DIR;
#endif
    if (!found) {
      Debug::LogError("Application: no content folder found next to or above the executable or the working "
                      "folder; using \"content\".");
      found = "content";
    }
    s.contentPath = *found;
  }
  return *s.contentPath;
}

const std::string& Application::persistentDataPath() {
  State& s = S();
  if (!s.dataPath) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable counts only if it holds an absolute path. With XDG_DATA_HOME unset and
    // HOME=/home/user the folder is /home/user/.local/share/chaincrawl; with neither, it is
    // relative to the working folder.
    if (xdg != nullptr && xdg[0] == '/') {
      s.dataPath = std::string(xdg) + "/chaincrawl";
    } else if (home != nullptr && home[0] == '/') {
      s.dataPath = std::string(home) + "/.local/share/chaincrawl";
    } else {
      s.dataPath = "chaincrawl-data";
    }
  }
  if (!s.dataPathReady) {
    // Set before the attempt, so a failure is logged once per path and not at every call. A folder
    // that already exists is no error.
    s.dataPathReady = true;
    std::error_code ec;
    fs::create_directories(*s.dataPath, ec);
    if (ec) {
      Debug::LogError(
          fmt::format("Application: could not create the data folder \"{}\" ({}).", *s.dataPath, ec.message()));
    }
  }
  return *s.dataPath;
}

void Application::SetContentPath(std::string path) { S().contentPath = std::move(path); }

void Application::SetPersistentDataPath(std::string path) {
  State& s = S();
  s.dataPath = std::move(path);
  // The new folder is created at the next persistentDataPath call, not here.
  s.dataPathReady = false;
}

std::string Application::UseTemporaryDataPath() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/chaincrawl-data-XXXXXX";
  // mkdtemp creates the folder and writes its unique name over the X characters in place, so
  // pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    Debug::LogError(fmt::format("Application: could not make a temporary data folder from \"{}\".", pattern));
  } else {
    // Only a folder made here is listed for removal at exit; one given to SetPersistentDataPath is
    // left alone.
    Temporaries().paths.push_back(pattern);
  }
  SetPersistentDataPath(pattern);
  return pattern;
}

// The setters go through Loaded so that the file is read first; otherwise the first getter would
// load it over the value just set.
void Application::SetVersion(std::string value) { Loaded().settings.version = std::move(value); }
void Application::SetProductName(std::string value) { Loaded().settings.productName = std::move(value); }
void Application::SetIdentifier(std::string value) { Loaded().settings.identifier = std::move(value); }
void Application::SetDeviceModel(std::string value) { Loaded().settings.deviceModel = std::move(value); }
void Application::SetDeviceUniqueIdentifier(std::string value) {
  State& s = Loaded();
  s.settings.deviceUniqueIdentifier = std::move(value);
  s.deviceIdReady = true;
}
// An empty text means English here, not the environment's locale as it does in the settings file.
void Application::SetSystemLanguage(std::string_view codeOrName) { Loaded().language = ParseLanguage(codeOrName); }
void Application::SetPlatform(RuntimePlatform value) { Loaded().platform = value; }

std::string_view Application::PlatformName(RuntimePlatform value) {
  switch (value) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
  }
  // Reached only by a value outside the enumerators listed above.
  return "Unknown";
}

std::string_view Application::LanguageName(SystemLanguage value) {
  // Searches by enumerator, so each of the three Chinese rows gives its own name; a language
  // without a row reads "Unknown".
  for (const LanguageInfo& info : kLanguages) {
    if (info.language == value) return info.name;
  }
  return "Unknown";
}

}  // namespace engine
