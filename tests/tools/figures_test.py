"""The cast, as the game relies on it."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/assets"))

import figures
from choreography import REST
from common import BuildError

PLAYERS = [f"Player_{form}" for form in range(1, 5)]
COMPANIONS = [f"Hero_{index}" for index in range(59)] + [f"Magic_{index}" for index in range(21)]
ENEMIES = {f"Enemy_{kind}_{colour}": kind for kind in range(20) for colour in "YGBPR"}
MOTIONS = {"Idle", "Move", "Attack", "Skill", "Die"}


class FiguresTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        made = figures.generate(ROOT / "assets")
        cls.sprites, cls.clips, cls.puppets = made["sprites"], made["clips"], made["puppets"]

    def events(self, name):
        return {motion: entry["events"] for motion, entry in self.puppets[name]["motions"].items()
                if entry["events"]}

    def test_every_figure_has_its_motions_and_its_face(self):
        for name in [*PLAYERS, *COMPANIONS, *ENEMIES]:
            with self.subTest(name):
                fever = {"SuperMove", "SuperAttack", "SuperSkill"} if name in PLAYERS else set()
                self.assertEqual(self.puppets[name]["motions"].keys(), MOTIONS | fever)
                self.assertEqual(self.puppets[name]["mirror"], name in ENEMIES)
                self.assertEqual(f"face/{name}" in self.sprites, name not in ENEMIES)
                for motion, entry in self.puppets[name]["motions"].items():
                    self.assertEqual(self.clips[entry["clip"]]["loop"], motion != "Die")

    def test_blows_keep_the_pace_that_the_balance_assumes(self):
        normal = [[0.3, "VoiceOn"], [0.6, "Attack"], [1, "CheckCriAttack"]]
        skill = [[0.3, "VoiceCriOn"], [0.6, "CriAttack"], [1, "CheckCriAttack"]]
        swings = {"Attack": normal, "SuperAttack": normal, "Skill": skill, "SuperSkill": skill}
        shots = {1: "ArcherAttack", 10: "RockAttack", 19: "ArcherAttack"}
        cases = [(name, swings, 0.6) for name in PLAYERS] + [(name, {}, None) for name in COMPANIONS]
        cases += [(name, {"Attack": [[0.6, shots.get(kind, "HitEnemy")]]}, kind in shots and 1.5)
                  for name, kind in ENEMIES.items()]
        for name, events, seconds in cases:
            with self.subTest(name):
                self.assertEqual(self.events(name), events)
                for motion in events if seconds else ():
                    clip = self.clips[self.puppets[name]["motions"][motion]["clip"]]
                    self.assertEqual(clip["seconds"], seconds)

    def test_keys_are_in_order_and_loops_close_without_a_jump(self):
        for name, clip in self.clips.items():
            for part, keys in clip["tracks"].items():
                with self.subTest(clip=name, part=part):
                    phases = [key["t"] for key in keys]
                    self.assertEqual(phases, sorted(set(phases)))
                    self.assertEqual((phases[0], phases[-1]), (0, 1))
                    if clip["loop"]:
                        first, last = (REST | key | {"t": 0, "r": round(key.get("r", 0) % 360, 2)}
                                       for key in (keys[0], keys[-1]))
                        self.assertEqual(first, last)

    def test_a_wrong_row_is_reported_with_its_figure(self):
        for right, wrong, message in (("straw_cape sword", "straw_cap sword", '"straw_cap"'),
                                      ("hemp iron green", "hemp iron grene", '"grene"'),
                                      ("straw_cape sword", "straw_cape", "no weapon")):
            with self.subTest(wrong), tempfile.TemporaryDirectory() as folder:
                cast = shutil.copytree(ROOT / "assets/figures", Path(folder, "figures")) / "cast.toml"
                cast.write_text(cast.read_text("utf-8").replace(right, wrong, 1), "utf-8")
                with self.assertRaisesRegex(BuildError, f"Hero_0: .*{message}"):
                    figures.generate(Path(folder))


if __name__ == "__main__":
    unittest.main()
