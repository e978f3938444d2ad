#!/usr/bin/python3
"""Turns the text sources of pictures, music, effects and strings into what the game loads.

Every module in steps/ is a step with two functions:

    inputs(kitchen) -> the files that it reads; it runs again when one of them changes
    cook(kitchen)   -> {path below the output folder: bytes, or the Path of a file to copy}
"""

import argparse
import fcntl
import importlib
import json
import sys
from pathlib import Path

from kitchen import CookError, Kitchen, default_cache, digest, write_atomically

HERE = Path(__file__).resolve().parent


def fingerprint(files):
    stats = ((path, path.stat()) for path in sorted(files))
    return digest(*(f"{path} {stat.st_mtime_ns} {stat.st_size}" for path, stat in stats))


def read_receipt(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {"inputs": None, "outputs": []}


def deliver(target, content):
    data = content.read_bytes() if isinstance(content, Path) else content
    if not target.exists() or target.read_bytes() != data:
        write_atomically(target, data)


def run_step(name, kitchen, output):
    step = importlib.import_module(f"steps.{name}")
    receipt_path = output / ".receipts" / f"{name}.json"
    receipt = read_receipt(receipt_path)
    inputs = fingerprint([*step.inputs(kitchen), Path(step.__file__), *HERE.glob("*.py")])
    if receipt["inputs"] == inputs and all((output / path).exists() for path in receipt["outputs"]):
        return

    made = step.cook(kitchen)
    for path, content in made.items():
        deliver(output / path, content)
    for path in set(receipt["outputs"]) - set(made):
        (output / path).unlink(missing_ok=True)
    write_atomically(receipt_path, json.dumps({"inputs": inputs, "outputs": sorted(made)}).encode())


def main():
    steps = sorted(path.stem for path in (HERE / "steps").glob("[!_]*.py"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", type=Path, help="the folder for the cooked files")
    parser.add_argument("--root", type=Path, default=HERE.parent.parent, help="the project's folder")
    parser.add_argument("--cache", type=Path, default=default_cache())
    parser.add_argument("--only", choices=steps, help="run this step alone")
    options = parser.parse_args()

    kitchen = Kitchen(options.root.resolve(), options.cache)
    options.output.mkdir(parents=True, exist_ok=True)
    failed = False
    with open(options.output / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for name in [options.only] if options.only else steps:
            try:
                run_step(name, kitchen, options.output)
            except CookError as error:
                print(f"error: {error}", file=sys.stderr)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
