"""Reads the running program through the AT-SPI bus as a screen reader does, and drives it with
keys only (xdotool): opens the sample "Field Planting" from the start page, then checks
- Input 1 is described by, and labelled by, the label written beside it; that label is a
  label named by its text, and its label-for relation leads back to Input 1;
- Answer 1's description holds its formula;
- typing a new value into Input 1 fires text-changed events on exactly the answers whose text
  changed;
- the Menu key on Answer 1 shows its menu with "Copy Answer";
- Shift+arrow keys from Input 1 and then the Menu key show the Operate menu;
- text typed into Input 1's label is announced as the label's new name, and Input 1's
  description follows.
Run by atspi_run.sh inside its own D-Bus session and X display; exits 1 naming the failed check.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

STEP = "start"


def fail(message):
    print(f"a11y: FAILED at '{STEP}': {message}", file=sys.stderr)
    sys.exit(1)


def step(name):
    global STEP
    STEP = name
    print(f"a11y: {name}", flush=True)


def pump(seconds):
    """Lets the bus's events arrive for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)
    pump(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)
    pump(0.5)


focused = [None]
text_events = []
name_events = []  # (object, its name when the event was read) of each accessible-name change
menu_items = []  # the items of the last menu a focus event came from


def on_event(event):
    if event.type.startswith("object:state-changed:focused"):
        if event.detail1 == 1:
            focused[0] = event.source
            # A popup menu is no child of the application: a screen reader meets it through
            # the focus on its items, and reads the rest from the item's parent.
            try:
                if event.source.getRole() == pyatspi.ROLE_MENU_ITEM and event.source.parent is not None:
                    menu = event.source.parent
                    menu_items[:] = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
            except Exception as error:  # the menu closed meanwhile
                print(f"a11y: a menu went away while read: {error}", file=sys.stderr)
    elif event.type.startswith("object:property-change:accessible-name"):
        try:
            name_events.append((event.source, event.source.name))
        except Exception as error:  # the source went away
            name_events.append((None, f"<gone: {error}>"))
    elif event.type.startswith("object:text-changed"):
        try:
            text_events.append(event.source.name)
        except Exception as error:  # the source went away
            text_events.append(f"<gone: {error}>")


