// Combo and list boxes: entries with objects, sort order, selection by code and by the
// user (real Qt events), owner-drawn items on rendered images, geometry of the list box.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "platform/Classes.h"
#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/ListControls.h"
#include "platform/QtBridgeQt.h"
#include "platform/TypInfo.h"
#include "tests/support/FormFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Gives null when the control's widget is not a QComboBox, and the callers use the result
// unchecked.
QComboBox* ComboWidget(TCustomComboBox* combo) { return qobject_cast<QComboBox*>(WidgetOf(combo)); }
// As for the combo box, null when the widget is of another class.
QListWidget* ListWidget(TCustomListBox* list) { return qobject_cast<QListWidget*>(WidgetOf(list)); }

// Copies the texts in list order, so a whole list can be compared in one check, with both sides
// printed when it fails.
std::vector<String> Texts(const TStrings* items) {
  std::vector<String> out;
  for (int i = 0; i < items->Count(); ++i) out.push_back(items->Get(i));
  return out;
}

// A shown, active form to put controls on.
class ListControlsTest : public FormFixture {
 protected:
  // Only sizes the form. Tests that send real input place their controls first and then call Show
  // themselves.
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetBounds(40, 40, 420, 320);
  }
  // Runs script on two like combo boxes of that style ("delta", "alpha", "charlie", the
  // last selected), the second inside an update, nested twice where asked (only the
  // outermost end shows the changes), and checks that both end alike, the widget showing
  // every entry, with no event fired. Script gets the combo box and an object to pair.
  using Script = std::function<void(TComboBox*, TObject*)>;
  // The first combo box is the yardstick: the script runs on it step by step, with each change
  // applied directly. The second gets the same script between BeginUpdate and EndUpdate. The
  // comparison proves only that both agree, so what a script should lead to is checked inside the
  // script or in other tests.
  void ExpectUpdateEndsAsOneByOne(TComboBoxStyle style, const Script& script, bool nested) {
    TComboBox* combos[2];
    std::vector<String> log;
    for (TComboBox*& c : combos) {
      c = Make<TComboBox>(10, 10, 200, 21);
      c->SetStyle(style);
      // Hooked before the entries are added, so the filling, the selection and the script all
      // count as changes by code that must stay silent.
      c->OnChange = TNotifyEvent([&log](TObject*) { log.push_back("change"); });
      for (const char* s : {"delta", "alpha", "charlie"}) c->Items()->Add(s);
      c->SetItemIndex(2);
      // An editable combo box holds a text apart from its entries. It is set last because
      // selecting an entry would overwrite it.
      if (style == csDropDown) c->SetText("typed");
    }
    script(combos[0], Form);
    TStrings* batched = combos[1]->Items();
    batched->BeginUpdate();
    if (nested) batched->BeginUpdate();
    script(combos[1], Form);
    if (nested) {
      batched->EndUpdate();
      // After the inner end the widget must still lag behind the list. The check compares only
      // counts, so it works just for scripts that end with another number of entries than the
      // three shown at the start.
      EXPECT_NE(ComboWidget(combos[1])->count(), batched->Count()) << "shown before the end";
    }
    batched->EndUpdate();
    EXPECT_EQ(Texts(batched), Texts(combos[0]->Items()));
    for (int i = 0; i < batched->Count(); ++i)
      EXPECT_EQ(batched->GetObject(i), combos[0]->Items()->GetObject(i)) << i;
    // Selection and text are compared between the two controls first, and then the widget against
    // its own control, since an update could leave either pair apart.
    EXPECT_EQ(combos[1]->ItemIndex(), combos[0]->ItemIndex());
    EXPECT_EQ(combos[1]->Text(), combos[0]->Text());
    QComboBox* shown = ComboWidget(combos[1]);
    EXPECT_EQ(shown->currentIndex(), combos[1]->ItemIndex());
    EXPECT_EQ(shown->count(), batched->Count());
    // Stops at the shorter of the two. A difference in count is reported by the check above and
    // must not make this loop read past an end.
    for (int i = 0; i < std::min(shown->count(), batched->Count()); ++i)
      EXPECT_EQ(FromQString(shown->itemText(i)), batched->Get(i));
    EXPECT_TRUE(log.empty());
    // The handlers hold a reference to the local log, so both combo boxes must go before it does.
    delete combos[0];
    delete combos[1];
  }
};

// Counts the events that a control fires, in order.
struct Recorder {
  std::vector<String> Log;
  // The handler keeps a pointer to this recorder and the bare pointer to the name. The recorder
  // must therefore stay in place as long as the control can fire, and the name must be a string
  // literal or live as long.
  TNotifyEvent Note(const char* what) {
    return TNotifyEvent([this, what](TObject*) { Log.push_back(what); });
  }
};

// ---- Sort order -----------------------------------------------------------------------

TEST(CompareListTextTest, OrdersCaseFoldedWithPunctuationBeforeDigitsBeforeLetters) {
  // Sign is the expected direction only. The order departs from plain character codes: ':' has a
  // higher code than '0' yet comes first, and '_' has a higher code than 'Z' but sorts before it.
  struct Case {
    const char* A;
    const char* B;
    int Sign;
  };
  const Case cases[] = {
      {"Button1: TButton", "Button10: TButton", -1},  // ':' before '0'
      {"a", "B", -1},                                 // case folded
      {"B", "a", 1},
      {"abc", "ABC", 0},
      {"a b", "a1", -1},  // blank before digit
      {"a_", "a0", -1},   // punctuation before digit
      {"a9", "aA", -1},   // digit before letter
      {"Z", "_", 1},
      {"ab", "abc", -1},  // a prefix first
      {"", "a", -1},
      {"Form1: TForm1", "Button1: TButton", 1},
  };
  for (const Case& c : cases) {
    const int got = CompareListText(c.A, c.B);
    // Reduces the result to -1, 0 or 1, since only its sign has a meaning.
    EXPECT_EQ((got > 0) - (got < 0), c.Sign) << c.A << " vs " << c.B;
  }
}

