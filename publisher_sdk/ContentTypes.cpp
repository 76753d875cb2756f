/*
 * Registers the localization text component with the engine's TypeRegistry, for use in content
 * files.
 */
#include "publisher_sdk/ContentTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "publisher_sdk/HalvoraLocalizationText.h"

namespace HalvoraSpace {

void RegisterContentTypes() { engine::TypeRegistry::RegisterComponent<HalvoraLocalizationText>(); }

}  // namespace HalvoraSpace
