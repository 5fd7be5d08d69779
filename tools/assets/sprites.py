"""Renders SVG drawings and packs them into the atlas pages that sprites.json describes."""

import io
import json
import math
from collections import Counter
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

import packing
from common import BuildError, Cache, Output, digest, in_parallel, run

INTERFACE_PAGE = "interface"
SHARED_PAGES = {
    **dict.fromkeys(("ui", "icon", "item", "face"), INTERFACE_PAGE),
    **dict.fromkeys(("figure", "effect", "gate"), "field"),
}
GLYPH_ROOM = (1024, 1024)
BUDGET_BYTES = 64_000_000
BYTES_PER_TEXEL = 4
RIM = 1  # Texels repeated around a picture: as far as linear filtering reaches.
NEIGHBOURS = ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1))
CODE = digest(Path(__file__).read_bytes(), Path(packing.__file__).read_bytes())


def _read_root(svg: str):
    """Returns the drawing's size, border and density."""
    try:
        root = ElementTree.fromstring(svg).attrib
        size = [float(root[side].removesuffix("px")) for side in ("width", "height")]
        return size, float(root.get("data-border", 0)), float(root.get("data-density", 1))
    except KeyError as error:
        raise BuildError(f"the root element has no {error}") from None
    except (ElementTree.ParseError, ValueError) as error:
        raise BuildError(str(error)) from None


def _visible_box(picture: Image.Image):
    """The box around all that shows, with one clear texel left for the edge to fade into."""
    left, top, right, bottom = picture.getchannel("A").getbbox() or (0, 0, 0, 0)
    return (max(left - 1, 0), max(top - 1, 0),
            min(right + 1, picture.width), min(bottom + 1, picture.height))


def _bleed(picture: Image.Image) -> Image.Image:
    """Gives clear texels the colour of a neighbour that shows, or filtering would mix in black."""
    alpha = picture.getchannel("A")
    shows = alpha.point(lambda a: 255 if a else 0)
    colours = picture.convert("RGB")
    result = Image.new("RGB", picture.size)
    for offset in NEIGHBOURS + ((0, 0),):
        result.paste(colours, offset, shows)
    result.putalpha(alpha)
    return result


def _add_rim(picture: Image.Image) -> Image.Image:
    result = Image.new("RGBA", (picture.width + 2 * RIM, picture.height + 2 * RIM))
    for dx, dy in NEIGHBOURS + ((0, 0),):
        result.paste(picture, (RIM + dx, RIM + dy))
    return result


def _render(svg: str, folder: Path):
    size, border, density = _read_root(svg)
    width, height = (math.ceil(side * density) for side in size)
    png = run("rsvg-convert", "--width", width, "--height", height, stdin=svg.encode())
    picture = Image.open(io.BytesIO(png)).convert("RGBA")
    # A stretched sprite is cut into nine by its outer edges, so it has to keep them.
    left, top, right, bottom = box = (0, 0, width, height) if border else _visible_box(picture)
    picture = _add_rim(_bleed(picture.crop(box)))
    picture.save(folder / "picture.png", compress_level=1)
    x_unit, y_unit = size[0] / width, size[1] / height
    content = [left * x_unit, top * y_unit, (right - left) * x_unit, (bottom - top) * y_unit]
    entry = {"size": size, "content": [round(value, 4) for value in content]}
    if border:
        entry["border"] = border
    facts = {"entry": entry, "texels": picture.size, "look": digest(picture.size, picture.tobytes())}
    (folder / "facts.json").write_text(json.dumps(facts))


def _make_page(drawings: dict, has_glyphs: bool, cache: Cache, folder: Path):
    rendered = in_parallel(
        lambda svg: cache.get(digest(CODE, svg), lambda draft: _render(svg, draft)), drawings)
    facts = {name: json.loads((rendered[name] / "facts.json").read_text()) for name in drawings}
    # Sprites that look the same share one place.
    files = {facts[name]["look"]: rendered[name] / "picture.png" for name in drawings}
    sizes = {fact["look"]: tuple(fact["texels"]) for fact in facts.values()}
    if has_glyphs:
        sizes["glyphs"] = GLYPH_ROOM
    packed = packing.pack(sizes)
    if not packed:
        groups = ", ".join(sorted({_group(name) for name in drawings}))
        raise BuildError(f"the sprites of {groups} do not fit on {packing.MAX_SIDE} texels square")
    (width, height), corners = packed

    picture = Image.new("RGBA", (width, height))
    for look, file in files.items():
        picture.paste(Image.open(file), corners[look])
    picture.save(folder / "page.png", compress_level=3)

    page = {"width": width, "height": height}
    if has_glyphs:
        page["glyphs"] = [*corners["glyphs"], *GLYPH_ROOM]
    sprites = {}
    for name, fact in facts.items():
        (x, y), (w, h) = corners[fact["look"]], fact["texels"]
        sprites[name] = {"source": [x + RIM, y + RIM, w - 2 * RIM, h - 2 * RIM], **fact["entry"]}
    (folder / "layout.json").write_text(json.dumps([page, sprites]))


def _group(name: str) -> str:
    return name.split("/")[0]


def _check_budget(pages: list, sprites: dict):
    places = {(entry["page"], *entry["source"]): _group(name) for name, entry in sprites.items()}
    texels = Counter()
    for (*_, width, height), group in places.items():
        texels[group] += width * height
    total = sum(page["width"] * page["height"] for page in pages) * BYTES_PER_TEXEL
    use = f"{total / 1e6:.1f} of {BUDGET_BYTES / 1e6:.0f} MB" + "".join(
        f", {group} {count * BYTES_PER_TEXEL / 1e6:.1f}" for group, count in texels.most_common())
    if total > BUDGET_BYTES:
        raise BuildError(f"the textures are too large: {use}")
    print(f"textures: {use}")


def read(folder: Path) -> dict:
    """The SVG text of every drawing in `folder`, by name."""
    return {file.relative_to(folder).with_suffix("").as_posix(): file.read_text("utf-8")
            for file in folder.glob("*/*.svg")}


def build(drawings: dict, cache: Cache, output: Output):
    by_page = {INTERFACE_PAGE: {}}
    for name, svg in sorted(drawings.items()):
        by_page.setdefault(SHARED_PAGES.get(_group(name), name.replace("/", "_")), {})[name] = svg

    def made(page_name):
        members, has_glyphs = by_page[page_name], page_name == INTERFACE_PAGE
        return cache.get(digest(CODE, has_glyphs, members),
                         lambda draft: _make_page(members, has_glyphs, cache, draft))

    pages, sprites = [], {}
    folders = in_parallel(made, {f"pages/{name}.png": name for name in by_page})
    for file, folder in folders.items():
        page, entries = json.loads((folder / "layout.json").read_text())
        sprites |= {name: {"page": len(pages), **entry} for name, entry in entries.items()}
        pages.append({"file": file, **page})
    _check_budget(pages, sprites)
    for file, folder in folders.items():
        output.write(file, (folder / "page.png").read_bytes())
    output.write_json("sprites.json", {"pages": pages, "sprites": sprites})
    output.drop_stale("pages")
