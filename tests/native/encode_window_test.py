#!/usr/bin/env python3
"""The encoder on edited copies of MainWindow's definition: a link address
that could not stand unquoted in a command line fails the build with a
message naming the unit and the setting, and writes nothing; sound
addresses encode. Then a copy of the encoder beside an edited copy of the
runtime's kind list: a list that leaves out a kind the encoder lays out, or
names one it does not, fails the build the same way.

    encode_window_test.py ENCODER DEFINITION SOURCE_ROOT
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

LINK = "超级链接框1"
FROM_MAKER = LINK + ": the setting web_address (from settings_of_the_maker: support_address)"


def support_address(address):
    def edit(d):
        d["settings_of_the_maker"]["support_address"] = address
    return edit


def link_setting(name, value):
    def edit(d):
        next(u for u in d["units"] if u["name"] == LINK)["settings"][name] = value
    return edit


# (case, edit of the definition, the message's first line after "FILE: ";
# None: the definition encodes)
ROWS = [
    ("the definition as it stands", lambda d: None, None),
    ("an escaped space, a query and a fragment",
     support_address("https://example.com/a%20b?x=1&y=2#top"), None),
    ("a space", support_address("http://example.com/a b"),
     FROM_MAKER + ' holds a space: "http://example.com/a b"'),
    ("a double quote", support_address('http://example.com/"x'),
     FROM_MAKER + ' holds a double quote: "http://example.com/\\"x"'),
    ("a tab", support_address("http://example.com/\tx"),
     FROM_MAKER + ' holds a control character (U+0009): "http://example.com/\\tx"'),
    ("a line break", support_address("http://example.com/\nx"),
     FROM_MAKER + ' holds a control character (U+000A): "http://example.com/\\nx"'),
    ("a delete character", support_address("http://example.com/\x7fx"),
     FROM_MAKER + ' holds a control character (U+007F): "http://example.com/\x7fx"'),
    ("a web address stored in the link itself", link_setting("web_address", "http://a b/"),
     LINK + ': the setting web_address holds a space: "http://a b/"'),
    ("an e-mail address", link_setting("email_address", "me@example.com -x"),
     LINK + ': the setting email_address holds a space: "me@example.com -x"'),
]


KIND_LIST = os.path.join("form_runtime", "unit_kind_list.h")
LIST_FAULT = "the list and the encoder's settings layouts differ: "

# (case, edit of the kind list's text, the message's first line after "LIST: ")
KIND_LIST_ROWS = [
    ("a kind left out", lambda t: t.replace("  ROW(HyperLinker, 29)", "  "),
     LIST_FAULT + "HyperLinker has a layout and no row"),
    ("a kind the encoder does not lay out",
     lambda t: t.replace("  ROW(EditBox, 5)", "  ROW(Timer, 11) \\\n  ROW(EditBox, 5)"),
     LIST_FAULT + "Timer has a row and no layout"),
    ("no rows in the form the encoder reads", lambda t: t.replace("ROW(", "KIND("),
     "no library number or no kind rows"),
]


def run_case(work, case, encoder, definition, root, expected):
    """Runs the encoder; True when it did what `expected` says (None: it
    encodes; else the whole first line of its message, and nothing written)."""
    out_bin, out_cpp = os.path.join(work, "out.form"), os.path.join(work, "out.cpp")
    for path in (out_bin, out_cpp):
        if os.path.exists(path):
            os.remove(path)
    run = subprocess.run([sys.executable, encoder, definition, root, out_bin, out_cpp],
                         capture_output=True, encoding="utf-8")
    first_line = run.stderr.split("\n", 1)[0]
    wrote = os.path.exists(out_bin) or os.path.exists(out_cpp)
    if expected is None:
        ok = run.returncode == 0 and wrote
        want = "exit code 0 and the block written"
    else:
        ok = run.returncode != 0 and first_line == expected and not wrote
        want = "a failure, nothing written, and the message %r" % expected
    if not ok:
        print("FAILED: %s\n  wanted %s\n  got exit code %d, %s, message %r"
              % (case, want, run.returncode, "written" if wrote else "nothing written", run.stderr))
    return ok


def main():
    encoder, definition_path, root = sys.argv[1:4]
    with open(definition_path, encoding="utf-8") as f:
        original = f.read()
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        edited = os.path.join(work, "edited.json")
        for case, edit, expected in ROWS:
            definition = json.loads(original)
            edit(definition)
            with open(edited, "w", encoding="utf-8") as f:
                json.dump(definition, f, ensure_ascii=False)
            if expected is not None:
                expected = edited + ": " + expected
            failures += not run_case(work, case, encoder, edited, root, expected)

        # The encoder reads the list from beside its own folder.
        with open(os.path.join(root, KIND_LIST), encoding="utf-8") as f:
            kind_list = f.read()
        tree = os.path.join(work, "tree")
        os.makedirs(os.path.join(tree, "window"))
        os.makedirs(os.path.join(tree, "form_runtime"))
        copied = os.path.join(tree, "window", os.path.basename(encoder))
        shutil.copy(encoder, copied)
        # The settings layouts it imports come along unchanged.
        shutil.copy(os.path.join(os.path.dirname(encoder), "unit_settings.py"), os.path.dirname(copied))
        listed = os.path.join(tree, KIND_LIST)
        for case, edit, expected in KIND_LIST_ROWS:
            with open(listed, "w", encoding="utf-8") as f:
                f.write(edit(kind_list))
            failures += not run_case(work, case, copied, definition_path, root, listed + ": " + expected)
    cases = len(ROWS) + len(KIND_LIST_ROWS)
    print("%d of %d cases passed" % (cases - failures, cases))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
