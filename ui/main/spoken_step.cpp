// The words a screen reader says after a step.
#include "ui/main/spoken_step.h"

namespace veskor {

namespace {

// Builds the spoken phrases from parts that are simply joined. Each non-empty outcome ends in a
// comma and a space, so it can stand before the next part, and Moved adds nothing.
QString OutcomeWords(StepOutcome outcome)
{
    switch (outcome) {
    case StepOutcome::Moved:
        return {};
    case StepOutcome::Edge:
        return QStringLiteral("край поля, ");
    case StepOutcome::Stayed:
        return QStringLiteral("на месте, ");
    case StepOutcome::NewGame:
        return QStringLiteral("новая игра, ");
    case StepOutcome::LoadedLevel:
        return QStringLiteral("уровень из файла, ");
    }
    return {};
}

} // namespace

QString PlaceWords(int column, int row)
{
    // Cells are counted from 0 in the arguments, so column 13, row 28 is spoken as "столбец 14,
    // ряд 29".
    return QStringLiteral("столбец %1, ряд %2").arg(column + 1).arg(row + 1);
}

QString StepWords(int reading, StepOutcome outcome, int column, int row)
{
    // Reading 3 with Edge at column 0, row 4 gives "3, край поля, столбец 1, ряд 5".
    return QString::number(reading) + QStringLiteral(", ") + OutcomeWords(outcome) +
           PlaceWords(column, row);
}

QString FieldWords(int reading, int column, int row, StepOutcome outcome)
{
    // Edge and Stayed are dropped here; they describe a single key press, not the field.
    const QString before = outcome == StepOutcome::NewGame || outcome == StepOutcome::LoadedLevel
                               ? OutcomeWords(outcome)
                               : QString();
    return before + QStringLiteral("рядом ловушек: %1, фишка: ").arg(reading) +
           PlaceWords(column, row);
}

QString NewLevelFieldWords(const QString& trapCount, int column, int row)
{
    return QStringLiteral("ловушек на уровне: %1, фишка: ").arg(trapCount) +
           PlaceWords(column, row);
}

} // namespace veskor
