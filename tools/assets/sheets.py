#!/usr/bin/python3
"""Draws contact sheets of the built assets, as the game would show them.

  sheets.py                          every sheet
  sheets.py faces items              some of them
  sheets.py cast --only 'Hero_1?'    only the names that match
  sheets.py motions --only Player_1 --motion Attack --frames 12 --zoom 2
"""

import argparse
import json
import math
import re
from fnmatch import fnmatchcase
from functools import cache
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

import build
from common import BuildError, Output

ROOT = Path(__file__).resolve().parents[2]
SHEET_WIDTH, SHEET_HEIGHT = 2000, 1600  # A longer sheet goes on in further files.
GAP, CAPTION_HEIGHT = 6, 14
BACKDROP, PANEL, FIELD = "#15100d", "#3b2e26", "#7d8a6c"
FIGURE_PIXELS = 224  # Per unit: a figure's size on the field.
EFFECT_PIXELS = 180  # The longest side of an effect's frame.
REST = {"x": 0, "y": 0, "r": 0, "sx": 1, "sy": 1, "a": 1}


# An affine map is (a, b, c, d, e, f): it takes (x, y) to (ax + by + c, dx + ey + f).
def compose(outer, inner):
    a, b, c, d, e, f = outer
    g, h, i, j, k, l = inner
    return (a * g + b * j, a * h + b * k, a * i + b * l + c,
            d * g + e * j, d * h + e * k, d * i + e * l + f)


def invert(matrix):
    a, b, c, d, e, f = matrix
    det = a * e - b * d
    if abs(det) < 1e-9:
        return None
    return (e / det, -b / det, (b * f - c * e) / det, -d / det, a / det, (c * d - a * f) / det)


def placing(x, y, sx=1, sy=1, degrees=0):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (cos * sx, -sin * sy, x, sin * sx, cos * sy, y)


def bounds(layers):
    points = [(a * x + b * y + c, d * x + e * y + f)
              for picture, (a, b, c, d, e, f), _ in layers
              for x in (0, picture.width) for y in (0, picture.height)]
    xs, ys = zip(*points or [(0, 0)])
    return min(xs), min(ys), max(xs), max(ys)


def pose_at(keys, phase):
    before = [key for key in keys if key["t"] <= phase]
    after = [key for key in keys if key["t"] > phase]
    if not before or not after:
        return REST | (before[-1] if before else after[0] if after else {})
    start, end = REST | before[-1], REST | after[0]
    share = (phase - start["t"]) / (end["t"] - start["t"])
    return {name: start[name] + (end[name] - start[name]) * share for name in REST}


class Built:
    """The built folder. A layer is (picture, map from its texels to units, RGBA tint)."""

    def __init__(self, folder: Path):
        atlas, rigs = (json.loads((folder / f"{name}.json").read_bytes())
                       for name in ("sprites", "puppets"))
        self.pages = [Image.open(folder / page["file"]) for page in atlas["pages"]]
        self.sprites, self.clips, self.puppets = atlas["sprites"], rigs["clips"], rigs["puppets"]

    @cache
    def texels(self, name):
        x, y, w, h = self.sprites[name]["source"]
        return self.pages[self.sprites[name]["page"]].crop((x, y, x + w, y + h))

    def sprite_layer(self, name, placed, tint=(255, 255, 255, 255)):
        """`placed` maps the drawing's own coordinates."""
        picture = self.texels(name)
        x, y, w, h = self.sprites[name]["content"]
        return picture, compose(placed, placing(x, y, w / picture.width, h / picture.height)), tint

    def puppet_layers(self, name, motion, phase):
        puppet = self.puppets[name]
        tracks = self.clips[puppet["motions"][motion]["clip"]]["tracks"]
        parts = {part["name"]: part for part in puppet["parts"]}

        def space(part):
            outer, alpha = (space(parts[part["parent"]]) if "parent" in part
                            else (placing(0, 0, -1 if puppet.get("mirror") else 1, -1), 1))
            pose = pose_at(tracks.get(part["name"], []), phase)
            x, y = part.get("joint", (0, 0))
            local = placing(x + pose["x"], y + pose["y"], pose["sx"], pose["sy"], pose["r"])
            return compose(outer, local), alpha * pose["a"]

        layers = []
        for part in puppet["parts"]:
            matrix, alpha = space(part)
            if "sprite" not in part or alpha <= 0:
                continue
            (x, y), (w, h) = part.get("centre", (0, 0)), part["size"]
            drawn_w, drawn_h = self.sprites[part["sprite"]]["size"]
            placed = compose(matrix, placing(x - w / 2, y + h / 2, w / drawn_w, -h / drawn_h))
            *colour, opacity = (bytes.fromhex(part.get("color", "FFFFFF").lstrip("#")) + b"\xff")[:4]
            tint = (*colour, round(opacity * min(alpha, 1)))
            layers.append(self.sprite_layer(part["sprite"], placed, tint))
        return layers


def paint(layers, box, scale, ground):
    left, top, right, bottom = box
    size = (max(round((right - left) * scale), 1), max(round((bottom - top) * scale), 1))
    view = placing(-left * scale, -top * scale, scale, scale)
    canvas = Image.new("RGBA", size, ground)
    for picture, matrix, tint in layers:
        if inverse := invert(compose(view, matrix)):
            tinted = ImageChops.multiply(picture, Image.new("RGBA", picture.size, tint))
            canvas.alpha_composite(tinted.transform(size, Image.AFFINE, inverse, Image.BILINEAR))
    return canvas


