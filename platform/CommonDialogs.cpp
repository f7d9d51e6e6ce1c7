// The common dialogs on Qt's own (non-native) font and file dialogs. A dialog runs as a
// widget inside a platform form, so that ShowModal's loop (and not Qt's window modality)
// keeps the other windows waiting, and tests reach it through the form.
//
// Sections: type information | hosting | TFontDialog | filters | picture preview |
// TOpenDialog | publishing.
#include "platform/CommonDialogs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <climits>
#include <cstdlib>
#include <functional>

#include "platform/AccessibleQt.h"
#include "platform/ControlsQt.h"
#include "platform/Forms.h"
#include "platform/GraphicsQt.h"
#include "platform/Published.h"
#include "platform/QtBridgeQt.h"

// ---- Type information -----------------------------------------------------------------

DEFINE_ENUM_TYPEINFO(TFontDialogOption, fdApplyButton, "fdAnsiOnly", "fdTrueTypeOnly",
                     "fdEffects", "fdFixedPitchOnly", "fdForceFontExist", "fdNoFaceSel",
                     "fdNoOEMFonts", "fdNoSimulations", "fdNoSizeSel", "fdNoStyleSel",
                     "fdNoVectorFonts", "fdShowHelp", "fdWysiwyg", "fdLimitSize",
                     "fdScalableOnly", "fdApplyButton")
DEFINE_SET_TYPEINFO(TFontDialogOptions)
DEFINE_ENUM_TYPEINFO(TOpenOption, ofEnableSizing, "ofReadOnly", "ofOverwritePrompt",
                     "ofHideReadOnly", "ofNoChangeDir", "ofShowHelp", "ofNoValidate",
                     "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist",
                     "ofFileMustExist", "ofCreatePrompt", "ofShareAware", "ofNoReadOnlyReturn",
                     "ofNoTestFileCreate", "ofNoNetworkButton", "ofNoLongNames",
                     "ofOldStyleDialog", "ofNoDereferenceLinks", "ofEnableIncludeNotify",
                     "ofEnableSizing")
DEFINE_SET_TYPEINFO(TOpenOptions)

static_assert(static_cast<int>(fdEffects) == 2 && static_cast<int>(fdForceFontExist) == 4);
static_assert(static_cast<int>(ofHideReadOnly) == 2 && static_cast<int>(ofFileMustExist) == 9);

// ---- Hosting --------------------------------------------------------------------------

namespace {

// A Qt dialog as a control filling its form: its own buttons end the form's modal loop.
class TDialogPane final : public TWinControl {
 public:
  TDialogPane(TCustomForm* form, QDialog* dialog) : TWinControl(form, TOwnWidget{}) {
    dialog->setWindowFlags(Qt::Widget);
    TControlPrivate::SetWidget(this, dialog);
    SetParent(form);
    SetAlign(alClient);
    QObject::connect(dialog, &QDialog::finished, dialog, [form, this](int result) {
      if (form->ComponentState().Contains(csDestroying)) return;
      Guard(this, [&] { form->SetModalResult(result == QDialog::Accepted ? mrOk : mrCancel); });
    });
  }
};

// Runs dialog (taken over) in a new form captioned caption. When the user confirms,
// confirmed runs while the dialog still exists. OnShow and OnClose of owner bracket it.
bool RunHosted(TCommonDialog& owner, QDialog* dialog, const String& caption,
               const std::function<void()>& confirmed) {
  std::unique_ptr<TForm> form(new TForm(nullptr));
  form->SetBorderStyle(bsDialog);
  form->SetBorderIcons(TBorderIcons{biSystemMenu});
  form->SetPosition(poScreenCenter);
  form->SetCaption(caption);
  new TDialogPane(form.get(), dialog);
  // The form names the dialog inside it; Qt's lists of fonts and styles have no name of
  // their own but the label above them.
  dialog->setAccessibleName(ToQString(caption));
  Accessible::NameByBuddies(dialog);
  const QSize hint = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
  form->SetClientSize(hint.width(), hint.height());
  if (owner.OnShow) owner.OnShow(&owner);
  bool ok = false;
  try {
    ok = form->ShowModal() == mrOk;
    if (ok) confirmed();
  } catch (...) {
    if (owner.OnClose) owner.OnClose(&owner);
    throw;
  }
  if (owner.OnClose) owner.OnClose(&owner);
  return ok;
}

}  // namespace

// ---- TFontDialog ----------------------------------------------------------------------

