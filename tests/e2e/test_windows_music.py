"""End-to-end with the two music pieces in the data folder: the music is heard, the backstory
window opens and hands the focus back when closed, and closing the main window ends the game."""

import unittest

from game_case import GameCase
from music_close import close_main_window
from player import BACKSTORY, FIELD, MAIN_TITLE, wait_for

# Full scale is 32767; the synthesizer's quietest notes stay far above this.
AUDIBLE = 300


class WindowsMusicTest(GameCase):
    with_music = True

    def test_1_the_music_plays_from_start_up(self):
        # The sound bank loads after the first frame, so the first notes may take a moment.
        peaks = []
        for _ in range(4):
            peak, samples = self.player.record(1.5, timeline=False)
            self.assertGreater(samples, 22050, "the null sink's monitor gave no recording")
            peaks.append(peak)
            if peak >= AUDIBLE:
                break
        print("peak levels of the recordings: %s" % peaks)
        self.assertGreaterEqual(max(peaks), AUDIBLE, "the recording is silent")
        # Playing on: no crackle, that is no run of exact digital silence inside the sound.
        heard = self.player.listen(4.0)
        print("4 s of music: %d dropouts, peak %.3f, clock %.2f %% off" % (
            heard["dropouts"], heard["peak"], heard["clock_error_pct"]))
        self.assertGreaterEqual(heard["sounding_s"], 3.0, "the music stopped")
        self.assertEqual(heard["dropouts"], 0, "the music drops out")

    def test_1b_the_stream_shows_under_the_games_name_and_installed_icon(self):
        out = self.session.run(["pactl", "list", "sink-inputs"]).stdout.decode()
        print(out)
        self.assertEqual(out.count("Sink Input #"), 1, "one stream plays the music")
        self.assertIn('application.name = "ВЕСКОРЬ"', out)
        self.assertIn('application.icon_name = "io.github.veskor.Veskor"', out)

    def test_2_the_backstory_opens_and_hands_the_focus_back_when_closed(self):
        p = self.player
        p.click(BACKSTORY)
        self.assertTrue(wait_for(lambda: p.visible_windows("ПРЕДИСТОРИЯ")),
                        "the backstory window did not open")
        window = p.visible_windows("ПРЕДИСТОРИЯ")[0]
        self.assertTrue(wait_for(lambda: p.active_window_title() == p.title(window)))
        text = [w for w in p.windows() if w is not p.main_window() and
                p.atspi.STATE_SHOWING in p.states(w)]
        self.assertTrue(text, "the backstory window is not on the accessibility bus")
        p.screenshot("backstory")
        # Closing it with the window manager's close key gives the main window the focus again,
        # on the control that held it last: the backstory button.
        p.key("alt+F4")
        self.assertTrue(wait_for(lambda: not p.visible_windows("ПРЕДИСТОРИЯ")))
        self.assertTrue(wait_for(lambda: p.active_window_title() == MAIN_TITLE),
                        "the main window did not become active again")
        self.assertTrue(wait_for(lambda: p.focused(BACKSTORY)), "the focus did not come back")
        # Four Tabs lead round to the field, and the arrow keys step again.
        p.key("Tab")
        self.assertTrue(wait_for(lambda: p.focused(FIELD)))
        before = self.token_cell()
        p.key("Left")
        self.assertTrue(wait_for(lambda: self.token_cell() != before or p.message_box()))
        if p.message_box():
            self.close_box()

    def test_3_the_backstory_window_shows_its_own_caption(self):
        p = self.player
        p.click(BACKSTORY)
        self.assertTrue(wait_for(lambda: p.visible_windows("ПРЕДИСТОРИЯ")))
        title = p.title(p.visible_windows("ПРЕДИСТОРИЯ")[0])
        p.key("alt+F4")
        self.assertTrue(wait_for(lambda: not p.visible_windows("ПРЕДИСТОРИЯ")))
        self.assertTrue(wait_for(lambda: p.active_window_title() == MAIN_TITLE))
        self.assertEqual(title, "ПРЕДИСТОРИЯ")

    def test_9_closing_the_main_window_ends_the_game_while_the_music_plays(self):
        close_main_window(self)


if __name__ == "__main__":
    unittest.main(verbosity=2)
