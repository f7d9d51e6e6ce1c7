"""Reads the demo's Object Inspector through AT-SPI as a screen reader would: it presses
keys, and prints what gets the focus, how it reads, and what the program tells as it
changes. scripts/screen-reader runs it beside the demo, in a session of its own."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = sys.argv[1] if len(sys.argv) > 1 else "Hello"
APP = "Project1"
INSPECTOR = "Object Inspector"
DEMO = "Properties editor demo"
ABOUT = "About properties editor"

walking = [False]  # what is told before the walk begins (the program starting) is not said
focused = [None]  # the object that last said it has the focus
window_of_focus = [None]  # the window that holds it, said when the focus moves to another
commits = []  # cells whose value the program told us changed
changes = []  # what the program told since the last key, to say after it


def say(kind, text):
    print(f"{kind:<7} {text}", flush=True)


def pump(seconds=0.6):
    """Lets the bus deliver what the program tells for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(find, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        pump(0.2)
    return None


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump()
        tell_changes()


def tell_changes():
    """Says the cell values told since the last key: one by one, or in a word when a
    whole table was filled anew."""
    if len(changes) > 4:
        say("heard", f"{len(changes)} table cells told new values (a table filled anew)")
    else:
        for text in changes:
            say("heard", text)
    changes.clear()


CELLS = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TABLE_ROW_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER)


def labelled_by(acc):
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0)
    return None


def cell_place(cell):
    """Row, column and headers of a table cell: 'row 3 "Caption", column "Value"'."""
    table = cell.parent
    try:
        t = table.queryTable()
    except NotImplementedError:
        return ""
    index = cell.getIndexInParent()
    row, col = t.getRowAtIndex(index), t.getColumnAtIndex(index)
    place = f"row {row}"
    header = t.getRowHeader(row)
    if header is not None and header.name and header.name != cell.name:
        place += f' "{header.name}"'
    column = t.getColumnHeader(col)
    place += f", column {col}" + (f' "{column.name}"' if column is not None and column.name else "")
    return place


def spoken(acc):
    """How a screen reader reads an object: role, name, label, value, states."""
    role = acc.getRoleName()
    words = [role, f'"{acc.name}"']
    label = labelled_by(acc)
    if label is not None:
        words.append(f'labelled by {label.getRoleName()} "{label.name}"')
        if label.getRole() in CELLS:
            words.append(f"({cell_place(label)})")
    if acc.getRole() in CELLS:
        words.append(f"({cell_place(acc)})")
    if acc.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        try:
            words.append(f'text "{acc.queryText().getText(0, -1)}"')
        except NotImplementedError:
            pass
    if acc.description:
        words.append(f'described as "{acc.description}"')
    state = acc.getState()
    for s, word in ((pyatspi.STATE_MODAL, "modal"), (pyatspi.STATE_SELECTED, "selected"),
                    (pyatspi.STATE_EDITABLE, "editable"), (pyatspi.STATE_READ_ONLY, "read-only")):
        if state.contains(s):
            words.append(word)
    return " ".join(words)


WINDOWS = (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_WINDOW)


def window_holding(acc):
    """The frame, dialog or alert that holds acc: the outermost one, as a screen reader
    names the window it is in (a dialog of Qt's hosted in one of ours is not another)."""
    found = None
    while acc is not None and acc.getRole() != pyatspi.ROLE_APPLICATION:
        if acc.getRole() in WINDOWS:
            found = acc
        acc = acc.parent
    return found


def from_app(event):
    try:
        return event.source.getApplication().name == APP
    except Exception:
        return False


def on_event(event):
    if not walking[0] or not from_app(event):
        return
    source = event.source
    try:
        if event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                focused[0] = source
                holder = window_holding(source)
                if holder is not None and holder != window_of_focus[0]:
                    window_of_focus[0] = holder
                    say("window", spoken(holder))
                say("focus", spoken(source))
        elif event.type.startswith("object:property-change:accessible-value"):
            if source.getRole() == pyatspi.ROLE_TABLE_CELL:
                commits.append(source.name)
                changes.append(f'value of table cell ({cell_place(source)}) is now "{source.name}"')
        elif event.type.startswith("object:property-change:accessible-name"):
            # A button renamed in the demo is the commit seen from there; the inspector's
            # own buttons (a dialog filling its captions, "..." named for its row) are not.
            holder = window_holding(source) if source.getRole() == pyatspi.ROLE_PUSH_BUTTON else None
            if source.getRole() in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PAGE_TAB) or \
                    (holder is not None and holder.name == DEMO):
                say("heard", f'{source.getRoleName()} now reads "{source.name}"')
    except Exception as error:  # an object gone meanwhile
        say("heard", f"(an object that went: {error})")


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for a in desktop:
        if a is not None and a.name == APP:
            return a
    return None


def window(application, title):
    for w in application:
        if w is not None and w.name == title:
            return w
    return None


def find(root, match, depth=0):
    if match(root):
        return root
    if depth > 12:
        return None
    for child in root:
        if child is None:
            continue
        found = find(child, match, depth + 1)
        if found is not None:
            return found
    return None


def activate(title):
    subprocess.run(["xdotool", "search", "--name", f"^{title}$", "windowactivate", "--sync"],
                   check=True, stdout=subprocess.DEVNULL)
    pump(1.0)


