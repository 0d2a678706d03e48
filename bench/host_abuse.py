#!/usr/bin/env python3
"""Measures how a web host that serves the game for the web stands up to clients that would wear it down.

    host_abuse.py build/versefall-host [--assets build/assets]

Three crowds, each on 127.0.0.1, while a real player reads boards from 127.0.0.2:

- 1,000 clients that ask for the largest asset and never read, with a receive buffer of 4 KiB: the host's memory
  before and with them, a read's time while they are held, and how long until the host has dropped them all;
- 16,500 cloud-copy uploads that send their head, promise 2,000,000 bytes and send none;
- the same uploads reopened the moment that the host closes one.

The uploads run twice: with the host's own share of seats for one address, and with one address allowed every seat,
where only the pace that a body must keep saves the reads. Everything goes to loopback, and every step has a time
limit; the whole takes about three minutes.
"""

import argparse
import base64
import contextlib
import resource
import select
import selectors
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.dont_write_bytecode = True
from host_reads import BOARDS, READ, fill

HOST, PLAYER = "127.0.0.1", "127.0.0.2"
READERS = 1_000
READER_BUFFER = 4096  # bytes that each reader's socket takes in before it stops the host
UPLOADS = 16_500
UPLOAD_HEAD = (b"POST /sql/lkjlkjh.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
               b"Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 2000000\r\n\r\n")
SETTLE = 3.0  # seconds for the host to take in a crowd, and for young uploads to fall behind their pace
PROBE_INTERVAL = 0.5  # seconds between the player's reads
STALLED_SECONDS = 12
REOPENING_SECONDS = 30
READ_TIMEOUT = 5  # seconds
DROP_TIMEOUT = 90  # seconds to wait for the host to drop the readers
PROBES = 10


def board_read():
    text = base64.b64encode(READ.format(*BOARDS[0]).encode()).decode()
    return f"GET /sql/ahethe6.php?{text} HTTP/1.1\r\nHost: {HOST}\r\nConnection: close\r\n\r\n".encode()


def timed_read(port):
    """The status of a board read from the player's address and its time in milliseconds; status 0 for no reply."""
    start = time.monotonic()
    reply = b""
    try:
        with socket.socket() as link:
            link.settimeout(READ_TIMEOUT)
            link.bind((PLAYER, 0))
            link.connect((HOST, port))
            link.sendall(board_read())
            while block := link.recv(65536):
                reply += block
    except OSError:
        pass
    status = int(reply[9:12]) if reply.startswith(b"HTTP/1.1 ") else 0
    return status, (time.monotonic() - start) * 1000


def memory(process):
    """The host's resident memory now and at its peak, in MB."""
    fields = {}
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        name, _, value = line.partition(":")
        fields[name] = value
    return tuple(int(fields[name].split()[0]) / 1024 for name in ("VmRSS", "VmHWM"))


@contextlib.contextmanager
def running_host(program, folder, assets, share=None):
    """Runs the host over a filled database, serving a page and the assets; yields the process and its port."""
    page, content, database = Path(folder, "page"), Path(folder, "content"), Path(folder, "db")
    fresh = not database.exists()
    page.mkdir(exist_ok=True)
    content.mkdir(exist_ok=True)
    Path(page, "index.html").write_text("<!doctype html>")
    command = [program, "--port", "0", "--database", database, "--web", page, "--assets", assets, "--content", content]
    with subprocess.Popen(command + (["--address-share", str(share)] if share else []), stdout=subprocess.PIPE,
                          text=True) as host:
        try:
            if not (greeting := host.stdout.readline()):
                sys.exit("The web host did not start")
            if fresh:
                fill(database)
            yield host, int(greeting.rpartition(":")[2])
        finally:
            host.terminate()


def show_reads(label, results):
    answered = [ms for status, ms in results if status == 200]
    refused = sum(status == 503 for status, _ in results)
    lost = len(results) - len(answered) - refused
    median = f"median {statistics.median(answered):.1f} ms, worst {max(answered):.1f} ms" if answered else "no answer"
    print(f"{label}: {len(answered)} of {len(results)} reads answered ({median}), {refused} refused, {lost} lost")


