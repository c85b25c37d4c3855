// Answers the next modal message box: records what it showed, runs a check while it is open,
// then presses its OK button.
#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace veskor::testing {

struct SeenBox {
    bool seen = false;
    QString title, text;
    int buttons = 0;
    bool okOnly = false;
    bool noIcon = false;
    bool modal = false;
};

class ModalAnswerer {
public:
    // whileOpen runs once the box is up, before it is answered.
    explicit ModalAnswerer(std::function<void()> whileOpen = {}) : whileOpen_(std::move(whileOpen))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(5);
    }

    const SeenBox& Seen() const { return seen_; }
    int Count() const { return count_; }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || busy_)
            return;
        busy_ = true;
        ++count_;
        seen_.seen = true;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.buttons = static_cast<int>(box->buttons().size());
        seen_.okOnly = seen_.buttons == 1 && box->button(QMessageBox::Ok) != nullptr;
        seen_.noIcon = box->icon() == QMessageBox::NoIcon;
        seen_.modal = box->isModal();
        if (whileOpen_)
            whileOpen_();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
        busy_ = false;
    }

    std::function<void()> whileOpen_;
    QTimer poll_;
    SeenBox seen_;
    int count_ = 0;
    bool busy_ = false;
};

} // namespace veskor::testing
