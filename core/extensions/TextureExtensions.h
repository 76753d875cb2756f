#pragma once
// Texture helpers of the game's toolbox. Sizes in pixels; pixel rows run from the bottom left.
#include <memory>

#include "platform/engine/ui/Texture2D.h"

namespace Extensions {

/// A new texture of newWidth x newHeight: the source cropped about its centre to the target's
/// aspect ratio (newWidth / newHeight, in single precision) and scaled with point filtering. A
/// source wider than that ratio keeps its full height and loses equal parts left and right
/// (200 x 100 to 50 x 50 keeps the middle 100 x 100); otherwise it keeps its full width and loses
/// equal parts at the top and bottom. A target size below 1 gives nullptr.
std::unique_ptr<engine::Texture2D> MyResize(const engine::Texture2D& texture2D, int newWidth, int newHeight);

}  // namespace Extensions
