// Common controls: the header with sizeable sections, pages with tabs, the status bar,
// the tree view and the animation control.
//
// Sections: enumerations | event types | THeaderControl | TPageControl, TTabSheet |
// TStatusBar | TTreeView | TAnimate.
//
// As everywhere, events report what the user does: writing a section width, switching
// the page, selecting or expanding a node from code fires nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Controls.h"

class THeaderControl;
class THeaderSection;
class TPageControl;
class TTabSheet;
class TTreeView;
class TTreeNode;
class TTreeNodes;
class TTreeViewPrivate;

// ---- Enumerations ---------------------------------------------------------------------

enum TSectionTrackState : uint8_t { tsTrackBegin, tsTrackMove, tsTrackEnd };
DECLARE_TYPEINFO(TSectionTrackState)
enum TStatusPanelBevel : uint8_t { pbNone, pbLowered, pbRaised };
DECLARE_TYPEINFO(TStatusPanelBevel)
enum TCommonAVI : uint8_t {
  aviNone,
  aviFindFolder,
  aviFindFile,
  aviFindComputer,
  aviCopyFiles,
  aviCopyFile,
  aviRecycleFile,
  aviEmptyRecycle,
  aviDeleteFile
};
DECLARE_TYPEINFO(TCommonAVI)

// ---- Event types ----------------------------------------------------------------------

struct TSectionNotifyEvent : TEvent<void(THeaderControl* HeaderControl, THeaderSection* Section)> {
  using TEvent::TEvent;
};
// While the user drags a section's edge; the handler may change Width.
struct TSectionTrackEvent : TEvent<void(THeaderControl* HeaderControl, THeaderSection* Section,
                                        int32_t& Width, TSectionTrackState State)> {
  using TEvent::TEvent;
};
// Before the user switches pages; AllowChange false keeps the page.
struct TTabChangingEvent : TEvent<void(TObject* Sender, bool& AllowChange)> {
  using TEvent::TEvent;
};
struct TTVChangedEvent : TEvent<void(TObject* Sender, TTreeNode* Node)> {
  using TEvent::TEvent;
};
struct TTVExpandedEvent : TEvent<void(TObject* Sender, TTreeNode* Node)> {
  using TEvent::TEvent;
};
DECLARE_TYPEINFO(TSectionNotifyEvent)
DECLARE_TYPEINFO(TSectionTrackEvent)
DECLARE_TYPEINFO(TTabChangingEvent)
DECLARE_TYPEINFO(TTVChangedEvent)
DECLARE_TYPEINFO(TTVExpandedEvent)

// ---- THeaderControl -------------------------------------------------------------------

class THeaderSection : public TCollectionItem {
  DECLARE_CLASS(THeaderSection, TCollectionItem)
 public:
  explicit THeaderSection(TCollection* collection);

  const String& Text() const { return Text_; }
  void SetText(const String& value);
  // Kept within MinWidth..MaxWidth. Writing it never fires the header's events.
  int32_t Width() const { return Width_; }
  void SetWidth(int32_t value);
  int32_t MinWidth() const { return MinWidth_; }
  void SetMinWidth(int32_t value);
  int32_t MaxWidth() const { return MaxWidth_; }
  void SetMaxWidth(int32_t value);
  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment value);
  bool AllowClick() const { return AllowClick_; }
  void SetAllowClick(bool value) { AllowClick_ = value; }
  // Left edge within the header (the widths of the sections before it), and right edge.
  int32_t Left() const;
  int32_t Right() const { return Left() + Width_; }
  void Assign(TPersistent* source) override;

 private:
  String Text_;
  int32_t Width_ = 50;
  int32_t MinWidth_ = 0;
  int32_t MaxWidth_ = 10000;
  TAlignment Alignment_ = taLeftJustify;
  bool AllowClick_ = true;
};

