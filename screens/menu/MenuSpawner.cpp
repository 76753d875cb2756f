/*
 * Passes the scene's manual start on to the menu provider.
 */
#include "screens/menu/MenuSpawner.h"

#include "core/ui/IMenuUIProvider.h"

namespace Core::MainMenu {

void MenuSpawner::ManualStart() { IMenuUIProvider::Show(); }

}  // namespace Core::MainMenu
