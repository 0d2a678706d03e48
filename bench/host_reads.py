#!/usr/bin/env python3
"""Measures a web host's board reads a second over 100,000 rows, with wrk. Usage: host_reads.py build/versefall-host"""

import base64
import contextlib
import itertools
import random
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[1] / "tests/support"))
from with_services import running_host

BOARDS = [(f"song{number}", difficulty) for number in range(50) for difficulty in range(4)]
PLAYERS = 500
READ = (
    "SELECT name, title, score, overflow, tp, grade FROM QMtest WHERE stage='{}' AND difficulty={} "
    "ORDER BY score DESC LIMIT 5"
)


def rows():
    """A score for every player on every board."""
    return (
        (f"{player:088}", f"Player {player}", "Star Chaser", random.randrange(10**7), 1.25, 97.5, 3000, *board)
        for player, board in itertools.product(range(PLAYERS), BOARDS)
    )


def fill(database):
    """Gives every player a score on every board of an SQLite database."""
    with contextlib.closing(sqlite3.connect(database)) as connection, connection:
        connection.executemany("INSERT INTO QMtest VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)", rows())


def wrk_script():
    """Lua that makes each request a read of a random board."""
    texts = ", ".join(f'"{base64.b64encode(READ.format(*board).encode()).decode()}"' for board in BOARDS)
    return f"""
        local texts = {{{texts}}}
        function request() return wrk.format("GET", "/sql/ahethe6.php?" .. texts[math.random(#texts)]) end"""


def main():
    with tempfile.TemporaryDirectory() as folder, running_host(sys.argv[1], f"{folder}/db") as port:
        fill(f"{folder}/db")
        script = Path(folder, "reads.lua")
        script.write_text(wrk_script())
        subprocess.run(["wrk", "-t2", "-c16", "-d5s", "--latency", "-s", script, f"http://127.0.0.1:{port}"], check=True)


if __name__ == "__main__":
    main()