class THeaderSections : public TCollection {
  DECLARE_CLASS(THeaderSections, TCollection)
 public:
  explicit THeaderSections(THeaderControl* header);
  THeaderSection* Items(int index) const {
    return static_cast<THeaderSection*>(TCollection::Items(index));
  }
  THeaderSection* operator[](int index) const { return Items(index); }
  THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
  THeaderControl* Header() const { return Header_; }

 private:
  THeaderControl* Header_;
};

// A row of captioned sections; the user drags a section's right edge to resize it.
class THeaderControl : public TCustomControl {
  DECLARE_CLASS(THeaderControl, TCustomControl)
 public:
  explicit THeaderControl(TComponent* owner);
  ~THeaderControl() override;

  THeaderSections* Sections() const { return Sections_.get(); }
  void SetSections(THeaderSections* value);  // copies
  bool HotTrack() const { return HotTrack_; }
  void SetHotTrack(bool value);

  // The section whose right edge is within reach of x (the nearest), or none.
  THeaderSection* SectionEdgeAt(int x) const;
  THeaderSection* SectionAt(int x) const;

  TSectionNotifyEvent OnSectionClick;
  // Once per drag, at the release, when the dragged section's width changed.
  TSectionNotifyEvent OnSectionResize;
  TSectionTrackEvent OnSectionTrack;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void FontChanged() override;

 private:
  void UpdateCursor(int x);
  void SectionsChanged();
  std::unique_ptr<THeaderSections> Sections_;
  THeaderSection* Tracking_ = nullptr;  // the section whose edge is being dragged
  THeaderSection* Pressed_ = nullptr;   // the section pressed for a click
  THeaderSection* Hot_ = nullptr;       // under the pointer, for HotTrack
  int TrackStartX_ = 0;
  int32_t TrackStartWidth_ = 0;
  bool HotTrack_ = false;
  bool SplitCursor_ = false;
};

// ---- TPageControl, TTabSheet ----------------------------------------------------------

// One page of a page control: a container with a tab. Giving it a page control as parent
// (or nesting it in one in a form description) makes it a page.
class TTabSheet : public TWinControl {
  DECLARE_CLASS(TTabSheet, TWinControl)
 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  using TControl::Caption;
  using TControl::SetCaption;
  // The page control whose page it is: its parent, when that lists it among its pages.
  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* value);
  // Position among the pages; -1 without a page control.
  int32_t PageIndex() const;
  void SetPageIndex(int32_t value);
  // Index among the tabs that show, -1 when its tab is hidden.
  int32_t TabIndex() const;
  bool TabVisible() const { return TabVisible_; }
  void SetTabVisible(bool value);

  // Giving it a page control as parent makes it a page (a form description's nesting does).
  void SetParent(TWinControl* parent) override;
  // A page always lies at its page control's DisplayRect.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void TextChanged() override;

 private:
  bool TabVisible_ = true;
};

class TPageControl : public TCustomControl {
  DECLARE_CLASS(TPageControl, TCustomControl)
 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  int32_t PageCount() const { return static_cast<int32_t>(Pages_.size()); }
  TTabSheet* Pages(int32_t index) const;  // raises for a bad index
  // Setting shows that page and hides the others, without OnChanging/OnChange; a page of
  // another control raises.
  TTabSheet* ActivePage() const { return ActivePage_; }
  void SetActivePage(TTabSheet* page);
  int32_t ActivePageIndex() const;
  void SetActivePageIndex(int32_t index);
  // The next (or previous) page whose tab shows, after current; none when there is none.
  TTabSheet* FindNextPage(TTabSheet* current, bool forward) const;
  // Where the pages lie, in client coordinates: every page, shown or not, has this size.
  TRect DisplayRect() const;
  // The tab of a page that shows, in client coordinates; empty for a hidden tab.
  TRect TabRect(int32_t tabIndex) const;
  int32_t IndexOfTabAt(int x, int y) const;  // -1 when on no tab

