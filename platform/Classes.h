// The component model: objects with class information, persistent objects, components
// with owners and names, string lists, collections, sets, event closures, form
// descriptions and names of integer values; the unit start-up list comes with it.
//
// Sections: TObject | sets | events | TPersistent | TComponent | TStrings | TCollection |
// form descriptions.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/SysUtils.h"
#include "platform/TypInfo.h"
#include "platform/Units.h"

// Put in the body of every class that publishes itself; the source defines the class's
// information with PUBLISH(Class) { ... } (platform/Published.h).
#define DECLARE_CLASS(Class, Base)                                   \
 public:                                                             \
  using inherited = Base;                                            \
  static TClass StaticClass();                                       \
  TClass ClassType() const override { return Class::StaticClass(); } \
                                                                     \
 private:

// ---- TObject -------------------------------------------------------------------------

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static TClass StaticClass();
  virtual TClass ClassType() const { return StaticClass(); }
  const String& ClassName() const;
  PTypeInfo ClassInfo() const;
  bool InheritsFrom(TClass cls) const;
  template <class T>
  bool Is() const {
    return InheritsFrom(T::StaticClass());
  }
};

PPropInfo GetPropInfo(const TObject* obj, std::string_view name);  // of obj's class; none if absent

// Class-typed properties: the type information of T* is T's class information.
template <class T>
struct TypeOf<T*, std::enable_if_t<std::is_base_of_v<TObject, T>>> {
  static PTypeInfo Info() { return T::StaticClass()->ClassInfo(); }
};

// ---- Sets ----------------------------------------------------------------------------

// A set over an enumeration with ordinals 0..31: member i is bit i.
template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> members) {
    for (E m : members) Include(m);
  }
  static constexpr TSet FromBits(uint32_t bits) {
    TSet s;
    s.Bits_ = bits;
    return s;
  }
  constexpr uint32_t Bits() const { return Bits_; }
  constexpr bool Contains(E m) const { return (Bits_ >> static_cast<unsigned>(m)) & 1u; }
  constexpr TSet& Include(E m) {
    Bits_ |= 1u << static_cast<unsigned>(m);
    return *this;
  }
  constexpr TSet& Exclude(E m) {
    Bits_ &= ~(1u << static_cast<unsigned>(m));
    return *this;
  }
  constexpr bool Empty() const { return Bits_ == 0; }
  constexpr TSet operator+(TSet o) const { return FromBits(Bits_ | o.Bits_); }
  constexpr TSet operator-(TSet o) const { return FromBits(Bits_ & ~o.Bits_); }
  constexpr TSet operator*(TSet o) const { return FromBits(Bits_ & o.Bits_); }
  constexpr bool operator==(const TSet&) const = default;

 private:
  uint32_t Bits_ = 0;
};

// ---- Events --------------------------------------------------------------------------

// An event: a handler bound to an object, or nothing. Each event type of the platform is
// a struct deriving from TEvent<signature>, so that its type name survives. A control has
// a dozen events and most stay unassigned: an event is one pointer, to its binding when
// it has one.
template <class Sig>
class TEvent;

template <class R, class... A>
class TEvent<R(A...)> {
 public:
  using Function = std::function<R(A...)>;
  TEvent() = default;
  // Binds a method of an object (what a form description or a host's code does).
  template <class C>
  TEvent(C* obj, R (C::*method)(A...))
      : TEvent(Function([obj, method](A... a) -> R { return (obj->*method)(a...); }), obj) {}
  // Binds any callable; data may name the object it belongs to.
  TEvent(Function fn, TObject* data = nullptr) { Assign({&AssignedByCode, data}, std::move(fn)); }
  TEvent(const TEvent& other) { *this = other; }
  TEvent(TEvent&&) noexcept = default;
  TEvent& operator=(const TEvent& other) {
    if (this != &other) Bound_ = other.Bound_ ? std::make_unique<Binding>(*other.Bound_) : nullptr;
    return *this;
  }
  TEvent& operator=(TEvent&&) noexcept = default;

  explicit operator bool() const { return Bound_ != nullptr; }
  // Raises std::bad_function_call when nothing is bound.
  R operator()(A... a) const {
    if (!Bound_) throw std::bad_function_call();
    return Bound_->Fn(a...);
  }
  const TMethod& Method() const { return Bound_ ? Bound_->Method : Unbound().Method; }
  const Function& Handler() const { return Bound_ ? Bound_->Fn : Unbound().Fn; }
  void Assign(const TMethod& method, Function fn) {
    if (fn)
      Bound_ = std::make_unique<Binding>(Binding{std::move(fn), method});
    else
      Bound_.reset();
  }
  void Clear() { Bound_.reset(); }

