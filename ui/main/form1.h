// The main window Form1: the field, the side panel, and the game's event handlers.
#pragma once

#include <QWidget>
#include <memory>

#include "game/random_source.h"
#include "game/trap_field.h"
#include "ui/main/spoken_step.h"

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace veskor {

class Announcer;
class FieldBox;
class Form2;
class PictureBox;
class SideWindows;
class StartButton;
class TokenBox;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // form2: the hidden window with the data folder and the music, which outlives this one.
    // random: where the traps come from; the game's own fixed-state source when none is given.
    explicit Form1(Form2& form2, std::unique_ptr<RandomSource> random = nullptr);
    ~Form1() override;

    // The field state, owned for the whole run.
    TrapField field;

    // Controls, under the names the game's handlers use.
    FieldBox* pole = nullptr;
    PictureBox* Picture1 = nullptr;
    TokenBox* kvorlik = nullptr;
    QTimer* vvvv = nullptr;
    QTimer* vvv = nullptr;
    StartButton* start = nullptr;
    QLabel* minrad = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* kolmin = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QToolButton* Command3 = nullptr;

    SideWindows& Sides() { return *sides_; }

    // Event handlers.
    void pole_KeyDown(int keyCode, int shift);
    void start_Click();
    void start_KeyDown(int keyCode, int shift);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void vvv_Timer();
    void vvvv_Timer();

    // Draws every trap of the layout as a dark-red dot.
    void RevealTraps();

protected:
    void closeEvent(class QCloseEvent* event) override;
    void paintEvent(class QPaintEvent* event) override;

private:
    void BuildPanel();
    void BuildField();
    void SetTabOrder();
    void Form1_Load();

    void TakeStartFromToken();
    // Sweeps and lays trapCount traps, the token at its start, the drawing cleared: the start
    // button's new game and a loaded level.
    void LayNewLevel(float trapCount);
    // Shows the count TrapField::ReadDetector gives: caption, the label's text event, the field's
    // description.
    void ReadDetector();
    // Tells a screen reader the reading in minrad, what the step did and where the token stands.
    void SayReading(StepOutcome outcome);
    // The same after a button's click that gave the focus back to the field (focusCameBack):
    // Orca then reads the field's description, so the words go there and nothing is announced.
    void SayAfterButton(StepOutcome outcome, bool focusCameBack);
    int TokenColumn() const;
    int TokenRow() const;
    void ShowTrapCount();
    void PaintTrail(QPointF a, QPointF b);
    void TrapHit();
    void LevelWon();

    Form2& form2_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<SideWindows> sides_;
    Announcer* announcer_; // a child of the window
};

} // namespace veskor
