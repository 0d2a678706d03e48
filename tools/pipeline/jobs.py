"""Runs content jobs, remembering each result under a hash of everything that went into it."""
import hashlib
import inspect
import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path


class ContentError(Exception):
    """A fault in a content source. The message names the file."""


class Job:
    """`function(folder, *arguments)` writes assets into an empty folder that stands for build/assets.

    The arguments carry the sources themselves (text, bytes, numbers, tuples), never their paths: together with the
    function's own file they decide whether the job has to run again.
    """

    def __init__(self, label, function, *arguments):
        self.label, self.function, self.arguments = label, function, arguments
        recipe = Path(inspect.getfile(function)).read_bytes() + repr((function.__name__, arguments)).encode()
        self.key = hashlib.sha256(recipe).hexdigest()[:32]


def output(folder, name):
    """The path of an asset that a job is about to write."""
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write_text(folder, name, text):
    """The job of an asset that planning has already worked out."""
    output(folder, name).write_text(text, encoding="utf-8")


def run(*command, stdin=None):
    """Runs a program and returns its result, with `stdout` and `stderr` as bytes."""
    result = subprocess.run([str(word) for word in command], input=stdin or b"", capture_output=True)
    if result.returncode:
        raise ContentError(f"{command[0]} failed: {result.stderr.decode(errors='replace')[-2000:]}")
    return result


def _execute(job, cache):
    with tempfile.TemporaryDirectory(dir=cache) as scratch:
        folder = Path(scratch) / "assets"
        folder.mkdir()
        try:
            job.function(folder, *job.arguments)
        except ContentError as error:
            raise ContentError(f"{job.label}: {error}") from None
        try:
            folder.rename(cache / job.key)
        except OSError:
            # Another build that shares the cache may have finished the same job first.
            if not (cache / job.key).exists():
                raise


def _files(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file())


class Builder:
    """Keeps a build folder's assets up to date, kind by kind, from a cache of finished jobs."""

    def __init__(self, project, build):
        self.project = project
        self.content = project / "content"
        self.assets = build / "assets"
        self.records = build / "content-records"
        self.cache = Path(os.environ.get("VERSEFALL_CONTENT_CACHE", project / "build" / "content-cache"))
        for folder in (self.assets, self.records, self.cache):
            folder.mkdir(parents=True, exist_ok=True)
        # Scenes, tables and scripts are read as they are, through a link that a running game may be using.
        link = build / "content"
        if link.resolve() != self.content.resolve():
            link.unlink(missing_ok=True)
            link.symlink_to(os.path.relpath(self.content, build))

    def build(self, name, kind):
        record = self.records / f"{name}.json"
        previous = json.loads(record.read_text()) if record.exists() else {"stamp": None, "assets": []}
        stamp = self._stamp(kind)
        if stamp == previous["stamp"] and all((self.assets / asset).exists() for asset in previous["assets"]):
            return
        jobs = list(kind.plan(self.content))
        self._run([job for job in jobs if not (self.cache / job.key).exists()], name)
        for asset in previous["assets"]:
            (self.assets / asset).unlink(missing_ok=True)
        record.write_text(json.dumps({"stamp": stamp, "assets": [a for job in jobs for a in self._install(job)]}))

    def _stamp(self, kind):
        sources = [path for pattern in kind.SOURCES for path in self.content.glob(pattern) if path.is_file()]
        sources += (self.project / "tools").rglob("*.py")
        facts = sorted((str(path), path.stat().st_mtime_ns) for path in sources)
        return hashlib.sha256(repr(facts).encode()).hexdigest()

    def _run(self, jobs, name):
        if not jobs:
            return
        print(f"Making {name}: {len(jobs)} to do", flush=True)
        with ProcessPoolExecutor() as pool:
            list(pool.map(_execute, jobs, [self.cache] * len(jobs)))

    def _install(self, job):
        for source in _files(self.cache / job.key):
            asset = source.relative_to(self.cache / job.key)
            target = output(self.assets, asset)
            target.unlink(missing_ok=True)
            try:
                os.link(source, target)
            except OSError:
                shutil.copyfile(source, target)
            yield str(asset)
