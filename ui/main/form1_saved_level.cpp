// The save and load buttons: the level's trap count kept in save.txt.
#include <QLabel>

#include "game/number_text.h"
#include "media/form2.h"
#include "store/saved_level.h"
#include "ui/main/field_box.h"
#include "ui/main/form1.h"
#include "ui/main/game_message.h"
#include "ui/main/saved_level_texts.h"
#include "ui/main/token_box.h"

namespace veskor {

namespace {

// Whether the caption of count fits the trap-count label on one line: a label shows one word on
// a line and cuts what is wider, and a cut number misleads more than a refused one.
bool CaptionFits(const QLabel& label, float count)
{
    const QString caption = QString::fromStdString(NumberText(count));
    return label.fontMetrics().horizontalAdvance(caption) <= label.contentsRect().width();
}

} // namespace

void Form1::Command1_Click()
{
    pole->setFocus();
    const FolderFault folder = form2_.Dir1Fault();
    if (folder != FolderFault::None) {
        ShowGameMessage(this, WhyNoDataFolder(folder));
        return;
    }
    const SaveResult saved = SaveLevel(form2_.DataFile(QStringLiteral("save.txt")), kolmin->text());
    if (!saved)
        ShowGameMessage(this, WhyNotSaved(saved.fault));
}

void Form1::Command2_Click()
{
    const FolderFault folder = form2_.Dir1Fault();
    if (folder != FolderFault::None) {
        pole->setFocus();
        ShowGameMessage(this, WhyNoDataFolder(folder));
        return;
    }
    // The file is read before anything changes, so a refused file leaves the game as it was.
    const LevelReading reading = ReadLevel(form2_.DataFile(QStringLiteral("save.txt")));
    if (!reading || !CaptionFits(*kolmin, reading.count)) {
        pole->setFocus();
        ShowGameMessage(this, reading ? CaptionTooWide() : WhyNotLoaded(reading.fault));
        return;
    }
    const bool focusComesBack = !pole->hasFocus();
    LayNewLevel(reading.count);
    SayAfterButton(StepOutcome::LoadedLevel, focusComesBack);
}

} // namespace veskor
