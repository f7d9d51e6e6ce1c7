// Forms and the application: frame metrics, showing and closing, modal loops and the
// windows they disable, the main form, scripted dialogs, the error box, and what a form
// publishes.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/Menus.h"
#include "platform/Published.h"
#include "platform/StdCtrls.h"
#include "tests/support/TestSupport.h"

namespace {

// Deletes the forms a test made, whatever happens.
struct FormList {
  // The forms are made without an owner, so this list is what destroys them. A test whose form
  // destroys itself must take the pointer out first, or it would be deleted twice.
  std::vector<TCustomForm*> Forms;
  template <class T = TForm>
  T* Make() {
    T* f = TCustomForm::Create<T>(nullptr);
    Forms.push_back(f);
    return f;
  }
  ~FormList() {
    // Goes backwards, so later forms are destroyed before the ones made earlier.
    for (auto it = Forms.rbegin(); it != Forms.rend(); ++it)
      if (Application->FormCount() && std::count(Forms.begin(), Forms.end(), *it)) delete *it;
    // Lets events queued by the destruction run now, so that they do not reach the next test.
    ProcessEvents();
  }
};

}  // namespace

// ---- Frame metrics --------------------------------------------------------------------

struct FrameCase {
  // Frame is the thickness on each side, so it counts twice in either direction. Caption is the
  // height of the title bar and counts once.
  TFormBorderStyle Style;
  int Frame;
  int Caption;
};

class FrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, TheClientAreaIsTheOuterSizeLessFrameCaptionAndMenu) {
  const FrameCase c = GetParam();
  FormList forms;
  TForm* form = forms.Make();
  form->SetBorderStyle(c.Style);
  // For bsSizeable, with a frame of 4 and a caption of 19, the client area comes to 298 - 8 = 290
  // by 463 - 8 - 19 = 436.
  form->SetBounds(10, 20, 298, 463);
  EXPECT_EQ(form->ClientWidth(), 298 - 2 * c.Frame);
  EXPECT_EQ(form->ClientHeight(), 463 - 2 * c.Frame - c.Caption);
  // The widget stands for the client area alone, so its own rectangle starts at 0, 0 and leaves
  // out frame and caption.
  EXPECT_EQ(WidgetBounds(form), Bounds(0, 0, 298 - 2 * c.Frame, 463 - 2 * c.Frame - c.Caption));
  auto* menu = new TMainMenu(form);
  form->SetMenu(menu);
  EXPECT_EQ(form->Height(), 463);  // the menu bar takes its height from the client area
  EXPECT_EQ(form->ClientHeight(), 463 - 2 * c.Frame - c.Caption - MenuBarHeight);
  // The same sum the other way round: the client size is given, and the outer size grows by frame,
  // caption and menu bar.
  form->SetClientSize(454, 335);
  EXPECT_EQ(form->Width(), 454 + 2 * c.Frame);
  EXPECT_EQ(form->Height(), 335 + 2 * c.Frame + c.Caption + MenuBarHeight);
  EXPECT_EQ(WidgetBounds(form), Bounds(0, 0, 454, 335));
}

// The sizeable styles have a frame of 4 against 3 for the fixed ones, tool windows have the lower
// caption of 16, and bsNone has neither frame nor caption.
INSTANTIATE_TEST_SUITE_P(BorderStyles, FrameTest,
                         testing::Values(FrameCase{bsNone, 0, 0}, FrameCase{bsSingle, 3, 19},
                                         FrameCase{bsSizeable, 4, 19}, FrameCase{bsDialog, 3, 19},
                                         FrameCase{bsToolWindow, 3, 16},
                                         FrameCase{bsSizeToolWin, 4, 16}));

TEST(FormsTest, TheUserResizingTheWindowResizesTheFormAndFiresOnResize) {
  FormList forms;
  TForm* form = forms.Make();
  form->SetBorderStyle(bsSizeToolWin);
  form->SetBounds(6, 163, 298, 463);
  int resizes = 0;
  // Set after SetBounds, so that only the showing and the later resize are counted.
  form->OnResize = TNotifyEvent([&](TObject*) { ++resizes; });
  ShowAndActivate(form);
  EXPECT_EQ(resizes, 1);  // the first showing
  // Resizing the widget directly stands for the user's drag. It sets the client size, so the outer
  // width becomes 340 + 2 * 4 = 348 and the height 400 + 8 + 16 = 424.
  WidgetOf(form)->resize(340, 400);
  ProcessEvents();
  EXPECT_EQ(form->ClientWidth(), 340);
  EXPECT_EQ(form->Width(), 348);
  EXPECT_EQ(form->Height(), 400 + 8 + 16);
  EXPECT_EQ(resizes, 2);
}

