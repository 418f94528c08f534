#!/usr/bin/env python3
"""The encoder on edited copies of MainWindow's definition: a link address
that could not stand unquoted in a command line fails the build with a
message naming the unit and the setting, and writes nothing; sound
addresses encode.

    encode_window_test.py ENCODER DEFINITION SOURCE_ROOT
"""
import json
import os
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


def main():
    encoder, definition_path, root = sys.argv[1:4]
    with open(definition_path, encoding="utf-8") as f:
        original = f.read()
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for case, edit, expected in ROWS:
            definition = json.loads(original)
            edit(definition)
            edited = os.path.join(work, "edited.json")
            with open(edited, "w", encoding="utf-8") as f:
                json.dump(definition, f, ensure_ascii=False)
            out_bin, out_cpp = os.path.join(work, "out.form"), os.path.join(work, "out.cpp")
            for path in (out_bin, out_cpp):
                if os.path.exists(path):
                    os.remove(path)
            run = subprocess.run([sys.executable, encoder, edited, root, out_bin, out_cpp],
                                 capture_output=True, encoding="utf-8")
            first_line = run.stderr.split("\n", 1)[0]
            wrote = os.path.exists(out_bin) or os.path.exists(out_cpp)
            if expected is None:
                ok = run.returncode == 0 and wrote
                want = "exit code 0 and the block written"
            else:
                expected = edited + ": " + expected
                ok = run.returncode != 0 and first_line == expected and not wrote
                want = "a failure, nothing written, and the message %r" % expected
            if not ok:
                failures += 1
                print("FAILED: %s\n  wanted %s\n  got exit code %d, %s, message %r"
                      % (case, want, run.returncode, "written" if wrote else "nothing written", run.stderr))
    print("%d of %d cases passed" % (len(ROWS) - failures, len(ROWS)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
