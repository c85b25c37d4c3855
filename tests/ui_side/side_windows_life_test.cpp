// When the side windows are made, kept and destroyed, and where the activation and focus go.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "ui/side/form3.h"
#include "ui/side/form4.h"
#include "ui/side/form5.h"
#include "ui/side/side_windows.h"

namespace veskor {
namespace {

// A stand-in for the main window: a field that holds the focus at the start, and a button.
// A picture window belongs to the main window, and Qt counts such a window as active while
// its owner is; what matters is the window the keys go to.
bool BecomesActive(QWidget* window)
{
    // Runs the event loop until the window is the active one, for two seconds at most. It compares
    // with activeWindow itself and does not ask the window whether it is active, which could be
    // true through its owner.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

// The window comes first because both controls take its address as their parent when they are
// built. As their parent it also deletes them.
struct MainWindow {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("кнопка"), &window);

    MainWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(button);
        window.setGeometry(167, 76, 708, 569);
        // Set before the window is shown, the focus is remembered and takes effect on activation.
        // A test can therefore still move it to the button before calling ShowActive.
        field->setFocus();
    }

    // False means that the window did not become active in time. The focus tests assert the
    // result, since nothing about handing the activation back can be learned if the main window
    // never had it.
    bool ShowActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

// The same four things for each side window, so one test body serves them all. The functions take
// the SideWindows as an argument because the tests build their own; get answers null while there
// is no such window.
struct Kind {
    const char* name;
    std::function<void(SideWindows&)> show;
    std::function<QWidget*(SideWindows&)> get;
    std::function<void(SideWindows&)> hide;
};

// The order matters: loops over the pictures take the first two rows, so the backstory has to stay
// last. It is hidden through its own widget, as HidePictures deals with the two pictures.
const Kind kKinds[] = {
    {"Form3", [](SideWindows& s) { s.ShowGameOver(); },
     [](SideWindows& s) -> QWidget* { return s.GameOver(); },
     [](SideWindows& s) { s.HidePictures(); }},
    {"Form4", [](SideWindows& s) { s.ShowVictory(); },
     [](SideWindows& s) -> QWidget* { return s.Victory(); },
     [](SideWindows& s) { s.HidePictures(); }},
    {"Form5", [](SideWindows& s) { s.ShowBackstory(); },
     [](SideWindows& s) -> QWidget* { return s.Backstory(); },
     [](SideWindows& s) { s.Backstory()->hide(); }},
};

// The close box: a close event, then the deferred deletion.
bool CloseLikeThePlayer(QWidget* window)
{
    // The guarded pointer turns null when the widget is destroyed. The deletion is only posted by
    // the close, so the wait has to run the event loop. The result is false if the window refuses
    // to close or still exists after two seconds; after true, plain pointers to it must not be
    // used.
    QPointer<QWidget> watched(window);
    if (!window->close())
        return false;
    return QTest::qWaitFor([&] { return watched.isNull(); }, 2000);
}

TEST(SideWindowLife, NoWindowExistsBeforeItIsFirstShown)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    for (const Kind& k : kKinds)
        EXPECT_EQ(k.get(sides), nullptr) << k.name;
    // Hiding with nothing to hide is an allowed call, and it must not create a window as a side
    // effect.
    sides.HidePictures();
    EXPECT_EQ(sides.GameOver(), nullptr);
    EXPECT_EQ(sides.Victory(), nullptr);
}

TEST(SideWindowLife, AHiddenWindowIsKeptAndShownAgain)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        k.show(sides);
        // A guarded pointer, so a destroyed window shows up as null and is not touched.
        QPointer<QWidget> first = k.get(sides);
        ASSERT_TRUE(first);
        k.hide(sides);
        // Carries out deletions that are still waiting. Without this, a window that hiding had
        // scheduled for deletion would still look alive on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(first) << "hiding destroyed the window";
        EXPECT_FALSE(first->isVisible());
        k.show(sides);
        // The first window is known to be alive here, so an equal address means the very same
        // object.
        EXPECT_EQ(k.get(sides), first.data());
        EXPECT_TRUE(first->isVisible());
    }
}

TEST(SideWindowLife, TheCloseBoxDestroysTheWindowAndTheNextShowBuildsANewOne)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        k.show(sides);
        QPointer<QWidget> first = k.get(sides);
        ASSERT_TRUE(first);
        // The name marks the old window. Comparing addresses would prove nothing, since the new
        // window may be allocated where the old one was.
        first->setObjectName(QStringLiteral("first"));
        ASSERT_TRUE(CloseLikeThePlayer(first));
        // After the deletion the getter must answer null and not the old address; the next show
        // then has to build a window.
        EXPECT_EQ(k.get(sides), nullptr);
        k.show(sides);
        QWidget* second = k.get(sides);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->isVisible());
        EXPECT_NE(second->objectName(), QStringLiteral("first"));
    }
}

