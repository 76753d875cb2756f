/*
 * Forwards the public calls to the manager's static functions; a show without an argument takes
 * the delayed path.
 */
#include "studio/discord/HalvoraDiscord.h"

#include "studio/discord/HalvoraDiscordManager.h"

namespace Wexlor::HalvoraExternals::Discord {

void HalvoraDiscord::Initialize() { HalvoraDiscordManager::Init(); }
void HalvoraDiscord::Show() { HalvoraDiscordManager::Show(false); }
void HalvoraDiscord::Show(bool showImmediately) { HalvoraDiscordManager::Show(showImmediately); }

}  // namespace Wexlor::HalvoraExternals::Discord