 private:
  struct Binding {
    Function Fn;
    TMethod Method;
  };
  static const Binding& Unbound() {
    static const Binding none{};
    return none;
  }
  static inline const char AssignedByCode = 0;
  std::unique_ptr<Binding> Bound_;
};

// ---- TPersistent ---------------------------------------------------------------------

class TPersistent : public TObject {
  DECLARE_CLASS(TPersistent, TObject)
 public:
  // Copies source into this object; raises EConvertError "Cannot assign a %s to a %s"
  // when neither side knows how.
  virtual void Assign(TPersistent* source);
  // The form reader hands over the bytes of a "Data = { hex }" value written for this
  // object (pictures, glyphs, icons); the default raises EReadError
  // "%s cannot read binary data".
  virtual void ReadData(const std::vector<uint8_t>& data);

 protected:
  // Called by Assign on the source: copy this object into dest, or fail.
  virtual void AssignTo(TPersistent* dest);
};

// ---- TComponent ----------------------------------------------------------------------

enum TComponentStateFlag : uint8_t { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;
enum TOperation : uint8_t { opInsert, opRemove };

class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// The code of Class's own Notification, for HearsOfSiblings to compare an object's with
// (a GNU extension; elsewhere nothing, and every component hears of its siblings).
#if defined(__GNUC__) && !defined(__clang__)
#define OWN_NOTIFICATION(Class) reinterpret_cast<const void*>(&Class::Notification)
#else
#define OWN_NOTIFICATION(Class) nullptr
#endif

class TComponent : public TPersistent {
  DECLARE_CLASS(TComponent, TPersistent)
 public:
  explicit TComponent(TComponent* owner);
  // Every delete of a component runs BeforeDestruction before the first destructor, while
  // the whole object still stands; then the destructors run.
  static void operator delete(TComponent* component, std::destroying_delete_t);
  // Leaves the handle table. A component that no delete frees (one on the stack) runs
  // TComponent's BeforeDestruction here instead.
  ~TComponent() override;

  TComponent* Owner() const { return Owner_; }
  int ComponentCount() const { return static_cast<int>(Components_.size()); }
  TComponent* Components(int index) const;  // raises for a bad index
  int ComponentIndex() const;               // position in the owner's list, -1 without owner
  // The owned component of that name, letter case ignored; none for an empty name.
  TComponent* FindComponent(std::string_view name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  const String& Name() const { return Name_; }
  // Raises EComponentError "'%s' is not a valid component name" or
  // "A component named %s already exists" (case ignored among the owner's components).
  virtual void SetName(const String& name);
  int32_t Tag() const { return Tag_; }
  void SetTag(int32_t tag) { Tag_ = tag; }

  TComponentState ComponentState() const { return State_; }
  void SetDesigning(bool on);
  // The form reader brackets a read with these; Loaded runs once reading is complete.
  void BeginLoading() { State_.Include(csLoading).Include(csReading); }
  void EndReading() { State_.Exclude(csReading); }
  // Takes a failed read back: undo destroys what the read made while only the first kept
  // owned components (those from before the read) hear of each end, as the others all
  // go; then the loading state ends without Loaded.
  void UndoRead(size_t kept, const std::function<void()>& undo);
  virtual void Loaded();
  // The form reader calls this with the object that a nested object stands inside of in
  // the description (controls take it as their parent, menu items as their parent item).
  virtual void SetParentComponent(TComponent* parent);
  // The object that this one stands inside of in a description (a control's parent, a
  // menu item's parent item or menu); none by default.
  virtual TComponent* GetParentComponent() const { return nullptr; }

  // Asks to be told (Notification with opRemove) when other is destroyed; mutual.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

  // A number that this component got when it was created, never given again; 0 is none.
  int32_t ComponentHandle() const { return Handle_; }
  // The live component with that handle, or none.
  static TComponent* FindByHandle(int32_t handle);

 protected:
  // Passes the end of a component on to the owned components (an owner tells each of its
  // components of a sibling's end). Inline: a form of a hundred thousand calls it on each
  // of them for every one that goes, and most own nothing.
  virtual void Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component && !Components_.empty()) TellOwned(component);
  }
  // Whether this component may act on hearing of a sibling's end while it owns nothing.
  // An owner asks each of its components once, on the first end it would tell it of, and
  // from then on skips those that say no without touching them: a form of a hundred
  // thousand would otherwise read every one of them for every one that goes. Only the
  // class whose Notification an object runs may say no: its override keeps no reference
  // that a FreeNotification does not guard. Hence a descendant that overrides
  // Notification hears its siblings without saying anything.
  virtual bool HearsOfSiblings() const;
  // Whether the Notification that this object runs is the one given (OWN_NOTIFICATION of
  // a class): false where the compiler cannot tell.
  bool NotificationIs(const void* own) const;
  void SetState(TComponentStateFlag flag, bool on);
  // Sets csDestroying, tells every component that asked for a free notification (last
  // asked first), destroys the owned components (last first) and leaves the owner; once.
  // Descendants that override it call it last.
  virtual void BeforeDestruction();

