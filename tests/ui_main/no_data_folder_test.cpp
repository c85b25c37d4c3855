// The game started in a folder that was removed: it has no data folder, and the save and load
// buttons say so instead of reaching for another folder (the root folder, say).
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "form1_fixture.h"
#include "media/form2.h"
#include "tests/support/modal_answerer.h"
#include "ui/main/saved_level_texts.h"

namespace veskor::testing {
namespace {

bool RootHasSave()
{
    struct stat st;
    return lstat("/save.txt", &st) == 0;
}

class NoDataFolderTest : public Form1Test {
protected:
    void SetUp() override
    {
        home_ = open(".", O_RDONLY | O_DIRECTORY);
        const QByteArray gone = QFile::encodeName(parent_.filePath("gone"));
        ASSERT_EQ(mkdir(gone.constData(), 0700), 0);
        ASSERT_EQ(chdir(gone.constData()), 0);
        ASSERT_EQ(rmdir(gone.constData()), 0);
        rootHadSave_ = RootHasSave();
        Form1Test::SetUp(); // Form2 takes the current directory, now removed, as its data folder
    }
    void TearDown() override
    {
        Form1Test::TearDown();
        EXPECT_EQ(RootHasSave(), rootHadSave_) << "a save.txt appeared in the root folder";
        if (fchdir(home_) != 0)
            ADD_FAILURE() << "cannot go back";
        close(home_);
    }

    QTemporaryDir parent_;
    int home_ = -1;
    bool rootHadSave_ = false;
};

TEST_F(NoDataFolderTest, SaveAndLoadTellThePlayerWhyAndTheGameGoesOn)
{
    EXPECT_EQ(form2->Dir1Fault(), FolderFault::Removed);
    EXPECT_TRUE(form2->DataFile("save.txt").isEmpty());
    Press(Qt::Key_Up);
    for (QPushButton* button : {form->Command1, form->Command2}) {
        ModalAnswerer answer;
        button->click();
        EXPECT_EQ(answer.Count(), 1);
        EXPECT_EQ(answer.Seen().text, WhyNoDataFolder(FolderFault::Removed));
    }
    EXPECT_EQ(Kolmin(), "30");
    EXPECT_EQ(TokenRow(), 27);
    EXPECT_EQ(form->focusWidget(), form->pole); // the window's own focus, whether active or not
}

} // namespace
} // namespace veskor::testing
