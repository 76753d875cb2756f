// The function-plot demo: the eight surfaces at chosen points and times, the grid of points
// following its surface frame by frame, resolution and function changes, bad scene data, and
// the shipped scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "debug/graph/Graph.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace {

using DebugTools::Graph;
using DebugTools::GraphFunctionName;
using engine::Vector3;

// Checks the plot in two layers: first the surface functions alone, against fixed points within a
// small tolerance, then a live Graph whose points must equal what those same functions return. The
// fixture configures a Graph while its object is inactive and activates it last; tests then change
// its public fields and step the world, since a change shows only in the next frame.
// ExpectOnSurface recomputes each cell centre and compares exactly, while Live takes the raw
// pointers that show whether points were kept or replaced. The log capture is shared state, so it
// is cleared before errors are counted.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 2e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(GraphFunctions, EachSurfaceGivesItsPointAtChosenPlacesAndTimes) {
  struct Case {
    GraphFunctionName function;
    float u, v, t;
    Vector3 point;
  };
  // Each surface has one row at time 0 and two at later times, so a lost time term shows. For Sine
  // at u = 0.1, t = 1.25 the height is sin(pi * 1.35) = -0.891007. The first five surfaces keep x
  // = u and z = v and move only the height; Cylinder, Sphere and Torus move x and z as well, and
  // Cylinder uses v as its height.
  const Case cases[] = {
      {GraphFunctionName::Sine, 0.5f, -0.25f, 0, {0.500000f, 1.000000f, -0.250000f}},
      {GraphFunctionName::Sine, 0.1f, 0.3f, 1.25f, {0.100000f, -0.891007f, 0.300000f}},
      {GraphFunctionName::Sine, -0.75f, 0.9f, 2.5f, {-0.750000f, -0.707107f, 0.900000f}},
      {GraphFunctionName::Sine2D, 0.5f, -0.25f, 0, {0.500000f, 0.146447f, -0.250000f}},
      {GraphFunctionName::Sine2D, 0.1f, 0.3f, 1.25f, {0.100000f, -0.939347f, 0.300000f}},
      {GraphFunctionName::Sine2D, -0.75f, 0.9f, 2.5f, {-0.750000f, -0.829082f, 0.900000f}},
      {GraphFunctionName::MultiSine, 0.5f, -0.25f, 0, {0.500000f, 0.666667f, -0.250000f}},
      {GraphFunctionName::MultiSine, 0.1f, 0.3f, 1.25f, {0.100000f, -0.789933f, 0.300000f}},
      {GraphFunctionName::MultiSine, -0.75f, 0.9f, 2.5f, {-0.750000f, -0.138071f, 0.900000f}},
      {GraphFunctionName::MultiSine2D, 0.5f, -0.25f, 0, {0.500000f, 0.605169f, -0.250000f}},
      {GraphFunctionName::MultiSine2D, 0.1f, 0.3f, 1.25f, {0.100000f, -0.305522f, 0.300000f}},
      {GraphFunctionName::MultiSine2D, -0.75f, 0.9f, 2.5f, {-0.750000f, -0.873677f, 0.900000f}},
      {GraphFunctionName::Ripple, 0.5f, -0.25f, 0, {0.500000f, 0.102500f, -0.250000f}},
      {GraphFunctionName::Ripple, 0.1f, 0.3f, 1.25f, {0.100000f, 0.011250f, 0.300000f}},
      {GraphFunctionName::Ripple, -0.75f, 0.9f, 2.5f, {-0.750000f, 0.043415f, 0.900000f}},
      {GraphFunctionName::Cylinder, 0.5f, -0.25f, 0, {1.000000f, -0.250000f, 0.000000f}},
      {GraphFunctionName::Cylinder, 0.1f, 0.3f, 1.25f, {0.308256f, 0.300000f, 0.948715f}},
      {GraphFunctionName::Cylinder, -0.75f, 0.9f, 2.5f, {-0.482560f, 0.900000f, -0.482560f}},
      {GraphFunctionName::Sphere, 0.5f, -0.25f, 0, {0.739104f, -0.306147f, 0.000000f}},
      {GraphFunctionName::Sphere, 0.1f, 0.3f, 1.25f, {0.234964f, 0.387422f, 0.723143f}},
      {GraphFunctionName::Sphere, -0.75f, 0.9f, 2.5f, {-0.091911f, 0.820672f, -0.091911f}},
      {GraphFunctionName::Torus, 0.5f, -0.25f, 0, {0.791421f, -0.141421f, 0.000000f}},
      {GraphFunctionName::Torus, 0.1f, 0.3f, 1.25f, {0.232129f, 0.201756f, 0.714420f}},
      {GraphFunctionName::Torus, -0.75f, 0.9f, 2.5f, {-0.314729f, 0.066578f, -0.314729f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("function " + std::to_string(static_cast<int>(c.function)) + " at (" + std::to_string(c.u) + ", " +
                 std::to_string(c.v) + ", " + std::to_string(c.t) + ")");
    // The enum value is the index into the table, so the two orders must agree; an entry out of
    // place would return another surface's point.
    ExpectNear(Graph::_functions[static_cast<size_t>(c.function)](c.u, c.v, c.t), c.point);
  }
}

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    // The bad-data and shipped-scene tests count error lines, so lines captured by an earlier test
    // must not remain.
    engine::Debug::ClearCapture();
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Plot"));
    point = engine::GameObject::CreateTemplate("Point");
  }

  Graph* MakeGraph(int resolution, GraphFunctionName function) {
    engine::GameObject* go = engine::GameObject::Create("Graph");
    // Inactive until the fields are set, so the graph never runs a frame with a missing template
    // or a default resolution.
    go->SetActive(false);
    graph = go->AddComponent<Graph>();
    // The graph refers to the template through its transform, while the fixture's unique_ptr owns
    // the object; the template has to live as long as the graph may still create points.
    graph->pointPrefab = point->transform();
    graph->_resolution = resolution;
    graph->_function = function;
    go->SetActive(true);
    return graph;
  }

  /// Every point of the grid is where the surface puts its cell centre at the current game time.
  void ExpectOnSurface(int n, GraphFunctionName function) {
    const auto& points = graph->Points();
    // A failed ASSERT here leaves only this helper, and the calling test goes on; it keeps the
    // loop below from indexing past the end.
    ASSERT_EQ(points.size(), static_cast<size_t>(n * n));
    const float step = 2.0f / static_cast<float>(n);
    const float t = engine::Time::time();
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        // The square from -1 to 1 is cut into n cells a side and sampled at their centres: for n =
        // 10 the step is 0.2 and the columns run from -0.9 to 0.9. Column j sets u and row i sets
        // v.
        const Vector3 expected = Graph::_functions[static_cast<size_t>(function)](
            step * (static_cast<float>(j) + 0.5f) - 1, step * (static_cast<float>(i) + 0.5f) - 1, t);
        // Equality is exact, so u and v must be computed here with the same float rounding as in
        // the graph; a rearranged formula could fail by the last bit.
        EXPECT_EQ(points[static_cast<size_t>(i * n + j)]->localPosition, expected) << "row " << i << " column " << j;
      }
  }

  // Raw pointers are compared as identities: equal lists mean the same point objects in the same
  // order, not merely equal positions.
  std::vector<engine::Transform*> Live() const {
    std::vector<engine::Transform*> out;
    for (const auto& p : graph->Points()) out.push_back(p.Get());
    return out;
  }

  engine::TestWorld world{1.0 / 50.0};
  // Declared after the world, so it is destroyed before it, while the world still exists.
  std::unique_ptr<engine::GameObject> point;
  Graph* graph = nullptr;
};

