/*
 * Checks which enter and exit events reach each side of a touching pair, in what order and in
 * which frame. Journals on the objects append to one shared list, so a whole frame can be compared
 * with a list of strings: + is an enter, - an exit, and # marks a collision rather than a trigger.
 * Frame clears that list, runs an action and takes one step. Tests that wait for a fall or a slide
 * step in a loop until the first entry appears.
 */
#include <functional>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

using Strings = std::vector<std::string>;

class ContactEvents : public PhysicsFixture {
 protected:
  // A static trigger zone at the origin and a kinematic mover with a small solid box, both journalled.
  void SetUp() override {
    PhysicsFixture::SetUp();
    zone = Box("zone", {0, 0, 0}, {2, 2, 2}, "House", true);
    zone->AddComponent<ContactJournal>(&journal);
    mover = Box("mover", kFar, {0.5f, 0.5f, 0.5f}, "Player");
    Body(mover, false, true);
    mover->AddComponent<ContactJournal>(&journal);
  }
  // The journal is cleared before the action, not after it, so an event raised by the action
  // itself would also show up in the result.
  Strings Frame(const std::function<void()>& action) {
    journal.clear();
    action();
    Step();
    return journal;
  }
  // The zone reaches 1 m from the origin, so at x = 10 the mover is well clear of it and the setup
  // itself causes no event.
  static constexpr Vector3 kFar{10, 0, 0};
  GameObject* zone = nullptr;
  GameObject* mover = nullptr;
};

TEST_F(ContactEvents, TriggerEnterExitReEnterDisableDeactivateDestroyFrameByFrame) {
  // One overlap gives two entries, one from each side, and the comparison is ordered: the zone's
  // has to come first.
  const Strings enter{"zone+mover", "mover+zone"};
  const Strings exit{"zone-mover", "mover-zone"};
  // The last rows outlive the mover. A handle turns false once its object is destroyed, which the
  // final check relies on; a raw pointer couldn't tell.
  Handle<GameObject> m(mover);
  auto box = [&] { return m->GetComponent<BoxCollider>(); };
  struct Row {
    const char* what;
    std::function<void()> action;
    Strings expected;
  };
  // The rows form one story: each starts from the state the row before it left, so they can't be
  // reordered or run alone. Empty lists matter as much as full ones, since they show that staying
  // inside, staying disabled or being gone repeats nothing.
  const std::vector<Row> rows{
      {"far away", [] {}, {}},
      {"moves in",
       [&] {
         m->transform()->SetPosition({0.5f, 0, 0});
       },
       enter},
      {"stays in", [] {}, {}},
      {"moves out", [&] { m->transform()->SetPosition(kFar); }, exit},
      {"moves in again",
       [&] {
         m->transform()->SetPosition({0, 0.5f, 0});
       },
       enter},
      {"collider disabled", [&] { box()->SetEnabled(false); }, exit},
      {"stays disabled", [] {}, {}},
      {"collider enabled", [&] { box()->SetEnabled(true); }, enter},
      {"object deactivated", [&] { m->SetActive(false); }, exit},
      {"object activated", [&] { m->SetActive(true); }, enter},
      {"becomes solid: no other side moves, the contact ends",
       [&] { zone->GetComponent<BoxCollider>()->SetIsTrigger(false); }, exit},
      {"trigger again", [&] { zone->GetComponent<BoxCollider>()->SetIsTrigger(true); }, enter},
      {"object destroyed: exit in the destroy pass", [&] { Object::Destroy(m.get()); }, exit},
      {"gone", [] {}, {}},
  };
  for (const Row& row : rows) EXPECT_EQ(Frame(row.action), row.expected) << row.what;
  EXPECT_FALSE(m);
}

