// The windows themselves: the demo's main form and its inspector, run in process, driven by
// the input read as a sequence of user actions (mouse, wheel, keys, typed text, window
// sizes, the component list, the host freeing a component). A modal box or dialog editor
// that opens on the way is driven by the rest of the input inside its own loop, and
// dismissed when the input runs out: one input is one short session.
//
// After every action: no exception of another kind than the platform's reached the event
// boundary, no modal loop runs without its box being answered (a loop of Qt's own, such
// as a pop-up menu's, is answered by the input too), every listed component is
// alive, every shown row says what the object says (unless the object changed behind the
// window's back, which the window does not follow), and the grids' columns end inside
// the grids.
//
// The input, byte by byte: an action code, then its operands (a byte each; a missing byte
// reads as 0). The window operand picks among the visible forms, oldest first, and an
// open pop-up; while a box is modal, values below 0x80 pick that box (or its pop-up).
// fuzz/windows_seeds.py writes the seeds in this form. Set QUARNEL_FUZZ_TRACE=1 to print
// the actions as they are played; QUARNEL_FUZZ_ACTIONS_FILE=F adds a line to F per input,
// its count of actions.
//   0 click      window x y how      how: bits 0-1 button (left, left, right, middle),
//   1 dclick     window x y               bits 2-4 Shift, Ctrl, Alt
//   2 drag       window x y x2 y2 how     (the end may lie far past any edge)
//   3 wheel      window x y turn how      turn: signed steps of 15 degrees
//   4 key        which how                which: kKeys
//   5 type       which                    which: kTexts, or raw text when >= their count:
//                                         then a length byte and that many bytes
//   6 resize     window w h
//   7 move       window x y
//   8 choose     entry                    an entry of the component list, by keyboard
//   9 destroy    entry                    the host frees a listed component
//  10 close      window                   the window's close box
//  11 cell       grid col row how         a click (how bit 5: double) on a cell of the
//                                         Properties (grid even) or Events grid
//  12 widget     window index how         a click (how bit 5: double) on the centre of
//                                         the index-th visible widget of the window
//  13 hover      window x y
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demo/Unit1.h"
#include "fuzz/FuzzSupport.h"
#include "inspector/PEdit.h"
#include "model/PropUni.h"
#include "platform/ControlsQt.h"
#include "platform/Grids.h"
#include "platform/ListControls.h"
#include "platform/QtBridgeQt.h"

