// Open splines: arc length, evaluation, projection and travel on a straight line and a circle arc,
// projection ranges and ties, the object's pose, degenerate point lists, and content.
#include "platform/spline/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "tests/platform/engine/MathExpect.h"

namespace {

using namespace engine;
using engine::testing::Near;
using spline::Spline;
using spline::SplineSample;

constexpr float kPi = 3.14159265358979f;

struct SplineTest : ::testing::Test {
  TestWorld world;
  Spline* Make(std::vector<Vector3> points) {
    auto* s = GameObject::Create("Spline")->AddComponent<Spline>();
    s->SetPoints(std::move(points));
    return s;
  }
  /// A quarter circle of radius r in the ground plane, from +X toward +Z, through `count` points.
  Spline* QuarterCircle(float r, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
      float a = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(count - 1);
      points.emplace_back(r * std::cos(a), 0.0f, r * std::sin(a));
    }
    return Make(points);
  }
};

TEST_F(SplineTest, StraightLineMeasuresEvaluatesTravelsAndProjects) {
  Spline* s = Make({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(s->Length(), 10.0f, 1e-4f);
  EXPECT_NEAR(s->Length(0.2, 0.7), 5.0f, 1e-4f);
  EXPECT_NEAR(s->Length(0.7, 0.2), 5.0f, 1e-4f);  // never negative
  EXPECT_NEAR(s->Length(-1, 2), 10.0f, 1e-4f);    // clamped

  struct Case {
    double percent;
    Vector3 position;
  } evaluations[] = {{0, {0, 0, 0}}, {0.25, {2.5f, 0, 0}}, {0.5, {5, 0, 0}}, {1, {10, 0, 0}}, {1.5, {10, 0, 0}},
                     {-0.5, {0, 0, 0}}};
  for (const Case& c : evaluations) {
    SplineSample sample = s->Evaluate(c.percent);
    EXPECT_TRUE(Near(sample.position, c.position, 1e-4f)) << c.percent;
    EXPECT_TRUE(Near(sample.forward, Vector3::right, 1e-4f)) << c.percent;
    EXPECT_TRUE(Near(sample.rotation * Vector3::forward, Vector3::right, 1e-4f)) << c.percent;
    EXPECT_TRUE(Near(s->EvaluatePosition(c.percent), c.position, 1e-4f)) << c.percent;
  }

  struct Trip {
    double from;
    float distance;
    double percent;
  } travels[] = {{0, 3, 0.3}, {0.5, 2.5f, 0.75}, {0.5, -2.5f, 0.25}, {0.5, 100, 1}, {0.5, -100, 0}, {0, 0, 0}};
  for (const Trip& t : travels) EXPECT_NEAR(s->Travel(t.from, t.distance), t.percent, 1e-6) << t.distance;

  struct Probe {
    Vector3 point;
    double percent;
    Vector3 position;
  } probes[] = {{{3, 5, 0}, 0.3, {3, 0, 0}}, {{7, -2, 4}, 0.7, {7, 0, 0}}, {{20, 1, 0}, 1, {10, 0, 0}},
                {{-5, 0, 0}, 0, {0, 0, 0}}};
  for (const Probe& p : probes) {
    SplineSample hit = s->Project(p.point);
    EXPECT_NEAR(hit.percent, p.percent, 1e-5) << p.point;
    EXPECT_TRUE(Near(hit.position, p.position, 1e-4f)) << p.point;
    EXPECT_TRUE(Near(hit.forward, Vector3::right, 1e-4f)) << p.point;
  }
}

TEST_F(SplineTest, CircleArcLengthPositionsTangentsAndProjections) {
  const float r = 10;
  Spline* s = QuarterCircle(r, 19);  // a point every 5 degrees
  EXPECT_NEAR(s->Length(), 0.5f * kPi * r, 0.005f);  // 15.708

  for (double p : {0.0, 1.0 / 6, 0.25, 0.5, 0.8, 1.0}) {
    float a = 0.5f * kPi * static_cast<float>(p);
    SplineSample sample = s->Evaluate(p);
    EXPECT_TRUE(Near(sample.position, Vector3(r * std::cos(a), 0, r * std::sin(a)), 0.02f)) << p;
    // Inside the arc the tangent is perpendicular to the radius, turning from +Z toward -X (an open
    // spline's ends have no neighbour to say how the curve goes on).
    if (p > 0 && p < 1) {
      EXPECT_TRUE(Near(sample.forward, Vector3(-std::sin(a), 0, std::cos(a)), 0.01f)) << p;
    }
  }

  // A point off the arc (not near the centre, where every arc point is almost as near) projects
  // onto the radius through it.
  for (float degrees : {10.0f, 30.0f, 45.0f, 72.0f}) {
    float a = degrees * kPi / 180;
    for (float radius : {7.0f, 10.0f, 25.0f}) {
      SplineSample hit = s->Project(Vector3(radius * std::cos(a), 3, radius * std::sin(a)));
      EXPECT_NEAR(hit.percent, degrees / 90.0f, 0.002) << degrees << " at " << radius;
      EXPECT_TRUE(Near(hit.position, Vector3(r * std::cos(a), 0, r * std::sin(a)), 0.02f)) << degrees;
    }
  }
  // Travelling a third of the arc length reaches 30 degrees.
  EXPECT_NEAR(s->Travel(0, s->Length() / 3), 1.0 / 3, 1e-6);
  EXPECT_TRUE(Near(s->EvaluatePosition(s->Travel(0, s->Length() / 3)),
                   Vector3(r * std::cos(kPi / 6), 0, r * std::sin(kPi / 6)), 0.02f));
}

TEST_F(SplineTest, ProjectingAnEvaluatedPointGivesItsPercentBackSoMovementDoesNotCreep) {
  Spline* s = QuarterCircle(10, 7);
  for (int i = 0; i <= 100; ++i) {
    double p = i / 100.0;
    EXPECT_NEAR(s->Project(s->EvaluatePosition(p)).percent, p, 1e-5) << p;
  }
  // A part stepping along as the chain does: project, add the step, travel, evaluate, again.
  Vector3 at = s->EvaluatePosition(0);
  const float step = 0.05f;
  int steps = 0;
  while (steps < 1000) {
    float d = s->Length(0, s->Project(at).percent);
    if (d + step > s->Length()) break;
    at = s->EvaluatePosition(s->Travel(0, d + step));
    ++steps;
  }
  EXPECT_NEAR(static_cast<float>(steps) * step, s->Length(), 2 * step);
  EXPECT_NEAR(s->Length(0, s->Project(at).percent), static_cast<float>(steps) * step, 0.002f);
}

TEST_F(SplineTest, ProjectionSearchesTheWholeSplineOrOnlyTheGivenRange) {
  // A hairpin: out along +X at z = 0, back along -X at z = 3.
  Spline* s = Make({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {12, 0, 1.5f}, {10, 0, 3}, {5, 0, 3}, {0, 0, 3}});
  Vector3 nearOut(5, 0, 1.2f), nearBack(5, 0, 1.8f);
  double out = s->Project(nearOut).percent, back = s->Project(nearBack).percent;
  EXPECT_LT(out, 0.4);
  EXPECT_GT(back, 0.6);
  EXPECT_NEAR(s->Project(nearOut).position.z, 0, 1e-3f);
  EXPECT_NEAR(s->Project(nearBack).position.z, 3, 1e-3f);
  // Limited to the second half, the near-out point lands on the way back; to the first, the other.
  EXPECT_GT(s->Project(nearOut, 0.5, 1).percent, 0.6);
  EXPECT_NEAR(s->Project(nearOut, 0.5, 1).position.z, 3, 1e-3f);
  EXPECT_LT(s->Project(nearBack, 0, 0.5).percent, 0.4);
  // A range that cuts a straight run ends the projection at the range's end.
  EXPECT_NEAR(s->Project(Vector3(9, 0, 0), 0, 0.2).percent, 0.2, 1e-5);
  // Equally near both arms: the lower percent.
  EXPECT_LT(s->Project(Vector3(5, 0, 1.5f)).percent, 0.5);
}

TEST_F(SplineTest, ProjectingGivesTheSameAnswerWhateverWasProjectedBefore) {
  // The search weighs the last winner first; asked in opposite orders (so each query follows a
  // different one, near or far, inside or outside its range), two equal splines agree bit for bit.
  const std::vector<Vector3> points{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {12, 0, 1.5f}, {10, 0, 3}, {5, 0, 3}, {0, 0, 3}};
  Spline* a = Make(points);
  Spline* b = Make(points);
  struct Query {
    Vector3 point;
    double from, to;
  };
  std::vector<Query> queries;
  for (int i = 0; i <= 24; ++i) {
    const float x = static_cast<float>(i) * 0.55f - 0.5f;
    queries.push_back({{x, 0.2f, 1.5f}, 0, 1});        // between the arms
    queries.push_back({{x, 0, 1.2f}, 0, 1});           // nearer the way out
    queries.push_back({{x, 0, 1.2f}, 0.5, 1});         // limited to the way back
    queries.push_back({{x, 1, 2.9f}, 0.1, 0.3});       // a range that cuts a straight run
    queries.push_back({{12.5f, 0, x * 0.15f}, 0, 1});  // around the bend
  }
  std::vector<SplineSample> forward(queries.size()), backward(queries.size());
  for (size_t i = 0; i < queries.size(); ++i) a->Project(queries[i].point, forward[i], queries[i].from, queries[i].to);
  for (size_t i = queries.size(); i-- > 0;) b->Project(queries[i].point, backward[i], queries[i].from, queries[i].to);
  for (size_t i = 0; i < queries.size(); ++i) {
    EXPECT_EQ(forward[i].percent, backward[i].percent) << i;
    EXPECT_EQ(forward[i].position.x, backward[i].position.x) << i;
    EXPECT_EQ(forward[i].position.z, backward[i].position.z) << i;
  }
}

TEST_F(SplineTest, FollowsTheObjectsPoseAndItsPointEdits) {
  Spline* s = Make({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  Transform* t = s->transform();
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(0, 0, 10), 1e-4f));
  t->localPosition = Vector3(1, 2, 3);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(1, 2, 13), 1e-4f));
  t->SetLocalEulerAngles(Vector3(0, 90, 0));  // +Z becomes +X
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(11, 2, 3), 1e-4f));
  EXPECT_TRUE(Near(s->Evaluate(0.5).forward, Vector3::right, 1e-4f));
  t->localScale = Vector3(2, 2, 2);
  EXPECT_NEAR(s->Length(), 20.0f, 1e-3f);
  EXPECT_TRUE(Near(s->GetPointPosition(1), Vector3(11, 2, 3), 1e-4f));

  s->SetPoint(2, Vector3(0, 0, 20));
  EXPECT_NEAR(s->Length(), 40.0f, 1e-3f);
  s->SetPoint(7, Vector3(1, 1, 1));  // outside the list: nothing
  EXPECT_EQ(s->pointCount(), 3);
}

