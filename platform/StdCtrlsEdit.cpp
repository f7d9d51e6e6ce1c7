// Edit boxes and memos on Qt: QLineEdit behind the edit box, QPlainTextEdit behind the
// memo, with the selection, case, password and length rules of the classic controls.
//
// Sections: edit widgets | TCustomEdit | TEdit | memo lines | TMemo | publishing.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <climits>

#include "platform/AccessibleNotifyQt.h"
#include "platform/ControlsQt.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"
#include "platform/StdCtrls.h"
#include "platform/StdCtrlsQt.h"

// ---- Edit widgets ---------------------------------------------------------------------

namespace {

// Draws a chosen character in place of each character of a password.
class TPasswordStyle : public QProxyStyle {
 public:
  explicit TPasswordStyle(QChar ch) : Char_(ch) {}
  // Answers two hints itself and passes the others to the base style. The mask character goes back
  // as its UTF-16 code, which is the form QLineEdit expects.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return Char_.unicode();
    // No delay: a typed character is masked at once, even where the platform's style would show it
    // for a moment.
    if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

 private:
  QChar Char_;
};

// Forces the letter case of everything that enters the line, typed, pasted or set.
class TCaseValidator : public QValidator {
 public:
  explicit TCaseValidator(QObject* parent) : QValidator(parent) {}
  // Governs only what enters from now on; TEdit::SetCharCase converts the text already there.
  TEditCharCase Case = ecNormal;
  // Rewrites the input in place and accepts it, so the validator never blocks an edit: with
  // ecUpperCase, typing b after "A" gives "AB".
  State validate(QString& input, int&) const override {
    if (Case == ecUpperCase)
      input = input.toUpper();
    else if (Case == ecLowerCase)
      input = input.toLower();
    return Acceptable;
  }
};

// A remembered caret and selection. Start stays -1 when nothing was selected, and then only Cursor
// counts; Valid tells a remembered state from an empty slot.
struct TSelection {
  bool Valid = false;
  int Start = -1;
  int Length = 0;
  int Cursor = 0;
};

}  // namespace

class TEditWidget : public QLineEdit {
 public:
  // Set by TEdit's constructor and cleared by its destructor. The focus handlers test it after
  // Qt's own handling, so a widget without its TEdit behaves as a plain QLineEdit.
  TEdit* Edit = nullptr;
  // The selection that focus-out took away (Qt drops it), given back on focus-in; code
  // that changes the text or the selection meanwhile makes it void.
  TSelection Kept;

 protected:
  // Decides what is selected when the focus arrives. The state is read before the base handler
  // runs, because Qt may select the whole text there, for example on Tab.
  void focusInEvent(QFocusEvent* e) override {
    const TSelection now = Current();
    const TSelection kept = Kept;
    // Emptied on every focus-in, a mouse click included, so a kept selection is used at most once.
    Kept = {};
    QLineEdit::focusInEvent(e);
    if (!Edit) return;
    const auto reason = e->reason();
    if (reason == Qt::MouseFocusReason) return;  // the click places the caret
    // Coming back to the window or closing a popup is no new entry into the box: the earlier
    // selection returns, even with AutoSelect on.
    const bool keyboard = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (Edit->AutoSelect() && keyboard)
      selectAll();
    else
      Restore(kept.Valid ? kept : now);
  }
  // Reads the selection first, since the base handler may drop it. With HideSelection it waits in
  // Kept for the next focus-in; otherwise it is put back at once.
  void focusOutEvent(QFocusEvent* e) override {
    const TSelection s = Current();
    QLineEdit::focusOutEvent(e);
    if (!Edit) return;
    if (Edit->HideSelection())
      Kept = s;
    else
      Restore(s);  // shown while the focus is elsewhere
  }

