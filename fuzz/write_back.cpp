// Write-back of any text into any published property of every registered control (and of
// a class that publishes every property kind): a text that is refused changes nothing, a
// text that is stored reads back as a new snapshot shows it, and the row's own text of a
// float writes back without an error.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "model/PropUni.h"
#include "platform/ClassList.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/TypInfo.h"

namespace {

std::vector<TClass> Targets() {
  std::vector<TClass> out;
  for (TClass cls : RegisteredClasses())
    if (cls->Creatable() &&
        (cls->InheritsFrom(TControl::StaticClass()) || cls->ClassName() == "TFxAll"))
      out.push_back(cls);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartPlatform();
  static const std::vector<TClass> targets = Targets();
  if (size < 2 || targets.empty()) return 0;
  const TClass cls = targets[data[0] % targets.size()];
  std::vector<PPropInfo> props;
  for (PPropInfo p : cls->Properties())
    if (p->PropType->Kind != tkMethod) props.push_back(p);
  if (props.empty()) return 0;
  const PPropInfo prop = props[data[1] % props.size()];
  const String text(reinterpret_cast<const char*>(data) + 2, size - 2);

  auto* form = new TForm(nullptr);
  auto* obj = static_cast<TComponent*>(cls->Create(form));
  if (auto* control = dynamic_cast<TControl*>(obj); control && !control->Is<TCustomForm>())
    control->SetParent(form);
  const String where = cls->ClassName() + "." + prop->Name + " <- '" + text + "'";
  CheckWriteBack(obj, prop, text, where);
  delete form;
  SettleEvents();
  return 0;
}
