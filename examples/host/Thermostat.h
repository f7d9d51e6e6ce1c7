// A class of the host's own that the inspector shows and edits: a thermostat with a mode,
// the days it runs, a target temperature, a schedule, a fan speed, the label that shows
// its state, and temperature limits edited through a class editor.
#pragma once

#include <memory>

#include "platform/Classes.h"
#include "platform/TypInfo.h"

class TLabel;

enum TThermostatMode : uint8_t { tmOff, tmHeat, tmCool, tmAuto };
DECLARE_TYPEINFO(TThermostatMode)
enum TWeekDay : uint8_t { wdMon, wdTue, wdWed, wdThu, wdFri, wdSat, wdSun };
DECLARE_TYPEINFO(TWeekDay)
using TWeekDays = TSet<TWeekDay>;
DECLARE_TYPEINFO(TWeekDays)

// The range that Target is kept in.
class TTemperatureRange : public TPersistent {
  DECLARE_CLASS(TTemperatureRange, TPersistent)
 public:
  static constexpr double DefaultLow = 5;
  static constexpr double DefaultHigh = 30;
  double Low = DefaultLow;
  double High = DefaultHigh;
  void Assign(TPersistent* source) override;
};

class TThermostat : public TComponent {
  DECLARE_CLASS(TThermostat, TComponent)
 public:
  explicit TThermostat(TComponent* owner);
  ~TThermostat() override;

  TThermostatMode Mode() const { return Mode_; }
  void SetMode(TThermostatMode value);
  TWeekDays Days() const { return Days_; }
  void SetDays(TWeekDays value) { Days_ = value; }
  double Target() const { return Target_; }
  // Raises EConvertError for a value outside Limits.
  void SetTarget(double value);
  TStrings* Schedule() const { return Schedule_.get(); }
  void SetSchedule(TStrings* value);
  // 0 .. 3, shown by the names that FanSpeedNames registers.
  int32_t FanSpeed() const { return FanSpeed_; }
  void SetFanSpeed(int32_t value);
  // The label whose caption shows the state; cleared when the label goes.
  TLabel* Display() const { return Display_; }
  void SetDisplay(TLabel* value);
  TTemperatureRange* Limits() const { return Limits_.get(); }
  void SetLimits(TTemperatureRange* value) { Limits_->Assign(value); }

  // The text that Display shows: "Heat 21.5".
  String StateText() const;

 protected:
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ShowState();
  TThermostatMode Mode_ = tmOff;
  TWeekDays Days_;
  double Target_ = 20;
  std::unique_ptr<TStrings> Schedule_;
  int32_t FanSpeed_ = 0;
  TLabel* Display_ = nullptr;
  std::unique_ptr<TTemperatureRange> Limits_;
};

// The names of FanSpeed's values, registered for the property name "FanSpeed".
extern const String FanSpeedNames[4];
// The class editor of TTemperatureRange: asks whether to reset the limits to their
// defaults and does so on Yes.
void EditTemperatureRange(TObject* instance, PPropInfo prop);
