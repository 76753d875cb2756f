#pragma once
// Registers the studio packages' components (the rate popup marker, the safe-area layout and its
// view) so content files can place them. The host calls it before content is loaded.

namespace Wexlor {

void RegisterContentTypes();

}  // namespace Wexlor
