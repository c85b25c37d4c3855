// The main window: its layout, start-up, closing, timers and the backstory button.
#include "ui/main/form1.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "game/number_text.h"
#include "game/random_source.h"
#include "media/form2.h"
#include "ui/main/accessibility.h"
#include "ui/main/field_box.h"
#include "ui/main/game_message.h"
#include "ui/main/start_button.h"
#include "ui/main/token_box.h"
#include "ui/panel_font.h"
#include "ui/picture.h"
#include "ui/side/screen_fit.h"
#include "ui/side/side_windows.h"
#include "ui/startup_trace.h"
#include "ui/twips.h"

namespace veskor {

namespace {

template <class Label = QLabel>
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect place, double points,
                  const QString& description)
{
    auto* label = new Label(text, parent);
    label->setGeometry(place);
    label->setFont(PanelFont(points));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Black on white in every theme: a dark theme's light text would vanish on the white panel.
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAccessibleDescription(description);
    return label;
}

template <class Button>
Button* MakePictureButton(QWidget* parent, const QString& picture, QRect place,
                          const QString& accessibleName)
{
    auto* button = new Button(parent);
    const QPixmap pixmap = LoadPicture(picture);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.deviceIndependentSize().toSize());
    button->setGeometry(place);
    button->setFont(PanelFont(13.5));
    button->setAccessibleName(accessibleName);
    return button;
}

} // namespace

Form1::Form1(Form2& form2, std::unique_ptr<RandomSource> random)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      form2_(form2), random_(random ? std::move(random) : std::make_unique<FixedStateSource>()),
      sides_(std::make_unique<SideWindows>(this)), announcer_(new Announcer(this))
{
    setWindowTitle(QString::fromUtf8(kGameTitle));
    setWindowIcon(GameIcon());
    InstallAccessibleFaces();
    StartupMark("window named");
    // The first accessibility event makes Qt look for an assistive technology on the bus.
    setAccessibleName(QString::fromUtf8(kGameTitle));
    StartupMark("accessibility set up");
    setAccessibleDescription(QStringLiteral(
        "проведите фишку стрелками в левый верхний угол поля, обходя невидимые ловушки"));
    // The window is white whatever the theme, so its own drawing (the two lines) stays black.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    // The client area stands at a fixed place on the screen and has a fixed size.
    setGeometry(TwipsRect(2505, 1140, 10620, 8535));
    setFixedSize(size());
    KeepOnScreen(this);

    StartupMark("window set up");
    BuildField();
    BuildPanel();
    SetTabOrder();
    StartupMark("widgets built");
    Form1_Load();
    StartupMark("window loaded");
}

Form1::~Form1() = default;

void Form1::BuildField()
{
    pole = new FieldBox(this, LoadPicture(QStringLiteral("pole")));
    pole->setGeometry(TwipsRect(0, 0, 8504, 8504));
    pole->setAccessibleName(QStringLiteral("поле с ловушками"));

    kvorlik = new TokenBox(pole, LoadPicture(QStringLiteral("kvorlik")), 3912, 8220);
    QPalette menuText = kvorlik->palette();
    menuText.setColor(QPalette::Window, menuText.color(QPalette::WindowText));
    kvorlik->setPalette(menuText);
    kvorlik->setAccessibleName(QStringLiteral("фишка"));
    kvorlik->setAccessibleDescription(QStringLiteral("фигурка игрока"));

    // The home marker lies above the token, so the token passes under it in the home corner.
    Picture1 = new PictureBox(pole, LoadPicture(QStringLiteral("home")), false);
    Picture1->setGeometry(TwipsRect(0, 0, 735, 697).translated(pole->contentsRect().topLeft()));
    Picture1->setAccessibleName(QStringLiteral("дом"));
    Picture1->setAccessibleDescription(QStringLiteral("цель уровня в левом верхнем углу поля"));
    Picture1->raise();

    vvvv = new QTimer(pole);
    vvvv->setInterval(1000);
    connect(vvvv, &QTimer::timeout, this, &Form1::vvvv_Timer);
    vvv = new QTimer(pole);
    vvv->setInterval(1000);
    connect(vvv, &QTimer::timeout, this, &Form1::vvv_Timer);

    connect(pole, &FieldBox::KeyDown, this, &Form1::pole_KeyDown);
}

