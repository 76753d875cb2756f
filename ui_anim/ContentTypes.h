#pragma once
// Registers the animation kit's components (helpers, starters, animations, the text animator
// holder) so content files can place them with "$type". The host calls it before content is
// loaded.

namespace Features::SimpleAnimation {

void RegisterContentTypes();

}  // namespace Features::SimpleAnimation
