"""What every cooking step works with: the sources, a cache shared by all checkouts, and workers."""

import fcntl
import hashlib
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from functools import cached_property
from pathlib import Path


class CookError(Exception):
    """A fault in a source, worded for its author."""


def default_cache():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "murko" / "cook"


def digest(*pieces):
    total = hashlib.sha256()
    for piece in pieces:
        data = piece if isinstance(piece, bytes) else str(piece).encode()
        total.update(b"%d:" % len(data) + data)
    return total.hexdigest()[:32]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    draft.write_bytes(data)
    draft.replace(path)


def table(rows):
    """The bytes of a tab-separated index."""
    return "".join("\t".join(map(str, row)) + "\n" for row in rows).encode()


def run(*command, stdin=b""):
    """Runs a tool and returns its standard output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise CookError(f"{command[0]} is not installed; run scripts/install-packages") from None
    if result.returncode != 0:
        raise CookError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


class Kitchen:
    def __init__(self, root, cache):
        self.root = root
        self.resources = root / "Assets" / "Resources"
        self.cache = cache

    @cached_property
    def _files(self):
        return sorted(os.path.join(folder, name)
                      for folder, _, names in os.walk(self.resources) for name in names)

    def sources(self, suffix):
        """Every resource file whose name ends in `suffix`, in path order."""
        return [Path(path) for path in self._files if path.endswith(suffix)]

    def resource_path(self, file):
        """The name by which the game asks for `file`."""
        return file.relative_to(self.resources).with_suffix("").as_posix()

    def cached(self, key, make):
        """The file that holds the bytes of `make()`, which runs only for a new `key`.

        `key` lists all that the result depends on, the code that makes it included.
        """
        name = digest(*key)
        path = self.cache / name[:2] / name
        if not path.exists():
            path.parent.mkdir(parents=True, exist_ok=True)
            lock_path = path.with_suffix(".lock")
            # Another build may be at the same source: wait for its result.
            with open(lock_path, "w") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                if not path.exists():
                    write_atomically(path, make())
                lock_path.unlink(missing_ok=True)
        return path

    def each(self, work, items):
        """{name: work(item)} for a {name: item}, in parallel. Reports every failure, by name."""
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            jobs = {name: pool.submit(work, item) for name, item in items.items()}
        faults = [f"{name}: {job.exception()}" for name, job in jobs.items()
                  if isinstance(job.exception(), CookError)]
        if faults:
            raise CookError("\n".join(faults))
        return {name: job.result() for name, job in jobs.items()}
