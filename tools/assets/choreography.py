"""Bakes the figures' clips, which are written as eased poses, into tracks that blend linearly."""

from common import BuildError

REST = {"x": 0, "y": 0, "r": 0, "sx": 1, "sy": 1, "a": 1}
FACTORS = ("sx", "sy")
EASINGS = {
    "linear": lambda share: share,
    "in": lambda share: share * share,
    "out": lambda share: share * (2 - share),
    "smooth": lambda share: share * share * (3 - 2 * share),
}
STEPS = 4  # Baked keys from one pose to the next.


def combine(names: str, poses: dict, part: str) -> dict:
    """Where the named poses together put a part."""
    total = dict(REST)
    for name in names.split():
        if name not in poses:
            raise BuildError(f'there is no pose "{name}"')
        for channel, value in poses[name].get(part, {}).items():
            if channel in FACTORS:
                total[channel] *= value
            elif channel == "a":
                total[channel] = value
            else:
                total[channel] += value
    return total


def _between(start: dict, end: dict, share: float) -> dict:
    return {channel: start[channel] + (end[channel] - start[channel]) * share for channel in REST}


def _eased(keys: list, stance: str, poses: dict, part: str) -> list:
    """The part's (phase, values), with easing spelled out."""
    samples = []
    for phase, names, *easing in keys:
        end = combine(f"{stance} {names}", poses, part)
        if samples and samples[-1][1] != end:
            since, start = samples[-1]
            ease = EASINGS[easing[0] if easing else "smooth"]
            for share in (step / STEPS for step in range(1, STEPS)):
                samples.append((since + (phase - since) * share, _between(start, end, ease(share))))
        samples.append((phase, end))
    return samples


def _delayed(samples: list, lag: float) -> list:
    """The same loop, `lag` later."""
    shifted = sorted((((phase + lag) % 1, values) for phase, values in samples[1:]),
                     key=lambda sample: sample[0])
    (first, after), (last, before) = shifted[0], shifted[-1]
    seam = _between(before, after, (1 - last) / (1 - last + first))
    return [(0, seam), *(sample for sample in shifted if 1e-6 < sample[0] < 1 - 1e-6), (1, seam)]


def _track(samples: list, frame: float) -> list:
    keys = []
    for index, (phase, values) in enumerate(samples):
        if 0 < index < len(samples) - 1 and samples[index - 1][1] == values == samples[index + 1][1]:
            continue
        values = values | {"x": values["x"] / frame, "y": values["y"] / frame}
        moved = {channel: round(value, 4) for channel, value in values.items()
                 if value != REST[channel]}
        keys.append({"t": round(phase, 4), **moved})
    return keys


def bake(clip: dict, stance: str, poses: dict, rig: dict) -> dict:
    loops = clip.get("loop", True)
    tracks = {}
    for name, part in rig["parts"].items():
        samples = _eased(clip["keys"], stance, poses, name)
        if loops and "lag" in part:
            samples = _delayed(samples, part["lag"])
        if any(values != REST for _, values in samples):
            tracks[name] = _track(samples, rig["frame"])
    return {"seconds": clip["seconds"], "loop": loops, "tracks": tracks}
