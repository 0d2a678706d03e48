"""Turns the sources in content/ into the assets of a build folder, in parallel and only where a source changed.

usage: build_content.py BUILD_FOLDER [KIND...]

A kind of content is a module of `pipeline` with `SOURCES`, the patterns below content/ that it reads, and
`plan(content)`, which yields the jobs that make its assets.
"""
import importlib
import sys
from pathlib import Path

from pipeline.jobs import Builder, ContentError

KINDS = [
    "art",
    "music",
    "pages",
    "sounds",
    "video",
]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    builder = Builder(Path(__file__).resolve().parent.parent, Path(sys.argv[1]).resolve())
    try:
        for kind in sys.argv[2:] or KINDS:
            builder.build(kind, importlib.import_module(f"pipeline.{kind}"))
    except ContentError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