namespace {

struct TKey {
  const char* Name;
  Qt::Key Code;
  Qt::KeyboardModifiers Mods;
};

const TKey kKeys[] = {
    {"Enter", Qt::Key_Return, {}},
    {"Escape", Qt::Key_Escape, {}},
    {"F2", Qt::Key_F2, {}},
    {"Tab", Qt::Key_Tab, {}},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Up", Qt::Key_Up, {}},
    {"Down", Qt::Key_Down, {}},
    {"Left", Qt::Key_Left, {}},
    {"Right", Qt::Key_Right, {}},
    {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+F", Qt::Key_F, Qt::ControlModifier},
    {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
    {"Delete", Qt::Key_Delete, {}},
    {"Backspace", Qt::Key_Backspace, {}},
    {"Space", Qt::Key_Space, {}},
    {"Home", Qt::Key_Home, {}},
    {"End", Qt::Key_End, {}},
    {"PageUp", Qt::Key_PageUp, {}},
    {"PageDown", Qt::Key_PageDown, {}},
    {"Insert", Qt::Key_Insert, {}},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
    {"Alt+F4", Qt::Key_F4, Qt::AltModifier},
    {"F4", Qt::Key_F4, {}},
    {"Menu", Qt::Key_Menu, {}},
    {"a", Qt::Key_A, {}},
    {"x", Qt::Key_X, {}},
    {"1", Qt::Key_1, {}},
    {"-", Qt::Key_Minus, {}},
};
constexpr int kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);

// Values at the limits of the published types, and texts that name things.
const char* const kTexts[] = {
    "2147483647", "-2147483648", "2147483648", "-2147483649", "4294967295", "4294967296",
    "65535", "65536", "-32768", "32767", "255", "256", "-1", "0", "-0",
    "9223372036854775807", "-9223372036854775808", "1.7976931348623157E308", "1E309",
    "-1E309", "4.9E-324", "3.4028235E38", "1E4933", "NaN", "INF", "1.5", "1,5", "1e",
    "$7FFFFFFF", "$80000000", "$FFFFFFFF", "$", "0x10", "clRed", "clWindowText",
    "clNone", "$00FF00", "crHandPoint", "crDefault", "alClient", "alNone",
    "[biSystemMenu,biMaximize]", "[]", "[", "True", "False", "", " ", "'", "#0",
    "Label1", "Button1", "Form1", "ComboBox1", "1Name", "Spy me", "&File", "-",
    "Hello", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC",
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
};
constexpr int kTextCount = sizeof(kTexts) / sizeof(kTexts[0]);

constexpr int kMaxActions = 400;
constexpr int kMaxDepth = 8;  // nested modal boxes

bool Tracing() {
  static const bool on = std::getenv("QUARNEL_FUZZ_TRACE") != nullptr;
  return on;
}

template <class... A>
void Trace(const char* format, A... args) {
  if (!Tracing()) return;
  std::fprintf(stderr, format, args...);
  std::fputc('\n', stderr);
}

// ---- The session ----------------------------------------------------------------------

struct TSession {
  const uint8_t* Data = nullptr;
  size_t Size = 0;
  size_t Pos = 0;
  int Actions = 0;
  bool Active = false;
  TComponentRef<TForm1> Demo;
  TComponentRef<TFrmProperties> Inspector;
  std::vector<TComponentRef<TCustomForm>> Driven;  // modal boxes being driven, outermost first

  uint64_t ActionCount = 0;  // changes as each action starts and ends
  bool More() const { return Pos < Size && Actions < kMaxActions; }
  uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }

  // What the window showed at the last check: which snapshot, and per row name what the
  // object said and what the row said then; rows the object changed behind its back.
  const TComponentProperties* Seen = nullptr;
  std::map<String, String> ObjectSaid, RowSaid;
  std::set<String> Stale;
};

TSession S;
uint64_t TotalActions = 0;

// ---- Windows ----------------------------------------------------------------------------

// The windows a user could reach: the visible forms, oldest first, and an open pop-up.
std::vector<QWidget*> Windows() {
  std::vector<QWidget*> out;
  for (int i = 0; i < Application->FormCount(); ++i)
    if (QWidget* w = WidgetOf(Application->Forms(i)); w && w->isVisible())
      out.push_back(w->window());
  if (QWidget* popup = QApplication::activePopupWidget()) out.push_back(popup);
  return out;
}

// The window of the innermost modal form, if it shows.
QWidget* ModalWindow() {
  TCustomForm* form = Application->ModalForm();
  QWidget* w = form ? WidgetOf(form) : nullptr;
  return w && w->isVisible() ? w->window() : nullptr;
}

QWidget* ChooseWindow() {
  const uint8_t b = S.Byte();
  const std::vector<QWidget*> all = Windows();
  if (all.empty()) return nullptr;
  // While a box is modal, the user works in it (or its pop-up) nearly always.
  QWidget* modal = ModalWindow();
  if (modal && (b & 0x80) == 0) {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : modal;
  }
  return all[b % all.size()];
}

// Where keys go: an open pop-up, else the active window, else the innermost modal box.
QWidget* KeyWindow() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* modal = ModalWindow()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  const std::vector<QWidget*> all = Windows();
  return all.empty() ? nullptr : all.front();
}

// A coordinate in 0..extent, with a little room past either edge.
int Coord(uint8_t b, int extent) { return -4 + b * (extent + 8) / 255; }
// A coordinate that may lie far outside: a drag dropped beyond an edge.
int FarCoord(uint8_t b, int extent) { return -extent + b * (3 * extent) / 255; }

