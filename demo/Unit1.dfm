object Form1: TForm1
  Left = 184
  Top = 386
  ClientWidth = 469
  ClientHeight = 338
  Caption = 'Properties editor demo'
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Hint = 'Spy me'
  Menu = MainMenu1
  OnClick = Button1Click
  OnCreate = FormCreate
  object Label1: TLabel
    Left = 224
    Top = 16
    Width = 35
    Height = 13
    Caption = 'Spy me'
    OnClick = Button1Click
  end
  object PC1: TQuarnel
    Left = 105
    Top = 105
    Width = 0
    Height = 0
    StartComponent = Animate1
  end
  object Button1: TButton
    Left = 208
    Top = 96
    Width = 138
    Height = 50
    Caption = 'Spy me'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Animate1: TAnimate
    Left = 94
    Top = 187
    Width = 48
    Height = 45
    Hint = 'Spy me'
    Active = False
    CommonAVI = aviFindComputer
    StopFrame = 8
  end
  object ComboBox1: TComboBox
    Left = 210
    Top = 54
    Width = 185
    Height = 21
    ItemHeight = 13
    Items.Strings = (
      'Spy me')
    TabOrder = 2
    Text = 'ComboBox1'
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 215
    Top = 204
    Width = 113
    Height = 44
    Caption = 'Spy menu'
    TabOrder = 3
    OnClick = Button2Click
  end
  object MainMenu1: TMainMenu
    object Spyme1: TMenuItem
      Caption = 'Spy me'
      OnClick = Button1Click
    end
  end
end