TEST_F(GraphTest, TheGridFollowsItsSurfaceFrameByFrame) {
  MakeGraph(10, GraphFunctionName::Sine);
  // A step of zero length runs a frame without moving the clock, which reduces Sine to sin(pi u);
  // column 0, at u = -0.9, stands at about -0.309.
  world.Step(0.0);  // game time 0
  ASSERT_EQ(graph->Points().size(), 100u);
  // At t = 0 the Sine point of column j, row i stands at height sin(pi u).
  const auto& points = graph->Points();
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      const float u = 0.2f * (static_cast<float>(j) + 0.5f) - 1;
      const float v = 0.2f * (static_cast<float>(i) + 0.5f) - 1;
      ExpectNear(points[static_cast<size_t>(i * 10 + j)]->localPosition, {u, std::sin(3.1415927f * u), v}, 1e-6f);
      EXPECT_EQ(points[static_cast<size_t>(i * 10 + j)]->localScale, Vector3(0.2f, 0.2f, 0.2f));
      EXPECT_EQ(points[static_cast<size_t>(i * 10 + j)]->parent(), graph->transform());
    }
  for (GraphFunctionName f : {GraphFunctionName::Sine, GraphFunctionName::Ripple, GraphFunctionName::Torus}) {
    graph->_function = f;
    for (int frame = 0; frame < 5; ++frame) {
      world.Step();
      ExpectOnSurface(10, f);
    }
  }
  // A slower game clock slows the surface: the time is game time.
  engine::Time::setTimeScale(0.5f);
  // At half scale a 0.02 s frame advances game time by 0.01 s, and the surface must follow that
  // value.
  const float before = engine::Time::time();
  world.Step();
  EXPECT_NEAR(engine::Time::time() - before, 0.01f, 1e-6f);
  ExpectOnSurface(10, GraphFunctionName::Torus);
}

