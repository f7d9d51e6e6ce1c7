// The thermostat class, its type information, and the editors that the host registers
// for it.
#include "Thermostat.h"

#include "model/PropUni.h"
#include "platform/Dialogs.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"

// The names follow the order of the enumerators, so tmCool, value 2, takes the third. StateText
// relies on their two-letter prefix.
DEFINE_ENUM_TYPEINFO(TThermostatMode, tmAuto, "tmOff", "tmHeat", "tmCool", "tmAuto")
DEFINE_ENUM_TYPEINFO(TWeekDay, wdSun, "wdMon", "wdTue", "wdWed", "wdThu", "wdFri", "wdSat", "wdSun")
DEFINE_SET_TYPEINFO(TWeekDays)

PUBLISH(TTemperatureRange) {
  c.Property("Low", &TTemperatureRange::Low);
  c.Property("High", &TTemperatureRange::High);
}

void TTemperatureRange::Assign(TPersistent* source) {
  if (auto* other = dynamic_cast<TTemperatureRange*>(source)) {
    Low = other->Low;
    High = other->High;
    return;
  }
  TPersistent::Assign(source);
}

PUBLISH(TThermostat) {
  c.Property("Mode", &TThermostat::Mode, &TThermostat::SetMode);
  c.Property("Days", &TThermostat::Days, &TThermostat::SetDays);
  c.Property("Target", &TThermostat::Target, &TThermostat::SetTarget);
  c.Property("Schedule", &TThermostat::Schedule, &TThermostat::SetSchedule);
  c.Property("FanSpeed", &TThermostat::FanSpeed, &TThermostat::SetFanSpeed);
  c.Property("Display", &TThermostat::Display, &TThermostat::SetDisplay);
  c.Property("Limits", &TThermostat::Limits, &TThermostat::SetLimits);
}

// Both objects exist before a setter can run: SetTarget reads Limits_, and SetSchedule and
// SetLimits copy into the objects held here without a null check.
TThermostat::TThermostat(TComponent* owner)
    : TComponent(owner),
      Schedule_(std::make_unique<TStringList>()),
      Limits_(std::make_unique<TTemperatureRange>()) {}

TThermostat::~TThermostat() = default;

void TThermostat::SetMode(TThermostatMode value) {
  Mode_ = value;
  ShowState();
}

void TThermostat::SetTarget(double value) {
  // Both ends are allowed: with limits 5 .. 30, a target of 30 passes and 30.5 raises. The check
  // precedes the store, so a refused value leaves Target_ and the label as they were.
  if (value < Limits_->Low || value > Limits_->High)
    throw EConvertError(
        Format("%s is outside the limits %s .. %s",
               {FloatToStr(value), FloatToStr(Limits_->Low), FloatToStr(Limits_->High)}));
  Target_ = value;
  ShowState();
}

// Copies the strings: the caller keeps its own list, and the pointer that Schedule() gave out
// stays valid.
void TThermostat::SetSchedule(TStrings* value) { Schedule_->Assign(value); }

void TThermostat::SetFanSpeed(int32_t value) {
  // The bounds match the four entries of FanSpeedNames. The label is not refreshed, as StateText
  // does not mention the fan.
  if (value < 0 || value > 3)
    throw EConvertError(Format("The fan speed %s is not 0 to 3", {IntToStr(value)}));
  FanSpeed_ = value;
}

void TThermostat::SetDisplay(TLabel* value) {
  Display_ = value;
  // Asks the label to report its end, which Notification turns into a null Display_. A label
  // replaced earlier may still report; the comparison there ignores it.
  if (value) value->FreeNotification(this);
  ShowState();
}

String TThermostat::StateText() const {
  // Drops the "tm" prefix: tmHeat with a target of 21.5 gives "Heat 21.5".
  String mode = GetEnumName(TypeInfo<TThermostatMode>(), Mode_).substr(2);
  return mode + " " + FloatToStr(Target_);
}

void TThermostat::ShowState() {
  // While the form loads, the label may be read before the values it would show.
  if (Display_ && !ComponentState().Contains(csLoading)) Display_->SetCaption(StateText());
}

void TThermostat::Loaded() {
  // The base call comes first because it ends the csLoading state, during which ShowState writes
  // nothing.
  TComponent::Loaded();
  ShowState();
}

void TThermostat::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == Display_) Display_ = nullptr;
}

const String FanSpeedNames[4] = {"Off", "Low", "Medium", "High"};

void EditTemperatureRange(TObject* instance, PPropInfo prop) {
  // instance is the object that has the property, not the range itself. The range is changed in
  // place, without going through SetLimits.
  auto* range = dynamic_cast<TTemperatureRange*>(GetObjectProp(instance, prop));
  if (!range) return;
  const String question = Format(
      "Reset the limits to %s .. %s?",
      {FloatToStr(TTemperatureRange::DefaultLow), FloatToStr(TTemperatureRange::DefaultHigh)});
  if (MessageDlg(question, mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  range->Low = TTemperatureRange::DefaultLow;
  range->High = TTemperatureRange::DefaultHigh;
}

namespace {
// Registered when the units start, before any inspector window exists.
void StartThermostat() {
  RegisterClassEditor("TTemperatureRange", EditTemperatureRange);
  // Value n is shown as FanSpeedNames[n], so the bounds 0 and 3 must stay within the array and
  // agree with SetFanSpeed.
  RegisterFilteredProp("FanSpeed", FanSpeedNames, 0, 3);
}
[[maybe_unused]] const bool registered =
    RegisterUnit("Thermostat", {"PropUni"}, StartThermostat, nullptr);
}  // namespace
