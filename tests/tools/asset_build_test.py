"""The asset build, run on small sources made for each case."""

import json
import os
import random
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from itertools import combinations
from math import log10
from pathlib import Path
from unittest import mock

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

import packing
import sounds
import sprites
from common import BuildError, Cache, Output

RED_BOX = '<rect x="10" y="6" width="8" height="4" fill="#f00"/>'


def svg(body, width=40, height=20, attributes=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f"{attributes}>{body}</svg>")


def beep(scale=1, loudness=-20, layer=""):
    return (f"[beep]\nseconds = 0.5\nscale = {scale}\nloudness = {loudness}\n"
            f'[[beep.layers]]\nsynth = "sine 2000"\nseconds = 0.5\ndecay = 0\n{layer}')


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.folder)))
        self.out = self.folder / "out"

    def build_sprites(self, drawings):
        sprites.build(drawings, Cache(), Output(self.out))
        atlas = json.loads((self.out / "sprites.json").read_text())
        self.pages = atlas["pages"]
        return atlas["sprites"]

    def texel(self, sprite, x, y):
        with Image.open(self.out / self.pages[sprite["page"]]["file"]) as page:
            return page.getpixel((sprite["source"][0] + x, sprite["source"][1] + y))

    def build_sound(self, name, text):
        sources = Path(tempfile.mkdtemp(dir=self.folder))
        (sources / name).parent.mkdir()
        (sources / name).write_text(text)
        sounds.build(sources, Cache(), Output(self.out))

    def test_packed_rectangles_stay_apart_and_on_the_page(self):
        dice = random.Random(1)
        sizes = {key: (dice.randint(1, 300), dice.randint(1, 300)) for key in range(200)}
        page, corners = packing.pack(sizes)
        spans = [[(corners[key][i], corners[key][i] + sizes[key][i]) for i in (0, 1)]
                 for key in sizes]
        for box in spans:
            self.assertTrue(all(0 <= start and end <= side for (start, end), side in zip(box, page)))
        for one, other in combinations(spans, 2):
            self.assertFalse(all(a[0] < b[1] and b[0] < a[1] for a, b in zip(one, other)))

    def test_margins_are_trimmed_unless_there_is_a_border(self):
        built = self.build_sprites({"icon/plain": svg(RED_BOX),
                                    "icon/twin": svg(RED_BOX, width=60),
                                    "icon/dense": svg(RED_BOX, attributes='data-density="2"'),
                                    "ui/panel": svg(RED_BOX, attributes='data-border="4"')})
        for name, content, texels in (("icon/plain", [9, 5, 10, 6], [10, 6]),
                                      ("icon/dense", [9.5, 5.5, 9, 5], [18, 10]),
                                      ("ui/panel", [0, 0, 40, 20], [40, 20])):
            self.assertEqual((built[name]["content"], built[name]["source"][2:]), (content, texels))
        self.assertEqual(built["icon/twin"]["source"], built["icon/plain"]["source"])

    def test_filtering_finds_the_pictures_own_colour_beyond_its_edges(self):
        built = self.build_sprites({"icon/box": svg(RED_BOX),
                                    "land/0": svg('<rect width="40" height="20" fill="#00f"/>')})
        self.assertEqual(self.texel(built["icon/box"], 0, 0), (255, 0, 0, 0))
        for corner in ((-1, -1), (40, -1), (-1, 20), (40, 20)):
            self.assertEqual(self.texel(built["land/0"], *corner), (0, 0, 255, 255))

    def test_a_rebuild_follows_changed_and_removed_drawings(self):
        self.build_sprites({"icon/box": svg(RED_BOX), "land/0": svg(RED_BOX)})
        built = self.build_sprites({"icon/box": svg(RED_BOX.replace("#f00", "#0f0"))})
        self.assertEqual(self.texel(built["icon/box"], 2, 2), (0, 255, 0, 255))
        self.assertEqual(os.listdir(self.out / "pages"), ["interface.png"])

    def test_bad_drawings_are_refused(self):
        huge = svg("", 4000, 4000, 'data-border="1"')
        for drawing, message in ((svg("<g>"), "land/0: mismatched tag"),
                                 ("<svg/>", "land/0: .*width"), (huge, "too large")):
            with self.subTest(message), self.assertRaisesRegex(BuildError, message):
                self.build_sprites({"land/0": drawing})

    def test_an_effect_has_its_loudness_at_its_scale(self):
        self.build_sound("sounds/a.toml", beep(scale=3, loudness=-20))
        with wave.open(str(self.out / "sfx/beep.wav")) as clip:
            peak = max(array("h", clip.readframes(clip.getnframes()))) / 32768
        # A sine's peak is 3 dB above its power.
        self.assertAlmostEqual(20 * log10(peak * 3), -17, delta=0.5)

    def test_a_tune_sounds_from_its_first_moment_to_its_last(self):
        self.build_sound("music/air.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=200\nK:C\nCDEG|A4|\n")
        decoded = subprocess.run(["sox", self.out / "music/air.ogg", "-t", "f32", "-"],
                                 capture_output=True, check=True).stdout
        audible = [index // 2 for index, sample in enumerate(array("f", decoded))
                   if abs(sample) > 0.001]  # -60 dB; two channels
        frames = len(decoded) // 8
        self.assertGreater(frames / 44100, 2.4)  # The notes, and some of their ringing.
        self.assertLess(audible[0] / 44100, 0.3)
        self.assertLess((frames - 1 - audible[-1]) / 44100, 0.3)

    def test_bad_sounds_are_refused(self):
        short_bar = "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n"
        late = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz4|CDEF|\n"
        for name, text, message in (("sounds/a.toml", beep(loudness=-3), "beep.*too high"),
                                    ("sounds/a.toml", beep(layer="atack = 1"), "beep.*atack"),
                                    ("music/air.abc", short_bar, "air.*Bar"),
                                    ("music/air.abc", late, "air.*starts with 2.0. s of silence")):
            with self.subTest(message), self.assertRaisesRegex(BuildError, message):
                self.build_sound(name, text)


if __name__ == "__main__":
    unittest.main(buffer=True)