// The keys that a long list sorts by order texts as CompareListText does wherever two keys
// differ, and the order made with them is that of a stable sort by CompareListText.
TEST(CompareListTextTest, KeysAndTheOrderMadeWithThemFollowTheComparison) {
  // Holds the hard cases: equal texts but for case, bytes above 127, control characters, and long
  // texts that part only near their end. "Component1234567890" and "Component1234567891" first
  // differ at the nineteenth character.
  const std::vector<String> texts{"",
                                  "a",
                                  "A",
                                  "ab",
                                  "aB",
                                  "a b",
                                  "a_",
                                  "a0",
                                  "a9",
                                  "aA",
                                  "Z",
                                  "_",
                                  "~",
                                  "Button1",
                                  "button1",
                                  "Button10",
                                  "Button1: TButton",
                                  "Button10: TButton",
                                  "\xc3\xa9t\xc3\xa9",
                                  "\x7f",
                                  "a\x01",
                                  "Component1234567890",
                                  "component1234567890",
                                  "Component1234567891",
                                  "Component123456789",
                                  "Component1234567890A",
                                  "Component12345678 ",
                                  "0",
                                  "00",
                                  "9z",
                                  "zz",
                                  "Form1",
                                  "FORM1"};
  // Compares each text with each one, itself included and in both directions, so a key order that
  // holds one way round only is found too.
  for (const String& a : texts)
    for (const String& b : texts) {
      const TListTextKey ka = ListTextKey(a), kb = ListTextKey(b);
      const int byText = CompareListText(a, b);
      // Equal keys decide nothing: the texts may still differ, and then the full comparison has
      // the word. Where keys differ, they must agree with the comparison, and the texts must not
      // compare equal.
      if (ka == kb) continue;
      EXPECT_EQ(ka < kb, byText < 0) << "'" << a << "' vs '" << b << "'";
      EXPECT_NE(byText, 0) << "'" << a << "' vs '" << b << "'";
    }
  // Ties (texts equal but for case) in their order, then as tieBefore says.
  std::vector<size_t> expected(texts.size());
  // Sorts positions instead of texts. That way "a" at 1 and "A" at 2, which compare equal, can
  // still be told apart in the result.
  std::iota(expected.begin(), expected.end(), 0);
  std::stable_sort(expected.begin(), expected.end(),
                   [&](size_t a, size_t b) { return CompareListText(texts[a], texts[b]) < 0; });
  // The return type is written out because a lambda without it would return a copy of each text
  // instead of a reference into the vector.
  const auto text = [&](size_t i) -> const String& { return texts[i]; };
  // A tie-breaker that answers false both ways leaves tied entries in the order of their indexes,
  // which is what a stable sort gives.
  const std::vector<uint32_t> order =
      ListTextOrder(texts.size(), text, [](size_t, size_t) { return false; });
  EXPECT_EQ(std::vector<size_t>(order.begin(), order.end()), expected);
  // A tie-breaker that prefers later entries turns each run of equal texts around.
  const std::vector<uint32_t> reversed =
      ListTextOrder(texts.size(), text, [](size_t a, size_t b) { return a > b; });
  // Written as i + 1 < size because size - 1 would wrap around to a huge number for an empty list.
  for (size_t i = 0; i + 1 < reversed.size(); ++i) {
    const int c = CompareListText(texts[reversed[i]], texts[reversed[i + 1]]);
    EXPECT_LE(c, 0) << i;
    if (c == 0) {
      // Among equal neighbours the higher index comes first: "A" at 2 goes before "a" at 1.
      EXPECT_GT(reversed[i], reversed[i + 1]) << i;
    }
  }
}

// Long lists of texts that share long prefixes and differ in case, digits or past the
// sixteenth character sort as a stable sort by CompareListText does, whether as an order
// or in place.
TEST(CompareListTextTest, LongListsSortAsAStableSortByTheComparison) {
  // The fixed seed gives the same texts in each run, so a failure can be repeated.
  std::mt19937 random(7);
  // "Button" and "button" tie but for case, and "ComponentWithALongName" has 22 characters, so its
  // variants differ only behind a long common start.
  const std::vector<String> stems{"Button", "button",  "ComponentWithALongName", "a", "",
                                  "Z_",     "Label 2", "\xc3\xa9t\xc3\xa9"};
  // An empty list and one with a single entry are the edge cases. The long one has so many
  // repeated texts that a sort which mixes up ties would show.
  for (const size_t count : {size_t{0}, size_t{1}, size_t{3000}}) {
    SCOPED_TRACE(count);
    std::vector<std::pair<String, int>> items;
    for (size_t i = 0; i < count; ++i) {
      // Builds a stem, up to three digits and, for about a third of the texts, an "x" or "X", such
      // as "Button42X". Stems without digits come up often, which makes many ties.
      String text = stems[random() % stems.size()];
      for (unsigned digits = random() % 4; digits > 0; --digits)
        text += static_cast<char>('0' + random() % 10);
      if (random() % 3 == 0) text += random() % 2 ? "x" : "X";
      // The number records the original position and serves as the entry's identity once the list
      // is sorted in place.
      items.emplace_back(text, static_cast<int>(i));
    }
    std::vector<size_t> expected(items.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
      return CompareListText(items[a].first, items[b].first) < 0;
    });
    // Must come before the sort in place: both this order and the expected one are indexes into
    // the list as it was built.
    const std::vector<uint32_t> order = ListTextOrder(
        items.size(), [&](size_t i) -> const String& { return items[i].first; },
        [](size_t, size_t) { return false; });
    EXPECT_EQ(std::vector<size_t>(order.begin(), order.end()), expected);
    SortByListText(
        items, [](const std::pair<String, int>& e) -> const String& { return e.first; },
        [](const auto&, const auto&) { return false; });
    // Reads the original positions back in their new order, which makes the result comparable with
    // the expected indexes.
    std::vector<size_t> placed;
    for (const auto& e : items) placed.push_back(static_cast<size_t>(e.second));
    EXPECT_EQ(placed, expected);
  }
}

// ---- Entries ----------------------------------------------------------------------------

TEST_F(ListControlsTest, EntriesKeepTheirObjectsAndIndexOfIgnoresCase) {
  auto* combo = Make<TComboBox>(10, 10, 200, 21);
  // The entries only point at these objects. They live on the stack here, so a list that deleted
  // its objects would break this test.
  TObject first, second;
  combo->Items()->AddObject("Alpha", &first);
  combo->Items()->AddObject("beta", &second);
  combo->Items()->Add("ALPHA");
  EXPECT_EQ(combo->Items()->Count(), 3);
  EXPECT_EQ(combo->Items()->GetObject(0), &first);
  EXPECT_EQ(combo->Items()->GetObject(1), &second);
  // An entry added without an object answers null.
  EXPECT_EQ(combo->Items()->GetObject(2), nullptr);
  EXPECT_EQ(combo->Items()->IndexOf("alpha"), 0);  // the first match
  EXPECT_EQ(combo->Items()->IndexOf("BETA"), 1);
  EXPECT_EQ(combo->Items()->IndexOf("gamma"), -1);
  // The widget shows the same texts.
  ASSERT_EQ(ComboWidget(combo)->count(), 3);
  EXPECT_EQ(ComboWidget(combo)->itemText(1), "beta");
  // Index 3 is one past the last of three entries. It throws instead of giving null, which would
  // look like an entry without an object.
  EXPECT_THROW(combo->Items()->GetObject(3), EComponentError);
}

