// What must hold in the main window after every key of the soak run, whatever came before.
#pragma once

#include <QString>

namespace veskor {
class Form1;
}

namespace veskor::testing {

struct Expected {
    float trapcount = 30;     // what the level's count must be now
    bool readingFresh = true; // false right after a win, whose reading is of the cleared home cell
    bool focusOnField = true; // false while the start button holds the focus
    bool mayRestAtHome = false; // the start button's arrows move without the home test
};

// An empty text when everything holds, else what did not.
QString CheckInvariants(Form1& form, const Expected& expected);

} // namespace veskor::testing