  int16_t TabHeight() const { return TabHeight_; }  // 0: fits the font
  void SetTabHeight(int16_t value);
  int16_t TabWidth() const { return TabWidth_; }  // 0: fits each caption
  void SetTabWidth(int16_t value);
  bool HotTrack() const { return HotTrack_; }
  void SetHotTrack(bool value) { HotTrack_ = value; }
  bool MultiLine() const { return MultiLine_; }
  void SetMultiLine(bool value) { MultiLine_ = value; }

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void BoundsChanged() override;
  void FontChanged() override;
  void AdjustClientRect(TRect& rect) const override;

 private:
  friend class TTabSheet;  // pages join, leave and move in the list
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void MovePage(TTabSheet* page, int32_t index);
  void TabsChanged();
  void LayoutPages();
  void ShowActive();
  // Switches pages for the user: asks OnChanging, then fires OnChange.
  void ChangeByUser(TTabSheet* page);
  int TabRowHeight() const;
  std::vector<TTabSheet*> VisibleTabs() const;
  std::vector<TTabSheet*> Pages_;
  TTabSheet* ActivePage_ = nullptr;
  int16_t TabHeight_ = 0;
  int16_t TabWidth_ = 0;
  bool HotTrack_ = false;
  bool MultiLine_ = false;
};

// ---- TStatusBar -----------------------------------------------------------------------

class TStatusPanel : public TCollectionItem {
  DECLARE_CLASS(TStatusPanel, TCollectionItem)
 public:
  explicit TStatusPanel(TCollection* collection);
  const String& Text() const { return Text_; }
  void SetText(const String& value);
  // The last panel reaches the right end of the bar whatever its width.
  int32_t Width() const { return Width_; }
  void SetWidth(int32_t value);
  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment value);
  TStatusPanelBevel Bevel() const { return Bevel_; }
  void SetBevel(TStatusPanelBevel value);
  void Assign(TPersistent* source) override;

 private:
  String Text_;
  int32_t Width_ = 50;
  TAlignment Alignment_ = taLeftJustify;
  TStatusPanelBevel Bevel_ = pbLowered;
};

class TStatusPanels : public TCollection {
  DECLARE_CLASS(TStatusPanels, TCollection)
 public:
  TStatusPanels();
  TStatusPanel* Items(int index) const {
    return static_cast<TStatusPanel*>(TCollection::Items(index));
  }
  TStatusPanel* operator[](int index) const { return Items(index); }
  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
};

// A bar of text panels along the bottom of its parent.
class TStatusBar : public TCustomControl {
  DECLARE_CLASS(TStatusBar, TCustomControl)
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;

  TStatusPanels* Panels() const { return Panels_.get(); }
  void SetPanels(TStatusPanels* value);  // copies
  // One text across the whole bar instead of the panels.
  bool SimplePanel() const { return SimplePanel_; }
  void SetSimplePanel(bool value);
  const String& SimpleText() const { return SimpleText_; }
  void SetSimpleText(const String& value);
  bool SizeGrip() const { return SizeGrip_; }
  void SetSizeGrip(bool value);
  // Where a panel shows, in client coordinates.
  TRect PanelRect(int index) const;

 protected:
  void Paint() override;
  void FontChanged() override;

 private:
  std::unique_ptr<TStatusPanels> Panels_;
  String SimpleText_;
  bool SimplePanel_ = false;
  bool SizeGrip_ = true;
};

// ---- TTreeView ------------------------------------------------------------------------

// One node of a tree view, owned by the tree's TTreeNodes.
class TTreeNode : public TPersistent {
  DECLARE_CLASS(TTreeNode, TPersistent)
 public:
  // A new last child of parent (a new last root node for none) in owner's tree; raises
  // when parent belongs to another tree. TTreeNodes' Add and AddChild make nodes so.
  TTreeNode(TTreeNodes* owner, TTreeNode* parent);
  ~TTreeNode() override;

