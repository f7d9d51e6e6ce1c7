// Run-time classes made from Qt meta-objects: each readable, designable Q_PROPERTY becomes a
// published property whose accessor reads and writes through QMetaProperty, each signal a
// read-only event.
//
// Sections: reading and writing | families of Qt types | choosing a family | classes
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>

#include "platform/Graphics.h"
#include "platform/GraphicsQt.h"
#include "platform/Published.h"
#include "platform/QtObjectsQt.h"
#include "platform/QtMetaQt.h"

namespace {

// ---- Reading and writing -------------------------------------------------------------

// One property of a Qt class (or one dynamic property of an object): what every family
// shares. Writes go through QMetaProperty::write; a write it refuses raises EConvertError
// and the object keeps its value.
class TQtAccess : public TPropAccess {
 public:
  // A property of the class (prop), or a dynamic property of the object (dynamicName).
  TQtAccess(QMetaProperty prop, QByteArray dynamicName, QMetaType type)
      : Prop_(prop), Dynamic_(std::move(dynamicName)), Type_(type) {}
  bool Writable() const override { return Dynamic_.isEmpty() ? Prop_.isWritable() : true; }

 protected:
  TQtObject* StandIn(TObject* obj) const {
    auto* standIn = dynamic_cast<TQtObject*>(obj);
    if (!standIn) published::NotOfClass(Info, obj);
    return standIn;
  }
  QObject* Live(TObject* obj) const {
    QObject* object = StandIn(obj)->Object();
    if (!object)
      throw EConvertError(Format("The object that %s belonged to is gone", {Info->Name}));
    return object;
  }
  QVariant Read(TObject* obj) const {
    QObject* object = Live(obj);
    return Dynamic_.isEmpty() ? Prop_.read(object) : object->property(Dynamic_.constData());
  }
  // shown: the value as the user wrote it, for the message of a refused write.
  void Write(TObject* obj, QVariant value, const String& shown) const {
    QObject* object = Live(obj);
    if (!Writable()) throw EConvertError(Format("%s is read-only", {Info->Name}));
    if (!value.convert(Type_)) Refused(shown);
    if (!Dynamic_.isEmpty()) {
      object->setProperty(Dynamic_.constData(), value);
      return;
    }
    if (!Prop_.write(object, value)) Refused(shown);
  }
  [[noreturn]] void Refused(const String& shown) const {
    throw EConvertError(Format("%s refused the value '%s'", {Info->Name, shown}));
  }
  QMetaType Type() const { return Type_; }

 private:
  QMetaProperty Prop_;
  QByteArray Dynamic_;
  QMetaType Type_;
};

String Text(const QString& s) { return s.toStdString(); }
QString QText(const String& s) { return QString::fromStdString(s); }

// ---- Families of Qt types ------------------------------------------------------------

// Integers of 8, 16 and 32 bits, bool, char and QChar: 32-bit ordinals. A value beyond the
// C++ type's range is refused rather than cut to its low bits.
class TOrdAccess final : public TQtAccess {
 public:
  TOrdAccess(QMetaProperty p, QByteArray d, QMetaType t, PTypeInfo type)
      : TQtAccess(p, std::move(d), t), Range_(&type->Data) {}
  int32_t GetOrd(TObject* obj) const override {
    const QVariant v = Read(obj);
    switch (Type().id()) {
      case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
      case QMetaType::QChar:
        return v.value<QChar>().unicode();
      case QMetaType::Char:
        return static_cast<unsigned char>(v.value<char>());
      default:
        return v.toInt();
    }
  }
  void SetOrd(TObject* obj, int32_t value) const override {
    const String shown = IntToStr(value);
    switch (Type().id()) {
      case QMetaType::Bool:
        return Write(obj, QVariant(static_cast<uint8_t>(value) != 0), shown);
      case QMetaType::QChar:
        if (value < 0 || value > 0xFFFF) Refused(shown);
        return Write(obj, QVariant::fromValue(QChar(static_cast<char16_t>(value))), shown);
      case QMetaType::Char:
        if (value < 0 || value > 255) Refused(shown);
        return Write(obj, QVariant::fromValue(static_cast<char>(value)), shown);
      default:
        if (value < Range_->MinValue || value > Range_->MaxValue)
          throw EConvertError(Format("%s is out of range for %s (%s to %s)",
                                     {shown, Info->Name, IntToStr(Range_->MinValue),
                                      IntToStr(Range_->MaxValue)}));
        return Write(obj, QVariant(value), shown);
    }
  }

