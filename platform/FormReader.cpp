// The form-description reader: text -> tokens -> tree -> live components, through the
// class registry and the type information. This file builds components from the tree
// (platform/FormReaderLexer.cpp and platform/FormReaderParser.cpp make the tree).
//
// Sections: builder | entry point.
#include <algorithm>
#include <map>

#include "platform/FormReaderLexer.h"
#include "platform/FormReaderParser.h"
#include "platform/TypInfo.h"

// ---- Builder -------------------------------------------------------------------------

namespace formreader {
namespace {

std::vector<String> SplitDots(const String& name) {
  std::vector<String> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = name.find('.', start);
    parts.push_back(name.substr(start, dot == String::npos ? String::npos : dot - start));
    if (dot == String::npos) return parts;
    start = dot + 1;
  }
}

// A value as a message shows it: strings as written, anything else quoted.
String Shown(const Value& v) {
  return v.Type == Value::vString ? v.Source() : "'" + v.Source() + "'";
}

// Decodes text that holds exactly one character: a single byte, or one UTF-8 sequence.
bool SingleChar(const String& s, int64_t& code) {
  if (s.empty()) {
    code = 0;  // '' stands for #0
    return true;
  }
  if (s.size() == 1) {
    code = static_cast<unsigned char>(s[0]);
    return true;
  }
  const TUtf8Char c = DecodeUtf8(s);
  if (c.Length != s.size()) return false;
  code = c.Code;
  return true;
}

// Builds the components of one description into a root. One instance per read, so reads
// may nest (a component created here can read a description of its own).
class Builder {
 public:
  // Over: root already holds its components (ReadComponentTextOver). The tree goes as it
  // is built: each object's nodes are freed once the object has them.
  Builder(TComponent* root, ObjectNode& tree, bool over) : Root_(root), Tree_(tree), Over_(over) {}

  void Build() {
    CheckRootClass();
    if (Root_->Name().empty() && !Tree_.Name.empty()) NameRoot();
    ApplyProps(Root_, Tree_.Props);
    BuildChildren(Tree_, Root_);
    ResolveReferences();
    if (!Over_) Root_->EndReading();
    for (const Created& c : Created_)
      if (TComponent* comp = c.Component.Get()) comp->EndReading();
    // Bottom-up: every created component is complete when the root hears Loaded.
    for (const Created& c : Created_)
      if (TComponent* comp = c.Component.Get()) AtLine(c.Line, [&] { comp->Loaded(); });
    if (!Over_) AtLine(Tree_.Line, [&] { Root_->Loaded(); });
  }

  // Leaves root as it was before the read, apart from the properties that were set: its
  // fields and references no longer name the components that are destroyed again.
  void Undo() noexcept {
    for (const TFieldEntry* f : Fields_) f->Set(Root_, nullptr);
    for (const Reference& r : RootReferences_) {
      try {
        if (GetObjectProp(r.Target, r.Prop) == r.Set) SetObjectProp(r.Target, r.Prop, nullptr);
      } catch (...) {
        // a setter that refuses nil keeps its value; the component goes all the same
      }
    }
    for (auto it = Created_.rbegin(); it != Created_.rend(); ++it) delete it->Component.Get();
    if (RootNamed_) {
      try {
        Root_->SetName("");
      } catch (...) {
      }
    }
  }

 private:
  struct Created {
    TComponentRef<TComponent> Component;
    int Line;
  };
  // A component reference, set once the whole description is read.
  struct Reference {
    TObject* Target;
    PPropInfo Prop;
    String Name;  // as written, possibly dotted
    int Line;
    TComponentRef<TComponent> Anchor;        // the component that Target belongs to
    std::vector<const TCollection*> Scopes;  // collections whose items Target lies in
    TComponent* Set = nullptr;               // what it was set to
  };

  // Runs f; an error of the platform that does not name a line yet gets this one.
  template <class F>
  static void AtLine(int line, F&& f) {
    try {
      f();
    } catch (const ELocatedReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail(line, e.Message);
    }
  }

  void CheckRootClass() const {
    for (TClass c = Root_->ClassType(); c; c = c->ClassParent())
      if (SameText(c->ClassName(), Tree_.ClassName)) return;
    Fail(Tree_.Line, Format("Cannot read a %s into a %s", {Tree_.ClassName, Root_->ClassName()}));
  }

