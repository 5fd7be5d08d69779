"""Bakes the recipes under assets/effects/ into puppets and clips (docs/assets.md, "Effects").

The game only blends linearly between keys, so easing, delays and the scatter of copies are all
worked out here and cost nothing while it runs.
"""

import math
import random
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

from common import BuildError

EASINGS = {"linear": lambda t: t, "in": lambda t: t * t, "out": lambda t: 1 - (1 - t) ** 3}
REST = {"x": 0, "y": 0, "r": 0, "sx": 1, "sy": 1, "a": 1}
SAMPLES = 12  # Keys over a layer's life; curves of 2, 3, 4, 5 or 7 values keep their corners.
INSTANT = 0.001  # Seconds in which a layer appears or vanishes.
TOLERANCE = 0.002  # A key this near to the blend of its neighbours is left out.
DIGITS = 4


@dataclass
class Scatter:
    """How far each copy may differ, either way. `size` and `travel` are shares."""
    x: float = 0
    y: float = 0
    angle: float = 0
    size: float = 0
    travel: float = 0


@dataclass
class Layer:
    sprite: str
    size: list | float
    color: str = "FFFFFF"
    at: list = (0, 0)
    centre: list = (0, 0)
    angle: float = 0
    squash: float = 1
    life: list | None = None
    hold: bool = False
    ease: str = "linear"
    travel: list = (0,)
    rise: list = (0,)
    turn: list = (0,)
    scale: list = (1,)
    width: list = (1,)
    height: list = (1,)
    alpha: list = (1,)
    copies: int = 1
    fan: float = 360
    stagger: float = 0
    scatter: dict = field(default_factory=dict)


@dataclass
class Effect:
    recipes: list
    seconds: float
    loop: bool = False
    at: list = (0, 0)
    scale: list | float = 1
    colors: dict = field(default_factory=dict)


def pair(value):
    return value if isinstance(value, list) else [value, value]


def along(curve, progress):
    """A curve's values are evenly spaced from progress 0 to 1."""
    position = progress * (len(curve) - 1)
    index = int(position)
    following = curve[min(index + 1, len(curve) - 1)]
    return curve[index] + (following - curve[index]) * (position - index)


class Copy:
    """One of a layer's copies, with its own place, heading and start."""

    def __init__(self, layer: Layer, index: int, effect: Effect, dice: random.Random):
        scatter = Scatter(**layer.scatter)
        self.layer, self.effect = layer, effect
        self.x = layer.at[0] + dice.uniform(-scatter.x, scatter.x)
        self.y = layer.at[1] + dice.uniform(-scatter.y, scatter.y)
        self.heading = (layer.angle + layer.fan * index / layer.copies
                        + dice.uniform(-scatter.angle, scatter.angle))
        self.size = 1 + dice.uniform(-scatter.size, scatter.size)
        self.reach = 1 + dice.uniform(-scatter.travel, scatter.travel)
        start, end = layer.life or (0, effect.seconds)
        self.start, self.duration = start + layer.stagger * index, end - start
        if not effect.loop and self.start + self.duration > effect.seconds + INSTANT:
            raise ValueError(f'a layer of "{layer.sprite}" outlives the effect')

    def pose(self, seconds):
        layer, age = self.layer, round(seconds - self.start, 6)
        if self.effect.loop:
            age %= self.effect.seconds
        progress = min(max(age / self.duration, 0), 1)
        shown = age >= 0 and (layer.hold or age <= self.duration + INSTANT / 2)
        eased = EASINGS[layer.ease](progress)
        distance = along(layer.travel, eased) * self.reach
        scale = along(layer.scale, eased) * self.size
        heading = math.radians(self.heading)
        return {"x": self.x + distance * math.cos(heading),
                "y": self.y + distance * math.sin(heading) + along(layer.rise, progress),
                "r": self.heading + along(layer.turn, eased),
                "sx": scale * along(layer.width, eased),
                "sy": scale * along(layer.height, eased),
                "a": along(layer.alpha, progress) if shown else 0}

    def keys(self):
        total, end = self.effect.seconds, self.start + self.duration
        times = [self.start + self.duration * step / SAMPLES for step in range(SAMPLES + 1)]
        times += [self.start - INSTANT, end + INSTANT]
        times = {round(time % total if self.effect.loop else time, 6) for time in times}
        times = [0, *sorted(time for time in times if 0 < time < total), total]
        return thin_out([{"t": time / total} | self.pose(time) for time in times])


def thin_out(keys):
    """Drops the keys that blending would make anyway."""
    kept = keys[:1]
    for key, after in zip(keys[1:], keys[2:]):
        before = kept[-1]
        share = (key["t"] - before["t"]) / (after["t"] - before["t"])
        if any(abs(before[name] + (after[name] - before[name]) * share - key[name]) > TOLERANCE
               for name in REST):
            kept.append(key)
    return [{name: round(value, DIGITS) for name, value in key.items() if value != REST.get(name)}
            for key in kept + keys[-1:]]


def bake(name: str, effect: Effect, recipes: dict):
    """Returns the parts and their tracks. The name seeds the scatter, so builds are alike."""
    dice = random.Random(name)
    width, height = pair(effect.scale)
    parts = [{"name": "root", "joint": list(effect.at)}]
    tracks = {"root": [{"t": 0, "sx": width, "sy": height}]}
    layers = [Layer(**layer) for recipe in effect.recipes for layer in recipes[recipe]]
    for number, layer in enumerate(layers):
        parent = "root"
        if layer.squash != 1:
            parent = f"plane_{number}"
            parts.append({"name": parent, "parent": "root", "joint": [0, 0]})
            tracks[parent] = [{"t": 0, "sy": layer.squash}]
        color = effect.colors.get(layer.color, layer.color)
        if len(color) != 6 or not set(color) <= set("0123456789ABCDEF"):
            raise ValueError(f'"{color}" is no colour')
        for index in range(layer.copies):
            part = f"{layer.sprite}_{number}_{index}"
            parts.append({"name": part, "parent": parent, "joint": [0, 0],
                          "sprite": f"effect/{layer.sprite}", "centre": list(layer.centre),
                          "size": pair(layer.size), "color": color})
            tracks[part] = Copy(layer, index, effect, dice).keys()
    return parts, tracks


def generate(assets_dir: Path) -> dict:
    clips, puppets = {}, {}
    for file in sorted((assets_dir / "effects").glob("*.toml")):
        where = str(file)
        try:
            source = tomllib.loads(file.read_text("utf-8"))
            for name, fields in source["effects"].items():
                where = f"{file}: {name}"
                if name in puppets:
                    raise ValueError("defined twice")
                effect = Effect(**fields)
                parts, tracks = bake(name, effect, source["recipes"])
                clip = f"effect/{name}"
                clips[clip] = {"seconds": effect.seconds, "loop": effect.loop, "tracks": tracks}
                puppets[name] = {"mirror": False, "parts": parts,
                                 "motions": {"Idle": {"clip": clip, "events": []}}}
        except KeyError as error:
            raise BuildError(f"{where}: there is no {error}") from None
        except (TypeError, ValueError) as error:
            raise BuildError(f"{where}: {error}") from None
    return {"sprites": {}, "clips": clips, "puppets": puppets}