TEST(SideWindowLife, HidePicturesHidesBothPictureWindowsWhicheverWasShown)
{
    struct Case {
        bool gameOver, victory;
    };
    // With {true, false} both windows are made and hidden, the game-over window alone is shown
    // again, and the last HidePictures must leave both hidden. The other rows do the same for the
    // victory window alone and for both together.
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "game over " << c.gameOver << ", victory " << c.victory);
        QWidget mainWindow;
        SideWindows sides(&mainWindow);
        // Both windows exist, as after a trap hit and a win in the same game.
        sides.ShowGameOver();
        sides.ShowVictory();
        // Sets the common starting point: both windows exist and neither is visible.
        sides.HidePictures();
        if (c.gameOver)
            sides.ShowGameOver();
        if (c.victory)
            sides.ShowVictory();
        sides.HidePictures();
        // Hidden must not mean destroyed: both windows are still there after the second hide.
        ASSERT_NE(sides.GameOver(), nullptr);
        ASSERT_NE(sides.Victory(), nullptr);
        EXPECT_FALSE(sides.GameOver()->isVisible());
        EXPECT_FALSE(sides.Victory()->isVisible());
    }
}

TEST(SideWindowLife, APictureWindowClosedBeforeTheSecondIsUpDoesNotComeBack)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    sides.ShowGameOver();
    // The player closes the picture before it is hidden for him, so HidePictures meets a window
    // that has already been destroyed.
    ASSERT_TRUE(CloseLikeThePlayer(sides.GameOver()));
    sides.HidePictures();
    EXPECT_EQ(sides.GameOver(), nullptr);
    EXPECT_EQ(sides.Victory(), nullptr);
}

TEST(SideWindowLife, TheEndOfTheGameTakesTheOpenWindowsWithIt)
{
    // Declared outside the block so that the pointers can be looked at after the owner is gone.
    QPointer<QWidget> windows[3];
    {
        // At the end of this block sides is destroyed first and mainWindow after it. No events are
        // processed before the check, so the windows have to be deleted directly; a deletion left
        // to the event loop would come too late.
        QWidget mainWindow;
        SideWindows sides(&mainWindow);
        for (int i = 0; i < 3; ++i) {
            kKinds[i].show(sides);
            windows[i] = kKinds[i].get(sides);
        }
    }
    for (const auto& w : windows)
        EXPECT_TRUE(w.isNull());
}

// Fetches the window anew on each call, so after a reopen it reads the new scroll bar. The
// backstory window must exist.
int ScrollOf(SideWindows& sides) { return sides.Backstory()->Text1->verticalScrollBar()->value(); }

TEST(BackstoryLife, ReopeningAfterTheCloseBoxShowsTheFirstLine)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    sides.ShowBackstory();
    QScrollBar* bar = sides.Backstory()->Text1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // Proves that the text really was scrolled; otherwise the zero at the end would say nothing.
    ASSERT_GT(ScrollOf(sides), 0);
    // From here on bar points to a destroyed scroll bar, which is why the last check goes through
    // ScrollOf.
    ASSERT_TRUE(CloseLikeThePlayer(sides.Backstory()));
    sides.ShowBackstory();
    EXPECT_EQ(ScrollOf(sides), 0);
}

TEST(BackstoryLife, AClickWhileTheWindowIsOpenLeavesTheTextWhereItWas)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    sides.ShowBackstory();
    Form5* open = sides.Backstory();
    QScrollBar* bar = open->Text1->verticalScrollBar();
    // The middle tells a jump to the top as well as one to the bottom from a text left alone.
    const int middle = bar->maximum() / 2;
    ASSERT_GT(middle, 0);
    bar->setValue(middle);
    sides.ShowBackstory();
    EXPECT_EQ(sides.Backstory(), open);
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(ScrollOf(sides), middle);
}

TEST(SideWindowFocus, AShownWindowIsActiveInFrontOfTheMainWindow)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        // A new main window for each kind, so the activation starts from it and not from the side
        // window of the round before.
        MainWindow main;
        ASSERT_TRUE(main.ShowActive());
        SideWindows sides(&main.window);
        k.show(sides);
        EXPECT_TRUE(BecomesActive(k.get(sides)));
        EXPECT_EQ(QApplication::activeWindow(), k.get(sides));
    }
}

TEST(SideWindowFocus, TheBackstoryTextHoldsTheFocusWhenTheWindowOpens)
{
    MainWindow main;
    ASSERT_TRUE(main.ShowActive());
    SideWindows sides(&main.window);
    sides.ShowBackstory();
    // The application's focus widget belongs to the active window, so the activation has to arrive
    // before the focus is checked.
    ASSERT_TRUE(BecomesActive(sides.Backstory()));
    EXPECT_EQ(QApplication::focusWidget(), sides.Backstory()->Text1);
}