TEST_F(ListControlsTest, SortedPutsEntriesInOrderAndKeepsTheSelectedOne) {
  auto* combo = Make<TComboBox>(10, 10, 200, 21);
  combo->SetStyle(csDropDownList);
  TObject form, button;
  combo->Items()->AddObject("Form1: TForm1", &form);
  combo->Items()->AddObject("Button10: TButton", nullptr);
  combo->Items()->AddObject("Button1: TButton", &button);
  combo->Items()->AddObject("a1", nullptr);
  // Selects "Button1: TButton" at index 2; sorting moves it to index 1, and the selection has to
  // go with it.
  combo->SetItemIndex(2);
  // While off, the order of adding.
  EXPECT_EQ(Texts(combo->Items()),
            (std::vector<String>{"Form1: TForm1", "Button10: TButton", "Button1: TButton", "a1"}));
  combo->SetSorted(true);
  EXPECT_EQ(Texts(combo->Items()),
            (std::vector<String>{"a1", "Button1: TButton", "Button10: TButton", "Form1: TForm1"}));
  EXPECT_EQ(combo->Items()->GetObject(1), &button);
  EXPECT_EQ(combo->Items()->GetObject(3), &form);
  EXPECT_EQ(combo->ItemIndex(), 1);  // still "Button1: TButton"
  EXPECT_EQ(combo->Text(), "Button1: TButton");
  // Added while on: to its place, case ignored.
  EXPECT_EQ(combo->Items()->Add("B"), 1);
  EXPECT_EQ(combo->Items()->Add("button2: TButton"), 4);
  // "B" landed before the selected entry and moved it from 1 to 2. "button2: TButton" landed at 4,
  // behind it, and changed nothing.
  EXPECT_EQ(combo->ItemIndex(), 2);
  for (int i = 0; i < combo->Items()->Count(); ++i)
    EXPECT_EQ(FromQString(ComboWidget(combo)->itemText(i)), combo->Items()->Get(i));
}

// Added to a sorted list in any order, entries end in the order of their texts, and
// entries whose texts compare equal in the order they came.
TEST_F(ListControlsTest, EntriesAddedToASortedListInAnyOrderEndSorted) {
  // The last row shows the rule for ties: b, B, a, b, A, c must end as a, A, b, B, b, c, where the
  // entries at 2 and 4 come first, then 0, 1 and 3, then 5.
  const std::vector<std::vector<const char*>> orders{
      {"a", "b", "c", "d"},            // each at the end
      {"d", "c", "b", "a"},            // each at the front
      {"b", "d", "a", "c"},            // in between
      {"b", "B", "a", "b", "A", "c"},  // equal texts but for case
  };
  for (const auto& order : orders) {
    auto* combo = Make<TComboBox>(10, 10, 200, 21);
    combo->SetSorted(true);
    // Sized once, so the addresses stay valid. Each entry has an object of its own, which tells
    // the two "b" entries apart where their texts cannot.
    std::vector<TObject> objects(order.size());
    for (size_t i = 0; i < order.size(); ++i) combo->Items()->AddObject(order[i], &objects[i]);
    std::vector<size_t> expected(order.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](size_t a, size_t b) { return CompareListText(order[a], order[b]) < 0; });
    ASSERT_EQ(combo->Items()->Count(), static_cast<int>(order.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(combo->Items()->Get(static_cast<int>(i)), order[expected[i]]) << i;
      EXPECT_EQ(combo->Items()->GetObject(static_cast<int>(i)), &objects[expected[i]]) << i;
      EXPECT_EQ(FromQString(ComboWidget(combo)->itemText(static_cast<int>(i))), order[expected[i]]);
    }
    // The entries point into the objects vector and the next round needs a fresh control, so this
    // one goes first.
    delete combo;
  }
}

// Runs the same steps for an editable, a pick-only and an owner-drawn combo box, as the rules for
// the selection do not depend on the style.
TEST_F(ListControlsTest, ItemIndexByCodeIsSilentAndOutOfRangeMeansNone) {
  for (TComboBoxStyle style : {csDropDown, csDropDownList, csOwnerDrawFixed}) {
    auto* combo = Make<TComboBox>(10, 10, 200, 21);
    combo->SetStyle(style);
    Recorder rec;
    combo->OnChange = rec.Note("change");
    combo->OnClick = rec.Note("click");
    combo->Items()->Add("one");
    combo->Items()->Add("two");
    // With no entry selected the index is -1, and adding to an empty list leaves it so.
    EXPECT_EQ(combo->ItemIndex(), -1) << "adding selects none, style " << style;
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "two");
    combo->Items()->Insert(0, "zero");
    EXPECT_EQ(combo->ItemIndex(), 2) << "the selection follows its entry";
    // Three entries end at index 2, so 7 is out of range. It clears the selection, without an
    // error and without keeping the old one.
    combo->SetItemIndex(7);
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Selects an entry first, so that the following -1 has a selection to clear.
    combo->SetItemIndex(0);
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(1);
    combo->Items()->Delete(1);
    EXPECT_EQ(combo->ItemIndex(), -1) << "deleting the selected entry leaves none";
    combo->Items()->Clear();
    EXPECT_EQ(combo->ItemIndex(), -1);
    // None of the steps, neither selecting nor inserting nor deleting nor clearing, may fire
    // OnChange or OnClick.
    EXPECT_TRUE(rec.Log.empty()) << "style " << style;
    delete combo;
  }
}

// Changes between BeginUpdate and EndUpdate reach the widget at once at the end, and leave
// the entries, the selection and the edit text as the same changes made one by one do.
TEST_F(ListControlsTest, ChangesInsideAnUpdateEndAsTheSameChangesOneByOne) {
  const std::vector<std::pair<const char*, Script>> scripts{
      {"insert, add, delete, rename, sort",
       [](TComboBox* c, TObject*) {
         // From delta, alpha, charlie the steps lead to aaa, alpha, Bravo2, charlie, echo. The
         // selected "charlie" goes from 2 to 3 with the first insertion, back to 2 with the
         // deletion, and ends at 3 when "aaa" lands in front.
         TStrings* items = c->Items();
         items->Insert(0, "bravo");
         items->Add("echo");
         items->Delete(1);
         items->Put(0, "Bravo2");
         c->SetSorted(true);
         items->Add("aaa");
       }},
      {"clear and fill again, read in between",
       [](TComboBox* c, TObject*) {
         c->Items()->Clear();
         for (const char* s : {"x", "y", "z"}) c->Items()->Add(s);
         // A question in the middle of an update must be answered for the entries as they are by
         // then, although the widget still lags behind.
         EXPECT_EQ(c->ItemIndex(), -1);
         c->SetItemIndex(1);
         // Pushes the selected "y" from 1 to 2, which gives an update a selection to carry along
         // that was made inside it.
         c->Items()->Insert(0, "w");
       }},
      {"the selected entry goes",
       [](TComboBox* c, TObject*) {
         // Deletes "charlie", the selected entry, at index 2. The insertions before and after it
         // must not hand the selection to a neighbour.
         c->Items()->Add("after");
         c->Items()->Delete(c->ItemIndex());
         c->Items()->Insert(0, "before");
         c->Items()->Add("last");
       }},
  };
  // One style with a text of its own and one whose text is that of the selected entry, since an
  // update has to restore them differently.
  for (TComboBoxStyle style : {csDropDown, csDropDownList}) {
    for (const auto& [name, script] : scripts) {
      SCOPED_TRACE(std::string(name) + ", style " + std::to_string(style));
      ExpectUpdateEndsAsOneByOne(style, script, true);
    }
  }
}