 private:
  const TTypeData* Range_;
};

// Integers that 32 bits do not hold (unsigned int and the 64-bit ones): decimal text,
// checked against the C++ type's range.
class TWideIntAccess final : public TQtAccess {
 public:
  using TQtAccess::TQtAccess;
  String GetStr(TObject* obj) const override {
    const QVariant v = Read(obj);
    return Unsigned() ? std::to_string(v.toULongLong()) : std::to_string(v.toLongLong());
  }
  void SetStr(TObject* obj, const String& value) const override {
    const String t = Trim(value);
    const char* end = t.data() + t.size();
    QVariant v;
    if (Unsigned()) {
      uint64_t u = 0;
      const auto r = std::from_chars(t.data(), end, u);
      const uint64_t max = Type().sizeOf() == 4 ? std::numeric_limits<uint32_t>::max()
                                                 : std::numeric_limits<uint64_t>::max();
      if (t.empty() || r.ec != std::errc() || r.ptr != end || u > max) NotValid(value);
      v = QVariant(static_cast<qulonglong>(u));
    } else {
      int64_t i = 0;
      const auto r = std::from_chars(t.data(), end, i);
      if (t.empty() || r.ec != std::errc() || r.ptr != end) NotValid(value);
      v = QVariant(static_cast<qlonglong>(i));
    }
    Write(obj, v, value);
  }

 private:
  bool Unsigned() const {
    const int id = Type().id();
    return id == QMetaType::UInt || id == QMetaType::ULong || id == QMetaType::ULongLong;
  }
  [[noreturn]] void NotValid(const String& value) const {
    throw EConvertError(Format("'%s' is not a valid %s value", {value, Info->PropType->Name}));
  }
};

// Q_ENUMs: the ordinal is the position of the value's key in the enumerator, so that
// values need not run 0, 1, 2; a value without a key reads as -1.
class TEnumAccess : public TQtAccess {
 public:
  TEnumAccess(QMetaProperty p, QMetaEnum e) : TQtAccess(p, {}, p.metaType()), Enum_(e) {}
  int32_t GetOrd(TObject* obj) const override {
    const int raw = RawOf(Read(obj));
    for (int i = 0; i < Enum_.keyCount(); ++i)
      if (Enum_.value(i) == raw) return i;
    return -1;
  }
  void SetOrd(TObject* obj, int32_t value) const override {
    if (value < 0 || value >= Enum_.keyCount()) Refused(IntToStr(value));
    Write(obj, OfRaw(Enum_.value(value)), Enum_.key(value));
  }

 protected:
  // The value of an enumeration or flags variant, whatever its width.
  static int RawOf(const QVariant& v) {
    int64_t raw = 0;
    const qsizetype size = std::min<qsizetype>(v.metaType().sizeOf(), sizeof raw);
    if (v.constData()) std::memcpy(&raw, v.constData(), static_cast<size_t>(size));
    if (size == 1) return static_cast<int8_t>(raw);
    if (size == 2) return static_cast<int16_t>(raw);
    return static_cast<int32_t>(raw);
  }
  QVariant OfRaw(int raw) const {
    QVariant v(Type());
    const qsizetype size = std::min<qsizetype>(Type().sizeOf(), sizeof raw);
    std::memcpy(v.data(), &raw, static_cast<size_t>(size));
    return v;
  }
  QMetaEnum Enum_;
};

// Q_FLAGs: a set whose member i is the i-th key that stands for one bit. Bits that no
// such key names are kept as they were.
class TFlagsAccess final : public TEnumAccess {
 public:
  TFlagsAccess(QMetaProperty p, QMetaEnum e, std::vector<int> bits)
      : TEnumAccess(p, e), Bits_(std::move(bits)) {
    for (int b : Bits_) Covered_ |= b;
  }
  int32_t GetOrd(TObject* obj) const override {
    const int raw = RawOf(Read(obj));
    uint32_t set = 0;
    for (size_t i = 0; i < Bits_.size(); ++i)
      if (raw & Bits_[i]) set |= 1u << i;
    return static_cast<int32_t>(set);
  }
  void SetOrd(TObject* obj, int32_t value) const override {
    int raw = RawOf(Read(obj)) & ~Covered_;
    for (size_t i = 0; i < Bits_.size(); ++i)
      if (static_cast<uint32_t>(value) & (1u << i)) raw |= Bits_[i];
    Write(obj, OfRaw(raw), Enum_.valueToKeys(raw).toStdString());
  }

