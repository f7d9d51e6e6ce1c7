object EditorsHost: TEditorsHost
  Left = 300
  Top = 100
  Width = 420
  Height = 300
  Caption = 'Editors host'
  Menu = MainMenu1
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Caption = 'Label1'
  end
  object ComboBox1: TComboBox
    Left = 8
    Top = 30
    Width = 120
    Height = 21
    Items.Strings = (
      'alpha'
      'beta')
    TabOrder = 0
  end
  object BitBtn1: TBitBtn
    Left = 8
    Top = 60
    Width = 80
    Height = 25
    Caption = 'BitBtn1'
    TabOrder = 1
  end
  object Image1: TImage
    Left = 150
    Top = 8
    Width = 64
    Height = 64
  end
  object Panel1: TPanel
    Left = 230
    Top = 8
    Width = 120
    Height = 80
    TabOrder = 2
  end
  object MainMenu1: TMainMenu
  end
  object PopupMenu1: TPopupMenu
    object Edit1: TMenuItem
      Caption = 'Edit'
      object Cut1: TMenuItem
        Caption = 'Cut'
      end
      object Paste1: TMenuItem
        Caption = 'Paste'
        object Special1: TMenuItem
          Caption = 'Special'
        end
      end
    end
    object View1: TMenuItem
      Caption = 'View'
    end
  end
  object Odd1: TOddHolder
  end
end
