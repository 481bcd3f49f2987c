#!/usr/bin/python3
"""Plays the opening of the game as a screen reader would, over the real accessibility bus:
finds the game's windows and their controls by name, enters the name, closes the start guide,
reads the main window's read-outs, finds the six activities and presses "Компьютерные дела".
Prints what it saw; exits non-zero on the first thing missing. Every wait has its deadline.

    screen_reader.py SECONDS
"""
import sys
import time

import pyatspi

DEADLINE = time.monotonic() + float(sys.argv[1] if len(sys.argv) > 1 else 60)
ACTIVITIES = ["Компьютерные дела", "Установка  программ", "Хакерство", "Работа с BBS'ками",
              "Поиск работы", "Развлечения"]
READOUTS = ["Денег -", "Очки -", "Ваш статус -", "Настроение"]


def fail(what):
    print("screen reader: FAILED: " + what, flush=True)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    """find() until it gives something, within `seconds` and the script's own deadline."""
    until = min(time.monotonic() + seconds, DEADLINE)
    while time.monotonic() < until:
        try:
            found = find()
        except Exception:  # the tree changes under us while the game works
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("no " + what)


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Байтолов":
            return app
    return None


def find(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name and showing(node):
            return node
    return None


def window(app, name):
    for w in app:
        if w is not None and w.name == name and showing(w):
            return w
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("no press action on " + node.name + ": " + repr(names))
    action.doAction(names.index("Press"))


app = wait_for("game on the bus", game)
print("screen reader: application", repr(app.name), flush=True)
main = wait_for("main window", lambda: window(app, "Байтолов Ver1.51"))
print("screen reader: window", repr(main.name), main.getRoleName(), flush=True)

# The name field and the button of the start screen.
field = wait_for("name field", lambda: next(
    (n for n in walk(main) if n.getRole() == pyatspi.ROLE_TEXT and showing(n)), None))
try:
    field.queryEditableText().setTextContents("Слушатель")
except NotImplementedError:
    pass
enter = wait_for("button Ввести", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Ввести"))
print("screen reader: start screen: field", field.getRoleName(), "and button", repr(enter.name),
      flush=True)
press(enter)

guide = wait_for("start guide", lambda: window(app, "Руководство к действию"))
print("screen reader: dialog", repr(guide.name), guide.getRoleName(), flush=True)
pictures = [n.name for n in walk(guide) if n.getRole() == pyatspi.ROLE_IMAGE]
print("screen reader: its picture", repr(pictures), flush=True)
if not pictures or not pictures[0]:
    fail("the start guide's picture has no description")
press(wait_for("button Okey", lambda: find(guide, pyatspi.ROLE_PUSH_BUTTON, "Okey")))

# In play: the read-outs beside their captions.
main = wait_for("main window in play", lambda: next(
    (w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME and
     w.name in ("Байтолов Слушатель", "Анонимный байтолов") and showing(w)), None))
print("screen reader: window", repr(main.name), flush=True)
wait_for("the start guide gone", lambda: window(app, "Руководство к действию") is None)
labels = [n for n in walk(main) if n.getRole() == pyatspi.ROLE_LABEL and showing(n)]
names = [n.name for n in labels]
for caption in READOUTS:
    if caption not in names:
        fail("no read-out " + caption)
panel = labels[names.index(READOUTS[0])].parent
row = [panel.getChildAtIndex(i).name for i in range(panel.childCount)]
half = len(row) // 2
for caption, value in zip(row[:half], row[half:]):
    print("screen reader: read-out", repr(caption), repr(value), flush=True)
if row[half] != "60$":
    fail("the money reads " + repr(row[half]))

# The activities, each a button that can be pressed.
for name in ACTIVITIES:
    button = wait_for("activity " + name, lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, name), 5)
    state = button.getState()
    print("screen reader: activity", repr(name), "enabled" if state.contains(
        pyatspi.STATE_ENABLED) else "disabled", "focusable" if state.contains(
        pyatspi.STATE_FOCUSABLE) else "", flush=True)
messages = [n.name for n in labels if n.parent.getRole() == pyatspi.ROLE_PUSH_BUTTON]
print("screen reader: message box", repr(messages), flush=True)

press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Компьютерные дела"))
search = wait_for("offer search", lambda: window(app, "Поиск предложений..."))
print("screen reader: pressed 'Компьютерные дела': dialog", repr(search.name),
      search.getRoleName(), flush=True)
texts = [n.name for n in walk(search) if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE,
                                                          pyatspi.ROLE_ANIMATION)]
print("screen reader: it reads", repr(texts), flush=True)
# While the search runs the clock goes on: the screen reader hears the hours change.
heard = []


def on_name(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
        heard.append(event.source.name)


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
from gi.repository import GLib  # noqa: E402  (pyatspi brings it)

GLib.timeout_add(min(3000, max(100, int((DEADLINE - time.monotonic()) * 1000) - 500)),
                 lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()
print("screen reader: heard names change to", repr(heard[:6]), flush=True)
if not any(h.endswith(":00") for h in heard):
    fail("no change of the clock was heard")
print("screen reader: OK", flush=True)