TEST(FormsTest, TheUserCannotDragTheFrameBelowTheLeastSizeButCodeCan) {
  FormList forms;
  TForm* form = forms.Make();
  form->SetBorderStyle(bsSizeToolWin);
  form->SetBounds(6, 163, 298, 463);
  ShowAndActivate(form);
  // The least size is given for the outer frame, the same measure that the cases below use.
  form->SetMinTrackSize(160, 180);
  struct Case {
    int Width, Height;  // what the user drags the frame to (outer)
    bool ByCode;
    int ExpectWidth, ExpectHeight;
  };
  // The cases run in order on one form, and each starts from the size the last one left. After
  // code has set 60x100, a drag to 20x20 stops there. Once the user has dragged it out to 400x420,
  // the full minimum of 160x180 applies again.
  for (const Case c : {Case{33, 14, false, 160, 180}, Case{300, 14, false, 300, 180},
                       Case{33, 500, false, 160, 500}, Case{60, 100, true, 60, 100},
                       // the frame keeps at least what code made it, and grows again
                       Case{20, 20, false, 60, 100}, Case{400, 420, false, 400, 420},
                       Case{33, 14, false, 160, 180}}) {
    if (c.ByCode) {
      form->SetBounds(form->Left(), form->Top(), c.Width, c.Height);
    } else {
      // The widget takes the client size, so the frame of 4 on each side and the caption of 16 are
      // taken off the outer size first.
      WidgetOf(form)->resize(c.Width - 8, c.Height - 8 - 16);
    }
    ProcessEvents();
    EXPECT_EQ(form->Width(), c.ExpectWidth) << c.Width << "x" << c.Height;
    EXPECT_EQ(form->Height(), c.ExpectHeight) << c.Width << "x" << c.Height;
  }
}

TEST(FormsTest, ToolWindowsOfferMinimizeWhereAskedButNeverMaximize) {
  FormList forms;
  TForm* form = forms.Make();
  ShowAndActivate(form);
  struct Case {
    TFormBorderStyle Style;
    bool Minimize, Maximize;  // offered with every border icon asked for
  };
  for (const Case c : {Case{bsSizeToolWin, true, false}, Case{bsToolWindow, true, false},
                       Case{bsDialog, false, false}, Case{bsSizeable, true, true}}) {
    form->SetBorderStyle(c.Style);
    // Both buttons are asked for in every style, so one that is missing is due to the style and
    // not to the icons.
    form->SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
    Qt::WindowFlags flags = WidgetOf(form)->windowFlags();
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.Minimize) << int(c.Style);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.Maximize) << int(c.Style);
    form->SetBorderIcons({biSystemMenu});
    flags = WidgetOf(form)->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << int(c.Style);
    // Qt hides a widget when its window flags change, so the form has to show it again after each
    // change.
    EXPECT_TRUE(WidgetOf(form)->isVisible()) << int(c.Style);
  }
}

TEST(FormsTest, BoundsFollowEveryMoveAndResizeThatTheWindowSystemReports) {
  FormList forms;
  TForm* form = forms.Make();
  form->SetBounds(184, 386, 300, 200);
  ShowAndActivate(form);
  // The native window exists only after the form has been shown, so this has to come after
  // ShowAndActivate.
  QWindow* window = WidgetOf(form)->windowHandle();
  ASSERT_NE(window, nullptr);
  // Dragged by the title bar: to the right and down, past the top-left edge of the screen,
  // past its bottom-right edge, and back.
  for (const TPoint to :
       {TPoint{300, 120}, TPoint{-150, -40}, TPoint{2000, 1500}, TPoint{184, 386}}) {
    // Places the outer frame, which is what Left and Top describe. The window system reports the
    // move later, so the bounds are waited for and not read at once.
    window->setFramePosition(QPoint(to.X, to.Y));
    EXPECT_TRUE(WaitFor([&] { return form->Left() == to.X && form->Top() == to.Y; }))
        << to.X << "," << to.Y << " but " << form->Left() << "," << form->Top();
    // A move alone must leave the size as it was, even when the window is partly off the screen.
    EXPECT_EQ(form->Width(), 300);
    EXPECT_EQ(form->Height(), 200);
  }
  // Setting one coordinate keeps the other where the user put it.
  window->setFramePosition(QPoint(250, 90));
  ASSERT_TRUE(WaitFor([&] { return form->Top() == 90; }));
  form->SetLeft(300);
  EXPECT_EQ(form->Top(), 90);
  // The form's own Top is checked straight away, but the widget is waited for, since its move goes
  // through the window system.
  EXPECT_TRUE(WaitFor([&] { return WidgetOf(form)->pos() == QPoint(300, 90); }));
  form->SetTop(40);
  EXPECT_EQ(form->Left(), 300);
  EXPECT_TRUE(WaitFor([&] { return WidgetOf(form)->pos() == QPoint(300, 40); }));
  // Its top-left corner dragged outward, then inward past the first size: the window moves
  // and resizes at once, and all four bounds follow (Left and Top are the frame's corner).
  const TFrameMetrics m = FrameMetrics(form->BorderStyle());
  // These rectangles give the client area without the frame. The first makes the window larger
  // than its 300x200 start and the second smaller.
  for (const QRect client : {QRect(200, 10, 400, 300), QRect(420, 90, 120, 60)}) {
    window->setGeometry(client);
    // Move and resize may be reported one after the other, so all four bounds are waited for
    // together. The frame's corner is read afresh on each try, because the window system decides
    // where it lies.
    EXPECT_TRUE(WaitFor([&] {
      const QPoint frame = window->framePosition();
      return form->Left() == frame.x() && form->Top() == frame.y() &&
             form->ClientWidth() == client.width() && form->ClientHeight() == client.height();
    })) << form->Left()
        << "," << form->Top() << " " << form->ClientWidth() << "x" << form->ClientHeight();
    EXPECT_EQ(form->Width(), client.width() + 2 * m.Frame);
  }
  // Hidden and shown again, it comes back where the user left it.
  const TPoint left = form->BoundsRect().TopLeft();
  // Showing a window again can let the window system choose a new place, so the position taken
  // before hiding is compared with both the form and its widget.
  form->Hide();
  ShowAndActivate(form);
  EXPECT_EQ(form->BoundsRect().TopLeft(), left);
  EXPECT_EQ(WidgetOf(form)->pos(), QPoint(left.X, left.Y));
}

