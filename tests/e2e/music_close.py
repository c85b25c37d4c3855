"""Checks shared by the runs with and without music: the end of the game when its window closes."""

import time

from player import MAIN_TITLE, wait_for


def close_main_window(case):
    """Closes the main window with the window manager's close key; returns the time to exit."""
    p, game = case.player, case.session.game
    case.assertTrue(wait_for(lambda: p.active_window_title() == MAIN_TITLE))
    pressed = time.monotonic()
    p.key("alt+F4")
    ended = wait_for(lambda: game.poll() is not None, 10, 0.002)
    took = time.monotonic() - pressed
    case.assertTrue(ended, "the game still runs 10 s after its window was closed")
    case.assertEqual(game.returncode, 0)
    print("closing the main window to process gone: %.0f ms (from the close key)" % (took * 1000))
    return took
