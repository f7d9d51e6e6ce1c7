// The clipboard on Qt's: text goes in and out as UTF-8.
#include "platform/Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>

String TClipboard::AsText() const { return QGuiApplication::clipboard()->text().toStdString(); }

void TClipboard::SetAsText(const String& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