TEST_F(SplineTest, FollowsItsAncestorsPosesAndReparentingWrittenBehindItsBack) {
  Spline* s = Make({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  GameObject* parent = GameObject::Create("Parent");
  GameObject* grandparent = GameObject::Create("Grandparent");
  parent->transform()->SetParent(grandparent->transform(), false);
  s->transform()->SetParent(parent->transform(), false);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(0, 0, 10), 1e-4f));

  // Every change is a field written directly between two queries; each query sees it.
  parent->transform()->localPosition = Vector3(1, 0, 0);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(1, 0, 10), 1e-4f));
  grandparent->transform()->localRotation = Quaternion::Euler(0, 90, 0);  // +Z becomes +X
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(10, 0, -1), 1e-4f));
  EXPECT_TRUE(Near(s->Evaluate(0.5).forward, Vector3::right, 1e-4f));
  grandparent->transform()->localScale = Vector3(3, 3, 3);
  EXPECT_NEAR(s->Length(), 30.0f, 1e-3f);
  EXPECT_NEAR(s->Project(Vector3(15, 0, -3)).percent, 0.5, 1e-5);
  grandparent->transform()->localScale = Vector3::one;
  grandparent->transform()->localRotation = Quaternion::identity;

  // Out of the hierarchy (local pose kept), then one level deeper under a moved object.
  s->transform()->SetParent(nullptr, false);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(0, 0, 10), 1e-4f));
  GameObject* other = GameObject::Create("Other");
  other->transform()->localPosition = Vector3(0, 4, 0);
  other->transform()->SetParent(parent->transform(), false);
  s->transform()->SetParent(other->transform(), false);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(1, 4, 10), 1e-4f));
  EXPECT_TRUE(Near(s->GetPointPosition(2), Vector3(1, 4, 10), 1e-4f));
  // A reparenting that keeps the world pose keeps every answer.
  s->transform()->SetParent(grandparent->transform(), true);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(1, 4, 10), 1e-4f));
}