 private:
  TSelection Current() const {
    TSelection s;
    s.Valid = true;
    s.Cursor = cursorPosition();
    if (hasSelectedText()) {
      s.Start = selectionStart();
      s.Length = static_cast<int>(selectedText().size());
    }
    return s;
  }
  // Puts back a caret or a selection. One that no longer fits the text is ignored as a whole, not
  // shortened.
  void Restore(const TSelection& s) {
    if (s.Start < 0) {
      if (s.Cursor <= text().size()) setCursorPosition(s.Cursor);
      return;
    }
    // Example: Start 2, Length 3. With Cursor 2 the call is setSelection(5, -3), which leaves the
    // caret at 2; with Cursor 5 it is setSelection(2, 3), which leaves it at 5. Shift+arrow then
    // goes on from the right end.
    if (s.Start + s.Length > text().size()) return;
    // The cursor sits where it was: at the start or at the end of the selection.
    if (s.Cursor == s.Start)
      setSelection(s.Start + s.Length, -s.Length);
    else
      setSelection(s.Start, s.Length);
  }
};

// Adds what QPlainTextEdit lacks: a length limit for typing and pasting, and Enter that can be
// left to the form. Without a Memo it acts as the plain Qt widget.
class TMemoWidget : public QPlainTextEdit {
 public:
  TMemo* Memo = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!Memo) return QPlainTextEdit::keyPressEvent(e);
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter) {
      const bool ctrl = e->modifiers() & Qt::ControlModifier;
      // A read-only memo gives up Enter even with Ctrl. An ignored key event travels on to the
      // parent widget.
      if (isReadOnly() || (!Memo->WantReturns() && !ctrl)) {
        e->ignore();  // on to the form's default button
        return;
      }
      // Shift+Enter would break the line inside the paragraph: every Enter starts a line.
      if (Fits(1)) textCursor().insertText(QStringLiteral("\n"));
      // Inserting through a copy of the cursor does not scroll the view, so the caret is brought
      // into sight here.
      ensureCursorVisible();
      // Accepted even when the limit kept the break out; otherwise a full memo would let Enter
      // press the default button.
      e->accept();
      return;
    }
    const QString text = e->text();
    // Only printable text is measured. Backspace, arrows and control shortcuts have no printable
    // text and reach Qt even when the memo is full.
    if (!isReadOnly() && !text.isEmpty() && text[0].isPrint() && !Fits(text.size())) {
      e->accept();  // the limit is reached: the character is dropped
      return;
    }
    QPlainTextEdit::keyPressEvent(e);
  }
  // Receives pasted and dropped content. Text over the limit is cut to what fits rather than
  // refused.
  void insertFromMimeData(const QMimeData* source) override {
    if (!Memo || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    QString text = source->text();
    // Runs before the cut, so each line break costs one character: "a\r\nb" becomes "a\nb" and
    // counts as 3.
    text.replace(QChar(0x2029), '\n').replace(QChar(0x2028), '\n').remove('\r');
    // Room is negative when the text is already longer than the limit; nothing is inserted then.
    if (Memo->MaxLength() > 0) text.truncate(std::max<qsizetype>(0, Room()));
    textCursor().insertText(text);
    ensureCursorVisible();
  }

 private:
  // Characters that may still be added in place of the selection.
  qsizetype Room() const {
    const QTextCursor c = textCursor();
    // A QTextDocument counts its final paragraph separator too, so an empty memo reports 1
    // character.
    const qsizetype length = document()->characterCount() - 1;
    // The selection is about to be replaced, so its length counts as free. Limit 10, text 9,
    // selection 4: 10 - (9 - 4) leaves room for 5. Only meaningful with a limit above 0, which the
    // callers check first.
    return Memo->MaxLength() - (length - (c.selectionEnd() - c.selectionStart()));
  }
  bool Fits(qsizetype added) const { return Memo->MaxLength() <= 0 || added <= Room(); }
};

// ---- TCustomEdit ----------------------------------------------------------------------