// A list cleared and filled again inside an update, with the entries it had or nearly
// those, ends as the same steps one by one end: the widget shows every text, whether it
// was read or changed on the way or not.
TEST_F(ListControlsTest, ARefillInsideAnUpdateEndsAsTheSameStepsOneByOne) {
  // Clears the list and fills it again with the given texts. The comparison inside is one of
  // pointers, not of texts: it picks out the first entry, which alone gets the object.
  const auto refill = [](TComboBox* c, std::initializer_list<const char*> texts, TObject* first) {
    c->Items()->Clear();
    for (const char* s : texts) c->Items()->AddObject(s, s == *texts.begin() ? first : nullptr);
  };
  const std::vector<std::pair<const char*, Script>> scripts{
      {"the same entries",
       [&](TComboBox* c, TObject*) {
         // The same three entries come back, but clearing drops the selection. An update that saw
         // no change in the entries and kept index 2 would end differently from the single steps.
         refill(c, {"delta", "alpha", "charlie"}, nullptr);
       }},
      {"the same entries, then one selected",
       [&](TComboBox* c, TObject*) {
         refill(c, {"delta", "alpha", "charlie"}, nullptr);
         c->SetItemIndex(1);
       }},
      {"the same entries, the selection read halfway",
       [&](TComboBox* c, TObject*) {
         c->Items()->Clear();
         c->Items()->Add("delta");
         // Read while only one of the three entries is back.
         EXPECT_EQ(c->ItemIndex(), -1);
         c->Items()->Add("alpha");
         c->Items()->Add("charlie");
       }},
      {"the same texts, another object",
       [&](TComboBox* c, TObject* other) {
         // The texts match those shown and only the object of the first entry differs, so
         // comparing texts alone would lose it.
         refill(c, {"delta", "alpha", "charlie"}, other);
       }},
      {"one text in another case",
       [&](TComboBox* c, TObject*) {
         // Lookups ignore case but the widget shows it, so "Alpha" in place of "alpha" has to
         // count as a change.
         refill(c, {"delta", "Alpha", "charlie"}, nullptr);
       }},
      {"one entry fewer",
       [&](TComboBox* c, TObject*) {
         // The two entries match the start of the old list, and the third must still disappear
         // from the widget.
         refill(c, {"delta", "alpha"}, nullptr);
       }},
      {"one entry more",
       [&](TComboBox* c, TObject*) {
         refill(c, {"delta", "alpha", "charlie", "echo"}, nullptr);
       }},
      {"the same entries sorted",
       [&](TComboBox* c, TObject*) {
         c->Items()->Clear();
         // Sorting goes off before the filling and on after it, so the entries are first back in
         // their old order and then move to alpha, charlie, delta.
         c->SetSorted(false);
         for (const char* s : {"delta", "alpha", "charlie"}) c->Items()->Add(s);
         c->SetSorted(true);
       }},
      {"the same entries, then one renamed",
       [&](TComboBox* c, TObject*) {
         refill(c, {"delta", "alpha", "charlie"}, nullptr);
         // The change comes when the refill already equals the old list, so it must not be lost as
         // part of an unchanged one.
         c->Items()->Put(1, "beta");
       }},
      {"the same entries, then one given another object",
       [&](TComboBox* c, TObject* other) {
         refill(c, {"delta", "alpha", "charlie"}, nullptr);
         // Changes the object of an entry whose text stays, so there is nothing new to show but
         // something new to keep.
         c->Items()->PutObject(2, other);
       }},
      {"the same entries, then cleared and filled again",
       [&](TComboBox* c, TObject*) {
         refill(c, {"delta", "alpha", "charlie"}, nullptr);
         refill(c, {"delta", "alpha", "charlie"}, nullptr);
       }},
      {"the same entries, one inserted between",
       [&](TComboBox* c, TObject*) {
         // The list equals the old one only after the insertion; before it "charlie" stands at
         // index 1 instead of 2.
         refill(c, {"delta", "charlie"}, nullptr);
         c->Items()->Insert(1, "alpha");
       }},
      {"an entry added before the clear",
       [&](TComboBox* c, TObject*) {
         // At the clear the list holds four entries while the widget still shows three. The refill
         // equals the list before the clear, yet the widget lacks "echo" and must gain it.
         c->Items()->Add("echo");
         refill(c, {"delta", "alpha", "charlie", "echo"}, nullptr);
       }},
  };
  for (TComboBoxStyle style : {csDropDown, csDropDownList}) {
    for (const auto& [name, script] : scripts) {
      SCOPED_TRACE(std::string(name) + ", style " + std::to_string(style));
      // Not nested, because several of these scripts end with three entries, the number shown at
      // the start, and the check after the inner end would fail for them.
      ExpectUpdateEndsAsOneByOne(style, script, false);
    }
  }
}

// Many entries inserted, renamed and deleted, inside updates and out, keep every text and
// object as a plain list of them does, and the widget shows the same texts.
TEST_F(ListControlsTest, ManyInsertsRenamesAndDeletionsKeepEveryTextAndObject) {
  auto* combo = Make<TComboBox>(10, 10, 200, 21);
  TStrings* items = combo->Items();
  // The yardstick: a plain vector that gets the same steps as the list.
  std::vector<std::pair<String, TObject*>> model;
  std::vector<TObject> objects(8);
  // A fixed seed, so a failing sequence comes back in the next run.
  std::mt19937 random(11);
  const auto text = [&] {
    // Lengths vary by up to 59 characters, so a renamed entry is often longer or shorter than the
    // text it replaces.
    return "entry " + std::string(random() % 60, 'x') + IntToStr(random() % 1000);
  };
  for (int step = 0; step < 3000; ++step) {
    // Each batch of 500 steps runs in one update, opened at step 0, 500 and so on and closed at
    // 499, 999 and so on. The last one closes at step 2999, so the widget is up to date for the
    // checks after the loop.
    if (step % 500 == 0) items->BeginUpdate();
    const auto at = [&](size_t end) { return static_cast<int>(random() % end); };
    // An empty list can only be inserted into, as renaming and deleting need an entry. Otherwise
    // half of the steps insert, a quarter rename and a quarter delete, so the list grows over
    // time.
    switch (model.empty() ? 0 : random() % 4) {
      case 0:
      case 1: {
        // One more than the size, so that inserting at the very end comes up too.
        const int i = at(model.size() + 1);
        const String s = text();
        TObject* obj = &objects[random() % objects.size()];
        items->InsertObject(i, s, obj);
        model.insert(model.begin() + i, {s, obj});
        break;
      }
      case 2: {
        const int i = at(model.size());
        const String s = text();
        items->Put(i, s);
        // Only the text changes in the model, so the check below also proves that renaming leaves
        // the entry's object alone.
        model[static_cast<size_t>(i)].first = s;
        break;
      }
      default: {
        const int i = at(model.size());
        items->Delete(i);
        model.erase(model.begin() + i);
      }
    }
    if (step % 500 == 499) items->EndUpdate();
  }
  ASSERT_EQ(items->Count(), static_cast<int>(model.size()));
  for (int i = 0; i < items->Count(); ++i) {
    EXPECT_EQ(items->Get(i), model[static_cast<size_t>(i)].first) << i;
    EXPECT_EQ(items->GetObject(i), model[static_cast<size_t>(i)].second) << i;
  }
  QComboBox* widget = ComboWidget(combo);
  // Stops the test on a difference in count, because the loop below indexes the model by the
  // widget's count.
  ASSERT_EQ(widget->count(), items->Count());
  for (int i = 0; i < widget->count(); ++i)
    EXPECT_EQ(widget->itemText(i).toStdString(), model[static_cast<size_t>(i)].first) << i;
}

