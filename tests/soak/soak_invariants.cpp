// The soak run's checks: token on the grid and where its control is, labels true to the state,
// a clean trap map, the focus where the player left it, no box left open.
#include "tests/soak/soak_invariants.h"

#include <QApplication>
#include <QLabel>
#include <cmath>

#include "game/number_text.h"
#include "game/trap_field.h"
#include "tests/support/field_places.h"
#include "ui/main/field_box.h"
#include "ui/main/form1.h"
#include "ui/main/start_button.h"
#include "ui/main/token_box.h"
#include "ui/twips.h"

namespace veskor::testing {

namespace {

// The token only ever stands at kColumn0X + 5 m (x) and kRow0Y + 5 n (y), m and n from 0 to 28.
bool OnGrid(float mm, float first)
{
    const float steps = (mm - first) / kCellMm;
    return std::fabs(steps - std::round(steps)) < 1e-3f && std::round(steps) >= 0 &&
           std::round(steps) <= 28;
}

QString CheckMap(const TrapField& f)
{
    int traps = 0;
    for (int i = 0; i < kMapSize; ++i)
        for (int j = 0; j < kMapSize; ++j) {
            const float v = f.trapmap[i][j];
            if (v != 0 && v != 1)
                return QString("trapmap[%1][%2] is %3").arg(i).arg(j).arg(v);
            // Traps lie on columns 0-29 and rows 0-28 only.
            if (v == 1 && (i > 29 || j > 28))
                return QString("a trap outside the laid area at (%1, %2)").arg(i).arg(j);
            traps += v == 1;
        }
    if (traps > f.trapcount)
        return QString("%1 traps on the map for a count of %2").arg(traps).arg(f.trapcount);
    return {};
}

} // namespace

QString CheckInvariants(Form1& form, const Expected& expected)
{
    TrapField& f = form.field;
    if (QApplication::activeModalWidget())
        return "a modal box is still open";
    if (!OnGrid(f.tokenx, kColumn0X) || !OnGrid(f.tokeny, kRow0Y))
        return QString("token off the grid at (%1, %2)").arg(f.tokenx).arg(f.tokeny);
    // The control keeps whole twips, so it stands where the state's millimetres round to.
    if (MmToTwips(f.tokenx) != form.kvorlik->LeftTwips() ||
        MmToTwips(f.tokeny) != form.kvorlik->TopTwips())
        return QString("token state (%1, %2) mm but its control at (%3, %4) twips")
            .arg(f.tokenx)
            .arg(f.tokeny)
            .arg(form.kvorlik->LeftTwips())
            .arg(form.kvorlik->TopTwips());
    if (!expected.mayRestAtHome && f.TokenAtHome())
        return "the token rests in the home corner";
    if (f.trapcount != expected.trapcount)
        return QString("trap count %1, expected %2").arg(f.trapcount).arg(expected.trapcount);
    if (form.kolmin->text() != QString::fromStdString(NumberText(f.trapcount)))
        return QString("kolmin shows '%1' for a count of %2")
            .arg(form.kolmin->text())
            .arg(f.trapcount);
    if (QString map = CheckMap(f); !map.isEmpty())
        return map;
    if (expected.readingFresh) {
        TrapField copy = f; // the detector moves the grid cursor; the window's state stays as it is
        const QString reading = QString::number(copy.ReadDetector());
        if (form.minrad->text() != reading)
            return QString("minrad shows '%1', the detector reads %2")
                .arg(form.minrad->text(), reading);
    }
    QWidget* focus = form.focusWidget();
    QWidget* want = expected.focusOnField ? static_cast<QWidget*>(form.pole) : form.start;
    if (focus != want)
        return QString("the focus is on %1")
            .arg(focus ? focus->metaObject()->className() : "nothing");
    return {};
}

} // namespace veskor::testing