namespace {

// Null for a memo's widget and for no widget at all. The methods below try the line edit, then the
// memo, and leave the widget alone when neither matches.
QLineEdit* LineOf(QWidget* w) { return dynamic_cast<QLineEdit*>(w); }
// Code changed the text or the selection: what focus-out kept no longer applies.
void ForgetKept(QWidget* w) {
  if (auto* edit = dynamic_cast<TEditWidget*>(w)) edit->Kept = {};
}
QPlainTextEdit* MemoOf(QWidget* w) { return dynamic_cast<QPlainTextEdit*>(w); }

// Text changes made by code: they fire OnChange, but do not mark the control modified.
class TCodeChange {
 public:
  // Restores the old value instead of clearing the flag, so changes can nest: a SetText made
  // inside an OnChange handler does not end the outer one early.
  explicit TCodeChange(bool& flag) : Flag_(flag), Old_(flag) { Flag_ = true; }
  ~TCodeChange() { Flag_ = Old_; }

 private:
  bool& Flag_;
  bool Old_;
};

// One flag for all edit boxes and memos of the thread. Change() reads it to tell code from the
// user, as Qt's textChanged signal does not say which it was.
thread_local bool CodeChanging = false;

}  // namespace

// Makes no widget: the descendant's constructor creates one, hands it to SetWidget and then calls
// HookEditWidget, in that order.
TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner, TOwnWidget{}) {
  InstallDialogKeys();
  ControlStyle_.Exclude(csAcceptsControls);
}

TCustomEdit::~TCustomEdit() = default;

void TCustomEdit::HookEditWidget() {
  QWidget* widget = WidgetOf(this);
  SetTabStop(true);
  if (auto* line = LineOf(widget)) {
    // QLineEdit starts with a limit of 32767 characters, while MaxLength 0 has to mean no limit.
    line->setMaxLength(INT_MAX);
    // The widget is also the context object, so the connection ends when the widget is deleted.
    QObject::connect(line, &QLineEdit::textChanged, line,
                     [this] { Guard(this, [this] { Change(); }); });
  } else if (auto* memo = MemoOf(widget)) {
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                     [this] { Guard(this, [this] { Change(); }); });
  }
  ApplySelectionColours();
}

// The widget holds the only copy of the text; nothing is cached here. Breaks in a memo's text come
// back as a single \n.
String TCustomEdit::Text() const {
  if (auto* line = LineOf(WidgetOf(this))) return FromQString(line->text());
  if (auto* memo = MemoOf(WidgetOf(this))) return FromQString(memo->toPlainText());
  return TWinControl::Text();
}

// Text equal to the present one is not set again: OnChange stays silent and the caret stays where
// it is. A selection kept at focus-out is forgotten even then.
void TCustomEdit::SetText(const String& value) {
  ForgetKept(WidgetOf(this));
  QString text = ToQString(value);
  // Must stand before the widget is touched, because textChanged arrives during setText and
  // setPlainText.
  TCodeChange code(CodeChanging);
  if (auto* line = LineOf(WidgetOf(this))) {
    if (line->text() != text) line->setText(text);
  } else if (auto* memo = MemoOf(WidgetOf(this))) {
    // Line breaks written as CR LF (or a lone CR) are one break in the memo.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    // Compared after the breaks are unified, so "a\r\nb" counts as equal to a memo that holds
    // "a\nb".
    if (memo->toPlainText() != text) memo->setPlainText(text);
  }
}

void TCustomEdit::Change() {
  // Comes before the Quiet test: a user's change is recorded even when no event is fired. Changes
  // by code leave Modified as it was.
  if (!CodeChanging) Modified_ = true;
  if (Quiet()) return;
  if (OnChange) OnChange(this);
}

// Only stores the limit, with negative values taken as 0. TEdit passes it on to its widget; the
// memo's widget looks it up at each key and paste.
void TCustomEdit::SetMaxLength(int32_t value) {
  if (value < 0) value = 0;
  MaxLength_ = value;
}

void TCustomEdit::SetReadOnly(bool value) {
  const bool changed = value != ReadOnly_;
  ReadOnly_ = value;
  if (auto* line = LineOf(WidgetOf(this)))
    line->setReadOnly(value);
  else if (auto* memo = MemoOf(WidgetOf(this)))
    memo->setReadOnly(value);
  // Reported after the widget has its new state, and only for a real change.
  if (changed) Accessible::ReadOnlyChanged(this);
}

