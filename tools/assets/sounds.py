"""Renders the effects' recipes and the tunes' scores, and levels them (docs/assets.md)."""

import re
import subprocess
from math import log10
from pathlib import Path

from common import BuildError, Cache, Output, digest, in_parallel, read_tables, run

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
HEADROOM_DB = -30  # Layers are filtered and mixed this far down, so that no step can clip.
PEAK_LIMIT_DB = -4  # As played. The rest is left for sounds that overlap.
MUSIC_LOUDNESS_DB = -26
# The playlist plays one tune after another, so neither end of a tune may be silent for longer than
# this. Silence is where every sample stays below SILENCE_DB.
MOST_SILENCE_SECONDS = 0.3
SILENCE_DB = -60
TAIL_DB = -54  # A tune's ringing is cut where it falls below this, and faded out.
VORBIS_QUALITY = 4
FLOAT = ("-e", "floating-point", "-b", 32)
# Loudness is measured without the bass, which the ear and small speakers make little of.
EAR = ("highpass", "-1", 200)
CODE = digest(Path(__file__).read_bytes())


def _sox(*arguments):
    run("sox", "-R", *arguments)  # -R makes noise and dither the same in every build.


def _level(file: Path, figure: str, *effects) -> float:
    """One figure of `sox stats`, in dB. The silence in front lets its window settle."""
    command = ("sox", file, "-n", *effects, "pad", 0.3, "stats")
    report = subprocess.run(map(str, command), capture_output=True, text=True).stderr
    level = float(re.search(rf"{figure} dB +(\S+)", report)[1])
    if level < -100:
        raise BuildError("it is silent")
    return level


def _gain_to(file: Path, figure: str, loudness_db: float) -> float:
    """The gain that brings a sound to that loudness, which its peak has to allow."""
    gain = loudness_db - _level(file, figure, *EAR)
    if (excess := _level(file, "Pk lev") + gain - PEAK_LIMIT_DB) > 0:
        raise BuildError(f"its peak is {excess:.1f} dB too high")
    return gain


def _length(file: Path, *effects) -> float:
    command = ("sox", file, "-n", *effects, "stats")
    report = subprocess.run(map(str, command), capture_output=True, text=True).stderr
    return float(re.search(r"Length s +(\S+)", report)[1])


def _check_tune(file: Path):
    """A tune may start and end with only a moment of silence, and may not clip once encoded."""
    decoded = file.with_name("decoded.wav")
    _sox(file, *FLOAT, decoded)
    whole = _length(decoded)
    for end, turn in (("starts", ()), ("ends", ("reverse",))):
        silent = whole - _length(decoded, *turn, "silence", 1, 0, f"{SILENCE_DB}d")
        if silent >= MOST_SILENCE_SECONDS:
            raise BuildError(f"it {end} with {silent:.2f} s of silence")
    if (excess := _level(decoded, "Pk lev") - PEAK_LIMIT_DB) > 0:
        raise BuildError(f"its peak is {excess:.1f} dB too high once encoded")


def _perform(score: str, file: Path):
    """Plays an ABC score into a stereo file."""
    if not SOUND_FONT.exists():
        raise BuildError(f"{SOUND_FONT} is not installed")
    source, midi = file.with_suffix(".abc"), file.with_suffix(".mid")
    source.write_text(score, "utf-8")
    # abc2midi reports a bar of the wrong length and carries on.
    if fault := re.search(r"(Error|Warning).*", run("abc2midi", source, "-o", midi).decode()):
        raise BuildError(fault[0])
    run("fluidsynth", "-ni", "-R0", "-C0", "-g", 0.2, "-r", RATE, "-O", "float", "-F", file,
        SOUND_FONT, midi)


def _make_layer(file: Path, *, synth=None, notes=None, program=0, tempo=120, seconds, attack=0.002,
                decay=3, filters="", db=0, at=0):
    if notes:
        played = file.with_suffix(".played.wav")
        _perform(f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n{notes}\n",
                 played)
        source, start = [played], ["remix", "-", "pad", 0, seconds, "trim", 0, seconds]
    elif synth:
        source, start = ["-r", RATE, "-c", 1, "-n"], []
        for wave, *pitch in map(str.split, synth.split("+")):
            start += ["synth", seconds, wave, "mix" if start else "create", *pitch]
    else:
        raise BuildError("a layer has neither notes nor synth")
    envelope = ["fade", "q", attack] + ["fade", "t", 0, seconds, seconds - attack] * decay
    _sox(*source, *FLOAT, file, *start, "gain", HEADROOM_DB, *filters.split(), *envelope,
         "norm", HEADROOM_DB + db, "pad", at)


def _make_effect(file: Path, *, seconds, scale, loudness, layers, filters=""):
    inputs = []
    for number, layer in enumerate(layers):
        inputs.append(file.with_name(f"layer{number}.wav"))
        _make_layer(inputs[-1], **layer)
    mix = file.with_name("mix.wav")
    _sox(*(["-m"] if len(inputs) > 1 else []), *inputs, mix, "pad", 0, seconds, *filters.split(),
         "highpass", 40, "fade", "h", 0, seconds, seconds / 5)
    gain = _gain_to(mix, "RMS Pk", loudness) - 20 * log10(scale)
    _sox("-D", mix, "-e", "signed-integer", "-b", 16, file, "gain", gain)


def _make_tune(file: Path, score: str):
    played, mix = file.with_name("played.wav"), file.with_name("mix.wav")
    _perform(score, played)
    hall = ("reverb", 55, 60, 90, 90, 18, -3)
    tail_cut = ("reverse", "silence", 1, 0.05, f"{TAIL_DB}d", "fade", "h", 0.25, "reverse")
    _sox(played, mix, "pad", 0, 2, "highpass", 45, "treble", -4, 3500, *hall, "norm", -6,
         *tail_cut)
    _sox(mix, "-C", VORBIS_QUALITY, file, "gain", _gain_to(mix, "RMS lev", MUSIC_LOUDNESS_DB))
    _check_tune(file)


def _make(source, file: Path):
    try:
        _make_tune(file, source) if isinstance(source, str) else _make_effect(file, **source)
    except TypeError as error:  # A key is missing or unknown.
        raise BuildError(str(error)) from None
    for scrap in set(file.parent.iterdir()) - {file}:
        scrap.unlink()
    file.with_name("seconds").write_bytes(run("sox", "--info", "-D", file))


def build(sources: Path, cache: Cache, output: Output):
    sounds = {f"sfx/{name}.wav": recipe for name, recipe in read_tables(sources / "sounds").items()}
    sounds |= {f"music/{file.stem}.ogg": file.read_text("utf-8")
               for file in sorted(sources.glob("music/*.abc"))}

    def made(file):
        name = "sound" + Path(file).suffix
        key = digest(CODE, sounds[file])
        return cache.get(key, lambda draft: _make(sounds[file], draft / name)) / name

    manifest = {}
    for file, cached in in_parallel(made, {file: file for file in sounds}).items():
        output.write(file, cached.read_bytes())
        seconds = float(cached.with_name("seconds").read_text())
        manifest[file.rpartition(".")[0]] = {"file": file, "seconds": seconds}
    output.write_json("sounds.json", manifest)
    output.drop_stale("sfx", "music")
