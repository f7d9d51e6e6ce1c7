object frmMain: TfrmMain
  Left = 120
  Top = 120
  ClientWidth = 320
  ClientHeight = 140
  Caption = 'Thermostat'
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object LabelState: TLabel
    Left = 16
    Top = 16
    Width = 200
    Height = 13
    Caption = 'Off 20'
    OnClick = InspectClick
  end
  object ButtonInspect: TButton
    Left = 16
    Top = 48
    Width = 120
    Height = 25
    Caption = 'Inspect me'
    TabOrder = 0
    OnClick = InspectClick
  end
  object Thermostat1: TThermostat
    Mode = tmHeat
    Days = [wdMon, wdTue, wdWed, wdThu, wdFri]
    Target = 21.5
    Schedule.Strings = (
      '07:00 21'
      '22:00 17')
    FanSpeed = 2
    Display = LabelState
  end
  object Quarnel1: TQuarnel
    Left = 300
    Top = 8
    Width = 0
    Height = 0
    StartComponent = Thermostat1
  end
end
