#!/usr/bin/python3
"""Turns the sources under assets/ into what the game loads (docs/assets.md)."""

import argparse
import sys
from pathlib import Path

import effects
import figures
import sounds
import sprites
from common import BuildError, Cache, Output, add, read_tables

SOURCES = Path(__file__).resolve().parents[2] / "assets"


def check_puppets(puppets: dict, clips: dict, drawings: dict):
    """Whatever a puppet names has to exist, or the game would refuse to start."""
    for name, puppet in puppets.items():
        parts = puppet["parts"]
        for field, entries, known in (("sprite", parts, drawings),
                                      ("parent", parts, {part["name"] for part in parts}),
                                      ("clip", puppet["motions"].values(), clips)):
            for entry in entries:
                if field in entry and entry[field] not in known:
                    raise BuildError(f'puppet {name}: missing {field} "{entry[field]}"')


def flatten(table: dict, prefix: str = "") -> dict:
    """Names the texts of nested tables by their paths."""
    texts = {}
    for key, value in table.items():
        name = prefix + key
        texts |= flatten(value, name + "/") if isinstance(value, dict) else {name: value.strip()}
    return texts


def build(sources: Path, output: Output):
    made = {"sprites": sprites.read(sources / "sprites"), "clips": {}, "puppets": {}}
    for generator in (figures, effects):
        for kind, entries in generator.generate(sources).items():
            add(made[kind], entries)
    check_puppets(made["puppets"], made["clips"], made["sprites"])

    cache = Cache()
    sprites.build(made.pop("sprites"), cache, output)
    output.write_json("puppets.json", made)
    sounds.build(sources, cache, output)
    output.write_json("prose.json", flatten(read_tables(sources / "prose")))
    # Pages that the game opens in the browser, such as the terms, are copied as they are.
    for document in sorted((sources / "documents").glob("*.html")):
        output.write("documents/" + document.name, document.read_bytes())
    output.drop_stale("documents")
    cache.drop_unused()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path, help="the folder to fill")
    try:
        build(SOURCES, Output(parser.parse_args().out_dir))
    except (BuildError, OSError) as error:
        sys.exit(f"assets: error: {error}")


if __name__ == "__main__":
    main()
