/*
 * Asks the physics world for rays, sphere casts and sphere overlaps and compares the answers with
 * distances worked out from a small fixed scene. The fixture builds that scene after the engine is
 * up, and the tests add their own objects to it, except the one on repeated casts, which starts a
 * new engine for each row. Two tests check consistency: a cast asked twice must agree with itself
 * before and after a change, and the ray that only says yes or no must agree with the one that
 * fills in a hit.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "platform/engine/Random.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/MeshCollider.h"

namespace PhysicsTest {
namespace {

class Queries : public PhysicsFixture {
 protected:
  // A 20 x 20 floor of two triangles facing up at y = 0 on "Voxel", a box on "Npc" standing on it, a trigger on
  // "House" above the floor at x = -5.
  void SetUp() override {
    // Must come first: it installs the layer table that NameToLayer reads and creates the engine
    // the objects below live in.
    PhysicsFixture::SetUp();
    floor = GameObject::Create("floor");
    floor->SetLayer(LayerMask::NameToLayer("Voxel"));
    auto* mesh = floor->AddComponent<MeshCollider>();
    // The index order decides which way the triangles face. For 0, 1, 2 the edges (0, 0, 20) and
    // (20, 0, 20) have a cross product along +y, and 0, 2, 3 gives the same; reversing the order
    // would turn the floor over and the rays from above would miss it.
    mesh->SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
    // Fills x from 4 to 6 and y from 0 to 2; the zone mirrors it from x = -6 to -4. The distances
    // expected in the tests come from these faces.
    npc = Box("npc", {5, 1, 0}, {2, 2, 2}, "Npc");
    zone = Box("zone", {-5, 1, 0}, {2, 2, 2}, "House", true);
  }
  GameObject* floor = nullptr;
  GameObject* npc = nullptr;
  GameObject* zone = nullptr;
};

// No step runs before these rays, so colliders must be visible to queries as soon as they are
// created and placed.
TEST_F(Queries, RaycastFindsTheNearestSurfaceOfTheMask) {
  const int32_t all = Physics::AllLayers;
  const int32_t voxel = LayerMask::GetMask({"Voxel"});
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float distance;
    int32_t mask;
    const char* hit;  // nullptr: no hit
    float at;
  };
  // The slanted ray drops 3 m while moving 3 m in z, so it meets the floor after sqrt(18) = 4.2426
  // m, whatever the length of the direction given. Rays that land at x = z = 0 strike the edge
  // shared by both triangles, which must not let them through.
  const Case cases[] = {
      {"down onto the floor", {0, 5, 0}, {0, -1, 0}, 10, all, "floor", 5},
      {"a slanted direction is normalised", {0, 3, -3}, {0, -2, 2}, 10, all, "floor", 4.2426f},
      {"the box top comes first", {5, 5, 0}, {0, -3, 0}, 10, all, "npc", 3},
      {"masked to the floor, through the box", {5, 5, 0}, {0, -1, 0}, 10, voxel, "floor", 5},
      {"triggers are seen", {-5, 5, 0}, {0, -1, 0}, 10, all, "zone", 3},
      {"too short", {0, 5, 0}, {0, -1, 0}, 4.5f, all, nullptr, 0},
      {"the floor's back face is not seen", {0, -1, 0}, {0, 1, 0}, 10, voxel, nullptr, 0},
      {"a zero direction", {0, 5, 0}, {0, 0, 0}, 10, all, nullptr, 0},
      {"a non-positive distance", {0, 5, 0}, {0, -1, 0}, 0, all, nullptr, 0},
      {"nothing of the mask", {0, 5, 0}, {0, -1, 0}, 10, LayerMask::GetMask({"Pet"}), nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = Physics::Raycast(c.origin, c.direction, hit, c.distance, c.mask);
    ASSERT_EQ(got, c.hit != nullptr) << c.what;
    if (!got) continue;
    EXPECT_EQ(hit.collider->gameObject()->name(), c.hit) << c.what;
    EXPECT_NEAR(hit.distance, c.at, 1e-3f) << c.what;
    // The rows that hit all land on a face pointing up, so one expected normal serves for the
    // floor, the box top and the zone top.
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << c.what;
    // Ties the point to the distance: a direction left unnormalised in either of them would show
    // here.
    EXPECT_NEAR((hit.point - c.origin).magnitude(), c.at, 1e-3f) << c.what;
  }
}

// A sphere of radius 0.5 stops where its surface meets the first collider; triggers and colliders that let the
// given layer through are passed only when asked.
TEST_F(Queries, SphereCastStopsWhereTheSphereFirstTouches) {
  const int32_t all = Physics::AllLayers;
  using Q = QueryTriggerInteraction;
  // The front face is at z = 4.9, so a sphere of radius 0.5 sent from z = 0 touches it after 4.4
  // m.
  GameObject* gate = Box("gate", {0, 1, 5}, {4, 2, 0.2f}, "Default");
  gate->GetComponent<BoxCollider>()->SetExcludeLayers(LayerMask::GetMask({"Player"}));
  const int player = LayerMask::NameToLayer("Player");
  struct Case {
    const char* what;
    Vector3 origin, direction;
    float distance;
    Q triggers;
    // The layer the sphere is cast as. With -1 the gate's exclusion of "Player" plays no part and
    // the gate stops the sphere; with the player's layer the sphere passes.
    int asLayer;
    const char* hit;  // nullptr: no hit
    float at;
  };
  // Casts at y = 1 keep the sphere's underside 0.5 m above the floor, so the floor does not get in
  // the way. The sphere starting at y = 0.3 is already 0.2 m into the floor and must report
  // distance 0 instead of missing it.
  const Case cases[] = {
      {"down onto the floor", {0, 5, 0}, {0, -1, 0}, 10, Q::Collide, -1, "floor", 4.5f},
      {"sideways into the box", {0, 1, 0}, {1, 0, 0}, 10, Q::Collide, -1, "npc", 3.5f},
      {"a trigger is met", {0, 1, 0}, {-1, 0, 0}, 10, Q::Collide, -1, "zone", 3.5f},
      {"a trigger is passed", {0, 1, 0}, {-1, 0, 0}, 10, Q::Ignore, -1, nullptr, 0},
      {"a gate stops the sphere", {0, 1, 0}, {0, 0, 1}, 10, Q::Ignore, -1, "gate", 4.4f},
      {"the gate lets the player's layer through", {0, 1, 0}, {0, 0, 1}, 10, Q::Ignore, player, nullptr, 0},
      {"touching where it starts", {0, 0.3f, -3}, {0, 0, -1}, 10, Q::Ignore, -1, "floor", 0},
      {"too short", {0, 5, 0}, {0, -1, 0}, 4, Q::Collide, -1, nullptr, 0},
      {"a zero direction", {0, 5, 0}, {0, 0, 0}, 10, Q::Collide, -1, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = Physics::SphereCast(c.origin, 0.5f, c.direction, hit, c.distance, all, c.triggers, c.asLayer);
    ASSERT_EQ(got, c.hit != nullptr) << c.what;
    if (!got) continue;
    EXPECT_EQ(hit.collider->gameObject()->name(), c.hit) << c.what;
    EXPECT_NEAR(hit.distance, c.at, 0.02f) << c.what;
  }
}

// A cast asked again gives what a new sweep would give: the same answer while nothing it can meet changed, and the
// new one after any change it can see, made with or without a physics step in between.
TEST_F(Queries, SphereCastAskedAgainSeesEveryChangeOnItsPath) {
  using Q = QueryTriggerInteraction;
  const int32_t mask = LayerMask::GetMask({"Default"});
  const int player = LayerMask::NameToLayer("Player");
  struct Case {
    const char* what;
    // Gets the wall and the bystander of the current row. Rows that also run a step capture the
    // fixture for it; the others must take effect on the next cast without one.
    std::function<void(GameObject* wall, Rigidbody* bystander)> change;
    const char* hit;  // nullptr: no hit
    float at;
  };
  // Each distance is the near face less the radius of 0.5: the wall moved to z = 3 gives 2.9 - 0.5
  // = 2.4, a 1 m box at z = 2 gives 1.5 - 0.5 = 1, and the wall thickened to 2 m gives 4 - 0.5 =
  // 3.5.
  const Case cases[] = {
      {"nothing changed", [](GameObject*, Rigidbody*) {}, "wall", 4.4f},
      {"a body off the mask moves on the path", [](GameObject*, Rigidbody* b) { b->SetPosition({0, 1, 2}); },
       "wall", 4.4f},
      {"a step without changes", [this](GameObject*, Rigidbody*) { Step(); }, "wall", 4.4f},
      {"the wall is moved nearer",
       [this](GameObject* w, Rigidbody*) {
         w->transform()->SetPosition({0, 1, 3});
         Step();
       },
       "wall", 2.4f},
      {"a box is put on the path",
       [](GameObject*, Rigidbody*) { Body(Box("box", {0, 1, 2}, {1, 1, 1}))->SetPosition({0, 1, 2}); }, "box",
       1.0f},
      {"the bystander joins the mask's layer",
       [this](GameObject*, Rigidbody* b) {
         b->SetPosition({0, 1, 2});
         // Layer 0 is "Default", the one layer in the mask, so the bystander now counts and stands
         // in front of the wall.
         b->gameObject()->SetLayer(0);
         Step();
       },
       "bystander", 1.0f},
      {"the wall grows towards the caster",
       [](GameObject* w, Rigidbody*) { w->GetComponent<BoxCollider>()->SetSize({4, 2, 2}); }, "wall", 3.5f},
      {"the wall is switched off", [](GameObject* w, Rigidbody*) { w->SetActive(false); }, nullptr, 0},
      {"the wall becomes a trigger",
       [](GameObject* w, Rigidbody*) { w->GetComponent<BoxCollider>()->SetIsTrigger(true); }, nullptr, 0},
      {"the wall leaves the mask's layer",
       [this](GameObject* w, Rigidbody*) {
         w->SetLayer(LayerMask::NameToLayer("Npc"));
         Step();
       },
       nullptr, 0},
      {"the wall's layer stops meeting the caster's",
       [player](GameObject*, Rigidbody*) { Physics::IgnoreLayerCollision(0, player, true); }, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Dropped before the new one is made; the assignment below on its own would construct the
    // second engine while the first still exists. The floor, npc and zone pointers belong to the
    // first scene and are not used in this test.
    engine.reset();
    // The row that ignores a layer pair changes the matrix outside the engine, so a new engine
    // alone would not clear it.
    Physics::ResetLayerCollisions();
    engine = std::make_unique<Engine>(EngineOptions{1, kStep});
    GameObject* wall = Box("wall", {0, 1, 5}, {4, 2, 0.2f});
    // Starts on a layer outside the mask and 3 m to the side, clear of the sphere's path. It has
    // no gravity, so it stays there until a row moves it.
    Rigidbody* bystander = Body(Box("bystander", {3, 1, 2}, {1, 1, 1}, "Npc"));
    Step();
    const auto cast = [&](RaycastHit& hit) {
      // Cast as the player with triggers ignored, so a wall turned trigger or a matrix change
      // between layer 0 and the player's must read as a miss.
      return Physics::SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit, 10, mask, Q::Ignore, player);
    };
    // Asked twice before the change, so an answer kept from the first cast is already in use when
    // the change arrives.
    for (int again = 0; again < 2; ++again) {
      RaycastHit hit;
      ASSERT_TRUE(cast(hit)) << c.what;
      EXPECT_NEAR(hit.distance, 4.4f, 0.02f) << c.what;
    }
    c.change(wall, bystander);
    for (int again = 0; again < 2; ++again) {
      RaycastHit hit;
      // A value no hit can have, so a miss that wrote to the hit would be noticed.
      hit.distance = -1;
      const bool got = cast(hit);
      ASSERT_EQ(got, c.hit != nullptr) << c.what << (again ? ", asked again" : "");
      if (!got) {
        EXPECT_EQ(hit.distance, -1) << c.what << ": a miss leaves the hit alone";
        continue;
      }
      EXPECT_EQ(hit.collider->gameObject()->name(), c.hit) << c.what;
      EXPECT_NEAR(hit.distance, c.at, 0.02f) << c.what;
    }
  }
}

TEST_F(Queries, RaycastSeesACompoundChildAndItsBody) {
  GameObject* root = GameObject::Create("root");
  root->transform()->SetPosition({0, 5, 8});
  Rigidbody* rb = Body(root);
  // Given in world space and kept there by SetParent: the top is at 6 + 0.5 = 6.5, which the last
  // check expects. Read as local to the root, the same numbers would put it at 11.5.
  GameObject* head = Box("head", {0, 6, 8}, {1, 1, 1});
  head->transform()->SetParent(root->transform());
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 8}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, head->GetComponent<Collider>());
  // The collider sits on the child and the body on its parent; the hit has to name both.
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_NEAR(hit.point.y, 6.5f, 1e-3f);
}

TEST_F(Queries, OverlapSphereListsEachColliderOnceInCreationOrder) {
  // Created far from the query first and moved in later, so the order cannot come from positions.
  GameObject* late = Box("late", {0, 50, 0}, {1, 1, 1}, "Bot");
  GameObject* body = GameObject::Create("body");
  body->transform()->SetPosition({1, 1, 1});
  Body(body);
  GameObject* partA = Box("partA", {1, 1, 1}, {0.5f, 0.5f, 0.5f}, "Bot");
  partA->transform()->SetParent(body->transform());
  GameObject* partB = Box("partB", {1.5f, 1, 1}, {0.5f, 0.5f, 0.5f}, "Bot");
  partB->transform()->SetParent(body->transform());
  // Moved within reach only after the parts exist, yet it must be listed before them because it
  // was created first.
  late->transform()->SetPosition({-1, 1, 0});
  Step();

  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject()->name());
    return out;
  };
  using Names = std::vector<std::string>;
  // The floor is 1 m below the centre and both its triangles are within reach, but it may appear
  // only once.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 0}, 3)), (Names{"floor", "late", "partA", "partB"}))
      << "the zone and the npc box are 4 m away";
  EXPECT_EQ(names(Physics::OverlapSphere({0, 2, 0}, 3, LayerMask::GetMask({"Bot"}))),
            (Names{"late", "partA", "partB"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 30, 0}, 1)), Names{});
  // The box top at y = 2 is 0.5 m below the centre, inside the radius of 0.6, while the floor is
  // 2.5 m away.
  EXPECT_EQ(names(Physics::OverlapSphere({5, 2.5f, 0}, 0.6f)), (Names{"npc"})) << "touching the box top";
}

// A yes-or-no ray on layers that hold only colliders standing on their own takes a shortcut past the broadphase; it
// must answer as the full query does, with and without a body on the ray's layers, from inside a box too.
TEST_F(Queries, AYesOrNoRayAnswersAsTheFullQueryDoes) {
  Box("step", {0, 0.25f, 3}, {2, 0.5f, 1}, "Floor");
  GameObject* ball = GameObject::Create("ball");
  ball->SetLayer(LayerMask::NameToLayer("Floor"));
  ball->transform()->SetPosition({-3, 1, 3});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  GameObject* held = Box("held", {3, 1, -3}, {1, 1, 1}, "Bot");
  Body(held, false, true);
  Step();
  // The step and the ball have no body, so this mask holds only colliders standing on their own;
  // the second mask adds the held box and its body. The scene's mesh floor is on "Voxel" despite
  // its name, so neither mask sees it.
  const int32_t floorOnly = LayerMask::GetMask({"Floor"});
  const int32_t withBody = LayerMask::GetMask({"Floor", "Bot"});
  // A fixed seed gives the same rays on each run, so a failing ray number can be reproduced.
  Random::InitState(7);
  const Vector3 aims[] = {{0, 0.25f, 3}, {-3, 1, 3}, {3, 1, -3}};
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    // Aimed near one of the three, ending short of it or beyond, some rays starting inside.
    const Vector3 aim = aims[i % 3] + Vector3{Random::Range(-1.2f, 1.2f), Random::Range(-0.8f, 0.8f),
                                              Random::Range(-1.2f, 1.2f)};
    const Vector3 origin{Random::Range(-6.0f, 6.0f), Random::Range(0.0f, 2.0f), Random::Range(-6.0f, 6.0f)};
    // The second origin is the centre of the shape aimed at, so that ray starts inside it.
    const Vector3 origins[] = {origin, aims[i % 3]};
    for (const Vector3& from : origins) {
      const Vector3 direction = aim - from;
      // The factor ends some rays short of the aim and others beyond it; the added 0.01 keeps the
      // length positive even when the aim falls on the origin.
      const float length = direction.magnitude() * Random::Range(0.5f, 1.5f) + 0.01f;
      for (int32_t mask : {floorOnly, withBody}) {
        RaycastHit hit;
        const bool full = Physics::Raycast(from, direction, hit, length, mask);
        EXPECT_EQ(Physics::Raycast(from, direction, length, mask), full) << "ray " << i << " mask " << mask;
        // Counts hits of the full query over both masks, out of 300 x 2 x 2 = 1200 rays. Without
        // the minimum below, two queries that both missed everything would still agree.
        hits += full ? 1 : 0;
      }
    }
  }
  EXPECT_GT(hits, 60) << "the rays must reach the shapes often enough to mean something";

  // The candidates listed for a mask follow colliders added and dropped since.
  GameObject* late = Box("late", {0, 0.25f, -5}, {2, 0.5f, 1}, "Floor");
  // Asked without a step since the box was made: its top at y = 0.5 is 1.5 m down, within the 3 m.
  EXPECT_TRUE(Physics::Raycast({0, 2, -5}, {0, -1, 0}, 3, floorOnly));
  Object::Destroy(late);
  Step();
  EXPECT_FALSE(Physics::Raycast({0, 2, -5}, {0, -1, 0}, 3, floorOnly));
  // The older box at z = 3 must still be found, so dropping one collider may not empty the list
  // for the mask.
  EXPECT_TRUE(Physics::Raycast({0, 2, 3}, {0, -1, 0}, 3, floorOnly));
}

}  // namespace
}  // namespace PhysicsTest
