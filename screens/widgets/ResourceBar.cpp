/*
 * Draws the balance once on enable, then redraws from the value carried by each change event until
 * disabled. Subscribe, Unsubscribe and Redraw are virtual, so a subclass can replace each step.
 */
#include "screens/widgets/ResourceBar.h"

#include <cmath>
#include <limits>

#include "core/extensions/NumberExtensions.h"
#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "platform/engine/GameObject.h"

using ::Infrastructure::Services::Service;

void ResourceBar::Show() {
  if (engine::Transform* c = content.Get()) c->gameObject()->SetActive(true);
}

void ResourceBar::Hide() {
  if (engine::Transform* c = content.Get()) c->gameObject()->SetActive(false);
}

void ResourceBar::OnEnable() {
  // Must be set before Subscribe, which uses the pointer unchecked.
  resourcesData = &Service::Get<ResourcesData>();
  Redraw(resourcesData->GetValue(consumableType));
  Subscribe();
}

void ResourceBar::OnDisable() { Unsubscribe(); }

void ResourceBar::Subscribe() {
  valueChanged = resourcesData->OnValueChanged.Subscribe([this](ConsumableType type, float value, const std::string&) {
    if (type == consumableType) Redraw(value);
  });
}

void ResourceBar::Unsubscribe() { valueChanged.Reset(); }

void ResourceBar::Redraw(float value) {
  engine::Text* text = valueText.Get();
  if (text == nullptr) return;
  // Truncated toward zero; a balance beyond the int range is drawn at the range's end.
  double whole = std::isfinite(value) ? std::trunc(static_cast<double>(value)) : 0.0;
  // Clamped as a double, because converting an out-of-range value to int is undefined: 3e9 becomes
  // 2147483647, while 1234.9 arrives here as 1234 and a NaN or infinity as 0.
  whole = std::fmin(std::fmax(whole, static_cast<double>(std::numeric_limits<int>::min())),
                    static_cast<double>(std::numeric_limits<int>::max()));
  text->text = Extensions::FormatIntToBigNumber(static_cast<int>(whole));
}
