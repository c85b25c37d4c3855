// Tells a screen reader a short message at once, whichever control holds the focus.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace veskor {

// From Qt 6.8 on, an announcement event of the window. Before it, a notification that appears
// inside a status bar: Orca 43 speaks such a notification each time it is shown, with no role
// word before it, also when its text is the same as the last one, and whatever has the focus.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // Does nothing while no assistive technology listens. While the window is not active (a
    // message box has just closed), the message waits until it is: a screen reader reads the
    // window and its focus when it comes back, and that reading would cut the message short.
    void Say(const QString& words);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayNow();

    QWidget* window_;
    QString pending_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void MakeNote();
    QWidget* note_ = nullptr;
#endif
};

} // namespace veskor
