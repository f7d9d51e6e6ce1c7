// The program's main window: a form of a few ordinary Qt widgets, one of them a combo
// box class of the program's own with properties that Qt's classes do not have.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QMainWindow>
#include <QStringList>

class QLabel;
class QSlider;
class QSpinBox;

// A combo box that picks a heating mode, with an accent colour for its text.
class ModeCombo : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
  Q_PROPERTY(QColor accent READ accent WRITE setAccent)
  Q_PROPERTY(QStringList presets READ presets WRITE setPresets)

 public:
  enum Mode { Off, Heat, Cool, Auto };
  Q_ENUM(Mode)

  explicit ModeCombo(QWidget* parent = nullptr);
  Mode mode() const { return static_cast<Mode>(currentIndex()); }
  void setMode(Mode mode);
  QColor accent() const { return Accent_; }
  void setAccent(const QColor& color);
  // The names shown for the modes, one a line; fewer than four are refused.
  QStringList presets() const;
  void setPresets(const QStringList& names);

 signals:
  void modeChanged(ModeCombo::Mode mode);

 private:
  QColor Accent_;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  QSlider* Volume = nullptr;
  QSpinBox* Count = nullptr;
  ModeCombo* Modes = nullptr;
  QLabel* Status = nullptr;
};
