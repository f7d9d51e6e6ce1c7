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
#include "platform/QtObjects.h"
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

// Every row's text, by property name.
std::vector<std::pair<String, String>> Rows(TObject* obj) {
  std::vector<std::pair<String, String>> rows;
  TComponentProperties snap(obj);
  for (int i = 0; i < snap.PropCount; ++i)
    rows.emplace_back(snap.PropList->Get(i),
                      static_cast<TEProperty*>(snap.PropList->GetObject(i))->ValueText);
  return rows;
}

// The first row that differs between two readings, as "name: before -> after".
String FirstChange(const std::vector<std::pair<String, String>>& before,
                   const std::vector<std::pair<String, String>>& after) {
  for (size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i] != after[i])
      return before[i].first + ": '" + before[i].second + "' -> '" + after[i].second + "'";
  return "the rows themselves";
}

String RowText(TObject* obj, const String& name) {
  for (const auto& [prop, text] : Rows(obj))
    if (prop == name) return text;
  return "(no row)";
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
  // Some values settle once read (a size hint of a widget not yet polished): the second
  // reading is the one that a refused text must leave as it was.
  Rows(obj);
  const auto before = Rows(obj);
  String result;
  bool stored = false;
  try {
    TComponentProperties snap(obj);
    snap.SetPropValue(obj, prop->Name, text, prop, result);
    stored = true;
  } catch (const Exception&) {
    if (const auto after = Rows(obj); after != before)
      Finding("a refused text changed the object (" + FirstChange(before, after) + "): " + where);
  } catch (const std::exception& e) {
    Finding(std::string("not an error of the platform: ") + e.what() + ": " + where);
  }
  if (stored) {
    const String shown = RowText(obj, prop->Name);
    if (prop->PropType->Kind == tkFloat) {
      String again;
      try {
        TComponentProperties snap(obj);
        snap.SetPropValue(obj, prop->Name, shown, prop, again);
      } catch (const Exception& e) {
        Finding("the row's float text does not write back (" + e.Message + "): " + where);
      }
    } else if (shown != result) {
      Finding("stored '" + result + "' but the row shows '" + shown + "': " + where);
    }
  }
  window.reset();
  SettleEvents();
  return 0;
}
