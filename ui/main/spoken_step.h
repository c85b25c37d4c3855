// The words a screen reader says after a step: the detector reading first, then what the step
// did and where the token stands, counted from the home corner.
#pragma once

#include <QString>

namespace veskor {

// What a key press or a button did to the token.
enum class StepOutcome {
    Moved,       // the token went one cell
    Edge,        // an arrow key that the field's edge stopped
    Stayed,      // a key that is not an arrow
    NewGame,     // the start button laid level one anew
    LoadedLevel, // the saved level was laid
};

// The token's cell in a player's words: column and row counted from 1 at the home corner, so
// that the column says how far left and the row how far up the token still has to go.
QString PlaceWords(int column, int row);

// After a step: "3, столбец 14, ряд 29"; a step that did not move the token says why.
QString StepWords(int reading, StepOutcome outcome, int column, int row);

// The field's description: the reading and the token's place as they stand, after what a button
// did (a new game, a loaded level) when it brought the focus back. Orca reads it when the field
// takes the focus, and so also when a trap's box closes.
QString FieldWords(int reading, int column, int row, StepOutcome outcome = StepOutcome::Moved);
// The field's description after a won level, until the new level's first reading: a win takes
// no reading, so the words give the new trap count instead of the home corner's reading.
QString NewLevelFieldWords(const QString& trapCount, int column, int row);

} // namespace veskor
