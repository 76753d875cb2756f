#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlacementWalk.h"
#include "platform/engine/SceneInternal.h"

namespace engine {

namespace {
using placement::SafeDivide;
}  // namespace

// Most transforms of a stage neither turn nor scale (folders, controllers, spline holders): a
// local pose with an exactly identity rotation and an exactly unit scale maps a point by a plain
// translation. The fast paths below give bit for bit what the full formulas give for such a
// pose (rotating by the identity and scaling by one multiply by exact ones and add exact zeros),
// so they change speed only. The world values are worked out by walking up the parents each
// call (no cache: content and tests write the local fields directly at any time). Dividing by a
// scale of exactly one is skipped for the same reason: x / 1 is x, bit for bit.
namespace {
using placement::Unrotated;
using placement::Unscaled;

bool Plain(const Transform* t) { return Unrotated(t->localRotation) && Unscaled(t->localScale); }
/// A point from t's local space into the space above it.
Vector3 OutOf(const Transform* t, bool plain, Vector3 p) {
  return placement::OutOf(t->localPosition, t->localRotation, t->localScale, plain, p);
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = local;
  for (const Transform* t = this; t; t = t->parent()) p = OutOf(t, Plain(t), p);
  return p;
}

void Transform::TransformPoints(Vector3* points, int count) const {
  for (const Transform* t = this; t; t = t->parent()) {
    const bool plain = Plain(t);
    for (int i = 0; i < count; ++i) points[i] = OutOf(t, plain, points[i]);
  }
}

namespace {
/// A point from the space above `t` into t's local space.
Vector3 IntoLocal(const Transform* t, Vector3 inParent) {
  const bool unscaled = Unscaled(t->localScale);
  if (Unrotated(t->localRotation) && unscaled) return inParent - t->localPosition;
  const Vector3 turned = Quaternion::Inverse(t->localRotation) * (inParent - t->localPosition);
  return unscaled ? turned : SafeDivide(turned, t->localScale);
}

/// Collects `t` and its ancestors, nearest first, up to 64 of them; returns how many, and in
/// `above` the first transform left out (nullptr when the chain reached the root).
int Ancestry(const Transform* t, const Transform* (&chain)[64], const Transform*& above) {
  int n = 0;
  for (; t && n < 64; t = t->parent()) chain[n++] = t;
  above = t;
  return n;
}
}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // From the root down, as the recursive form (the parent's answer taken into this space) goes.
  const Transform* chain[64];
  const Transform* rest = nullptr;
  const int n = Ancestry(this, chain, rest);
  Vector3 p = rest ? rest->InverseTransformPoint(world) : world;
  for (int i = n; i-- > 0;) p = IntoLocal(chain[i], p);
  return p;
}

Vector3 Transform::TransformVector(Vector3 local) const {
  Vector3 v = local;
  for (const Transform* t = this; t; t = t->parent())
    if (!Unrotated(t->localRotation) || !Unscaled(t->localScale)) v = t->localRotation * Vector3::Scale(t->localScale, v);
  return v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  Transform* par = parent();
  Vector3 inParent = par ? par->InverseTransformVector(world) : world;
  if (Unrotated(localRotation) && Unscaled(localScale)) return inParent;
  return SafeDivide(Quaternion::Inverse(localRotation) * inParent, localScale);
}

Vector3 Transform::position() const {
  Transform* par = parent();
  return par ? par->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  Transform* par = parent();
  localPosition = par ? par->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  // The product is taken from the root down, as the recursive form (parent's world rotation
  // times the local one) takes it, so the rounding is the same.
  const Transform* chain[64];
  int n = 0;
  const Transform* t = this;
  for (; t && n < 64; t = t->parent()) chain[n++] = t;
  if (t) {
    // Deeper than 64 levels: the rest of the chain by the recursive form.
    Quaternion above = t->rotation();
    for (int i = n; i-- > 0;)
      if (!Unrotated(chain[i]->localRotation)) above = above * chain[i]->localRotation;
    return above;
  }
  Quaternion q = chain[n - 1]->localRotation;
  for (int i = n - 1; i-- > 0;)
    if (!Unrotated(chain[i]->localRotation)) q = Unrotated(q) ? chain[i]->localRotation : q * chain[i]->localRotation;
  return q;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
  // SetPosition then SetRotation in one walk up the parents: setting the local position does not
  // change the parents, so the parents' world rotation is the one SetRotation would read. Both
  // values are worked out from the root down, each in the order its own function takes.
  Transform* par = parent();
  if (!par) {
    localPosition = p;
    localRotation = r;
    return;
  }
  const Transform* chain[64];
  const Transform* rest = nullptr;
  const int n = Ancestry(par, chain, rest);
  if (rest) {
    SetPosition(p);
    SetRotation(r);
    return;
  }
  // From the root down (PlacementWalk.h).
  placement::Walk walk(p, chain[n - 1]->localRotation);
  for (int i = n; i-- > 0;) walk.Step(chain[i]->localPosition, chain[i]->localRotation, chain[i]->localScale, i == n - 1);
  localPosition = walk.point;
  localRotation = walk.LocalRotation(r);
}

void Transform::SetRotation(Quaternion world) {
  Transform* par = parent();
  if (!par) {
    localRotation = world;
    return;
  }
  const Quaternion above = par->rotation();
  localRotation = Unrotated(above) ? world : Quaternion::Inverse(above) * world;
}

Vector3 Transform::lossyScale() const {
  Transform* par = parent();
  return par ? Vector3::Scale(par->lossyScale(), localScale) : localScale;
}

void Transform::SetForward(Vector3 direction) {
  if (direction.sqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(direction, Vector3::up));
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
  if (relativeTo == Space::World) SetPosition(position() + delta);
  else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) localRotation = localRotation * r;
  else SetRotation(r * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 d = worldPoint - position();
  if (d.sqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (!self) return;
  GameObject* target = newParent ? newParent->gameObject() : nullptr;
  if (target == self->parent() && (target || self->IsLive())) return;
  for (GameObject* g = target; g; g = g->parent()) {
    if (g == self) {
      Debug::LogError("SetParent: '" + self->name + "' cannot become a child of itself or of its children.");
      return;
    }
  }
  // A kept world pose is worked out in the old place. The object joins its new parent without
  // callbacks; its transforms hear of the move (a rect transform re-places itself by its
  // anchors), then the kept world pose is set, and only then is it activated there, so the
  // OnEnable calls made there already see the final placement.
  Vector3 lp = localPosition;
  Quaternion lr = localRotation;
  Vector3 ls = localScale;
  if (worldPositionStays) {
    Transform* par = target ? target->transform() : nullptr;
    lp = par ? par->InverseTransformPoint(position()) : position();
    lr = par ? Quaternion::Inverse(par->rotation()) * rotation() : rotation();
    ls = par ? SafeDivide(lossyScale(), par->lossyScale()) : lossyScale();
  }
  int sceneHandle = self->scene().GetHandle();
  if (IsRect()) GameObject::NoteUiChange();
  std::unique_ptr<GameObject> owned = self->DetachFromParent();
  if (!owned) {
    Debug::LogError("SetParent: '" + self->name + "' is a template root; instantiate it instead.");
    return;
  }
  if (target) {
    target->LinkChild(std::move(owned), target->childCount());
  } else {
    int h = sceneHandle ? sceneHandle : SceneAccess::ActiveOrDefault();
    SceneAccess::Roots(h).push_back(std::move(owned));
    SceneAccess::Attach(self, h);
  }
  self->NotifyTransformsParentChanged();
  if (worldPositionStays) {
    localPosition = lp;
    localRotation = lr;
    localScale = ls;
  }
  SceneAccess::Refresh(self);
  self->NotifyBehavioursParentChanged();
}

Transform* Transform::root() const {
  GameObject* g = gameObject();
  while (g && g->parent()) g = g->parent();
  return g ? g->transform() : nullptr;
}

size_t Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(size_t index) const {
  GameObject* c = gameObject() ? gameObject()->GetChild(index) : nullptr;
  return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* c = gameObject() ? gameObject()->FindChild(path) : nullptr;
  return c ? c->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  if (!ancestor) return false;
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

namespace {
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject* g) {
  if (g->parent()) return nullptr;  // handled by the caller through the parent
  SceneData* d = SceneAccess::Get(g->scene().GetHandle());
  return d ? &d->roots : nullptr;
}
}  // namespace

size_t Transform::GetSiblingIndex() const {
  GameObject* g = gameObject();
  if (!g) return 0;
  if (GameObject* p = g->parent()) {
    for (size_t i = 0; i < p->childCount(); ++i)
      if (p->GetChild(i) == g) return i;
    return 0;
  }
  if (auto* list = SiblingList(g))
    for (size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].get() == g) return i;
  return 0;
}

void Transform::SetSiblingIndex(size_t index) {
  GameObject* g = gameObject();
  if (!g) return;
  std::vector<std::unique_ptr<GameObject>>* list =
      g->parent() ? &g->parent()->children : SiblingList(g);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == g; });
  if (it == list->end()) return;
  if (IsRect()) GameObject::NoteUiChange();
  std::unique_ptr<GameObject> owned = std::move(*it);
  list->erase(it);
  index = std::min(index, list->size());
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
  if (GameObject* p = g->parent()) p->transform()->OnTransformChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

int Transform::hierarchyDepth() const {
  int n = 0;
  for (Transform* t = parent(); t; t = t->parent()) ++n;
  return n;
}

void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

}  // namespace engine
