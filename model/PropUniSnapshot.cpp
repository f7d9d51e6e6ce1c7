// The snapshot: one object's published properties and events as text rows, read once.
#include <memory>
#include <vector>

#include "model/PropUni.h"
#include "model/PropUniText.h"
#include "platform/QtObjectsQt.h"

namespace {

using namespace propuni;

// Each width is the length of the longest decimal text of the type, minus sign included: "-128"
// takes 4, "255" takes 3, "-32768" takes 6, "65535" takes 5 and "-2147483648" takes 11.
uint16_t IntegerWidth(TOrdType ot) {
  switch (ot) {
    case otSByte:
      return 4;
    case otUByte:
      return 3;
    case otSWord:
      return 6;
    case otUWord:
      return 5;
    case otSLong:
    case otULong:
      return 11;  // values are read as signed 32-bit
  }
  return 11;
}

// Colour and cursor rows are edited by name from a pick list: they get no number range.
void FillIntegerRow(TEProperty& row, TObject* obj, PPropInfo prop, const TTypeData* data) {
  row.ValueText = IntegerText(prop, GetOrdProp(obj, prop));
  // Leaving here keeps the row's defaults: MaxLength 0 means no limit, and the range stays 0 to 0.
  if (IsColorName(prop->Name) || IsCursorName(prop->Name)) return;
  row.MaxLength = IntegerWidth(data->OrdType);
  row.MinValue = data->MinValue;
  row.MaxValue = data->MaxValue;
}

void FillEnumerationRow(TEProperty& row, TObject* obj, PPropInfo prop, const TTypeData* data) {
  const PTypeInfo type = prop->PropType;
  const int32_t v = GetOrdProp(obj, prop);
  // Boolean is recognised by its type name, in either case. Whatever is not zero reads as "True",
  // and the row gets no ordinal range.
  if (UpperCase(type->Name) == "BOOLEAN") {
    row.ValueText = v != 0 ? "True" : "False";
    return;
  }
  row.ValueText = EnumText(type, v);
  row.MinValue = data->MinValue;
  row.MaxValue = data->MaxValue;
}

void FillSetRow(TEProperty& row, TObject* obj, PPropInfo prop, const TTypeData* data) {
  row.ValueText = SetText(prop->PropType, GetOrdProp(obj, prop));
  // The range comes from the element type, not from the set itself: a set over an enumeration of
  // ordinals 0 to 2 gets 0 and 2.
  const TTypeData* comp = GetTypeData(data->CompType);
  row.MinValue = comp->MinValue;
  row.MaxValue = comp->MaxValue;
}

void FillPropertyRow(TEProperty& row, TObject* obj, PPropInfo prop) {
  const PTypeInfo type = prop->PropType;
  const TTypeData* data = GetTypeData(type);
  // Both lookups may give none. The registries own the records and the row only borrows them, so
  // they must stay registered for as long as the row uses them.
  row.ValueNames = FindFilteredProp(prop->Name);
  row.ClassEditor = FindClassEditor(type->Name);
  row.PropInfo = prop;
  row.MaxLength = 0;
  switch (type->Kind) {
    case tkInteger:
      FillIntegerRow(row, obj, prop, data);
      break;
    case tkChar:
      row.ValueText = CharText(GetOrdProp(obj, prop));
      row.MaxLength = 4;
      break;
    case tkWChar:
      // "#65535" must fit, or a wide char shown by its code could not be typed back.
      row.ValueText = CharText(GetOrdProp(obj, prop));
      row.MaxLength = 6;
      break;
    case tkEnumeration:
      FillEnumerationRow(row, obj, prop, data);
      break;
    case tkFloat:
      // Each type from its own precision: narrowed to a double, an extended beyond the
      // double's range would show as infinite.
      row.ValueText =
          FloatToStrF(GetFloatProp(obj, prop), ffGeneral, FloatPrecision(data->FloatType), 0);
      row.MaxLength = FloatTextWidth(data->FloatType);
      break;
    case tkString:
      row.ValueText = GetStrProp(obj, prop);
      // A property called exactly "Name" is capped at 63 whatever its type allows; other short
      // strings take the limit in their type data.
      row.MaxLength = prop->Name == "Name" ? 63 : data->MaxLength;
      break;
    case tkLString:
    case tkWString:
      row.ValueText = GetStrProp(obj, prop);
      row.MaxLength = prop->Name == "Name" ? 63 : 0;
      break;
    case tkSet:
      FillSetRow(row, obj, prop, data);
      break;
    case tkClass:
      row.ValueText = ClassText(prop);
      // Only a reference to the object held at this moment, possibly none; freeing the row leaves
      // the object alone.
      row.ObjectValue = GetObjectProp(obj, prop);
      break;
    default:  // variants, arrays, records, interfaces: nothing to show
      break;
  }
}

// Each text starts with ")" because FillEventRow has already written "(" and the type name before
// it.
const char* MethodKindText(TMethodKind kind) {
  switch (kind) {
    case mkProcedure:
      return ") Procedure ( ";
    case mkFunction:
      return ") Function ( ";
    case mkSafeProcedure:
      return ") Safe Procedure ( ";
    case mkSafeFunction:
      return ") Safe Function ( ";
    default:
      return nullptr;
  }
}

// The table's order is the order of the words in the text: a parameter flagged both pfConst and
// pfArray reads "Const Array ".
constexpr struct {
  TParamFlag Flag;
  const char* Word;
} kFlagWords[] = {{pfVar, "Var "},         {pfConst, "Const "},         {pfArray, "Array "},
                  {pfAddress, "Address "}, {pfReference, "Reference "}, {pfOut, "Out "}};

// Builds the signature piece by piece. A procedure type TNotifyEvent with one unflagged parameter
// Sender of type TObject gives "(TNotifyEvent) Procedure ( Sender: TObject )", followed by "
// [Assigned]" when the method has code.
void FillEventRow(TEProperty& row, TObject* obj, PPropInfo prop) {
  const PTypeInfo type = prop->PropType;
  const TTypeData* data = GetTypeData(type);
  row.EventInfo = prop;
  row.MaxLength = 0;
  String text;
  if (const char* start = MethodKindText(data->MethodKind)) text = "(" + type->Name + start;
  for (size_t i = 0; i < data->Params.size(); ++i) {
    const TParamData& param = data->Params[i];
    for (const auto& fw : kFlagWords)
      if (param.Flags & FlagBit(fw.Flag)) text += fw.Word;
    text += param.ParamName + ": " + param.TypeName;
    if (i + 1 < data->Params.size()) text += "; ";
  }
  text += " )";
  if (GetMethodProp(obj, prop).Code) text += " [Assigned]";
  // Qt tells how many slots a signal of a Qt object has.
  if (const int n = QtSignalConnections(obj, prop); n > 0)
    text += " (" + IntToStr(n) + (n == 1 ? " connection)" : " connections)");
  row.ValueText = std::move(text);
}

using RowFiller = void (*)(TEProperty&, TObject*, PPropInfo);

// count must be what GetPropList returned for the same class and kinds, since the buffer is sized
// by it before the call fills it. The caller owns the returned list and the rows in it.
TStringList* BuildRows(TObject* obj, TTypeKinds kinds, int32_t count, RowFiller fill) {
  std::vector<PPropInfo> props(static_cast<size_t>(count));
  GetPropList(obj->ClassInfo(), kinds, props.data());
  auto list = std::make_unique<TStringList>();
  try {
    for (PPropInfo prop : props) {
      auto row = std::make_unique<TEProperty>();
      fill(*row, obj, prop);
      list->AddObject(prop->Name, row.get());
      // Ownership is given up only once the list holds the row; if AddObject raises, the
      // unique_ptr still frees it.
      row.release();
    }
  } catch (...) {
    // Deleting the list does not free its rows, so they go first. The row being filled when the
    // exception came is not in the list and has already been freed by its own pointer.
    for (int i = 0; i < list->Count(); ++i) delete list->GetObject(i);
    throw;
  }
  return list.release();
}

}  // namespace

TComponentProperties::TComponentProperties(TObject* obj) {
  const PTypeInfo info = obj->ClassInfo();
  // Without a buffer, GetPropList only counts.
  EventCount = GetPropList(info, tkMethods, nullptr);
  PropCount = GetPropList(info, tkProperties, nullptr);
  try {
    if (PropCount > 0) PropList = BuildRows(obj, tkProperties, PropCount, FillPropertyRow);
    if (EventCount > 0) EventList = BuildRows(obj, tkMethods, EventCount, FillEventRow);
  } catch (...) {
    // The destructor does not run when a constructor raises, so a finished PropList would leak if
    // building the events failed.
    FreeRows();
    throw;
  }
  OnQueryWrite = nullptr;
  OnCustomWrite = nullptr;
}

TComponentProperties::~TComponentProperties() { FreeRows(); }

void TComponentProperties::FreeRows() {
  // Walks the addresses of the two members so that each can be reset after its list is freed; a
  // list that was not built is skipped.
  for (TStringList** list : {&PropList, &EventList}) {
    if (!*list) continue;
    for (int i = 0; i < (*list)->Count(); ++i) delete (*list)->GetObject(i);
    delete *list;
    *list = nullptr;
  }
}
