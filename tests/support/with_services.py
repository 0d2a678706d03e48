"""Runs a command against a real web host and an SNTP responder, both private and on loopback.

    with_services.py build/versefall-host build/playtest tests/journeys/NAME.lua [arguments]

`--settings FILE` is appended to the command. A journey steers both services through `require("support.services")`, which
writes files in the folder named by VERSEFALL_SERVICES; settings.yaml is there too.
"""

import argparse
import contextlib
import os
import select
import socket
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

LOOPBACK = "127.0.0.1"
ARCADE_KEY = "0123456789abcdef"
SECONDS_FROM_1900_TO_1970 = 2_208_988_800
RUBBISH = b"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<html>\xff\x00 success, of a kind\n,,\n</html>"


class TimeHandler(socketserver.BaseRequestHandler):
    """Answers with the time in the file `time`, running on from when that was written, or with this machine's."""

    def handle(self):
        now = time.time()
        setting = self.server.folder / "time"
        if setting.exists():
            if setting.read_text() == "down":
                return self.reply(b"")
            now = float(setting.read_text()) + max(0, now - setting.stat().st_mtime)
        timestamp = int((now + SECONDS_FROM_1900_TO_1970) * 2**32) % 2**64
        self.reply(struct.pack(">BB38xQ", 0x1C, 2, timestamp))

    def reply(self, packet):
        self.request[1].sendto(packet, self.client_address)


class HostHandler(socketserver.BaseRequestHandler):
    """Passes a connection on to the real host, or fails it in the way that the file `host` names."""

    def handle(self):
        setting = self.server.folder / "host"
        mode = setting.read_text() if setting.exists() else "up"
        with contextlib.suppress(ConnectionError):
            {"up": self.relay, "down": lambda: None, "rubbish": self.lie, "hang": self.swallow}[mode]()

    def relay(self):
        with socket.create_connection((LOOPBACK, self.server.host_port)) as host:
            other_end = {host: self.request, self.request: host}
            while True:
                source = select.select(list(other_end), [], [])[0][0]
                if not (block := source.recv(65536)):
                    return
                other_end[source].sendall(block)

    def lie(self):
        self.request.sendall(RUBBISH)
        self.request.shutdown(socket.SHUT_WR)
        self.swallow()

    def swallow(self):
        while self.request.recv(65536):
            pass


def serve(server_class, handler, **shared):
    """Starts a server that lasts as long as this process, and returns its port."""
    server = server_class((LOOPBACK, 0), handler)
    vars(server).update(shared, daemon_threads=True)
    if server.socket_type == socket.SOCK_STREAM:
        server.socket.listen(socket.SOMAXCONN)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


@contextlib.contextmanager
def running_host(program, database):
    """Runs the web host and yields its port."""
    with subprocess.Popen([program, "--port", "0", "--database", database], stdout=subprocess.PIPE, text=True) as host:
        try:
            if not (greeting := host.stdout.readline()):
                sys.exit("The web host did not start")
            yield int(greeting.rpartition(":")[2])
        finally:
            host.terminate()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("host", help="the versefall-host program")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="versefall-") as name, running_host(arguments.host, f"{name}/db") as port:
        folder = Path(name)
        web_port = serve(socketserver.ThreadingTCPServer, HostHandler, folder=folder, host_port=port)
        time_port = serve(socketserver.UDPServer, TimeHandler, folder=folder)
        settings = folder / "settings.yaml"
        settings.write_text(f'web_origin: "http://{LOOPBACK}:{web_port}"\ntime_servers: ["{LOOPBACK}:{time_port}"]\n'
                            f'arcade_link_key: "{ARCADE_KEY}"\n')
        environment = dict(os.environ, VERSEFALL_SERVICES=name, VERSEFALL_ARCADE_KEY=ARCADE_KEY)
        return subprocess.call([*arguments.command, "--settings", settings], env=environment)


if __name__ == "__main__":
    sys.exit(main())
