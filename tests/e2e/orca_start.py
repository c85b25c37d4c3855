"""Starts Debian's Orca as /usr/bin/orca does, less its refusal to start while any other Orca of
the same user runs anywhere on the machine (it asks `pgrep -u UID -x orca`): tests of several
builds or several checkouts run side by side, each on its own private desktop.

    orca_start.py PREFS_DIR DEBUG_FILE

The process keeps the interpreter's name, so it does not stop a player's own Orca either.
"""

import sys

from orca import debug


def main(prefs, debug_file):
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_file, "w")
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
