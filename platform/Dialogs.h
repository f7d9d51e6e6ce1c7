// Message boxes: a platform form with an icon, the message and a row of buttons, run
// modally, so that tests script it like any other modal form. The common dialogs
// (fonts, files) come with this unit too.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/CommonDialogs.h"
#include "platform/Forms.h"

// The kind of message: its title ("Warning", "Error", "Information", "Confirm", or the
// application's title for mtCustom) and its icon (none for mtCustom).
enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
DECLARE_TYPEINFO(TMsgDlgType)
enum TMsgDlgBtn : uint8_t {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp
};
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
DECLARE_TYPEINFO(TMsgDlgBtn)
DECLARE_TYPEINFO(TMsgDlgButtons)
constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// Builds the box without showing it. Its components are named "Image" (the icon),
// "Message" (the text, shown as written: "&" is no accelerator) and, for the buttons in
// the order of TMsgDlgBtn, "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All",
// "NoToAll", "YesToAll", "Help". OK (else Yes) answers Enter; Cancel (else No, else OK)
// answers Esc. An empty button set gets an OK button.
std::unique_ptr<TForm> CreateMessageDialog(const String& msg, TMsgDlgType type,
                                           TMsgDlgButtons buttons);
// Shows the box modally and answers the modal result of the button pressed (mrCancel
// when the box is closed otherwise).
TModalResult MessageDlg(const String& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                        int32_t helpCtx);
// The message with an OK button, titled with the application's title.
void ShowMessage(const String& msg);
