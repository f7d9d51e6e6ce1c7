// The class-editor and value-name registries: case folding, first registration wins,
// list order and links, the default name routine, and the unit's start and end.

#include <gtest/gtest.h>

#include <vector>

#include "model/PropUni.h"
#include "model/PropUniRegistry.h"
#include "platform/Controls.h"

namespace {

// Both editors do nothing; only their addresses matter, so a test can tell which registration a
// lookup returned.
void EditA(TObject*, PPropInfo) {}
void EditB(TObject*, PPropInfo) {}
void UpperName(int32_t index, TFilteredProp*, String& name) { name = "N" + IntToStr(index); }

String NameOf(TFilteredProp* entry, int32_t index) {
  // The preset text separates a routine that leaves name untouched from one that sets it to empty,
  // which the out-of-range checks below rely on.
  String name = "unset";
  entry->NameProc(index, entry, name);
  return name;
}

// What a walk from the first record finds, as the lookups are defined.
TPropertyEdit* WalkClassEditors(const String& name) {
  // Scans from the head and stops at the first match, so of two names that differ only in case the
  // older record is the answer.
  for (TPropertyEdit* r = FirstClassEditor(); r; r = r->Next)
    if (UpperCase(r->TypeName) == UpperCase(name)) return r;
  return nullptr;
}

// Runs without a TRegistriesAside, because it checks the entry that the program's own start-up has
// left in the registry.
TEST(Registries, AfterStartUpModalResultIsTheFirstValueNameEntry) {
  TFilteredProp* entry = FindFilteredProp("modalresult");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry, FirstFilteredProp());
  EXPECT_EQ(entry->PropName, "ModalResult");
  EXPECT_EQ(entry->LowIndex, 0);
  EXPECT_EQ(entry->HighIndex, 10);
  EXPECT_EQ(entry->NameProc, &DefaultValueName);
  EXPECT_EQ(entry->Names, ModalResultNames);
  EXPECT_EQ(NameOf(entry, 6), "mrYes");
}

TEST(Registries, ModalResultNamesMatchTheModalResults) {
  const std::vector<std::pair<TModalResult, String>> expected = {
      {mrNone, "mrNone"},        {mrOk, "mrOk"},
      {mrCancel, "mrCancel"},    {mrAbort, "mrAbort"},
      {mrRetry, "mrRetry"},      {mrIgnore, "mrIgnore"},
      {mrYes, "mrYes"},          {mrNo, "mrNo"},
      {mrAll, "mrAll"},          {mrNoToAll, "mrNoToAll"},
      {mrYesToAll, "mrYesToAll"}};
  TFilteredProp* entry = FindFilteredProp("ModalResult");
  // Each name is read twice, straight from the array and through the entry's routine, so a wrong
  // index or range bound shows as well as a wrong text.
  for (const auto& [value, name] : expected) {
    EXPECT_EQ(ModalResultNames[value], name);
    EXPECT_EQ(NameOf(entry, value), name);
  }
}

TEST(Registries, EmptyRegistriesFindNothing) {
  TRegistriesAside aside;
  EXPECT_EQ(FindClassEditor("TFont"), nullptr);
  EXPECT_EQ(FindFilteredProp("ModalResult"), nullptr);
  EXPECT_EQ(FindClassEditor(""), nullptr);
  EXPECT_EQ(FirstClassEditor(), nullptr);
  EXPECT_EQ(LastFilteredProp(), nullptr);
}

TEST(Registries, LookupsFoldAsciiLettersOnly) {
  TRegistriesAside aside;
  TPropertyEdit* bitmap = RegisterClassEditor("TBitMap", EditA);
  TPropertyEdit* strings = RegisterClassEditor("TStrings", EditA);
  // The fold leaves bytes outside ASCII alone: "TÄRGER" matches since its Ä has the same bytes as
  // the registered one, while the ä in "TäRGER" differs.
  TPropertyEdit* umlaut = RegisterClassEditor("TÄrger", EditA);
  TFilteredProp* prop = RegisterFilteredProp("Kind_1", ModalResultNames, 0, 10);
  const struct {
    const char* Asked;
    TPropertyEdit* Found;
  } editors[] = {{"TBitmap", bitmap}, {"TSTRINGS", strings}, {"tstrings", strings},
                 {"TÄRGER", umlaut},  {"TäRGER", nullptr},   {"TBitmap ", nullptr},
                 {"TBitma", nullptr}, {"", nullptr}};
  for (const auto& c : editors) EXPECT_EQ(FindClassEditor(c.Asked), c.Found) << c.Asked;
  EXPECT_EQ(FindFilteredProp("KIND_1"), prop);
  EXPECT_EQ(FindFilteredProp("kind_1"), prop);
  EXPECT_EQ(FindFilteredProp("kind-1"), nullptr);
  EXPECT_EQ(bitmap->TypeName, "TBitMap");  // kept as registered
}

