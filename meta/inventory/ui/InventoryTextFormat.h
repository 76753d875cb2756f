#pragma once
// Filling the inventory's authored texts ("Level {0}/{1}", "<color=red>{0}</color> / {1}", the
// merge hint with four values): "{n}" takes the n-th value, "{{" and "}}" stand for single
// braces. A placeholder without a value, and anything else in braces, is kept as written, so no
// authored text can fail or throw.
#include <string>
#include <string_view>
#include <vector>

namespace Core::InventorySystem::Inventory::UI {

std::string InventoryTextFormat(std::string_view format, const std::vector<std::string>& values);

}  // namespace Core::InventorySystem::Inventory::UI
