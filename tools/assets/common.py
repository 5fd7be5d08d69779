"""What every step of the asset build shares: its error, outside tools, the cache and the output."""

import hashlib
import json
import os
import shutil
import subprocess
import tempfile
import time
import tomllib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CACHE_LIFE_SECONDS = 7 * 24 * 3600


class BuildError(Exception):
    """A source is wrong or a tool failed. The message says which."""


def run(*command, stdin: bytes = b"") -> bytes:
    """Runs a tool and returns its output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise BuildError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def in_parallel(work, named: dict) -> dict:
    """Applies `work` to every value. An error is reported under the value's name."""

    def attempt(name):
        try:
            return work(named[name])
        except BuildError as error:
            raise BuildError(f"{name}: {error}") from None

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return dict(zip(named, pool.map(attempt, named)))


def add(table: dict, entries: dict):
    if twice := table.keys() & entries.keys():
        raise BuildError(f"{min(twice)} is defined twice")
    table.update(entries)


def read_tables(folder: Path) -> dict:
    """All that the TOML files of a folder define."""
    tables = {}
    for file in sorted(folder.glob("*.toml")):
        try:
            add(tables, tomllib.loads(file.read_text("utf-8")))
        except tomllib.TOMLDecodeError as error:
            raise BuildError(f"{file}: {error}") from None
    return tables


def digest(*values) -> str:
    return hashlib.sha256(repr(values).encode()).hexdigest()[:32]


class Cache:
    """Folders of results, named after all that they were made from, shared by every checkout."""

    def __init__(self):
        home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
        self.folder = home / "hasol" / "assets"
        self.folder.mkdir(parents=True, exist_ok=True)

    def get(self, key: str, make) -> Path:
        """The folder for `key`; if there is none yet, `make(folder)` fills a new one."""
        entry = self.folder / key
        if not entry.exists():
            draft = Path(tempfile.mkdtemp(prefix="draft-", dir=self.folder))
            try:
                make(draft)
                draft.rename(entry)
            except OSError:
                if not entry.exists():  # Otherwise another build was faster.
                    raise
            finally:
                shutil.rmtree(draft, ignore_errors=True)
        os.utime(entry)
        return entry

    def drop_unused(self):
        for entry in self.folder.iterdir():
            try:
                if entry.stat().st_mtime < time.time() - CACHE_LIFE_SECONDS:
                    shutil.rmtree(entry.rename(self.folder / f"old-{os.getpid()}"))
            except FileNotFoundError:
                pass  # Another build has just moved it.


class Output:
    """The built folder. A file is replaced in one step, so a running game never sees half of it."""

    def __init__(self, folder: Path):
        self.folder = folder
        self.written = set()

    def write(self, name: str, data: bytes):
        file = self.folder / name
        self.written.add(file)
        if file.exists() and file.read_bytes() == data:
            return
        file.parent.mkdir(parents=True, exist_ok=True)
        draft = file.with_name(file.name + ".part")
        draft.write_bytes(data)
        draft.replace(file)

    def write_json(self, name: str, value):
        self.write(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode())

    def drop_stale(self, *subfolders: str):
        """Removes what an earlier build left in these folders."""
        for subfolder in subfolders:
            for file in set((self.folder / subfolder).glob("*")) - self.written:
                file.unlink()
