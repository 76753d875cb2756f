#include "app/AutoplayLookup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace app {

namespace {
std::vector<AutoplayLookup*>& Alive() {
  static std::vector<AutoplayLookup*> alive;
  return alive;
}
}  // namespace

AutoplayLookup::AutoplayLookup(std::string_view name, int retryFrames, int heldRetryFrames, Kind kind)
    : name_(name), retryFrames_(retryFrames), heldRetryFrames_(heldRetryFrames), kind_(kind) {
  Alive().push_back(this);
}

AutoplayLookup::AutoplayLookup(const AutoplayLookup& other)
    : AutoplayLookup(other.name_, other.retryFrames_, other.heldRetryFrames_, other.kind_) {}

AutoplayLookup& AutoplayLookup::operator=(const AutoplayLookup& other) {
  if (this == &other) return *this;
  name_ = other.name_;
  retryFrames_ = other.retryFrames_;
  heldRetryFrames_ = other.heldRetryFrames_;
  kind_ = other.kind_;
  Reset();
  return *this;
}

AutoplayLookup::~AutoplayLookup() {
  auto& alive = Alive();
  alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
}

bool AutoplayLookup::Due(int frame) const {
  engine::GameObject* held = held_.Get();
  if (held != nullptr && held->activeInHierarchy()) return false;
  const int wait = held != nullptr ? heldRetryFrames_ : retryFrames_;
  // A frame count that went back (a world reset between runs) searches at once.
  return !(frame < nextSearchFrame_ && nextSearchFrame_ - frame <= wait);
}

void AutoplayLookup::Take(engine::GameObject* found, int frame) {
  // The next search falls on the next multiple of the wait, so lookups with the same waits
  // search in the same frames whenever their calls came (one walk serves them all).
  const int wait = std::max(1, held_.Get() != nullptr ? heldRetryFrames_ : retryFrames_);
  nextSearchFrame_ = (frame / wait + 1) * wait;
  searchedFrame_ = frame;
  searchedFound_ = found != nullptr;
  searchedUi_ = engine::GameObject::UiChanges();
  // A watched "UI" object that turns out to be a world object is searched for like any other
  // from then on (its showing and hiding do not move the UI count).
  if (kind_ == Kind::Ui && found != nullptr && !found->transform()->IsRect()) {
    engine::Debug::LogWarning("Autoplay: '" + std::string(name_) + "' is not a UI object; it is looked for by walks.");
    kind_ = Kind::Any;
  }
  if (found != nullptr) held_ = found;
}

void AutoplayLookup::SearchDue(int frame) {
  // The due lookups are gathered first and their results handed out after the walk: nothing
  // runs during the walk, so the scenes cannot change under it. A path ("a/b") is searched on
  // its own, as Find does it.
  static std::vector<AutoplayLookup*> due;
  static std::vector<std::string_view> names;
  static std::vector<engine::GameObject*> found;
  due.clear();
  names.clear();
  for (AutoplayLookup* lookup : Alive()) {
    if (!lookup->Due(frame) || lookup->searchedFrame_ == frame) continue;
    // Nothing on the UI opened, closed or moved since this lookup's last search: it would find
    // the same (an object held but hidden stays hidden; nothing else of that name showed).
    if (lookup->kind_ == Kind::Ui && lookup->searchedFrame_ >= 0 && lookup->searchedUi_ == engine::GameObject::UiChanges()) {
      lookup->Take(lookup->searchedFound_ ? lookup->held_.Get() : nullptr, frame);
      continue;
    }
    if (lookup->name_.find('/') != std::string_view::npos) {
      lookup->Take(engine::GameObject::Find(lookup->name_), frame);
      continue;
    }
    due.push_back(lookup);
    names.push_back(lookup->name_);
  }
  found.assign(names.size(), nullptr);
  engine::GameObject::FindEach(names, found);
  for (size_t i = 0; i < due.size(); ++i) due[i]->Take(found[i], frame);
}

engine::GameObject* AutoplayLookup::Get() {
  engine::GameObject* held = held_.Get();
  if (held != nullptr && held->activeInHierarchy()) return held;
  const int frame = engine::Time::frameCount();
  if (searchedFrame_ != frame) {
    if (!Due(frame)) return nullptr;
    SearchDue(frame);
  }
  // Searched in this frame (by this call or an earlier lookup's): what the walk found, if it is
  // still active now.
  engine::GameObject* found = searchedFound_ ? held_.Get() : nullptr;
  return found != nullptr && found->activeInHierarchy() ? found : nullptr;
}

void AutoplayLookup::Reset() {
  held_ = engine::Ref<engine::GameObject>{};
  nextSearchFrame_ = 0;
  searchedFrame_ = -1;
  searchedFound_ = false;
}

}  // namespace app
