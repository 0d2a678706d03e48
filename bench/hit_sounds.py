"""Reads what bench/hit_sounds.lua recorded and says where each hit sound starts against its beat in the music."""
import array
import statistics
import struct
import sys

RATE = 44100
SILENCE = 1e-4  # Below this a float sample counts as silent.
GAP = 0.05  # Seconds of silence before a new sound.


def samples(path):
    """The left channel of a float WAV."""
    data = open(path, "rb").read()
    at = 12
    while at < len(data):
        name, size = struct.unpack_from("<4sI", data, at)
        if name == b"data":
            values = array.array("f", data[at + 8 : at + 8 + size])
            return values[::2]
        at += 8 + size + (size & 1)
    raise SystemExit(f"{path} has no samples")


def onsets(values):
    found, quiet = [], GAP * RATE
    for index, value in enumerate(values):
        if abs(value) < SILENCE:
            quiet += 1
            continue
        if quiet >= GAP * RATE:
            found.append(index / RATE)
        quiet = 0
    return found


def main():
    wav, notes = (sys.argv[1:] + ["hit_sounds.wav", "hit_sounds.txt"][len(sys.argv) - 1 :])[:2]
    start, *beats = [float(line) for line in open(notes)]
    heard = [start + onset for onset in onsets(samples(wav))]
    late = []
    for beat in beats:
        near = [time - beat for time in heard if -0.1 < time - beat < 0.15]
        if near:
            late.append(near[0] * 1000)
    print(f"{len(late)} of {len(beats)} beats have a hit sound; ms after the beat:")
    print(f"median {statistics.median(late):.1f}, from {min(late):.1f} to {max(late):.1f} "
          f"(spread {max(late) - min(late):.1f}, standard deviation {statistics.pstdev(late):.2f})")


main()
