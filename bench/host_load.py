#!/usr/bin/env python3
"""Measures how a web host serves its normal clients while others hold connections open, and how much it serves.

    host_load.py build/versefall-host [--mariadb] [--rates]

It reads one board at a time while N connections stay silent or send a byte every two seconds, checks that 10,000
silent connections stay open while new clients are still served, and counts reads and writes a second with 32 clients
through `wrk`. With --mariadb the host keeps its rows in a private MariaDB server. Everything goes to loopback, and every
step has a time limit.
"""

import argparse
import base64
import contextlib
import errno
import os
import random
import resource
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parents[1] / "tests/support"))
from host_reads import BOARDS, READ, fill, rows, wrk_script
from with_services import LOOPBACK, running_host

PROBES = 10
PROBE_TIMEOUT = 30  # seconds; the host of old needed 20.7 s behind 32 slow clients
SETTLE = 1.0  # seconds for the host to take in the held connections
TRICKLE_PERIOD = 2.0  # seconds between the bytes of a slow client
CROWD = 10_000
CLIENTS = 32
WRK_SECONDS = 5
WRITES = 5_000  # distinct write statements for wrk to pick from
HELD = [("silent", 0), ("silent", 32), ("silent", 1_000), ("slow", 32), ("slow", 1_000)]

MAIN_WRITE = (
    "INSERT INTO QMtest(id, name, title, score, overflow, tp, grade, stage, difficulty) "
    "VALUES('{}', 'Bench {}', 'Star Chaser', {}, 1.25, 97.5, 3000, '{}', {})"
)


def read_request():
    """A board read that asks the host to close the connection after its reply."""
    text = base64.b64encode(READ.format(*random.choice(BOARDS)).encode()).decode()
    return f"GET /sql/ahethe6.php?{text} HTTP/1.1\r\nHost: {LOOPBACK}\r\nConnection: close\r\n\r\n".encode()


def timed_read(port):
    """Seconds until a board read is answered whole, or None when no reply came in time."""
    start = time.monotonic()
    try:
        with socket.create_connection((LOOPBACK, port), timeout=PROBE_TIMEOUT) as link:
            link.sendall(read_request())
            reply = b""
            while block := link.recv(65536):
                reply += block
                if time.monotonic() - start > PROBE_TIMEOUT:
                    return None
    except OSError:
        return None
    return time.monotonic() - start if reply.startswith(b"HTTP/1.1 200") else None


def probe(port):
    """The median and the worst of PROBES reads, one after another, in milliseconds; None stands for no reply."""
    times = []
    for _ in range(PROBES):
        if (seconds := timed_read(port)) is None:
            return None
        times.append(seconds * 1000)
    return statistics.median(times), max(times)


@contextlib.contextmanager
def held(port, count, slow):
    """Opens `count` connections that send nothing, or send a read's first line a byte at a time."""
    links = []
    stop = threading.Event()
    try:
        for _ in range(count):
            # Not waiting for the connection keeps this step short when the host has stopped accepting.
            links.append(socket.socket())
            links[-1].setblocking(False)
            links[-1].connect_ex((LOOPBACK, port))
        if slow:
            first_line = read_request()

            def trickle():
                for byte in first_line:
                    for link in links:
                        with contextlib.suppress(OSError):
                            link.send(bytes([byte]))
                    if stop.wait(TRICKLE_PERIOD):
                        return

            threading.Thread(target=trickle, daemon=True).start()
        time.sleep(SETTLE)
        yield links
    finally:
        stop.set()
        for link in links:
            link.close()


def still_open(links):
    """How many of the links the host has taken and not closed."""
    count = 0
    for link in links:
        try:
            count += link.recv(1, socket.MSG_DONTWAIT | socket.MSG_PEEK) != b""
        except BlockingIOError:
            count += 1
        except OSError:
            pass
    return count


def show_probe(label, result):
    if result is None:
        print(f"{label}: no reply within {PROBE_TIMEOUT} s")
    else:
        print(f"{label}: a read takes {result[0]:.1f} ms (worst {result[1]:.1f} ms)")


def measure_held(port):
    for kind, count in HELD:
        with held(port, count, kind == "slow"):
            show_probe(f"{count:>6,} {kind:6} connections", probe(port))
    with held(port, CROWD, False) as links:
        result = probe(port)
        print(f"{CROWD:,} silent connections: {still_open(links):,} still open after the reads")
        show_probe(f"{CROWD:>6,} silent connections", result)


def write_script():
    """Lua that makes each request a write of a random score by one of many players."""
    texts = []
    for number in range(WRITES):
        player = f"{random.randrange(10**12):088}"
        statement = MAIN_WRITE.format(player, number, random.randrange(10**7), *random.choice(BOARDS))
        texts.append(f'"{base64.b64encode(statement.encode()).decode()}"')
    return f"""
        local texts = {{{", ".join(texts)}}}
        function request() return wrk.format("POST", "/sql/gfdgfgs.php?" .. texts[math.random(#texts)], nil, "") end"""