TEST(SideWindowFocus, ClosingTheBackstoryGivesTheFocusBackToTheControlThatHadItLast)
{
    MainWindow main;
    // The button and not the field, which gets the focus by default: returning to the default
    // control would not pass this test.
    main.button->setFocus();
    ASSERT_TRUE(main.ShowActive());
    ASSERT_EQ(QApplication::focusWidget(), main.button);
    SideWindows sides(&main.window);
    sides.ShowBackstory();
    ASSERT_TRUE(BecomesActive(sides.Backstory()));
    ASSERT_TRUE(CloseLikeThePlayer(sides.Backstory()));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main.window));
    EXPECT_EQ(QApplication::activeWindow(), &main.window);
    EXPECT_EQ(QApplication::focusWidget(), main.button);
}

TEST(SideWindowFocus, HidingAPictureGivesTheKeysBackToTheMainWindowsField)
{
    // The first two rows of kKinds are the picture windows.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(kKinds[i].name);
        MainWindow main;
        ASSERT_TRUE(main.ShowActive());
        SideWindows sides(&main.window);
        kKinds[i].show(sides);
        ASSERT_TRUE(QTest::qWaitForWindowActive(kKinds[i].get(sides)));
        sides.HidePictures();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main.window));
        EXPECT_EQ(QApplication::activeWindow(), &main.window);
        EXPECT_EQ(QApplication::focusWidget(), main.field);
    }
}

TEST(SideWindowFocus, HidingAPictureLeavesAnOpenMessageBoxActive)
{
    MainWindow main;
    ASSERT_TRUE(main.ShowActive());
    SideWindows sides(&main.window);
    sides.ShowGameOver();
    ASSERT_TRUE(BecomesActive(sides.GameOver()));
    // The trap-hit box opens while the picture is up; the timer hides the picture under it.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ВЕСКОРЬ"), QStringLiteral("..."),
                    QMessageBox::Ok, &main.window);
    // The box is modal but opened with show, which returns at once. With exec the test would be
    // stuck in the box's own event loop and could not hide the picture.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    sides.HidePictures();
    // Gives a late activation request time to arrive; checked at once, the box could still be
    // active and lose the activation a moment later.
    QTest::qWait(50);
    EXPECT_FALSE(sides.GameOver()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &box);
    EXPECT_EQ(QApplication::activeWindow(), &box);
}

TEST(SideWindowFocus, APictureHiddenWhileAMessageBoxIsOpenLeavesTheActivationToTheBox)
{
    MainWindow main;
    ASSERT_TRUE(main.ShowActive());
    SideWindows sides(&main.window);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ВЕСКОРЬ"), QStringLiteral("..."),
                    QMessageBox::Ok, &main.window);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    // A picture that comes up over the box and goes again must not hand the keys to the
    // main window, which the box blocks.
    sides.ShowGameOver();
    QTest::qWait(50);
    sides.HidePictures();
    QTest::qWait(50);
    // Just the main window is ruled out. Whether the box or no window at all is active is left
    // open.
    EXPECT_NE(QApplication::activeWindow(), &main.window);
}

TEST(SideWindowFocus, HidingAPictureLeavesTheBackstoryActiveIfThePlayerWentThere)
{
    MainWindow main;
    ASSERT_TRUE(main.ShowActive());
    SideWindows sides(&main.window);
    sides.ShowGameOver();
    ASSERT_TRUE(BecomesActive(sides.GameOver()));
    // The activation has moved on from the picture by the time it is hidden, so hiding it must not
    // pull the main window forward.
    sides.ShowBackstory();
    ASSERT_TRUE(BecomesActive(sides.Backstory()));
    sides.HidePictures();
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), sides.Backstory());
}

TEST(SideWindowFocus, PictureWindowsBelongToTheMainWindowSoTheyStayInFrontOfIt)
{
    MainWindow main;
    ASSERT_TRUE(main.ShowActive());
    SideWindows sides(&main.window);
    sides.ShowGameOver();
    sides.ShowVictory();
    sides.ShowBackstory();
    // A widget has a window handle once its native window exists, so the main window and the side
    // windows must be shown before this comparison. The transient parent is what tells the window
    // system to keep a window above its owner.
    EXPECT_EQ(sides.GameOver()->windowHandle()->transientParent(), main.window.windowHandle());
    EXPECT_EQ(sides.Victory()->windowHandle()->transientParent(), main.window.windowHandle());
    // The backstory window does not: the player may bring the main window in front of it.
    EXPECT_EQ(sides.Backstory()->windowHandle()->transientParent(), nullptr);
}

} // namespace
} // namespace veskor