def the_app(seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "tabulix" in (app.name or "").lower():
                return app
        pump(0.5)
    fail("the program never appeared on the accessibility bus")


def showing(obj):
    states = obj.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def find(app, name, role=None, seconds=10):
    """The first shown object with this name (and role), waiting for it to appear."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = pyatspi.findDescendant(
            app, lambda o: o is not None and o.name == name and (role is None or o.getRole() == role) and showing(o))
        if found is not None:
            return found
        pump(0.3)
    return None


def wait_until(condition, seconds):
    """Pumps the bus's events until condition() holds; False when the time ran out. A loaded
    machine (the sanitizer build, tests running beside this one) may take seconds for a step."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        pump(0.2)
    return condition()


def text_of(obj):
    return obj.queryText().getText(0, -1)


def tab_to(name, back=False, limit=200):
    """Presses Tab (Shift+Tab) until the object with this name has the focus."""
    for _ in range(limit):
        if focused[0] is not None and focused[0].name == name:
            return focused[0]
        keys("shift+Tab" if back else "Tab")
    fail(f"Tab never reached '{name}' (the focus is on '{focused[0].name if focused[0] else None}')")


def related(obj, relation_type):
    for relation in obj.getRelationSet():
        if relation.getRelationType() == relation_type:
            return [relation.getTarget(i) for i in range(relation.getNTargets())]
    return []


def labelled_by(obj):
    return related(obj, pyatspi.RELATION_LABELLED_BY)


def label_for(obj):
    return related(obj, pyatspi.RELATION_LABEL_FOR)


def open_menu(*keys_to_open):
    """Opens a menu by keys, steps onto its first item, and returns the names of its items."""
    menu_items.clear()
    keys(*keys_to_open)
    keys("Down")
    deadline = time.monotonic() + 5
    while not menu_items and time.monotonic() < deadline:
        pump(0.2)
    return list(menu_items)


def main():
    step("the program on the bus")
    app = the_app()
    # Listening starts once the program is on the bus, so that its bridge hears of the listener
    # and sends these events from now on.
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "object:text-changed",
                                           "object:property-change:accessible-name")
    pump(1.0)

    step("close the tip of the day with Escape")
    tip = find(app, "Tip of the Day", seconds=30)
    if tip is None:
        fail("no tip window")
    if not wait_until(lambda: tip.getState().contains(pyatspi.STATE_ACTIVE), 10):
        fail("the tip never got the keyboard")
    keys("Escape")
    if not wait_until(lambda: not showing(tip), 10):
        fail("Escape did not close the tip")

    step("open the sample Field Planting by keys")
    tab_to("Field Planting")
    keys("space")
    input1 = find(app, "Input 1", pyatspi.ROLE_TEXT, seconds=30)
    if input1 is None:
        fail("no shown 'Input 1' after opening the sample")

    step("Input 1 names its label")
    if input1.description != "Field length (m)":
        fail(f"Input 1's description is {input1.description!r}")
    targets = labelled_by(input1)
    if len(targets) != 1 or text_of(targets[0]) != "Field length (m)":
        fail(f"Input 1 is labelled by {[(t.name, text_of(t)) for t in targets]}")

    step("Input 1's label is named by its text and labels Input 1")
    label = targets[0]
    if label.name != "Field length (m)" or label.getRole() != pyatspi.ROLE_LABEL:
        fail(f"Input 1's label is named {label.name!r} with the role {label.getRoleName()!r}")
    boxes = label_for(label)
    if [(b.name, b.getRole()) for b in boxes] != [("Input 1", pyatspi.ROLE_TEXT)]:
        fail(f"the label is the label for {[(b.name, b.getRoleName()) for b in boxes]}")
    if boxes[0] != input1:
        fail("the label is the label for another object named 'Input 1'")

    step("Answer 1 holds its formula")
    answers = {n: find(app, f"Answer {n}", pyatspi.ROLE_TEXT, seconds=2) for n in range(1, 7)}
    if any(a is None for a in answers.values()):
        fail("answers 1 to 6 are not all shown")
    if "I1 * I2" not in answers[1].description or "Field area" not in answers[1].description:
        fail(f"Answer 1's description is {answers[1].description!r}")

    step("typing into Input 1 announces the changed answers")
    tab_to("Input 1")
    before = {n: text_of(a) for n, a in answers.items()}
    text_events.clear()
    type_text("150")

    def changed_answers():
        return {f"Answer {n}" for n, a in answers.items() if before[n] != text_of(a)}

    def announced_answers():
        return {name for name in text_events if name.startswith("Answer ")}

    # The last keystroke's recalculation and its events may arrive late on a loaded machine.
    wait_until(lambda: text_of(input1) == "150" and changed_answers() and
               announced_answers() >= changed_answers(), 10)
    pump(0.5)  # any event for an answer that did not change would come with the others
    after = {n: text_of(a) for n, a in answers.items()}
    changed = changed_answers()
    announced = announced_answers()
    if not changed or "Answer 1" not in changed:
        fail(f"the answers did not change: {before} -> {after}")
    if announced != changed:
        fail(f"text events from {sorted(announced)}, but the changed answers are {sorted(changed)}")
    if "Answer 2" in announced:
        fail("Answer 2 stayed the same and still fired text events")

    step("the Menu key on Answer 1 shows its menu")
    tab_to("Answer 1")
    items = open_menu("Menu")
    if "Copy Answer" not in items:
        fail(f"the Menu key on Answer 1 showed the items {items}")
    keys("Escape")

    step("Shift+arrows from Input 1 and the Menu key show the Operate menu")
    tab_to("Input 1", back=True)
    keys("shift+Right", "shift+Right", "shift+Down", "shift+Down", "shift+Down")
    items = open_menu("Menu")
    if "Sum of Selection" not in items:
        fail(f"the Menu key over the key band showed the items {items}")
    keys("Escape")

    step("text typed into Input 1's label is announced as its new name")
    label = tab_to("Field length (m)")
    if label != targets[0]:
        fail("Tab reached another object named 'Field length (m)' than Input 1's label")
    name_events.clear()
    keys("ctrl+End")
    type_text(" now")
    renamed = "Field length (m) now"
    if not wait_until(lambda: (label, renamed) in name_events, 10):
        fail(f"no name change to {renamed!r} from the label; names announced: {[n for _, n in name_events]}")
    if label.name != renamed:
        fail(f"the label is named {label.name!r} after typing")
    if not wait_until(lambda: input1.description == renamed, 5):
        fail(f"Input 1's description is {input1.description!r} after its label was typed into")
    print("a11y: all checks passed")


if __name__ == "__main__":
    main()