namespace {

struct TNamedColor {
  TColor Color;
  const char* Name;
};
// What the colour list offers, as a font dialog always has.
constexpr TNamedColor FontColors[] = {
    {clBlack, "Black"},   {clMaroon, "Maroon"}, {clGreen, "Green"},     {clOlive, "Olive"},
    {clNavy, "Navy"},     {clPurple, "Purple"}, {clTeal, "Teal"},       {clGray, "Gray"},
    {clSilver, "Silver"}, {clRed, "Red"},       {clLime, "Lime"},       {clYellow, "Yellow"},
    {clBlue, "Blue"},     {clFuchsia, "Fuchsia"}, {clAqua, "Aqua"},     {clWhite, "White"},
};

QIcon Swatch(TColor color) {
  QPixmap pixmap(24, 12);
  pixmap.fill(ToQColor(color));
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  p.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
  return QIcon(pixmap);
}

// The group of effects (strike-out, underline) of Qt's font dialog: the box that holds
// the check boxes.
QGroupBox* EffectsGroup(QFontDialog* dialog) {
  for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
    if (!group->findChildren<QCheckBox*>().isEmpty()) return group;
  return nullptr;
}

// Adds the colour list to the effects: the standard colours, and the font's own colour
// (by its name) when it is none of them.
QComboBox* AddColorList(QFontDialog* dialog, QGroupBox* effects, TColor current) {
  auto* combo = new QComboBox;
  combo->setObjectName("fontColorCombo");
  bool found = false;
  for (const TNamedColor& c : FontColors) {
    combo->addItem(Swatch(c.Color), c.Name, static_cast<int>(c.Color));
    found = found || c.Color == current;
  }
  if (!found) combo->addItem(Swatch(current), ToQString(ColorToString(current)), static_cast<int>(current));
  combo->setCurrentIndex(combo->findData(static_cast<int>(current)));
  auto* label = new QLabel(QApplication::translate("TFontDialog", "&Color:"));
  label->setBuddy(combo);
  if (QLayout* layout = effects->layout()) {
    layout->addWidget(label);
    layout->addWidget(combo);
  } else {
    auto* box = new QVBoxLayout(effects);
    box->addWidget(label);
    box->addWidget(combo);
  }
  // The sample shows the colour too.
  if (auto* sample = dialog->findChild<QWidget*>("qt_fontDialog_sampleEdit")) {
    const auto paint = [sample, combo] {
      QPalette pal = sample->palette();
      pal.setColor(QPalette::Text, ToQColor(static_cast<TColor>(combo->currentData().toInt())));
      sample->setPalette(pal);
    };
    paint();
    QObject::connect(combo, &QComboBox::currentIndexChanged, sample, paint);
  }
  return combo;
}

// The family's style that shows the font best (Qt's dialog looks for the style by name and
// takes the family's first style when the name is not there): italic as asked, the weight
// nearest, and of normal width.
QString StyleFor(const QFont& font) {
  const QString family = font.families().value(0, font.family());
  const int weight = font.weight();
  QString best;
  int bestScore = INT_MAX;
  for (const QString& style : QFontDatabase::styles(family)) {
    // Oblique counts as italic (QFontDatabase::italic knows only italic proper).
    const QFont candidate = QFontDatabase::font(family, style, 12);
    int score = std::abs(candidate.weight() - weight);
    if (candidate.italic() != font.italic()) score += 10000;
    for (const char* odd : {"Condensed", "Expanded", "Narrow", "Wide", "Extended"})
      if (style.contains(QLatin1String(odd), Qt::CaseInsensitive)) score += 1000;
    if (score < bestScore || (score == bestScore && style.size() < best.size())) {
      best = style;
      bestScore = score;
    }
  }
  return best;
}

// A family as the font list names it, without the foundry ("C059 [UKWN]" is "C059").
QString FamilyOnly(QString family) {
  const qsizetype bracket = family.lastIndexOf(" [");
  if (bracket > 0 && family.endsWith(']')) family.truncate(bracket);
  return family;
}

}  // namespace

TFontDialog::TFontDialog(TComponent* owner) : TCommonDialog(owner), Font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

void TFontDialog::SetFont(TFont* value) {
  if (value) Font_->Assign(value);
}

