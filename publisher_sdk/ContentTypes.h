#pragma once
// The publisher SDK's content types; the host calls this before content is loaded.

namespace HalvoraSpace {

void RegisterContentTypes();

}  // namespace HalvoraSpace
