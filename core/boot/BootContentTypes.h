#pragma once
// Makes the boot, ads, audio and UI types of the core known to content files. The host calls it
// once before content is loaded.

namespace Core {

void RegisterBootContentTypes();

}  // namespace Core
