// The save and load buttons: the level's trap count kept in save.txt.
#include <QLabel>

#include "media/form2.h"
#include "store/saved_level.h"
#include "ui/main/field_box.h"
#include "ui/main/form1.h"
#include "ui/main/game_message.h"
#include "ui/main/token_box.h"

namespace veskor {

namespace {

QString SaveFilePath() { return Form2::Instance().DataFile(QStringLiteral("save.txt")); }

QString WhyNotLoaded(LevelFault fault)
{
    switch (fault) {
    case LevelFault::Missing:
        return QStringLiteral("Сохранённого уровня нет: файл save.txt не найден.");
    case LevelFault::NotAFile:
    case LevelFault::Unreadable:
        return QStringLiteral("Не удалось прочитать файл save.txt.");
    case LevelFault::NoNumber:
        return QStringLiteral("В файле save.txt нет числа ловушек.");
    case LevelFault::OutOfRange:
    case LevelFault::None:
        break;
    }
    return QStringLiteral("Число ловушек в файле save.txt слишком велико или не является числом.");
}

} // namespace

void Form1::Command1_Click()
{
    pole->setFocus();
    if (!SaveLevel(SaveFilePath(), kolmin->text()))
        ShowGameMessage(this, QStringLiteral("Не удалось сохранить уровень в файл save.txt. "
                                             "Прежнее сохранение не изменилось."));
}

void Form1::Command2_Click()
{
    // The file is read before anything changes, so a refused file leaves the game as it was.
    const LevelReading reading = ReadLevel(SaveFilePath());
    if (!reading) {
        pole->setFocus();
        ShowGameMessage(this, WhyNotLoaded(reading.fault) +
                                  QStringLiteral(" Игра продолжается как прежде."));
        return;
    }
    const bool focusComesBack = !pole->hasFocus();
    LayNewLevel(reading.count);
    SayAfterButton(StepOutcome::LoadedLevel, focusComesBack);
}

} // namespace veskor
