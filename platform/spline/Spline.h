#pragma once
// An open spline as a scene component: a centripetal Catmull-Rom curve through `points` (in the
// object's local space, so moving the object moves the spline), from the first point to the last.
//
// Percent is normalised by arc length: percent p lies p x Length() world units along the spline
// from the first point, so travelling a distance and measuring one agree exactly. Percents given
// outside [0, 1] are clamped; lengths are in world units.
//
// The curve is measured as a dense polyline of `samplesPerSegment` pieces per span between two
// control points (16 by default); positions, lengths and projections are all taken on that
// polyline, so Project(EvaluatePosition(p)).percent gives p back (up to float rounding) and a point
// moved along the spline and projected again does not creep. Tangents are blended between the
// polyline's vertices, so the forward direction turns smoothly.
//
// Project searches the whole percent range it is given with a bounding-volume tree over the
// polyline (a few hundred nanoseconds on a 200-point spline); of two equally near points it
// reports the one with the lower percent. It weighs the segment that won last first, which makes
// the search for a point that moved a little since cheap. The polyline is rebuilt when the points
// change or the object's world pose changes; evaluating and projecting allocate nothing. Whether
// the pose changed is told by comparing the local poses of the object and its ancestors with
// those the polyline was built from, so a call on an unmoved spline walks no transforms' maths;
// locating a distance starts its search at the span found last (chains place their parts in
// order).
//
// Degenerate splines: with no points every sample is the object's position; with one (or only
// repeated) points every sample is that point, the length is 0 and forward is the object's forward.
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/spline/SplineSample.h"

namespace spline {

class Spline : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "Spline";

  Spline();
  ~Spline() override;

  /// Every spline that exists, in creation order (the window host draws them as paths).
  static std::span<Spline* const> All();

  const std::vector<engine::Vector3>& points() const { return controlPoints; }
  int pointCount() const { return static_cast<int>(controlPoints.size()); }
  void SetPoints(std::vector<engine::Vector3> localPoints);
  /// Replaces one point; an index outside the list changes nothing.
  void SetPoint(int index, engine::Vector3 localPoint);
  /// The control point in world space (zero vector for an index outside the list).
  engine::Vector3 GetPointPosition(int index) const;

  int samplesPerSegment() const { return resolution; }
  /// Pieces per span, at least 1.
  void SetSamplesPerSegment(int value);

  /// Distance along the spline from percent `from` to percent `to` (both clamped; never negative).
  float Length(double from = 0.0, double to = 1.0) const;
  /// The percent reached by travelling `distance` along the spline from `from` (toward percent 1,
  /// or toward 0 for a negative distance), clamped to [0, 1].
  double Travel(double from, float distance) const;
  engine::Vector3 EvaluatePosition(double percent) const;
  SplineSample Evaluate(double percent) const;
  void Evaluate(double percent, SplineSample& result) const;
  /// Evaluate(Travel(0, distance)) in one call, with the same results. With `withRotation` false,
  /// result.rotation is not computed and keeps what it held (for callers that need only the
  /// position and the forward direction).
  void EvaluateAtDistance(float distance, SplineSample& result, bool withRotation = true) const;
  /// The point of the spline between percents `from` and `to` nearest to `point`.
  SplineSample Project(engine::Vector3 point, double from = 0.0, double to = 1.0) const;
  /// With `withRotation` false, result.rotation is not computed and keeps what it held.
  void Project(engine::Vector3 point, SplineSample& result, double from = 0.0, double to = 1.0,
               bool withRotation = true) const;

  /// Holds the spline as it stands, for a caller making many queries in a row while nothing can
  /// move the object or its ancestors or set the points (a chain placing its parts below the
  /// spline's object): the first query after Hold checks the points and the pose as every query
  /// does, the later ones up to the matching Release take that check as still holding. Holds
  /// nest; setting the points ends the skipping (the next query checks again).
  void Hold() const { ++holds; }
  void Release() const {
    if (holds > 0 && --holds == 0) checkedInHold = false;
  }

  template <class V>
  void Fields(V& v) {
    v("points", controlPoints);
    v("samplesPerSegment", resolution);
    Changed();
  }

 private:
  struct Sample {
    engine::Vector3 position;
    engine::Vector3 tangent;  // unit
    double distance = 0;      // from the first sample
  };
  /// One transform of the object's hierarchy (the object's own first, then its ancestors) with
  /// the local pose it had when the polyline was built.
  struct PoseKey {
    const engine::Transform* transform = nullptr;
    engine::Vector3 position, scale;
    engine::Quaternion rotation;
  };
  struct Node {
    engine::Vector3 min, max;
    int first = 0, last = 0;  // segments [first, last)
    int left = -1, right = -1;
  };

  /// The points or the sampling changed: the next query rebuilds, in a hold too.
  void Changed() {
    dirty = true;
    checkedInHold = false;
  }
  /// Rebuilds the polyline when the points or the object's world pose changed.
  void Refresh() const;
  /// Whether the object's hierarchy and every local pose in it are those in `poseKeys`.
  bool PoseUnchanged() const;
  void RecordPose() const;
  void Build() const;
  int BuildNode(int first, int last) const;
  double Clamp01(double p) const { return p < 0 ? 0 : (p > 1 ? 1 : p); }
  /// The segment holding distance s and the fraction into it.
  void Locate(double s, int& segment, float& fraction) const;
  void Fill(int segment, float fraction, SplineSample& result, bool withRotation = true) const;

  std::vector<engine::Vector3> controlPoints;
  int resolution = 16;

  mutable bool dirty = true;
  mutable int holds = 0;
  mutable bool checkedInHold = false;  // a query checked the pose since the outermost Hold
  mutable engine::Vector3 builtPosition, builtScale;
  mutable engine::Quaternion builtRotation;
  mutable engine::Vector3 builtUp = engine::Vector3::up;  // builtRotation * up
  mutable std::vector<Sample> samples;
  mutable std::vector<Node> nodes;
  mutable std::vector<PoseKey> poseKeys;
  mutable double totalLength = 0;
  /// The segment Locate found last: where its next search starts.
  mutable int lastSegment = 0;
  /// The segment Project found nearest last: the first one its next search weighs.
  mutable int lastProjected = 0;
};

}  // namespace spline
