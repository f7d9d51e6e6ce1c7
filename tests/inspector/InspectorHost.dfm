object HostForm: THostForm
  Left = 320
  Top = 120
  Width = 400
  Height = 300
  Caption = 'Host'
  Menu = MainMenu1
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Button1'
    PopupMenu = PopupMenu1
    TabOrder = 0
  end
  object Button2: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = 'Button2'
    ModalResult = 1
    TabOrder = 1
  end
  object Edit1: TEdit
    Left = 100
    Top = 8
    Width = 121
    Height = 21
    TabOrder = 2
    Text = 'Edit1'
  end
  object Label1: TLabel
    Left = 100
    Top = 40
    Width = 32
    Height = 13
    Caption = 'Label1'
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = 'File'
    end
  end
  object PopupMenu1: TPopupMenu
  end
  object PopupMenu2: TPopupMenu
  end
  object Sample1: TSample
    Count = 5
    Title = 'Sample'
    PopupMenu = PopupMenu1
  end
end
