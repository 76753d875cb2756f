/*
 * Forwards the static menu calls to the published provider, looked up afresh on each call, so a
 * destroyed one counts as none. Without a provider, the show, hide and create calls log an error
 * and return, while the order query answers 0. Switching tabs needs no provider, since it works on
 * the shared current tab alone.
 */
#include "core/ui/IMenuUIProvider.h"

#include <string>

#include "platform/engine/Debug.h"

namespace Core::MainMenu {

IMenuUIProvider* IMenuUIProvider::Require(std::string_view operation) {
  IMenuUIProvider* provider = instance.Get();
  if (provider == nullptr)
    engine::Debug::LogError("MenuUIProvider." + std::string(operation) +
                            ": no main menu is set up in this scene; nothing is done.");
  return provider;
}

void IMenuUIProvider::Show() {
  if (auto* p = Require("Show")) p->InternalShow();
}
void IMenuUIProvider::Hide() {
  if (auto* p = Require("Hide")) p->InternalHide();
}

void IMenuUIProvider::SwitchCurrentTab(const std::function<void()>& callback) {
  // The tab is cleared before the chosen one shows, since that one sets itself as current.
  if (MenuTab* tab = CurrentTab()) {
    // During HideTab, CurrentTab still returns this tab unless HideTab itself changes it.
    tab->HideTab();
    currentTab.Reset();
  }
  // Runs even when no tab was current; an empty callback leaves the menu with no current tab.
  if (callback) callback();
}

void IMenuUIProvider::ShowBattleTab() {
  if (auto* p = Require("ShowBattleTab")) p->InternalShowBattleTab();
}
void IMenuUIProvider::HideBattleTab() {
  if (auto* p = Require("HideBattleTab")) p->InternalHideBattleTab();
}
void IMenuUIProvider::CreateTalentsTab() {
  if (auto* p = Require("CreateTalentsTab")) p->InternalCreateTalentsTab();
}
void IMenuUIProvider::ShowTalentsTab() {
  if (auto* p = Require("ShowTalentsTab")) p->InternalShowTalentsTab();
}
void IMenuUIProvider::HideTalentsTab() {
  if (auto* p = Require("HideTalentsTab")) p->InternalHideTalentsTab();
}
void IMenuUIProvider::ShowTalentsUnlock() {
  if (auto* p = Require("ShowTalentsUnlock")) p->InternalShowTalentsUnlock();
}
void IMenuUIProvider::HideTalentsUnlock() {
  if (auto* p = Require("HideTalentsUnlock")) p->InternalHideTalentsUnlock();
}
// Bypasses Require, so asking before a menu is set up logs nothing.
int IMenuUIProvider::GeneralOrder() {
  IMenuUIProvider* p = instance.Get();
  return p ? p->InternalGeneralOrder() : 0;
}

}  // namespace Core::MainMenu