void TCustomEdit::SetBorderStyle(TFormBorderStyle value) {
  // Thrown before anything is stored, so a refused value leaves the control as it was.
  if (value > bsSingle) throw EInvalidOperation("Invalid border style for an edit box");
  BorderStyle_ = value;
  if (auto* line = LineOf(WidgetOf(this)))
    line->setFrame(value == bsSingle);
  else if (auto* memo = MemoOf(WidgetOf(this)))
    memo->setFrameShape(value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
  // Last, because TEdit works out its height from the new BorderStyle_.
  BorderStyleChanged();
}

void TCustomEdit::SetHideSelection(bool value) {
  HideSelection_ = value;
  ApplySelectionColours();
}

// The inactive colours are copies of active ones, so this must run again whenever the palette
// changes. It hides the selection of memos only; in an edit box the focus handlers do that.
void TCustomEdit::ApplySelectionColours() {
  QWidget* w = WidgetOf(this);
  if (!w) return;
  QPalette pal = w->palette();
  // An unfocused memo paints its selection with the inactive colours: make them the
  // plain text colours to hide it, or the active ones to show it.
  const bool hide = HideSelection_ && MemoOf(w);
  pal.setColor(QPalette::Inactive, QPalette::Highlight,
               hide ? pal.color(QPalette::Active, QPalette::Base)
                    : pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
               hide ? pal.color(QPalette::Active, QPalette::Text)
                    : pal.color(QPalette::Active, QPalette::HighlightedText));
  w->setPalette(pal);
}

void TCustomEdit::ColorChanged() {
  QWidget* w = WidgetOf(this);
  if (!w || Color() == clDefault) return;
  QPalette pal = w->palette();
  const QColor c = ToQColor(Color());
  // The Disabled group is left out, so a disabled control keeps its own background.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::Base, c);
    pal.setColor(group, QPalette::Window, c);
  }
  w->setPalette(pal);
  // After the new Base is in place, since a hidden selection is painted in that colour.
  ApplySelectionColours();
}

void TCustomEdit::FontChanged() {
  TWinControl::FontChanged();
  ApplySelectionColours();
}

// QLineEdit reports selectionStart as -1 without a selection, hence the caret position instead. A
// text cursor gives its position in that case by itself.
int TCustomEdit::SelStart() const {
  if (auto* line = LineOf(WidgetOf(this)))
    return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
  if (auto* memo = MemoOf(WidgetOf(this))) return memo->textCursor().selectionStart();
  return 0;
}

// Moves the caret and drops the selection, so set SelStart before SelLength: 2 and then 3 selects
// characters 2 to 5.
void TCustomEdit::SetSelStart(int value) {
  ForgetKept(WidgetOf(this));
  if (auto* line = LineOf(WidgetOf(this))) {
    line->setCursorPosition(value);
  } else if (auto* memo = MemoOf(WidgetOf(this))) {
    QTextCursor c = memo->textCursor();
    // The last valid position lies before the final separator: "abc" has a characterCount of 4, so
    // 10 becomes 3.
    c.setPosition(std::clamp(value, 0, memo->document()->characterCount() - 1));
    memo->setTextCursor(c);
  }
}

int TCustomEdit::SelLength() const {
  if (auto* line = LineOf(WidgetOf(this))) return static_cast<int>(line->selectedText().size());
  if (auto* memo = MemoOf(WidgetOf(this))) {
    const QTextCursor c = memo->textCursor();
    return c.selectionEnd() - c.selectionStart();
  }
  return 0;
}

// Keeps the start and moves the end; the caret lands at the end. A negative length counts as 0 and
// removes the selection.
void TCustomEdit::SetSelLength(int value) {
  ForgetKept(WidgetOf(this));
  const int start = SelStart();
  if (auto* line = LineOf(WidgetOf(this))) {
    line->setSelection(start, std::max(value, 0));
  } else if (auto* memo = MemoOf(WidgetOf(this))) {
    QTextCursor c = memo->textCursor();
    const int end =
        std::clamp(start + std::max(value, 0), 0, memo->document()->characterCount() - 1);
    // The first call moves anchor and position together; the second, with KeepAnchor, moves only
    // the position and so spans the selection.
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
  }
}

