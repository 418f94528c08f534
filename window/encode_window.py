#!/usr/bin/env python3
"""Encodes a window definition (JSON, UTF-8) into the runtime's FormData block.

    encode_window.py [--window-id HEX] DEFINITION.json SOURCE_ROOT OUT.bin OUT.cpp

OUT.bin is the block itself; OUT.cpp holds it as `kFormDataBlock` for the
executable to embed. --window-id stores the window under another identifier
(a test builds a program whose start window is missing that way). Texts
become GBK. The layout is the one the runtime's reader takes
(form_runtime/form_data.h); the kinds and their numbers are read from the
runtime's own list (form_runtime/unit_kind_list.h), and each kind's settings
block is laid out as unit_settings.py describes it, the schema the runtime's
settings reader is made from as well. A definition whose link addresses
could not stand unquoted in a command line is refused: the encoder names the
unit and the setting and writes nothing.
"""
import json
import os
import re
import struct
import sys
import unicodedata

from unit_settings import SCHEMAS, SETTINGS_VERSION, colour

MAGIC, VERSION = 0x4D524F46, 1
KIND_LIST = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                          "form_runtime", "unit_kind_list.h"))
FLAGS = {"visible": 1, "disabled": 2, "tab_stop": 4}

# The link's addresses: when the shell cannot open one, the web-page handler
# is started with the address appended to its command line as it stands,
# unquoted. A space, a double quote or a control character there would make
# it a different command line, so no definition may store one.
COMMAND_LINE_SETTINGS = {"HyperLinker": ("web_address", "email_address")}


def command_line_fault(text):
    """What keeps `text` from standing unquoted in a command line, or None."""
    for ch in text:
        if ch == " ":
            return "a space"
        if ch == '"':
            return "a double quote"
        if unicodedata.category(ch) == "Cc":
            return "a control character (U+%04X)" % ord(ch)
    return None


def kind_words(kind_list=KIND_LIST):
    """Each kind's word (library number << 16 | kind number) by its name, from
    the runtime's list, which must name the kinds that SCHEMAS lays out."""
    with open(kind_list, encoding="utf-8") as f:
        text = f.read()
    library = re.search(r"kRuntimeLibraryNumber = (\d+);", text)
    kinds = {name: int(number) for name, number in re.findall(r"^\s*ROW\((\w+), (\d+)\)", text, re.M)}
    if not library or not kinds:
        raise SystemExit("%s: no library number or no kind rows" % kind_list)
    faults = ["%s has a layout and no row" % k for k in SCHEMAS if k not in kinds]
    faults += ["%s has a row and no layout" % k for k in kinds if k not in SCHEMAS]
    if faults:
        raise SystemExit("%s: the list and the encoder's settings layouts differ: %s"
                         % (kind_list, "; ".join(faults)))
    return {name: int(library.group(1)) << 16 | number for name, number in kinds.items()}


class DefinitionError(Exception):
    """A definition the encoder refuses; main names the file."""


class Out:
    def __init__(self):
        self.b = bytearray()

    def u32(self, v):
        self.b += struct.pack("<I", v & 0xFFFFFFFF)

    def blob(self, data):
        self.u32(len(data))
        self.b += data

    def text(self, s):
        self.blob(s.encode("gbk"))


