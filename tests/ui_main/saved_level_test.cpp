// The save and load buttons on the real window, with save.txt in the test's data folder.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <ostream>

#include "form1_fixture.h"
#include "media/form2.h"
#include "tests/support/modal_answerer.h"
#include "ui/main/saved_level_texts.h"

namespace veskor::testing {
namespace {

// Runs the save and load buttons against a real save.txt. Tests in one process share the data
// folder, so the file is removed both before and after each test, and a test that writes nothing
// starts with none.
class SavedLevelTest : public Form1Test {
protected:
    void SetUp() override
    {
        // The base goes first because SavePath() asks form2, which only exists after the base's
        // SetUp.
        Form1Test::SetUp();
        QFile::remove(SavePath());
    }
    void TearDown() override
    {
        // Removed before the base's TearDown, which destroys the form2 that SavePath() needs.
        QFile::remove(SavePath());
        Form1Test::TearDown();
    }
    QString SavePath() const { return form2->DataFile("save.txt"); }
    // The file is closed when the function returns, so a button clicked next finds all the bytes
    // on disk. A failed ASSERT leaves only this helper, not the test that called it.
    void Write(const QByteArray& bytes)
    {
        QFile file(SavePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that is missing or cannot be opened reads as empty bytes, the same as an empty file.
    QByteArray Read() const
    {
        QFile file(SavePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SavedLevelTest, DataFolderIsTheFolderTheGameStartedIn)
{
    EXPECT_EQ(form2->Dir1Path(), QDir::currentPath());
    EXPECT_EQ(SavePath(), QDir::currentPath() + "/save.txt");
}

TEST_F(SavedLevelTest, SaveWritesTheTrapCountAndALineEndAndChangesNothing)
{
    Press(Qt::Key_Up);
    form->Command1->click();
    EXPECT_EQ(Read(), QByteArray("30\r\n"));
    // Keys go to the control with the focus, so the field must have it back after the click or the
    // player could no longer move.
    EXPECT_EQ(QApplication::focusWidget(), form->pole);
    EXPECT_EQ(TokenRow(), 27);
    EXPECT_TRUE(form->pole->HasDrawing());
    // Only the label changes here, not field.trapcount, so the 50 in the file shows that the
    // button saves what the label says.
    form->kolmin->setText("50");
    form->Command1->click();
    EXPECT_EQ(Read(), QByteArray("50\r\n")); // replaced, not extended
}

TEST_F(SavedLevelTest, LoadStartsTheSavedLevelAfresh)
{
    Write("35\r\n");
    LayTraps({{13, 27}});
    // Left comes first so that the Up leads to (12, 27) and misses the trap at (13, 27); a hit
    // would open a box that nothing here answers.
    Press(Qt::Key_Left);
    Press(Qt::Key_Up);
    // Counted from here to leave out the draws of the window's first scatter. Each trap takes two
    // draws, a column and a row, so loading 35 traps must take 70.
    const size_t drawsBefore = random->draws;
    form->Command2->click();
    EXPECT_EQ(Kolmin(), "35");
    EXPECT_EQ(form->field.trapcount, 35);
    EXPECT_EQ(random->draws - drawsBefore, 70u);
    // The scripted source lays every new trap at (29, 0), so a trap still found here could only be
    // left over from the old layout.
    EXPECT_EQ(form->field.trapmap[13][27], 0);
    EXPECT_EQ(form->field.tokenx, kStartX);
    EXPECT_EQ(form->field.tokeny, kStartY);
    EXPECT_EQ(form->field.startx, kStartX);
    EXPECT_EQ(form->kvorlik->Left(), kStartX);
    EXPECT_FALSE(form->pole->HasDrawing());
    EXPECT_EQ(Minrad(), QString::number(form->field.ReadDetector()));
    EXPECT_EQ(QApplication::focusWidget(), form->pole);
}

TEST_F(SavedLevelTest, ALoadedLevelOfThirtyFiveWinsIntoFortyFive)
{
    // No line end this time: a bare number loads too.
    Write("35");
    form->Command2->click();
    // Empties the map for the walk while the label still reads 35, the count that the win then
    // raises by ten.
    LayTraps({});
    ModalAnswerer answer;
    for (int k = 0; k < 13; ++k)
        Press(Qt::Key_Left);
    for (int k = 0; k < 28; ++k)
        Press(Qt::Key_Up);
    EXPECT_EQ(Kolmin(), "45");
}

TEST_F(SavedLevelTest, ALevelOfNoTrapsShowsZeroEverywhere)
{
    // Zero is the lowest count that loads; the loop below checks that not even one trap is laid
    // for it.
    Write("0\r\n");
    form->Command2->click();
    EXPECT_EQ(Kolmin(), "0");
    for (auto& column : form->field.trapmap)
        for (float v : column)
            ASSERT_EQ(v, 0);
}

TEST_F(SavedLevelTest, LoadRightAfterATrapHitClearsTheDots)
{
    LayTraps({{13, 27}});
    {
        ModalAnswerer answer;
        Press(Qt::Key_Up);
    }
    // Left running, this timer would wipe the dots about a second after the hit; with it stopped,
    // only the load can have cleared the drawing.
    form->vvvv->stop();
    ASSERT_TRUE(form->pole->HasDrawing());
    Write("30\r\n");
    form->Command2->click();
    EXPECT_FALSE(form->pole->HasDrawing());
}

struct BadFile {
    const char* what;
    QByteArray bytes; // empty with missing = true: no file at all
    bool missing;
    QString message; // what the box must say: the real reason
};

// GoogleTest finds this by the type's namespace and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.what; }

// Each bad file gets a new window and a folder without save.txt, so the missing case only has to
// skip the writing.
class RefusedLoad : public SavedLevelTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RefusedLoad, LeavesTheGameAsItWasAndTellsThePlayer)
{
    if (!GetParam().missing)
        Write(GetParam().bytes);
    // A trap off the token's path, and not where the scripted source lays any: it survives only if
    // the refused load leaves the map alone.
    LayTraps({{5, 5}});
    // Two moves take the token off its start and leave a trail, so a restart of the level would
    // show in the position and the drawing.
    Press(Qt::Key_Up);
    Press(Qt::Key_Left);
    const float x = form->field.tokenx, y = form->field.tokeny;
    const size_t drawsBefore = random->draws;
    ModalAnswerer answer;
    form->Command2->click();
    EXPECT_EQ(answer.Count(), 1) << GetParam().what;
    EXPECT_EQ(answer.Seen().text, GetParam().message);
    EXPECT_EQ(answer.Seen().title, QString("ВЕСКОРЬ"));
    EXPECT_TRUE(answer.Seen().okOnly);
    EXPECT_EQ(Kolmin(), "30");
    EXPECT_EQ(form->field.trapcount, 30);
    // No draw at all means that the load was refused before any trap was laid anew.
    EXPECT_EQ(random->draws, drawsBefore);
    EXPECT_EQ(form->field.trapmap[5][5], 1);
    EXPECT_EQ(form->field.tokenx, x);
    EXPECT_EQ(form->field.tokeny, y);
    EXPECT_NEAR(form->kvorlik->Left(), x, 0.01);
    EXPECT_NEAR(form->kvorlik->Top(), y, 0.01);
    EXPECT_TRUE(form->pole->HasDrawing());
}

// The numbers sit around the limits of single precision. 16777216 is 2^24, where adding 1 no
// longer changes a float; 1e39 is over the largest float, about 3.4e38; 1e-50 is under the
// smallest, about 1.4e-45. 1e-45 still rounds to that smallest float, so it passes as a number and
// is stopped by the width of its caption.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedLoad,
    ::testing::Values(
        BadFile{"missing", {}, true, WhyNotLoaded(LevelFault::Missing)},
        BadFile{"empty", "", false, WhyNotLoaded(LevelFault::NoNumber)},
        BadFile{"words", "abc\r\n", false, WhyNotLoaded(LevelFault::NoNumber)},
        BadFile{"nan", "nan\r\n", false, WhyNotLoaded(LevelFault::NoNumber)},
        BadFile{"too many", "16777216\r\n", false, WhyNotLoaded(LevelFault::TooLarge)},
        BadFile{"beyond single precision", "1e39\r\n", false, WhyNotLoaded(LevelFault::TooLarge)},
        BadFile{"a thousand digits", QByteArray(1000, '9'), false,
                WhyNotLoaded(LevelFault::TooLarge)},
        BadFile{"below single precision", "1e-50\r\n", false, WhyNotLoaded(LevelFault::TooSmall)},
        BadFile{"negative, once shown cut", "-1e38\r\n", false, WhyNotLoaded(LevelFault::Negative)},
        BadFile{"a count whose caption does not fit the label", "1e-45\r\n", false,
                CaptionTooWide()}));

// A save.txt the player may not read is the player's own file with its rights taken away: the
// box says that, not that reading failed, so the player knows what to mend.
TEST_F(SavedLevelTest, AFileThePlayerMayNotReadIsRefusedForItsRights)
{
    Write("35\r\n");
    ASSERT_TRUE(QFile::setPermissions(SavePath(), {}));
    if (QFile probe(SavePath()); probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads a file of mode 000 all the same, as root does (CI runs "
                        "this as an ordinary user)";
    ModalAnswerer answer;
    form->Command2->click();
    QFile::setPermissions(SavePath(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(answer.Count(), 1);
    // Spelled out rather than taken from WhyNotLoaded, so this also pins the wording itself.
    EXPECT_EQ(answer.Seen().text,
              QString("Нет права читать файл save.txt. Игра продолжается как прежде."));
    EXPECT_EQ(Kolmin(), "30");
}

// save.txt made a link by someone who can write into the data folder: neither button goes
// through it, and each says so.
TEST_F(SavedLevelTest, ALinkAtSaveTxtIsNeitherReadNorWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("victim.txt");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("35\r\n");
    }
    ASSERT_TRUE(QFile::link(target, SavePath()));
    {
        ModalAnswerer answer;
        form->Command2->click();
        EXPECT_EQ(answer.Seen().text, WhyNotLoaded(LevelFault::Link));
    }
    EXPECT_EQ(Kolmin(), "30");
    {
        ModalAnswerer answer;
        form->Command1->click();
        EXPECT_EQ(answer.Seen().text, WhyNotSaved(SaveFault::Link));
    }
    // Unchanged bytes show that the save did not write through the link, and the link still being
    // there shows that it did not put a file in its place.
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("35\r\n"));
    EXPECT_TRUE(QFileInfo(SavePath()).isSymLink());
}

// Every reason has words of its own, so the player is never told one thing for another.
TEST(SavedLevelTexts, EachReasonIsToldInItsOwnWords)
{
    // Sets drop equal texts, so two reasons sharing their words make a set smaller than expected.
    QSet<QString> load, save, folder;
    for (int f = int(LevelFault::NoFolder); f <= int(LevelFault::Negative); ++f)
        load.insert(WhyNotLoaded(LevelFault(f)));
    load.insert(CaptionTooWide());
    // With NoFolder at 1 and no gaps, the loop gives as many texts as the value of Negative, and
    // the caption's text adds one. A reason placed after Negative would escape the loop.
    EXPECT_EQ(load.size(), int(LevelFault::Negative) + 1);
    for (int f = int(SaveFault::NoFolder); f <= int(SaveFault::Failed); ++f)
        save.insert(WhyNotSaved(SaveFault(f)));
    EXPECT_EQ(save.size(), int(SaveFault::Failed));
    for (FolderFault f : {FolderFault::Removed, FolderFault::TooLong, FolderFault::Unnamed})
        folder.insert(WhyNoDataFolder(f));
    EXPECT_EQ(folder.size(), 3);
    for (const QString& text : load + save + folder)
        EXPECT_TRUE(text.endsWith(" Игра продолжается как прежде.") ||
                    text.endsWith(" Прежнее сохранение не изменилось."))
            << text.toStdString();
}

TEST_F(SavedLevelTest, AFailedSaveKeepsTheOldFileAndTellsThePlayer)
{
    Write("40\r\n");
    // Just over the 16777216 that a load already refuses as too large.
    form->kolmin->setText("16777220"); // a count no load would take back
    ModalAnswerer answer;
    form->Command1->click();
    EXPECT_EQ(answer.Count(), 1);
    EXPECT_TRUE(answer.Seen().text.contains("save.txt"));
    EXPECT_EQ(Read(), QByteArray("40\r\n"));
}

} // namespace
} // namespace veskor::testing
