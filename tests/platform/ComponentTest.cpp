// The component model: ownership and lifetime, names, free notification, handles, string
// lists, collections and the unit start-up order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/Published.h"

// ---- Fixture classes -----------------------------------------------------------------

// Writes its name to a log when destroyed, and keeps a reference that it drops when told
// that the other component is going.
class TCoProbe : public TComponent {
  DECLARE_CLASS(TCoProbe, TComponent)
 public:
  TCoProbe(TComponent* owner, const String& name, std::vector<String>* log = nullptr)
      : TComponent(owner), Log(log) {
    // The name is set in the body, after the TComponent base is complete and has joined the owner.
    // If SetName refuses a clash and throws, the language destroys that base again, but ~TCoProbe
    // does not run, so nothing reaches the log.
    SetName(name);
  }
  explicit TCoProbe(TComponent* owner) : TComponent(owner) {}
  ~TCoProbe() override {
    // The name can still be read here because the TComponent part is destroyed after this body.
    // The log is borrowed, so it must outlive each probe that was given it; probes made without
    // one write nothing.
    if (Log) Log->push_back(Name());
  }
  // A plain pointer that is not owned. Setting it asks for no notification: the news has to come
  // through a shared owner or a FreeNotification call, otherwise it would be left dangling.
  TComponent* Buddy = nullptr;
  std::vector<String>* Log = nullptr;
  std::vector<String> Removed;  // names of the components it was told of

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    // The base call comes first because it passes the news on to the components this one owns.
    // Without it, a probe's own children would not hear of the end.
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    // The name is copied while the component can still answer for it, so tests can compare the
    // list after that component is gone. A component told of twice appears twice, which lets the
    // tests count the calls.
    Removed.push_back(component->Name());
    if (component == Buddy) Buddy = nullptr;
  }
};
PUBLISH(TCoProbe) {}

// A descendant with nothing of its own to destroy: whoever hears of its end must still
// meet it whole.
class TCoLeaf : public TCoProbe {
  DECLARE_CLASS(TCoLeaf, TCoProbe)
 public:
  using TCoProbe::TCoProbe;
};
PUBLISH(TCoLeaf) {}

// A collection item with two plain fields. SetText reports through Changed(), so the collection's
// OnUpdate hears of it, while writing Text or Width directly reports nothing.
class TCoItem : public TCollectionItem {
  DECLARE_CLASS(TCoItem, TCollectionItem)
 public:
  explicit TCoItem(TCollection* collection) : TCollectionItem(collection) {}
  String Text;
  int32_t Width = 0;
  void SetText(const String& s) {
    Text = s;
    Changed();
  }
  // Copies only from another TCoItem. The cast yields null for a null source or any other class,
  // and both then go to the inherited Assign. The fields are written directly, so this override
  // itself does not call Changed().
  void Assign(TPersistent* source) override {
    if (auto* other = dynamic_cast<TCoItem*>(source)) {
      Text = other->Text;
      Width = other->Width;
      return;
    }
    TCollectionItem::Assign(source);
  }
};
PUBLISH(TCoItem) {
  c.Property("Text", &TCoItem::Text);
  c.Property("Width", &TCoItem::Width);
}

