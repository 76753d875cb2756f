/*
 * Builds the text table from configuration rows and answers lookups in it. Setup picks the
 * language and then fills the table; both live in statics, so a lookup before the first Setup
 * finds no key. A lookup chooses the text, fills the placeholders, turns the escapes, and leaves
 * its hit or miss in keyNotFound for the caller to read before the next lookup.
 */
#include "publisher_sdk/HalvoraLocalization.h"

#include <algorithm>
#include <string_view>

#include "platform/bridge/JavaClass.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace HalvoraSpace {

namespace {

// `from` must not be empty, or the search would match forever. It resumes behind the inserted
// text, so a value that contains its own placeholder, such as "{1}" given for "{1}", does not
// loop.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void HalvoraLocalization::Setup(const std::vector<LocalizationData>& rows) {
  localizationTexts.clear();
  // The cast goes by number, so both enums must number their shared languages alike.
  currentLanguage = static_cast<HalvoraLanguages>(static_cast<int>(engine::Application::systemLanguage()));
  // A device reported as Unknown whose locale code is "hi" gets Hindi; another code, or the "" of
  // a failed Java call, gets English.
  if (currentLanguage == HalvoraLanguages::Unknown) {
    currentLanguage = GetNativeSystemLanguage() == "hi" ? HalvoraLanguages::Hindi : HalvoraLanguages::English;
  }
  if (std::find(supportedLanguages.begin(), supportedLanguages.end(), currentLanguage) ==
      supportedLanguages.end()) {
    engine::Debug::LogWarning("Lanugage: " + std::string(LanguageName(currentLanguage)) +
                              " is not supported! Changing to English!");
    currentLanguage = HalvoraLanguages::English;
  }
  for (const LocalizationData& row : rows) {
    using L = HalvoraLanguages;
    // A repeated code replaces the earlier row whole. The one zh column serves all three Chinese
    // values.
    localizationTexts[row.code] = {
        {L::Arabic, row.ar},     {L::German, row.de},   {L::English, row.en},
        {L::French, row.fr},     {L::Italian, row.it},  {L::Japanese, row.jp},
        {L::Korean, row.ko},     {L::Portuguese, row.pt}, {L::Russian, row.ru},
        {L::Spanish, row.sp},    {L::Turkish, row.tr},  {L::Chinese, row.zh},
        {L::ChineseTraditional, row.zh}, {L::ChineseSimplified, row.zh}, {L::Hindi, row.hi},
    };
  }
}

std::string HalvoraLocalization::GetLocalizedText(const std::string& key, const Value& val1,
                                                  const Value& val2, const Value& val3,
                                                  const Value& val4, const Value& val5) {
  keyNotFound = false;
  auto entry = localizationTexts.find(key);
  if (entry == localizationTexts.end()) {
    keyNotFound = true;
    return "NOT FOUND[" + key + "]";
  }
  // A language without a text (absent or empty) answers the English one.
  std::string text;
  auto inLanguage = entry->second.find(currentLanguage);
  if (inLanguage != entry->second.end() && !inLanguage->second.empty()) {
    text = inLanguage->second;
  } else if (auto english = entry->second.find(HalvoraLanguages::English); english != entry->second.end()) {
    text = english->second;
  }
  const Value* values[] = {&val1, &val2, &val3, &val4, &val5};
  for (int i = 0; i < 5; ++i) {
    if (values[i]->has_value()) ReplaceAll(text, "{" + std::to_string(i + 1) + "}", **values[i]);
  }
  // Runs after the values are in, so escapes inside a value are turned too.
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\\t", "\t");
  return text;
}

std::string HalvoraLocalization::GetNativeSystemLanguage() {
  try {
    engine::bridge::JavaClass locale("java.util.Locale");
    engine::bridge::JavaObject current(locale.CallStatic<engine::bridge::JavaObjectRef>("getDefault"));
    return current.Call<std::string>("getLanguage");
  } catch (const engine::bridge::JavaException& e) {
    engine::Debug::Log(e.what());
    return "";
  }
}

}  // namespace HalvoraSpace
