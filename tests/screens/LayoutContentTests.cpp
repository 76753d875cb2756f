// The layout groups of the shipped UI templates against the rule they lay out by: a group that
// sizes its children along its own axis without sharing out the space left (childControl on,
// childForceExpand off) gives each child its layout size there, which comes from a LayoutElement's
// minimum or preferred value or from a group on the child, and is 0 otherwise; such a child has
// no room and is drawn over its neighbours (as the shop's pack offers were). Children placed in
// the template itself are checked, those of a nested template by that template's root.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/JsonFwd.h"
#include "platform/engine/Json.h"

namespace {

using engine::JsonValue;

const JsonValue* ComponentOf(const JsonValue& object, std::string_view type) {
  if (!object.contains("components")) return nullptr;
  for (const JsonValue& c : object["components"])
    if (c.value("$type", "") == type) return &c;
  return nullptr;
}

/// Whether the object has a layout size along the axis ("Width" or "Height"), or takes no part.
bool HasLayoutSize(const JsonValue& object, const std::string& axis) {
  if (const JsonValue* e = ComponentOf(object, "LayoutElement")) {
    if (e->value("ignoreLayout", false)) return true;
    if (e->value("min" + axis, -1.0) > 0 || e->value("preferred" + axis, -1.0) > 0) return true;
  }
  for (const char* group : {"HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup"})
    if (ComponentOf(object, group)) return true;
  return false;
}

/// The child as its parent's group sees it: a nested template stands for its root.
std::optional<JsonValue> Resolve(const JsonValue& child) {
  if (!child.contains("$prefab")) return child;
  std::string file = child["$prefab"].get<std::string>();
  if (!file.ends_with(".json")) file += ".json";
  return engine::ContentLoader::ReadJson(file);
}

void Check(const JsonValue& object, const std::string& path, std::vector<std::string>& unsized, int& groups) {
  const std::string here = path + "/" + object.value("name", std::string("?"));
  for (const auto& [type, axis] : {std::pair{"VerticalLayoutGroup", "Height"}, std::pair{"HorizontalLayoutGroup", "Width"}}) {
    const JsonValue* g = ComponentOf(object, type);
    if (g == nullptr) continue;
    ++groups;
    if (!object.contains("children")) continue;
    const std::string name = axis;
    if (!g->value("childControl" + name, true) || g->value("childForceExpand" + name, true)) continue;
    for (const JsonValue& child : object["children"]) {
      std::optional<JsonValue> seen = Resolve(child);
      if (!seen) {
        unsized.push_back(here + ": a nested template that cannot be read");
        continue;
      }
      if (!HasLayoutSize(*seen, name))
        unsized.push_back(here + "/" + seen->value("name", std::string("?")) + " (" + name + ")");
    }
  }
  if (object.contains("children"))
    for (const JsonValue& child : object["children"])
      if (!child.contains("$prefab")) Check(child, here, unsized, groups);
}

TEST(LayoutContent, EveryChildALayoutGroupSizesWithoutSharingHasASizeAlongItsAxis) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(engine::ContentLoader::Root()) / "prefabs";
  std::vector<std::string> unsized;
  int groups = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    const std::string relative = fs::relative(entry.path(), engine::ContentLoader::Root()).string();
    std::optional<JsonValue> json = engine::ContentLoader::ReadJson(relative);
    ASSERT_TRUE(json.has_value()) << relative;
    Check(*json, relative, unsized, groups);
  }
  EXPECT_GT(groups, 5) << "the templates and their groups were found";
  EXPECT_TRUE(unsized.empty()) << [&] {
    std::string all;
    for (const std::string& u : unsized) all += "\n  " + u;
    return "children without a layout size:" + all;
  }();
}

}  // namespace