namespace {

// Turns a refusal into text, so that a test can check the exact message in one expectation. Only
// Exception and its descendants are caught; anything else passes through to the test framework. A
// call that succeeds gives "(no error)", which the tests also compare against.
template <class F>
String ErrorOf(F f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return "(no error)";
}

// Copies the strings out through Count and the index operator, so that one comparison checks both
// order and number.
std::vector<String> Texts(const TStrings& list) {
  std::vector<String> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

// ---- Ownership -----------------------------------------------------------------------

TEST(Ownership, OwnerDestroysWhatItOwnsLastFirst) {
  std::vector<String> log;
  auto* owner = new TCoProbe(nullptr, "Owner", &log);
  new TCoProbe(owner, "A", &log);
  auto* b = new TCoProbe(owner, "B", &log);
  new TCoProbe(b, "B1", &log);
  new TCoProbe(owner, "C", &log);
  // Freeing goes from the last child to the first: C, then B, then A. B frees its own child B1
  // before its destructor writes, so B1 comes before B in the log, and the owner writes last, when
  // all its children are gone.
  delete owner;
  EXPECT_EQ(log, (std::vector<String>{"C", "B1", "B", "A", "Owner"}));
}

TEST(Ownership, ADestroyedComponentLeavesItsOwner) {
  TComponent owner(nullptr);
  auto* a = new TCoProbe(&owner, "A");
  auto* b = new TCoProbe(&owner, "B");
  auto* c = new TCoProbe(&owner, "C");
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_EQ(b->Owner(), &owner);
  delete b;
  ASSERT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(owner.Components(0), a);
  EXPECT_EQ(owner.Components(1), c);
  // Indexes close up after a removal: c was created at 2 and moves to 1 when b leaves.
  EXPECT_EQ(c->ComponentIndex(), 1);
  EXPECT_EQ(owner.FindComponent("B"), nullptr);
  EXPECT_EQ(ErrorOf([&] { owner.Components(2); }), "List index out of bounds (2)");
  EXPECT_EQ(ErrorOf([&] { owner.Components(-1); }), "List index out of bounds (-1)");
  // With no owner there is no list to be in, so the index is -1 rather than 0.
  EXPECT_EQ(TComponent(nullptr).ComponentIndex(), -1);
}

// Whichever one goes, near either end or in the middle, the others keep their order, and
// each sibling hears of the end once.
TEST(Ownership, FreeingAnyOneKeepsTheOrderOfTheRest) {
  constexpr int kCount = 9;
  // With nine components, these positions cover both ends (0 and 8), their neighbours (1 and 7),
  // the middle (4) and both sides of it (3 and 5). Each pass builds a new owner, so one removal
  // cannot affect the next.
  for (int gone : {0, 1, 3, 4, 5, 7, 8}) {
    SCOPED_TRACE(gone);
    TComponent owner(nullptr);
    std::vector<TCoProbe*> probes;
    for (int i = 0; i < kCount; ++i) probes.push_back(new TCoProbe(&owner, "P" + IntToStr(i)));
    delete probes[static_cast<size_t>(gone)];
    probes.erase(probes.begin() + gone);
    ASSERT_EQ(owner.ComponentCount(), kCount - 1);
    for (int i = 0; i < kCount - 1; ++i) {
      EXPECT_EQ(owner.Components(i), probes[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(probes[static_cast<size_t>(i)]->ComponentIndex(), i);
      // Comparing the whole list, not just looking for the name, is what shows that each sibling
      // was told exactly once and of nothing else.
      EXPECT_EQ(probes[static_cast<size_t>(i)]->Removed,
                (std::vector<String>{"P" + IntToStr(gone)}));
    }
  }
}

TEST(Ownership, InsertingMovesAComponentBetweenOwners) {
  TComponent first(nullptr), second(nullptr);
  auto* x = new TCoProbe(&first, "X");
  new TCoProbe(&second, "Y");
  second.InsertComponent(x);
  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(x->Owner(), &second);
  EXPECT_EQ(second.FindComponent("x"), x);
  second.InsertComponent(x);  // already there: nothing changes
  EXPECT_EQ(second.ComponentCount(), 2);

  auto* clash = new TCoProbe(&first, "Y");
  // The clash is found before the component leaves its old owner, so a refused move changes
  // nothing: clash still belongs to first, which frees it at the end of the test.
  EXPECT_EQ(ErrorOf([&] { second.InsertComponent(clash); }), "A component named Y already exists");
  EXPECT_EQ(clash->Owner(), &first);
  // Removing only ends the ownership and destroys nothing. From here x has no owner, so the test
  // must free it itself.
  second.RemoveComponent(x);
  EXPECT_EQ(x->Owner(), nullptr);
  delete x;
}

TEST(Ownership, FindComponentIgnoresCase) {
  TComponent owner(nullptr);
  auto* button = new TCoProbe(&owner, "Button1");
  new TCoProbe(&owner, "Button10");
  EXPECT_EQ(owner.FindComponent("BUTTON1"), button);
  EXPECT_EQ(owner.FindComponent("button1"), button);
  // The whole name must match: "Button" begins both names in the list but equals neither.
  EXPECT_EQ(owner.FindComponent("Button"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  new TCoProbe(&owner);  // unnamed components are never found
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// ---- Names ---------------------------------------------------------------------------

TEST(Names, InvalidNamesAreRefused) {
  TComponent owner(nullptr);
  auto* c = new TCoProbe(&owner, "Start");
  // One case for each way to fail: a leading digit, an inner space, a hyphen, a letter outside
  // ASCII, a leading space and a dot. After each refusal the old name must still be in place.
  for (const char* bad : {"1abc", "a b", "a-b", "ä", " x", "x.y"}) {
    EXPECT_EQ(ErrorOf([&] { c->SetName(bad); }),
              Format("'%s' is not a valid component name", {bad}));
    EXPECT_EQ(c->Name(), "Start");
  }
  // The empty name is valid and means unnamed, so a component can give up its name.
  for (const char* good : {"_x", "x1", "Label_2", ""}) {
    c->SetName(good);
    EXPECT_EQ(c->Name(), good);
  }
}

TEST(Names, NamesAreUniqueAmongAnOwnersComponentsIgnoringCase) {
  TComponent owner(nullptr);
  new TCoProbe(&owner, "Button1");
  auto* other = new TCoProbe(&owner, "Other");
  EXPECT_EQ(ErrorOf([&] { other->SetName("BUTTON1"); }),
            "A component named BUTTON1 already exists");
  EXPECT_EQ(other->Name(), "Other");
  other->SetName("OTHER");  // its own name in another case
  EXPECT_EQ(other->Name(), "OTHER");
  TCoProbe loose1(nullptr, "Same"), loose2(nullptr, "Same");  // no owner: no clash
  EXPECT_EQ(loose2.Name(), "Same");
  EXPECT_EQ(ErrorOf([&] { new TCoProbe(&owner, "button1"); }),
            "A component named button1 already exists");
  EXPECT_EQ(owner.ComponentCount(), 2) << "the refused component was destroyed again";
}

// Renames, moves between owners and destruction, in a scrambled sequence: after every
// step each owner lists its components in the order they joined, and FindComponent
// answers, letter case ignored, the first of them with the name asked for.
TEST(Names, LookupsFollowEveryRenameMoveAndDestructionInOwnersOrder) {
  // Most entries come in pairs that differ only in letter case, so that clashes happen often.
  // "beta" and "Beta1" share a beginning but must not clash, and the empty name can be given to
  // several components at once.
  const std::vector<String> names{"Alpha", "ALPHA", "beta", "Beta1",    "gamma_2", "Gamma_2",
                                  "D",     "d",     "e",    "Button10", ""};
  TComponent first(nullptr), second(nullptr);
  TComponent* owners[] = {&first, &second};
  std::vector<TComponent*> model[2];  // what each owner should list, in order
  // Works out by plain search whether the owner should refuse a name. Empty names never clash, and
  // self is passed over so that a component may take its own name in another letter case.
  const auto clash = [&](int o, const String& name, const TComponent* self) {
    if (name.empty()) return false;
    for (TComponent* c : model[o])
      if (c != self && SameText(c->Name(), name)) return true;
    return false;
  };
  const auto ownerOf = [&](const TComponent* c) { return c->Owner() == &first ? 0 : 1; };
  uint32_t seed = 12345;
  // A fixed seed makes each run take the same steps, so a failing step number can be reproduced.
  // The unsigned product wraps by definition, and the low eight bits are dropped because they
  // repeat with short periods. The first call moves the seed from 12345 to 3554416254; shifted,
  // that is 13884438, so next(2) gives 0 and the first owner is chosen.
  const auto next = [&](uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  for (int step = 0; step < 3000; ++step) {
    const int o = static_cast<int>(next(2));
    const String name = names[next(static_cast<uint32_t>(names.size()))];
    const size_t count = model[o].size();
    TComponent* some = count ? model[o][next(static_cast<uint32_t>(count))] : nullptr;
    // When the chosen owner has no components, some is null and next(1) can only give 0, so the
    // step creates one. The cases that use some are therefore reached only when it points to a
    // component.
    switch (next(some ? 4 : 1)) {
      case 0: {  // a new component with a name
        const bool refused = clash(o, name, nullptr);
        TComponent* c = nullptr;
        // The outcome is predicted before the call, and the call must throw exactly when a clash
        // was predicted. After a refusal c stays null and is not added to the model.
        EXPECT_EQ(ErrorOf([&] { c = new TCoProbe(owners[o], name); }) != "(no error)", refused);
        if (!refused) model[o].push_back(c);
        break;
      }
      case 1: {  // a rename
        const bool refused = clash(o, name, some);
        EXPECT_EQ(ErrorOf([&] { some->SetName(name); }) != "(no error)", refused) << name;
        break;
      }
      case 2: {  // a move to the other owner
        const int to = 1 - o;
        const bool refused = clash(to, some->Name(), some);
        EXPECT_EQ(ErrorOf([&] { owners[to]->InsertComponent(some); }) != "(no error)", refused);
        if (!refused) {
          // A moved component leaves its place in the old list and goes to the end of the new one,
          // since the order is that of joining. A refused move touches neither list.
          std::erase(model[o], some);
          model[to].push_back(some);
        }
        EXPECT_EQ(ownerOf(some), refused ? o : to);
        break;
      }
      default:
        // The model drops the pointer before the component is freed, so the checks below never
        // follow a dangling pointer.
        std::erase(model[o], some);
        delete some;
        break;
    }
    for (int k = 0; k < 2; ++k) {
      // ASSERT rather than EXPECT: the loop below indexes by the model's size, so a wrong count
      // has to stop the test, and a first mismatch would otherwise repeat through the remaining
      // steps.
      ASSERT_EQ(owners[k]->ComponentCount(), static_cast<int>(model[k].size())) << step;
      for (size_t i = 0; i < model[k].size(); ++i) {
        ASSERT_EQ(owners[k]->Components(static_cast<int>(i)), model[k][i]) << step;
        ASSERT_EQ(model[k][i]->ComponentIndex(), static_cast<int>(i));
      }
      for (const String& asked : names) {
        TComponent* expected = nullptr;
        for (TComponent* c : model[k])
          if (!asked.empty() && SameText(c->Name(), asked)) {
            expected = c;
            break;
          }
        ASSERT_EQ(owners[k]->FindComponent(asked), expected) << step << " " << asked;
      }
    }
  }
}

// A form's worth of names, some destroyed and some renamed in scrambled order (the index
// grows, and entries that collided move back when one before them goes): every lookup
// still finds its component, in any letter case, and a freed name is free again.
TEST(Names, ManyNamesStayFoundThroughScrambledRemovalsAndRenames) {
  constexpr int kCount = 3000;
  TComponent owner(nullptr);
  std::vector<TComponent*> made;
  for (int i = 0; i < kCount; ++i) {
    made.push_back(new TComponent(&owner));
    made.back()->SetName("Name" + IntToStr(i));
  }
  std::vector<String> now(kCount);  // each one's name now; empty once destroyed
  for (int i = 0; i < kCount; ++i) now[static_cast<size_t>(i)] = "Name" + IntToStr(i);
  for (int k = 0; k < kCount; ++k) {
    // 7919 shares no factor with 3000, so the products visit each index exactly once in scattered
    // order: 0, 1919, 838 and so on. No component is freed twice or renamed after it was freed. Of
    // the 3000 steps, 1000 destroy, 400 rename and 1600 leave the component as it is. The largest
    // product is about 23.7 million, which fits an int.
    const auto i = static_cast<size_t>((k * 7919) % kCount);
    if (k % 3 == 0) {
      delete made[i];
      now[i].clear();
    } else if (k % 5 == 0) {
      now[i] = "RENAMED" + IntToStr(static_cast<int>(i));
      made[i]->SetName(now[i]);
    }
  }
  for (size_t i = 0; i < now.size(); ++i) {
    // The original name with its letter case turned round. It must find nothing for a destroyed or
    // renamed component, and the upper-case lookup below must find those that live.
    const String old = "nAME" + IntToStr(static_cast<int>(i));
    if (now[i].empty()) {
      EXPECT_EQ(owner.FindComponent(old), nullptr) << i;
    } else {
      EXPECT_EQ(owner.FindComponent(UpperCase(now[i])), made[i]) << i;
      if (now[i] != "Name" + IntToStr(static_cast<int>(i))) {
        EXPECT_EQ(owner.FindComponent(old), nullptr) << i;
      }
    }
  }
  for (size_t i = 0; i < now.size(); ++i) {
    if (!now[i].empty()) continue;
    auto* again = new TComponent(&owner);
    // All 1000 names of destroyed components are taken again in lower case. An index entry left
    // behind by a destroyed component would show up here as a clash.
    EXPECT_EQ(ErrorOf([&] { again->SetName("name" + IntToStr(static_cast<int>(i))); }),
              "(no error)");
  }
  // A refused rename keeps the old name, still found.
  std::vector<size_t> alive;
  for (size_t i = 0; i < now.size() && alive.size() < 2; ++i)
    if (!now[i].empty()) alive.push_back(i);
  ASSERT_EQ(alive.size(), 2u);
  // Asked for in upper case, so the clash has to be found without regard to letter case. The
  // message repeats the name as it was asked for, not as the other component spells it.
  const String taken = UpperCase(now[alive[1]]);
  EXPECT_EQ(ErrorOf([&] { made[alive[0]]->SetName(taken); }),
            "A component named " + taken + " already exists");
  EXPECT_EQ(owner.FindComponent(now[alive[0]]), made[alive[0]]);
  EXPECT_EQ(owner.FindComponent(taken), made[alive[1]]);
}

TEST(Names, ANameIsFreeAgainOnceItsComponentIsGoneOrRenamed) {
  TComponent owner(nullptr);
  auto* a = new TCoProbe(&owner, "Edit1");
  delete a;
  auto* b = new TCoProbe(&owner, "EDIT1");
  EXPECT_EQ(owner.FindComponent("edit1"), b);
  b->SetName("Edit2");
  EXPECT_EQ(owner.FindComponent("Edit1"), nullptr);
  auto* c = new TCoProbe(&owner, "edit1");
  EXPECT_EQ(owner.FindComponent("EDIT1"), c);
  EXPECT_EQ(owner.FindComponent("edit2"), b);
  // Giving up the name must also take the old one out of the lookup, while the empty name itself
  // still finds nothing.
  c->SetName("");
  EXPECT_EQ(owner.FindComponent("edit1"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// ---- Free notification ---------------------------------------------------------------

TEST(FreeNotification, AReferenceIsClearedWhenTheOtherGoes) {
  auto* holder = new TCoProbe(nullptr, "Holder");
  auto* target = new TCoProbe(nullptr, "Target");
  holder->Buddy = target;
  // The two have no common owner, so without this request holder would not hear of target's end
  // and Buddy would keep the freed address.
  holder->FreeNotification(target);
  holder->FreeNotification(target);  // asking twice tells once
  delete target;
  EXPECT_EQ(holder->Buddy, nullptr);
  EXPECT_EQ(holder->Removed, (std::vector<String>{"Target"}));
  delete holder;
}

TEST(FreeNotification, WorksBothWaysAndCanBeWithdrawn) {
  auto* a = new TCoProbe(nullptr, "A");
  auto* b = new TCoProbe(nullptr, "B");
  a->FreeNotification(b);
  delete a;  // b hears of a although only a asked
  EXPECT_EQ(b->Removed, (std::vector<String>{"A"}));

  auto* c = new TCoProbe(nullptr, "C");
  b->FreeNotification(c);
  b->RemoveFreeNotification(c);
  delete c;
  EXPECT_EQ(b->Removed, (std::vector<String>{"A"}));
  delete b;
}

TEST(FreeNotification, ComponentsOfOneOwnerHearOfEachOthersEnd) {
  TComponent form(nullptr);
  auto* menu = new TCoProbe(&form, "Menu");
  auto* user = new TCoProbe(&form, "User");
  // No FreeNotification call is needed: the form tells its other components when one of them goes,
  // and that clears Buddy.
  user->Buddy = menu;
  delete menu;
  EXPECT_EQ(user->Buddy, nullptr);
}

// A component that, hearing of one end, frees a neighbour: the others still hear of
// both ends, and the freed one is never told anything after it is gone.
TEST(FreeNotification, AHandlerThatFreesANeighbourLeavesTheOthersToHear) {
  struct Freer : TCoProbe {
    using TCoProbe::TCoProbe;
    TComponent* Trigger = nullptr;
    TComponent* Victim = nullptr;
    void Notification(TComponent* component, TOperation operation) override {
      TCoProbe::Notification(component, operation);
      // Victim is set to null before the delete runs, because the delete sends its own
      // notifications, which reach this handler again while it is still working. The handler must
      // not find the old pointer then.
      if (component == Trigger && Victim) delete std::exchange(Victim, nullptr);
    }
  };
  TComponent form(nullptr);
  auto* freer = new Freer(&form, "Freer");
  auto* before = new TCoProbe(&form, "Before");
  auto* victim = new TCoProbe(&form, "Victim");
  auto* after = new TCoProbe(&form, "After");
  auto* going = new TCoProbe(&form, "Going");
  freer->Trigger = going;
  freer->Victim = victim;
  delete going;
  // Freer was created first and hears of Going first. It frees Victim inside that call, so the
  // nested news of Victim reaches the others before the outer round gets to them with Going. Hence
  // Victim comes first in both lists.
  for (const TCoProbe* p : {before, after})
    EXPECT_EQ(p->Removed, (std::vector<String>{"Victim", "Going"})) << p->Name();
  EXPECT_EQ(form.ComponentCount(), 3);
}

// An owner asks each component once whether it can act on a sibling's end and then leaves
// those that cannot alone; one that comes to own something, or a descendant with a
// Notification of its own, is told again.
TEST(FreeNotification, ComponentsThatCannotActOnASiblingsEndAreAskedOnceAndLeftAlone) {
  struct TDeaf : TComponent {
    using TComponent::TComponent;
    int Told = 0;
    mutable int Asked = 0;

   protected:
    void Notification(TComponent* component, TOperation operation) override {
      TComponent::Notification(component, operation);
      // Counts calls of both operations, so the expected totals below also show that hearing is
      // not told when a sibling is created.
      ++Told;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    bool HearsOfSiblings() const override {
      ++Asked;
      // Asks whether the Notification this object really runs is the one of TDeaf. For a plain
      // TDeaf it is, so the answer is false and the owner may pass it over. THearing overrides it
      // again, so the comparison fails and it goes on hearing.
      return !NotificationIs(OWN_NOTIFICATION(TDeaf));
    }
#pragma GCC diagnostic pop
  };
  struct THearing : TDeaf {
    using TDeaf::TDeaf;
    void Notification(TComponent* component, TOperation operation) override {
      TDeaf::Notification(component, operation);
    }
  };
  TComponent form(nullptr);
  auto* deaf = new TDeaf(&form);
  auto* hearing = new THearing(&form);
  auto* plain = new TComponent(&form);
  for (int i = 0; i < 3; ++i) delete new TComponent(&form);
  EXPECT_EQ(hearing->Told, 3);
  // Three siblings came and went, but the question was put once: the owner keeps the answer
  // instead of asking at each end.
  EXPECT_EQ(deaf->Asked, 1);
#if defined(__GNUC__) && !defined(__clang__)
  // Checked with g++ only, as comparing the overrides relies on its conversion of a member
  // function pointer to a plain function pointer. Elsewhere deaf may be told without breaking the
  // other expectations.
  EXPECT_EQ(deaf->Told, 0);
#endif
  // Owning something again, each passes the news on to what it owns.
  auto* underDeaf = new TCoProbe(deaf, "UnderDeaf");
  // Both had been left alone as unable to act. Gaining a child has to undo that, or the child
  // would miss the end of Gone, which it can only hear of through its owner.
  auto* underPlain = new TCoProbe(plain, "UnderPlain");
  delete new TCoProbe(&form, "Gone");
  for (const TCoProbe* p : {underDeaf, underPlain})
    EXPECT_EQ(p->Removed, (std::vector<String>{"Gone"})) << p->Name();
  EXPECT_EQ(hearing->Told, 4);
}

TEST(FreeNotification, OwnedComponentsSeeTheirOwnerBeingDestroyed) {
  struct Reporter : TComponent {
    using TComponent::TComponent;
    bool* Seen = nullptr;
    // The owner must still be reachable while its children are destroyed, and must already carry
    // csDestroying. Seen is followed without a check, so it has to be set before the form is
    // freed.
    ~Reporter() override { *Seen = Owner()->ComponentState().Contains(csDestroying); }
  };
  bool seen = false;
  auto* form = new TComponent(nullptr);
  (new Reporter(form))->Seen = &seen;
  delete form;
  EXPECT_TRUE(seen);
}

// One component hearing of many (an inspector listing a form): every end is heard once,
// a withdrawn or repeated request changes nothing else, and whoever is left hears of the
// listener's own end.
TEST(FreeNotification, ALongListHearsOfEveryEndInAnyOrder) {
  constexpr int kCount = 40;
  auto* hub = new TCoProbe(nullptr, "Hub");
  std::vector<TCoProbe*> probes;
  for (int i = 0; i < kCount; ++i) {
    probes.push_back(new TCoProbe(nullptr, "P" + IntToStr(i)));
    hub->FreeNotification(probes.back());
    // Every third pair is asked for from both ends. It must still count as one link, so each side
    // hears of the other once, and a single withdrawal from either side ends it.
    if (i % 3 == 0) probes.back()->FreeNotification(hub);  // asked from the other side too
  }
  std::vector<bool> withdrawn(kCount, false);
  // Withdraws every fifth pair, odd numbers through the hub and even ones through the probe. That
  // makes eight pairs, and asking again for number 10 below leaves seven withdrawn.
  for (int i = 0; i < kCount; i += 5) {
    if (i % 2)
      hub->RemoveFreeNotification(probes[i]);
    else
      probes[i]->RemoveFreeNotification(hub);
    withdrawn[i] = true;
  }
  hub->FreeNotification(probes[10]);  // asked again after a withdrawal
  withdrawn[10] = false;

  std::vector<String> expected;
  std::vector<bool> gone(kCount, false);
  for (int k = 0; k < 30; ++k) {
    // 17 shares no factor with 40, so the 30 steps pick 30 different probes in the order 0, 17,
    // 34, 11 and so on, leaving ten alive. Number 0 was withdrawn, so the first name expected is
    // P17. The name is read before the delete.
    const int i = (k * 17) % kCount;
    if (!withdrawn[i]) expected.push_back(probes[i]->Name());
    delete probes[i];
    gone[i] = true;
  }
  EXPECT_EQ(hub->Removed, expected);
  delete hub;
  for (int i = 0; i < kCount; ++i) {
    if (gone[i]) continue;
    EXPECT_EQ(probes[i]->Removed, withdrawn[i] ? std::vector<String>{} : std::vector<String>{"Hub"})
        << i;
    delete probes[i];
  }
}

// However a component is freed, those told of its end meet it whole (its own class), its
// owned components are gone before its destructor runs, and it leaves its owner.
TEST(Ownership, EveryWayOfFreeingRunsTheSameStepsOnTheWholeObject) {
  // Each entry frees the leaf in its own way. The first three end only the leaf and leave the
  // owner alive; the temporary unique_ptr deletes through a TComponent pointer as its statement
  // ends. The last frees the owner, which takes the leaf with it.
  const std::vector<std::pair<const char*, std::function<void(TCoLeaf*, TComponent*)>>> ways{
      {"delete", [](TCoLeaf* c, TComponent*) { delete c; }},
      {"delete as TObject", [](TCoLeaf* c, TComponent*) { delete static_cast<TObject*>(c); }},
      {"unique_ptr", [](TCoLeaf* c, TComponent*) { std::unique_ptr<TComponent>{c}; }},
      {"its owner's end", [](TCoLeaf*, TComponent* owner) { delete owner; }},
  };
  for (const auto& [way, free] : ways) {
    SCOPED_TRACE(way);
    std::vector<String> log;
    auto* owner = new TComponent(nullptr);
    // A guarded reference, since only some of the ways leave the owner alive. Get() answers null
    // after the last one, which keeps the clean-up below from freeing the owner a second time.
    const TComponentRef<TComponent> ownerRef(owner);
    auto* leaf = new TCoLeaf(owner, "Leaf", &log);
    new TCoProbe(leaf, "Inner", &log);
    auto* listener = new TCoProbe(nullptr, "Listener");
    listener->FreeNotification(leaf);
    String heard;
    struct THear : TComponent {
      using TComponent::TComponent;
      String* Heard = nullptr;
      void Notification(TComponent* c, TOperation op) override {
        // The class name shows how much of the object is left: once destructors had begun to run,
        // it would no longer answer as a TCoLeaf. The text is copied out because the object is
        // gone when it is checked.
        if (op == opRemove && c->Name() == "Leaf") *Heard = c->ClassName();
      }
    };
    auto* hear = new THear(nullptr);
    hear->Heard = &heard;
    hear->FreeNotification(leaf);
    free(leaf, owner);
    EXPECT_EQ(heard, "TCoLeaf");
    EXPECT_EQ(log, (std::vector<String>{"Inner", "Leaf"}));
    EXPECT_EQ(listener->Removed, (std::vector<String>{"Leaf"}));
    if (TComponent* left = ownerRef.Get()) {
      EXPECT_EQ(left->ComponentCount(), 0);
      delete left;
    }
    delete hear;
    delete listener;
  }
}

// A host's class may derive from another base first; its TComponent part then does not
// start the object, and freeing through it must still free the whole allocation.
TEST(Ownership, AComponentAfterAnotherBaseIsFreedWhole) {
  struct TFirstBase {
    // The virtual destructor and the payload give this base a size of its own, which moves the
    // TComponent part away from the start of TMixed.
    virtual ~TFirstBase() = default;
    char Payload[40] = {};
  };
  // g++ takes the destroying delete for a plain free of the TComponent part and warns;
  // it frees the whole object, which is what this test checks.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
  struct TMixed : TFirstBase, TComponent {
    using TComponent::TComponent;
  };
#pragma GCC diagnostic pop
  auto* owner = new TComponent(nullptr);
  auto* mixed = new TMixed(owner);
  // Both sides are turned into void pointers to compare raw addresses. Comparing the typed
  // pointers would convert one to the other's type first and find them equal. If the addresses
  // were the same, the rest of the test would prove nothing.
  ASSERT_NE(static_cast<void*>(static_cast<TComponent*>(mixed)), static_cast<void*>(mixed));
  delete static_cast<TComponent*>(new TMixed(nullptr));
  delete owner;  // frees mixed through its owner
  const TComponentRef<TComponent> ref(new TMixed(nullptr));
  delete ref.Get();
  EXPECT_FALSE(ref);
}

// ---- Handles -------------------------------------------------------------------------

// A guarded reference answers its component while it lives, and none from the moment it
// is freed, whoever frees it; it never answers another component at the same address.
TEST(Handles, AGuardedReferenceAnswersNoneOnceTheComponentIsFreed) {
  auto* owner = new TComponent(nullptr);
  auto* a = new TCoProbe(owner, "A");
  auto* b = new TCoProbe(owner, "B");
  const TComponentRef<TCoProbe> ra(a), rb(b), none;
  const TComponentRef<TComponent> rowner(owner);
  EXPECT_EQ(ra.Get(), a);
  EXPECT_EQ(rb->Name(), "B");
  EXPECT_TRUE(ra);
  EXPECT_FALSE(none);
  EXPECT_EQ(none.Get(), nullptr);
  delete a;
  EXPECT_FALSE(ra);
  EXPECT_EQ(ra.Get(), nullptr);
  EXPECT_TRUE(rb);
  delete owner;
  EXPECT_FALSE(rb);
  EXPECT_FALSE(rowner);
  // The allocator may hand out the address of a or b again. The old references must still answer
  // null, so the pointer value alone cannot decide whether a component lives.
  auto* again = new TCoProbe(nullptr, "Again");  // may take a freed address
  EXPECT_EQ(ra.Get(), nullptr);
  EXPECT_EQ(rb.Get(), nullptr);
  EXPECT_EQ(TComponentRef<TCoProbe>(again).Get(), again);
  delete again;
}

TEST(Handles, EveryComponentHasItsOwnAndADestroyedOneIsNotFound) {
  auto* a = new TComponent(nullptr);
  auto* b = new TComponent(nullptr);
  const int32_t ha = a->ComponentHandle(), hb = b->ComponentHandle();
  EXPECT_NE(ha, 0);
  EXPECT_NE(ha, hb);
  EXPECT_EQ(TComponent::FindByHandle(ha), a);
  delete a;
  EXPECT_EQ(TComponent::FindByHandle(ha), nullptr);
  // No component has handle 0, so a lookup of it finds nothing and the value can stand for none.
  EXPECT_EQ(TComponent::FindByHandle(0), nullptr);
  auto* c = new TComponent(nullptr);  // created where a was: a new handle all the same
  EXPECT_NE(c->ComponentHandle(), ha);
  EXPECT_NE(c->ComponentHandle(), hb);
  EXPECT_EQ(TComponent::FindByHandle(ha), nullptr);
  delete b;
  delete c;
}

// Handles of thousands of components, all freed but one and then made anew: the freed
// answer none, the living and the new are found.
TEST(Handles, ThousandsFreedAnswerNoneAndNewOnesAreFound) {
  auto* owner = new TComponent(nullptr);
  std::vector<int32_t> freed;
  for (int i = 0; i < 20000; ++i) freed.push_back((new TComponent(owner))->ComponentHandle());
  auto* kept = new TComponent(nullptr);
  delete owner;
  for (int32_t h : freed) ASSERT_EQ(TComponent::FindByHandle(h), nullptr) << h;
  EXPECT_EQ(TComponent::FindByHandle(kept->ComponentHandle()), kept);
  auto* fresh = new TComponent(nullptr);
  // Handles keep growing even after 20000 were given back, so an old number cannot come to mean a
  // newer component. The next number, not yet given out, must find nothing either.
  EXPECT_GT(fresh->ComponentHandle(), kept->ComponentHandle());
  EXPECT_EQ(TComponent::FindByHandle(fresh->ComponentHandle()), fresh);
  EXPECT_EQ(TComponent::FindByHandle(fresh->ComponentHandle() + 1), nullptr);
  EXPECT_EQ(TComponent::FindByHandle(-1), nullptr);
  delete fresh;
  delete kept;
}

TEST(ComponentState, LoadingAndDesigningFlags) {
  TComponent c(nullptr);
  EXPECT_TRUE(c.ComponentState().Empty());
  c.BeginLoading();
  EXPECT_TRUE(c.ComponentState().Contains(csLoading));
  EXPECT_TRUE(c.ComponentState().Contains(csReading));
  // Loading and reading end separately: BeginLoading sets both flags, EndReading clears only
  // csReading, and csLoading stays until Loaded is called.
  c.EndReading();
  EXPECT_FALSE(c.ComponentState().Contains(csReading));
  EXPECT_TRUE(c.ComponentState().Contains(csLoading));
  c.Loaded();
  EXPECT_FALSE(c.ComponentState().Contains(csLoading));
  c.SetDesigning(true);
  EXPECT_TRUE(c.ComponentState().Contains(csDesigning));
  c.SetDesigning(false);
  EXPECT_TRUE(c.ComponentState().Empty());
}

// ---- TStringList ---------------------------------------------------------------------

TEST(StringList, SortedListsKeepTextOrderIgnoringCase) {
  TStringList list;
  for (const char* s : {"beta", "Alpha", "gamma", "alpha2", "ALPHA1"}) list.Add(s);
  list.SetSorted(true);
  EXPECT_EQ(Texts(list), (std::vector<String>{"Alpha", "ALPHA1", "alpha2", "beta", "gamma"}));
  // Add returns the place the string was sorted into. "Beta0" goes after "beta" at 3 and so lands
  // at 4, which pushes "gamma" to 5.
  EXPECT_EQ(list.Add("Beta0"), 4);
  EXPECT_EQ(list.IndexOf("GAMMA"), 5);
  EXPECT_EQ(list.IndexOf("delta"), -1);
  int at = -1;
  // A failed Find still reports where the string would belong: "b" sorts after "alpha2" at 2 and
  // before "beta", so at becomes 3.
  EXPECT_FALSE(list.Find("b", at));
  EXPECT_EQ(at, 3);
  EXPECT_EQ(ErrorOf([&] { list.Insert(0, "x"); }), "Operation not allowed on sorted list");
  EXPECT_EQ(ErrorOf([&] { list.Put(0, "x"); }), "Operation not allowed on sorted list");
  list.SetSorted(false);
  list.Insert(0, "zzz");
  EXPECT_EQ(list[0], "zzz");
}

TEST(StringList, DuplicatesInSortedLists) {
  TStringList list;
  list.SetSorted(true);
  list.Add("one");
  EXPECT_EQ(list.Add("ONE"), 0);  // ignored: the index of the one present
  EXPECT_EQ(list.Count(), 1);
  list.SetDuplicates(dupError);
  EXPECT_EQ(ErrorOf([&] { list.Add("One"); }), "String list does not allow duplicates");
  list.SetDuplicates(dupAccept);
  list.Add("two");
  // An accepted duplicate goes after the equal string already there: "one" stays at 0, "One" takes
  // 1 and "two" moves to 2.
  EXPECT_EQ(list.Add("One"), 1);
  EXPECT_EQ(Texts(list), (std::vector<String>{"one", "One", "two"}));
}

TEST(StringList, UnsortedListsKeepOrderAndFindTheFirstMatch) {
  TStringList list;
  for (const char* s : {"b", "A", "a", "c"}) list.Add(s);
  EXPECT_EQ(Texts(list), (std::vector<String>{"b", "A", "a", "c"}));
  // The search ignores letter case and goes from the front, so "a" is answered by "A" at 1 and not
  // by the exact match at 2.
  EXPECT_EQ(list.IndexOf("a"), 1);
  EXPECT_EQ(list.IndexOf(""), -1);
  EXPECT_EQ(ErrorOf([&] { list.Get(4); }), "List index out of bounds (4)");
  EXPECT_EQ(ErrorOf([&] { list.Insert(5, "x"); }), "List index out of bounds (5)");
}

TEST(StringList, ObjectsTravelWithTheirStrings) {
  TComponent x(nullptr), y(nullptr), z(nullptr);
  TStringList list;
  list.AddObject("z", &z);
  list.AddObject("x", &x);
  list.AddObject("y", &y);
  list.SetSorted(true);
  EXPECT_EQ(list.GetObject(0), &x);
  EXPECT_EQ(list.GetObject(2), &z);
  // Sorting gave x, y, z. Deleting a string takes its object reference along, so y moves to 0 and
  // z to 1. The components are local variables of the test and are only referred to by the list.
  list.Delete(0);
  EXPECT_EQ(list.GetObject(0), &y);
  EXPECT_EQ(list.IndexOfObject(&z), 1);
  EXPECT_EQ(list.IndexOfObject(&x), -1);
  list.PutObject(0, &x);
  EXPECT_EQ(list.GetObject(0), &x);
}

TEST(StringList, AssignCopiesStringsAndObjects) {
  TComponent x(nullptr);
  TStringList from, to;
  from.AddObject("first", &x);
  from.Add("second");
  to.Add("old");
  to.Assign(&from);
  EXPECT_EQ(Texts(to), (std::vector<String>{"first", "second"}));
  EXPECT_EQ(to.GetObject(0), &x);
  EXPECT_TRUE(to.Equals(from));
  // Assigning a list to itself must not clear it before copying, or both strings would be lost.
  to.Assign(&to);
  EXPECT_EQ(to.Count(), 2);
  TComponent c(nullptr);
  EXPECT_EQ(ErrorOf([&] { to.Assign(&c); }), "Cannot assign a TComponent to a TStringList");
  EXPECT_EQ(ErrorOf([&] { to.Assign(nullptr); }), "Cannot assign a nil to a TStringList");
  EXPECT_EQ(to.Count(), 2) << "a refused assignment leaves the list";
}

TEST(StringList, TextSplitsAtLineBreaks) {
  TStringList list;
  list.SetText("one\r\ntwo\n\nfour");
  EXPECT_EQ(Texts(list), (std::vector<String>{"one", "two", "", "four"}));
  // Both kinds of line break split the text, and two in a row give an empty string. Read back,
  // each string ends in a single "\n", including the last one, which had none in the input.
  EXPECT_EQ(list.Text(), "one\ntwo\n\nfour\n");
  list.SetText("");
  EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, ChangesAreAnnounced) {
  TStringList list;
  int changes = 0;
  list.OnChange = TEvent<void(TObject*)>([&](TObject* sender) {
    EXPECT_EQ(sender, &list);
    ++changes;
  });
  list.Add("a");
  list.Put(0, "b");
  list.Delete(0);
  list.Clear();  // already empty: nothing to announce
  EXPECT_EQ(changes, 3);
}

// ---- TCollection ---------------------------------------------------------------------

TEST(Collection, ItemsKnowTheirCollectionAndIndex) {
  TCollection coll(TCoItem::StaticClass());
  int updates = 0;
  coll.OnUpdate = [&](TCollectionItem*) { ++updates; };
  auto* a = static_cast<TCoItem*>(coll.Add());
  auto* b = static_cast<TCoItem*>(coll.Add());
  auto* c = static_cast<TCoItem*>(coll.Add());
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(b->Collection(), &coll);
  EXPECT_EQ(c->Index(), 2);
  coll.Delete(1);
  EXPECT_EQ(coll.Count(), 2);
  EXPECT_EQ(c->Index(), 1);
  delete a;  // an item destroyed directly leaves its collection
  EXPECT_EQ(coll.Count(), 1);
  EXPECT_EQ(coll.Items(0), c);
  TCollectionItem* changed = nullptr;
  // The handler is replaced so that it records which item changed instead of counting. SetText
  // reaches it through Changed().
  coll.OnUpdate = [&](TCollectionItem* item) { changed = item; };
  c->SetText("x");
  EXPECT_EQ(changed, c);
  EXPECT_EQ(ErrorOf([&] { coll.Items(1); }), "List index out of bounds (1)");
}

TEST(Collection, AssignCopiesEveryItem) {
  TCollection from(TCoItem::StaticClass()), to(TCoItem::StaticClass());
  for (int i = 0; i < 3; ++i) {
    auto* item = static_cast<TCoItem*>(from.Add());
    item->Text = "item" + IntToStr(i);
    item->Width = i * 10;
  }
  to.Add();
  // The copy replaces what was there: the one item added before is gone and the count is 3, not 4.
  // The items are new objects of the target collection, as the pointer comparison below checks.
  to.Assign(&from);
  ASSERT_EQ(to.Count(), 3);
  EXPECT_EQ(static_cast<TCoItem*>(to.Items(2))->Text, "item2");
  EXPECT_EQ(static_cast<TCoItem*>(to.Items(2))->Width, 20);
  EXPECT_NE(to.Items(0), from.Items(0));
  to.Clear();
  EXPECT_EQ(to.Count(), 0);
}

TEST(Collection, AClassThatIsNoItemIsRefused) {
  TCollection coll(TStringList::StaticClass());
  // The collection can be made with any class; the refusal comes when an item is first asked for,
  // and it leaves the collection empty.
  EXPECT_EQ(ErrorOf([&] { coll.Add(); }), "TStringList is not a collection item class");
  EXPECT_EQ(coll.Count(), 0);
}

// ---- Unit start-up -------------------------------------------------------------------

struct UnitLog {
  std::vector<String> Calls;
  // The returned function keeps a pointer to this log, so the log must stay in place and outlive
  // the calls. The tests declare it before the unit list, which is therefore destroyed first.
  std::function<void()> Start(const String& name) {
    return [this, name] { Calls.push_back("start " + name); };
  }
  std::function<void()> End(const String& name) {
    return [this, name] { Calls.push_back("end " + name); };
  }
};

TEST(Units, StartDependenciesFirstAndEndInReverse) {
  UnitLog log;
  TUnitList units;
  // The dependency is written "alpha" while the unit is "Alpha", and it is registered later: names
  // are matched without regard to letter case, and only when Start runs. Alpha thus starts before
  // Zeta, and Zeta before Mid. Beta has no end function, so it is missing from the closing log.
  units.Register("Zeta", {"alpha"}, log.Start("Zeta"), log.End("Zeta"));
  units.Register("Mid", {"Zeta", "Alpha"}, log.Start("Mid"), log.End("Mid"));
  units.Register("Alpha", {}, log.Start("Alpha"), log.End("Alpha"));
  units.Register("Beta", {}, log.Start("Beta"), nullptr);
  units.Start();
  EXPECT_EQ(log.Calls,
            (std::vector<String>{"start Alpha", "start Beta", "start Zeta", "start Mid"}));
  log.Calls.clear();
  units.Finish();
  EXPECT_EQ(log.Calls, (std::vector<String>{"end Mid", "end Zeta", "end Alpha"}));
}

TEST(Units, EachUnitStartsOnceAndLateUnitsJoin) {
  UnitLog log;
  TUnitList units;
  units.Register("B", {}, log.Start("B"), log.End("B"));
  units.Start();
  units.Register("A", {"B"}, log.Start("A"), log.End("A"));
  // A second Start passes over what already runs and starts only A. Finish then goes back through
  // both rounds, so A ends before the B it depends on.
  units.Start();
  EXPECT_EQ(log.Calls, (std::vector<String>{"start B", "start A"}));
  log.Calls.clear();
  units.Finish();
  EXPECT_EQ(log.Calls, (std::vector<String>{"end A", "end B"}));
}

TEST(Units, ACycleOrAMissingUnitIsRefusedEveryTime) {
  UnitLog log;
  TUnitList units;
  units.Register("A", {"B"}, log.Start("A"), nullptr);
  units.Register("B", {"A"}, log.Start("B"), nullptr);
  EXPECT_EQ(ErrorOf([&] { units.Start(); }), "Circular unit reference to A");
  // The second attempt must give the same message: a failed search may leave no unit marked as
  // visited or started. Neither start function runs, because each unit needs the other first.
  EXPECT_EQ(ErrorOf([&] { units.Start(); }), "Circular unit reference to A");
  EXPECT_TRUE(log.Calls.empty());

  TUnitList missing;
  missing.Register("A", {"Nowhere"}, log.Start("A"), nullptr);
  EXPECT_EQ(ErrorOf([&] { missing.Start(); }), "Unit A needs unit Nowhere, which is not linked in");
  EXPECT_TRUE(log.Calls.empty());
}

TEST(Units, EveryUnitEndsEvenWhenOneFails) {
  UnitLog log;
  TUnitList units;
  units.Register("A", {}, nullptr, log.End("A"));
  units.Register("B", {"A"}, nullptr, [] { throw Exception("B cannot end"); });
  units.Register("C", {"B"}, nullptr, log.End("C"));
  units.Start();
  // Units end in the order C, B, A. The exception from B is held back until A has ended too and
  // only then reaches the caller, so one failure does not keep its dependencies open.
  EXPECT_EQ(ErrorOf([&] { units.Finish(); }), "B cannot end");
  EXPECT_EQ(log.Calls, (std::vector<String>{"end C", "end A"}));
}

TEST(Units, AFailedStartLeavesTheUnitToBeStartedAgain) {
  UnitLog log;
  TUnitList units;
  bool fail = true;
  units.Register(
      "Flaky", {},
      [&] {
        // The flag is captured by reference, so clearing it later makes the same registered
        // function succeed on the next Start.
        if (fail) throw Exception("not yet");
        log.Calls.push_back("start Flaky");
      },
      log.End("Flaky"));
  EXPECT_EQ(ErrorOf([&] { units.Start(); }), "not yet");
  units.Finish();
  EXPECT_TRUE(log.Calls.empty()) << "a unit that did not start does not end";
  fail = false;
  units.Start();
  units.Finish();
  EXPECT_EQ(log.Calls, (std::vector<String>{"start Flaky", "end Flaky"}));
}

}  // namespace