  // A second form of one class gets a name of its own: Form1_1, Form1_2, ...
  void NameRoot() {
    String name = Tree_.Name;
    if (TComponent* owner = Root_->Owner())
      for (int i = 1; owner->FindComponent(name); ++i) name = Tree_.Name + "_" + IntToStr(i);
    AtLine(Tree_.Line, [&] { Root_->SetName(name); });
    RootNamed_ = true;
  }

  // Called once comp has the node's properties: its nodes go as soon as they are built.
  void BuildChildren(ObjectNode& node, TComponent* comp) {
    std::vector<Property>().swap(node.Props);
    for (ObjectNode& child : node.Children) CreateChild(child, comp);
    std::vector<ObjectNode>().swap(node.Children);
  }

  void CreateChild(ObjectNode& node, TComponent* parent) {
    if (Over_ && ApplyToExisting(node)) return;
    TComponent* comp = nullptr;
    AtLine(node.Line, [&] {
      TClass cls = FindClass(node.ClassName);
      if (!cls) Fail(node.Line, Format("Class %s not found", {node.ClassName}));
      if (!cls->InheritsFrom(TComponent::StaticClass()))
        Fail(node.Line, Format("Class %s is not a component class", {cls->ClassName()}));
      TObject* obj = cls->Create(Root_);
      comp = static_cast<TComponent*>(obj);
      Created_.push_back({comp, node.Line});
      comp->BeginLoading();
      if (!node.Name.empty()) comp->SetName(node.Name);
      comp->SetParentComponent(parent);
      if (!node.Name.empty()) StoreField(comp, node);
    });
    ApplyProps(comp, node.Props);
    BuildChildren(node, comp);
  }

  // Over an existing form: the component of that name takes the properties; false when
  // root has none of that name.
  bool ApplyToExisting(ObjectNode& node) {
    if (node.Name.empty()) return false;
    TComponent* comp = Root_->FindComponent(node.Name);
    if (!comp) return false;
    AtLine(node.Line, [&] {
      bool fits = false;
      for (TClass c = comp->ClassType(); c && !fits; c = c->ClassParent())
        fits = SameText(c->ClassName(), node.ClassName);
      if (!fits)
        Fail(node.Line, Format("%s is a %s, not a %s",
                               {comp->Name(), comp->ClassName(), node.ClassName}));
    });
    ApplyProps(comp, node.Props);
    BuildChildren(node, comp);
    return true;
  }

  void StoreField(TComponent* comp, const ObjectNode& node) {
    const TFieldEntry* field = Root_->ClassType()->FindField(node.Name);
    if (!field) return;
    if (!comp->InheritsFrom(field->FieldClass))
      Fail(node.Line, Format("Field %s of %s cannot hold a %s",
                             {field->Name, Root_->ClassName(), comp->ClassName()}));
    field->Set(Root_, comp);
    Fields_.push_back(field);
  }

  void ApplyProps(TComponent* comp, const std::vector<Property>& props) {
    Anchor_ = comp;
    Scopes_.clear();
    for (const Property& p : props) AtLine(p.Line, [&] { ApplyProp(comp, p); });
  }

  // Name may be dotted: every part but the last names an object-valued property.
  void ApplyProp(TObject* obj, const Property& p) {
    std::string_view last = p.Name;
    TObject* target = obj;
    for (size_t dot; (dot = last.find('.')) != std::string_view::npos; last.remove_prefix(dot + 1)) {
      PPropInfo prop = Lookup(target, last.substr(0, dot), p.Line);
      if (prop->PropType->Kind != tkClass)
        Fail(p.Line,
             Format("Property %s of %s is not an object", {prop->Name, target->ClassName()}));
      TObject* sub = GetObjectProp(target, prop);
      if (!sub)
        Fail(p.Line,
             Format("Property %s of %s holds no object", {prop->Name, target->ClassName()}));
      target = sub;
    }
    if (PPropInfo prop = target->ClassType()->FindProperty(last)) {
      SetValue(target, prop, p.Val);
    } else if (SameText(last, "Strings") && target->Is<TStrings>()) {
      ReadStrings(static_cast<TStrings*>(target), p.Val, p.Name);
    } else if (SameText(last, "Data") && target->Is<TPersistent>()) {
      if (p.Val.Type != Value::vBinary) Invalid(p.Val, p.Name);
      static_cast<TPersistent*>(target)->ReadData(p.Val.Bytes());
    } else {
      Lookup(target, last, p.Line);  // raises
    }
  }

  static PPropInfo Lookup(TObject* target, std::string_view name, int line) {
    PPropInfo prop = target->ClassType()->FindProperty(name);
    if (!prop)
      Fail(line, Format("Property %s does not exist in %s", {String(name), target->ClassName()}));
    return prop;
  }

