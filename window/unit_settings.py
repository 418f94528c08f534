"""Each unit kind's settings: their stored order, value kinds and defaults.

The one description of a kind's settings block. The window encoder writes
the blocks by it (encode_window.py), and generate_unit_settings.py makes from
it the runtime's settings structs with their defaults and the order its
reader takes them in (form_units/unit_settings.h in the build folder).

A block is the format version word, then every setting of the kind in the
order below, each as its value kind stores it:
    choice, integer   a 32-bit word (a choice names one of a few codes)
    colour            a 32-bit word 0x00BBGGRR, or DEFAULT
    logical           a 32-bit word, 0 or 1
    text              a 32-bit byte count and that many GBK bytes
    block             a 32-bit byte count and that many bytes (a file's)
    texts             a 32-bit count and that many texts
A row is (name, value kind, default) or (name, value kind, default, note);
the note says what the codes mean, for the struct's reader.
"""

SETTINGS_VERSION = 1

# A colour setting's "default": the button face in a background, no fill in a
# shape's fill colour.
DEFAULT = "default"
DEFAULT_COLOUR = 0xFF000000
GREY, WHITE, BLACK = "#808080", "#FFFFFF", "#000000"


def colour(v):
    """The stored word of a colour written "#RRGGBB" or DEFAULT."""
    if v == DEFAULT:
        return DEFAULT_COLOUR
    r, g, b = int(v[1:3], 16), int(v[3:5], 16), int(v[5:7], 16)
    return r | g << 8 | b << 16


SCHEMAS = {
    "Window": [
        ("border", "choice", 2, "2: fixed frame with caption, not resizable"),
        ("background_picture_layout", "choice", 1),
        ("background_colour", "colour", DEFAULT), ("maximise_button", "logical", True),
        ("minimise_button", "logical", True), ("control_box", "logical", True),
        ("start_position", "choice", 0, "0 stored position, 1 centred, 2 minimised, 3 maximised"),
        ("movable", "logical", True),
        ("sound_playing_mode", "choice", 0), ("enter_moves_focus", "logical", False),
        ("esc_closes_window", "logical", False), ("f1_opens_help", "logical", False),
        ("help_context", "integer", 0), ("shown_in_taskbar", "logical", True),
        ("drag_by_any_point", "logical", False), ("window_shape", "choice", 0),
        ("always_on_top", "logical", False), ("keep_title_active", "logical", False),
        ("class_name", "text", ""), ("background_picture", "block", None),
        ("icon", "block", None, "an icon file's bytes"), ("sound", "block", None),
        ("caption", "text", ""), ("help_file", "text", ""),
    ],
    "Label": [
        ("text_effect", "choice", 0), ("gradient_border_width", "integer", 8),
        ("border", "choice", 0, "0 none ... 5 one-pixel black line, 6 gradient"),
        ("gradient_border_colour_1", "colour", GREY), ("gradient_border_colour_2", "colour", WHITE),
        ("gradient_border_colour_3", "colour", GREY), ("text_colour", "colour", BLACK),
        ("background_colour", "colour", DEFAULT), ("background_picture_layout", "choice", 1),
        ("gradient_background", "choice", 0), ("gradient_background_colour_1", "colour", GREY),
        ("gradient_background_colour_2", "colour", WHITE), ("gradient_background_colour_3", "colour", GREY),
        ("horizontal_alignment", "choice", 0, "0 left, 1 centred, 2 right"),
        ("vertical_alignment", "choice", 1, "0 top, 1 centred, 2 bottom"),
        ("word_wrap", "logical", False), ("font", "block", None), ("background_picture", "block", None),
        ("caption", "text", ""), ("data_source", "text", ""), ("data_column", "text", ""),
    ],
    "EditBox": [
        ("border", "choice", 1, "sunken edge"), ("text_colour", "colour", BLACK),
        ("background_colour", "colour", WHITE), ("hide_selection", "logical", True),
        ("maximum_length", "integer", 0, "0: no limit of the box's own"), ("multi_line", "logical", False),
        ("scroll_bars", "choice", 0), ("alignment", "choice", 0),
        ("input_mode", "choice", 0, "0 ordinary, 1 read-only, 2 masked, 3+ numeric and date modes"),
        ("password_character", "integer", 42), ("case_conversion", "choice", 0), ("spin_buttons", "choice", 0),
        ("spin_minimum", "integer", 0), ("spin_maximum", "integer", 100), ("selection_start", "integer", 0),
        ("selection_length", "integer", 0), ("font", "block", None), ("content", "text", ""),
        ("data_source", "text", ""), ("data_column", "text", ""),
    ],
    "ComboBox": [
        ("style", "choice", 1, "0 list always shown, 1 drop-down with a text field, 2 drop-down list only"),
        ("maximum_length", "integer", 0), ("selection_start", "integer", 0),
        ("selection_length", "integer", 0), ("sorted", "logical", False), ("extra_item_height", "integer", 1),
        ("text_colour", "colour", BLACK), ("background_colour", "colour", WHITE),
        ("current_selection", "integer", -1), ("font", "block", None),
        ("item_values", "block", None, "one 32-bit value per item"),
        ("content", "text", ""), ("items", "texts", []), ("data_source", "text", ""),
        ("data_column", "text", ""), ("reported_logical", "logical", False),
    ],
    "GroupBox": [
        ("caption_alignment", "choice", 0, "0 left, 1 centred, 2 right"), ("text_colour", "colour", BLACK),
        ("background_colour", "colour", DEFAULT), ("font", "block", None), ("caption", "text", ""),
    ],
    "PicBox": [
        ("border", "choice", 0), ("background_colour", "colour", DEFAULT),
        ("display_mode", "choice", 0, "0 own size at the top-left, 1 stretched, 2 centred and shrunk to fit"),
        ("animate", "logical", True), ("picture", "block", None, "the stored file's bytes"),
        ("data_source", "text", ""), ("data_column", "text", ""),
    ],
    "ShapeBox": [
        ("background_colour", "colour", DEFAULT),
        ("shape", "choice", 0, "0 rectangle, 1 square, 2 ellipse, 3 circle, 4 rounded rectangle, "
                               "5 rounded square, 6 line along the top, 7 line along the left"),
        ("effect_3d", "choice", 0, "0 none"),
        ("line_style", "choice", 1, "0 none, 1 solid inside the outline, 2 dash, 3 dot, 4 dash-dot, "
                                    "5 dash-dot-dot"),
        ("line_width", "integer", 1), ("line_colour", "colour", BLACK), ("fill_colour", "colour", DEFAULT, "none"),
    ],
    "HyperLinker": [
        ("link_kind", "choice", 1, "1 web address, 0 e-mail address"), ("normal_colour", "colour", "#0000FF"),
        ("visited_colour", "colour", "#800000"), ("hover_colour", "colour", "#3399FF"),
        ("background_colour", "colour", DEFAULT), ("border", "choice", 0), ("font", "block", None),
        ("caption", "text", ""), ("email_address", "text", ""), ("web_address", "text", ""),
    ],
}
