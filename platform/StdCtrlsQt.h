// Qt side of the standard controls, for platform sources only: the push-button widget
// that buttons and bit buttons share, and what labels, buttons and edit boxes share.
#pragma once

#include <QKeyEvent>
#include <QPushButton>

#include "platform/Controls.h"

// Enter and Esc that reach a form unused press its default or cancel button; the first
// control that answers them installs this once.
void InstallDialogKeys();
// The horizontal part of a text alignment.
Qt::Alignment HorizontalAlignment(TAlignment a);

// A push button that Enter presses as well as Space, as desktop buttons do.
class TPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !(e->modifiers() & ~Qt::KeypadModifier)) {
      click();
      e->accept();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};
