// The entry point for Qt programs: one line gives an ordinary Qt Widgets program the
// Object Inspector on its own QObjects and QWidgets.
//
//   #include "inspector/QtInspect.h"
//   Quarnel::InstallInspector(app);          // Ctrl+Shift+C then picks any widget
//   Quarnel::InspectQtObject(&mainWindow);   // or opens the inspector on an object
//
// The library's units start on the first call (the inspector's about box shows once,
// modally, as in every program that uses it) and end when the Qt application quits.
// Call both on the GUI thread, once the QApplication exists.
#pragma once

class QObject;
class QApplication;

namespace Quarnel {

// Shows the "Object Inspector" on obj's window and every object under it, with obj
// selected. Nothing happens for none. A widget of one of the library's own controls
// shows that control.
void InspectQtObject(QObject* obj);

// Arms Ctrl+Shift+C in every window of app: the widget clicked next is inspected. Opens
// no window by itself.
void InstallInspector(QApplication& app);

}  // namespace Quarnel