class Encoder:
    def __init__(self, definition, root, kinds):
        self.d, self.root, self.kinds = definition, root, kinds
        self.subst = definition.get("settings_of_the_maker", {})

    def expand(self, s):
        for k, v in self.subst.items():
            s = s.replace("${%s}" % k, v)
        return s

    def check_command_line_text(self, unit, name, raw):
        fault = command_line_fault(self.expand(raw))
        if fault is None:
            return
        makers = [k for k in re.findall(r"\$\{(\w+)\}", raw) if k in self.subst]
        source = " (from settings_of_the_maker: %s)" % ", ".join(makers) if makers else ""
        raise DefinitionError(
            "%s: the setting %s%s holds %s: %s\n"
            "The web-page fallback appends it unquoted to a command line, so it may hold "
            "no space, double quote or control character."
            % (unit, name, source, fault, json.dumps(self.expand(raw), ensure_ascii=False)))

    def file_block(self, v):
        if v is None:
            return b""
        with open(os.path.join(self.root, v["file"]), "rb") as f:
            return f.read()

    def settings(self, unit, kind, values):
        if values is None:
            return b""
        schema = SCHEMAS[kind]
        unknown = set(values) - {row[0] for row in schema}
        if unknown:
            raise SystemExit("%s: unknown settings %s" % (kind, sorted(unknown)))
        for name in COMMAND_LINE_SETTINGS.get(kind, ()):
            self.check_command_line_text(unit, name, values.get(name, ""))
        o = Out()
        o.u32(SETTINGS_VERSION)
        for name, vk, default, *_ in schema:
            v = values.get(name, default)
            if vk in ("choice", "integer"):
                o.u32(v)
            elif vk == "logical":
                o.u32(1 if v else 0)
            elif vk == "colour":
                o.u32(colour(v))
            elif vk == "text":
                o.text(self.expand(v))
            elif vk == "block":
                o.blob(self.file_block(v))
            elif vk == "texts":
                o.u32(len(v))
                for t in v:
                    o.text(self.expand(t))
        return bytes(o.b)

    def encode(self):
        units = self.d["units"]
        ids = {u["name"]: int(u["unit_id"], 16) for u in units}
        children = {name: [] for name in ids}
        for u in units:
            if u.get("parent"):
                children[u["parent"]].append(ids[u["name"]])
        win = self.d["window"]
        records = [dict(win, kind="Window", name="", parent=None)]
        records += units
        o = Out()
        o.u32(MAGIC)
        o.u32(VERSION)
        o.u32(1)
        o.u32(int(self.d["window_id"], 16))
        o.u32(len(records))
        for r in records:
            o.u32(int(r["unit_id"], 16))
            o.u32(self.kinds[r["kind"]])
            o.b += bytes(20)
            o.text(r["name"])
            o.text(r.get("comment", ""))
            o.u32(0)
            for k in ("left", "top", "width", "height"):
                o.u32(r[k])
            o.u32(0)
            o.u32(ids[r["parent"]] if r.get("parent") else 0)
            kids = children.get(r["name"], []) if r["name"] else []
            o.u32(len(kids))
            for c in kids:
                o.u32(c)
            o.blob(struct.pack("<i", r.get("mouse_pointer", 0)))
            o.text(r.get("tag", ""))
            o.u32(0)
            o.u32(sum(FLAGS[f] for f in r.get("flags", ["visible"])))
            o.u32(r.get("tab_order", 0))
            events = r.get("events", [])
            o.u32(len(events))
            for e in events:
                o.u32(e["event"])
                o.u32(e["handler_offset"])
            o.b += bytes(20)
            o.blob(self.settings(r["name"] or "the window", r["kind"], r.get("settings")))
        return bytes(o.b)


def write_block_cpp(block, out_cpp, note):
    """Writes `block` as the definitions of kFormDataBlock and its size."""
    with open(out_cpp, "w") as f:
        f.write("// %s\n" % note)
        f.write("#include <cstdint>\n\nextern const uint32_t kFormDataBlockSize = %d;\n" % len(block))
        f.write("alignas(4) extern const uint8_t kFormDataBlock[] = {\n")
        for i in range(0, len(block), 24):
            f.write("  " + ",".join(str(x) for x in block[i:i + 24]) + ",\n")
        f.write("};\n")


def main():
    args = sys.argv[1:]
    window_id = None
    if args[:1] == ["--window-id"]:
        window_id, args = args[1], args[2:]
    definition_path, root, out_bin, out_cpp = args[:4]
    with open(definition_path, encoding="utf-8") as f:
        definition = json.load(f)
    if window_id:
        definition["window_id"] = window_id
    try:
        block = Encoder(definition, root, kind_words()).encode()
    except DefinitionError as e:
        raise SystemExit("%s: %s" % (definition_path, e))
    with open(out_bin, "wb") as f:
        f.write(block)
    write_block_cpp(block, out_cpp, "Generated from %s by window/encode_window.py." % os.path.basename(definition_path))


if __name__ == "__main__":
    main()