TEST_F(ListControlsTest, TextOfAPickListSelectsTheEntryAndEditTextStaysItsOwn) {
  auto* list = Make<TComboBox>(10, 10, 200, 21);
  list->SetStyle(csDropDownList);
  list->Items()->Add("False");
  list->Items()->Add("True");
  // Setting the text of a pick-only list looks up the entry without regard to case, and Text then
  // answers in the entry's own spelling.
  list->SetText("true");
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(list->Text(), "True");

  auto* edit = Make<TComboBox>(10, 40, 200, 21);
  edit->SetText("ComboBox1");
  edit->Items()->Add("Spy me");
  EXPECT_EQ(edit->Text(), "ComboBox1") << "adding an entry leaves the typed text";
  EXPECT_EQ(edit->ItemIndex(), -1);
}

// What the user typed into the field, or picked in a pick-only list, stays when code
// replaces or clears the entries: only the control's own Clear empties it.
TEST_F(ListControlsTest, ReplacingOrClearingTheEntriesKeepsTheText) {
  // One way to change the entries, with the text that must remain. Two results are needed because
  // an editable field owns its text, while a pick-only list can show only an entry that is still
  // there.
  struct Case {
    const char* What;
    std::function<void(TComboBox*)> Do;
    const char* EditText;  // Text afterwards, editable styles
    const char* PickText;  // Text afterwards, pick-only styles
  };
  const auto assign = [](std::vector<const char*> texts, bool sorted = false) {
    // Captures by value, since the returned function is called long after assign has returned.
    return [texts, sorted](TComboBox* c) {
      // Set before the entries come in, so zeta, Spy me, b arrive in a sorted list as b, Spy me,
      // zeta and the picked entry is found again in its new place.
      c->SetSorted(sorted);
      // Local to this call, so the combo box has to copy the entries and may not hold on to the
      // list.
      TStringList other;
      for (const char* t : texts) other.Add(t);
      c->Items()->Assign(&other);
    };
  };
  const std::vector<Case> cases{
      {"the same entries again", assign({"alpha", "Spy me", "gamma"}), "ComboBox1", "Spy me"},
      {"other entries, sorted, the picked one among them", assign({"zeta", "Spy me", "b"}, true),
       "ComboBox1", "Spy me"},
      {"the picked one last of many", assign({"a", "b", "c", "d", "e", "Spy me"}), "ComboBox1",
       "Spy me"},
      {"entries without the picked one", assign({"x", "y"}), "ComboBox1", ""},
      {"no entries", assign({}), "ComboBox1", ""},
      {"the entries cleared", [](TComboBox* c) { c->Items()->Clear(); }, "ComboBox1", ""},
      {"cleared and filled inside an update",
       [](TComboBox* c) {
         // Clearing drops the pick for good, even inside an update and even though an entry with
         // the same text follows. Only the editable field keeps its text.
         c->Items()->BeginUpdate();
         c->Items()->Clear();
         c->Items()->Add("Spy me");
         c->Items()->EndUpdate();
       },
       "ComboBox1", ""},
      {"assigned inside an update",
       [&](TComboBox* c) {
         // In contrast to the case before, Assign as a single step looks for the picked text among
         // the new entries, also inside an update.
         c->Items()->BeginUpdate();
         assign({"q", "Spy me"})(c);
         c->Items()->EndUpdate();
       },
       "ComboBox1", "Spy me"},
      {"the control's own Clear", [](TComboBox* c) { c->Clear(); }, "", ""},
  };
  for (TComboBoxStyle style : {csDropDown, csSimple, csDropDownList, csOwnerDrawFixed}) {
    const bool editable = style == csDropDown || style == csSimple;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.What) + ", style " + std::to_string(style));
      auto* combo = Make<TComboBox>(10, 10, 200, 21);
      combo->SetStyle(style);
      for (const char* t : {"alpha", "Spy me", "gamma"}) combo->Items()->Add(t);
      Show();
      combo->SetFocus();
      // The user's part: typed into the field, or picked with the arrow key.
      if (editable) {
        // Keys go to the widget with the focus, so the form must be shown and the combo box
        // focused before this.
        QTest::keyClicks(QApplication::focusWidget(), "ComboBox1");
      } else {
        // From index 0 the arrow key leads to "Spy me" at 1, a pick made by the user instead of by
        // code.
        combo->SetItemIndex(0);
        QTest::keyClick(ComboWidget(combo), Qt::Key_Down);
      }
      // Makes sure that the user's part worked. Without this text in place the checks below would
      // prove nothing.
      ASSERT_EQ(combo->Text(), editable ? "ComboBox1" : "Spy me");
      // Attached after the typing or picking, whose own change events would otherwise be in the
      // log.
      Recorder rec;
      combo->OnChange = rec.Note("change");
      c.Do(combo);
      const String expected = editable ? c.EditText : c.PickText;
      EXPECT_EQ(combo->Text(), expected);
      // The control could answer from its own memory, so the widget is asked as well.
      EXPECT_EQ(FromQString(ComboWidget(combo)->currentText()), expected) << "what it shows";
      if (!editable && !expected.empty()) {
        // The text alone is not enough: the index must have moved with it, for example to 5 where
        // the picked entry comes last of six.
        EXPECT_EQ(combo->ItemIndex(), combo->Items()->IndexOf(expected));
      }
      EXPECT_TRUE(rec.Log.empty());
      delete combo;
    }
  }
}

// ---- The user picks -------------------------------------------------------------------

TEST_F(ListControlsTest, PickingFromTheOpenListFiresClickThenChange) {
  auto* combo = Make<TComboBox>(10, 10, 200, 21);
  combo->SetStyle(csDropDownList);
  for (const char* s : {"one", "two", "three"}) combo->Items()->Add(s);
  Recorder rec;
  combo->OnChange = rec.Note("change");
  combo->OnClick = rec.Note("click");
  combo->OnDropDown = rec.Note("dropdown");
  Show();
  QComboBox* w = ComboWidget(combo);
  // Opens the list with a click on the closed field.
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 10));
  QAbstractItemView* view = w->view();
  // The open list is a window of its own. Its rows have to be on the screen before their
  // rectangles can be used for a click.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  EXPECT_TRUE(combo->DroppedDown());
  const QRect item = view->visualRect(view->model()->index(2, 0));
  QTest::mouseMove(view->viewport(), item.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  // Waits for the list to close, since that need not have happened when the click returns.
  EXPECT_TRUE(WaitFor([&] { return !view->isVisible(); }));
  EXPECT_EQ(combo->ItemIndex(), 2);
  // OnClick comes before OnChange, and each fires once for a pick.
  EXPECT_EQ(rec.Log, (std::vector<String>{"dropdown", "click", "change"}));
}

TEST_F(ListControlsTest, ArrowKeysOnTheClosedFieldPickTheNextEntry) {
  auto* combo = Make<TComboBox>(10, 10, 200, 21);
  combo->SetStyle(csDropDownList);
  for (const char* s : {"one", "two"}) combo->Items()->Add(s);
  // Selected by code before the recorder is attached, so the single change below comes from the
  // key.
  combo->SetItemIndex(0);
  Recorder rec;
  combo->OnChange = rec.Note("change");
  Show();
  combo->SetFocus();
  QTest::keyClick(ComboWidget(combo), Qt::Key_Down);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(rec.Log, (std::vector<String>{"change"}));
}