def measure_readers(program, folder, assets):
    asset = max((path for path in assets.rglob("*") if path.is_file()), key=lambda path: path.stat().st_size)
    target = "/assets/" + asset.relative_to(assets).as_posix()
    print(f"{READERS:,} readers of {target} ({asset.stat().st_size / 1e6:.1f} MB) that never read:")
    with running_host(program, folder, assets) as (host, port):
        with socket.create_connection((HOST, port)) as link:
            link.sendall(f"GET {target} HTTP/1.1\r\nConnection: close\r\n\r\n".encode())
            while link.recv(1 << 20):
                pass
        before = memory(host)[0]
        readers = []
        request = f"GET {target} HTTP/1.1\r\nHost: {HOST}\r\n\r\n".encode()
        start = time.monotonic()
        for _ in range(READERS):
            link = socket.socket()
            link.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, READER_BUFFER)
            link.settimeout(READ_TIMEOUT)
            link.connect((HOST, port))
            link.sendall(request)
            readers.append(link)
        time.sleep(SETTLE)
        held = memory(host)[0]
        reads = [timed_read(port) for _ in range(PROBES)]
        peak = memory(host)[1]
        print(f"    host memory {before:.0f} MB before, {held:.0f} MB with them, {peak:.0f} MB at its peak")
        show_reads("    meanwhile", reads)

        # A reader that the host drops sees its connection reset, or hung up.
        ends = select.poll()
        for link in readers:
            ends.register(link, select.POLLERR | select.POLLHUP)
        dropped = set()
        while len(dropped) < READERS and time.monotonic() - start < DROP_TIMEOUT:
            for number, _ in ends.poll(500):
                ends.unregister(number)
                dropped.add(number)
        print(f"    {len(dropped):,} dropped within {time.monotonic() - start:.1f} s of their requests;"
              f" host {'still running' if host.poll() is None else 'ended'}")
        for link in readers:
            link.close()


class Uploads:
    """A crowd of uploads that never send their body, kept up by one thread; reopened as they close when asked."""

    def __init__(self, port, reopen):
        self.port, self.reopen = port, reopen
        self.selector = selectors.DefaultSelector()
        self.opened = self.closed = self.held = 0
        self.stop = threading.Event()

    def open_one(self):
        link = socket.socket()
        link.setblocking(False)
        try:
            link.connect_ex((HOST, self.port))
        except OSError:
            link.close()
            return
        self.selector.register(link, selectors.EVENT_WRITE, "connecting")
        self.opened += 1

    def run(self):
        for _ in range(UPLOADS):
            self.open_one()
        while not self.stop.is_set():
            for key, _ in self.selector.select(0.1):
                link = key.fileobj
                if key.data == "connecting" and link.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) == 0:
                    with contextlib.suppress(OSError):
                        link.send(UPLOAD_HEAD)
                    self.selector.modify(link, selectors.EVENT_READ, "held")
                    self.held += 1
                    continue
                with contextlib.suppress(OSError):
                    if key.data == "held" and link.recv(4096):
                        continue
                self.held -= key.data == "held"
                self.closed += 1
                self.selector.unregister(link)
                link.close()
                if self.reopen:
                    self.open_one()
        for key in list(self.selector.get_map().values()):
            key.fileobj.close()


def measure_uploads(program, folder, assets):
    for share, label in [(None, "with the host's share for one address"), (1, "with every seat for one address")]:
        with running_host(program, folder, assets, share) as (host, port):
            for reopen, seconds in [(False, STALLED_SECONDS), (True, REOPENING_SECONDS)]:
                crowd = Uploads(port, reopen)
                thread = threading.Thread(target=crowd.run)
                thread.start()
                time.sleep(SETTLE)
                reads = []
                start = time.monotonic()
                while time.monotonic() - start < seconds:
                    reads.append(timed_read(port))
                    time.sleep(PROBE_INTERVAL)
                held = crowd.held
                crowd.stop.set()
                thread.join()
                kind = "reopened as they close" if reopen else "stalled"
                show_reads(f"{UPLOADS:,} uploads {kind}, {label}, over {seconds} s", reads)
                print(f"    {crowd.opened:,} connections opened, {crowd.closed:,} closed by the host or refused,"
                      f" {held:,} held at the end; host {'still running' if host.poll() is None else 'ended'}")
                time.sleep(SETTLE)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("host", help="the versefall-host program")
    parser.add_argument("--assets", help="the content build's assets folder; the one beside the host by default")
    arguments = parser.parse_args()
    assets = Path(arguments.assets or Path(arguments.host).resolve().parent / "assets").resolve()
    # The crowds and the host, which takes its limit from this process, need more files than a shell gives.
    resource.setrlimit(resource.RLIMIT_NOFILE, (resource.getrlimit(resource.RLIMIT_NOFILE)[1],) * 2)
    with tempfile.TemporaryDirectory(prefix="versefall-bench-") as folder:
        measure_readers(arguments.host, folder, assets)
        measure_uploads(arguments.host, folder, assets)


if __name__ == "__main__":
    main()
