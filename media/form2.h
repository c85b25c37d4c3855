// The hidden window that holds the data directory and the music control.
#pragma once

#include <QString>
#include <QWidget>

namespace veskor {

class MMControl;

class Form2 : public QWidget {
    Q_OBJECT
public:
    // Created hidden on first use; the data directory is the current directory at that moment.
    static Form2& Instance();

    // The data directory, the path of the directory list Dir1.
    QString Dir1Path() const { return dir1Path_; }
    // The full name of a file in the data directory.
    QString DataFile(const QString& name) const { return dir1Path_ + "/" + name; }

    // The first piece: music.mid, opened and played.
    void MusicStart();
    // Closes the music device; returns within kCloseWaitMsec whatever the sound server does.
    void MusicClose();
    static constexpr int kCloseWaitMsec = 150;

    MMControl* MMControl1 = nullptr;

private:
    Form2();
    void MMControl1_Done(int notifyCode);

    QString dir1Path_;
};

} // namespace veskor
