#pragma once
// The publisher's text table: texts by key and language, from the publisher configuration.
// The language follows the device, with English for anything the table does not support.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/HalvoraLanguages.h"

namespace HalvoraSpace {

/// One row of the configuration's "localization" array: a key and its text per language column.
struct LocalizationData {
  std::string code;
  std::string ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;

  template <class V>
  void Fields(V& v) {
    v("code", code);
    v("ar", ar);
    v("de", de);
    v("en", en);
    v("fr", fr);
    v("hi", hi);
    v("it", it);
    v("jp", jp);
    v("ko", ko);
    v("pt", pt);
    v("ru", ru);
    v("sp", sp);
    v("tr", tr);
    v("zh", zh);
  }
};

class HalvoraLocalization {
 public:
  using Value = std::optional<std::string>;

  /// Replaces the table with `rows` and picks the device language again.
  static void Setup(const std::vector<LocalizationData>& rows);

  /// The text of `key` in the current language (English when it has none there), with "{1}" to
  /// "{5}" replaced by the values that are given and the escapes "\n" and "\t" turned into a line
  /// break and a tab. "NOT FOUND[key]" when the table has no such key.
  static std::string GetLocalizedText(const std::string& key, const Value& val1 = std::nullopt,
                                      const Value& val2 = std::nullopt,
                                      const Value& val3 = std::nullopt,
                                      const Value& val4 = std::nullopt,
                                      const Value& val5 = std::nullopt);

  static void OverrideLanguage(HalvoraLanguages language) { currentLanguage = language; }
  static bool NoLocalizationKey(const std::string& key) { return !localizationTexts.contains(key); }
  /// The device locale's language code ("en", "hi", ...), from the Java side; "" when unknown.
  static std::string GetNativeSystemLanguage();

  static inline HalvoraLanguages currentLanguage = HalvoraLanguages::English;
  static inline std::map<std::string, std::map<HalvoraLanguages, std::string>> localizationTexts;
  static inline const std::vector<HalvoraLanguages> supportedLanguages = {
      HalvoraLanguages::Arabic,     HalvoraLanguages::German,   HalvoraLanguages::English,
      HalvoraLanguages::French,     HalvoraLanguages::Italian,  HalvoraLanguages::Japanese,
      HalvoraLanguages::Korean,     HalvoraLanguages::Portuguese, HalvoraLanguages::Russian,
      HalvoraLanguages::Spanish,    HalvoraLanguages::Turkish,  HalvoraLanguages::Chinese,
      HalvoraLanguages::ChineseTraditional, HalvoraLanguages::ChineseSimplified,
      HalvoraLanguages::Hindi,
  };
  static inline bool keyNotFound = false;
};

}  // namespace HalvoraSpace