String TCustomEdit::SelText() const {
  if (auto* line = LineOf(WidgetOf(this))) return FromQString(line->selectedText());
  // QTextCursor separates paragraphs with U+2029 in selectedText; callers get \n, as from Text().
  if (auto* memo = MemoOf(WidgetOf(this)))
    return FromQString(memo->textCursor().selectedText().replace(QChar(0x2029), '\n'));
  return {};
}

// With nothing selected the text goes in at the caret. Counts as a change by code, so Modified
// stays as it is.
void TCustomEdit::SetSelText(const String& value) {
  ForgetKept(WidgetOf(this));
  TCodeChange code(CodeChanging);
  if (auto* line = LineOf(WidgetOf(this)))
    line->insert(ToQString(value));
  else if (auto* memo = MemoOf(WidgetOf(this)))
    memo->textCursor().insertText(ToQString(value));
}

void TCustomEdit::SelectAll() {
  ForgetKept(WidgetOf(this));
  if (auto* line = LineOf(WidgetOf(this)))
    line->selectAll();
  else if (auto* memo = MemoOf(WidgetOf(this)))
    memo->selectAll();
}

// ---- TEdit ----------------------------------------------------------------------------

struct TEdit::Impl {
  // QWidget::setStyle takes no ownership, so the style lives here and must be detached from the
  // widget before it is destroyed.
  std::unique_ptr<QProxyStyle> PasswordStyle;
  TCaseValidator* Validator = nullptr;  // owned by the widget
};

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner), D_(std::make_unique<Impl>()) {
  auto* w = new TEditWidget;
  w->Edit = this;
  // Created before SetWidget, and a child of the widget, which deletes it.
  D_->Validator = new TCaseValidator(w);
  w->setValidator(D_->Validator);
  TControlPrivate::SetWidget(this, w);
  HookEditWidget();
  // Needs the widget in place, as ColorChanged writes to its palette.
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

// Runs before D_ is destroyed, so the widget lets go of the password style while that still
// exists.
TEdit::~TEdit() {
  if (auto* w = dynamic_cast<TEditWidget*>(WidgetOf(this))) {
    w->Edit = nullptr;
    w->setStyle(nullptr);
  }
}

// Converts before the base compares: "abc" set on an upper-case box that holds "ABC" changes
// nothing and fires no OnChange.
void TEdit::SetText(const String& value) {
  String text = value;
  if (CharCase_ == ecUpperCase)
    text = UpperCase(text);
  else if (CharCase_ == ecLowerCase)
    text = LowerCase(text);
  TCustomEdit::SetText(text);
}

void TEdit::SetMaxLength(int32_t value) {
  TCustomEdit::SetMaxLength(value);
  // A lower limit makes Qt cut the text, "abcdef" at 4 to "abcd". That fires OnChange but is not
  // the user's doing.
  TCodeChange code(CodeChanging);
  if (auto* line = LineOf(WidgetOf(this)))
    line->setMaxLength(MaxLength_ > 0 ? MaxLength_ : INT_MAX);
}

void TEdit::SetPasswordChar(char value) {
  if (value == PasswordChar_) return;
  PasswordChar_ = value;
  auto* line = LineOf(WidgetOf(this));
  if (!line) return;
  if (!value) {
    line->setEchoMode(QLineEdit::Normal);
    // Detached first, destroyed on the next line; the other order would leave the widget with a
    // dangling style.
    line->setStyle(nullptr);
    D_->PasswordStyle.reset();
    return;
  }
  // Through unsigned char, so a character above 127 does not turn negative where char is signed:
  // 0xB7 becomes U+00B7.
  auto style = std::make_unique<TPasswordStyle>(QChar(static_cast<unsigned char>(value)));
  // The widget takes the new style before the move below destroys the old one.
  line->setStyle(style.get());
  D_->PasswordStyle = std::move(style);
  line->setEchoMode(QLineEdit::Password);
  line->update();
}

void TEdit::SetAutoSize(bool value) {
  if (value == AutoSize_) return;
  AutoSize_ = value;
  AdjustHeight();
}

// The validator handles later typing, SetText the present text. Going back to ecNormal does not
// restore the former letter case.
void TEdit::SetCharCase(TEditCharCase value) {
  if (value == CharCase_) return;
  CharCase_ = value;
  D_->Validator->Case = value;
  if (value != ecNormal) SetText(Text());
}

// Font height plus 8 with a border, plus 2 without: a font 13 high gives 21 or 15. Skipped while
// loading, when font and border may still change; Loaded makes up for it.
void TEdit::AdjustHeight() {
  if (!AutoSize_ || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying))
    return;
  const QFontMetrics fm(ToQFont(*Font()));
  SetHeight(fm.height() + (BorderStyle_ == bsSingle ? 8 : 2));
}