  const String& Text() const { return Text_; }
  void SetText(const String& value);
  // What the caller attached to the node (not owned).
  TObject* Data() const { return Data_; }
  void SetData(TObject* value) { Data_ = value; }
  TTreeNode* Parent() const { return Parent_; }
  TTreeNodes* Owner() const { return Owner_; }
  TTreeView* TreeView() const;
  int Count() const { return static_cast<int>(Children_.size()); }
  bool HasChildren() const { return !Children_.empty(); }
  TTreeNode* Item(int index) const;  // raises for a bad index
  int Index() const;                 // among its siblings
  int Level() const;                 // 0 for a root node
  TTreeNode* GetFirstChild() const { return Children_.empty() ? nullptr : Children_.front(); }
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  // Expanding or collapsing from code fires no events.
  bool Expanded() const;
  void SetExpanded(bool value);
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool Selected() const;
  void SetSelected(bool value);
  // Removes the node and its children from the tree and destroys them.
  void Delete();

 private:
  // The list that holds the node: its parent's children, or the tree's root nodes.
  std::vector<TTreeNode*>& Siblings() const;
  TTreeNodes* Owner_;
  TTreeNode* Parent_;
  void* Item_ = nullptr;  // the widget's item standing for the node
  std::vector<TTreeNode*> Children_;
  String Text_;
  TObject* Data_ = nullptr;
};

// The nodes of a tree view. Count and operator[] see every node, parents before their
// children, in the order the tree shows them.
class TTreeNodes : public TPersistent {
  DECLARE_CLASS(TTreeNodes, TPersistent)
 public:
  explicit TTreeNodes(TTreeView* owner);
  ~TTreeNodes() override;

  TTreeView* Owner() const { return Owner_; }
  int Count() const;
  TTreeNode* Item(int index) const;  // raises for a bad index
  TTreeNode* operator[](int index) const { return Item(index); }
  TTreeNode* GetFirstNode() const;
  int RootCount() const;
  TTreeNode* Root(int index) const;

  void Clear();
  // Appends after the last sibling of sibling (as the last root node for none).
  TTreeNode* Add(TTreeNode* sibling, const String& text) {
    return AddObject(sibling, text, nullptr);
  }
  TTreeNode* AddObject(TTreeNode* sibling, const String& text, TObject* data);
  // Appends as the last child of parent (as the last root node for none).
  TTreeNode* AddChild(TTreeNode* parent, const String& text) {
    return AddChildObject(parent, text, nullptr);
  }
  TTreeNode* AddChildObject(TTreeNode* parent, const String& text, TObject* data);
  void Delete(TTreeNode* node);
  void BeginUpdate();
  void EndUpdate();
  // Copies texts, data and structure of another node list.
  void Assign(TPersistent* source) override;

 private:
  TTreeNode* Append(TTreeNode* parent, const String& text, TObject* data);
  TTreeView* Owner_;
  int UpdateCount_ = 0;
};

class TTreeView : public TWinControl {
  DECLARE_CLASS(TTreeView, TWinControl)
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  TTreeNodes* Items() const { return Items_.get(); }
  void SetItems(TTreeNodes* value);  // copies
  // The selected node, or none. Setting it from code fires no OnChange.
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* node);
  TTreeNode* GetNodeAt(int x, int y) const;  // client coordinates; none on empty space
  void FullExpand();
  void FullCollapse();

  // False: the selection stays shown (greyed) while the tree has no focus.
  bool HideSelection() const { return HideSelection_; }
  void SetHideSelection(bool value);
  int32_t Indent() const { return Indent_; }
  void SetIndent(int32_t value);
  bool ShowButtons() const { return ShowButtons_; }
  void SetShowButtons(bool value);
  bool ShowLines() const { return ShowLines_; }
  void SetShowLines(bool value);
  bool ShowRoot() const { return ShowRoot_; }
  void SetShowRoot(bool value);
  // False lets the user edit a node's text in place (F2 or a click on the selected node).
  bool ReadOnly() const { return ReadOnly_; }
  void SetReadOnly(bool value);
  TFormBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);

  TTVChangedEvent OnChange;
  TTVExpandedEvent OnExpanded;
  TTVExpandedEvent OnCollapsed;

 protected:
  void ColorChanged() override;
  void Ctl3DChanged() override;

 private:
  friend class TTreeViewPrivate;
  void ApplyLook();
  std::unique_ptr<TTreeViewPrivate> D_;  // the widget and the root nodes; outlives Items_
  std::unique_ptr<TTreeNodes> Items_;
  int32_t Indent_ = 19;
  TFormBorderStyle BorderStyle_ = bsSingle;
  bool HideSelection_ = true;
  bool ShowButtons_ = true;
  bool ShowLines_ = true;
  bool ShowRoot_ = true;
  bool ReadOnly_ = false;
};