 private:
  void TellOwned(TComponent* component);
  // The owner is told that this component, which may have been found deaf to its
  // siblings, now owns something to pass their news on to.
  void MayHearAgain(TComponent* component);
  // Forms own tens of thousands of components: names are found through a hash of the
  // owned components by name, and free-notification links are dropped without a search.
  struct TNameIndex;
  class TLinks;
  // First, beside the class pointer: lists of a large form's components read these with
  // it, and each component lies far from the next.
  String Name_;
  int32_t Handle_ = 0;
  int32_t Tag_ = 0;
  TComponent* Owner_ = nullptr;
  std::vector<TComponent*> Components_;
  std::vector<uint8_t> Deaf_;  // by Components_'s index: found not to hear of its siblings
  std::unique_ptr<TNameIndex> Names_;     // the named owned components; made on first need
  std::unique_ptr<TLinks> FreeNotifies_;  // made on first need
  TComponentState State_;
  bool DestroyBegun_ = false;
};

template <class T>
concept ComponentClass = std::derived_from<T, TComponent>;

// A reference to a component that answers none once the component is destroyed: it keeps
// the handle and finds the component in the table of live components on every use.
template <class T>
class TComponentRef {
 public:
  TComponentRef() = default;
  TComponentRef(T* component) : Handle_(component ? component->ComponentHandle() : 0) {}
  T* Get() const { return static_cast<T*>(TComponent::FindByHandle(Handle_)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True while the component that this refers to lives and is c.
  bool Is(const T* c) const { return c && Get() == c; }
  int32_t Handle() const { return Handle_; }

 private:
  int32_t Handle_ = 0;
};

// ---- TStrings ------------------------------------------------------------------------

// A list of strings, each with an object paired to it. Descendants store the strings.
class TStrings : public TPersistent {
  DECLARE_CLASS(TStrings, TPersistent)
 public:
  virtual int Count() const = 0;
  virtual String Get(int index) const = 0;
  virtual void Put(int index, const String& s);
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* obj);
  virtual void Insert(int index, const String& s) = 0;
  virtual void InsertObject(int index, const String& s, TObject* obj);
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual int Add(const String& s);
  virtual int AddObject(const String& s, TObject* obj);
  void AddStrings(const TStrings& other);
  // First index whose text equals s, letter case ignored; -1 when absent.
  virtual int IndexOf(const String& s) const;
  int IndexOfObject(const TObject* obj) const;
  String operator[](int index) const { return Get(index); }
  // Lines joined, each followed by "\n"; setting splits at "\n" (a "\r" before it dropped).
  String Text() const;
  void SetText(const String& text);
  // Clears, then adds every string of source with its object.
  void Assign(TPersistent* source) override;
  bool Equals(const TStrings& other) const;
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}

 protected:
  void CheckIndex(int index, int count) const;  // raises "List index out of bounds (%d)"
};

enum TDuplicates : uint8_t { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
  DECLARE_CLASS(TStringList, TStrings)
 public:
  TStringList() = default;
  int Count() const override { return static_cast<int>(Items_.size()); }
  String Get(int index) const override;
  void Put(int index, const String& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* obj) override;
  void Insert(int index, const String& s) override;
  void InsertObject(int index, const String& s, TObject* obj) override;
  void Delete(int index) override;
  void Clear() override;
  int AddObject(const String& s, TObject* obj) override;
  int IndexOf(const String& s) const override;
  // While on, the list is kept in text order, letter case ignored; switching on re-sorts.
  bool Sorted() const { return Sorted_; }
  void SetSorted(bool on);
  TDuplicates Duplicates() const { return Duplicates_; }
  void SetDuplicates(TDuplicates d) { Duplicates_ = d; }
  void Sort();
  // Sorted lists: the index where s is or would go; true when it is there.
  bool Find(const String& s, int& index) const;
  TEvent<void(TObject*)> OnChange;