TEST_F(ListControlsTest, TypingIntoTheFieldFiresChangeForEachEdit) {
  auto* combo = Make<TComboBox>(10, 10, 200, 21);
  int changes = 0;
  combo->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  // Text set by code counts as no edit; the count stays 0 until real keys arrive.
  combo->SetText("by code");
  EXPECT_EQ(changes, 0);
  Show();
  combo->SetFocus();
  // Two characters, two events. They land after the text already there.
  QTest::keyClicks(QApplication::focusWidget(), "ab");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(combo->Text(), "by codeab");
}

TEST_F(ListControlsTest, OpeningTheListOfTheFocusedComboFiresNoExit) {
  auto* combo = Make<TComboBox>(10, 10, 200, 21);
  combo->SetStyle(csDropDownList);
  for (const char* s : {"one", "two"}) combo->Items()->Add(s);
  auto* other = Make<TComboBox>(10, 50, 200, 21);
  Recorder rec;
  // Both events are watched: the open list takes the keyboard focus in Qt, which could look like
  // leaving the combo box and, on closing, like entering it again.
  combo->OnExit = rec.Note("exit");
  combo->OnEnter = rec.Note("enter");
  Show();
  combo->SetFocus();
  // Drops the "enter" that SetFocus caused.
  rec.Log.clear();
  // F4 opens the list of a QComboBox and Escape closes it without a pick.
  QTest::keyClick(ComboWidget(combo), Qt::Key_F4);
  QAbstractItemView* view = ComboWidget(combo)->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_TRUE(WaitFor([&] { return !view->isVisible(); }));
  // Lets focus events that are still queued arrive before the log is judged.
  QApplication::processEvents();
  EXPECT_TRUE(rec.Log.empty()) << "the open list is part of the combo box";
  other->SetFocus();
  // A real change to another control does report the exit, which proves that the empty log before
  // was not due to a handler that is not connected.
  EXPECT_EQ(rec.Log, (std::vector<String>{"exit"}));
}

// ---- Owner-drawn items ------------------------------------------------------------------

// Paints a swatch of the colour that the entry names before the usual text, as a colour
// combo box does, and remembers what it was asked to paint.
class TSwatchCombo : public TCustomComboBox {
 public:
  // Owner drawing must be on for DrawItem to be called, and the item height of 16 is what the test
  // of the open list measures.
  explicit TSwatchCombo(TComponent* owner) : TCustomComboBox(owner) {
    SetStyle(csOwnerDrawFixed);
    SetItemHeight(16);
  }
  // One recorded call of DrawItem with its arguments, so a test can check the state and find the
  // pixels from the rectangle.
  struct Call {
    int Index;
    TRect Rect;
    TOwnerDrawState State;
  };
  std::vector<Call> Calls;

 protected:
  // Fills the row, paints the swatch from 3 to 17 pixels after the left edge and leaves the text
  // to the base class in the rest, from pixel 20. The gap from 17 to 20 shows only the row's
  // background, and the tests read the highlight there.
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override {
    Calls.push_back({Index, Rect, State});
    // On entry the brush holds the background of the row, highlight or window colour. It is kept
    // here because the swatch changes the brush.
    const TColor row = Canvas()->Brush()->Color();
    Canvas()->FillRect(Rect);
    // If the text names no colour, the brush stays as it is and the swatch blends into the row.
    int32_t color = clNone;
    if (IdentToColor(Items()->Get(Index), color))
      Canvas()->Brush()->SetColor(static_cast<TColor>(color));
    // The parameter Rect hides the function of the same name, so the function has to be called
    // with the leading colons.
    Canvas()->FillRect(::Rect(Rect.Left + 3, Rect.Top + 3, Rect.Left + 17, Rect.Bottom - 3));
    // The base class paints the rest of the row with the current brush, so the row's colour has to
    // be back before that call.
    Canvas()->Brush()->SetColor(row);
    TCustomComboBox::DrawItem(Index, ::Rect(Rect.Left + 20, Rect.Top, Rect.Right, Rect.Bottom),
                              State);
  }
};

// Brings a TColor into the type that QImage::pixelColor returns, so the two can be compared
// directly.
QColor Rgb(TColor c) { return ToQColor(c); }

TEST_F(ListControlsTest, OwnerDrawnEntriesPaintThroughDrawItemInTheFieldAndTheList) {
  auto* combo = Make<TSwatchCombo>(10, 10, 200, 22);
  for (const char* s : {"clRed", "clLime", "clBlue"}) combo->Items()->Add(s);
  combo->SetItemIndex(2);
  Show();

  // The closed field: the selected entry with its swatch.
  combo->Calls.clear();
  QImage field = WidgetOf(combo)->grab().toImage();
  ASSERT_FALSE(combo->Calls.empty());
  // The last call is the one whose painting is left in the image, in case the field was drawn more
  // than once.
  const TSwatchCombo::Call closed = combo->Calls.back();
  EXPECT_EQ(closed.Index, 2);
  EXPECT_TRUE(closed.State.Contains(odComboBoxEdit));
  const TRect r = closed.Rect;
  // 8 pixels from the left is inside the swatch, 1 pixel is outside it.
  EXPECT_EQ(field.pixelColor(r.Left + 8, (r.Top + r.Bottom) / 2), Rgb(clBlue));
  EXPECT_EQ(field.pixelColor(r.Left + 1, r.Top + 1), Rgb(clWindow)) << "the row around the swatch";

  // The open list: every entry, the one under the mouse highlighted around its swatch.
  QComboBox* w = ComboWidget(combo);
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 10));
  QAbstractItemView* view = w->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QRect lime = view->visualRect(view->model()->index(1, 0));
  // The rows of the open list take the item height set in the constructor, not the height of the
  // closed field.
  EXPECT_EQ(lime.height(), 16);
  // Moves the highlight to "clLime" under the mouse, although the selected entry is "clBlue".
  QTest::mouseMove(view->viewport(), lime.center());
  QApplication::processEvents();
  combo->Calls.clear();
  const QImage list = view->viewport()->grab().toImage();
  // At least one call for each of the three entries. The state must not say odComboBoxEdit, which
  // marks the closed field.
  ASSERT_GE(combo->Calls.size(), 3u);
  for (const auto& call : combo->Calls) EXPECT_FALSE(call.State.Contains(odComboBoxEdit));
  const QRect red = view->visualRect(view->model()->index(0, 0));
  EXPECT_EQ(list.pixelColor(red.left() + 8, red.center().y()), Rgb(clRed));
  EXPECT_EQ(list.pixelColor(lime.left() + 8, lime.center().y()), Rgb(clLime));
  EXPECT_EQ(list.pixelColor(lime.left() + 18, lime.center().y()), Rgb(clHighlight))
      << "a selected entry gets the highlight brush";
  // Pixel 18 lies between the swatch and the text. On a row that is not highlighted it has the
  // plain window colour.
  EXPECT_EQ(list.pixelColor(red.left() + 18, red.center().y()), Rgb(clWindow));
  // Closes the open list, a window of its own, before the test ends.
  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_TRUE(WaitFor([&] { return !view->isVisible(); }));
}

