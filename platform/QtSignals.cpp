// Signals of Qt classes as read-only events with their signatures.
#include <QMetaMethod>

#include "platform/Published.h"
#include "platform/QtMetaQt.h"
#include "platform/QtObjectsQt.h"

namespace {

// Signals: read-only events, "assigned" while something is connected.
class TSignalAccess final : public TPropAccess {
 public:
  explicit TSignalAccess(QByteArray signature)
      : Signal_("2" + signature), Ours_(signature == "destroyed(QObject*)" ? 1 : 0) {}
  TMethod GetMethod(TObject* obj) const override {
    if (Connections(obj) <= 0) return {};
    return {&kConnected, obj};
  }
  // -1 when obj is no stand-in of a live object.
  int Connections(TObject* obj) const {
    auto* standIn = dynamic_cast<TQtObject*>(obj);
    QObject* object = standIn ? standIn->Object() : nullptr;
    return object ? Receivers(object) - Ours_ : -1;
  }
  void SetMethod(TObject*, const TMethod&, const std::any&) const override {
    throw EPropertyError(Format("Signal %s cannot be connected here", {Info->Name}));
  }
  bool Writable() const override { return false; }

 private:
  // QObject::receivers is protected; a class of our own may name it.
  struct TPeek : QObject {
    using QObject::receivers;
  };
  int Receivers(QObject* object) const {
    return (object->*(&TPeek::receivers))(Signal_.constData());
  }
  static inline const char kConnected = 0;
  QByteArray Signal_;
  int Ours_;  // the stand-in's own tie to the object's end is no connection of the program's
};

PTypeInfo SignalInfo(const QMetaMethod& m) {
  TTypeInfo t;
  t.Kind = tkMethod;
  t.Name = "Signal";
  t.Data.MethodKind = mkProcedure;
  const QList<QByteArray> names = m.parameterNames();
  for (int i = 0; i < m.parameterCount(); ++i) {
    TParamData p;
    p.ParamName = names.value(i).isEmpty() ? "Arg" + IntToStr(i + 1) : names.value(i).toStdString();
    p.TypeName = m.parameterTypeName(i).toStdString();
    t.Data.Params.push_back(std::move(p));
  }
  return new TTypeInfo(std::move(t));  // kept for the run, as every type record
}

// A signal with default arguments comes again without them: one row is enough.
bool IsSignal(const QMetaMethod& m) {
  return m.methodType() == QMetaMethod::Signal && !(m.attributes() & QMetaMethod::Cloned);
}

// A signal's row is named after it, or by its whole signature where the class has
// another signal of the same name.
String SignalName(const QMetaObject* meta, const QMetaMethod& m) {
  for (int j = 0; j < meta->methodCount(); ++j) {
    const QMetaMethod other = meta->method(j);
    if (IsSignal(other) && other.methodIndex() != m.methodIndex() && other.name() == m.name())
      return m.methodSignature().toStdString();
  }
  return m.name().toStdString();
}

}  // namespace

int QtSignalConnections(TObject* obj, PPropInfo prop) {
  const auto* access = prop ? dynamic_cast<const TSignalAccess*>(prop->Access.get()) : nullptr;
  return access ? access->Connections(obj) : -1;
}

void AddQtSignals(TMetaClass& cls, const QMetaObject* meta) {
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QMetaMethod m = meta->method(i);
    if (!IsSignal(m)) continue;
    auto info = std::make_unique<TPropInfo>();
    info->PropType = SignalInfo(m);
    info->Name = SignalName(meta, m);
    info->Declarer = &cls;
    info->Access = std::make_unique<TSignalAccess>(m.methodSignature());
    cls.AddProperty(std::move(info));
  }
}