def wrk(port, script, folder, label):
    path = Path(folder, f"{label}.lua")
    path.write_text(script)
    command = ["wrk", "-t4", f"-c{CLIENTS}", f"-d{WRK_SECONDS}s", "-s", path, f"http://{LOOPBACK}:{port}"]
    output = subprocess.run(command, check=True, capture_output=True, text=True, timeout=WRK_SECONDS + 30).stdout
    rate = next(line.split()[1] for line in output.splitlines() if line.startswith("Requests/sec:"))
    failed = [line.strip() for line in output.splitlines() if "Non-2xx" in line or "Socket errors" in line]
    print(f"{CLIENTS} clients: {float(rate):,.0f} {label} a second", *failed, sep="\n    " if failed else "")


def measure_rates(port, folder):
    wrk(port, wrk_script(), folder, "reads")
    wrk(port, write_script(), folder, "writes")


class MariaServer:
    """A private MariaDB server on loopback, started as the host's tests start theirs."""

    USER, PASSWORD, DATABASE = "bench", "only for benchmarks", "scores"

    def __init__(self, folder):
        self.folder = Path(folder, "maria")
        self.folder.mkdir()
        with socket.socket() as probe_socket:
            probe_socket.bind((LOOPBACK, 0))
            self.port = probe_socket.getsockname()[1]
        script = "CREATE DATABASE mysql;\nUSE mysql;\nSET @auth_root_socket=NULL;\n"
        script += Path("/usr/share/mysql/mysql_system_tables.sql").read_text()
        Path(self.folder, "tables.sql").write_text(script)
        with open(self.folder / "tables.sql") as tables:
            subprocess.run(self.command("--bootstrap"), stdin=tables, check=True, timeout=120)
        self.process = None

    def command(self, *options):
        folder = str(self.folder)
        base = ["/usr/sbin/mariadbd", "--no-defaults", f"--datadir={folder}", f"--tmpdir={folder}",
                f"--log-error={folder}/log", "--log-warnings=0", "--innodb-log-file-size=8M"]
        return base + (["--user=root"] if os.geteuid() == 0 else []) + list(options)

    def start(self, sql):
        """Starts the server, which runs `sql` first, and waits until it takes connections."""
        self.stop()
        Path(self.folder, "start.sql").write_text(sql)
        folder = str(self.folder)
        self.process = subprocess.Popen(self.command(
            "--bind-address=127.0.0.1", f"--port={self.port}", "--skip-name-resolve", f"--socket={folder}/socket",
            f"--init-file={folder}/start.sql"))
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            with contextlib.suppress(OSError), socket.create_connection((LOOPBACK, self.port), timeout=1):
                time.sleep(0.5)  # The init file runs before the server answers queries, but after it listens.
                return
            time.sleep(0.1)
        sys.exit("MariaDB did not start")

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=60)
            self.process = None

    def grant(self):
        return (f"CREATE DATABASE IF NOT EXISTS {self.DATABASE};\n"
                f"GRANT ALL ON {self.DATABASE}.* TO {self.USER} IDENTIFIED BY '{self.PASSWORD}';\n")

    def fill(self):
        """Restarts the server with the rows, into the tables that the host has made."""
        lines = [self.grant(), f"USE {self.DATABASE};\n"]
        batch = []
        for row in rows():
            batch.append("(" + ", ".join(f"'{value}'" if isinstance(value, str) else str(value) for value in row) + ")")
            if len(batch) == 1000:
                lines.append(f"INSERT INTO QMtest VALUES {', '.join(batch)};\n")
                batch = []
        self.start("".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("host", help="the versefall-host program")
    parser.add_argument("--mariadb", action="store_true", help="keep the rows in a private MariaDB server")
    parser.add_argument("--rates", action="store_true", help="measure only the reads and writes a second")
    arguments = parser.parse_args()
    resource.setrlimit(resource.RLIMIT_NOFILE, (resource.getrlimit(resource.RLIMIT_NOFILE)[1],) * 2)

    with tempfile.TemporaryDirectory(prefix="versefall-bench-") as folder:
        maria = MariaServer(folder) if arguments.mariadb else None
        try:
            if maria:
                maria.start(maria.grant())
                database = f"mysql://{maria.USER}@{LOOPBACK}:{maria.port}/{maria.DATABASE}"
                os.environ["VERSEFALL_DB_PASSWORD"] = maria.PASSWORD
            else:
                database = f"{folder}/db"
            with running_host(arguments.host, database) as port:
                maria.fill() if maria else fill(database)
                if not arguments.rates:
                    measure_held(port)
                measure_rates(port, folder)
        finally:
            if maria:
                maria.stop()


if __name__ == "__main__":
    main()
