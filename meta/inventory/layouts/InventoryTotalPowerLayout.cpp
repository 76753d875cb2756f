/*
 * Keeps a power label in step with TotalPowerService. Each change goes through Redraw to
 * AnimateCounter, which joins the count and the pop in one sequence and runs the tint as a
 * separate tween. currentTotalPower holds the value last asked for, which during a count is ahead
 * of the number on screen.
 */
#include "meta/inventory/layouts/InventoryTotalPowerLayout.h"

#include <memory>

#include "core/extensions/TweenExtensions.h"
#include "meta/power/TotalPowerService.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Features::SimpleAnimation::SimpleAnimationExtensions;

void InventoryTotalPowerLayout::Start() {
  if (engine::Text* t = powerText.Get()) restingColor = t->color;
  // The plain draw also sets currentTotalPower, so the first animated change counts from the real
  // value and not from 0.
  Redraw(false);
  changed = TotalPowerService::OnTotalPowerChanged.Subscribe([this](int, int) { Redraw(true); });
}

void InventoryTotalPowerLayout::OnDestroy() {
  changed.Reset();
  if (animationSequence.IsActive()) animationSequence.Kill();
  if (tint.IsActive()) tint.Kill();
}

void InventoryTotalPowerLayout::Redraw(bool withAnimation) {
  const int power = TotalPowerService::GetTotalPowerValue();
  if (withAnimation) AnimateCounter(power);
  else SetPowerText(power);
  // Set last, because AnimateCounter reads the old value as its starting point.
  currentTotalPower = power;
}

void InventoryTotalPowerLayout::SetPowerText(int power) {
  if (engine::Text* t = powerText.Get()) t->text = std::to_string(power);
}

void InventoryTotalPowerLayout::AnimateCounter(int totalPower) {
  // This is the target of the previous count. If 100 to 120 is still running when 150 arrives,
  // that count is completed at 120 and the new one goes from 120 to 150.
  const int from = currentTotalPower;
  const bool isChanged = totalPower != from;
  // An equal value gives false and so selects the downgrade parts, but isChanged then keeps them
  // from being shown or hidden.
  const bool rise = from < totalPower;
  // Completing the running count hides the parts of the change it showed.
  if (animationSequence.IsActive()) animationSequence.Kill(true);
  tween::Sequence sequence = tween::Sequence::Create();
  engine::Text* text = powerText.Get();
  const InventoryParts& parts = rise ? enableOnUpgrade : enableOnDowngrade;
  if (isChanged) {
    for (const auto& p : parts)
      if (engine::GameObject* go = p.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(go);
    if (text != nullptr) {
      // The tint runs on its own: a later change neither stops nor completes it.
      if (tint.IsActive()) tint.Kill();
      // Not read from the label, which a tint just killed may have left part way to its target.
      const engine::Color start = restingColor;
      const engine::Color target = rise ? upgradeColor : downgradeColor;
      engine::Ref<engine::Text> label = text;
      // Both tween callbacks use this float after the method has returned, so they own it
      // together.
      auto t = std::make_shared<float>(0.0f);
      tween::Tween tw = tween::To([t] { return *t; },
                                  [t, label, start, target](float v) {
                                    *t = v;
                                    if (engine::Text* l = label.Get()) l->color = engine::Color::LerpUnclamped(start, target, v);
                                  },
                                  1.0f, colorChangeTime)
                            .SetTarget(text)
                            .OnComplete([label, start] {
                              // The tween ends on the full target colour; this puts the resting
                              // colour back in one step.
                              if (engine::Text* l = label.Get()) l->color = start;
                            });
      colorChangeCurve.ApplyTo(tw);
      tint = tw;
    }
  }
  // The callbacks look the layout up through this reference and do nothing when it is gone.
  engine::Ref<InventoryTotalPowerLayout> self = this;
  const bool hideParts = isChanged;
  sequence.Join(Extensions::DoValue(from, totalPower, counterTime, [self](int v) {
                  if (InventoryTotalPowerLayout* l = self.Get()) l->SetPowerText(v);
                }).OnComplete([self, rise, hideParts] {
    InventoryTotalPowerLayout* l = self.Get();
    if (l == nullptr || !hideParts) return;
    for (const auto& p : rise ? l->enableOnUpgrade : l->enableOnDowngrade)
      if (engine::GameObject* go = p.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(go);
  }));
  if (engine::Transform* target = animatedObject.Get()) sequence.Join(scalePreset.CreateTween(target, {}));
  sequence.SetTarget(this);
  animationSequence = sequence;
  sequence.Play();
}
