// Tells a screen reader a short message at once, whichever control holds the focus.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace veskor {

// From Qt 6.8 on, an announcement event of the window. Before it, a notification that appears
// inside a status bar: Orca 43 speaks such a notification each time it is shown, with no role
// word before it, also when its text is the same as the last one (heard in the by-ear test).
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void Say(const QString& words);

signals:
    // The words just given to the screen reader; for tests, which have no bridge to listen to.
    void Said(const QString& words);

private:
    QWidget* window_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void MakeNote();
    QWidget* note_ = nullptr;
#endif
};

} // namespace veskor