class Sheets:
    """Each sheet is a list of (caption, picture), with None where a row has to end."""

    def __init__(self, built: Built, options):
        self.built, self.options = built, options

    def pick(self, names):
        patterns = self.options.only or ["*"]
        picked = [name for name in names
                  if any(fnmatchcase(form, pattern)
                         for pattern in patterns for form in (name, name.split("/")[-1]))]
        return sorted(picked, key=lambda name: re.sub(r"\d+", lambda n: n[0].zfill(4), name))

    def cell(self, name, under=(), tiles=1):
        width, height = self.built.sprites[name]["size"]
        layers = [self.built.sprite_layer(each, placing(tile * width, 0))
                  for tile in range(tiles) for each in (*under, name)]
        return name, paint(layers, (0, 0, tiles * width, height), self.options.zoom, PANEL)

    def group(self, *groups, tiles=1):
        names = self.pick(name for name in self.built.sprites if name.split("/")[0] in groups)
        return [self.cell(name, tiles=tiles) for name in names]

    def gates(self):
        cells = []
        for wall in self.pick(name for name in self.built.sprites if name.startswith("gate/wall")):
            cells += [self.cell(wall.replace("wall", "door"), under=[wall]), self.cell(wall)]
        return cells

    def puppets(self, figures: bool):
        return self.pick(name for name, puppet in self.built.puppets.items()
                         if ("Die" in puppet["motions"]) == figures)

    def cast(self, enemies: bool):
        poses = {name: self.built.puppet_layers(name, "Idle", 0) for name in self.puppets(True)
                 if name.startswith("Enemy") == enemies}
        box = bounds([layer for layers in poses.values() for layer in layers])
        return [(name, paint(layers, box, FIGURE_PIXELS * self.options.zoom, FIELD))
                for name, layers in poses.items()]

    def strip(self, name, motion, scale=None):
        count = self.options.frames
        loops = self.built.clips[self.built.puppets[name]["motions"][motion]["clip"]]["loop"]
        phases = [frame / max(count if loops else count - 1, 1) for frame in range(count)]
        frames = [self.built.puppet_layers(name, motion, phase) for phase in phases]
        left, top, right, bottom = box = bounds([layer for frame in frames for layer in frame])
        scale = scale or EFFECT_PIXELS / (max(right - left, bottom - top) or 1)
        captions = [f"{name} {motion}"] + [f"{phase:.2f}" for phase in phases[1:]]
        return [(caption, paint(frame, box, scale * self.options.zoom, FIELD))
                for caption, frame in zip(captions, frames)] + [None]

    def motions(self):
        names = [name for name in self.puppets(True) if self.options.only or name == "Player_1"]
        return [cell for name in names for motion in self.built.puppets[name]["motions"]
                if motion in (self.options.motion or [motion])
                for cell in self.strip(name, motion, FIGURE_PIXELS)]

    def effects(self):
        return [cell for name in self.puppets(False) for cell in self.strip(name, "Idle")]


SHEETS = {
    "cast": lambda sheets: sheets.cast(enemies=False),
    "enemies": lambda sheets: sheets.cast(enemies=True),
    "faces": lambda sheets: sheets.group("face"),
    "items": lambda sheets: sheets.group("item"),
    "icons": lambda sheets: sheets.group("icon"),
    "ui": lambda sheets: sheets.group("ui"),
    "lands": lambda sheets: sheets.group("land", tiles=2),
    "gates": Sheets.gates,
    "story": lambda sheets: sheets.group("story"),
    "title": lambda sheets: sheets.group("title"),
    "motions": Sheets.motions,
    "effects": Sheets.effects,
}


def lay_out(cells):
    """Yields the pages on which the cells stand in rows."""
    rows, x = [[]], GAP
    for cell in cells:
        width = cell and max(cell[1].width, 6 * len(cell[0])) + GAP  # A letter is 6 pixels wide.
        if rows[-1] and (not cell or x + width > SHEET_WIDTH):
            rows.append([])
            x = GAP
        if cell:
            rows[-1].append((x, x + width, *cell))
            x += width
    pages, y = [], SHEET_HEIGHT
    for row in filter(None, rows):
        height = max(picture.height for *_, picture in row) + CAPTION_HEIGHT + GAP
        if y + height > SHEET_HEIGHT:
            pages.append([])
            y = GAP
        pages[-1] += [(left, y, right, y + height, *cell) for left, right, *cell in row]
        y += height
    for placed in pages:
        page = Image.new("RGB", [max(cell[side] for cell in placed) for side in (2, 3)], BACKDROP)
        for left, top, _, _, caption, picture in placed:
            ImageDraw.Draw(page).text((left, top), caption)
            page.paste(picture, (left, top + CAPTION_HEIGHT))
        yield page


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sheets", nargs="*", metavar="SHEET", help=", ".join(SHEETS))
    parser.add_argument("--only", nargs="+", metavar="NAME", help="names or patterns to show")
    parser.add_argument("--motion", nargs="+", help="the motions to show (default: all)")
    parser.add_argument("--frames", type=int, default=8, help="pictures in a film strip")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--out", type=Path, default=ROOT / "build/sheets", help="where to draw")
    options = parser.parse_args()
    if unknown := set(options.sheets) - SHEETS.keys():
        parser.error(f"there is no sheet {min(unknown)}")

    try:
        build.build(build.SOURCES, Output(options.out / "assets"))
    except BuildError as error:
        parser.exit(1, f"assets: error: {error}\n")
    sheets = Sheets(Built(options.out / "assets"), options)
    for name in options.sheets or SHEETS:
        for old in options.out.glob(f"{name}*.png"):
            old.unlink()
        for number, page in enumerate(lay_out(SHEETS[name](sheets)), 1):
            file = options.out / (f"{name}.png" if number == 1 else f"{name}-{number}.png")
            page.save(file, compress_level=1)
            print(file)


if __name__ == "__main__":
    main()