TEST_F(GraphTest, ResolutionChangesMakeOrDestroyOnlyTheDifferenceAndSwitchingKeepsThePoints) {
  MakeGraph(10, GraphFunctionName::Sine2D);
  world.Step();
  // A copy, not a reference: the graph's own list shrinks below, and these handles are needed to
  // see which points were destroyed. A handle to a destroyed point yields null.
  const std::vector<engine::Ref<engine::Transform>> first = graph->Points();
  const std::vector<engine::Transform*> firstLive = Live();
  ASSERT_EQ(first.size(), 100u);

  graph->_resolution = 5;  // the last 75 created go
  world.Step();
  ASSERT_EQ(graph->Points().size(), 25u);
  for (size_t k = 0; k < 100; ++k) EXPECT_EQ(first[k].Get() == nullptr, k >= 25) << k;
  EXPECT_EQ(Live(), std::vector<engine::Transform*>(firstLive.begin(), firstLive.begin() + 25));
  EXPECT_EQ(first[0]->localScale, Vector3(0.2f, 0.2f, 0.2f));  // existing points keep their scale
  // Positions are recomputed although scales are not: the cells are now 0.4 wide, so the first
  // point moves from -0.9 to -0.8.
  ExpectOnSurface(5, GraphFunctionName::Sine2D);
  // Destroyed points must also leave the parent, not just the graph's list.
  EXPECT_EQ(graph->transform()->childCount(), 25u);

  graph->_resolution = 6;
  world.Step();
  ASSERT_EQ(graph->Points().size(), 36u);
  // Growing from 25 to 36 appends 11 points, and only those get the new size 2 / 6. Point 24 is an
  // old one that changes cell, from row 4, column 4 to row 4, column 0.
  EXPECT_EQ(graph->Points()[24]->localScale, Vector3(0.2f, 0.2f, 0.2f));
  EXPECT_EQ(graph->Points()[25]->localScale, Vector3(2.0f / 6, 2.0f / 6, 2.0f / 6));
  ExpectOnSurface(6, GraphFunctionName::Sine2D);

  // Switching the function changes the shape in the next frame, with the same points.
  const std::vector<engine::Transform*> before = Live();
  graph->_function = GraphFunctionName::Sphere;
  world.Step();
  EXPECT_EQ(Live(), before);
  ExpectOnSurface(6, GraphFunctionName::Sphere);
}

TEST_F(GraphTest, BadSceneDataDrawsNothingOrTheSineSurfaceWithOneErrorLine) {
  MakeGraph(0, GraphFunctionName::Sine);
  world.RunFrames(3);
  EXPECT_TRUE(graph->Points().empty());
  // The square of -4 is 16, so a negative resolution has to be refused before it is squared into a
  // point count.
  graph->_resolution = -4;
  world.RunFrames(3);
  EXPECT_TRUE(graph->Points().empty());
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);

  graph->_resolution = 3;
  // 42 lies beyond the eight surfaces; using it as an index would read outside the table. Three
  // frames run, yet one message is expected.
  graph->_function = static_cast<GraphFunctionName>(42);
  world.RunFrames(3);
  ExpectOnSurface(3, GraphFunctionName::Sine);
  EXPECT_EQ(engine::Debug::Texts(engine::LogType::Error),
            std::vector<std::string>{"Graph: there is no function 42; the Sine surface is drawn."});

  // Without a template nothing is drawn, and it is said once.
  graph->_resolution = 4;
  graph->pointPrefab = nullptr;
  engine::Debug::ClearCapture();
  world.RunFrames(3);
  // The nine points drawn before stay, although a resolution of 4 asks for 16. The capture was
  // cleared first, so the single error is the one about the template.
  EXPECT_EQ(graph->Points().size(), 9u);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 1u);
}

TEST_F(GraphTest, TheShippedSceneLoadsByNameAndDrawsTheRippleOfVisiblePoints) {
  ASSERT_GT(engine::ContentLoader::RegisterScenes(), 0);
  ASSERT_TRUE(engine::SceneManager::IsRegistered("FunctionPlot"));
  engine::SceneManager::LoadScene("FunctionPlot");
  world.RunFrames(2);
  engine::GameObject* go = engine::GameObject::Find("Graph");
  ASSERT_NE(go, nullptr);
  // This test does not call MakeGraph, so the fixture's pointer is set here for ExpectOnSurface to
  // use.
  graph = go->GetComponent<Graph>();
  ASSERT_NE(graph, nullptr);
  world.Step();
  ExpectOnSurface(10, GraphFunctionName::Ripple);
  // The fixture's template has no renderer added to it, so only this test shows that the points
  // can be seen.
  EXPECT_NE(graph->Points()[0]->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
}

}  // namespace
