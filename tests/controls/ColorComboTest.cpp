// The colour combo box: swatches and frames on the rendered list and closed field, the
// style that no request changes, the designer's colour list, and what it publishes.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <algorithm>
#include <memory>
#include <vector>

#include "controls/colorcombo.h"
#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/TypInfo.h"
#include "tests/support/FormFixture.h"

namespace {

// ColorToRGB first turns a system colour into its current value. TColor keeps red in the lowest
// byte and blue in the third, so 0x0000FF becomes qRgb(255, 0, 0), with the full alpha that an
// opaque pixel has.
QRgb Rgb(TColor color) {
  const auto v = static_cast<uint32_t>(ColorToRGB(color));
  return qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
              static_cast<int>((v >> 16) & 0xFF));
}

// Returns copies, so a list taken before a change can be compared with the items after it.
std::vector<String> Texts(TStrings* items) {
  std::vector<String> out;
  for (int i = 0; i < items->Count(); ++i) out.push_back(items->Get(i));
  return out;
}

// Order and repeats both count: clGray stands at 7 and 16, clSilver at 8 and 15. Sorting the list
// or dropping duplicates would break the comparisons.
const std::vector<String> kDesignerNames{"clBlack",  "clMaroon", "clGreen", "clOlive",   "clNavy",
                                         "clPurple", "clTeal",   "clGray",  "clSilver",  "clRed",
                                         "clLime",   "clYellow", "clBlue",  "clFuchsia", "clAqua",
                                         "clSilver", "clGray",   "clWhite", "clNone"};

// A colour combo on a form, with the list that tests paint.
class ColorComboTest : public FormFixture {
 protected:
  // The base class comes first, because it makes the Form that owns the combo. That owner also
  // deletes it, so there is no delete here.
  void SetUp() override {
    FormFixture::SetUp();
    Form->SetBounds(0, 0, 320, 260);
    Combo = new TColorCombo(Form);
    Combo->SetParent(Form);
    Combo->SetBounds(8, 8, 220, 22);
    Combo->SetItemHeight(16);
  }
  void TearDown() override {
    // An open list is closed while the combo still exists, before the base class takes the form
    // down.
    if (Combo->DroppedDown()) Combo->SetDroppedDown(false);
    FormFixture::TearDown();
  }

  QComboBox* Box() const { return qobject_cast<QComboBox*>(WidgetOf(Combo)); }
  QAbstractItemView* View() const { return Box()->view(); }

  void Fill(std::initializer_list<const char*> texts) {
    for (const char* t : texts) Combo->Items()->Add(t);
  }
  // Opens the list and renders it; item rectangles are in the image's coordinates.
  QImage OpenList() {
    // The form is shown before the list drops, and the events are processed before the grab, so
    // that the list is laid out when its picture and its item rectangles are read.
    Form->Show();
    Combo->SetDroppedDown(true);
    QApplication::processEvents();
    EXPECT_TRUE(Combo->DroppedDown());
    // The viewport is grabbed and not the whole view, because visualRect answers in viewport
    // coordinates.
    return View()->viewport()->grab().toImage();
  }
  TRect ItemRect(int index) const {
    // QRect's right and bottom are the last pixels inside, while TRect's lie one past them, hence
    // the + 1: rows 0 to 15 give Top 0 and Bottom 16.
    const QRect r = View()->visualRect(View()->model()->index(index, 0));
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  }
  // The closed field as the form shows it.
  QImage Field() {
    Form->Show();
    QApplication::processEvents();
    return WidgetOf(Combo)->grab().toImage();
  }

  TColorCombo* Combo = nullptr;
};