 private:
  std::vector<int> Bits_;
  int Covered_ = 0;
};

class TFloatAccess final : public TQtAccess {
 public:
  using TQtAccess::TQtAccess;
  long double GetFloat(TObject* obj) const override { return Read(obj).toDouble(); }
  void SetFloat(TObject* obj, long double value) const override {
    const bool single = Type().id() == QMetaType::Float;
    published::CheckFloatRange(value, single ? ftSingle : ftDouble);
    const String shown = FloatToStr(value);
    if (single)
      Write(obj, QVariant(static_cast<float>(value)), shown);
    else
      Write(obj, QVariant(static_cast<double>(value)), shown);
  }
};

// QString as UTF-8 text; QByteArray byte for byte.
class TTextAccess final : public TQtAccess {
 public:
  using TQtAccess::TQtAccess;
  String GetStr(TObject* obj) const override {
    const QVariant v = Read(obj);
    if (Type().id() == QMetaType::QByteArray) {
      const QByteArray bytes = v.toByteArray();
      return String(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    return Text(v.toString());
  }
  void SetStr(TObject* obj, const String& value) const override {
    if (Type().id() == QMetaType::QByteArray)
      Write(obj, QVariant(QByteArray(value.data(), static_cast<qsizetype>(value.size()))), value);
    else
      Write(obj, QVariant(QText(value)), value);
  }
};

// QColor: a colour name where one fits, else its hexadecimal form.
class TColorAccess final : public TQtAccess {
 public:
  using TQtAccess::TQtAccess;
  String GetStr(TObject* obj) const override { return QtColorText(Read(obj).value<QColor>()); }
  void SetStr(TObject* obj, const String& value) const override {
    Write(obj, QVariant(QtColorOf(value, Info->PropType->Name)), value);
  }
};

// QPoint, QSize, QRect and their float forms, as texts.
class TGeometryAccess final : public TQtAccess {
 public:
  using TQtAccess::TQtAccess;
  String GetStr(TObject* obj) const override { return QtGeometryText(Read(obj)); }
  void SetStr(TObject* obj, const String& value) const override {
    Write(obj, QtGeometryOf(value, Type(), Info->PropType->Name), value);
  }
};

// Values that the dialog editors edit through an object of ours: the stand-in holds one
// per property, filled from the Qt value on each read; a change to it is written back.
class THeldAccess : public TQtAccess {
 public:
  using TQtAccess::TQtAccess;

 protected:
  template <class T>
  T* Held(TObject* obj) const {
    TQtObject* standIn = StandIn(obj);
    return static_cast<T*>(standIn->HeldObject(this, [this, standIn] {
      auto held = std::make_unique<T>();
      held->OnChange = TNotifyEvent(
          [this, standIn](TObject*) {
            if (!Filling_) Changed(standIn);
          },
          standIn);
      return held;
    }));
  }
  virtual void Changed(TQtObject* standIn) const = 0;
  // Set while the held object is filled from the Qt value, which is no change.
  mutable bool Filling_ = false;
  struct TFilling {
    explicit TFilling(const THeldAccess& a) : A(a) { A.Filling_ = true; }
    ~TFilling() { A.Filling_ = false; }
    const THeldAccess& A;
  };
};

class TFontAccess final : public THeldAccess {
 public:
  using THeldAccess::THeldAccess;
  TObject* GetObj(TObject* obj) const override {
    const QFont qfont = Read(obj).value<QFont>();
    auto* font = Held<TFont>(obj);
    const TFilling filling(*this);
    AssignQFont(*font, qfont);
    return font;
  }
  void SetObj(TObject* obj, TObject* value) const override {
    auto* font = dynamic_cast<TFont*>(value);
    if (!font) published::WrongClass(Info, value);
    Write(obj, QVariant(ToQFont(*font)), font->Name());
  }

 private:
  void Changed(TQtObject*) const override {}  // the font dialog stores through SetObj
};

class TStringsAccess final : public THeldAccess {
 public:
  using THeldAccess::THeldAccess;
  TObject* GetObj(TObject* obj) const override {
    const QStringList lines = Read(obj).toStringList();
    auto* list = Held<TStringList>(obj);
    const TFilling filling(*this);
    list->Clear();
    for (const QString& line : lines) list->Add(Text(line));
    return list;
  }
  void SetObj(TObject* obj, TObject* value) const override {
    auto* strings = dynamic_cast<TStrings*>(value);
    if (!strings) published::WrongClass(Info, value);
    Write(obj, QVariant(LinesOf(*strings)), "(" + String("TStrings") + ")");
  }

 private:
  static QStringList LinesOf(const TStrings& strings) {
    QStringList lines;
    for (int i = 0; i < strings.Count(); ++i) lines << QText(strings.Get(i));
    return lines;
  }
  void Changed(TQtObject* standIn) const override {
    auto* list = Held<TStringList>(standIn);
    Write(standIn, QVariant(LinesOf(*list)), "(TStrings)");
  }
};

// QIcon and QPixmap: a picture, loaded by the open-picture dialog.
class TPictureAccess final : public THeldAccess {
 public:
  using THeldAccess::THeldAccess;
  TObject* GetObj(TObject* obj) const override {
    const QVariant v = Read(obj);
    QImage image;
    if (Type().id() == QMetaType::QIcon) {
      const QIcon icon = v.value<QIcon>();
      QSize best;
      for (const QSize& s : icon.availableSizes())
        if (s.width() * s.height() > best.width() * best.height()) best = s;
      if (!icon.isNull()) image = icon.pixmap(best.isValid() ? best : QSize(32, 32)).toImage();
    } else {
      image = v.value<QPixmap>().toImage();
    }
    auto* picture = Held<TPicture>(obj);
    const TFilling filling(*this);
    if (image.isNull())
      picture->SetGraphic(nullptr);
    else
      SetGraphicImage(*picture->Bitmap(), image);
    return picture;
  }
  void SetObj(TObject* obj, TObject* value) const override {
    auto* picture = dynamic_cast<TPicture*>(value);
    if (!picture) published::WrongClass(Info, value);
    Store(StandIn(obj), *picture);
  }

 private:
  void Store(TQtObject* standIn, const TPicture& picture) const {
    const TGraphic* graphic = picture.Graphic();
    if (Type().id() == QMetaType::QIcon)
      Write(standIn, QVariant(ToQIcon(graphic)), "(TPicture)");
    else
      Write(standIn, QVariant(QPixmap::fromImage(GraphicImage(graphic))), "(TPicture)");
  }
  void Changed(TQtObject* standIn) const override { Store(standIn, *Held<TPicture>(standIn)); }
};

// Pointers to QObjects: the stand-in of the object held, among those made.
class TObjectAccess final : public TQtAccess {
 public:
  TObjectAccess(QMetaProperty p, const QMetaObject* pointee)
      : TQtAccess(p, {}, p.metaType()), Pointee_(pointee) {}
  TObject* GetObj(TObject* obj) const override {
    return FindQtStandIn(qvariant_cast<QObject*>(Read(obj)));
  }
  void SetObj(TObject* obj, TObject* value) const override {
    QObject* target = nullptr;
    if (value) {
      auto* standIn = dynamic_cast<TQtObject*>(value);
      target = standIn ? standIn->Object() : nullptr;
      if (!target || !target->metaObject()->inherits(Pointee_)) published::WrongClass(Info, value);
    }
    // A QObject-derived class has QObject first, so the pointer is the same for any of
    // them.
    Write(obj, QVariant(Type(), &target), value ? static_cast<TComponent*>(value)->Name() : "nil");
  }

 private:
  const QMetaObject* Pointee_;
};

// Any other type: shown as QVariant gives it as text, never written.
class TShownAccess final : public TQtAccess {
 public:
  using TQtAccess::TQtAccess;
  bool Writable() const override { return false; }
  String GetStr(TObject* obj) const override {
    const QVariant v = Read(obj);
    if (v.canConvert<QString>()) return Text(v.toString());
    return "(" + String(Type().name() ? Type().name() : "?") + ")";
  }
  void SetStr(TObject*, const String&) const override {
    throw EConvertError(Format("%s cannot be changed here", {Info->Name}));
  }
};

// ---- Choosing a family ---------------------------------------------------------------

PTypeInfo Keep(TTypeInfo info) { return new TTypeInfo(std::move(info)); }

PTypeInfo NamedInfo(TTypeKind kind, const char* name) {
  static auto* const infos = new std::map<std::pair<int, String>, PTypeInfo>;
  PTypeInfo& info = (*infos)[{kind, name}];
  if (!info) {
    TTypeInfo t;
    t.Kind = kind;
    t.Name = name;
    info = Keep(std::move(t));
  }
  return info;
}

String EnumTypeName(const QMetaEnum& e, bool flags) {
  const char* name = flags ? e.enumName() : e.name();
  return e.scope() ? String(e.scope()) + "::" + name : String(name);
}

// The enumeration of an enumerator's keys, or of its one-bit keys for flags.
PTypeInfo EnumInfo(const QMetaEnum& e, bool flags, std::vector<int>* bits) {
  static auto* const infos = new std::map<String, PTypeInfo>;
  const String name = EnumTypeName(e, flags) + (flags ? "#bits" : "");
  std::vector<int> found;
  int seen = 0;  // bits named so far: a second name for one (AlignLeading) is left out
  for (int i = 0; i < e.keyCount(); ++i) {
    const int v = e.value(i);
    if (!flags) {
      found.push_back(i);
    } else if (v > 0 && (v & (v - 1)) == 0 && !(seen & v)) {
      seen |= v;
      found.push_back(i);
    }
  }
  if (flags && found.size() > 32) found.resize(32);
  if (bits)
    for (int i : found) bits->push_back(e.value(i));
  PTypeInfo& info = (*infos)[name];
  if (!info) {
    TTypeInfo t;
    t.Kind = tkEnumeration;
    t.Name = EnumTypeName(e, flags);
    t.Data.OrdType = otSLong;
    t.Data.MinValue = 0;
    t.Data.MaxValue = static_cast<int32_t>(found.size()) - 1;
    for (int i : found) t.Data.NameList.emplace_back(e.key(i));
    info = Keep(std::move(t));
  }
  return info;
}

PTypeInfo FlagsInfo(const QMetaEnum& e, std::vector<int>& bits) {
  static auto* const infos = new std::map<String, PTypeInfo>;
  const PTypeInfo element = EnumInfo(e, true, &bits);
  PTypeInfo& info = (*infos)[EnumTypeName(e, false)];
  if (!info) {
    TTypeInfo t;
    t.Kind = tkSet;
    t.Name = EnumTypeName(e, false);
    t.Data.OrdType = otULong;
    t.Data.CompType = element;
    info = Keep(std::move(t));
  }
  return info;
}

PTypeInfo OrdinalInfo(int id) {
  switch (id) {
    case QMetaType::Bool:
      return TypeInfo<bool>();
    case QMetaType::Short:
      return TypeInfo<int16_t>();
    case QMetaType::UShort:
      return TypeInfo<uint16_t>();
    case QMetaType::SChar:
      return TypeInfo<int8_t>();
    case QMetaType::UChar:
      return TypeInfo<uint8_t>();
    case QMetaType::Char:
      return TypeInfo<char>();
    case QMetaType::QChar:
      return TypeInfo<char16_t>();
    case QMetaType::Int:
      return TypeInfo<int32_t>();
    default:
      return nullptr;
  }
}

// The type and accessor of a value of type t: of a property (prop) or of a dynamic
// property (dynamicName).
std::unique_ptr<TPropAccess> AccessFor(QMetaProperty prop, const QByteArray& dynamicName,
                                       QMetaType t, PTypeInfo& type) {
  const auto make = [&](auto* tag) -> std::unique_ptr<TPropAccess> {
    return std::make_unique<std::remove_pointer_t<decltype(tag)>>(prop, dynamicName, t);
  };
  const int id = t.id();
  if (PTypeInfo ordinal = OrdinalInfo(id)) {
    type = ordinal;
    return std::make_unique<TOrdAccess>(prop, dynamicName, t, ordinal);
  }
  switch (id) {
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      type = NamedInfo(tkLString, t.name());
      return make(static_cast<TWideIntAccess*>(nullptr));
    case QMetaType::Float:
      type = TypeInfo<float>();
      return make(static_cast<TFloatAccess*>(nullptr));
    case QMetaType::Double:
      type = TypeInfo<double>();
      return make(static_cast<TFloatAccess*>(nullptr));
    case QMetaType::QString:
      type = TypeInfo<String>();
      return make(static_cast<TTextAccess*>(nullptr));
    case QMetaType::QByteArray:
      type = NamedInfo(tkLString, "QByteArray");
      return make(static_cast<TTextAccess*>(nullptr));
    case QMetaType::QColor:
      // Named as our colours are, the row gets the colour list with its swatches.
      type = NamedInfo(tkLString, "TColor");
      return make(static_cast<TColorAccess*>(nullptr));
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
      type = NamedInfo(tkLString, t.name());
      return make(static_cast<TGeometryAccess*>(nullptr));
    case QMetaType::QFont:
      type = TypeInfo<TFont*>();
      return make(static_cast<TFontAccess*>(nullptr));
    case QMetaType::QStringList:
      type = TypeInfo<TStrings*>();
      return make(static_cast<TStringsAccess*>(nullptr));
    case QMetaType::QIcon:
    case QMetaType::QPixmap:
      type = TypeInfo<TPicture*>();
      return make(static_cast<TPictureAccess*>(nullptr));
    default:
      break;
  }
  if (dynamicName.isEmpty() && (t.flags() & QMetaType::PointerToQObject) && t.metaObject()) {
    type = QtMetaClass(t.metaObject())->ClassInfo();
    return std::make_unique<TObjectAccess>(prop, t.metaObject());
  }
  type = NamedInfo(tkLString, t.name() ? t.name() : "QVariant");
  return make(static_cast<TShownAccess*>(nullptr));
}

std::unique_ptr<TPropAccess> PropertyAccess(const QMetaProperty& prop, PTypeInfo& type) {
  if (prop.isEnumType()) {
    const QMetaEnum e = prop.enumerator();
    if (prop.isFlagType()) {
      std::vector<int> bits;
      type = FlagsInfo(e, bits);
      return std::make_unique<TFlagsAccess>(prop, e, std::move(bits));
    }
    type = EnumInfo(e, false, nullptr);
    return std::make_unique<TEnumAccess>(prop, e);
  }
  return AccessFor(prop, {}, prop.metaType(), type);
}

void AddRecord(TMetaClass& cls, String name, PTypeInfo type, std::unique_ptr<TPropAccess> access) {
  auto info = std::make_unique<TPropInfo>();
  info->PropType = type;
  info->Name = std::move(name);
  info->Declarer = &cls;
  info->Access = std::move(access);
  cls.AddProperty(std::move(info));
}

void FillQtClass(TMetaClass& cls, const QMetaObject* meta) {
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty prop = meta->property(i);
    if (!prop.isReadable() || !prop.isDesignable()) continue;
    PTypeInfo type = nullptr;
    std::unique_ptr<TPropAccess> access = PropertyAccess(prop, type);
    AddRecord(cls, prop.name(), type, std::move(access));
  }
  AddQtSignals(cls, meta);
}

}  // namespace

// ---- Classes -------------------------------------------------------------------------

TClass QtMetaClass(const QMetaObject* meta) {
  static auto* const classes = new std::unordered_map<const QMetaObject*, TMetaClass*>;
  if (!meta) return nullptr;
  if (const auto it = classes->find(meta); it != classes->end()) return it->second;
  const TClass parent = meta->superClass() ? QtMetaClass(meta->superClass()) : TQtObject::StaticClass();
  // Kept for the run, as the classes of our own are.
  auto* cls = new TMetaClass(meta->className(), parent, nullptr, nullptr);
  (*classes)[meta] = cls;
  FillQtClass(*cls, meta);
  return cls;
}

std::unique_ptr<TMetaClass> QtDynamicClass(TClass parent, const QObject* object,
                                           const std::vector<QByteArray>& names) {
  auto cls = std::make_unique<TMetaClass>(parent->ClassName(), parent, nullptr, nullptr);
  for (const QByteArray& name : names) {
    const QVariant value = object->property(name.constData());
    PTypeInfo type = nullptr;
    std::unique_ptr<TPropAccess> access = AccessFor({}, name, value.metaType(), type);
    AddRecord(*cls, name.toStdString(), type, std::move(access));
  }
  return cls;
}