void TEdit::BorderStyleChanged() { AdjustHeight(); }

void TEdit::FontChanged() {
  TCustomEdit::FontChanged();
  if (D_) AdjustHeight();
}

void TEdit::Loaded() {
  TCustomEdit::Loaded();
  AdjustHeight();
}

// ---- Memo lines -----------------------------------------------------------------------

// The lines of a memo, read from and written to its document. The text of a list is its
// lines joined by line breaks, with one more break when the last line is empty; reading
// splits at the breaks and drops an empty piece after the last one. So every list, empty
// lines included, comes back as it went in. Between BeginUpdate and EndUpdate the lines
// are kept aside and written once.
class TMemoStrings : public TStrings {
  DECLARE_CLASS(TMemoStrings, TStrings)
 public:
  explicit TMemoStrings(TMemo* memo) : Memo_(memo) {}

  int Count() const override { return static_cast<int>(Read().size()); }
  String Get(int index) const override {
    const QStringList lines = Read();
    CheckIndex(index, static_cast<int>(lines.size()));
    return FromQString(lines[index]);
  }
  void Put(int index, const String& s) override {
    Change([&](QStringList& lines) {
      CheckIndex(index, static_cast<int>(lines.size()));
      lines[index] = ToQString(s);
    });
  }
  void Insert(int index, const String& s) override {
    Change([&](QStringList& lines) {
      // One more than the count, because inserting at the end is allowed: with 3 lines, index 3
      // appends.
      CheckIndex(index, static_cast<int>(lines.size()) + 1);
      lines.insert(index, ToQString(s));
    });
  }
  void Delete(int index) override {
    Change([&](QStringList& lines) {
      CheckIndex(index, static_cast<int>(lines.size()));
      lines.removeAt(index);
    });
  }
  void Clear() override {
    Change([](QStringList& lines) { lines.clear(); });
  }
  void BeginUpdate() override {
    if (Updates_++ == 0) Pending_ = Read();
  }
  void EndUpdate() override {
    // A call without a matching BeginUpdate is ignored, and in nested updates only the outermost
    // one writes.
    if (Updates_ == 0 || --Updates_ > 0) return;
    Write(Pending_);
  }