TEST_F(ContactEvents, DisabledThenDestroyedInOneFrameExitsOnce) {
  Frame([&] { mover->transform()->SetPosition({0, 0, 0}); });
  EXPECT_EQ(Frame([&] {
              // Disabling and destroying would each end the overlap on their own. Done in one
              // frame they have to give a single exit per side, and the empty frame after it shows
              // that no second one arrives late.
              mover->GetComponent<BoxCollider>()->SetEnabled(false);
              Object::Destroy(mover->GetComponent<BoxCollider>());
            }),
            (Strings{"zone-mover", "mover-zone"}));
  EXPECT_EQ(Frame([] {}), Strings{});
}

TEST_F(ContactEvents, DestroyedWhileAnExitWasPendingExitsOnceInTheDestroyPass) {
  Frame([&] { mover->transform()->SetPosition({0, 0, 0}); });
  // Cleared by hand because Frame can't be used here: it always takes a step, and the point is a
  // frame without one.
  journal.clear();
  mover->SetActive(false);  // the exit would come with the next step...
  Object::Destroy(mover);
  engine->Frame(0.0f);  // ...but this frame has no step: the destroy pass closes the pair
  EXPECT_EQ(journal, (Strings{"zone-mover", "mover-zone"}));
  EXPECT_EQ(Frame([] {}), Strings{});
}

// A handler that destroys its own object, or the other side, on enter.
class DestroyOnEnter : public Behaviour {
 public:
  explicit DestroyOnEnter(bool other) : other_(other) {}
  // Destroy takes effect later in the frame, so the object and its other handlers are still usable
  // after this call.
  void OnTriggerEnter(Collider* c) override { Object::Destroy(other_ ? c->gameObject() : gameObject()); }

 private:
  bool other_;
};

TEST_F(ContactEvents, HandlerMayDestroyEitherSide) {
  for (bool other : {true, false}) {
    SCOPED_TRACE(other ? "destroys the other side" : "destroys itself");
    // At y = 5 the pair is clear of the fixture's own zone and mover, whose journals write to the
    // same list.
    GameObject* z = Box("z", {0, 5, 0}, {2, 2, 2}, "House", true);
    z->AddComponent<DestroyOnEnter>(other);
    z->AddComponent<ContactJournal>(&journal);
    GameObject* p = Box("p", {10, 5, 0}, {0.5f, 0.5f, 0.5f});
    Body(p, false, true);
    p->AddComponent<ContactJournal>(&journal);
    // Both enters come before both exits, although the first handler has already asked for the
    // destruction. The pair is closed afterwards, in the same frame, and the side being destroyed
    // still hears its exit.
    EXPECT_EQ(Frame([&] { p->transform()->SetPosition({0, 5, 0}); }), (Strings{"z+p", "p+z", "z-p", "p-z"}));
    EXPECT_EQ(Frame([] {}), Strings{});
    // Removes the survivor: z when the other side was destroyed, p when z destroyed itself. A z
    // left over would meet the next round's p at the same spot and add entries.
    if (other) Object::Destroy(z);
    if (!other) Object::Destroy(p);
    Step();
  }
}

TEST_F(ContactEvents, CollisionEnterCarriesContactsAndExitNone) {
  GameObject* floor = Box("floor", {0, -20, 0}, {10, 1, 10});
  floor->AddComponent<ContactJournal>(&journal);
  GameObject* crate = Box("crate", {0, -18, 0}, {1, 1, 1});
  Rigidbody* rb = Body(crate, true);
  auto* crateLog = crate->AddComponent<ContactJournal>(&journal);
  // The crate's underside starts at -18.5 and the floor's top is at -19.5, a fall of 1 m or about
  // 23 steps. The limit of 100 ends the loop if contact never comes.
  for (int i = 0; i < 100 && journal.empty(); ++i) Step();
  ASSERT_EQ(journal, (Strings{"floor#+crate", "crate#+floor"}));
  ASSERT_FALSE(crateLog->lastContacts.empty());
  for (const ContactPoint& c : crateLog->lastContacts) {
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
    EXPECT_NEAR(c.point.y, -19.5f, 0.05f);
    // The contacts were recorded by the crate's journal, so this side is the crate and the other
    // side the floor.
    EXPECT_EQ(c.thisCollider, crate->GetComponent<Collider>());
    EXPECT_EQ(c.otherCollider, floor->GetComponent<Collider>());
  }
  Step(30);
  EXPECT_EQ(journal.size(), 2u) << "resting is one contact";
  EXPECT_EQ(Frame([&] { rb->SetPosition({0, -10, 0}); }), (Strings{"floor#-crate", "crate#-floor"}));
}

