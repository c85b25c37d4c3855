"""A real screen reader on the private desktop: Orca with a speech-dispatcher of its own, and what
Orca said, read line by line from its debug output.

speech-dispatcher runs in the foreground for this desktop alone (its socket lies in the session's
runtime folder, and SPEECHD_CMD points nowhere, so no client spawns a second one); it speaks
through espeak-ng in Russian into the session's null sink. Orca is started by orca_start.py, so
that another Orca elsewhere on the machine does not stop it. Orca writes its debug output to a
pseudo-terminal: to a plain file it writes in blocks, to a terminal a line at a time, so every
"SPEECH OUTPUT" line is here as soon as Orca has spoken it.
"""

import json
import os
import re
import shutil
import sys
import threading
import time

from player import wait_for

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?:\{.*\})?\s*$")


def installed():
    """What is missing to run the screen reader, or an empty list."""
    return [tool for tool in ("orca", "speech-dispatcher", "espeak-ng")
            if shutil.which(tool) is None] + \
        [path for path in ("/usr/lib/speech-dispatcher-modules/sd_espeak-ng",)
         if not os.path.exists(path)]


class ScreenReader:
    def __init__(self, session):
        self.session = session
        self.folder = os.path.join(session.base, "screen-reader")
        os.makedirs(self.folder, exist_ok=True)
        self.env = dict(session.env, SPEECHD_CMD="/bin/false",
                        # Orca's own words (role names, "Screen reader on") in Russian.
                        LANGUAGE="ru")
        self.spoken = []  # (monotonic time, text) of every utterance, in order
        self._lock = threading.Lock()
        self._reader = None
        self._master = self._slave = None

    # ---- start and stop ------------------------------------------------------------------------

    def start(self, timeout=30.0):
        self._start_speech_dispatcher()
        self._start_orca()
        # Orca greets the player once it listens to the desktop.
        if not wait_for(lambda: self.spoken, timeout):
            raise AssertionError("Orca said nothing after its start")
        return self

    def _start_speech_dispatcher(self):
        config = os.path.join(self.folder, "speechd")
        os.makedirs(config, exist_ok=True)
        modules = os.path.join(config, "modules")
        if not os.path.exists(modules):
            os.symlink("/etc/speech-dispatcher/modules", modules)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('LogDir "%s"\n' % self.session.logs)
            f.write("LogLevel 3\n")
            f.write('DefaultLanguage "ru"\n')
            f.write('AudioOutputMethod "pulse"\n')
            f.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
            f.write('DefaultModule espeak-ng\n')
        self.session._spawn("speechd", ["speech-dispatcher", "-s", "-t", "0", "-C", config],
                            env=self.env)
        socket = os.path.join(self.session.runtime, "speech-dispatcher", "speechd.sock")
        if not wait_for(lambda: os.path.exists(socket), 10):
            raise AssertionError("speech-dispatcher did not open its socket")

    def _write_settings(self, prefs):
        # Speech on, in Russian, and nothing that would speak besides what a step causes:
        # no key echo, no tutorial hints, no time-outs of progress bars.
        voice = {"family": {"lang": "ru", "dialect": ""}}
        general = {
            "enableSpeech": True,
            "speechServerFactory": "speechdispatcherfactory",
            "voices": {"default": voice, "uppercase": {}, "hyperlink": {}, "system": {}},
            "enableKeyEcho": False,
            "enableEchoByCharacter": False,
            "enableEchoByWord": False,
            "enableTutorialMessages": False,
            "enableBraille": False,
            "enableSound": False,
        }
        settings = {"general": general, "pronunciations": {}, "keybindings": {},
                    "profiles": {"default": {"profile": ["Default", "default"]}}}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump(settings, f, indent=2)

    def _start_orca(self):
        prefs = os.path.join(self.folder, "orca")
        os.makedirs(prefs, exist_ok=True)
        self._write_settings(prefs)
        self._master, self._slave = os.openpty()
        terminal = os.ttyname(self._slave)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        start = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_start.py")
        self.session._spawn("orca", [sys.executable, start, prefs, terminal], env=self.env)

    def _read(self):
        log = open(os.path.join(self.session.logs, "orca-debug.log"), "wb")
        pending = b""
        try:
            while True:
                try:
                    chunk = os.read(self._master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                log.write(chunk)
                pending += chunk
                *whole, pending = pending.split(b"\n")
                now = time.monotonic()
                for raw in whole:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    found = SPOKEN.search(line)
                    with self._lock:
                        if found:
                            self.spoken.append((now, found.group(1)))
        finally:
            log.close()

    def close(self):
        for key in ("orca", "speechd"):
            proc = self.session.procs.get(key)
            if proc and proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except Exception:
                    proc.kill()
                    proc.wait(5)
        for fd in (self._slave, self._master):
            if fd is not None:
                try:
                    os.close(fd)
                except OSError:
                    pass
        self._slave = self._master = None
        if self._reader:
            self._reader.join(5)

    # ---- what was said -------------------------------------------------------------------------

    def said(self, since=0):
        """The utterances from the given index on."""
        with self._lock:
            return [text for _, text in self.spoken[since:]]

    def mark(self):
        with self._lock:
            return len(self.spoken)

    def quiet(self, seconds, timeout):
        """Waits until Orca has said nothing for the given seconds; False on timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                last = self.spoken[-1][0] if self.spoken else 0
            if time.monotonic() - last >= seconds:
                return True
            time.sleep(0.05)
        return False