TEST_F(SplineTest, AHoldKeepsTheFirstQuerysCheckUntilReleasedOrThePointsChange) {
  Spline* s = Make({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  Transform* t = s->transform();
  t->localPosition = Vector3(1, 0, 0);
  s->Hold();
  // The first query in the hold sees the move made before it.
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(1, 0, 10), 1e-4f));
  // A move inside the hold breaks its contract: the queries keep the pose the first one checked.
  t->localPosition = Vector3(2, 0, 0);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(1, 0, 10), 1e-4f));
  // Holds nest: only the outermost release ends the skipping.
  s->Hold();
  s->Release();
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(1, 0, 10), 1e-4f));
  // Points set inside a hold are seen by the next query.
  s->SetPoint(2, Vector3(0, 0, 20));
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(2, 0, 20), 1e-4f));
  t->localPosition = Vector3(3, 0, 0);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(2, 0, 20), 1e-4f));
  s->Release();
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(3, 0, 20), 1e-4f));
  // Released: every query checks again, and an extra release changes nothing.
  s->Release();
  t->localPosition = Vector3(4, 0, 0);
  EXPECT_TRUE(Near(s->EvaluatePosition(1), Vector3(4, 0, 20), 1e-4f));
}

TEST_F(SplineTest, EvaluatingAtADistanceGivesTravelThenEvaluateInAnyOrder) {
  // Queries jump back and forth (the span search starts where the last one ended), run off both
  // ends, and repeat; the results are those of the two calls, bit for bit.
  const float distances[] = {3.3f, 3.4f, 3.2f, 9.9f, 0.0f, 10.0f, 0.01f, 12.0f, -1.0f, 5.0f, 4.99f, 5.0f, 7.5f, 2.6f,
                             6.06f, 0.4f, 9.0f, 8.95f, 1.13f};
  Spline* line = Make({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}});
  Spline* arc = QuarterCircle(10, 7);
  for (Spline* s : {line, arc}) {
    const float scale = s->Length() / 10.0f;
    for (float d : distances) {
      const float distance = d * scale;
      SplineSample a = s->Evaluate(s->Travel(0.0, distance));
      SplineSample b;
      s->EvaluateAtDistance(distance, b);
      EXPECT_EQ(a.position.x, b.position.x) << distance;
      EXPECT_EQ(a.position.y, b.position.y) << distance;
      EXPECT_EQ(a.position.z, b.position.z) << distance;
      EXPECT_EQ(a.forward.x, b.forward.x) << distance;
      EXPECT_EQ(a.forward.z, b.forward.z) << distance;
      EXPECT_EQ(a.rotation.y, b.rotation.y) << distance;
      EXPECT_EQ(a.rotation.w, b.rotation.w) << distance;
      EXPECT_EQ(a.percent, b.percent) << distance;
      // Without the rotation: the same point, and the rotation passed in is left as it was.
      SplineSample c;
      c.rotation = Quaternion(0, 0, 0, -1);
      s->EvaluateAtDistance(distance, c, false);
      EXPECT_EQ(c.position.x, b.position.x) << distance;
      EXPECT_EQ(c.forward.z, b.forward.z) << distance;
      EXPECT_EQ(c.rotation.w, -1.0f) << distance;
    }
  }
  // On the line the point is the distance itself: a search that stopped a span short or long
  // would be off by up to a span (an eighth of a unit).
  for (float d : distances)
    EXPECT_NEAR(line->Evaluate(line->Travel(0.0, d)).position.x, std::clamp(d, 0.0f, 10.0f), 1e-4f) << d;
}