void Form1::BuildPanel()
{
    start =
        MakePictureButton<StartButton>(this, QStringLiteral("start"), TwipsRect(8520, 0, 2055, 735),
                                       QStringLiteral("старт: новая игра"));
    start->setAccessibleDescription(
        QStringLiteral("начинает игру с первого уровня; стрелки на кнопке двигают фишку"));
    connect(start, &QPushButton::clicked, this, &Form1::start_Click);
    connect(start, &StartButton::KeyDown, this, &Form1::start_KeyDown);

    // The labels' names are their numbers; their descriptions say what the numbers mean.
    minrad = MakeLabel<ReadingLabel>(this, QStringLiteral("0"), TwipsRect(9120, 840, 735, 615), 24,
                                     QStringLiteral("количество ловушек рядом"));
    Label3 = MakeLabel(this, QStringLiteral("количество ловушек рядом"),
                       TwipsRect(8520, 1560, 2055, 735), 13.5, QString());
    kolmin = MakeLabel<ReadingLabel>(this, QString(), TwipsRect(8760, 2760, 1575, 615), 18,
                                     QStringLiteral("количество ловушек на уровне"));
    Label4 = MakeLabel(this, QStringLiteral("количество ловушек на уровне"),
                       TwipsRect(8520, 3480, 1935, 1095), 13.5, QString());

    Command1 = MakePictureButton<QPushButton>(this, QStringLiteral("save"),
                                              TwipsRect(8520, 4800, 2175, 615),
                                              QStringLiteral("сохранить уровень"));
    Command1->setAccessibleDescription(
        QStringLiteral("записывает число ловушек уровня в файл save.txt"));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    Command2 = MakePictureButton<QPushButton>(this, QStringLiteral("load"),
                                              TwipsRect(8520, 5520, 2175, 615),
                                              QStringLiteral("загрузить уровень"));
    Command2->setAccessibleDescription(
        QStringLiteral("начинает уровень заново с числом ловушек из файла save.txt"));
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    Command3 = MakePictureButton<QToolButton>(this, QStringLiteral("backstory"),
                                              TwipsRect(8640, 6600, 1935, 1695),
                                              QStringLiteral("предыстория игры"));
    Command3->setAccessibleDescription(QStringLiteral("открывает окно с предысторией"));
    Command3->setText(QStringLiteral("предистория"));
    Command3->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Command3->setFocusPolicy(Qt::StrongFocus);
    Command3->setAutoFillBackground(true);
    connect(Command3, &QToolButton::clicked, this, &Form1::Command3_Click);
}

void Form1::SetTabOrder()
{
    // The labels, the token and the home marker never take the focus.
    kvorlik->setFocusPolicy(Qt::NoFocus);
    Picture1->setFocusPolicy(Qt::NoFocus);
    setTabOrder(pole, start);
    setTabOrder(start, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    pole->setFocus();
}

void Form1::Form1_Load()
{
    form2_.MusicStart();
    field.trapcount = 30;
    field.ScatterTraps(*random_);
    TakeStartFromToken();
    ShowTrapCount();
    ReadDetector();
}

void Form1::TakeStartFromToken()
{
    // Only start-up reads the start from the token; afterwards the token is put back at it.
    field.tokenx = field.startx = kvorlik->Left();
    field.tokeny = field.starty = kvorlik->Top();
}

void Form1::LayNewLevel(float trapCount)
{
    // The field takes the focus first: Orca reads it with its description once this handler is
    // done, so the description set after it is the one heard. The token's state is read back
    // from its control, which keeps whole twips, after the traps are laid.
    pole->setFocus();
    kvorlik->Move(field.startx, field.starty);
    field.trapcount = trapCount;
    ShowTrapCount();
    field.SweepTraps();
    field.ScatterTraps(*random_);
    field.tokenx = kvorlik->Left();
    field.tokeny = kvorlik->Top();
    pole->ClearDrawing();
    ReadDetector();
}

void Form1::ShowTrapCount()
{
    kolmin->setText(QString::fromStdString(NumberText(field.trapcount)));
    AnnounceReading(kolmin);
}

void Form1::ReadDetector()
{
    minrad->setText(QString::number(field.ReadDetector()));
    AnnounceReading(minrad);
    pole->SetDescriptionWords(FieldWords(minrad->text().toInt(), TokenColumn(), TokenRow()));
}

int Form1::TokenColumn() const { return static_cast<int>(field.tokenx / kCellMm); }

int Form1::TokenRow() const { return static_cast<int>(field.tokeny / kCellMm); }

void Form1::SayReading(StepOutcome outcome)
{
    announcer_->Say(StepWords(minrad->text().toInt(), outcome, TokenColumn(), TokenRow()));
}

void Form1::SayAfterButton(StepOutcome outcome, bool focusCameBack)
{
    if (focusCameBack)
        pole->SetDescriptionWords(
            FieldWords(minrad->text().toInt(), TokenColumn(), TokenRow(), outcome));
    else
        SayReading(outcome);
}

void Form1::paintEvent(QPaintEvent*)
{
    // The two lines lie on the window's background, beneath the buttons.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(TwipsToPx(8520, 720), TwipsToPx(10680, 720));
    painter.drawLine(TwipsToPx(8520, 2400), TwipsToPx(10680, 2400));
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the game at once: no other window gets to react.
    form2_.MusicClose();
    event->accept();
    QCoreApplication::exit(0);
}

void Form1::vvv_Timer()
{
    sides_->HidePictures();
    vvv->stop();
}

void Form1::vvvv_Timer()
{
    pole->ClearDrawing();
    vvvv->stop();
}

void Form1::Command3_Click() { sides_->ShowBackstory(); }

} // namespace veskor