TEST_F(ListControlsTest, FocusedFieldIsHighlightedWithAFocusRectangle) {
  auto* combo = Make<TSwatchCombo>(10, 10, 200, 22);
  combo->Items()->Add("clRed");
  combo->SetItemIndex(0);
  Show();
  combo->SetFocus();
  // Lets the effects of the focus change arrive first, so that the recorded calls are those of the
  // grab alone.
  QApplication::processEvents();
  combo->Calls.clear();
  const QImage field = WidgetOf(combo)->grab().toImage();
  ASSERT_FALSE(combo->Calls.empty());
  const TSwatchCombo::Call closed = combo->Calls.back();
  EXPECT_TRUE(closed.State.Contains(odFocused));
  EXPECT_TRUE(closed.State.Contains(odSelected));
  const TRect r = closed.Rect;
  EXPECT_EQ(field.pixelColor(r.Left + 8, (r.Top + r.Bottom) / 2), Rgb(clRed));
  // Pixel 19 is the last before the text area and shows the bare row background, which is the
  // highlight now that the field has the focus.
  EXPECT_EQ(field.pixelColor(r.Left + 19, (r.Top + r.Bottom) / 2), Rgb(clHighlight));
  // The focus rectangle inverts every other pixel along the edge.
  int inverted = 0;
  // Starts at 20, where the rectangle passed to the base class begins. Every other one of 20
  // pixels makes 10 inverted ones, and 8 are enough to pass.
  for (int x = r.Left + 20; x < r.Left + 40; ++x)
    if (field.pixelColor(x, r.Top) != Rgb(clHighlight)) ++inverted;
  EXPECT_GE(inverted, 8);
}

TEST_F(ListControlsTest, OnDrawItemReceivesTheEntriesOfAnOwnerDrawnComboBox) {
  auto* combo = Make<TComboBox>(10, 10, 200, 22);
  combo->SetStyle(csOwnerDrawFixed);
  combo->Items()->Add("x");
  combo->SetItemIndex(0);
  std::vector<int> drawn;
  combo->OnDrawItem =
      TDrawItemEvent([&](TWinControl* control, int index, TRect rect, TOwnerDrawState) {
        EXPECT_EQ(control, combo);
        drawn.push_back(index);
        // The event passes the control as a TWinControl, so the handler has to cast it to reach
        // the canvas.
        auto* canvas = static_cast<TComboBox*>(control)->Canvas();
        canvas->Brush()->SetColor(clYellow);
        canvas->FillRect(rect);
      });
  Show();
  const QImage field = WidgetOf(combo)->grab().toImage();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), 0);
  // Yellow a third of the way across shows that what the handler painted is left uncovered.
  EXPECT_EQ(field.pixelColor(field.width() / 3, field.height() / 2), Rgb(clYellow));
}

// ---- List box ---------------------------------------------------------------------------

class ListBoxTest : public ListControlsTest {
 protected:
  // Six rows of 16 pixels and a border of 2 above and below make 100 pixels, so all rows show and
  // none scrolls. The geometry test depends on this exact fit.
  void SetUp() override {
    ListControlsTest::SetUp();
    List = Make<TListBox>(10, 10, 150, 6 * 16 + 4);
    List->SetMultiSelect(true);
    for (const char* s : {"a", "b", "c", "d", "e", "f"}) List->Items()->Add(s);
    // Hooked before the list is shown and counted in Clicks, so a test can compare real clicks
    // with selections made by code.
    List->OnClick = TNotifyEvent([this](TObject*) { ++Clicks; });
    Show();
  }
  // The click goes to the viewport because visualItemRect gives its rectangle in the viewport's
  // coordinates, not in those of the widget with its border.
  void Click(int index, Qt::KeyboardModifiers mods = {}) {
    QListWidget* w = ListWidget(List);
    QTest::mouseClick(w->viewport(), Qt::LeftButton, mods,
                      w->visualItemRect(w->item(index)).center());
  }
  // Asks the control about each entry, so the result is in ascending order, whatever the order of
  // the clicks was.
  std::vector<int> SelectedOnes() const {
    std::vector<int> out;
    for (int i = 0; i < List->Items()->Count(); ++i)
      if (List->Selected(i)) out.push_back(i);
    return out;
  }
  TListBox* List = nullptr;
  int Clicks = 0;
};

// A plain click replaces the selection, one with Ctrl turns a single entry on or off, and one with
// Shift takes all from the last plain click at 2 up to 4. Switching 3 off with Ctrl then leaves 2
// and 4.
TEST_F(ListBoxTest, ExtendedSelectionFollowsClickCtrlClickAndShiftClick) {
  Click(1);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{1}));
  Click(3, Qt::ControlModifier);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{1, 3}));
  Click(1, Qt::ControlModifier);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{3}));
  Click(2);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{2}));
  Click(4, Qt::ShiftModifier);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(List->SelCount(), 3);
  // The index names the entry clicked last, not the first of those selected.
  EXPECT_EQ(List->ItemIndex(), 4);
  Click(3, Qt::ControlModifier);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{2, 4}));
  Click(0);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{0}));
  // Seven clicks, seven events: those that only took an entry out of the selection count too.
  EXPECT_EQ(Clicks, 7);
}

TEST_F(ListBoxTest, SelectedByCodeIsSilentAndChecksTheIndex) {
  List->SetSelected(2, true);
  List->SetSelected(4, true);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{2, 4}));
  List->SetSelected(2, false);
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{4}));
  List->SetItemIndex(1);
  EXPECT_EQ(Clicks, 0);
  try {
    // The six entries end at index 5. The error is caught by hand because its text has to name the
    // index.
    List->Selected(6);
    FAIL() << "no error";
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (6)");
  }
  // A negative index throws as well, unlike SetItemIndex, for which an index out of range means no
  // selection.
  EXPECT_THROW(List->SetSelected(-1, true), EComponentError);
}

TEST_F(ListBoxTest, RowsAreItemHeightHighInsideATwoPixelBorder) {
  // Six rows of 16 in a list 6 * 16 + 4 high: all show, none scrolls.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(List->ItemRect(i), Rect(2, 2 + 16 * i, 148, 18 + 16 * i));
  // Nothing can scroll while all rows fit, so the request is ignored and the top stays at 0.
  List->SetTopIndex(3);
  EXPECT_EQ(List->TopIndex(), 0);
  // y = 97 is the last pixel of the sixth row, from 82 to 97. y = 1 is still on the border and
  // hits no entry.
  EXPECT_EQ(List->ItemAtPos(Point(20, 2 + 16 * 5 + 15), true), 5);
  EXPECT_EQ(List->ItemAtPos(Point(20, 1), true), -1);

  // What shows: the selected row is highlighted on exactly its 16 pixel rows.
  List->SetSelected(2, true);
  const QImage image = WidgetOf(List)->grab().toImage();
  // Well to the right of the one-letter texts, so only the background is read.
  const int x = 100;
  EXPECT_EQ(image.pixelColor(x, 2 + 32), Rgb(clHighlight));
  EXPECT_EQ(image.pixelColor(x, 2 + 47), Rgb(clHighlight));
  EXPECT_EQ(image.pixelColor(x, 2 + 31), Rgb(clWindow));
  EXPECT_EQ(image.pixelColor(x, 2 + 48), Rgb(clWindow));

  // One pixel less and the last row no longer fits: the list scrolls.
  List->SetHeight(6 * 16 + 3);
  // Lets the new height take effect first, because how far the list can scroll depends on it. Of
  // 99 pixels the border leaves 95, one less than six rows need.
  QApplication::processEvents();
  List->SetTopIndex(1);
  EXPECT_EQ(List->TopIndex(), 1);
}

