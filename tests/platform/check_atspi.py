"""What a screen reader hears of the converter over AT-SPI: the program
started as a user starts it, walked with real Tab and Shift+Tab presses,
each focus announced with its name; the category list related to its
label and the logo passed over. With a language, the program started in
that language (LANGUAGE set) is heard naming its controls in it.

Usage: check_atspi.py CONVERTER [LANGUAGE]  (inside a D-Bus session, on an
X display)
"""
import os
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

# The names heard, in English and in a translation.
NAMES = {
    "": {"label": "Convert Units of", "buttons": ["Convert", "Close"],
         "fields": ["From value", "To value", "From unit", "To unit"]},
    "de": {"label": "Einheiten für", "buttons": ["Umrechnen", "Schließen"],
           "fields": ["Ausgangswert", "Zielwert", "Ausgangseinheit", "Zieleinheit"]},
}
# Every control once, in the order Tab reaches them from the category list.
ORDER = NAMES[""]["fields"] + NAMES[""]["buttons"] + [NAMES[""]["label"]]

results = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    results.append(bool(ok))


# Every wait is for a state, with a limit no busy machine should reach.
LIMIT = 60


def wait_for(condition, seconds=LIMIT):
    deadline = time.time() + seconds
    while True:
        value = condition()
        if value or time.time() > deadline:
            return value
        time.sleep(0.05)


def find_application(pid):
    def ours():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount:
                return app
        return None
    app = wait_for(ours)
    if app is None:
        print("applications on the bus: %s" % [(a.name, a.get_process_id())
                                               for a in pyatspi.Registry.getDesktop(0) if a])
    return app


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def combo_boxes(app):
    return [o for o in walk(app) if o.getRole() == pyatspi.ROLE_COMBO_BOX]


def xdotool(*words):
    return subprocess.run(["xdotool"] + list(words), check=True, timeout=LIMIT,
                          capture_output=True, text=True).stdout.split()


def give_focus(pid):
    """Gives the program's window the keyboard focus, as a desktop gives it to
    a window that opens, whatever the display's pointer and focus were.
    Returns whether the window has it."""
    window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid))[0]
    xdotool("windowfocus", "--sync", window)
    return xdotool("getwindowfocus") == [window]


def check_tree(app, names):
    objects = list(walk(app))
    combos = combo_boxes(app)
    check([c.name for c in combos] == [names["label"]] + names["fields"][2:],
          "combo boxes named %s" % [c.name for c in combos])
    labelled = [r.getTarget(0).name for r in combos[0].getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY] if combos else []
    check(labelled == [names["label"]], "category list labelled by %s" % labelled)
    texts = [o.name for o in objects if o.getRole() == pyatspi.ROLE_TEXT]
    check(texts == names["fields"], "text fields named %s" % texts)
    buttons = [o.name for o in objects if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(buttons == names["buttons"], "buttons named %s" % buttons)
    images = [o for o in objects if o.getRole() in (pyatspi.ROLE_ICON, pyatspi.ROLE_IMAGE)]
    redundant = [o for o in objects if o.getRole() == pyatspi.ROLE_REDUNDANT_OBJECT]
    check(not images and len(redundant) == 1,
          "the logo is passed over (%d images, %d redundant)" % (len(images), len(redundant)))


def collapse(names):
    walked = []
    for name in names:
        if not walked or walked[-1] != name:
            walked.append(name)
    return walked


def walk_focus(presses):
    """Presses each key, waits for the focus to settle and records what it announced."""
    heard = []

    def on_focus(event):
        if event.detail1 == 1:
            heard.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    announced = []

    def drive():
        for key in presses:
            heard.clear()
            xdotool("key", key)
            wait_for(lambda: heard)
            # A key can move the focus through more than one object.
            time.sleep(0.2)
            announced.append(heard[-1] if heard else None)
        GLib.idle_add(pyatspi.Registry.stop)

    threading.Thread(target=drive, daemon=True).start()
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return announced


def main():
    # The accessibility bus and its registry are started on first use: have
    # them up before the program looks for them, or it may not register.
    pyatspi.Registry.getDesktop(0).childCount
    language = sys.argv[2] if len(sys.argv) > 2 else ""
    environment = dict(os.environ, LANGUAGE=language) if language else None
    output = tempfile.TemporaryFile()
    program = subprocess.Popen([sys.argv[1]], stdout=output, stderr=subprocess.STDOUT,
                               env=environment)
    try:
        app = find_application(program.pid)
        check(app is not None, "the converter shows up over AT-SPI")
        if app is None:
            ended = program.poll()
            output.seek(0)
            print("the converter %s; it printed: %s" % (
                "still ran" if ended is None else "had ended with %d" % ended,
                output.read(2000).decode(errors="replace")))
            return 1
        wait_for(lambda: len(combo_boxes(app)) == 3)
        check_tree(app, NAMES[language])
        if language:
            return finish()

        # The focus starts on the category list. Its walk has ten stops: a
        # unit list's entry and arrow button each take the focus.
        check(give_focus(program.pid), "the window has the keyboard focus")
        forward = walk_focus(["Tab"] * 10)
        check(all(a is not None and a[1] for a in forward),
              "every Tab stop is announced with a name: %s" % forward)
        names = collapse(a[1] for a in forward if a)
        check(names[:len(ORDER)] == ORDER, "Tab announces %s" % names)

        backward = walk_focus(["shift+Tab"] * 10)
        check(all(a is not None and a[1] for a in backward),
              "every Shift+Tab stop is announced with a name: %s" % backward)
        names = collapse(a[1] for a in backward if a)
        check(names[:len(ORDER)] == ORDER[::-1], "Shift+Tab announces %s" % names)
    finally:
        program.kill()
        program.wait()
    return finish()


def finish():
    failed = results.count(False)
    print("%d passed, %d failed" % (len(results) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
