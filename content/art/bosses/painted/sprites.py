"""The bosses that are drawn in code. Each module here but the kit is named after a song and yields its boss's parts."""
import importlib
from pathlib import Path


def sprites():
    for path in sorted(Path(__file__).parent.glob("*.py")):
        if path.stem not in ("sprites", "kit"):
            for name, svg in importlib.import_module(f".{path.stem}", __package__).parts():
                yield f"bosses/{path.stem}/{name}", svg