// Contact lists are handed on from pairs that ended; a pair that begins later carries only its own points.
TEST_F(ContactEvents, APairBeginningAfterOthersEndedCarriesOnlyItsOwnContacts) {
  Box("floor", {0, -20, 0}, {20, 1, 10});
  std::vector<Rigidbody*> resting;
  // Centred at -19 with a height of 1, the boxes start right on the floor's top at -19.5, and 1 m
  // gaps keep them apart.
  for (float x : {-5.0f, -3.0f, -1.0f}) resting.push_back(Body(Box("resting", {x, -19, 0}, {1, 1, 1}), true));
  Step(30);
  // Ends two of the three resting contacts, which leaves their lists free for reuse. The two boxes
  // land 5 m apart so that they don't start a contact with each other.
  resting[1]->SetPosition({100, 50, 0});
  resting[2]->SetPosition({100, 50, 5});
  Step();
  GameObject* crate = Box("crate", {5, -17, 0}, {1, 1, 1});
  Body(crate, true);
  auto* crateLog = crate->AddComponent<ContactJournal>(&journal);
  for (int i = 0; i < 100 && journal.empty(); ++i) Step();
  ASSERT_EQ(journal, Strings{"crate#+floor"});
  ASSERT_FALSE(crateLog->lastContacts.empty());
  // The crate reaches 0.5 m either side of x = 5, and 0.1 is slack. A point left over from the
  // boxes at -3 or -1 would be more than 5 m away.
  for (const ContactPoint& c : crateLog->lastContacts) EXPECT_NEAR(c.point.x, 5.0f, 0.6f);
}

TEST_F(ContactEvents, ChildCollidersFormOneBodyAndReportTheirOwnCollider) {
  GameObject* root = GameObject::Create("root");
  root->transform()->SetPosition({0, -30, 0});
  root->AddComponent<ContactJournal>(&journal);
  Body(root, false);
  GameObject* left = Box("left", {-3, -30, 0}, {1, 1, 1});
  left->transform()->SetParent(root->transform());
  GameObject* right = Box("right", {3, -30, 0}, {1, 1, 1});
  right->transform()->SetParent(root->transform());
  // The sensor spans x = -3 to 3 and so cuts into both solid boxes. Even after the slide of about
  // 1 m it ends near 4, short of the wall's face at 4.5, so it adds no entry for the wall.
  GameObject* sensor = Box("sensor", {0, -30, 0}, {6, 1, 1}, "Default", true);
  sensor->transform()->SetParent(root->transform());
  GameObject* wall = Box("wall", {5, -30, 0}, {1, 4, 4});
  wall->AddComponent<ContactJournal>(&journal);
  Step();  // the boxes were made before they were put under the body: the step attaches them
  EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), root->GetComponent<Rigidbody>());
  EXPECT_EQ(sensor->GetComponent<Collider>()->attachedRigidbody(), root->GetComponent<Rigidbody>());
  root->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
  for (int i = 0; i < 50 && journal.empty(); ++i) Step();
  // The sensor overlaps both of its own body's boxes but never reports them; the right box meets the wall.
  EXPECT_EQ(journal, (Strings{"root#+wall", "wall#+right"}));
  // The right box's face starts at 3.5 and the wall's at 4.5, so the body has 1 m to travel, about
  // ten steps at 5 m/s, and 0.1 is allowed for overlap.
  EXPECT_LT(root->transform()->position().x, 1.1f) << "the wall stops the compound";
}

}  // namespace
}  // namespace PhysicsTest