// Checks one painted item: swatch interior, black frame, row colour in the margins and
// behind the text.
void ExpectItem(const QImage& img, const TRect& r, TColor swatch, TColor row) {
  SCOPED_TRACE(testing::Message() << "item at " << r.Left << "," << r.Top << " " << r.Width() << "x"
                                  << r.Height());
  // For an item 16 high at 0,0 the frame runs over columns 3 to 16 and rows 3 to 12, and the
  // swatch inside it over columns 4 to 15 and rows 4 to 11, which is 12 x 8. ASSERT ends the check
  // of this item at its first wrong swatch pixel instead of reporting up to 96 of them.
  const int l = r.Left, t = r.Top, b = r.Bottom;
  // Interior of the swatch (12 x height-8): its own colour.
  for (int x = l + 4; x <= l + 15; ++x)
    for (int y = t + 4; y <= b - 5; ++y) ASSERT_EQ(img.pixel(x, y), Rgb(swatch)) << x << "," << y;
  // The frame: one pixel on W's own edges.
  for (int x = l + 3; x <= l + 16; ++x) {
    EXPECT_EQ(img.pixel(x, t + 3), Rgb(clBlack)) << x;
    EXPECT_EQ(img.pixel(x, b - 4), Rgb(clBlack)) << x;
  }
  for (int y = t + 3; y <= b - 4; ++y) {
    EXPECT_EQ(img.pixel(l + 3, y), Rgb(clBlack)) << y;
    EXPECT_EQ(img.pixel(l + 16, y), Rgb(clBlack)) << y;
  }
  // Margins (off the item's outer pixels, where a focus rectangle may go): the row colour.
  const int mid = (t + b) / 2;
  // The samples above, below and right of the frame (t + 2, b - 3 and l + 17) touch it, so a frame
  // one pixel too large on those sides is caught.
  EXPECT_EQ(img.pixel(l + 1, mid), Rgb(row));
  EXPECT_EQ(img.pixel(l + 2, t + 1), Rgb(row));
  EXPECT_EQ(img.pixel(l + 8, t + 2), Rgb(row));
  EXPECT_EQ(img.pixel(l + 8, b - 3), Rgb(row));
  EXPECT_EQ(img.pixel(l + 17, mid), Rgb(row));
  EXPECT_EQ(img.pixel(l + 19, mid), Rgb(row));
  // Behind the text, past its end.
  EXPECT_EQ(img.pixel(r.Right - 4, mid), Rgb(row));
}

// Number of pixels of exactly this colour in a region.
int CountOf(const QImage& img, QRgb color, const QRect& region) {
  // Both ends of the region are included, and it has to lie inside the image.
  int n = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x) n += img.pixel(x, y) == color;
  return n;
}

