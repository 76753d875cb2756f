#include "ui_anim/addons/TextAnimatorCharData.h"

namespace Features::SimpleAnimation {

using engine::Vector3;

// Every operation does nothing without an animator; the animator itself refuses characters past
// its count.
#define CHAR_OP(call) \
  if (animator) animator->call

void TextAnimatorCharData::ColorChar(engine::Color endValue, float duration) const {
  CHAR_OP(DOColorChar(index, endValue, duration));
}
void TextAnimatorCharData::FadeChar(float endAlpha, float duration) const { CHAR_OP(DOFadeChar(index, endAlpha, duration)); }
void TextAnimatorCharData::OffsetChar(Vector3 endValue, float duration) const {
  CHAR_OP(DOOffsetChar(index, endValue, duration));
}
void TextAnimatorCharData::RotateChar(Vector3 endAngles, float duration, tween::RotateMode mode) const {
  CHAR_OP(DORotateChar(index, endAngles, duration, mode));
}
void TextAnimatorCharData::ScaleChar(Vector3 endValue, float duration) const {
  CHAR_OP(DOScaleChar(index, endValue, duration));
}
void TextAnimatorCharData::ScaleChar(float endValue, float duration) const {
  CHAR_OP(DOScaleChar(index, endValue, duration));
}
void TextAnimatorCharData::PunchCharOffset(Vector3 punch, float duration, int vibrato, float elasticity) const {
  CHAR_OP(DOPunchCharOffset(index, punch, duration, vibrato, elasticity));
}
void TextAnimatorCharData::PunchCharRotation(Vector3 punch, float duration, int vibrato, float elasticity) const {
  CHAR_OP(DOPunchCharRotation(index, punch, duration, vibrato, elasticity));
}
void TextAnimatorCharData::PunchCharScale(Vector3 punch, float duration, int vibrato, float elasticity) const {
  CHAR_OP(DOPunchCharScale(index, punch, duration, vibrato, elasticity));
}
void TextAnimatorCharData::PunchCharScale(float punch, float duration, int vibrato, float elasticity) const {
  CHAR_OP(DOPunchCharScale(index, punch, duration, vibrato, elasticity));
}
void TextAnimatorCharData::ShakeCharOffset(float duration, Vector3 strength, int vibrato, float randomness,
                                           bool fadeOut) const {
  CHAR_OP(DOShakeCharOffset(index, duration, strength, vibrato, randomness, fadeOut));
}
void TextAnimatorCharData::ShakeCharOffset(float duration, float strength, int vibrato, float randomness,
                                           bool fadeOut) const {
  CHAR_OP(DOShakeCharOffset(index, duration, strength, vibrato, randomness, fadeOut));
}
void TextAnimatorCharData::ShakeCharScale(float duration, Vector3 strength, int vibrato, float randomness,
                                          bool fadeOut) const {
  CHAR_OP(DOShakeCharScale(index, duration, strength, vibrato, randomness, fadeOut));
}
void TextAnimatorCharData::ShakeCharScale(float duration, float strength, int vibrato, float randomness,
                                          bool fadeOut) const {
  CHAR_OP(DOShakeCharScale(index, duration, strength, vibrato, randomness, fadeOut));
}
void TextAnimatorCharData::ShakeCharRotation(float duration, Vector3 strength, int vibrato, float randomness,
                                             bool fadeOut) const {
  CHAR_OP(DOShakeCharRotation(index, duration, strength, vibrato, randomness, fadeOut));
}

#undef CHAR_OP

void TextAnimatorCharData::SetCharColor(tween::Color32 color) const {
  if (animator) animator->SetCharColor(index, color);
}
tween::Color32 TextAnimatorCharData::GetCharColor() const { return animator ? animator->GetCharColor(index) : tween::Color32{}; }
void TextAnimatorCharData::SetCharOffset(Vector3 offset) const {
  if (animator) animator->SetCharOffset(index, offset);
}
void TextAnimatorCharData::SetCharRotation(Vector3 eulerAngles) const {
  if (animator) animator->SetCharRotation(index, eulerAngles);
}
void TextAnimatorCharData::SetCharScale(Vector3 scale) const {
  if (animator) animator->SetCharScale(index, scale);
}
Vector3 TextAnimatorCharData::GetCharOffset() const { return animator ? animator->GetCharOffset(index) : Vector3::zero; }
Vector3 TextAnimatorCharData::GetCharRotation() const {
  return animator ? animator->GetCharRotation(index) : Vector3::zero;
}
Vector3 TextAnimatorCharData::GetCharScale() const { return animator ? animator->GetCharScale(index) : Vector3::one; }

std::vector<TextAnimatorCharData> GetCharData(tween::TextAnimator* animator) {
  std::vector<TextAnimatorCharData> out;
  if (!animator) return out;
  for (int i = 0; i < animator->characterCount(); ++i) out.push_back({animator, i});
  return out;
}

}  // namespace Features::SimpleAnimation
