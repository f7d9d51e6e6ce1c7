// The main window's widgets and the combo box's own properties.
#include "MainWindow.h"

#include <QFormLayout>
#include <QLabel>
#include <QPalette>
#include <QSlider>
#include <QSpinBox>

// Mode is held only as the combo's current index, so the item order must match the Mode enum.
// Index changes, by the user or through setMode, go out as modeChanged, and the window places this
// combo in a form with a slider and a spin box.
ModeCombo::ModeCombo(QWidget* parent) : QComboBox(parent) {
  addItems({"Off", "Heat", "Cool", "Auto"});
  // Connected after addItems, because the first item moves the index from -1 to 0 and would emit
  // modeChanged.
  connect(this, &QComboBox::currentIndexChanged, this, [this] { emit modeChanged(mode()); });
  setAccent(QColor(0, 0, 128));
}

void ModeCombo::setMode(Mode mode) { setCurrentIndex(static_cast<int>(mode)); }

void ModeCombo::setAccent(const QColor& color) {
  Accent_ = color;
  // Starts from the current palette so the other roles keep their colours.
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  p.setColor(QPalette::ButtonText, color);
  setPalette(p);
}

QStringList ModeCombo::presets() const {
  QStringList names;
  for (int i = 0; i < count(); ++i) names << itemText(i);
  return names;
}

void ModeCombo::setPresets(const QStringList& names) {
  // A mode without a name could not be picked: such a list is kept out.
  if (names.size() < 4) return;
  // Renaming in place keeps the index, and so the mode; of six names the last two are ignored.
  for (int i = 0; i < 4; ++i) setItemText(i, names[i]);
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("mainWindow");
  setWindowTitle("Qt host");
  auto* central = new QWidget(this);
  central->setObjectName("central");
  auto* form = new QFormLayout(central);
  Volume = new QSlider(Qt::Horizontal);
  Volume->setObjectName("volume");
  Volume->setRange(0, 100);
  Volume->setValue(30);
  Count = new QSpinBox;
  Count->setObjectName("count");
  Count->setRange(0, 20);
  Count->setValue(3);
  Modes = new ModeCombo;
  Modes->setObjectName("modes");
  Status = new QLabel("Ctrl+Shift+C, then click a widget to inspect it");
  Status->setObjectName("status");
  // addRow gives the parentless widgets to central, which then deletes them.
  form->addRow("Volume", Volume);
  form->addRow("Count", Count);
  form->addRow("Mode", Modes);
  form->addRow(Status);
  setCentralWidget(central);
  resize(360, 180);
}
