// Write-back of any text into any property of a default-made widget of every class of Qt
// Widgets that can be made so, through its stand-in: a text that is refused changes
// nothing, a text that is stored reads back as a new snapshot shows it, and the row's own
// text of a float writes back without an error.
#include <QtWidgets>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "model/PropUni.h"
#include "platform/QtObjectsQt.h"
#include "platform/TypInfo.h"

namespace {

using TMake = std::function<QWidget*()>;

template <class W>
TMake Make() {
  return [] { return new W; };
}

const std::vector<TMake>& Makers() {
  static const std::vector<TMake> makers = {
      Make<QWidget>(),        Make<QLabel>(),          Make<QPushButton>(),
      Make<QCheckBox>(),      Make<QRadioButton>(),    Make<QToolButton>(),
      Make<QCommandLinkButton>(), Make<QLineEdit>(),   Make<QTextEdit>(),
      Make<QPlainTextEdit>(), Make<QTextBrowser>(),    Make<QSpinBox>(),
      Make<QDoubleSpinBox>(), Make<QDateEdit>(),       Make<QTimeEdit>(),
      Make<QDateTimeEdit>(),  Make<QSlider>(),         Make<QScrollBar>(),
      Make<QDial>(),          Make<QProgressBar>(),    Make<QComboBox>(),
      Make<QFontComboBox>(),  Make<QListWidget>(),     Make<QTreeWidget>(),
      Make<QTableWidget>(),   Make<QListView>(),       Make<QTreeView>(),
      Make<QTableView>(),     Make<QColumnView>(),     Make<QGroupBox>(),
      Make<QFrame>(),         Make<QTabWidget>(),      Make<QTabBar>(),
      Make<QStackedWidget>(), Make<QToolBox>(),        Make<QScrollArea>(),
      Make<QMdiArea>(),       Make<QSplitter>(),       Make<QMainWindow>(),
      Make<QMenuBar>(),       Make<QMenu>(),           Make<QToolBar>(),
      Make<QStatusBar>(),     Make<QDockWidget>(),     Make<QCalendarWidget>(),
      Make<QLCDNumber>(),     Make<QKeySequenceEdit>(), Make<QDialogButtonBox>(),
      Make<QGraphicsView>(),  Make<QUndoView>(),       Make<QFocusFrame>(),
      Make<QSplashScreen>(),  Make<QWizardPage>(),
  };
  return makers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartPlatform();
  if (size < 2) return 0;
  auto window = std::make_unique<QWidget>();
  QWidget* widget = Makers()[data[0] % Makers().size()]();
  widget->setParent(window.get());
  TQtObject* obj = QtStandIn(widget);
  std::vector<PPropInfo> props;
  for (PPropInfo p : obj->ClassType()->Properties())
    if (p->PropType->Kind != tkMethod) props.push_back(p);
  if (props.empty()) return 0;
  const PPropInfo prop = props[data[1] % props.size()];
  const String text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const String where = obj->ClassName() + "." + prop->Name + " <- '" + text + "'";
  CheckWriteBack(obj, prop, text, where);
  window.reset();
  SettleEvents();
  return 0;
}
