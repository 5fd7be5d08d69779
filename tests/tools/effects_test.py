"""The baking of effect recipes, and what the game expects of its own effects."""

import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/assets"))

import effects
from common import BuildError
from sheets import pose_at


class EffectsTest(unittest.TestCase):
    def bake(self, layer, effect=""):
        """The tracks of a two-second effect of one layer."""
        sources = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (sources / "effects").mkdir()
        (sources / "effects/test.toml").write_text(
            f'[effects.puff]\nrecipes = ["dots"]\nseconds = 2\n{effect}\n'
            f'[[recipes.dots]]\nsprite = "dot"\nsize = 1\n{layer}')
        return effects.generate(sources)["clips"]["effect/puff"]["tracks"]

    def test_a_copy_eases_along_its_heading_and_shows_only_while_it_lives(self):
        tracks = self.bake('life = [0, 1]\nease = "in"\ntravel = [0, 4]\ncopies = 4\nstagger = 0.25')
        upwards = tracks["dot_0_1"]
        halfway = pose_at(upwards, 0.75 / 2)
        self.assertAlmostEqual(halfway["x"], 0, 2)
        self.assertAlmostEqual(halfway["y"], 1, 2)
        self.assertEqual([pose_at(upwards, seconds / 2)["a"] for seconds in (0.24, 0.26, 1.24, 1.26)],
                         [0, 1, 1, 0])

    def test_a_life_runs_on_over_the_end_of_a_loop(self):
        keys = self.bake("life = [1.5, 2.5]\nrise = [0, 1]", "loop = true")["dot_0_0"]
        for phase, height in ((0.875, 0.25), (1, 0.5), (0, 0.5), (0.125, 0.75)):
            self.assertAlmostEqual(pose_at(keys, phase)["y"], height, 2)
        self.assertEqual(pose_at(keys, 0.5)["a"], 0)

    def test_a_wrong_recipe_is_named(self):
        for layer, fault in (("spin = 3", "spin"), ('ease = "bounce"', "bounce"),
                             ('color = "main"', "main"), ("life = [1, 3]", "outlives")):
            with self.subTest(layer), self.assertRaisesRegex(BuildError, f"test.toml: puff: .*{fault}"):
                self.bake(layer)

    def test_only_reveals_leave_anything_on_screen(self):
        for name, clip in effects.generate(ROOT / "assets")["clips"].items():
            if not clip["loop"]:
                left = [part for part, keys in clip["tracks"].items()
                        if len(keys) > 1 and pose_at(keys, 1)["a"] > 0]
                self.assertEqual(bool(left), "Gatcha" in name, f"{name}: {left}")


if __name__ == "__main__":
    unittest.main()
