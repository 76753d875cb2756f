#pragma once
// Makes the UI components known to content files ("$type": "Image", ...). The host calls it once
// before content is loaded.

namespace engine {

void RegisterUITypes();

}  // namespace engine