// The smallest rectangle holding every pixel that passes the test (empty when none does).
template <class Pred>
QRect BoxOf(const QImage& img, const QRect& region, Pred pred) {
  // Starts as a null rectangle; uniting that with the first matching pixel gives just the pixel,
  // so the origin does not slip into the result.
  QRect box;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (pred(img.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// Text is smoothed: its pixels are the text colour blended into the background.
bool Dark(QRgb c) { return qGray(c) < 128; }
// Greys from 128 to 192 pass neither test, so half-blended edge pixels count as neither dark nor
// light.
bool Light(QRgb c) { return qGray(c) > 192; }

}  // namespace

// ---- Painting -------------------------------------------------------------------------

struct SwatchCase {
  const char* Text;
  TColor Swatch;  // clNone stands for "the row colour"
};

TEST_F(ColorComboTest, EachItemGetsItsSwatchInABlackFrame) {
  const std::vector<SwatchCase> cases{
      {"clRed", clRed},      {"CLRED", clRed},          // names match without regard to case
      {"clNavy", clNavy},    {"clBtnFace", clBtnFace},  // a system colour in its current value
      {"hello", clNone},                                // no colour name: the row colour
      {"$000000FF", clNone},                            // a number is no colour name either
      {"clLime", clLime},
  };
  for (const auto& c : cases) Combo->Items()->Add(c.Text);
  const QImage img = OpenList();
  for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
    SCOPED_TRACE(cases[static_cast<size_t>(i)].Text);
    // No item is selected here, so the row colour is clWindow, and that is also what the swatch of
    // a text that names no colour must show.
    const TColor swatch = cases[static_cast<size_t>(i)].Swatch == clNone
                              ? clWindow
                              : cases[static_cast<size_t>(i)].Swatch;
    ExpectItem(img, ItemRect(i), swatch, clWindow);
  }
}

TEST_F(ColorComboTest, SelectedItemIsHighlightedAroundItsOwnSwatch) {
  Fill({"clWhite", "clRed", "word", "clYellow"});
  // Only this row may take the highlight colour; its neighbours are checked to stay in clWindow.
  Combo->SetItemIndex(1);
  const QImage img = OpenList();
  ExpectItem(img, ItemRect(1), clRed, clHighlight);
  ExpectItem(img, ItemRect(0), clWhite, clWindow);
  ExpectItem(img, ItemRect(3), clYellow, clWindow);
  // The selected item's text is drawn in the highlight text colour, from 22 pixels in.
  const TRect r = ItemRect(1);
  // The search starts at 18, right of the frame and left of the text, so text that begins too
  // early is found as well. It relies on the highlight colour not being light itself: otherwise
  // the box would start at 18 and the check for 22 would fail.
  const QRect glyphs =
      BoxOf(img, QRect(r.Left + 18, r.Top + 1, r.Width() - 20, r.Height() - 2), Light);
  ASSERT_FALSE(glyphs.isEmpty()) << "no text in the highlight text colour";
  EXPECT_GE(glyphs.left(), r.Left + 22);
  EXPECT_LE(glyphs.left(), r.Left + 24);
}

TEST_F(ColorComboTest, WordThatIsNoColourGetsARowColouredSwatchWhenSelected) {
  Fill({"clRed", "no colour"});
  Combo->SetItemIndex(1);
  const QImage img = OpenList();
  // The row colour is now the highlight, so the swatch follows it and only the black frame still
  // stands out.
  ExpectItem(img, ItemRect(1), clHighlight, clHighlight);
}

TEST_F(ColorComboTest, TextStartsTwentyTwoPixelsIn) {
  Fill({"clWhite", "WWWW"});
  const QImage img = OpenList();
  const TRect r = ItemRect(1);
  // Right of the swatch's frame, which is black like the window text.
  const QRect glyphs =
      BoxOf(img, QRect(r.Left + 17, r.Top + 1, r.Width() - 19, r.Height() - 2), Dark);
  ASSERT_FALSE(glyphs.isEmpty()) << "no text drawn";
  EXPECT_GE(glyphs.left(), r.Left + 22);
  EXPECT_LE(glyphs.left(), r.Left + 24);  // the first glyph's own side bearing
}

TEST_F(ColorComboTest, NoneGetsAWhiteSwatchWithARedSlash) {
  Fill({"clNone", "clWhite"});
  const QImage img = OpenList();
  const TRect none = ItemRect(0), white = ItemRect(1);
  // The inside of the frame: 12 wide and, for an item 16 high, 8 high.
  const QRect interior0(none.Left + 4, none.Top + 4, 12, none.Height() - 8);
  const QRect interior1(white.Left + 4, white.Top + 4, 12, white.Height() - 8);
  // The plain white item is the control: it has no other colour inside its frame, so the slash
  // belongs to clNone alone.
  EXPECT_EQ(CountOf(img, Rgb(clWhite), interior1), interior1.width() * interior1.height());
  const int red = CountOf(img, Rgb(clRed), interior0);
  // The interior has 8 rows, so a slash from bottom to top needs at least one red pixel in each.
  EXPECT_GE(red, 8);
  // Red and white together fill the whole interior, 96 pixels, so the slash is drawn without
  // smoothing.
  EXPECT_EQ(red + CountOf(img, Rgb(clWhite), interior0), interior0.width() * interior0.height());
  // From the bottom-left corner up to the top-right one.
  EXPECT_EQ(img.pixel(interior0.left(), interior0.bottom()), Rgb(clRed));
  // The other two corners stay white, which rules out a slash in the other direction or a cross.
  EXPECT_EQ(img.pixel(interior0.left(), interior0.top()), Rgb(clWhite));
  EXPECT_EQ(img.pixel(interior0.right(), interior0.bottom()), Rgb(clWhite));
  const QRect slash = BoxOf(img, interior0, [](QRgb c) { return c == qRgb(255, 0, 0); });
  EXPECT_EQ(slash.left(), interior0.left());
  // The slash may end one column short of the right edge, but it has to reach the left column and
  // the top row exactly.
  EXPECT_GE(slash.right(), interior0.right() - 1);
  EXPECT_EQ(slash.top(), interior0.top());
}

TEST_F(ColorComboTest, HandlerGetsTheTextRectangleAndTheSwatchStays) {
  Fill({"clRed", "clBlue"});
  // Each call is kept, because the handler may run more than once for an item; the loop below
  // picks those that belong to a row of the list.
  std::vector<std::pair<int, TRect>> calls;
  Combo->OnDrawItem =
      TDrawItemEvent([&](TWinControl* control, int index, TRect rect, TOwnerDrawState) {
        EXPECT_EQ(control, Combo);
        calls.emplace_back(index, rect);
        // Fills the whole rectangle it was given, so the picture shows how far the handler's area
        // reaches.
        Combo->Canvas()->Brush()->SetColor(clLime);
        Combo->Canvas()->FillRect(rect);
      });
  const QImage img = OpenList();
  for (int i = 0; i < 2; ++i) {
    const TRect r = ItemRect(i);
    bool seen = false;
    for (const auto& [index, rect] : calls)
      if (index == i && rect.Top == r.Top) {
        seen = true;
        // The text area starts 20 pixels in: 3 of margin, 14 for the frame with its swatch, and 3
        // of margin again.
        EXPECT_EQ(rect, Rect(r.Left + 20, r.Top, r.Right, r.Bottom));
      }
    EXPECT_TRUE(seen) << i;
    // The swatch and frame are the control's; the handler painted only the text area.
    EXPECT_EQ(img.pixel(r.Left + 8, r.Top + 6), Rgb(i == 0 ? clRed : clBlue));
    EXPECT_EQ(img.pixel(r.Left + 3, r.Top + 6), Rgb(clBlack));
    // Column 18 lies between the frame, which ends at 16, and the handler's area from 20. It keeps
    // the row colour, so the handler's fill did not spread to the left.
    EXPECT_EQ(img.pixel(r.Left + 18, r.Top + 6), Rgb(clWindow));
    EXPECT_EQ(img.pixel(r.Left + 21, r.Top + 6), Rgb(clLime));
  }
}

TEST_F(ColorComboTest, ClosedFieldShowsTheSelectedItemLikeTheList) {
  Fill({"clBlue", "clRed"});
  Combo->SetItemIndex(1);
  const QImage img = Field();
  // Looks for exact red, which finds the swatch without knowing where the field places its item.
  const QRect red = BoxOf(img, img.rect(), [](QRgb c) { return c == qRgb(255, 0, 0); });
  ASSERT_FALSE(red.isEmpty()) << "no swatch in the field";
  EXPECT_EQ(red.width(), 12);
  // As many red pixels as the rectangle has room for: the swatch is solid, and no red lies
  // elsewhere in the field.
  EXPECT_EQ(CountOf(img, Rgb(clRed), red), red.width() * red.height());
  for (int y = red.top(); y <= red.bottom(); ++y) {
    EXPECT_EQ(img.pixel(red.left() - 1, y), Rgb(clBlack));
    EXPECT_EQ(img.pixel(red.right() + 1, y), Rgb(clBlack));
  }
  // Nothing of the unselected item may show in the closed field.
  EXPECT_EQ(CountOf(img, Rgb(clBlue), img.rect()), 0);
}

TEST_F(ColorComboTest, EmptyListAndFieldWithoutSelectionAreOnlyFilled) {
  Fill({"clRed", "clBlack"});
  Combo->SetItemIndex(0);
  const QImage selected = Field();
  const QRect red = BoxOf(selected, selected.rect(), [](QRgb c) { return c == qRgb(255, 0, 0); });
  ASSERT_FALSE(red.isEmpty());
  // Where the swatch with its frame and margins would be.
  const QRect area = red.adjusted(-3, -3, 3, 3);

  int drawn = 0;
  // Set only after the first picture, so the counter covers just the two states without an item to
  // draw.
  Combo->OnDrawItem = TDrawItemEvent([&](TWinControl*, int, TRect, TOwnerDrawState) { ++drawn; });
  Combo->SetItemIndex(-1);
  const QImage none = Field();
  Combo->Items()->Clear();
  const QImage empty = Field();
  for (const QImage* img : {&none, &empty}) {
    SCOPED_TRACE(img == &none ? "no selection" : "empty list");
    EXPECT_EQ(CountOf(*img, Rgb(clRed), img->rect()), 0);
    // A left-over frame would show here: the red count alone would miss black pixels.
    EXPECT_EQ(CountOf(*img, Rgb(clWindow), area), area.width() * area.height());
  }
  // Without an item there is no index to hand over, so the handler must not be called at all.
  EXPECT_EQ(drawn, 0);
}

// ---- Style ----------------------------------------------------------------------------

TEST_F(ColorComboTest, StyleStaysOwnerDrawFixedWhateverIsSet) {
  EXPECT_EQ(Combo->Style(), csOwnerDrawFixed);
  // Set through a base pointer, as code that knows only the general combo box would do it.
  TCustomComboBox* base = Combo;
  // The first pass runs before the form is shown and the second after it, since a style could be
  // refused in one state and still get through in the other.
  for (bool shown : {false, true}) {
    if (shown) Form->Show();
    for (TComboBoxStyle s :
         {csDropDown, csSimple, csDropDownList, csOwnerDrawVariable, csOwnerDrawFixed}) {
      base->SetStyle(s);
      EXPECT_EQ(Combo->Style(), csOwnerDrawFixed) << s << (shown ? " shown" : " before the window");
      // The Qt widget is asked too: an editable box would mean that the style got through to it
      // although Style() reports the fixed one.
      EXPECT_FALSE(Box()->isEditable()) << s;
    }
  }
}

TEST_F(ColorComboTest, StyleIsNotPublishedSoNoDescriptionOrPropertyWriteReachesIt) {
  EXPECT_EQ(GetPropInfo(Combo, "Style"), nullptr);
  // The combo box's own Style property does not apply to this class.
  const std::unique_ptr<TComboBox> plain(new TComboBox(nullptr));
  // The property record is taken from a plain combo box, since the colour combo has none to offer.
  // Writing through this foreign record must throw and leave the style alone.
  PPropInfo style = GetPropInfo(plain.get(), "Style");
  ASSERT_NE(style, nullptr);
  EXPECT_THROW(SetOrdProp(Combo, style, csDropDown), Exception);
  EXPECT_EQ(Combo->Style(), csOwnerDrawFixed);

  const std::unique_ptr<TForm> root(new TForm(nullptr));
  try {
    ReadComponentText(root.get(),
                      "object Form: TForm\n"
                      "  object CColor: TColorCombo\n"
                      "    Style = csDropDown\n"
                      "  end\n"
                      "end\n");
    // Reached only when the reader accepted the property without an exception.
    ADD_FAILURE() << "Style was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Line 3: Property Style does not exist in TColorCombo");
  }
  // The failed reading must not leave a half-read combo behind in the form.
  EXPECT_EQ(root->FindComponent("CColor"), nullptr);
}