 private:
  struct Item {
    String Text;
    TObject* Object = nullptr;
  };
  void Changed();
  std::vector<Item> Items_;
  bool Sorted_ = false;
  TDuplicates Duplicates_ = dupIgnore;
};

// ---- TCollection ---------------------------------------------------------------------

class TCollection;

class TCollectionItem : public TPersistent {
  DECLARE_CLASS(TCollectionItem, TPersistent)
 public:
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;
  TCollection* Collection() const { return Collection_; }
  // Moves the item to the end of another collection (none: out of every collection);
  // each collection whose list changed is told.
  void SetCollection(TCollection* value);
  int Index() const;

 protected:
  // Tells the collection that something shown changed (the owner may redraw).
  void Changed();

 private:
  TCollection* Collection_ = nullptr;
};

// An owned list of items of one class; the form reader fills it from "< item ... end >".
class TCollection : public TPersistent {
  DECLARE_CLASS(TCollection, TPersistent)
 public:
  explicit TCollection(TClass itemClass);
  ~TCollection() override;
  TClass ItemClass() const { return ItemClass_; }
  int Count() const { return static_cast<int>(Items_.size()); }
  TCollectionItem* Items(int index) const;
  TCollectionItem* Add();  // a new item of ItemClass, appended
  void Clear();
  void Delete(int index);
  void Assign(TPersistent* source) override;
  // Told after items were added, removed or changed; owners refresh what they show.
  std::function<void(TCollectionItem*)> OnUpdate;

 protected:
  // Creates one item of ItemClass; the default uses the class's registered factory.
  virtual TCollectionItem* CreateItem();

 private:
  friend class TCollectionItem;  // items join and leave the list
  void Update(TCollectionItem* item);
  TClass ItemClass_;
  std::vector<TCollectionItem*> Items_;
};

// ---- Form descriptions ---------------------------------------------------------------

class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// Registers a form description compiled into the program (done by the build for every
// *.dfm file); it is found later by the class name of its root object.
bool RegisterFormResource(const char* text);
// The compiled-in description whose root object is of that class, or none.
const String* FindFormResource(std::string_view className);

// Reads a description into root, whose class must have the description's class name or
// descend from a class of that name. Root gets the description's name when it has none.
// Each nested object is created with root as owner (whatever its nesting), named, handed
// to SetParentComponent with the object it is nested in (root included) and stored into
// root's published field of the same name; properties are set in the order written.
// References to components are resolved once the whole text is read; handlers bind to
// root's published methods. Then Loaded runs on every created component in creation
// order, and on root last. Errors raise EReadError "Line N: ..." (an error of a setter
// gets its line put in front); the components created by the failed read are destroyed
// again, and root's fields and references that held them are cleared; root keeps the
// other values that were set. Re-entrant: a component created or loaded here may read
// another description; an error of that inner read passes out as it is.
void ReadComponentText(TComponent* root, const String& text);
// Reads a description over a root that already holds its components, as the changes that
// an inspector copies are read over the form's own description: a nested object whose
// name root already owns gets the properties written for it (set as code sets them, with
// no loading state and no Loaded; its parent stays) and must be of the written class or
// descend from it; any other nested object is created as ReadComponentText creates it.
// Root keeps its name and is not loaded again. Errors as ReadComponentText.
void ReadComponentTextOver(TComponent* root, const String& text);
// Reads the compiled-in description of root's class (raises EReadError when there is none).
void ReadComponentRes(TComponent* root);

// Names for the values of a named integer type (clBtnFace of TColor, crHourGlass of
// TCursor) that descriptions may write instead of numbers. The unit that defines the type
// registers its lookup once (e.g. from a static initialiser); the last registration for a
// type name wins.
using TIdentToInt = bool (*)(const String& ident, int32_t& value);
bool RegisterIntegerIdents(PTypeInfo type, TIdentToInt lookup);
TIdentToInt FindIntegerIdents(PTypeInfo type);  // none when the type has no names

// Receives the names of a name table one at a time (colour and cursor pick lists).
using TGetStrProc = std::function<void(const String&)>;

// A table of such names, and the two lookups over it that every named type shares.
struct TIdentMapEntry {
  int32_t Value;
  const char* Name;
};
bool IntToIdent(int32_t value, String& ident, std::span<const TIdentMapEntry> map);
bool IdentToInt(const String& ident, int32_t& value,
                std::span<const TIdentMapEntry> map);  // case ignored