  [[noreturn]] static void Invalid(const Value& v, const String& what) {
    Fail(v.Line, Format("Invalid property value %s for %s", {Shown(v), what}));
  }

  void SetValue(TObject* obj, PPropInfo prop, const Value& v) {
    switch (prop->PropType->Kind) {
      case tkInteger:
        return SetInteger(obj, prop, v);
      case tkChar:
      case tkWChar:
        return SetChar(obj, prop, v);
      case tkEnumeration: {
        const int n = v.Type == Value::vIdent ? GetEnumValue(prop->PropType, v.Text) : -1;
        if (n < 0) Invalid(v, prop->Name);
        SetOrdProp(obj, prop, n);
        return;
      }
      case tkSet:
        return SetSet(obj, prop, v);
      case tkFloat:
        if (v.Type != Value::vInteger && v.Type != Value::vFloat) Invalid(v, prop->Name);
        SetFloatProp(obj, prop, v.Float());
        return;
      case tkString:
      case tkLString:
      case tkWString:
        if (v.Type != Value::vString) Invalid(v, prop->Name);
        SetStrProp(obj, prop, v.Text);
        return;
      case tkClass:
        return SetObject(obj, prop, v);
      case tkMethod:
        return SetMethod(obj, prop, v);
      default:
        Fail(v.Line,
             Format("Property %s of type %s cannot be read", {prop->Name, prop->PropType->Name}));
    }
  }

  // A number, or an identifier that the type's own lookup knows (clRed, crHandPoint).
  static void SetInteger(TObject* obj, PPropInfo prop, const Value& v) {
    int64_t n = 0;
    if (v.Type == Value::vInteger) {
      n = v.Int;
    } else if (v.Type == Value::vIdent) {
      const TIdentToInt lookup = FindIntegerIdents(prop->PropType);
      int32_t value = 0;
      if (!lookup || !lookup(v.Text, value)) Invalid(v, prop->Name);
      n = value;
    } else {
      Invalid(v, prop->Name);
    }
    CheckRange(v, prop, n);
    SetOrdProp(obj, prop, static_cast<int32_t>(n));
  }

  // A character code, or a string of exactly one character.
  static void SetChar(TObject* obj, PPropInfo prop, const Value& v) {
    int64_t code = 0;
    if (v.Type == Value::vInteger)
      code = v.Int;
    else if (v.Type != Value::vString || !SingleChar(v.Text, code))
      Invalid(v, prop->Name);
    CheckRange(v, prop, code);
    SetOrdProp(obj, prop, static_cast<int32_t>(code));
  }

  static void SetSet(TObject* obj, PPropInfo prop, const Value& v) {
    if (v.Type != Value::vSet) Invalid(v, prop->Name);
    uint32_t bits = 0;
    for (const String& name : v.Names()) {
      const int n = GetEnumValue(prop->PropType->Data.CompType, name);
      if (n < 0 || n > 31)
        Fail(v.Line, Format("Invalid property value '%s' for %s", {name, prop->Name}));
      bits |= 1u << n;
    }
    SetOrdProp(obj, prop, static_cast<int32_t>(bits));
  }

  // nil at once; a component name once the whole description is read; a collection's items.
  void SetObject(TObject* obj, PPropInfo prop, const Value& v) {
    if (v.Type == Value::vIdent) {
      if (SameText(v.Text, "nil"))
        SetObjectProp(obj, prop, nullptr);
      else
        References_.push_back({obj, prop, v.Text, v.Line, Anchor_, Scopes_});
    } else if (v.Type == Value::vCollection) {
      ReadCollection(obj, prop, v);
    } else {
      Invalid(v, prop->Name);
    }
  }

  // A published method of the root, by name, or nil.
  void SetMethod(TObject* obj, PPropInfo prop, const Value& v) {
    if (v.Type != Value::vIdent) Invalid(v, prop->Name);
    if (SameText(v.Text, "nil")) {
      SetMethodProp(obj, prop, Root_, nullptr);
      return;
    }
    const TMethodEntry* method = Root_->ClassType()->FindMethod(v.Text);
    if (!method) Fail(v.Line, Format("Method %s not found in %s", {v.Text, Root_->ClassName()}));
    SetMethodProp(obj, prop, Root_, method);
  }

