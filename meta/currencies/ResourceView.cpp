/*
 * Each setter writes its own part, so a view may lack the other.
 */
#include "meta/currencies/ResourceView.h"

void ResourceView::SetIcon(const engine::Sprite& sprite) {
  if (icon) icon->sprite = sprite;
}

void ResourceView::SetText(const std::string& text) {
  if (infoText) infoText->text = text;
}
