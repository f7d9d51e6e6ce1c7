// Stand-in components for plain Qt objects: made for a window and every object under it,
// named uniquely, and destroyed with the object they stand for.
#include "platform/QtObjectsQt.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

#include "platform/ControlsQt.h"
#include "platform/Published.h"

PUBLISH(TQtObject) {}

// The names given under a root, and the next number to try for each base name, so that a
// window of many unnamed widgets is named in one pass.
struct TQtNames {
  std::unordered_map<String, int> Next;  // by upper-case base
};

namespace {

std::unordered_map<const QObject*, TQtObject*>& StandIns() {
  static std::unordered_map<const QObject*, TQtObject*> standIns;
  return standIns;
}

// The receiver of every object's destroyed signal.
QObject* Watcher() {
  static QPointer<QObject> watcher;
  if (!watcher) watcher = new QObject(QCoreApplication::instance());
  return watcher;
}

// What no stand-in is made for: the frames that picking and outlining draw, and the
// widgets of our own controls, which are components already.
bool Ours(const QObject* object) {
  if (object->objectName() == QLatin1String("QuarnelControlFrame")) return true;
  return object->isWidgetType() && ControlAt(static_cast<const QWidget*>(object));
}

// The object whose stand-in lists object: its window, or its topmost ancestor.
QObject* RootObjectOf(QObject* object) {
  for (;;) {
    if (object->isWidgetType() && static_cast<QWidget*>(object)->isWindow()) return object;
    if (!object->parent()) return object;
    object = object->parent();
  }
}

bool IsWindow(const QObject* object) {
  return object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow();
}

// objectName where it is an identifier not given yet, else the class name (or the
// objectName) and the first number that makes it unique under the root.
String UniqueName(TQtObject* root, TQtNames& names, const QObject* object) {
  const String objectName = object->objectName().toStdString();
  String base = objectName;
  if (!IsValidIdent(base)) {
    base = object->metaObject()->className();
    std::replace(base.begin(), base.end(), ':', '_');
    if (!IsValidIdent(base)) base = "Object";
  }
  const auto taken = [&](const String& name) {
    return (root && (root->FindComponent(name) || SameText(root->Name(), name)));
  };
  if (base == objectName && !taken(base)) return base;
  int& next = names.Next[UpperCase(base)];
  String name;
  do {
    name = base + IntToStr(++next);
  } while (taken(name));
  return name;
}

std::vector<QByteArray> DynamicNamesOf(const QObject* object) {
  std::vector<QByteArray> names;
  for (const QByteArray& name : object->dynamicPropertyNames())
    if (!name.startsWith("_q_")) names.push_back(name);  // Qt's own bookkeeping
  return names;
}

}  // namespace

struct TQtObject::TKey {};

TQtObject::TQtObject(const TKey&, TComponent* owner, QObject* object)
    : TComponent(owner), Object_(object), Key_(object), Class_(QtMetaClass(object->metaObject())) {
  StandIns()[object] = this;
  Tie_ = QObject::connect(object, &QObject::destroyed, Watcher(), [this] { delete this; });
  ReadDynamicProperties();
}

TQtObject::~TQtObject() {
  QObject::disconnect(Tie_);
  const auto it = StandIns().find(Key_);
  if (it != StandIns().end() && it->second == this) StandIns().erase(it);
}

TClass TQtObject::ClassType() const {
  return DynamicNames_.empty() || Dynamic_.empty() ? Class_ : Dynamic_.back().get();
}

QWidget* TQtObject::Widget() const {
  QObject* object = Object_.data();
  return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

TPersistent* TQtObject::HeldObject(const TPropAccess* key,
                                   const std::function<std::unique_ptr<TPersistent>()>& make) {
  for (auto& [k, held] : Held_)
    if (k == key) return held.get();
  Held_.emplace_back(key, make());
  return Held_.back().second.get();
}

TQtNames& TQtObject::Names(const TKey&) {
  if (!Names_) Names_ = std::make_unique<TQtNames>();
  return *Names_;
}

void TQtObject::ReadDynamicProperties() {
  QObject* object = Object_.data();
  if (!object) return;
  std::vector<QByteArray> names = DynamicNamesOf(object);
  if (names == DynamicNames_) return;
  DynamicNames_ = std::move(names);
  if (!DynamicNames_.empty()) Dynamic_.push_back(QtDynamicClass(Class_, object, DynamicNames_));
}

TQtObject* FindQtStandIn(const QObject* object) {
  if (!object) return nullptr;
  const auto it = StandIns().find(object);
  return it == StandIns().end() ? nullptr : it->second;
}

void SyncQtTree(TQtObject* root) {
  QObject* top = root ? root->Object() : nullptr;
  if (!top) return;
  TQtNames& names = root->Names(TQtObject::TKey{});
  root->ReadDynamicProperties();
  std::vector<QObject*> pending(top->children().rbegin(), top->children().rend());
  while (!pending.empty()) {
    QObject* object = pending.back();
    pending.pop_back();
    // Windows under this one list their own objects.
    if (Ours(object) || IsWindow(object)) continue;
    if (TQtObject* known = FindQtStandIn(object)) {
      known->ReadDynamicProperties();
    } else {
      auto* standIn = new TQtObject(TQtObject::TKey{}, root, object);
      standIn->SetName(UniqueName(root, names, object));
    }
    const QObjectList& children = object->children();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
}

TQtObject* QtStandIn(QObject* object) {
  if (!object || Ours(object)) return nullptr;
  QObject* top = RootObjectOf(object);
  if (Ours(top)) return nullptr;
  TQtObject* root = FindQtStandIn(top);
  if (!root) {
    root = new TQtObject(TQtObject::TKey{}, nullptr, top);
    TQtNames names;
    root->SetName(UniqueName(nullptr, names, top));
  }
  SyncQtTree(root);
  return FindQtStandIn(object);
}

bool IsQtRoot(const TComponent* component) {
  return component && !component->Owner() && dynamic_cast<const TQtObject*>(component);
}

void FreeQtStandIns() {
  std::vector<TQtObject*> roots;
  for (const auto& [object, standIn] : StandIns())
    if (!standIn->Owner()) roots.push_back(standIn);
  for (TQtObject* root : roots) delete root;
}
