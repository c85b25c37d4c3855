#!/usr/bin/env python3
"""Writes the sound-bank fuzzer's seeds into bank-corpus/: tiny SoundFont 2 files of our own (a
few samples of silence), one whole and a few cut or bent, so that the fuzzer starts from banks
the reader accepts and subsets it cuts. Run again after changing it; the seeds are kept in git."""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, body):
    return kind + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def listed(kind, *chunks):
    return chunk(b"LIST", kind + b"".join(chunks))


def name(text):
    return text.encode().ljust(20, b"\0")


def bank(presets):
    """presets: (bank, program) each, with an instrument of its own playing sample 0."""
    phdr = pbag = pgen = inst = ibag = igen = b""
    for i, (number, program) in enumerate(presets):
        phdr += name("preset %d" % i) + struct.pack("<HHHIII", program, number, i, 0, 0, 0)
        pbag += struct.pack("<HH", i, 0)
        pgen += struct.pack("<HH", 41, i)  # the preset zone's instrument
        inst += name("instrument %d" % i) + struct.pack("<H", i)
        ibag += struct.pack("<HH", i, 0)
        igen += struct.pack("<HH", 53, 0)  # the instrument zone's sample
    n = len(presets)
    phdr += name("EOP") + struct.pack("<HHHIII", 0, 0, n, 0, 0, 0)
    pbag += struct.pack("<HH", n, 0)
    pgen += struct.pack("<HH", 0, 0)
    inst += name("EOI") + struct.pack("<H", n)
    ibag += struct.pack("<HH", n, 0)
    igen += struct.pack("<HH", 0, 0)
    mod = b"\0" * 10
    shdr = (name("silence") + struct.pack("<IIIIIBbHH", 0, 48, 8, 40, 22050, 60, 0, 0, 1) +
            name("EOS") + struct.pack("<IIIIIBbHH", 0, 0, 0, 0, 0, 0, 0, 0, 0))
    info = listed(b"INFO", chunk(b"ifil", struct.pack("<HH", 2, 1)),
                  chunk(b"isng", b"EMU8000\0"), chunk(b"INAM", b"seed\0\0"))
    sdta = listed(b"sdta", chunk(b"smpl", b"\0" * (2 * (48 + 46))))
    pdta = listed(b"pdta", chunk(b"phdr", phdr), chunk(b"pbag", pbag), chunk(b"pmod", mod),
                  chunk(b"pgen", pgen), chunk(b"inst", inst), chunk(b"ibag", ibag),
                  chunk(b"imod", mod), chunk(b"igen", igen), chunk(b"shdr", shdr))
    body = b"sfbk" + info + sdta + pdta
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    out = os.path.join(HERE, "bank-corpus")
    os.makedirs(out, exist_ok=True)
    whole = bank([(0, 0), (0, 19), (128, 0)])
    seeds = {
        "three-presets.sf2": whole,
        "one-preset.sf2": bank([(0, 19)]),
        "kits-only.sf2": bank([(128, 0), (128, 25)]),
        "cut-in-the-table.sf2": whole[:len(whole) - 60],
        "cut-in-the-samples.sf2": whole[:200],
    }
    for file, data in seeds.items():
        with open(os.path.join(out, file), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
