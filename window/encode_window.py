#!/usr/bin/env python3
"""Encodes a window definition (JSON, UTF-8) into the runtime's FormData block.

    encode_window.py [--window-id HEX] DEFINITION.json SOURCE_ROOT OUT.bin OUT.cpp

OUT.bin is the block itself; OUT.cpp holds it as `kFormDataBlock` for the
executable to embed. --window-id stores the window under another identifier
(a test builds a program whose start window is missing that way). Texts
become GBK. The layout is the one the runtime's reader takes
(form_runtime/form_data.h); the kinds and their numbers are read from the
runtime's own list (form_runtime/unit_kind_list.h), and each kind's settings
block is a version word followed by its settings in the order below. A
definition whose link addresses could not stand unquoted in a command line
is refused: the encoder names the unit and the setting and writes nothing.
"""
import json
import os
import re
import struct
import sys
import unicodedata

MAGIC, VERSION, SETTINGS_VERSION = 0x4D524F46, 1, 1
KIND_LIST = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                          "form_runtime", "unit_kind_list.h"))
FLAGS = {"visible": 1, "disabled": 2, "tab_stop": 4}
GREY, WHITE, BLACK, DEFAULT = "#808080", "#FFFFFF", "#000000", "default"

# Each kind's settings, in stored order: (name, value kind, default).
SCHEMAS = {
    "Window": [
        ("border", "u32", 2), ("background_picture_layout", "u32", 1),
        ("background_colour", "colour", DEFAULT), ("maximise_button", "logical", True),
        ("minimise_button", "logical", True), ("control_box", "logical", True),
        ("start_position", "u32", 0), ("movable", "logical", True),
        ("sound_playing_mode", "u32", 0), ("enter_moves_focus", "logical", False),
        ("esc_closes_window", "logical", False), ("f1_opens_help", "logical", False),
        ("help_context", "u32", 0), ("shown_in_taskbar", "logical", True),
        ("drag_by_any_point", "logical", False), ("window_shape", "u32", 0),
        ("always_on_top", "logical", False), ("keep_title_active", "logical", False),
        ("class_name", "text", ""), ("background_picture", "block", None),
        ("icon", "block", None), ("sound", "block", None), ("caption", "text", ""),
        ("help_file", "text", ""),
    ],
    "Label": [
        ("text_effect", "u32", 0), ("gradient_border_width", "u32", 8), ("border", "u32", 0),
        ("gradient_border_colour_1", "colour", GREY), ("gradient_border_colour_2", "colour", WHITE),
        ("gradient_border_colour_3", "colour", GREY), ("text_colour", "colour", BLACK),
        ("background_colour", "colour", DEFAULT), ("background_picture_layout", "u32", 1),
        ("gradient_background", "u32", 0), ("gradient_background_colour_1", "colour", GREY),
        ("gradient_background_colour_2", "colour", WHITE), ("gradient_background_colour_3", "colour", GREY),
        ("horizontal_alignment", "u32", 0), ("vertical_alignment", "u32", 1),
        ("word_wrap", "logical", False), ("font", "block", None), ("background_picture", "block", None),
        ("caption", "text", ""), ("data_source", "text", ""), ("data_column", "text", ""),
    ],
    "EditBox": [
        ("border", "u32", 1), ("text_colour", "colour", BLACK), ("background_colour", "colour", WHITE),
        ("hide_selection", "logical", True), ("maximum_length", "u32", 0), ("multi_line", "logical", False),
        ("scroll_bars", "u32", 0), ("alignment", "u32", 0), ("input_mode", "u32", 0),
        ("password_character", "u32", 42), ("case_conversion", "u32", 0), ("spin_buttons", "u32", 0),
        ("spin_minimum", "u32", 0), ("spin_maximum", "u32", 100), ("selection_start", "u32", 0),
        ("selection_length", "u32", 0), ("font", "block", None), ("content", "text", ""),
        ("data_source", "text", ""), ("data_column", "text", ""),
    ],
    "ComboBox": [
        ("style", "u32", 1), ("maximum_length", "u32", 0), ("selection_start", "u32", 0),
        ("selection_length", "u32", 0), ("sorted", "logical", False), ("extra_item_height", "u32", 1),
        ("text_colour", "colour", BLACK), ("background_colour", "colour", WHITE),
        ("current_selection", "u32", -1), ("font", "block", None), ("item_values", "block", None),
        ("content", "text", ""), ("items", "texts", []), ("data_source", "text", ""),
        ("data_column", "text", ""), ("reported_logical", "logical", False),
    ],
    "GroupBox": [
        ("caption_alignment", "u32", 0), ("text_colour", "colour", BLACK),
        ("background_colour", "colour", DEFAULT), ("font", "block", None), ("caption", "text", ""),
    ],
    "PicBox": [
        ("border", "u32", 0), ("background_colour", "colour", DEFAULT), ("display_mode", "u32", 0),
        ("animate", "logical", True), ("picture", "block", None), ("data_source", "text", ""),
        ("data_column", "text", ""),
    ],
    "ShapeBox": [
        ("background_colour", "colour", DEFAULT), ("shape", "u32", 0), ("effect_3d", "u32", 0),
        ("line_style", "u32", 1), ("line_width", "u32", 1), ("line_colour", "colour", BLACK),
        ("fill_colour", "colour", DEFAULT),
    ],
    "HyperLinker": [
        ("link_kind", "u32", 1), ("normal_colour", "colour", "#0000FF"),
        ("visited_colour", "colour", "#800000"), ("hover_colour", "colour", "#3399FF"),
        ("background_colour", "colour", DEFAULT), ("border", "u32", 0), ("font", "block", None),
        ("caption", "text", ""), ("email_address", "text", ""), ("web_address", "text", ""),
    ],
}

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


def colour(v):
    if v == DEFAULT:
        return 0xFF000000
    r, g, b = int(v[1:3], 16), int(v[3:5], 16), int(v[5:7], 16)
    return r | g << 8 | b << 16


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
        unknown = set(values) - {n for n, _, _ in schema}
        if unknown:
            raise SystemExit("%s: unknown settings %s" % (kind, sorted(unknown)))
        for name in COMMAND_LINE_SETTINGS.get(kind, ()):
            self.check_command_line_text(unit, name, values.get(name, ""))
        o = Out()
        o.u32(SETTINGS_VERSION)
        for name, vk, default in schema:
            v = values.get(name, default)
            if vk == "u32":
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
