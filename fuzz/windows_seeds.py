#!/usr/bin/env python3
"""Writes the seed inputs of the windows target (fuzz/corpus/windows/): the user stories
of the tests as action sequences, in the target's input format (fuzz/windows.cpp).

  fuzz/windows_seeds.py [FOLDER]
"""
import os
import sys

CLICK, DCLICK, DRAG, WHEEL, KEY, TYPE, RESIZE, MOVE, CHOOSE, DESTROY, CLOSE, CELL, WIDGET, HOVER = range(14)
KEYS = ["Enter", "Escape", "F2", "Tab", "Shift+Tab", "Up", "Down", "Left", "Right", "Alt+Down",
        "Ctrl+Z", "Ctrl+F", "Ctrl+Shift+C", "Delete", "Backspace", "Space", "Home", "End",
        "PageUp", "PageDown", "Insert", "Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+Enter", "Alt+F4",
        "F4", "Menu", "a", "x", "1", "-"]
# The windows: 0x80 + index among the visible forms, oldest first (the demo, then the
# inspector); below 0x80 while a box is modal: that box (or its pop-up).
DEMO, INSPECTOR, BOX = 0x80, 0x81, 0x00
# Entries of the component list, in its (sorted) order.
ENTRIES = ["Animate1", "Button1", "Button2", "ComboBox1", "Form1", "Label1", "MainMenu1",
           "PC1", "Spyme1"]


def key(name, how=0):
    return [KEY, KEYS.index(name), how]


def text(s):
    raw = s.encode()
    return [TYPE, 255, len(raw), *raw]


def choose(name):
    return [CHOOSE, ENTRIES.index(name)]


def value_cell(row=0, double=False):
    return [CELL, 0, 1, row, 32 if double else 0]


def row_named(name):
    """Shows only the rows whose names hold name (the filter field), then clicks the first."""
    return [*key("Ctrl+F"), *text(name), *value_cell(0)]


STORIES = {
    "edit-caption": [
        *choose("Label1"), *row_named("Caption"), *key("Ctrl+A"), *text("Hello"),
        *key("Enter"), *key("Escape"), *key("Escape"),
    ],
    "edit-width-limits": [
        *choose("Button1"), *row_named("Width"), *key("Ctrl+A"), *text("2147483647"),
        *key("Enter"), *key("Ctrl+A"), *text("-2147483648"), *key("Enter"), *key("Ctrl+Z"),
        *key("Escape"),
    ],
    "pick-colour": [
        *choose("Form1"), *row_named("Color"), *key("Alt+Down"), *key("Down"), *key("Down"),
        *key("Enter"), *key("Enter"),
    ],
    "colour-dialog": [
        *choose("Label1"), *row_named("Color"), *value_cell(0, double=True),
        *[WIDGET, BOX, 3, 0], *key("Enter", 0),
    ],
    "string-editor": [
        *choose("ComboBox1"), *row_named("Items"), *value_cell(0, double=True),
        *text("one"), *key("Enter"), *text("two"), *[WIDGET, BOX, 2, 0], *key("Tab"),
        *key("Enter"),
    ],
    "menu-editor": [
        *[WIDGET, DEMO, 6, 0],  # "Spy menu": the main menu in the inspector
        *value_cell(0), *row_named("Items"), *value_cell(0, double=True),
        *key("Insert"), *text("New item"), *key("Enter"), *key("Down"), *key("Delete"),
        *key("Escape"),
    ],
    "scroll-bar-editor": [
        *choose("Form1"), *row_named("HorzScrollBar"), *value_cell(0, double=True),
        *key("Enter"), *key("Escape"),
    ],
    "rename-and-destroy": [
        *choose("Button2"), *row_named("Name"), *key("Ctrl+A"), *text("Renamed"),
        *key("Enter"), *[DESTROY, ENTRIES.index("Button2")], *key("Escape"),
        *choose("Label1"), *[DESTROY, ENTRIES.index("Label1") - 1],
    ],
    "narrow-and-widen": [
        *choose("Button1"), *value_cell(2), *[RESIZE, INSPECTOR, 20, 10],
        *[RESIZE, INSPECTOR, 255, 255], *[DRAG, INSPECTOR, 40, 30, 250, 30, 0],
        *[DRAG, INSPECTOR, 60, 30, 0, 30, 0], *[WHEEL, INSPECTOR, 128, 128, 0xFD, 0],
        *[RESIZE, INSPECTOR, 60, 120],
    ],
    "keyboard-only": [
        *key("Tab"), *key("Tab"), *key("Down"), *key("Down"), *key("F2"), *text("12"),
        *key("Enter"), *key("Tab"), *key("Shift+Tab"), *key("Alt+Down"), *key("Escape"),
        *key("Ctrl+Shift+C"), *key("Escape"),
    ],
    "pick-a-control": [
        *key("Ctrl+Shift+C"), *[HOVER, DEMO, 128, 60], *[CLICK, DEMO, 128, 60, 0],
        *row_named("Hint"), *key("Ctrl+A"), *text("Picked"), *key("Enter"),
    ],
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "corpus", "windows")
    os.makedirs(folder, exist_ok=True)
    for name, actions in STORIES.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(bytes(actions))


if __name__ == "__main__":
    main()
