#!/usr/bin/env python3
"""Writes a window-definition block cut short, for a program that must fail to
read it.

    cut_form_block.py ENCODER_DIR IN.form OUT.cpp

OUT.cpp defines kFormDataBlock and kFormDataBlockSize as the encoder's own
output does, holding the first half of IN.form: the reader meets the end of
the block in the middle of a record.
"""
import os
import sys


def main():
    encoder_dir, source, out_cpp = sys.argv[1:4]
    sys.path.insert(0, encoder_dir)
    from encode_window import write_block_cpp

    with open(source, "rb") as f:
        block = f.read()
    write_block_cpp(block[: len(block) // 2], out_cpp,
                    "The first half of %s, written by cut_form_block.py." % os.path.basename(source))


if __name__ == "__main__":
    main()