TEST_F(SplineTest, DegenerateSplinesStayAtTheirPoint) {
  Spline* none = Make({});
  none->transform()->localPosition = Vector3(4, 0, 0);
  EXPECT_EQ(none->Length(), 0.0f);
  EXPECT_TRUE(Near(none->EvaluatePosition(0.5), Vector3(4, 0, 0)));
  EXPECT_EQ(none->Project(Vector3(9, 9, 9)).percent, 0.0);
  EXPECT_EQ(none->Travel(0.3, 5), 0.3);

  Spline* repeated = Make({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
  EXPECT_EQ(repeated->Length(), 0.0f);
  SplineSample at = repeated->Project(Vector3(0, 0, 0));
  EXPECT_TRUE(Near(at.position, Vector3(1, 2, 3)));
  EXPECT_TRUE(Near(at.forward, Vector3::forward));

  // A repeat in the middle of a line is skipped rather than making a span of no length.
  Spline* line = Make({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(line->Length(), 10.0f, 1e-4f);
  EXPECT_TRUE(Near(line->EvaluatePosition(0.5), Vector3(5, 0, 0), 1e-4f));
}

TEST_F(SplineTest, IsAuthoredInContentAndCopiedWithItsPoints) {
  std::string root = Application::UseTemporaryDataPath();
  ContentLoader::SetRoot(root);
  ASSERT_TRUE(Files::WriteAtomic(root + "/prefabs/Path.json",
                                 R"({"$type":"GameObject","name":"Path","components":[
                                     {"$type":"Spline","points":[{"x":0,"y":0,"z":0},{"x":0,"y":0,"z":8}],
                                      "samplesPerSegment":4}]})"));
  GameObject* prefab = ContentLoader::LoadPrefab("prefabs/Path");
  ASSERT_NE(prefab, nullptr);
  ASSERT_NE(prefab->GetComponent<Spline>(), nullptr);
  EXPECT_EQ(prefab->GetComponent<Spline>()->samplesPerSegment(), 4);
  GameObject* copy = Instantiate(prefab);
  auto* s = copy->GetComponent<Spline>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->pointCount(), 2);
  EXPECT_NEAR(s->Length(), 8.0f, 1e-4f);
  ContentLoader::Clear();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

}  // namespace
