object FrmProperties: TFrmProperties
  Left = 6
  Top = 163
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSizeToolWin
  Caption = 'Object Inspector'
  Width = 298
  Height = 463
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PopupMenu = PopupMenu1
  Position = poDesigned
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnResize = FormResize
  PixelsPerInch = 96
  object Splitter1: TSplitter
    Left = 0
    Top = 312
    Width = 290
    Height = 3
    Cursor = crVSplit
    Align = alBottom
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 418
    Width = 290
    Height = 21
    Align = alBottom
    Panels = <
      item
        Width = 50
      end>
    SimplePanel = False
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 290
    Height = 27
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object ListComp: TComboBox
      Left = 2
      Top = 2
      Width = 228
      Height = 21
      Style = csDropDownList
      ItemHeight = 13
      TabOrder = 0
      OnChange = ListCompChange
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 27
    Width = 290
    Height = 388
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 1
    object PageControl1: TPageControl
      Left = 0
      Top = 0
      Width = 290
      Height = 388
      ActivePage = TabSheet1
      Align = alClient
      TabOrder = 0
      OnChange = PageControl1Change
      object TabSheet1: TTabSheet
        Caption = 'Properties'
        object H1: THeaderControl
          Left = 0
          Top = 0
          Width = 282
          Height = 19
          Align = alTop
          Sections = <
            item
              Text = 'Name'
              Width = 50
            end
            item
              Text = 'Value'
              Width = 50
            end>
          OnSectionResize = H1SectionResize
        end
        object PropGrid: TStringGrid
          Left = 0
          Top = 19
          Width = 282
          Height = 341
          Align = alClient
          BorderStyle = bsNone
          Color = clBtnFace
          ColCount = 2
          DefaultRowHeight = 19
          FixedCols = 0
          FixedRows = 0
          Font.Color = clBlack
          Font.Height = -9
          Font.Name = 'MS Sans Serif'
          Font.Style = []
          Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect]
          ParentFont = False
          ScrollBars = ssVertical
          TabOrder = 0
          OnMouseDown = PropGridMouseDown
          OnMouseMove = PropGridMouseMove
          OnMouseUp = PropGridMouseUp
          OnSelectCell = PropGridSelectCell
        end
        object EditText: TEdit
          Left = 8
          Top = 40
          Width = 121
          Height = 20
          Font.Color = clBlack
          Font.Height = -9
          Font.Name = 'MS Sans Serif'
          Font.Style = []
          ParentFont = False
          TabOrder = 1
          Visible = False
          OnChange = EditorChange
          OnExit = EditorExit
          OnKeyPress = EditTextKeyPress
        end
        object EditCombo: TComboBox
          Left = 8
          Top = 64
          Width = 121
          Height = 20
          Style = csDropDownList
          Font.Color = clBlack
          Font.Height = -9
          Font.Name = 'MS Sans Serif'
          Font.Style = []
          ItemHeight = 13
          ParentFont = False
          TabOrder = 2
          Visible = False
          OnChange = EditorChange
          OnExit = EditorExit
        end
        object EditButton: TButton
          Left = 136
          Top = 40
          Width = 16
          Height = 18
          Caption = '...'
          TabOrder = 3
          Visible = False
          OnClick = EditorExit
        end
        object EditorExe: TEdit
          Left = 8
          Top = 88
          Width = 121
          Height = 20
          AutoSelect = False
          Font.Color = clBlue
          Font.Height = -9
          Font.Name = 'MS Sans Serif'
          Font.Style = []
          ParentFont = False
          ReadOnly = True
          TabOrder = 4
          TabStop = False
          Visible = False
          OnDblClick = EditorExeDblClick
          OnExit = EditorExeExit
        end
        object CColor: TColorCombo
          Left = 8
          Top = 112
          Width = 121
          Height = 22
          ItemHeight = 16
          Items.Strings = (
            'clBlack'
            'clMaroon'
            'clGreen'
            'clOlive'
            'clNavy'
            'clPurple'
            'clTeal'
            'clGray'
            'clSilver'
            'clRed'
            'clLime'
            'clYellow'
            'clBlue'
            'clFuchsia'
            'clAqua'
            'clSilver'
            'clGray'
            'clWhite'
            'clNone')
          TabOrder = 5
          Visible = False
          OnChange = EditorChange
          OnExit = EditorExit
        end
        object EditList: TListBox
          Left = 8
          Top = 136
          Width = 121
          Height = 68
          ExtendedSelect = True
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'MS Sans Serif'
          Font.Style = []
          ItemHeight = 16
          MultiSelect = True
          ParentFont = False
          TabOrder = 6
          Visible = False
          OnClick = EditorChange
          OnExit = EditorExit
        end
      end
      object TabSheet2: TTabSheet
        Caption = 'Events'
        object GridMeth: TStringGrid
          Left = 0
          Top = 19
          Width = 282
          Height = 341
          Align = alClient
          BorderStyle = bsNone
          Color = clBtnFace
          ColCount = 2
          DefaultColWidth = 200
          DefaultRowHeight = 19
          FixedCols = 0
          FixedRows = 0
          Font.Color = clBlack
          Font.Height = -9
          Font.Name = 'MS Sans Serif'
          Font.Style = []
          Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect]
          ParentFont = False
          ScrollBars = ssVertical
          TabOrder = 0
        end
        object H2: THeaderControl
          Left = 0
          Top = 0
          Width = 282
          Height = 19
          Align = alTop
          Sections = <
            item
              Text = 'Name'
              Width = 50
            end
            item
              Text = 'Value'
              Width = 50
            end>
          OnSectionResize = H2SectionResize
        end
      end
    end
  end
  object GroupBox1: TGroupBox
    Left = 0
    Top = 315
    Width = 290
    Height = 103
    Align = alBottom
    Caption = 'Image preview'
    TabOrder = 2
    Visible = False
    object PPreview: TImage
      Left = 2
      Top = 15
      Width = 286
      Height = 86
      Align = alClient
      PopupMenu = PopupMenu2
    end
  end
  object PopupMenu1: TPopupMenu
    object Test1: TMenuItem
      Caption = 'Image preview'
      OnClick = Test1Click
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Alwaysontop1: TMenuItem
      Caption = 'Always on top'
      OnClick = Alwaysontop1Click
    end
  end
  object PopupMenu2: TPopupMenu
    object Stretch1: TMenuItem
      Caption = 'Stretch'
      OnClick = Stretch1Click
    end
  end
end
