// Plain Qt objects as components: a run-time class for each Qt meta-object, and a light
// stand-in component for each listed QObject, so that the inspector shows and edits them
// as it does our own components. For platform and inspector sources only.
//
// Sections: metaclasses | stand-ins | picking and outlining
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Classes.h"

class QWidget;
struct TQtNames;

// ---- Metaclasses ---------------------------------------------------------------------

// The class of meta; made once and kept for the run. Its parent is the class of meta's
// super class (QObject's is TQtObject's). It publishes the readable, designable
// Q_PROPERTYs that meta itself declares, and its signals as read-only events.
TClass QtMetaClass(const QMetaObject* meta);

// A class below parent that publishes object's dynamic properties of those names.
std::unique_ptr<TMetaClass> QtDynamicClass(TClass parent, const QObject* object,
                                           const std::vector<QByteArray>& names);

// ---- Stand-ins -----------------------------------------------------------------------

// Stands for one QObject, which it follows through a QPointer: when the object is
// destroyed, so is its stand-in. The stand-in of a window (or of an object without
// parent) owns the stand-ins of every object under it.
class TQtObject : public TComponent {
 public:
  using inherited = TComponent;
  static TClass StaticClass();
  ~TQtObject() override;
  // The class of the object's meta-object, or one just below it that adds the object's
  // dynamic properties.
  TClass ClassType() const override;
  // None once the object is gone.
  QObject* Object() const { return Object_.data(); }
  QWidget* Widget() const;  // the object when it is a live widget, else none
  // The object that a property's accessor shows a Qt value through (a TFont for a QFont,
  // a TStringList for a QStringList, ...): one for each accessor, made on first use.
  TPersistent* HeldObject(const TPropAccess* key,
                          const std::function<std::unique_ptr<TPersistent>()>& make);

  // Only QtStandIn and SyncQtTree make stand-ins and name them: their source alone can
  // make a key, so that no object gets two stand-ins.
  struct TKey;
  TQtObject(const TKey& key, TComponent* owner, QObject* object);
  // The names given under this root, made on first use.
  TQtNames& Names(const TKey& key);
  // Follows the object's dynamic properties: a new set of names makes a new class.
  void ReadDynamicProperties();

 private:

  QPointer<QObject> Object_;
  const QObject* Key_;  // in the table of stand-ins, also once the object is gone
  TClass Class_;
  QMetaObject::Connection Tie_;
  // A class per set of dynamic property names seen; the old ones stay, as rows of a
  // snapshot may still point at their records.
  std::vector<std::unique_ptr<TMetaClass>> Dynamic_;
  std::vector<QByteArray> DynamicNames_;
  std::vector<std::pair<const TPropAccess*, std::unique_ptr<TPersistent>>> Held_;
  std::unique_ptr<TQtNames> Names_;  // a root's: the names given under it
};

// The stand-in of object, with its window's stand-in and those of every object under that
// window made or brought up to date; none for none. A widget of one of our own controls
// has no stand-in: ask ControlAt for it.
TQtObject* QtStandIn(QObject* object);
// The stand-in made before for object, without making any; none when there is none.
TQtObject* FindQtStandIn(const QObject* object);
// Makes stand-ins for the objects that came under root's object since it was made.
void SyncQtTree(TQtObject* root);
// The stand-in of a window or of an object without parent: it lists itself and what it
// owns, as a form does.
bool IsQtRoot(const TComponent* component);
// Ends every stand-in (at the end of the program).
void FreeQtStandIns();

// The number of connections of the signal that prop publishes, as Qt counts them for
// the stand-in's object; -1 when prop is no signal of a Qt object or the object is gone.
int QtSignalConnections(TObject* obj, PPropInfo prop);

// ---- Picking and outlining (Picking.cpp) ---------------------------------------------

// While picking, a plain Qt widget under the mouse is framed too, and a click hands its
// stand-in to this handler of owner (the last one registered wins). Removed with
// TApplication::RemovePickHandler(owner), after TApplication::AddPickHandler(owner, ...).
void AddQtPickHandler(const TObject* owner, std::function<void(TComponent*)> handler);
// The stand-in framed now while picking over a plain Qt widget; none otherwise.
TQtObject* QtPickTarget();
// Outlines the stand-in's widget for ms milliseconds; nothing unless it is showing.
void OutlineQtObject(TQtObject* standIn, int ms = 1500);
