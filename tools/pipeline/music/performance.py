"""Turns an arrangement into timed MIDI messages, with a channel for each instrument."""
from functools import cache

from ..jobs import ContentError
from .model import ROLES
from .render import CONTROL, NOTE_OFF, NOTE_ON, PROGRAM, RATE

DRUM_CHANNEL = 9
REFERENCE_LOUDNESS = -31  # LUFS; that of the quietest instrument, since a channel's volume can only take away
VOLUME, PAN, REVERB = 7, 10, 91


def _channel_setup(channel, chair, instrument):
    decibels = REFERENCE_LOUDNESS - instrument.loudness + chair.level + instrument.level
    controls = {VOLUME: min(127, round(127 * 10 ** (decibels / 40))), PAN: chair.pan, REVERB: chair.reverb}
    return [(0, PROGRAM, channel, instrument.program), *((0, CONTROL, channel, *pair) for pair in controls.items())]


def perform(score, sounds, recast):
    """Returns (sample, message, channel, values...) in order. `recast` gives some roles other instruments."""
    free = [channel for channel in range(16) if channel != DRUM_CHANNEL]
    seconds, channels, events = cache(score.seconds), {}, []
    for sound in sounds:
        instrument, chair = recast.get(sound.role) or sound.voice or score.band[sound.role], ROLES[sound.role]
        if (sound.role, instrument) not in channels:
            if sound.role != "drums" and not free:
                raise ContentError(f"{score.title} uses more instruments than MIDI has channels")
            channels[sound.role, instrument] = DRUM_CHANNEL if sound.role == "drums" else free.pop(0)
            events += _channel_setup(channels[sound.role, instrument], chair, instrument)
        channel, pitch = channels[sound.role, instrument], sound.pitch + 12 * instrument.octave
        start, end = (max(0, round(RATE * (seconds(beat) - instrument.attack)))
                      for beat in (sound.beat, round(sound.beat + sound.length * chair.gate, 4)))
        events.append((start, NOTE_ON, channel, pitch, sound.velocity))
        events.append((max(end, start + 1), NOTE_OFF, channel, pitch))
    return sorted(events)
