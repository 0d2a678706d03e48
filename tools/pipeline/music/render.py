"""Plays MIDI messages through FluidSynth and masters the result to Ogg Vorbis at the game's one loudness."""
import ctypes
import re

from ..jobs import ContentError, output, run

SOUND_FONT = b"/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
FRAME_BYTES = 8  # two 32-bit floats
RAW_INPUT = ["-f", "f32le", "-ar", RATE, "-ac", 2, "-i", "-"]
RELEASE_ROOM = 4  # seconds after the last note, for its release and the reverb
LOUDNESS = -15  # LUFS
CEILING = 0.72  # of full scale; leaves room for the encoder's overshoot
FADE = 0.8  # seconds
TONE = "highpass=f=30,treble=g=2.5:f=5000"
SWITCHES = {"dynamic-sample-loading": 1, "lock-memory": 0, "chorus.active": 0}
AMOUNTS = {"sample-rate": RATE, "gain": 0.5, "reverb.room-size": 0.62, "reverb.damp": 0.35, "reverb.width": 0.9,
           "reverb.level": 0.6}
# Messages due on one sample are sent in this order, so a note ends before it is struck again.
PROGRAM, CONTROL, NOTE_OFF, NOTE_ON = range(4)


def synthesise(events):
    """Returns the performance as interleaved stereo floats, which cannot clip."""
    fluid = ctypes.CDLL("libfluidsynth.so.3")
    fluid.new_fluid_settings.restype = fluid.new_fluid_synth.restype = ctypes.c_void_p
    senders = {PROGRAM: fluid.fluid_synth_program_change, CONTROL: fluid.fluid_synth_cc,
               NOTE_OFF: fluid.fluid_synth_noteoff, NOTE_ON: fluid.fluid_synth_noteon}
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    for name, value in SWITCHES.items():
        fluid.fluid_settings_setint(settings, f"synth.{name}".encode(), value)
    for name, value in AMOUNTS.items():
        fluid.fluid_settings_setnum(settings, f"synth.{name}".encode(), ctypes.c_double(value))
    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    total, done = events[-1][0] + RELEASE_ROOM * RATE, 0
    samples = ctypes.create_string_buffer(total * FRAME_BYTES)

    def play_until(sample):
        if sample > done:
            fluid.fluid_synth_write_float(synth, sample - done, samples, 2 * done, 2, samples, 2 * done + 1, 2)
        return sample

    try:
        if fluid.fluid_synth_sfload(synth, SOUND_FONT, 1) < 0:
            raise ContentError(f"cannot load {SOUND_FONT.decode()}")
        for sample, message, *values in events:
            done = play_until(sample)
            senders[message](synth, *values)
        play_until(total)
    finally:
        fluid.delete_fluid_synth(synth)
        fluid.delete_fluid_settings(settings)
    return samples.raw


def measure_loudness(samples, filters):
    report = run("ffmpeg", "-nostats", *RAW_INPUT, "-filter_complex", f"{filters},ebur128=framelog=verbose",
                 "-f", "null", "-", stdin=samples).stderr.decode()
    return float(re.findall(r"I: +(\S+) LUFS", report)[-1])


def _cut(seconds, loops):
    samples = round(seconds * RATE)
    if loops:
        # What rings on after the end is laid over the start, where it is heard on every pass.
        return (f"asplit[all][again];[all]atrim=end_sample={samples}[body];"
                f"[again]atrim=start_sample={samples},asetpts=PTS-STARTPTS[tail];"
                "[body][tail]amix=normalize=0:duration=first")
    return f"apad,atrim=end_sample={samples},afade=t=out:st={seconds - FADE}:d={FADE}"


def render(folder, name, events, seconds, loops):
    samples, shaped = synthesise(events), f"{TONE},{_cut(seconds, loops)}"
    gain = LOUDNESS - measure_loudness(samples, shaped)
    limiter = f"alimiter=limit={CEILING}:attack=3:release=60:level=0:latency=1"
    run("ffmpeg", *RAW_INPUT, "-filter_complex", f"{shaped},volume={gain:.2f}dB,{limiter},asettb=1/sr,asetpts=N",
        "-c:a", "libvorbis", "-q:a", 4, "-fflags", "+bitexact", output(folder, name), stdin=samples)
