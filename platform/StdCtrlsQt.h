// Qt side of the standard controls, for platform sources only: the push-button widget
// that buttons and bit buttons share.
#pragma once

#include <QKeyEvent>
#include <QPushButton>

// A push button that Enter presses as well as Space, as desktop buttons do.
class TPushButton : public QPushButton {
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