Qt::MouseButton ButtonOf(uint8_t how) {
  switch (how & 3) {
    case 2: return Qt::RightButton;
    case 3: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}
Qt::KeyboardModifiers ModsOf(uint8_t how) {
  Qt::KeyboardModifiers m;
  if (how & 4) m |= Qt::ShiftModifier;
  if (how & 8) m |= Qt::ControlModifier;
  if (how & 16) m |= Qt::AltModifier;
  return m;
}

// A click in a window makes it the active one, as a window manager does; a window that a
// modal box disables stays as it is.
void Activate(QWidget* window) {
  if (!window || window->isActiveWindow() || !window->isEnabled()) return;
  if (QApplication::activePopupWidget() == window) return;
  if (QWidget* modal = ModalWindow(); modal && modal != window) return;
  window->activateWindow();
  QCoreApplication::processEvents();
}

QWindow* HandleOf(QWidget* window) {
  if (!window || !window->isVisible()) return nullptr;
  return window->windowHandle();
}

void Click(QWidget* window, QPoint at, uint8_t how, bool twice) {
  Activate(window);
  QWindow* handle = HandleOf(window);
  if (!handle) return;
  if (twice) QTest::mouseDClick(handle, ButtonOf(how), ModsOf(how), at);
  else QTest::mouseClick(handle, ButtonOf(how), ModsOf(how), at);
}

void Drag(QWidget* window, QPoint from, QPoint to, uint8_t how) {
  Activate(window);
  const QPointer<QWidget> alive(window);
  QWindow* handle = HandleOf(window);
  if (!handle) return;
  const Qt::MouseButton button = ButtonOf(how);
  QTest::mousePress(handle, button, ModsOf(how), from);
  for (int step = 1; step <= 3 && alive && HandleOf(alive); ++step)
    QTest::mouseMove(HandleOf(alive), from + (to - from) * step / 3);
  if (alive && HandleOf(alive)) QTest::mouseRelease(HandleOf(alive), button, ModsOf(how), to);
}

void Wheel(QWidget* window, QPoint at, int8_t turn, uint8_t how) {
  QWidget* target = window->childAt(at);
  if (!target) target = window;
  const QPoint local = target->mapFrom(window, at);
  QWheelEvent e(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(),
                QPoint(0, turn * 120), Qt::NoButton, ModsOf(how), Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(target, &e);
}

void Key(const TKey& key, uint8_t how) {
  QWidget* window = KeyWindow();
  QWindow* handle = HandleOf(window);
  if (!handle) return;
  QTest::keyClick(handle, key.Code, key.Mods | ModsOf(how));
}

void Type(const String& text) {
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QChar c : q) {
    QWidget* window = KeyWindow();
    QWindow* handle = HandleOf(window);
    if (!handle) return;
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7F) QTest::keyClick(handle, static_cast<char>(u));
    else QTest::sendKeyEvent(QTest::Click, handle, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// The widgets of a window that a click could reach, in the order they were made.
std::vector<QWidget*> VisibleWidgets(QWidget* window) {
  std::vector<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0)
      out.push_back(w);
  return out;
}

TFrmProperties* Inspector() { return S.Inspector.Get(); }

TComponent* ListedAt(uint8_t b) {
  TFrmProperties* window = Inspector();
  if (!window) return nullptr;
  TStrings* items = window->ListComp->Items();
  if (items->Count() == 0) return nullptr;
  return dynamic_cast<TComponent*>(items->GetObject(b % items->Count()));
}

// ---- Promises ---------------------------------------------------------------------------

void CollectLive(TComponent* c, std::set<const TObject*>& live) {
  if (!c || !live.insert(c).second) return;
  for (int i = 0; i < c->ComponentCount(); ++i) CollectLive(c->Components(i), live);
}

void CheckModal() {
  // The innermost modal loop must be one that the input is driving.
  TCustomForm* modal = Application->ModalForm();
  TCustomForm* driven = S.Driven.empty() ? nullptr : S.Driven.back().Get();
  if (modal && modal != driven)
    Finding("a modal " + modal->ClassName() + " '" + modal->Caption() +
            "' runs its loop with nothing to answer it");
  for (const auto& ref : S.Driven)
    if (TCustomForm* f = ref.Get(); f && f->Modal() && f->ModalResult() == mrNone)
      if (QWidget* w = WidgetOf(f); !w || !w->isVisible())
        Finding("a modal " + f->ClassName() + " '" + f->Caption() +
                "' waits for an answer with its window hidden");
  if (QWidget* w = QApplication::activeModalWidget()) {
    TControl* c = ControlAt(w);
    if (!c || !c->Is<TCustomForm>() || !static_cast<TCustomForm*>(c)->Modal())
      Finding("a Qt window is modal that no modal form stands for");
  }
}

void CheckListed() {
  TFrmProperties* window = Inspector();
  if (!window) return;
  std::set<const TObject*> live;
  for (int i = 0; i < Application->FormCount(); ++i) CollectLive(Application->Forms(i), live);
  if (TForm1* demo = S.Demo.Get()) CollectLive(demo, live);
  TStrings* items = window->ListComp->Items();
  for (int i = 0; i < items->Count(); ++i)
    if (!live.count(items->GetObject(i)))
      Finding("the list shows '" + items->Get(i) + "', which is no live component");
  if (TPersistent* shown = window->CurrentObject(); shown && !live.count(shown))
    Finding("the grids show an object that is no live component");
}

void CheckRows() {
  TFrmProperties* window = Inspector();
  TComponentProperties* snap = window ? window->Snapshot() : nullptr;
  TPersistent* object = window ? window->CurrentObject() : nullptr;
  // The window's own controls change as it shows them (its grid's RowCount, say): only
  // the host's objects are held to the rows.
  const auto* component = dynamic_cast<TComponent*>(object);
  const bool own = component && (component == window || component->Owner() == window);
  if (!snap || !object || own) {
    S.Seen = nullptr;
    return;
  }
  std::map<String, String> now;
  {
    TComponentProperties fresh(object);
    for (int i = 0; i < fresh.PropCount; ++i)
      now[fresh.PropList->Get(i)] = static_cast<TEProperty*>(fresh.PropList->GetObject(i))->ValueText;
  }
  const bool same = S.Seen == snap;
  if (!same) S.Stale.clear();
  // Every row of the snapshot, shown or hidden by the filter field: a hidden row shows
  // again when the filter closes.
  std::map<String, String> rows;
  std::set<const TEProperty*> known;
  for (int32_t i = 0; i < snap->PropCount; ++i) {
    const String name = snap->PropList->Get(i);
    const auto* row = static_cast<const TEProperty*>(snap->PropList->GetObject(i));
    known.insert(row);
    const String& shown = row->ValueText;
    rows[name] = shown;
    const auto fresh = now.find(name);
    if (fresh == now.end()) Finding("row '" + name + "' is no property of the shown object");
    if (shown == fresh->second) {
      S.Stale.erase(name);
      continue;
    }
    if (S.Stale.count(name)) continue;
    // The window reads the object once per selection: a value that changed behind its
    // back (a resize, a neighbouring property's write) may stay as it was read.
    if (same && S.RowSaid.count(name) && S.RowSaid[name] == shown &&
        S.ObjectSaid[name] != fresh->second) {
      S.Stale.insert(name);
      continue;
    }
    Finding("row '" + name + "' shows '" + shown + "' but the object says '" + fresh->second +
            "'");
  }
  // The grid shows those rows, by name, and a plain row's value as it stands.
  TStringGrid* grid = window->PropGrid;
  for (int32_t r = 0; r < grid->RowCount(); ++r) {
    const TEProperty* row = window->GridRowProperty(r);
    if (!row) break;
    if (!known.count(row)) Finding("grid row " + std::to_string(r) + " is no row of the snapshot");
    const bool named = row->ValueNames || (row->PropInfo && row->PropInfo->PropType->Kind == tkClass);
    if (!named && grid->Cells(1, r) != row->ValueText)
      Finding("the cell of row '" + grid->Cells(0, r) + "' says '" + grid->Cells(1, r) +
              "' where its row says '" + row->ValueText + "'");
  }
  S.Seen = snap;
  S.ObjectSaid = std::move(now);
  S.RowSaid = std::move(rows);
}

void CheckColumns(TStringGrid* grid) {
  QWidget* w = WidgetOf(grid);
  if (!grid->Visible() || !w || !w->isVisible() || grid->ClientWidth() < 1) return;
  for (int32_t c = 0; c < grid->ColCount(); ++c)
    if (grid->ColWidths(c) < 0) Finding(grid->Name() + ": a column of negative width");
  const int right = grid->CellRect(grid->ColCount() - 1, grid->TopRow()).Right;
  if (right > grid->ClientWidth())
    Finding(grid->Name() + ": the columns end at " + std::to_string(right) +
            ", past the grid's width " + std::to_string(grid->ClientWidth()));
}

void Check() {
  CheckModal();
  CheckListed();
  CheckRows();
  if (TFrmProperties* window = Inspector(); window && window->Visible()) {
    CheckColumns(window->PropGrid);
    CheckColumns(window->GridMeth);
  }
}

// ---- Actions ----------------------------------------------------------------------------

void PlayOne() {
  const uint8_t op = S.Byte() % 14;
  ++S.Actions;
  ++TotalActions;
  switch (op) {
    case 0:
    case 1: {
      QWidget* w = ChooseWindow();
      const uint8_t x = S.Byte(), y = S.Byte(), how = S.Byte();
      if (!w) return;
      const QPoint at(Coord(x, w->width()), Coord(y, w->height()));
      Trace("%s %s (%d,%d) how=%d", op ? "dclick" : "click", qPrintable(w->windowTitle()),
            at.x(), at.y(), how);
      Click(w, at, how, op == 1);
      return;
    }
    case 2: {
      QWidget* w = ChooseWindow();
      const uint8_t x = S.Byte(), y = S.Byte(), x2 = S.Byte(), y2 = S.Byte(), how = S.Byte();
      if (!w) return;
      const QPoint from(Coord(x, w->width()), Coord(y, w->height()));
      const QPoint to(FarCoord(x2, w->width()), FarCoord(y2, w->height()));
      Trace("drag %s (%d,%d)-(%d,%d) how=%d", qPrintable(w->windowTitle()), from.x(), from.y(),
            to.x(), to.y(), how);
      Drag(w, from, to, how);
      return;
    }
    case 3: {
      QWidget* w = ChooseWindow();
      const uint8_t x = S.Byte(), y = S.Byte();
      const auto turn = static_cast<int8_t>(S.Byte());
      const uint8_t how = S.Byte();
      if (!w) return;
      const QPoint at(Coord(x, w->width()), Coord(y, w->height()));
      Trace("wheel %s (%d,%d) %d", qPrintable(w->windowTitle()), at.x(), at.y(), turn);
      Wheel(w, at, turn, how);
      return;
    }
    case 4: {
      const TKey& key = kKeys[S.Byte() % kKeyCount];
      const uint8_t how = S.Byte();
      Trace("key %s how=%d", key.Name, how & 0x1C);
      Key(key, how & 0x1C);
      return;
    }
    case 5: {
      const uint8_t which = S.Byte();
      String text;
      if (which < kTextCount) {
        text = kTexts[which];
      } else {
        const uint8_t n = S.Byte();
        for (int i = 0; i < n && S.Pos < S.Size; ++i) text += static_cast<char>(S.Byte());
      }
      Trace("type '%s'", text.c_str());
      Type(text);
      return;
    }
    case 6:
    case 7: {
      QWidget* w = ChooseWindow();
      const uint8_t a = S.Byte(), b = S.Byte();
      if (!w || QApplication::activePopupWidget() == w) return;
      if (op == 6) {
        const int width = 1 + a * 1200 / 255, height = 1 + b * 1000 / 255;
        Trace("resize %s %dx%d", qPrintable(w->windowTitle()), width, height);
        w->resize(width, height);
      } else {
        const int x = -300 + a * 1600 / 255, y = -300 + b * 1300 / 255;
        Trace("move %s (%d,%d)", qPrintable(w->windowTitle()), x, y);
        w->move(x, y);
      }
      return;
    }
    case 8: {
      const uint8_t b = S.Byte();
      TFrmProperties* window = Inspector();
      if (!window || !window->Visible()) return;
      const int count = window->ListComp->Items()->Count();
      if (count == 0) return;
      const int index = b % count;
      Trace("choose entry %d '%s'", index, window->ListComp->Items()->Get(index).c_str());
      QWidget* combo = WidgetOf(window->ListComp);
      if (!combo->isEnabled() || !combo->window()->isEnabled()) return;
      Activate(combo->window());
      combo->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(combo, Qt::Key_Home);
      for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
      return;
    }
    case 9: {
      TComponent* c = ListedAt(S.Byte());
      // The host frees its own components, not the inspector's parts (listed once the
      // inspector picked one of its own controls).
      if (!c || c == S.Demo.Get() || c->Is<TCustomForm>() || c->Owner() == Inspector()) return;
      Trace("destroy %s", c->Name().c_str());
      delete c;
      return;
    }
    case 10: {
      QWidget* w = ChooseWindow();
      if (!w) return;
      Trace("close %s", qPrintable(w->windowTitle()));
      if (QApplication::activePopupWidget() == w) {
        w->close();
        return;
      }
      if (QWidget* modal = ModalWindow(); modal && modal != w) return;
      QCloseEvent e;
      QApplication::sendEvent(w, &e);
      return;
    }
    case 11: {
      const uint8_t g = S.Byte(), col = S.Byte(), row = S.Byte(), how = S.Byte();
      TFrmProperties* window = Inspector();
      if (!window || !window->Visible()) return;
      TStringGrid* grid = g % 2 == 0 ? window->PropGrid : window->GridMeth;
      QWidget* gw = WidgetOf(grid);
      if (!grid->Visible() || !gw->isVisible()) return;
      const int32_t c = col % grid->ColCount();
      const int32_t r = grid->TopRow() + row % std::max(1, grid->VisibleRowCount() + 1);
      const TRect rect = grid->CellRect(c, r);
      if (rect.Right <= rect.Left) return;
      // Cell rectangles are in the grid's client area, whose widget may be an inner one.
      QWidget* client = ClientWidgetOf(grid);
      const QPoint inClient((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
      const QPoint at = client->mapTo(gw->window(), inClient);
      Trace("cell %s (%d,%d) how=%d", grid->Name().c_str(), c, r, how);
      Click(gw->window(), at, how, (how & 32) != 0);
      return;
    }
    case 12: {
      QWidget* w = ChooseWindow();
      const uint8_t index = S.Byte(), how = S.Byte();
      if (!w) return;
      const std::vector<QWidget*> widgets = VisibleWidgets(w);
      if (widgets.empty()) return;
      QWidget* target = widgets[index % widgets.size()];
      const QPoint at = target->mapTo(w, target->rect().center());
      Trace("widget %s #%d %s '%s' how=%d", qPrintable(w->windowTitle()),
            static_cast<int>(index % widgets.size()), target->metaObject()->className(),
            qPrintable(target->property("text").toString()), how);
      Click(w, at, how, (how & 32) != 0);
      return;
    }
    default: {
      QWidget* w = ChooseWindow();
      const uint8_t x = S.Byte(), y = S.Byte();
      QWindow* handle = HandleOf(w);
      if (!handle) return;
      const QPoint at(Coord(x, w->width()), Coord(y, w->height()));
      Trace("hover %s (%d,%d)", qPrintable(w->windowTitle()), at.x(), at.y());
      QTest::mouseMove(handle, at);
      return;
    }
  }
}

// Where the focus is and what the current row of the Properties grid says.
void TraceState() {
  if (!Tracing()) return;
  QWidget* focus = QApplication::focusWidget();
  String row = "-";
  if (TFrmProperties* window = Inspector(); window && window->PropGrid->Visible()) {
    const int32_t r = window->PropGrid->Row();
    row = window->PropGrid->Cells(0, r) + "=" + window->PropGrid->Cells(1, r);
  }
  std::fprintf(stderr, "    focus %s in '%s', row %s\n",
               focus ? focus->metaObject()->className() : "none",
               focus ? qPrintable(focus->window()->windowTitle()) : "", row.c_str());
}

void Settle() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Play(TCustomForm* form);

// An action may run a loop of Qt's own that no form stands for (a menu's pop-up opened
// from the menu bar's overflow button runs one): the input answers it too. Armed before
// each action, it looks again while that action lasts.
void WatchForLoops(uint64_t action, int base, TCustomForm* modal, int patience) {
  if (S.ActionCount != action || !S.Active) return;
  const int level = QThread::currentThread()->loopLevel();
  if (level > base && Application->ModalForm() == modal) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      Trace("loop of %s", popup->metaObject()->className());
      const QPointer<QWidget> open(popup);
      while (S.More() && open && open->isVisible()) {
        PlayOne();
        Settle();
      }
      if (open && open->isVisible()) open->close();
      // The same action may open it again (a press that closed it reaches the button
      // beneath): watch on while the action lasts.
      QTimer::singleShot(0, QCoreApplication::instance(), [=] {
        WatchForLoops(action, base, modal, patience);
      });
      return;
    }
    if (patience == 0) Finding("a loop of Qt's runs with nothing on screen to answer it");
    QTimer::singleShot(10, QCoreApplication::instance(), [=] {
      WatchForLoops(action, base, modal, patience - 1);
    });
    return;
  }
  QTimer::singleShot(0, QCoreApplication::instance(), [=] {
    WatchForLoops(action, base, modal, patience);
  });
}

// Plays actions until the input runs out or form (none: the session's top) stops being
// modal.
void Play(TCustomForm* form) {
  const TComponentRef<TCustomForm> ref(form);
  while (S.More()) {
    if (form && (!ref.Get() || !form->Modal() || form->ModalResult() != mrNone)) return;
    try {
      const uint64_t action = ++S.ActionCount;
      WatchForLoops(action, QThread::currentThread()->loopLevel(), Application->ModalForm(), 500);
      PlayOne();
      ++S.ActionCount;
    } catch (const std::exception& e) {
      Finding(std::string("an exception escaped an event: ") + e.what());
    } catch (...) {
      Finding("an exception escaped an event");
    }
    Settle();
    TraceState();
    if (TotalActions % 1000 == 0)
      std::fprintf(stderr, "windows: %llu actions played\n",
                   static_cast<unsigned long long>(TotalActions));
    if (form && (!ref.Get() || !form->Modal() || form->ModalResult() != mrNone)) return;
    Check();
  }
}

// A modal box that outlives the input is cancelled; one that refuses is asked again a few
// times, then it counts as a box that cannot be dismissed.
void Dismiss(TComponentRef<TCustomForm> ref, int attempt) {
  TCustomForm* form = ref.Get();
  if (!form || !form->Modal()) return;
  if (attempt > 5) Finding("a modal " + form->ClassName() + " cannot be dismissed");
  Trace("dismiss %s", form->ClassName().c_str());
  if (attempt >= 2) {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  form->SetModalResult(mrCancel);
  QTimer::singleShot(0, QCoreApplication::instance(), [ref, attempt] { Dismiss(ref, attempt + 1); });
}

// Runs inside each modal box's own loop.
void DriveModal(TCustomForm* form) {
  const TComponentRef<TCustomForm> ref(form);
  if (S.Active && S.Driven.size() < kMaxDepth) {
    Trace("modal %s '%s'", form->ClassName().c_str(), form->Caption().c_str());
    S.Driven.push_back(ref);
    Play(form);
    S.Driven.pop_back();
  }
  Dismiss(ref, 0);
}

// Errors reach the user in the error box, as in the program; only the platform's own
// exceptions may get that far.
void ReportError(TObject*, const Exception& e) {
  if (std::exception_ptr error = std::current_exception()) {
    try {
      std::rethrow_exception(error);
    } catch (const Exception&) {
    } catch (const std::exception& other) {
      Finding(std::string("a ") + typeid(other).name() + " reached the event boundary: " +
              other.what());
    } catch (...) {
      Finding("an exception of no known kind reached the event boundary");
    }
  }
  Application->ShowException(e);
}

void CloseLeftovers() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  Settle();
}

// Qt's own complaints (the offscreen platform cannot raise windows or grab the keyboard)
// would drown the fuzzer's output; they are kept while tracing.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (Tracing() || type == QtFatalMsg)
    std::fprintf(stderr, "qt: %s\n", qPrintable(message));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartPlatform();
  static const bool hooked = [] {
    qInstallMessageHandler(QuietQt);
    Application->OnModalStart = DriveModal;
    Application->OnException = TExceptionEvent(ReportError);
    return true;
  }();
  (void)hooked;
  const int formsBefore = Application->FormCount();

  S = TSession();
  S.Data = data;
  S.Size = size;
  auto* demo = TCustomForm::Create<TForm1>(nullptr);
  Form1 = demo;
  S.Demo = TComponentRef<TForm1>(demo);
  S.Inspector = TComponentRef<TFrmProperties>(demo->PC1->Inspector());
  demo->Show();
  WidgetOf(demo)->activateWindow();
  Settle();
  S.Active = true;
  Check();
  Play(nullptr);
  S.Active = false;
  CloseLeftovers();
  if (TCustomForm* modal = Application->ModalForm())
    Finding("a modal " + modal->ClassName() + " is left open after the session");
  delete S.Demo.Get();
  Form1 = nullptr;
  SettleEvents();
  if (Application->FormCount() != formsBefore) {
    std::string names;
    for (int i = formsBefore; i < Application->FormCount(); ++i)
      names += " " + Application->Forms(i)->ClassName();
    Finding("forms outlived their session:" + names);
  }
  // A long run over many processes (libFuzzer's -fork) adds up the actions of each input
  // from this file.
  if (const char* file = std::getenv("QUARNEL_FUZZ_ACTIONS_FILE"))
    if (FILE* f = std::fopen(file, "a")) {
      std::fprintf(f, "%d\n", S.Actions);
      std::fclose(f);
    }
  S = TSession();
  if (Tracing()) std::fprintf(stderr, "actions played: %llu\n",
                              static_cast<unsigned long long>(TotalActions));
  return 0;
}
