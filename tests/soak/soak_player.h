// A random player for the soak run: field keys biased towards home, the start button, save and
// load.
#pragma once

#include <QString>
#include <cstdint>
#include <random>

#include "tests/soak/soak_invariants.h"

namespace veskor {
class Form1;
}

namespace veskor::testing {

struct Tally {
    long keys = 0, hits = 0, wins = 0, newGames = 0, saves = 0, loads = 0, otherBoxes = 0;
};

class SoakPlayer {
public:
    SoakPlayer(Form1& form, std::uint32_t seed) : form_(form), random_(seed) {}

    // One action of the player (one or a few keys or a click); an empty text if every
    // invariant held after each of its keys.
    QString Act();
    // Counts the box that is open now; called by the box answerer.
    void SawBox(const QString& text);

    const Tally& Counts() const { return tally_; }

private:
    QString FieldKey();
    QString StartButtonKeys();
    QString NewGame();
    QString SaveOrLoad();
    // Presses a key on Form1 the way the fixture does: it reaches the control with the focus.
    void Press(int qtKey, bool shift = false);
    // reread: the action ran a handler that renews the detector reading.
    QString Check(bool reread = false);

    Form1& form_;
    std::mt19937 random_;
    Tally tally_;
    Expected expected_;
    float saved_ = -1; // the count in save.txt, -1 before the first save
    long winsBefore_ = 0;
};

} // namespace veskor::testing
