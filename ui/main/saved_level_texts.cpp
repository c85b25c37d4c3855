// The save and load buttons' messages, one reason each.
#include "ui/main/saved_level_texts.h"

namespace veskor {

namespace {

// Turns fault codes into whole messages for the player by joining a reason to a closing sentence.
// Load and folder reasons are full sentences with their own capital and full stop, while save
// reasons are lower-case fragments that WhyNotSaved sets after a colon. Save messages end by
// saying that the old save is unchanged; the others end by saying that the game goes on. Both
// closing sentences begin with a space, so they can be appended directly to a full stop.
const QString kGameGoesOn = QStringLiteral(" Игра продолжается как прежде.");
const QString kOldSaveKept = QStringLiteral(" Прежнее сохранение не изменилось.");

// The switch has no default, so a compiler can warn when a new LevelFault gets no case. None, or a
// value outside the enumeration, reaches the last return, which gives the same text as Unreadable.
QString LoadReason(LevelFault fault)
{
    switch (fault) {
    case LevelFault::NoFolder:
        return QStringLiteral("Путь к файлу save.txt длиннее, чем позволяет система.");
    case LevelFault::Missing:
        return QStringLiteral("Сохранённого уровня нет: файл save.txt не найден.");
    case LevelFault::Link:
        return QStringLiteral("Файл save.txt — символьная ссылка, а игра читает только "
                              "свой обычный файл.");
    case LevelFault::LinkLoop:
        return QStringLiteral("Файл save.txt — ссылка, которая по кругу ведёт сама на себя.");
    case LevelFault::NotAFile:
        return QStringLiteral("Под именем save.txt лежит не файл, а папка, канал или "
                              "устройство.");
    case LevelFault::Busy:
        return QStringLiteral("Файл save.txt сейчас занят другой программой.");
    case LevelFault::NotAllowed:
        return QStringLiteral("Нет права читать файл save.txt.");
    case LevelFault::Unreadable:
        return QStringLiteral("Не удалось прочитать файл save.txt.");
    case LevelFault::NoNumber:
        return QStringLiteral("В файле save.txt нет числа ловушек.");
    case LevelFault::TooLarge:
        return QStringLiteral("Число ловушек в файле save.txt слишком велико.");
    case LevelFault::TooLong:
        return QStringLiteral("Число в файле save.txt слишком длинное.");
    case LevelFault::TooSmall:
        return QStringLiteral("Число ловушек в файле save.txt так близко к нулю, что игра не "
                              "может его сосчитать.");
    case LevelFault::Negative:
        return QStringLiteral("Число ловушек в файле save.txt меньше нуля.");
    case LevelFault::None:
        break;
    }
    return QStringLiteral("Не удалось прочитать файл save.txt.");
}

// Returns a fragment without a capital or full stop, because the caller supplies both ends of the
// sentence. An empty string means that there is no particular reason to give.
QString SaveReason(SaveFault fault)
{
    switch (fault) {
    case SaveFault::NoFolder:
        return QStringLiteral("путь к файлу save.txt длиннее, чем позволяет система");
    case SaveFault::Unsavable:
        return QStringLiteral("такое число ловушек игра не смогла бы загрузить обратно");
    case SaveFault::Link:
        return QStringLiteral("файл save.txt — символьная ссылка, а игра пишет только в "
                              "свой обычный файл");
    case SaveFault::NotAFile:
        return QStringLiteral("под именем save.txt лежит не файл, а папка, канал или "
                              "устройство");
    case SaveFault::FolderMissing:
        return QStringLiteral("папки, в которой запущена игра, больше нет");
    case SaveFault::NotAllowed:
        return QStringLiteral("нет права писать в папку игры");
    case SaveFault::NoRoom:
        return QStringLiteral("на диске не хватает места");
    case SaveFault::Busy:
        return QStringLiteral("файл save.txt сейчас занят другой программой");
    // These two name no cause, so they leave the switch and return the empty string that
    // WhyNotSaved tests for.
    case SaveFault::Failed:
    case SaveFault::None:
        break;
    }
    return {};
}

} // namespace

QString WhyNotLoaded(LevelFault fault) { return LoadReason(fault) + kGameGoesOn; }

QString WhyNotSaved(SaveFault fault)
{
    const QString reason = SaveReason(fault);
    // Without this branch the text would end in a colon followed by a bare full stop.
    if (reason.isEmpty())
        return QStringLiteral("Не удалось сохранить уровень в файл save.txt.") + kOldSaveKept;
    // NoRoom, for example, gives "Не удалось сохранить уровень в файл save.txt: на диске не
    // хватает места. Прежнее сохранение не изменилось."
    return QStringLiteral("Не удалось сохранить уровень в файл save.txt: ") + reason + "." +
           kOldSaveKept;
}

QString WhyNoDataFolder(FolderFault fault)
{
    QString reason;
    switch (fault) {
    case FolderFault::Removed:
        reason = QStringLiteral("Папка, в которой запущена игра, удалена.");
        break;
    case FolderFault::TooLong:
        reason = QStringLiteral("Путь к папке, в которой запущена игра, длиннее, чем позволяет "
                                "система.");
        break;
    // None shares this text, so a call without a real fault still yields a complete message.
    case FolderFault::Unnamed:
    case FolderFault::None:
        reason = QStringLiteral("Система не может назвать папку, в которой запущена игра.");
        break;
    }
    // The middle sentence is added for each fault, since without the folder neither button can
    // work.
    return reason + QStringLiteral(" Уровень нельзя ни сохранить, ни загрузить.") + kGameGoesOn;
}

QString CaptionTooWide()
{
    return QStringLiteral("Число ловушек в файле save.txt не помещается на табло.") + kGameGoesOn;
}

} // namespace veskor