// ---- TAnimate -------------------------------------------------------------------------

// Plays a short built-in clip, drawn by the platform. Inactive until Active is set; while
// inactive it shows the frame it stopped at (StartFrame when it has not played).
class TAnimate : public TCustomControl {
  DECLARE_CLASS(TAnimate, TCustomControl)
 public:
  explicit TAnimate(TComponent* owner);
  ~TAnimate() override;

  // Starting opens the clip first; raises "Cannot open AVI" when there is none.
  bool Active() const { return Active_; }
  void SetActive(bool value);
  // Choosing a clip opens it (closing the previous one).
  TCommonAVI CommonAVI() const { return CommonAVI_; }
  void SetCommonAVI(TCommonAVI value);
  // Files are not played here: the name of an AVI file is kept and takes the place of a
  // built-in clip. A missing file, or one that is no AVI clip, raises EInvalidOperation
  // and the clip that was open stays.
  const String& FileName() const { return FileName_; }
  void SetFileName(const String& value);
  bool Open() const { return Open_; }
  void SetOpen(bool value);
  // Frames are numbered from 1; an open clip refuses frames beyond its length.
  int16_t StartFrame() const { return StartFrame_; }
  void SetStartFrame(int16_t value);
  int16_t StopFrame() const { return StopFrame_; }
  void SetStopFrame(int16_t value);
  // Plays of StartFrame..StopFrame before stopping; 0 repeats until stopped.
  int32_t Repetitions() const { return Repetitions_; }
  void SetRepetitions(int32_t value);
  bool AutoSize() const { return AutoSize_; }
  void SetAutoSize(bool value);
  bool Center() const { return Center_; }
  void SetCenter(bool value);
  bool Transparent() const { return Transparent_; }
  void SetTransparent(bool value);
  bool Timers() const { return Timers_; }
  void SetTimers(bool value) { Timers_ = value; }

  int16_t FrameCount() const;
  int FrameWidth() const;
  int FrameHeight() const;
  // The frame shown now (1-based; 0 when nothing is open).
  int16_t CurrentFrame() const { return Frame_; }
  void Play(int16_t fromFrame, int16_t toFrame, int32_t count);
  void Stop();
  void Seek(int16_t frame);
  void Reset();

  TNotifyEvent OnOpen;
  TNotifyEvent OnClose;
  TNotifyEvent OnStart;
  TNotifyEvent OnStop;

 protected:
  void Paint() override;
  void Loaded() override;

 private:
  struct Impl;
  void DoOpen();
  void DoClose();
  void Step();
  void CheckFrame(int16_t frame) const;
  void Fire(const TNotifyEvent& event);
  std::unique_ptr<Impl> D_;
  String FileName_;
  TCommonAVI CommonAVI_ = aviNone;
  int16_t StartFrame_ = 1;
  int16_t StopFrame_ = 0;
  int16_t Frame_ = 0;
  int16_t PlayFrom_ = 1;
  int16_t PlayTo_ = 1;
  int32_t Repetitions_ = 0;
  int32_t PlaysLeft_ = 0;
  bool Active_ = false;
  bool Open_ = false;
  bool AutoSize_ = true;
  bool Center_ = true;
  bool Transparent_ = true;
  bool Timers_ = false;
  bool ActivateOnLoad_ = false;
};
