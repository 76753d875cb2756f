/*
 * Hands each UI component class to TypeRegistry as a template argument, so the class must be fully
 * defined here, which is what the list of component headers provides. The function holds no state
 * and does nothing else. A component added to this set needs its header included as well as its
 * own registration line.
 */
#include "platform/engine/ui/UITypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {

void RegisterUITypes() {
  TypeRegistry::RegisterComponent<RectTransform>();
  TypeRegistry::RegisterComponent<Canvas>();
  TypeRegistry::RegisterComponent<CanvasGroup>();
  TypeRegistry::RegisterComponent<Image>();
  TypeRegistry::RegisterComponent<RawImage>();
  TypeRegistry::RegisterComponent<Text>();
  TypeRegistry::RegisterComponent<Button>();
  TypeRegistry::RegisterComponent<Toggle>();
  // ToggleGroup and the horizontal and vertical layout groups have no header named after them
  // above; their definitions arrive through the other includes.
  TypeRegistry::RegisterComponent<ToggleGroup>();
  TypeRegistry::RegisterComponent<Slider>();
  TypeRegistry::RegisterComponent<ScrollRect>();
  TypeRegistry::RegisterComponent<HorizontalLayoutGroup>();
  TypeRegistry::RegisterComponent<VerticalLayoutGroup>();
  TypeRegistry::RegisterComponent<GridLayoutGroup>();
  TypeRegistry::RegisterComponent<ContentSizeFitter>();
  TypeRegistry::RegisterComponent<LayoutElement>();
}

}  // namespace engine