def main():
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:property-change:accessible-value",
        "object:property-change:accessible-name")
    application = wait_for(app, 30)
    if application is None:
        say("error", f"no application {APP} on the accessibility bus")
        return 1
    # The program hears of our listeners through the bus: give it a moment.
    pump(1.5)

    about = wait_for(lambda: window(app(), ABOUT), 10)
    if about is not None:
        walking[0] = True
        say("window", spoken(about))
        for text in pyatspi.findAllDescendants(
                about, lambda a: a.getRole() == pyatspi.ROLE_LABEL
                and a.getState().contains(pyatspi.STATE_SHOWING)):
            say("reads", f'label "{text.name}"')
        has = find(about, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
        say("reads", "has the focus: " + (spoken(has) if has is not None else "nothing"))
        say("step", "Tab to its Ok button, Enter")
        for _ in range(6):
            if has is not None and has.getRole() == pyatspi.ROLE_PUSH_BUTTON and has.name == "Ok":
                break
            key("Tab")
            has = focused[0]
        walking[0] = False  # what the program tells as it starts is not for us
        key("Return")
        if wait_for(lambda: None if window(app(), ABOUT) else True, 5) is None:
            ok = find(about, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Ok")
            say("note", "the about box stayed open; pressing its Ok button through its action")
            ok.queryAction().doAction(0)

    inspector = wait_for(lambda: window(app(), INSPECTOR), 20)
    if inspector is None:
        say("error", f'no window "{INSPECTOR}"')
        return 1
    for w in app():
        say("window", spoken(w))

    walking[0] = True
    say("step", "to the inspector window; Tab until the component list")
    activate(INSPECTOR)
    if focused[0] is None:
        focused[0] = find(inspector, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
        if focused[0] is not None:
            say("reads", "has the focus: " + spoken(focused[0]))
    for _ in range(8):
        if focused[0] is not None and focused[0].getRole() == pyatspi.ROLE_COMBO_BOX:
            break
        key("Tab")
    combo = focused[0]
    if combo is None or combo.getRole() != pyatspi.ROLE_COMBO_BOX:
        say("error", "the component list never took the focus")
        return 1

    say("step", "Home, then Down until Button1")
    key("Home")
    for _ in range(40):
        if combo.name.startswith("Button1:"):
            break
        key("Down")
    say("reads", spoken(combo))

    say("step", "Tab to the Properties table")
    for _ in range(4):
        key("Tab")
        if focused[0] is not None and focused[0].getRole() == pyatspi.ROLE_TABLE_CELL:
            break
    cell = focused[0]
    if cell is None or cell.getRole() != pyatspi.ROLE_TABLE_CELL:
        say("error", "the Properties table never took the focus")
        return 1
    table = cell.parent
    t = table.queryTable()
    say("reads", f'{table.getRoleName()} "{table.name}", {t.nRows} rows, {t.nColumns} columns: '
        + " | ".join(t.getColumnHeader(c).name for c in range(t.nColumns)
                     if t.getColumnHeader(c) is not None))
    caption_row = next(r for r in range(t.nRows) if t.getAccessibleAt(r, 0).name == "Caption")
    current = t.getRowAtIndex(cell.getIndexInParent())

    say("step", f"arrows to the Caption row (row {caption_row})")
    while current != caption_row:
        key("Down" if current < caption_row else "Up")
        current += 1 if current < caption_row else -1
    say("reads", "row " + str(caption_row) + ": "
        + " | ".join(t.getAccessibleAt(caption_row, c).name for c in range(t.nColumns)))

    say("step", f'F2 opens the editor; Ctrl+A, type "{CAPTION}", Enter commits')
    key("F2")
    key("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "40", CAPTION], check=True)
    pump()
    key("Return")
    pump(1.0)
    tell_changes()
    say("step", "Escape back to the table")
    key("Escape")
    say("reads", "row " + str(caption_row) + ": "
        + " | ".join(t.getAccessibleAt(caption_row, c).name for c in range(t.nColumns)))

    demo = window(app(), DEMO)
    button = demo and find(demo, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                           and a.name == CAPTION)
    if button is not None:
        say("reads", f'in "{DEMO}": {spoken(button)}')
    if CAPTION not in commits:
        say("error", "no commit was heard")
        return 1
    return dialog_editor(combo)


def to_row(name):
    """Arrows from the focused cell to the row whose Name cell reads name."""
    cell = focused[0]
    t = cell.parent.queryTable()
    target = next((r for r in range(t.nRows) if t.getAccessibleAt(r, 0).name == name), None)
    if target is None:
        say("error", f'no row "{name}"')
        return None
    current = t.getRowAtIndex(cell.getIndexInParent())
    while current != target:
        key("Down" if current < target else "Up")
        current += 1 if current < target else -1
    return target


def dialog_editor(combo):
    """Opens the String Editor on ComboBox1's Items with the keyboard alone, cancels it, and
    says where the focus lands."""
    say("step", "Shift+Tab back to the component list, Down until ComboBox1")
    for _ in range(4):
        if focused[0] is not None and focused[0].getRole() == pyatspi.ROLE_COMBO_BOX:
            break
        key("shift+Tab")
    for _ in range(40):
        if combo.name.startswith("ComboBox1:"):
            break
        key("Down")
    say("step", "Tab to the Properties table, arrows to the Items row")
    for _ in range(4):
        key("Tab")
        if focused[0] is not None and focused[0].getRole() == pyatspi.ROLE_TABLE_CELL:
            break
    if focused[0] is None or focused[0].getRole() != pyatspi.ROLE_TABLE_CELL:
        say("error", "the Properties table never took the focus")
        return 1
    row = to_row("Items")
    if row is None:
        return 1
    say("step", 'Enter goes to the row\'s "..." button, Space opens the String Editor')
    key("Return")
    key("space")
    pump(1.0)
    if window_of_focus[0] is None or window_of_focus[0].name != "String Editor":
        say("error", "the String Editor never took the focus")
        return 1
    say("step", "Escape closes it, changing nothing")
    key("Escape")
    pump(1.0)
    landed = focused[0]
    say("reads", "after the dialog, the focus is on: "
        + (spoken(landed) if landed is not None else "nothing"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
