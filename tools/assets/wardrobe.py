"""Reads the SVG pieces that figures are made of, and dresses a figure in them, layer by layer."""

import re
from collections import defaultdict
from copy import deepcopy
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from common import BuildError

PLACEHOLDER = re.compile(r"\$(\w+)(?:\.(\w+))?")
TONES = {"dark": ("#24101c", 0.3), "light": ("#ffffff", 0.42), "sheen": ("#8c8490", 0.45)}
ROD_OUTLINE = 4.2  # Both sides together.


def blend(colour: str, other: str, share: float) -> str:
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def resolve(name: str, colours: dict) -> str:
    """Follows a colour's name, through roles and the palette, to its #rrggbb."""
    for _ in colours:
        if name.startswith("#"):
            return name
        if name not in colours:
            break
        name = colours[name]
    raise BuildError(f'there is no colour "{name}"')


def _paint(markup: str, colours: dict) -> str:
    def value(match):
        colour = resolve(match[1], colours)
        return blend(colour, *TONES[match[2]]) if match[2] else colour

    return PLACEHOLDER.sub(value, markup)


def _parse(file: Path):
    try:
        root = ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise BuildError(f"{file}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def _markup(element) -> str:
    return ElementTree.tostring(element, encoding="unicode").strip()


@dataclass
class Piece:
    slot: str  # The file that it is in, and the layer of whatever in it names no other.
    own: str  # The colour of $own unless it is dyed.
    element: ElementTree.Element


class Wardrobe:
    def __init__(self, folder: Path, defaults: dict):
        self.defaults = defaults
        self.style = "".join(map(_markup, _parse(folder / "style.svg")))
        self.pieces = {}
        for file in sorted((folder / "pieces").glob("*.svg")):
            root = _parse(file)
            for element in root.iterfind(".//*[@id]"):
                if element.get("id") in self.pieces:
                    raise BuildError(f'{file}: there is another piece "{element.get("id")}"')
                own = element.get("data-own") or root.get("data-own", "cloth")
                self.pieces[element.get("id")] = Piece(file.stem, own, element)

    def piece(self, name: str) -> Piece:
        if name not in self.pieces:
            raise BuildError(f'there is no piece "{name}"')
        return self.pieces[name]

    def family(self, outfit: list) -> str:
        """The family of motions of the first weapon in an outfit."""
        for word in outfit:
            if family := self._piece_of(word).element.get("data-family"):
                return family
        raise BuildError("it has no weapon")

    def dress(self, outfit: list, colours: dict) -> dict:
        """The markup of each layer. A word of the outfit is `id[:colour][@layer]`."""
        layers = defaultdict(str)
        for word in self._completed(outfit):
            piece = self._piece_of(word)
            dyed, _, moved_to = word.partition("@")
            own = dyed.partition(":")[2] or piece.own
            for layer, shape in self._shapes(piece.element, moved_to or piece.slot):
                layers[layer] += _paint(_markup(shape), colours | {"own": own})
        return layers

    def drawing(self, markup: str, box: list, pixels: list) -> str:
        """A whole SVG that shows `box` (left, top, right, bottom) of the markup."""
        left, top, right, bottom = box
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" '
                f'viewBox="{left:g} {top:g} {right - left:g} {bottom - top:g}" '
                f'preserveAspectRatio="none">{self.style}<g class="figure">{markup}</g></svg>')

    def _piece_of(self, word: str) -> Piece:
        return self.piece(re.split("[:@]", word)[0])

    def _completed(self, outfit: list) -> list:
        """Adds what goes with the outfit's pieces, and the defaults, for slots that it leaves empty."""
        companions = [name for word in outfit
                      for name in self._piece_of(word).element.get("data-with", "").split()]
        # A piece that only hangs in another layer, as a topknot does, leaves its slot empty.
        filled = {piece.slot for piece in map(self._piece_of, outfit)
                  if "data-layer" not in piece.element.attrib}
        added = []
        for name in companions + list(self.defaults.values()):
            piece = self.piece(name)
            if piece.slot not in filled or "data-layer" in piece.element.attrib:
                filled.add(piece.slot)
                added.append(name)
        return added + outfit

    def _shapes(self, element, layer: str):
        """Yields (layer, plain SVG element), with every use, rod and texture spelled out."""
        layer = element.get("data-layer", layer)
        shape = ElementTree.Element(element.tag, {
            name: value for name, value in element.items()
            if name not in ("id", "href") and not name.startswith("data-")})
        if element.tag in ("g", "use"):
            shape.tag = "g"
            used = element.get("href")
            for child in [self.piece(used[1:]).element] if used else element:
                for child_layer, inner in self._shapes(child, layer):
                    if shape.attrib:
                        wrapper = deepcopy(shape)
                        wrapper.append(inner)
                        inner = wrapper
                    yield child_layer, inner
            return

        def variant(changes):
            return ElementTree.Element(shape.tag, shape.attrib | changes)

        if shape.get("class") == "rod":
            width = float(shape.get("stroke-width")) + ROD_OUTLINE
            yield layer, variant({"stroke": "$ink", "stroke-width": f"{width:g}"})
        yield layer, shape
        if texture := element.get("data-texture"):
            yield layer, variant({"class": "", "fill": f"url(#{texture})"})
