// Message boxes built from platform controls: the style's message icon in a TImage, the
// text in a word-wrapping TLabel, TButtons with modal results.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <array>

#include "platform/ControlsQt.h"
#include "platform/ExtCtrls.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/StdCtrls.h"

// Builds message boxes in two passes: it first measures the text and the button row, then creates
// the controls at the places computed. CreateMessageDialog turns the button set into an ordered
// list, and the same measurements size the form, the label and the row, so they have to be taken
// before any control is placed. MessageDlg and ShowMessage both go through it and hold the form
// until its modal run ends. The tables are indexed by the enumerations' values, so their order
// matters.
DEFINE_ENUM_TYPEINFO(TMsgDlgType, mtCustom, "mtWarning", "mtError", "mtInformation",
                     "mtConfirmation", "mtCustom")
DEFINE_ENUM_TYPEINFO(TMsgDlgBtn, mbHelp, "mbYes", "mbNo", "mbOK", "mbCancel", "mbAbort", "mbRetry",
                     "mbIgnore", "mbAll", "mbNoToAll", "mbYesToAll", "mbHelp")
DEFINE_SET_TYPEINFO(TMsgDlgButtons)

namespace {

struct TButtonInfo {
  const char* Name;
  const char* Caption;
  TModalResult Result;
};
// Indexed by TMsgDlgBtn, so the rows must follow the order of that enumeration. A missing row at
// the end would still compile and leave null strings in its slot.
constexpr std::array<TButtonInfo, mbHelp + 1> ButtonInfo{{
    {"Yes", "&Yes", mrYes},
    {"No", "&No", mrNo},
    {"OK", "OK", mrOk},
    {"Cancel", "Cancel", mrCancel},
    {"Abort", "&Abort", mrAbort},
    {"Retry", "&Retry", mrRetry},
    {"Ignore", "&Ignore", mrIgnore},
    {"All", "&All", mrAll},
    {"NoToAll", "N&o to All", mrNoToAll},
    {"YesToAll", "Yes to &All", mrYesToAll},
    {"Help", "&Help", mrNone},
}};

// Four entries, one for each type before mtCustom. Since mtCustom is one past the end, callers
// test for it before they index here or in Icons.
constexpr std::array<const char*, mtCustom> Titles{"Warning", "Error", "Information", "Confirm"};
constexpr std::array<QStyle::StandardPixmap, mtCustom> Icons{
    QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
    QStyle::SP_MessageBoxQuestion};

// Metrics of the box, in pixels.
constexpr int Margin = 12;
constexpr int Spacing = 12;
constexpr int IconSize = 32;
constexpr int MaxTextWidth = 400;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;

// Falls back to Qt's application name when there is no Application object yet or its title is
// empty.
String ApplicationTitle() {
  if (Application && !Application->Title().empty()) return Application->Title();
  return FromQString(QCoreApplication::applicationName());
}

// The dialog's measures, from its text and which parts it shows.
struct TMessageLayout {
  QRect Text;
  int TextLeft = 0;
  int TopHeight = 0;
  int ButtonsWidth = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
};

// For example, a 200 by 16 text with an icon and two buttons gives TextLeft 12 + 32 + 12 = 56,
// TopHeight 32, ButtonsWidth 2 * 75 + 6 = 156, ClientWidth max(56 + 200 + 12, 156 + 24) = 268 and
// ClientHeight 12 + 32 + 12 + 25 + 12 = 93.
TMessageLayout MeasureMessage(const TForm& form, const String& msg, bool icon, int buttonCount) {
  TMessageLayout m;
  const QFontMetrics fm(ToQFont(*form.Font()));
  // Only the width makes the text wrap; the height is just large enough not to limit it. The flags
  // match the label's word wrapping, so the measured lines should fit the label.
  m.Text = fm.boundingRect(QRect(0, 0, MaxTextWidth, 100000), Qt::TextWordWrap | Qt::TextExpandTabs,
                           ToQString(msg));
  m.TextLeft = Margin + (icon ? IconSize + Spacing : 0);
  m.TopHeight = std::max(icon ? IconSize : 0, m.Text.height());
  // Needs at least one button: there is one gap fewer than there are buttons, so a count of 0
  // would give -6.
  m.ButtonsWidth = buttonCount * ButtonWidth + (buttonCount - 1) * ButtonGap;
  m.ClientWidth = std::max(m.TextLeft + m.Text.width() + Margin, m.ButtonsWidth + 2 * Margin);
  m.ClientHeight = Margin + m.TopHeight + Spacing + ButtonHeight + Margin;
  return m;
}

void AddIcon(TForm& form, TMsgDlgType type) {
  auto* image = new TImage(&form);
  image->SetName("Image");
  image->SetParent(&form);
  image->SetBounds(Margin, Margin, IconSize, IconSize);
  const QIcon qicon = QApplication::style()->standardIcon(Icons[type]);
  SetGraphicImage(*image->Picture()->Icon(), qicon.pixmap(IconSize, IconSize).toImage());
}

void AddMessage(TForm& form, const String& msg, const TMessageLayout& m) {
  auto* label = new TLabel(&form);
  label->SetName("Message");
  label->SetParent(&form);
  label->SetShowAccelChar(false);
  label->SetWordWrap(true);
  // The bounds below come from the measurement that also placed the button row, so the label must
  // not choose its own size.
  label->SetAutoSize(false);
  label->SetBounds(m.TextLeft, Margin, m.Text.width(), m.Text.height());
  label->SetCaption(msg);
}

// One button per shown kind, centred in a row; the default one takes the focus.
void AddButtons(TForm& form, TMsgDlgButtons buttons, const std::vector<TMsgDlgBtn>& shown,
                const TMessageLayout& m) {
  // The last case reads the first shown button, so shown must not be empty. Abort, Retry, Ignore
  // makes Abort the default.
  const TMsgDlgBtn def = buttons.Contains(mbOK)    ? mbOK
                         : buttons.Contains(mbYes) ? mbYes
                                                   : shown.front();
  // The fallback mbOK need not be among the shown buttons. With Abort, Retry, Ignore no button
  // compares equal to it, so none is marked as the cancel button.
  const TMsgDlgBtn cancel = buttons.Contains(mbCancel) ? mbCancel
                            : buttons.Contains(mbNo)   ? mbNo
                                                       : mbOK;
  // In a client width of 268, two buttons taking 156 start at (268 - 156) / 2 = 56, and the second
  // follows at 56 + 75 + 6 = 137.
  int left = (m.ClientWidth - m.ButtonsWidth) / 2;
  const int top = Margin + m.TopHeight + Spacing;
  TButton* focus = nullptr;
  for (TMsgDlgBtn b : shown) {
    auto* button = new TButton(&form);
    button->SetName(ButtonInfo[b].Name);
    button->SetParent(&form);
    button->SetCaption(ButtonInfo[b].Caption);
    button->SetModalResult(ButtonInfo[b].Result);
    button->SetDefault(b == def);
    button->SetCancel(b == cancel);
    button->SetBounds(left, top, ButtonWidth, ButtonHeight);
    if (b == def) focus = button;
    left += ButtonWidth + ButtonGap;
  }
  if (focus) form.SetActiveControl(focus);
}

}  // namespace

