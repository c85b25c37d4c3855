#!/usr/bin/env python3
"""How many bars in a row the loop's tune plays twice across its seam.

Reads a MIDI piece (abc2midi's layout: track 1 the tempo, track 2 the tune) and looks at what the
player hears round the loop's end: its last 16 bars and then its first 16. Prints the longest run
of bars that sounds twice in that span, note for note (the same pitches on the same ticks of the
bar); bars without a note of the tune never count.
Usage: seam_repeats.py PIECE.mid [BARS_EACH_SIDE]"""
import struct
import sys


def read_tracks(path):
    data = open(path, "rb").read()
    if data[:4] != b"MThd":
        raise SystemExit(f"{path}: not a MIDI file")
    division = struct.unpack(">H", data[12:14])[0]
    at, tracks = 8 + struct.unpack(">I", data[4:8])[0], []
    while at + 8 <= len(data):
        size = struct.unpack(">I", data[at + 4:at + 8])[0]
        if data[at:at + 4] == b"MTrk":
            tracks.append(data[at + 8:at + 8 + size])
        at += 8 + size
    return division, tracks


def events(track):
    """(tick, status, data bytes) of every event; meta events as status 0xff with their type."""
    at, tick, status = 0, 0, 0
    while at < len(track):
        delta = 0
        while True:
            byte = track[at]
            at += 1
            delta = delta << 7 | byte & 0x7F
            if byte < 0x80:
                break
        tick += delta
        if track[at] >= 0x80:
            status = track[at]
            at += 1
        if status == 0xFF:
            kind, at = track[at], at + 1
            length = 0
            while True:
                byte = track[at]
                at += 1
                length = length << 7 | byte & 0x7F
                if byte < 0x80:
                    break
            yield tick, 0xFF, bytes([kind]) + track[at:at + length]
            at += length
        elif status in (0xF0, 0xF7):
            length = track[at]
            at += 1 + length
        else:
            n = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            yield tick, status, track[at:at + n]
            at += n


def main():
    path = sys.argv[1]
    side = int(sys.argv[2]) if len(sys.argv) > 2 else 16
    division, tracks = read_tracks(path)
    bar = 4 * division
    end = 0
    for track in tracks:
        for tick, status, body in events(track):
            if status == 0xFF and body[0] == 0x58:  # the time signature
                bar = body[1] * division * 4 // (2 ** body[2])
            if status & 0xF0 in (0x80, 0x90):
                end = max(end, tick)
    count = end // bar  # the last note-off closes the last bar
    bars = [[] for _ in range(count)]
    for tick, status, body in events(tracks[1]):
        if status & 0xF0 == 0x90 and body[1] > 0 and tick // bar < count:
            bars[tick // bar].append((tick % bar, body[0]))
    heard = bars[count - side:] + bars[:side]
    longest = 0
    for a in range(len(heard)):
        for b in range(a + 1, len(heard)):
            k = 0
            while b + k < len(heard) and a + k < b and heard[a + k] and heard[a + k] == heard[b + k]:
                k += 1
            longest = max(longest, k)
    print(longest)


if __name__ == "__main__":
    main()