TEST(Registries, FirstRegistrationWinsAndLaterOnesStayListed) {
  TRegistriesAside aside;
  TPropertyEdit* first = RegisterClassEditor("TFont", EditA);
  TPropertyEdit* other = RegisterClassEditor("TIcon", EditB);
  TPropertyEdit* second = RegisterClassEditor("TFONT", EditB);
  EXPECT_EQ(FindClassEditor("TFont"), first);
  EXPECT_EQ(FindClassEditor("TFont")->EditProc, &EditA);
  // Doubly linked, registration order.
  EXPECT_EQ(FirstClassEditor(), first);
  EXPECT_EQ(first->Next, other);
  EXPECT_EQ(other->Next, second);
  EXPECT_EQ(second->Next, nullptr);
  EXPECT_EQ(LastClassEditor(), second);
  EXPECT_EQ(second->Prev, other);
  EXPECT_EQ(other->Prev, first);
  EXPECT_EQ(first->Prev, nullptr);

  const String names[] = {"a", "b"};
  TFilteredProp* p1 = RegisterFilteredProp("Mode", names, 0, 1);
  // This entry's own routine makes no difference to the lookup: "MODE" matches both names and the
  // earlier p1 is returned.
  TFilteredProp* p2 = RegisterFilteredProp("mode", names, 0, 1, UpperName);
  EXPECT_EQ(FindFilteredProp("MODE"), p1);
  EXPECT_EQ(p1->Next, p2);
  EXPECT_EQ(p2->Prev, p1);
  EXPECT_EQ(LastFilteredProp(), p2);
}

TEST(Registries, EmptyNameIsStoredAndFoundByAnEmptyName) {
  TRegistriesAside aside;
  TPropertyEdit* e = RegisterClassEditor("", EditA);
  TFilteredProp* f = RegisterFilteredProp("", ModalResultNames, 0, 10);
  EXPECT_EQ(FindClassEditor(""), e);
  EXPECT_EQ(FindFilteredProp(""), f);
}

TEST(Registries, NameRoutineIsTheGivenOneOrTheDefault) {
  TRegistriesAside aside;
  const String names[] = {"zero", "one", "two", "three"};
  // The array holds "three" at index 3, so the answer "N3" below shows that a given routine
  // replaces the array lookup.
  TFilteredProp* own = RegisterFilteredProp("Own", names, 2, 3, UpperName);
  TFilteredProp* plain = RegisterFilteredProp("Plain", names, 2, 3);
  EXPECT_EQ(own->NameProc, &UpperName);
  EXPECT_EQ(plain->NameProc, &DefaultValueName);
  EXPECT_EQ(NameOf(own, 3), "N3");
  // Element k names index k, whatever LowIndex is.
  EXPECT_EQ(NameOf(plain, 2), "two");
  EXPECT_EQ(NameOf(plain, 3), "three");
  // Outside LowIndex..HighIndex there is no name (and nothing is read past the array).
  EXPECT_EQ(NameOf(plain, 1), "");
  EXPECT_EQ(NameOf(plain, 4), "");
  EXPECT_EQ(NameOf(plain, -1), "");
  // The entry holds the address of the caller's array, not a copy, so an array must live as long
  // as its entry is asked for names.
  EXPECT_EQ(plain->Names, names);
}

// The index beside each list must answer exactly as a walk does, duplicates and case
// variants included.
TEST(Registries, ManyRegistrationsAnswerAsAWalkDoes) {
  TRegistriesAside aside;
  std::vector<String> asked;
  for (int i = 0; i < 1000; ++i) {
    // Numbers 0 to 299 come up twice and 300 to 699 once. For number 5, i = 5 registers "TClass5"
    // and i = 705, a multiple of 3, registers "TCLASS5"; the index must return the record of i =
    // 5.
    const String name = "TClass" + IntToStr(i % 700);
    RegisterClassEditor(i % 3 ? name : UpperCase(name), i % 2 ? EditA : EditB);
    asked.push_back(LowerCase(name));
  }
  // i % 700 stops at 699, so this name is a sure miss and both searches must return null.
  asked.push_back("TClass700");
  for (const String& name : asked) EXPECT_EQ(FindClassEditor(name), WalkClassEditors(name)) << name;
  int count = 0;
  for (TPropertyEdit* r = FirstClassEditor(); r; r = r->Next) ++count;
  // Repeated names add records of their own, hence 1000 and not the 700 distinct names.
  EXPECT_EQ(count, 1000);
}

TEST(Registries, UnitStartEmptiesBothAndRegistersModalResult) {
  TRegistriesAside aside;
  RegisterClassEditor("TFont", EditA);
  RegisterFilteredProp("Other", ModalResultNames, 0, 10);
  // Finishing must clear the list ends and the lookup index alike; a stale index would still find
  // "Other" after its record has gone.
  FinishPropUni();
  EXPECT_EQ(FirstClassEditor(), nullptr);
  EXPECT_EQ(LastClassEditor(), nullptr);
  EXPECT_EQ(FirstFilteredProp(), nullptr);
  EXPECT_EQ(FindFilteredProp("Other"), nullptr);

  RegisterClassEditor("TFont", EditA);  // left over before a start
  StartPropUni();
  EXPECT_EQ(FindClassEditor("TFont"), nullptr);
  TFilteredProp* entry = FirstFilteredProp();
  ASSERT_NE(entry, nullptr);
  // First and last being the same record proves that the start registered one entry and kept none
  // of the earlier ones.
  EXPECT_EQ(entry, LastFilteredProp());
  EXPECT_EQ(FindFilteredProp("MODALRESULT"), entry);
  EXPECT_EQ(NameOf(entry, 10), "mrYesToAll");
}

}  // namespace