std::unique_ptr<TForm> CreateMessageDialog(const String& msg, TMsgDlgType type,
                                           TMsgDlgButtons buttons) {
  // Replaced before the list is built, because the measuring and the choice of the default button
  // both rely on at least one button.
  if (buttons.Empty()) buttons = {mbOK};
  auto form = std::make_unique<TForm>(nullptr);
  form->LoadAndCreate();
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(type == mtCustom ? ApplicationTitle() : String(Titles[type]));
  // A screen reader hears the box as an alert that says its message.
  TCustomFormPrivate::Of(form.get()).Alert = true;
  WidgetOf(form.get())->setAccessibleDescription(ToQString(msg));

  std::vector<TMsgDlgBtn> shown;
  // Walking the enumeration instead of the set fixes the order on screen: {mbCancel, mbYes} still
  // shows Yes first.
  for (int b = mbYes; b <= mbHelp; ++b)
    if (buttons.Contains(static_cast<TMsgDlgBtn>(b))) shown.push_back(static_cast<TMsgDlgBtn>(b));
  const bool icon = type != mtCustom;
  const TMessageLayout m = MeasureMessage(*form, msg, icon, static_cast<int>(shown.size()));
  form->SetClientSize(m.ClientWidth, m.ClientHeight);
  if (icon) AddIcon(*form, type);
  AddMessage(*form, msg, m);
  AddButtons(*form, buttons, shown, m);
  return form;
}

TModalResult MessageDlg(const String& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                        int32_t helpCtx) {
  // The form is owned here and destroyed on return, after ShowModal has handed back its result by
  // value.
  const std::unique_ptr<TForm> form = CreateMessageDialog(msg, type, buttons);
  form->SetHelpContext(helpCtx);
  return form->ShowModal();
}

void ShowMessage(const String& msg) {
  const std::unique_ptr<TForm> form = CreateMessageDialog(msg, mtCustom, {mbOK});
  form->ShowModal();
}