bool TFontDialog::Execute() {
  auto* dialog = new QFontDialog;
  dialog->setOption(QFontDialog::DontUseNativeDialog);
  if (Options_.Contains(fdFixedPitchOnly)) dialog->setOption(QFontDialog::MonospacedFonts);
  if (Options_.Contains(fdScalableOnly) || Options_.Contains(fdTrueTypeOnly))
    dialog->setOption(QFontDialog::ScalableFonts);
  QFont start = ToQFont(*Font_);
  start.setPointSize(std::max(1, static_cast<int>(Font_->Size())));
  start.setStyleName(StyleFor(start));
  dialog->setCurrentFont(start);

  // Qt labels the list of sizes by nothing (its label names the size field above it): the
  // one list of the dialog's own that a screen reader would find nameless.
  Accessible::NameByBuddies(dialog);
  for (QAbstractItemView* list : dialog->findChildren<QAbstractItemView*>())
    if (list->window() == dialog && list->accessibleName().isEmpty() &&
        QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name).isEmpty())
      list->setAccessibleName(QApplication::translate("TFontDialog", "Size"));

  QComboBox* colors = nullptr;
  if (QGroupBox* effects = EffectsGroup(dialog)) {
    if (Options_.Contains(fdEffects)) colors = AddColorList(dialog, effects, Font_->Color());
    else effects->hide();
  }

  return RunHosted(*this, dialog, "Font", [&] {
    const QFont chosen = dialog->currentFont();
    TFont result;
    result.Assign(Font_.get());
    AssignQFont(result, chosen);
    const QString listed = chosen.families().value(0, chosen.family());
    const QString family = FamilyOnly(listed);
    if (result.Name() == FromQString(listed)) result.SetName(FromQString(family));
    // A face that is not installed stays only when the user may keep such a face.
    if (Options_.Contains(fdForceFontExist) && !FontFaceExists(result.Name()))
      result.SetName(FromQString(family));
    TFontStyles style = result.Style();
    if (!Options_.Contains(fdEffects)) {
      // The effects were not offered: they stay as they were.
      style.Exclude(fsUnderline).Exclude(fsStrikeOut);
      style = style + (Font_->Style() * TFontStyles{fsUnderline, fsStrikeOut});
      result.SetStyle(style);
    }
    if (colors) result.SetColor(static_cast<TColor>(colors->currentData().toInt()));
    Font_->Assign(&result);
  });
}

// ---- Filters --------------------------------------------------------------------------