TEST(FormsTest, ChangingAWindowsFlagsLeavesTheActiveWindowActive) {
  struct Case {
    const char* Change;
    // Makes the change on a form that is already showing, which is when altered flags could
    // disturb the activation.
    std::function<void(TForm*)> Apply;
  };
  const std::vector<Case> cases{
      {"border icons", [](TForm* f) { f->SetBorderIcons({biSystemMenu}); }},
      {"border style", [](TForm* f) { f->SetBorderStyle(bsSizeToolWin); }},
      {"form style", [](TForm* f) { f->SetFormStyle(fsStayOnTop); }},
      {"two at once",
       [](TForm* f) {
         f->SetBorderStyle(bsDialog);
         f->SetBorderIcons({});
       }},
  };
  for (const Case& c : cases) {
    // Each change is tried twice: on a window in the background, which must not come forward, and
    // on the active window, which must not lose its place.
    for (const bool itself : {false, true}) {
      FormList forms;
      TForm* changed = forms.Make();
      TForm* other = forms.Make();
      changed->SetBounds(40, 40, 300, 200);
      other->SetBounds(400, 40, 300, 200);
      // Gives the other window a control that can hold the keyboard focus, so the test can follow
      // the keys as well as the active window.
      auto* edit = new TEdit(other);
      edit->SetParent(other);
      // The order matters: the window shown last is the active one, so the other form ends up
      // active unless the changed form is activated again below.
      ShowAndActivate(changed);
      ShowAndActivate(other);
      edit->SetFocus();
      TForm* active = itself ? changed : other;
      if (itself) ShowAndActivate(changed);
      ASSERT_TRUE(active->Active());
      c.Apply(changed);
      ProcessEvents();
      EXPECT_TRUE(WidgetVisible(changed)) << c.Change << " " << itself;
      // Checked once after waiting and again after more events, because an activation that arrives
      // late could otherwise undo the result unnoticed.
      EXPECT_TRUE(WaitFor([&] { return active->Active(); })) << c.Change << " " << itself;
      ProcessEvents();
      EXPECT_TRUE(active->Active()) << c.Change << " " << itself;
      EXPECT_FALSE((itself ? other : changed)->Active()) << c.Change << " " << itself;
      // The keys go on where they went.
      if (!itself) {
        // Compared only when the other window was active, since the edit sits there and the
        // changed form has no control of its own.
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf(edit)) << c.Change;
      }
    }
  }
}

// ---- Properties on the window ---------------------------------------------------------

