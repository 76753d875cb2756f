/*
 * Forwards each call to HalvoraCrossPromoManager and keeps no state; Show() equals Show(false),
 * the delayed form.
 */
#include "studio/crosspromo/HalvoraCrossPromo.h"

#include "studio/crosspromo/HalvoraCrossPromoManager.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

void HalvoraCrossPromo::Initialize() { HalvoraCrossPromoManager::Init(); }
void HalvoraCrossPromo::Show() { HalvoraCrossPromoManager::Show(false); }
void HalvoraCrossPromo::Show(bool showImmediately) { HalvoraCrossPromoManager::Show(showImmediately); }

}  // namespace Wexlor::HalvoraExternals::CrossPromo