  static void CheckRange(const Value& v, PPropInfo prop, int64_t n) {
    const TTypeData& data = prop->PropType->Data;
    if (n < data.MinValue || n > data.MaxValue)
      Fail(v.Line,
           Format("Value %s is out of range for %s (%d..%d)",
                  {v.Source(), prop->Name, IntToStr(data.MinValue), IntToStr(data.MaxValue)}));
  }

  void ReadStrings(TStrings* strings, const Value& v, const String& what) {
    if (v.Type != Value::vList) Invalid(v, what);
    for (const Value& e : v.Elements())
      if (e.Type != Value::vString) Invalid(e, what);
    strings->BeginUpdate();
    try {
      strings->Clear();
      for (const Value& e : v.Elements()) strings->Add(e.Text);
    } catch (...) {
      strings->EndUpdate();
      throw;
    }
    strings->EndUpdate();
  }

  void ReadCollection(TObject* obj, PPropInfo prop, const Value& v) {
    TObject* held = GetObjectProp(obj, prop);
    auto* coll = dynamic_cast<TCollection*>(held);
    if (!coll) Invalid(v, prop->Name);
    // Pending references into the items about to go would dangle.
    References_.erase(std::remove_if(References_.begin(), References_.end(),
                                     [&](const Reference& r) {
                                       return std::find(r.Scopes.begin(), r.Scopes.end(), coll) !=
                                              r.Scopes.end();
                                     }),
                      References_.end());
    coll->Clear();
    const std::vector<const TCollection*> outer = Scopes_;
    Scopes_.push_back(coll);
    for (const Item& item : v.Items()) {
      TCollectionItem* it = coll->Add();
      for (const Property& p : item.Props) AtLine(p.Line, [&] { ApplyProp(it, p); });
    }
    Scopes_ = outer;
  }

  TComponent* FindReference(const String& name) const {
    const std::vector<String> path = SplitDots(name);
    TComponent* c = Root_->FindComponent(path[0]);
    if (!c && (SameText(path[0], Root_->Name()) || SameText(path[0], Tree_.Name))) c = Root_;
    for (size_t i = 1; c && i < path.size(); ++i) c = c->FindComponent(path[i]);
    return c;
  }

  void ResolveReferences() {
    for (const Reference& r : References_) {
      if (!r.Anchor) continue;  // its owner went away while reading
      AtLine(r.Line, [&] {
        TComponent* c = FindReference(r.Name);
        if (!c) Fail(r.Line, Format("Component %s not found for %s", {r.Name, r.Prop->Name}));
        SetObjectProp(r.Target, r.Prop, c);
        if (r.Anchor.Get() == Root_) {
          RootReferences_.push_back(r);
          RootReferences_.back().Set = c;
        }
      });
    }
  }

  TComponent* Root_;
  ObjectNode& Tree_;
  const bool Over_;
  bool RootNamed_ = false;
  std::vector<Created> Created_;
  std::vector<const TFieldEntry*> Fields_;
  std::vector<Reference> References_;
  std::vector<Reference> RootReferences_;   // set on root or its own objects
  TComponent* Anchor_ = nullptr;            // the component whose properties are being set
  std::vector<const TCollection*> Scopes_;  // collections being filled, outermost first
};

}  // namespace
}  // namespace formreader

// ---- Entry point ---------------------------------------------------------------------

void ReadComponentText(TComponent* root, const String& text) {
  if (!root) throw EReadError("No component to read into");
  // Syntax errors surface before anything is built.
  formreader::ObjectNode tree = formreader::Parse(text);
  formreader::Builder builder(root, tree, false);
  const auto kept = static_cast<size_t>(root->ComponentCount());
  root->BeginLoading();
  try {
    builder.Build();
  } catch (...) {
    // The components of the read go together: none hears of another's end (each tells
    // those that asked through free notification), which keeps the undo linear.
    root->UndoRead(kept, [&] { builder.Undo(); });
    throw;
  }
}

void ReadComponentTextOver(TComponent* root, const String& text) {
  if (!root) throw EReadError("No component to read into");
  formreader::ObjectNode tree = formreader::Parse(text);
  formreader::Builder builder(root, tree, true);
  try {
    builder.Build();
  } catch (...) {
    builder.Undo();
    throw;
  }
}

void ReadComponentRes(TComponent* root) {
  for (TClass c = root->ClassType(); c; c = c->ClassParent()) {
    if (const String* text = FindFormResource(c->ClassName())) {
      ReadComponentText(root, *text);
      return;
    }
  }
  throw EReadError(Format("Resource %s not found", {root->ClassName()}));
}
