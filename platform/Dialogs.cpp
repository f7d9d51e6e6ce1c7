// Message boxes built from platform controls: the style's message icon in a TImage, the
// text in a word-wrapping TLabel, TButtons with modal results.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <array>

#include "platform/ExtCtrls.h"
#include "platform/Published.h"
#include "platform/QtBridge.h"
#include "platform/StdCtrls.h"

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

String ApplicationTitle() {
  if (Application && !Application->Title().empty()) return Application->Title();
  return FromQString(QCoreApplication::applicationName());
}

}  // namespace

std::unique_ptr<TForm> CreateMessageDialog(const String& msg, TMsgDlgType type,
                                           TMsgDlgButtons buttons) {
  if (buttons.Empty()) buttons = {mbOK};
  auto form = std::make_unique<TForm>(nullptr);
  form->LoadAndCreate();
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(type == mtCustom ? ApplicationTitle() : String(Titles[type]));

  const QFontMetrics fm(ToQFont(*form->Font()));
  const QString text = ToQString(msg);
  const QRect textRect = fm.boundingRect(QRect(0, 0, MaxTextWidth, 100000),
                                         Qt::TextWordWrap | Qt::TextExpandTabs, text);
  const bool icon = type != mtCustom;
  const int textLeft = Margin + (icon ? IconSize + Spacing : 0);
  const int topHeight = std::max(icon ? IconSize : 0, textRect.height());

  std::vector<TMsgDlgBtn> shown;
  for (int b = mbYes; b <= mbHelp; ++b)
    if (buttons.Contains(static_cast<TMsgDlgBtn>(b))) shown.push_back(static_cast<TMsgDlgBtn>(b));
  const int count = static_cast<int>(shown.size());
  const int buttonsWidth = count * ButtonWidth + (count - 1) * ButtonGap;
  const int clientWidth = std::max(textLeft + textRect.width() + Margin, buttonsWidth + 2 * Margin);
  const int clientHeight = Margin + topHeight + Spacing + ButtonHeight + Margin;
  form->SetClientSize(clientWidth, clientHeight);

  if (icon) {
    auto* image = new TImage(form.get());
    image->SetName("Image");
    image->SetParent(form.get());
    image->SetBounds(Margin, Margin, IconSize, IconSize);
    const QIcon qicon = QApplication::style()->standardIcon(Icons[type]);
    SetGraphicImage(*image->Picture()->Icon(), qicon.pixmap(IconSize, IconSize).toImage());
  }
  auto* label = new TLabel(form.get());
  label->SetName("Message");
  label->SetParent(form.get());
  label->SetShowAccelChar(false);
  label->SetWordWrap(true);
  label->SetAutoSize(false);
  label->SetBounds(textLeft, Margin, textRect.width(), textRect.height());
  label->SetCaption(msg);

  const TMsgDlgBtn def = buttons.Contains(mbOK)    ? mbOK
                         : buttons.Contains(mbYes) ? mbYes
                                                   : shown.front();
  const TMsgDlgBtn cancel = buttons.Contains(mbCancel) ? mbCancel
                            : buttons.Contains(mbNo)   ? mbNo
                                                       : mbOK;
  int left = (clientWidth - buttonsWidth) / 2;
  const int top = Margin + topHeight + Spacing;
  TButton* focus = nullptr;
  for (TMsgDlgBtn b : shown) {
    auto* button = new TButton(form.get());
    button->SetName(ButtonInfo[b].Name);
    button->SetParent(form.get());
    button->SetCaption(ButtonInfo[b].Caption);
    button->SetModalResult(ButtonInfo[b].Result);
    button->SetDefault(b == def);
    button->SetCancel(b == cancel);
    button->SetBounds(left, top, ButtonWidth, ButtonHeight);
    if (b == def) focus = button;
    left += ButtonWidth + ButtonGap;
  }
  if (focus) form->SetActiveControl(focus);
  return form;
}

TModalResult MessageDlg(const String& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                        int32_t helpCtx) {
  const std::unique_ptr<TForm> form = CreateMessageDialog(msg, type, buttons);
  form->SetHelpContext(helpCtx);
  return form->ShowModal();
}

void ShowMessage(const String& msg) {
  const std::unique_ptr<TForm> form = CreateMessageDialog(msg, mtCustom, {mbOK});
  form->ShowModal();
}
