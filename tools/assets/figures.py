"""Turns the cast's table in assets/figures into puppets, their sprites and clips, and faces."""

import math
import tomllib
from pathlib import Path

import choreography
from common import BuildError
from wardrobe import Wardrobe, blend, resolve

ROW_COLOURS = ("cloth", "metal", "accent", "trim", "gem")
SOFT_DENSITY = 160  # Texels per unit of the parts that are large, blurred and soon gone.
AURA_PALLOR = 0.45  # How far an aura taken from the accent is mixed with white.


def _read(file: Path) -> dict:
    try:
        return tomllib.loads(file.read_text("utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise BuildError(f"{file}: {error}") from None


def _rows(cast: dict):
    """Yields every figure's name and row, with its group's settings and its livery filled in."""
    for group in cast.values():
        for name, row in group["rows"].items():
            if "liveries" in group:
                for ending, livery in group["liveries"].items():
                    yield f"{name}_{ending}", group | row | {"livery": livery}
            else:
                yield name, group | row


class Figure:
    """One row of the cast, dressed: the parts that it has, each with its joint and its markup."""

    def __init__(self, row: dict, rig: dict, wardrobe: Wardrobe, families: dict):
        self.row = row
        outfit = f"{row['look']} {row['wears']} shadow".split()
        self.family_name = row.get("moves") or wardrobe.family(outfit)
        self.family = families[self.family_name]
        if row.get("lights"):
            outfit += self.family.get("lights", "").split()

        colours = rig["palette"] | rig["roles"] | dict(zip(ROW_COLOURS, row["colours"].split()))
        colours |= {role: row[role] for role in ("hair", "skin", "livery") if role in row}
        self.aura = (resolve(row["aura"], colours) if "aura" in row
                     else blend(resolve("accent", colours), "#ffffff", AURA_PALLOR))

        layers = wardrobe.dress(outfit, colours)
        self.parts = {}
        for name, part in rig["parts"].items():
            if self.family.get("riding"):
                part = part | part.get("riding", {})
            markup = "".join(layers[layer] for layer in part.get("layers", ()))
            if markup or "layers" not in part:
                self.parts[name] = part | {"markup": markup}

    def widening(self, part: dict) -> float:
        return part.get("stretch", 1) * (self.row.get("girth", 1) if part.get("girth") else 1)

    def joint(self, part: dict) -> tuple:
        """In the drawings' lengths, from the parent's joint."""
        x, y = part["at"]
        return x * self.widening(self.parts.get(part.get("parent"), {})), y


class Workshop:
    """Collects the sprites, clips and puppets of the figures that are added to it."""

    def __init__(self, folder: Path):
        self.rig = _read(folder / "rig.toml")
        self.poses = _read(folder / "poses.toml")
        self.motions = _read(folder / "clips.toml")
        self.wardrobe = Wardrobe(folder, self.rig["defaults"])
        self.sprite_names = {}  # By drawing: figures share the parts that they have in common.
        self.clips = {}
        self.puppets = {}

    def add(self, name: str, row: dict):
        figure = Figure(row, self.rig, self.wardrobe, self.motions["families"])
        self.puppets[name] = {
            "mirror": row.get("mirror", False),
            "parts": [self._part(name, figure, part_name) for part_name in figure.parts],
            "motions": {motion: self._motion(figure, motion) for motion in figure.family["motions"]},
        }
        if row.get("faces"):
            if self.sprite_names.setdefault(self._face(figure), f"face/{name}") != f"face/{name}":
                raise BuildError("another figure has the same face")

    def _part(self, figure_name: str, figure: Figure, name: str) -> dict:
        part = figure.parts[name]
        unit = figure.row.get("size", 1) / self.rig["frame"]

        def in_units(x, y):
            return [round(x * unit, 5), round(y * unit, 5)]

        x, y = figure.joint(part)
        made = {"name": name, "joint": in_units(x, -y)}
        if "parent" in part:
            made["parent"] = part["parent"]
        else:
            made["joint"][1] -= 0.5 + figure.row.get("sink", 0)
        if not part["markup"]:
            return made

        left, top, right, bottom = part["box"]
        density = (SOFT_DENSITY if part.get("soft") else figure.row["density"]) / self.rig["frame"]
        pixels = [math.ceil(side * density) for side in (right - left, bottom - top)]
        drawing = self.wardrobe.drawing(part["markup"], part["box"], pixels)
        x, y = part.get("origin", (0, 0))
        wide = figure.widening(part)
        made |= {"sprite": self.sprite_names.setdefault(drawing, f"figure/{figure_name}/{name}"),
                 "centre": in_units(x + wide * (left + right) / 2, -y - (top + bottom) / 2),
                 "size": in_units(wide * (right - left), bottom - top)}
        if colour := figure.aura[1:].upper() if part.get("light") else part.get("color"):
            made["color"] = colour
        return made

    def _motion(self, figure: Figure, motion: str) -> dict:
        clip = figure.family["motions"][motion]
        name = f"{figure.family_name}/{clip}"
        if name not in self.clips:
            self.clips[name] = choreography.bake(
                self.motions["clips"][clip], figure.family["stance"], self.poses, self.rig)
        events = self.motions["events"][figure.row["events"]] if "events" in figure.row else {}
        return {"clip": name, "events": events.get(motion, [])}

    def _face(self, figure: Figure) -> str:
        def placing(name):
            """The transform from a part's space to the body's, in the family's stance."""
            if name == "body":
                return ""
            part = figure.parts[name]
            x, y = figure.joint(part)
            pose = choreography.combine(figure.family["stance"], self.poses, name)
            return (f"{placing(part['parent'])} "
                    f"translate({x + pose['x']:g} {y - pose['y']:g}) rotate({-pose['r']})")

        face = self.rig["face"]
        markup = ""
        for name, part in figure.parts.items():
            if name in face["parts"]:
                x, y = part.get("origin", (0, 0))
                markup += (f'<g transform="{placing(name)} translate({x} {y}) '
                           f'scale({figure.widening(part)} 1)">{part["markup"]}</g>')
        return self.wardrobe.drawing(markup, face["box"], [face["pixels"]] * 2)


def generate(assets_dir: Path) -> dict:
    folder = assets_dir / "figures"
    workshop = Workshop(folder)
    for name, row in _rows(_read(folder / "cast.toml")):
        try:
            workshop.add(name, row)
        except BuildError as error:
            raise BuildError(f"figure {name}: {error}") from None
        except KeyError as error:
            raise BuildError(f"figure {name}: {error} is missing or unknown") from None
    return {"sprites": {name: drawing for drawing, name in workshop.sprite_names.items()},
            "clips": workshop.clips, "puppets": workshop.puppets}