TEST(ColorComboPublished, PublishesTheComboBoxPropertiesWithoutStyleAndIme) {
  const PTypeInfo info = TColorCombo::StaticClass()->ClassInfo();
  std::vector<String> props, events;
  for (PPropInfo p : GetPropList(info, tkProperties)) props.push_back(p->Name);
  for (PPropInfo p : GetPropList(info, tkMethods)) events.push_back(p->Name);
  std::vector<String> expected{
      "Color",      "Ctl3D",          "DragMode",  "DragCursor", "DropDownCount", "Enabled",
      "Font",       "ItemHeight",     "Items",     "MaxLength",  "ParentColor",   "ParentCtl3D",
      "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",   "Sorted",        "TabOrder",
      "TabStop",    "Text",           "Visible",   "Name",       "Tag",           "Left",
      "Top",        "Width",          "Height",    "Cursor",     "Hint",          "HelpContext"};
  // Properties are compared as a sorted set, so their order of publication is free. The events
  // below are not sorted, so their order is part of the check.
  std::sort(props.begin(), props.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(props, expected);
  const std::vector<String> expectedEvents{
      "OnChange",   "OnClick",    "OnDblClick", "OnDragDrop",    "OnDragOver",
      "OnDrawItem", "OnDropDown", "OnEndDrag",  "OnEnter",       "OnExit",
      "OnKeyDown",  "OnKeyPress", "OnKeyUp",    "OnMeasureItem", "OnStartDrag"};
  EXPECT_EQ(events, expectedEvents);
}

TEST(ColorComboDescription, FillsItemsAndHeight) {
  const std::unique_ptr<TForm> root(new TForm(nullptr));
  ReadComponentText(root.get(),
                    "object Form: TForm\n"
                    "  object CColor: TColorCombo\n"
                    "    ItemHeight = 16\n"
                    "    Items.Strings = (\n"
                    "      'clBlack'\n"
                    "      'clNone')\n"
                    "    Visible = False\n"
                    "  end\n"
                    "end\n");
  auto* combo = dynamic_cast<TColorCombo*>(root->FindComponent("CColor"));
  ASSERT_NE(combo, nullptr);
  // Exactly the two described items: outside the designer the colour list is not added to them.
  EXPECT_EQ(Texts(combo->Items()), (std::vector<String>{"clBlack", "clNone"}));
  EXPECT_EQ(combo->ItemHeight(), 16);
  EXPECT_EQ(combo->Style(), csOwnerDrawFixed);
  EXPECT_FALSE(combo->Visible());
}

// ---- The designer's colour list -------------------------------------------------------

TEST_F(ColorComboTest, OutsideTheDesignerMakingTheWindowLeavesItemsAlone) {
  // A repeated name and a word that is no colour: a fill with the designer's names would lose
  // both, so the comparison would notice it.
  Fill({"clRed", "anything", "clRed"});
  const std::vector<String> before = Texts(Combo->Items());
  Form->Show();  // the window is made
  QApplication::processEvents();
  EXPECT_EQ(Texts(Combo->Items()), before);
  // Making the window again must not fill the list either, and neither may the direct call of
  // FillColorList further down.
  Combo->RecreateWnd();
  EXPECT_EQ(Texts(Combo->Items()), before);
  Combo->FillColorList();
  EXPECT_EQ(Texts(Combo->Items()), before);
}

TEST_F(ColorComboTest, InTheDesignerEveryWindowReplacesItemsWithTheColourNames) {
  // Set before the form is shown, since the list is filled when the window is made.
  Combo->SetDesigning(true);
  Fill({"old", "entries"});
  Form->Show();
  QApplication::processEvents();
  EXPECT_EQ(Texts(Combo->Items()), kDesignerNames);
  // Changes the items while the window exists, so that only a new fill by RecreateWnd can bring
  // the names back.
  Combo->Items()->Clear();
  Combo->Items()->Add("again");
  Combo->RecreateWnd();
  EXPECT_EQ(Texts(Combo->Items()), kDesignerNames);
  // The window's list shows the same names.
  ASSERT_EQ(Box()->count(), static_cast<int>(kDesignerNames.size()));
  // 18 is the last index of the 19 names.
  EXPECT_EQ(Box()->itemText(18).toStdString(), "clNone");
}

TEST(ColorComboTable, TwentyValuesGiveNineteenNames) {
  std::vector<String> names;
  for (TColor c : ComboColors) {
    String name;
    // A value without a name is left out, which is why the table is one longer than the list of
    // names.
    if (ColorToIdent(c, name)) names.push_back(name);
  }
  EXPECT_EQ(names, kDesignerNames);
  EXPECT_EQ(static_cast<uint32_t>(ComboColors.back()), 0x20000000u);
}
