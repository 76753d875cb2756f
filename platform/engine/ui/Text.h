#pragma once
// A text label. Rich-text tags (<color=...>, <b>, <i>, <size=...>) are kept in `text` as
// written; characterCount counts what would be drawn.
#include <string>
#include <string_view>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  static constexpr std::string_view TypeName = "Text";

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;

  /// Characters drawn: code points of the text, without the rich-text tags when richText is on.
  int characterCount() const;

  void Describe(std::string& out) const override;

  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
    v("richText", richText);
  }
};

}  // namespace engine
