// The property model: turns an object's published properties and events into text rows,
// writes edited text back into the object, and keeps the registries of class editors and
// value-name lists that change how a property is shown and edited.
//
// Sections: registries | rows and snapshots | write-back
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "platform/TypInfo.h"

// ---- Registries ----------------------------------------------------------------------

struct TPropertyEdit;
struct TFilteredProp;

// Edits one property of instance, usually through a modal dialog; may change the
// property's object in place or store another one.
using TClassEditProc = void (*)(TObject* instance, PPropInfo prop);
// Gives the name of one index (the property's ordinal value) of a value-name entry.
using TValueNameProc = void (*)(int32_t index, TFilteredProp* entry, String& name);

// One class-editor registration. The registry owns the record; treat it as read-only.
struct TPropertyEdit {
  String TypeName;  // as registered (lookups ignore ASCII case)
  TClassEditProc EditProc = nullptr;
  TPropertyEdit* Next = nullptr;  // registration order
  TPropertyEdit* Prev = nullptr;
};

// One value-name registration. The registry owns the record but not Names.
struct TFilteredProp {
  TValueNameProc NameProc = nullptr;  // never none once registered
  String PropName;                    // as registered (lookups ignore ASCII case)
  int32_t LowIndex = 0;
  int32_t HighIndex = 0;
  const String* Names = nullptr;  // Names[k] names index k, whatever LowIndex is
  TFilteredProp* Next = nullptr;  // registration order
  TFilteredProp* Prev = nullptr;
};

// Appends a record; a name registered twice gets a second record that lookups never find.
TPropertyEdit* RegisterClassEditor(const String& typeName, TClassEditProc editProc);
// The earliest registration whose type name equals typeName (ASCII case ignored), or none.
TPropertyEdit* FindClassEditor(std::string_view typeName);
// names must outlive the record and hold highIndex + 1 elements when nameProc is none
// (DefaultValueName is stored then).
TFilteredProp* RegisterFilteredProp(const String& propName, const String* names, int32_t lowIndex,
                                    int32_t highIndex, TValueNameProc nameProc = nullptr);
// The earliest registration whose property name equals propName (ASCII case ignored), or none.
TFilteredProp* FindFilteredProp(std::string_view propName);
// name := entry->Names[index]; empty for an index outside LowIndex..HighIndex.
void DefaultValueName(int32_t index, TFilteredProp* entry, String& name);

// "mrNone" .. "mrYesToAll"; element i names the modal result i. Registered for the property
// name "ModalResult" when the unit starts.
extern const String ModalResultNames[11];

// ---- Rows and snapshots --------------------------------------------------------------

// One row: a property (PropInfo set) or an event (EventInfo set).
class TEProperty : public TObject {
 public:
  uint16_t MaxLength = 0;  // longest text the editor accepts; 0 is no limit
  int32_t MinValue = 0;    // ordinal range (sets: of the element type)
  int32_t MaxValue = 0;
  TObject* ObjectValue = nullptr;        // class-typed properties: the object held when read
  String ValueText;                      // value text, or the event's signature
  TPropertyEdit* ClassEditor = nullptr;  // for the property's type name
  TFilteredProp* ValueNames = nullptr;   // for the property's name
  PPropInfo EventInfo = nullptr;
  PPropInfo PropInfo = nullptr;
};

// Write hooks: plain routines. propInfo may be none (the writer then looks the name up).
using TQueryWriteProc = bool (*)(TObject* obj, const String& propName, const String& value,
                                 PPropInfo propInfo);
using TCustomWriteProc = void (*)(TObject* obj, const String& propName, const String& value,
                                  PPropInfo propInfo, String& result);

// A snapshot of one object, read once at construction and never refreshed. Item i of
// PropList (EventList) is property (event) row i: item text the name, item object the
// TEProperty. A list exists only while its count is above 0.
class TComponentProperties : public TObject {
 public:
  // Reads every published property and event of obj (a live object, not kept). If a read
  // raises, what was built is freed and the exception passes on.
  explicit TComponentProperties(TObject* obj);
  ~TComponentProperties() override;

  // Writes value into the property and gives the value text that the object then holds.
  // The built-in writer runs unless OnQueryWrite says yes and OnCustomWrite is assigned;
  // then OnCustomWrite alone writes and sets result.
  void SetPropValue(TObject* obj, const String& propName, const String& value, PPropInfo propInfo,
                    String& result);

  TQueryWriteProc OnQueryWrite = nullptr;
  TCustomWriteProc OnCustomWrite = nullptr;
  TStringList* EventList = nullptr;
  TStringList* PropList = nullptr;
  int32_t EventCount = 0;
  int32_t PropCount = 0;

 private:
  void FreeRows();
};

// ---- Write-back ----------------------------------------------------------------------

// The built-in writer: converts value by the property's kind, stores it, reads it back
// into result (empty when the property is not found or its kind has no rule). A text that
// does not convert raises EConvertError and stores nothing. Class-typed properties run
// their class editor when one is registered; otherwise value is a component handle
// (TComponent::ComponentHandle) of a live component of the property's class, "0" for none.
void DefaultWriteProp(TObject* obj, const String& propName, const String& value, PPropInfo propInfo,
                      String& result);
// Stores the set that a set text names: "[" and "]" dropped, items split at ",", not
// trimmed; names the element type lacks are skipped.
void ParseSetText(TObject* obj, PPropInfo propInfo, const String& source);
// source without any occurrence of ch.
String StripChar(const String& source, char ch);