 private:
  QPlainTextEdit* Edit() const { return MemoOf(WidgetOf(Memo_)); }
  QStringList Read() const {
    if (Updates_ > 0) return Pending_;
    QPlainTextEdit* edit = Edit();
    if (!edit) return {};
    // Splitting gives at least one piece, so last() is valid; an empty memo gives one empty piece,
    // which is dropped, and has 0 lines.
    QStringList lines = edit->toPlainText().split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  void Write(const QStringList& lines) {
    QString text = lines.join('\n');
    // The lines "a" and "" join to "a\n", which would read back as "a" alone; the extra break
    // gives "a\n\n" and both return.
    if (!lines.isEmpty() && lines.last().isEmpty()) text += '\n';
    // By way of SetText, so OnChange fires only if the text differs, and Modified stays as it is.
    Memo_->SetText(FromQString(text));
  }
  template <class F>
  void Change(F&& f) {
    if (Updates_ > 0) return f(Pending_);
    QStringList lines = Read();
    f(lines);
    Write(lines);
  }
  TMemo* Memo_;
  QStringList Pending_;
  int Updates_ = 0;
};

PUBLISH(TMemoStrings) {}

// ---- TMemo ----------------------------------------------------------------------------

struct TMemo::Impl {
  std::unique_ptr<TMemoStrings> Lines;
};

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner), D_(std::make_unique<Impl>()) {
  D_->Lines = std::make_unique<TMemoStrings>(this);
  auto* w = new TMemoWidget;
  w->Memo = this;
  // These settings match the initial values of WordWrap_, WantTabs_ and ScrollBars_, whose setters
  // are not called here: change them together.
  w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  w->setTabChangesFocus(true);
  w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TControlPrivate::SetWidget(this, w);
  HookEditWidget();
  SetColor(clWindow);
  SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() {
  if (auto* w = dynamic_cast<TMemoWidget*>(WidgetOf(this))) w->Memo = nullptr;
}

TStrings* TMemo::Lines() const { return D_->Lines.get(); }

void TMemo::SetLines(TStrings* value) { D_->Lines->Assign(value); }

void TMemo::SetAlignment(TAlignment value) {
  Alignment_ = value;
  auto* memo = MemoOf(WidgetOf(this));
  // Starts from the present option, so its other settings, such as wrapping, survive.
  QTextOption option = memo->document()->defaultTextOption();
  option.setAlignment(HorizontalAlignment(value));
  memo->document()->setDefaultTextOption(option);
  memo->viewport()->update();
}

void TMemo::SetWordWrap(bool value) {
  WordWrap_ = value;
  MemoOf(WidgetOf(this))
      ->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetWantTabs(bool value) {
  WantTabs_ = value;
  // Qt's switch has the opposite sense: on, Tab leaves the memo.
  MemoOf(WidgetOf(this))->setTabChangesFocus(!value);
}

void TMemo::SetScrollBars(TScrollStyle value) {
  ScrollBars_ = value;
  auto* memo = MemoOf(WidgetOf(this));
  const bool vert = value == ssVertical || value == ssBoth;
  const bool horz = value == ssHorizontal || value == ssBoth;
  // Shown or hidden for good, not as the text requires.
  memo->setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  memo->setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// ---- Publishing -----------------------------------------------------------------------

namespace {

// What edit boxes and memos both publish.
template <class C>
void PublishEdit(TClassBuilder<C>& c) {
  // Names only. The accessors of BorderStyle, HideSelection, MaxLength, ReadOnly and OnChange are
  // declared for TCustomEdit below.
  c.Publish({"BorderStyle", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font",
             "HideSelection", "MaxLength", "ParentColor", "ParentCtl3D", "ParentFont",
             "ParentShowHint", "PopupMenu", "ReadOnly", "ShowHint", "TabOrder", "TabStop",
             "Visible"});
  c.Publish({"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
             "OnStartDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
             "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

}  // namespace

PUBLISH(TCustomEdit) {
  c.Declare<TBorderStyle>("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle);
  c.Declare("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection);
  // SetMaxLength is virtual, so this pointer reaches TEdit's override too.
  c.Declare("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength);
  c.Declare("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly);
  c.Declare("OnChange", &TCustomEdit::OnChange);
}

PUBLISH(TEdit) {
  PublishEdit(c);
  c.Property("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect);
  c.Property("AutoSize", &TEdit::AutoSize, &TEdit::SetAutoSize);
  c.Property("CharCase", &TEdit::CharCase, &TEdit::SetCharCase);
  c.Property("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar);
  c.Property<TCaption>("Text", &TEdit::Text, &TEdit::SetText);
}

PUBLISH(TMemo) {
  PublishEdit(c);
  c.Publish({"Align"});
  c.Property("Alignment", &TMemo::Alignment, &TMemo::SetAlignment);
  // The memo publishes its text as Lines, not as Text; reading gives the memo's own list,
  // assigning copies into it.
  c.Property("Lines", &TMemo::Lines, &TMemo::SetLines);
  c.Property("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars);
  c.Property("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns);
  c.Property("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs);
  c.Property("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap);
}
