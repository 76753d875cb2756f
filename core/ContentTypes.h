#pragma once
// Registers the content types of the core framework (data assets and components that content
// files name with "$type"). The host calls it before content is loaded.

namespace Core {

void RegisterContentTypes();

}  // namespace Core