TEST(FormsTest, CaptionColourFontAndStyleReachTheWindow) {
  FormList forms;
  TForm* form = forms.Make();
  form->SetCaption("Object Inspector");
  EXPECT_EQ(WindowTitleOf(form), "Object Inspector");
  form->SetColor(clRed);
  EXPECT_EQ(PixelOf(form, 5, 5), clRed);
  form->Font()->SetName("MS Sans Serif");
  form->Font()->SetHeight(-13);
  // A negative height gives the character size in pixels, so -13 becomes 13.
  EXPECT_EQ(FontPixelSizeOf(form), 13);
  // The named font need not be installed on the machine that runs the test, so it is enough that
  // some family is found.
  EXPECT_FALSE(FontFamilyOf(form).empty());
  ShowAndActivate(form);
  form->SetFormStyle(fsStayOnTop);
  EXPECT_TRUE(WidgetOf(form)->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(WidgetOf(form)->isVisible());  // still shown after the flags changed
  form->SetFormStyle(fsNormal);
  EXPECT_FALSE(WidgetOf(form)->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(WidgetOf(form)->isVisible());
  form->SetBorderIcons({biSystemMenu, biMinimize});
  EXPECT_FALSE(WidgetOf(form)->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(WidgetOf(form)->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST(FormsTest, TheIconIsThereFromTheStartAndItsChangesShowOnTheWindow) {
  FormList forms;
  TForm* form = forms.Make();
  ASSERT_NE(form->Icon(), nullptr);  // descriptions write Icon.Data into it
  EXPECT_TRUE(form->Icon()->Empty());
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "ico"));
  form->Icon()->LoadFromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  const QIcon shown = WidgetOf(form)->windowIcon();
  ASSERT_FALSE(shown.isNull());
  // The whole image is one colour, so the middle pixel is enough to tell that the icon on the
  // window is the one just loaded.
  EXPECT_EQ(shown.pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
  // Setting null clears the icon's contents but leaves the object in place, so Icon can still be
  // used on the next line. The changed cache key shows that the window received a different icon.
  form->SetIcon(nullptr);
  EXPECT_TRUE(form->Icon()->Empty());
  EXPECT_NE(WidgetOf(form)->windowIcon().cacheKey(), shown.cacheKey());
}

TEST(FormsTest, TheFormPublishesWhatTheInspectorExpects) {
  std::vector<String> props, events;
  // Reads the list from the class, so no form is created. Properties of a method type are events
  // and go into their own list.
  for (PPropInfo p : GetPropList(TForm::StaticClass()->ClassInfo()))
    (p->PropType->Kind == tkMethod ? events : props).push_back(p->Name);
  // The comparison depends on order as well as content, so the names must come in alphabetical
  // order. A property newly published on the form or one of its base classes has to be added here
  // at its place.
  EXPECT_EQ(props,
            (std::vector<String>{"ActiveControl", "BorderIcons",   "BorderStyle", "Caption",
                                 "ClientHeight",  "ClientWidth",   "Color",       "Ctl3D",
                                 "Cursor",        "Enabled",       "Font",        "FormStyle",
                                 "Height",        "HelpContext",   "Hint",        "HorzScrollBar",
                                 "Icon",          "KeyPreview",    "Left",        "Menu",
                                 "Name",          "PixelsPerInch", "PopupMenu",   "Position",
                                 "Scaled",        "ShowHint",      "Tag",         "Top",
                                 "VertScrollBar", "Visible",       "Width",       "WindowState"}));
  EXPECT_EQ(events,
            (std::vector<String>{"OnActivate", "OnClick", "OnClose", "OnCloseQuery", "OnCreate",
                                 "OnDblClick", "OnDeactivate", "OnDestroy", "OnHelp", "OnHide",
                                 "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                                 "OnMouseUp", "OnPaint", "OnResize", "OnShow"}));
  const TTypeData* help =
      GetTypeData(GetPropInfo(TForm::StaticClass()->ClassInfo(), "OnHelp")->PropType);
  // The OnHelp handler returns a value, so its type must be described as a function with a named
  // result type.
  EXPECT_EQ(help->MethodKind, mkFunction);
  EXPECT_EQ(help->ResultType, "Boolean");
  const TTypeData* key =
      GetTypeData(GetPropInfo(TForm::StaticClass()->ClassInfo(), "OnKeyDown")->PropType);
  // An ASSERT, because the lines below index the three parameters and would read past the end if
  // there were fewer.
  ASSERT_EQ(key->ParamCount(), 3);
  EXPECT_EQ(key->Params[0].Flags, FlagBit(pfAddress));
  // The key is passed by reference, and pfVar records that, so a handler written from this
  // description can change it.
  EXPECT_EQ(key->Params[1].Flags, FlagBit(pfVar));
  EXPECT_EQ(key->Params[1].TypeName, "Word");
  EXPECT_EQ(key->Params[2].TypeName, "TShiftState");
}

TEST(FormsTest, ScrollBarsKeepTheirSettingsAndRefuseBadOnes) {
  FormList forms;
  TForm* form = forms.Make();
  TControlScrollBar* bar = form->HorzScrollBar();
  // The values are set through the type information, as an inspector would do it. Range comes
  // first because it limits Position: with a range of 100, a position of 150 becomes 100.
  SetOrdProp(bar, GetPropInfo(bar, "Range"), 100);
  SetOrdProp(bar, GetPropInfo(bar, "Position"), 150);
  EXPECT_EQ(bar->Position(), 100);
  // An increment of zero is refused with an exception, unlike the position above, which is quietly
  // brought into range.
  EXPECT_THROW(SetOrdProp(bar, GetPropInfo(bar, "Increment"), 0), EInvalidOperation);
  EXPECT_EQ(GetPropInfo(bar, "Increment")->PropType->Name, "TScrollBarInc");
}

// ---- Creating and reading forms -------------------------------------------------------

class TFmDescribed : public TForm {
  DECLARE_CLASS(TFmDescribed, TForm)
 public:
  using TForm::TForm;
  // Collects the handler calls in order. It belongs to the form, so it cannot be read once the
  // form has been deleted.
  std::vector<std::string> Log;
  void FormCreate(TObject*) {
    // Notes whether the window was already showing when OnCreate ran, which is how the test tells
    // the two steps apart.
    Log.push_back(WidgetVisible(this) ? "create shown" : "create hidden");
  }
  void FormShow(TObject*) { Log.push_back("show"); }
  // Published, but not named in the description below, so OnDestroy stays unset until a test binds
  // it.
  void FormDestroy(TObject*) { Log.push_back("destroy"); }
};
PUBLISH(TFmDescribed) {
  c.Method("FormCreate", &TFmDescribed::FormCreate);
  c.Method("FormShow", &TFmDescribed::FormShow);
  c.Method("FormDestroy", &TFmDescribed::FormDestroy);
}
// Registered while static objects are initialised, before a test can create the form. The variable
// exists only to make that call happen, hence the maybe_unused.
[[maybe_unused]] static const bool DescribedForm =
    RegisterFormResource(R"(object FmDescribed: TFmDescribed
  Caption = 'Described'
  ClientWidth = 200
  ClientHeight = 100
  Visible = True
  OnCreate = FormCreate
  OnShow = FormShow
end)");

TEST(FormsTest, CreateReadsTheDescriptionRunsOnCreateAndThenShowsAVisibleForm) {
  // The description sets Visible to True, yet the form must not show until it has been read in
  // full and OnCreate has run.
  auto* form = TCustomForm::Create<TFmDescribed>(nullptr);
  EXPECT_EQ(form->Caption(), "Described");
  EXPECT_EQ(form->ClientWidth(), 200);
  EXPECT_EQ(form->Log, (std::vector<std::string>{"create hidden", "show"}));
  EXPECT_TRUE(WidgetOf(form)->isVisible());
  delete form;
}

TEST(FormsTest, MainFormIsTheFirstFormOfCreateFormAndItsPlaceIsFreedWhenItGoes) {
  // Relies on earlier tests having deleted the forms they made with CreateForm. One left behind
  // would still be the main form here.
  ASSERT_EQ(Application->MainForm(), nullptr);
  auto* direct = TCustomForm::Create<TForm>(nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);  // made directly: never the main form
  TForm* first = nullptr;
  TForm* second = nullptr;
  Application->CreateForm(first);
  Application->CreateForm(second);
  EXPECT_EQ(first->Owner(), Application);
  EXPECT_EQ(Application->MainForm(), first);
  // The second form is still alive at this point but does not move up. The place stays empty until
  // CreateForm makes another form, which then takes it.
  delete first;
  EXPECT_EQ(Application->MainForm(), nullptr);
  TForm* third = nullptr;
  Application->CreateForm(third);
  EXPECT_EQ(Application->MainForm(), third);
  // Application owns these forms, but they are deleted here so that the main form's place and the
  // form count are clear for the next test.
  delete third;
  delete second;
  delete direct;
}

TEST(FormsTest, AFailedReadLeavesNoFormBehind) {
  class TFmBroken : public TForm {
   public:
    using TForm::TForm;
  };
  const int before = Application->FormCount();
  auto* form = new TForm(nullptr);
  // The reader throws but does not destroy the form it was given, so the test still has to delete
  // it.
  EXPECT_THROW(ReadComponentText(form, "object F: TForm\n  Nonsense = 1\nend"), EReadError);
  delete form;
  EXPECT_EQ(Application->FormCount(), before);
}

TEST(FormsTest, OnDestroyRunsOnceForACreatedForm) {
  auto* form = TCustomForm::Create<TFmDescribed>(nullptr);
  // Kept outside the form, since a log that was a member would be gone by the time it is checked.
  std::vector<std::string>* log = new std::vector<std::string>;
  form->OnDestroy = TNotifyEvent([log](TObject*) { log->push_back("destroy"); });
  delete form;
  EXPECT_EQ(*log, (std::vector<std::string>{"destroy"}));
  delete log;
}

// ---- Closing --------------------------------------------------------------------------

TEST(FormsTest, CloseAsksOnCloseQueryAndOnCloseDecides) {
  FormList forms;
  TForm* form = forms.Make();
  ShowAndActivate(form);
  // The handlers refer to these two variables, so each step below changes the outcome without
  // binding the events again.
  bool allow = false;
  TCloseAction action = caHide;
  form->OnCloseQuery = TCloseQueryEvent([&](TObject*, bool& can) { can = allow; });
  form->OnClose = TCloseEvent([&](TObject*, TCloseAction& a) { a = action; });
  CloseByUser(form);
  EXPECT_TRUE(form->Visible());
  allow = true;
  // The query now agrees, so it is OnClose alone that keeps the form open.
  action = caNone;
  CloseByUser(form);
  EXPECT_TRUE(form->Visible());
  action = caHide;
  CloseByUser(form);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(WidgetOf(form)->isVisible());
  form->Show();
  action = caFree;
  CloseByUser(form);
  // The form will delete itself, so it must leave the list before FormList's destructor runs.
  forms.Forms.clear();  // released: it destroys itself
  // Taken before the events are processed: a form closed with caFree is still counted until then,
  // and one fewer afterwards.
  const int count = Application->FormCount();
  ProcessEvents();
  EXPECT_EQ(Application->FormCount(), count - 1);
}

TEST(FormsTest, RunShowsTheMainFormAndClosingItEnds) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  bool shownInLoop = false, terminated = false;
  // The timer fires only when an event loop runs, so the script starts inside Run and not before
  // it.
  QTimer::singleShot(0, [&] {
    shownInLoop = WidgetOf(main)->isVisible();
    CloseByUser(main);
    terminated = Application->Terminated();
  });
  Application->Run();  // returns once the main form has closed
  EXPECT_TRUE(shownInLoop);
  EXPECT_TRUE(terminated);
  delete main;
}

// Runs the application with script started inside its loop; false when the loop did not
// end by itself within a generous bound (it is then ended, so that the test fails and
// goes on).
bool RunEnds(const std::function<void()>& script) {
  // Stays true unless the guard timer fires first. The guard is local and goes with this function,
  // so it cannot end a later run.
  bool ended = true;
  QTimer::singleShot(0, script);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ended = false;
    Application->Terminate();
  });
  // One minute. It matters only when the loop fails to end, so a passing test does not wait for
  // it.
  guard.start(60000);
  Application->Run();
  return ended;
}

// Closing the last window that shows, while the main form is hidden, ends the program as
// closing the main form does: its OnCloseQuery and OnClose run and may keep it going.
TEST(FormsTest, ClosingTheLastShownWindowEndsWhileTheMainFormIsHidden) {
  struct Case {
    const char* What;
    TCloseAction LastAction;  // what the last window's OnClose decides
    bool MainAllows;
    bool Ends;
  };
  for (const Case& c :
       {Case{"hidden", caHide, true, true}, Case{"freed", caFree, true, true},
        Case{"kept", caNone, true, false}, Case{"minimised", caMinimize, true, false},
        Case{"refused by the main form", caHide, false, false}}) {
    SCOPED_TRACE(c.What);
    FormList forms;
    TForm* main = nullptr;
    // Made anew for each case and kept out of FormList, as it is deleted by hand at the end. The
    // next case needs the main form's place to be empty.
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    bool mainAsked = false;
    main->OnCloseQuery = TCloseQueryEvent([&](TObject*, bool& can) {
      mainAsked = true;
      can = c.MainAllows;
    });
    TForm* first = forms.Make();
    TForm* last = forms.Make();
    last->OnClose = TCloseEvent([&](TObject*, TCloseAction& a) { a = c.LastAction; });
    // Starts as true, the failing value, so a script that did not run cannot pass for one that
    // found nothing wrong.
    bool endedEarly = true, terminated = false;
    const bool ended = RunEnds([&] {
      first->Show();
      last->Show();
      // Hidden directly and not closed, so that the main form's own closing events have not run
      // yet.
      main->SetVisible(false);
      CloseByUser(first);  // another window still shows
      endedEarly = Application->Terminated() || mainAsked;
      CloseByUser(last);
      terminated = Application->Terminated();
      // When the program is meant to go on, the script ends the loop itself, so the case does not
      // have to wait for the guard.
      if (!terminated) Application->Terminate();
    });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(endedEarly);
    EXPECT_EQ(terminated, c.Ends);
    // The main form is asked only when the last window really goes away. With caNone or caMinimize
    // that window remains, so the question does not arise. In the refused case it is asked and
    // says no.
    EXPECT_EQ(mainAsked, c.LastAction == caHide || c.LastAction == caFree);
    // The last form made is at the end of the list, so removing the end takes out the one that
    // destroys itself.
    if (c.LastAction == caFree) forms.Forms.pop_back();  // released: it destroys itself
    ProcessEvents();
    delete main;
  }
}

// While the main form shows, closing other windows leaves the program running.
TEST(FormsTest, ClosingOtherWindowsLeavesAShownMainFormRunning) {
  FormList forms;
  TForm* main = nullptr;
  Application->CreateForm(main);
  TForm* other = forms.Make();
  // Starts as the failing value, so the check below also proves that the script ran.
  bool terminated = true;
  EXPECT_TRUE(RunEnds([&] {
    other->Show();
    CloseByUser(other);
    terminated = Application->Terminated();
    // Closing the other window has not ended the loop, so the script has to do it.
    Application->Terminate();
  }));
  EXPECT_FALSE(terminated);
  delete main;
}

// ---- Modal loops ----------------------------------------------------------------------

TEST(FormsTest, AModalLoopDisablesOnlyTheWindowsShownBeforeIt) {
  FormList forms;
  TForm* before = forms.Make();
  TForm* hidden = forms.Make();
  TForm* during = forms.Make();
  TForm* dialog = forms.Make();
  ShowAndActivate(before);
  // Each flag starts as the opposite of what is expected, so a script that does not run fails the
  // test.
  bool beforeEnabled = true, hiddenEnabled = false, duringEnabled = false,
       duringTakesClicks = false;
  // Registered before ShowModal, which does not return until the dialog has closed. The script is
  // what acts in the meantime.
  ScriptNextModal([&](TCustomForm* f) {
    EXPECT_EQ(f, dialog);
    EXPECT_EQ(Application->ModalForm(), dialog);
    beforeEnabled = WidgetOf(before)->isEnabled();
    during->Show();
    // This form was not showing when the loop began, so it must not be found disabled, even after
    // being shown and hidden again during the loop.
    hidden->Show();
    hidden->Hide();
    duringEnabled = WidgetOf(during)->isEnabled();
    during->OnClick = TNotifyEvent([&](TObject*) { duringTakesClicks = true; });
    ClickAt(during, 10, 10);
    hiddenEnabled = WidgetOf(hidden)->isEnabled();
    // Setting a result ends the loop, and ShowModal returns that value.
    f->SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(beforeEnabled);
  EXPECT_TRUE(duringEnabled);
  EXPECT_TRUE(duringTakesClicks);
  EXPECT_TRUE(hiddenEnabled);
  EXPECT_TRUE(WidgetOf(before)->isEnabled());
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(dialog->Modal());
}

TEST(FormsTest, ClosingAModalFormEndsItsLoopWithCancelUnlessItRefuses) {
  FormList forms;
  TForm* dialog = forms.Make();
  int asked = 0;
  // The first question makes asked 1, and 1 > 1 is false, so the close is refused. The second
  // makes it 2 and lets it through.
  dialog->OnCloseQuery = TCloseQueryEvent([&](TObject*, bool& can) { can = ++asked > 1; });
  ScriptNextModal([&](TCustomForm* f) {
    CloseByUser(f);  // refused once the loop asks
    // Put off with a timer because the loop asks only after this script has returned. The form
    // pointer is copied since the parameter is gone by then, while the counter lives as long as
    // the test.
    QTimer::singleShot(0, [f, &asked] {
      EXPECT_EQ(asked, 1);
      EXPECT_TRUE(f->Visible());
      CloseByUser(f);
    });
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(asked, 2);
  // A form that is already showing cannot start a modal loop, so the call throws instead of
  // waiting.
  EXPECT_THROW(
      {
        dialog->Show();
        dialog->ShowModal();
      },
      EInvalidOperation);
}

TEST(FormsTest, ClosingTheMainFormWhileItIsModalEndsOnlyItsLoop) {
  TForm* about = nullptr;
  Application->CreateForm(about);
  ASSERT_EQ(Application->MainForm(), about);
  // Closing the main form would normally end the application. While it is modal, closing it only
  // ends its loop, as the check on Terminated shows.
  ScriptNextModal([](TCustomForm* f) { CloseByUser(f); });
  EXPECT_EQ(about->ShowModal(), mrCancel);
  EXPECT_FALSE(Application->Terminated());
  delete about;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(FormsTest, HidingAModalFormEndsItsLoop) {
  FormList forms;
  TForm* dialog = forms.Make();
  // No result is set here, so the loop itself has to supply mrCancel.
  ScriptNextModal([](TCustomForm* f) { f->Hide(); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_FALSE(dialog->Modal());
}

TEST(FormsTest, AModalFormThatNoTestScriptedFailsTheTestInsteadOfWaiting) {
  static TForm* dialog;
  static TModalResult result;
  dialog = TCustomForm::Create<TForm>(nullptr);
  // The macro takes in the one failure that is expected, so it does not count against this test.
  // The call must still come back, with mrCancel, and not hang.
  EXPECT_NONFATAL_FAILURE(result = dialog->ShowModal(), "opened without a script");
  EXPECT_EQ(result, mrCancel);
  delete dialog;
}

TEST(FormsTest, ModalLoopsNest) {
  FormList forms;
  TForm* outer = forms.Make();
  TForm* inner = forms.Make();
  std::vector<std::string> log;
  // The inner script is registered from within the outer one, because a script belongs to the next
  // modal form that opens. Registered earlier, the two would compete for the outer form.
  ScriptNextModal([&](TCustomForm* f) {
    ScriptNextModal([&](TCustomForm* g) {
      log.push_back("inner");
      EXPECT_FALSE(WidgetOf(f)->isEnabled());
      g->SetModalResult(mrYes);
    });
    log.push_back(inner->ShowModal() == mrYes ? "inner yes" : "inner ?");
    // The outer dialog was disabled while the inner one ran and must be usable again as soon as
    // that loop returns.
    EXPECT_TRUE(WidgetOf(f)->isEnabled());
    f->SetModalResult(mrNo);
  });
  EXPECT_EQ(outer->ShowModal(), mrNo);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner yes"}));
}

namespace {

// What a modal box asks the window system for while it is open: the window it stays
// above, and whether it stays on top itself.
struct ModalOrder {
  // Points to a window that belongs to another form and is only compared, so it must not be used
  // after that form has gone.
  QWindow* Parent = nullptr;
  bool OnTop = false;
};
ModalOrder OrderOf(TCustomForm* f) {
  // The native window may not exist yet, in which case there is no parent to report.
  return {WidgetOf(f)->windowHandle() ? WidgetOf(f)->windowHandle()->transientParent() : nullptr,
          bool(WidgetOf(f)->windowFlags() & Qt::WindowStaysOnTopHint)};
}

}  // namespace

TEST(FormsTest, AModalBoxOpensAboveTheActiveWindowAndAboveWindowsThatStayOnTop) {
  struct Case {
    TFormStyle Active, Other;  // the active window, and another one shown before it
    bool OnTop;
  };
  // The box must stay on top when either the active window or another visible one does, or it
  // would open hidden behind it. Its parent is the active window in all three cases.
  for (const Case c : {Case{fsNormal, fsNormal, false}, Case{fsStayOnTop, fsNormal, true},
                       Case{fsNormal, fsStayOnTop, true}}) {
    FormList forms;
    TForm* other = forms.Make();
    TForm* active = forms.Make();
    TForm* dialog = forms.Make();
    other->SetFormStyle(c.Other);
    active->SetFormStyle(c.Active);
    ShowAndActivate(other);
    ShowAndActivate(active);
    ModalOrder seen;
    ScriptNextModal([&](TCustomForm* f) {
      // Read while the loop runs, because the parent and the flag belong to the modal showing and
      // are gone at the next ordinary one.
      seen = OrderOf(f);
      f->SetModalResult(mrOk);
    });
    dialog->ShowModal();
    EXPECT_EQ(seen.Parent, WidgetOf(active)->windowHandle()) << int(c.Active) << int(c.Other);
    EXPECT_EQ(seen.OnTop, c.OnTop) << int(c.Active) << int(c.Other);
    // Shown again without a loop, it is a window of its own.
    dialog->Show();
    ProcessEvents();
    EXPECT_EQ(OrderOf(dialog).Parent, nullptr);
    EXPECT_FALSE(OrderOf(dialog).OnTop);
    // Staying on top was a matter of the window's flags only, so the form's own style property
    // still has its first value.
    EXPECT_EQ(dialog->FormStyle(), fsNormal);
  }
}

TEST(FormsTest, TheErrorBoxOpensAboveAStayOnTopWindowThatIsActive) {
  FormList forms;
  TForm* tool = forms.Make();
  tool->SetBorderStyle(bsSizeToolWin);
  tool->SetFormStyle(fsStayOnTop);
  ShowAndActivate(tool);
  ModalOrder seen;
  ScriptNextModal([&](TCustomForm* f) {
    seen = OrderOf(f);
    EXPECT_TRUE(ClickButton(f, "OK"));
  });
  // Opens the box and returns only when it has closed, so the script above must already be
  // registered.
  Application->HandleException(nullptr, EConvertError("'-' is not a valid integer value"));
  EXPECT_EQ(seen.Parent, WidgetOf(tool)->windowHandle());
  EXPECT_TRUE(seen.OnTop);
  EXPECT_TRUE(WidgetOf(tool)->isEnabled());
}

TEST(FormsTest, TheErrorBoxShowsTheMessageAndClosesWithItsButtonOrKeys) {
  std::string message, caption;
  ScriptNextModal([&](TCustomForm* f) {
    auto* box = dynamic_cast<TErrorBox*>(f);
    // A failed ASSERT leaves only the script, not the test around it, so the checks after the loop
    // still run.
    ASSERT_NE(box, nullptr);
    // Copied while the box is open, for the checks that follow once it has closed.
    message = box->Message();
    caption = f->Caption();
    EXPECT_EQ(f->BorderStyle(), bsDialog);
    EXPECT_TRUE(ClickButton(f, "OK"));
  });
  Application->HandleException(nullptr, EConvertError("'abc' is not a valid integer value"));
  EXPECT_EQ(message, "'abc' is not a valid integer value");
  EXPECT_FALSE(caption.empty());
  ScriptNextModal([&](TCustomForm* f) {
    ShowAndActivate(f);
    // The box is activated first so that it receives the key. Escape has to close it as the button
    // did, or the call below would not return.
    PressKey(f, VK_ESCAPE);
  });
  Application->HandleException(nullptr, Exception("second"));
  EXPECT_EQ(Application->ModalForm(), nullptr);
}

TEST(FormsTest, ErrorsInsideAModalDialogAreReportedAndTheDialogStays) {
  FormList forms;
  TForm* dialog = forms.Make();
  dialog->OnClick = TNotifyEvent([](TObject*) { throw Exception("inside"); });
  // Collects the reported errors for the check at the end. The one script below is for the dialog,
  // and none is set up for an error box.
  CaptureErrors errors;
  ScriptNextModal([&](TCustomForm* f) {
    ShowAndActivate(f);
    ClickAt(f, 20, 20);
    // The exception came out of the click handler, and neither the dialog nor its loop may end
    // because of it.
    EXPECT_TRUE(f->Visible());
    f->SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_EQ(errors.Messages, (std::vector<std::string>{"inside"}));
}

TEST(FormsTest, ActivatingAnotherWindowDeactivatesTheFirst) {
  FormList forms;
  TForm* a = forms.Make();
  TForm* b = forms.Make();
  std::vector<std::string> log;
  a->OnActivate = TNotifyEvent([&](TObject*) { log.push_back("a on"); });
  a->OnDeactivate = TNotifyEvent([&](TObject*) { log.push_back("a off"); });
  b->OnActivate = TNotifyEvent([&](TObject*) { log.push_back("b on"); });
  ShowAndActivate(a);
  ShowAndActivate(b);
  // The first window must hear that it has lost the activation before the second hears that it has
  // gained it, and neither may be told twice.
  EXPECT_EQ(log, (std::vector<std::string>{"a on", "a off", "b on"}));
  EXPECT_TRUE(b->Active());
  EXPECT_FALSE(a->Active());
}

// Shown without activation, a window opens in front and the keys stay where they were;
// the window system is asked not to hand it the focus.
TEST(FormsTest, ShowInactiveLeavesTheActiveWindowActive) {
  FormList forms;
  TForm* active = forms.Make();
  TForm* shown = forms.Make();
  ShowAndActivate(active);
  bool askedQuietly = false;
  // The request is looked at from OnShow, while the window is being shown, because it applies to
  // that one showing and not to the later one.
  shown->OnShow = TNotifyEvent([&](TObject*) {
    askedQuietly = WidgetOf(shown)->testAttribute(Qt::WA_ShowWithoutActivating);
  });
  shown->ShowInactive();
  ProcessEvents();
  EXPECT_TRUE(shown->Visible());
  EXPECT_TRUE(askedQuietly);
  EXPECT_TRUE(WaitFor([&] { return active->Active(); }));
  EXPECT_FALSE(shown->Active());
  // Shown again later, it is an ordinary window that takes the activation.
  shown->Hide();
  // An ordinary Show must take the activation again, so the quiet request may not stay behind on
  // the window.
  shown->Show();
  EXPECT_TRUE(WaitFor([&] { return shown->Active(); }));
}

TEST(FormsTest, ReleaseDestroysTheFormAfterTheCurrentEvent) {
  auto* form = TCustomForm::Create<TForm>(nullptr);
  // Saved beforehand, since the form can no longer be asked for it once it is destroyed. The form
  // is also kept out of a FormList, as it deletes itself.
  const int32_t handle = form->ComponentHandle();
  form->OnClick = TNotifyEvent([form](TObject*) {
    form->Release();
    // The handler is still running inside the form, so Release may only schedule the destruction.
    // Destroying it here would pull the object away from under its own event.
    EXPECT_NE(TComponent::FindByHandle(form->ComponentHandle()), nullptr);
  });
  ShowAndActivate(form);
  ClickAt(form, 10, 10);
  // The destruction that was put off runs here, after which the handle must lead to nothing.
  ProcessEvents();
  EXPECT_EQ(TComponent::FindByHandle(handle), nullptr);
}