TEST_F(ListBoxTest, SortingKeepsTheSelectionOnItsEntries) {
  // Removes the entries from SetUp, which are in order already.
  List->Items()->Clear();
  TObject tag;
  for (const char* s : {"delta", "Alpha", "charlie", "Bravo"}) List->Items()->Add(s);
  List->Items()->PutObject(0, &tag);
  List->SetSelected(0, true);  // delta
  List->SetSelected(3, true);  // Bravo
  List->SetSorted(true);
  EXPECT_EQ(Texts(List->Items()), (std::vector<String>{"Alpha", "Bravo", "charlie", "delta"}));
  // "Bravo" went from 3 to 1 and "delta" from 0 to 3. Had the selection stayed with the positions,
  // it would read 0 and 3.
  EXPECT_EQ(SelectedOnes(), (std::vector<int>{1, 3}));
  EXPECT_EQ(List->Items()->GetObject(3), &tag);
  EXPECT_EQ(FromQString(ListWidget(List)->item(2)->text()), "charlie");
}

TEST_F(ListControlsTest, SingleSelectionListHasOneSelectedEntry) {
  auto* list = Make<TListBox>(10, 10, 150, 84);
  for (const char* s : {"a", "b", "c"}) list->Items()->Add(s);
  EXPECT_EQ(list->ItemIndex(), -1);
  // Without multiple selection the answer is -1 and not a number of entries, so it cannot be used
  // as a count.
  EXPECT_EQ(list->SelCount(), -1);
  list->SetSelected(1, true);
  // Selecting a second entry takes the selection away from the first.
  list->SetSelected(2, true);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_FALSE(list->Selected(1));
  // Beyond the three entries, so the selection is cleared without an error.
  list->SetItemIndex(5);
  EXPECT_EQ(list->ItemIndex(), -1);
}

// ---- Publishing and descriptions ---------------------------------------------------------

TEST(ListControlsPublishingTest, PublishesWhatUsersExpect) {
  // The names are looked up in the class information alone, without making a control. Descriptions
  // refer to properties by these strings, so renaming one would break reading them. A failed check
  // prints the name.
  const char* combo[] = {
      "Color",       "Ctl3D",         "DragMode",   "DragCursor",     "DropDownCount", "Enabled",
      "Font",        "ImeMode",       "ImeName",    "ItemHeight",     "Items",         "MaxLength",
      "ParentColor", "ParentCtl3D",   "ParentFont", "ParentShowHint", "PopupMenu",     "ShowHint",
      "Sorted",      "Style",         "TabOrder",   "TabStop",        "Text",          "Visible",
      "OnChange",    "OnClick",       "OnDblClick", "OnDragDrop",     "OnDragOver",    "OnDrawItem",
      "OnDropDown",  "OnEndDrag",     "OnEnter",    "OnExit",         "OnKeyDown",     "OnKeyPress",
      "OnKeyUp",     "OnMeasureItem", "OnStartDrag"};
  for (const char* name : combo)
    EXPECT_NE(GetPropInfo(TComboBox::StaticClass()->ClassInfo(), name), nullptr) << name;
  const char* list[] = {"Align",          "BorderStyle", "Columns",       "ExtendedSelect",
                        "IntegralHeight", "ItemHeight",  "Items",         "MultiSelect",
                        "Sorted",         "Style",       "TabWidth",      "OnClick",
                        "OnDblClick",     "OnDrawItem",  "OnMeasureItem", "OnMouseDown"};
  for (const char* name : list)
    EXPECT_NE(GetPropInfo(TListBox::StaticClass()->ClassInfo(), name), nullptr) << name;
  // The type names matter too, as code that reads the type information can tell kinds of
  // properties apart by them.
  EXPECT_EQ(GetPropInfo(TComboBox::StaticClass()->ClassInfo(), "Items")->PropType->Name,
            "TStrings");
  EXPECT_EQ(GetPropInfo(TComboBox::StaticClass()->ClassInfo(), "Style")->PropType->Name,
            "TComboBoxStyle");
  EXPECT_EQ(GetPropInfo(TComboBox::StaticClass()->ClassInfo(), "OnDrawItem")->PropType->Name,
            "TDrawItemEvent");
}

TEST_F(ListControlsTest, StyleThroughTypeInformationTurnsTypingOff) {
  auto* combo = Make<TComboBox>(10, 10, 200, 21);
  PPropInfo style = GetPropInfo(combo, "Style");
  EXPECT_EQ(GetOrdProp(combo, style), csDropDown);
  EXPECT_TRUE(ComboWidget(combo)->isEditable());
  // Must go through the real setter: writing just the stored value would leave the widget open for
  // typing.
  SetOrdProp(combo, style, csDropDownList);
  EXPECT_EQ(combo->Style(), csDropDownList);
  EXPECT_FALSE(ComboWidget(combo)->isEditable());
  SetOrdProp(combo, style, csSimple);
  EXPECT_TRUE(ComboWidget(combo)->isEditable());
}

TEST_F(ListControlsTest, ADescriptionFillsTheComboBoxWithoutEvents) {
  const String text =
      "object F: TForm\n"
      "  object ComboBox1: TComboBox\n"
      "    Left = 210\n"
      "    Top = 54\n"
      "    Width = 185\n"
      "    Height = 21\n"
      "    ItemHeight = 13\n"
      "    Items.Strings = (\n"
      "      'Spy me')\n"
      "    Text = 'ComboBox1'\n"
      "  end\n"
      "  object ListComp: TComboBox\n"
      "    Style = csDropDownList\n"
      "    ItemHeight = 13\n"
      "    Sorted = True\n"
      "    Items.Strings = (\n"
      "      'b'\n"
      "      'A')\n"
      "  end\n"
      "end\n";
  // Reads both combo boxes into the fixture's form, where they are then found by name.
  ReadComponentText(Form, text);
  auto* combo = static_cast<TComboBox*>(Form->FindComponent("ComboBox1"));
  ASSERT_NE(combo, nullptr);
  // The entries are read before the text here, and neither one disturbs the other.
  EXPECT_EQ(combo->Text(), "ComboBox1");
  EXPECT_EQ(combo->ItemHeight(), 13);
  EXPECT_EQ(Texts(combo->Items()), (std::vector<String>{"Spy me"}));
  // "ComboBox1" is none of the entries, so setting it as text selects nothing.
  EXPECT_EQ(combo->ItemIndex(), -1);
  auto* list = static_cast<TComboBox*>(Form->FindComponent("ListComp"));
  ASSERT_NE(list, nullptr);
  // Sorted is read before the entries, so "b" and "A" go to their places while they are added,
  // case ignored.
  EXPECT_EQ(Texts(list->Items()), (std::vector<String>{"A", "b"}));
  EXPECT_EQ(list->ItemIndex(), -1);
}

}  // namespace
