#pragma once
// A text label that shows the publisher table's text of a key in the current language, written
// once when it starts. A key the table does not have keeps the label's own text. Either way the
// text may be turned to lower or upper case.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"

namespace HalvoraSpace {

class HalvoraLocalizationText : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "HalvoraSpace.HalvoraLocalizationText";

  enum class TextTransformation : int { AsIs = 0, ToLower = 1, ToUpper = 2 };

  std::string key;
  TextTransformation textTransformation = TextTransformation::AsIs;
  /// The label written; the Text on the same object when not set.
  engine::Ref<engine::Text> textComponent;

  void Start() override;

  /// `text` in lower or upper case (every letter with a case, not only ASCII), or unchanged.
  static std::string ApplyTransformation(const std::string& text, TextTransformation transformation);

  template <class V>
  void Fields(V& v) {
    v("key", key);
    v("textTransformation", textTransformation);
    v("textComponent", textComponent);
  }
};

}  // namespace HalvoraSpace