namespace {

// A mask that matches whatever the case of the letters: "*.ICO" becomes "*.[iI][cC][oO]".
QString CaseFreeMask(const QString& mask) {
  QString out;
  bool inClass = false;
  for (const QChar ch : mask) {
    if (inClass) {
      out += ch;
      if (ch == ']') inClass = false;
    } else if (ch == '[') {
      out += ch;
      inClass = true;
    } else if (ch.isLetter() && ch.toLower() != ch.toUpper()) {
      out += '[';
      out += ch.toLower();
      out += ch.toUpper();
      out += ']';
    } else {
      out += ch;
    }
  }
  return out;
}

// "Desc|*.a;*.b|..." as Qt's name filters: "Desc (*.[aA] *.[bB])"; Qt shows only "Desc".
QStringList NameFilters(const String& filter) {
  const QStringList parts = ToQString(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString masks = i + 1 < parts.size() ? parts[i + 1] : QString();
    if (description.isEmpty() && masks.trimmed().isEmpty()) continue;
    QStringList patterns;
    for (const QString& m : masks.split(';', Qt::SkipEmptyParts)) patterns << CaseFreeMask(m.trimmed());
    if (patterns.isEmpty()) patterns << "*";
    out << QStringLiteral("%1 (%2)").arg(description.isEmpty() ? patterns.join(' ') : description,
                                         patterns.join(' '));
  }
  return out;
}

// ---- Picture preview ------------------------------------------------------------------

constexpr int PreviewSize = 160;

// Shows the selected file as a picture read by the platform's registered formats, with
// its size above it; "(None)" for anything that is no picture.
class TPicturePreview final : public QFrame {
 public:
  TPicturePreview() {
    setObjectName("picturePreview");
    setAccessibleName(QApplication::translate("TOpenPictureDialog", "Preview"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    Size_ = new QLabel(QApplication::translate("TOpenPictureDialog", "(None)"));
    Size_->setObjectName("picturePreviewSize");
    Size_->setAlignment(Qt::AlignCenter);
    Image_ = new QLabel;
    Image_->setObjectName("picturePreviewImage");
    Image_->setFixedSize(PreviewSize, PreviewSize);
    Image_->setAlignment(Qt::AlignCenter);
    layout->addWidget(Size_);
    layout->addWidget(Image_);
    layout->addStretch();
  }

  void Show(const QString& path) {
    QImage image;
    if (QFileInfo(path).isFile()) {
      try {
        TPicture picture;
        picture.LoadFromFile(FromQString(path));
        image = GraphicImage(picture.Graphic());
      } catch (const Exception&) {
        image = QImage();  // not a picture that the platform reads
      }
    }
    if (image.isNull()) {
      Size_->setText(QApplication::translate("TOpenPictureDialog", "(None)"));
      Image_->clear();
      return;
    }
    Size_->setText(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
    if (image.width() > PreviewSize || image.height() > PreviewSize)
      image = image.scaled(PreviewSize, PreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image_->setPixmap(QPixmap::fromImage(image));
  }

 private:
  QLabel* Size_;
  QLabel* Image_;
};

// Refuses, without a message box, to confirm a name that does not exist when it must.
class TFileDialogWidget final : public QFileDialog {
 public:
  bool MustExist = false;

  void accept() override {
    if (MustExist) {
      const QStringList files = selectedFiles();
      for (const QString& f : files) {
        if (!QFileInfo::exists(f)) {
          QApplication::beep();
          return;
        }
      }
    }
    QFileDialog::accept();
  }
};

}  // namespace

// ---- TOpenDialog ----------------------------------------------------------------------

TOpenDialog::TOpenDialog(TComponent* owner) : TCommonDialog(owner), Files_(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

TStrings* TOpenDialog::Files() const { return Files_.get(); }

bool TOpenDialog::Execute() {
  auto* dialog = new TFileDialogWidget;
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->MustExist = Options_.Contains(ofFileMustExist);
  // A single name is checked by accept() above: Qt's own check would also refuse an
  // existing file that the filter hides, which the user may type.
  if (Options_.Contains(ofAllowMultiSelect)) dialog->setFileMode(QFileDialog::ExistingFiles);
  else dialog->setFileMode(QFileDialog::AnyFile);
  if (!DefaultExt_.empty()) dialog->setDefaultSuffix(ToQString(DefaultExt_));

  const QStringList filters = NameFilters(Filter_);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    const int index = FilterIndex_ >= 1 && FilterIndex_ <= filters.size() ? FilterIndex_ - 1 : 0;
    dialog->selectNameFilter(filters[index]);
  }
  QString dir = ToQString(InitialDir_);
  const QFileInfo start(ToQString(FileName_));
  if (dir.isEmpty() && !FileName_.empty() && start.isAbsolute()) dir = start.absolutePath();
  dialog->setDirectory(dir.isEmpty() ? QDir::currentPath() : dir);
  if (!FileName_.empty()) dialog->selectFile(start.isAbsolute() ? start.fileName() : start.filePath());

  if (PicturePreview_) {
    auto* preview = new TPicturePreview;
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
      grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    else if (dialog->layout())
      dialog->layout()->addWidget(preview);
    QObject::connect(dialog, &QFileDialog::currentChanged, preview, [this, preview](const QString& path) {
      Guard(this, [&] { preview->Show(path); });
    });
  }

  return RunHosted(*this, dialog, Title_.empty() ? String("Open") : Title_, [&] {
    const QStringList chosen = dialog->selectedFiles();
    Files_->Clear();
    for (const QString& f : chosen) Files_->Add(FromQString(QDir::toNativeSeparators(f)));
    FileName_ = chosen.isEmpty() ? String() : FromQString(QDir::toNativeSeparators(chosen.first()));
    const qsizetype used = filters.indexOf(dialog->selectedNameFilter());
    if (used >= 0) FilterIndex_ = static_cast<int32_t>(used + 1);
  });
}

// ---- Publishing -----------------------------------------------------------------------

PUBLISH(TCommonDialog) {}

PUBLISH(TFontDialog) {
  c.Property("Ctl3D", &TFontDialog::Ctl3D, &TFontDialog::SetCtl3D);
  c.Property("Font", &TFontDialog::Font, &TFontDialog::SetFont);
  c.Property<THelpContext>("HelpContext", &TFontDialog::HelpContext, &TFontDialog::SetHelpContext);
  c.Property("MaxFontSize", &TFontDialog::MaxFontSize, &TFontDialog::SetMaxFontSize);
  c.Property("MinFontSize", &TFontDialog::MinFontSize, &TFontDialog::SetMinFontSize);
  c.Property("Options", &TFontDialog::Options, &TFontDialog::SetOptions);
  c.Event<TNotifyEvent>("OnClose", &TFontDialog::OnClose);
  c.Event<TNotifyEvent>("OnShow", &TFontDialog::OnShow);
}

PUBLISH(TOpenDialog) {
  c.Property("Ctl3D", &TOpenDialog::Ctl3D, &TOpenDialog::SetCtl3D);
  c.Property("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
  c.Property("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName);
  c.Property("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter);
  c.Property("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex);
  c.Property<THelpContext>("HelpContext", &TOpenDialog::HelpContext, &TOpenDialog::SetHelpContext);
  c.Property("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
  c.Property("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions);
  c.Property("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle);
  c.Event<TNotifyEvent>("OnClose", &TOpenDialog::OnClose);
  c.Event<TNotifyEvent>("OnShow", &TOpenDialog::OnShow);
}
