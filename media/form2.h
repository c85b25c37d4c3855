// The hidden window that holds the data directory and the music control.
#pragma once

#include <QString>
#include <QWidget>

#include "store/data_folder.h"

namespace veskor {

class MMControl;

class Form2 : public QWidget {
    Q_OBJECT
public:
    // Hidden for the whole run; `folder` is the data directory (CurrentDataFolder() at start).
    explicit Form2(DataFolder folder);

    // The data directory, the path of the directory list Dir1; empty if the folder the game was
    // started in has no name the system can give (then Dir1Fault() says why).
    QString Dir1Path() const { return dir1_.path; }
    FolderFault Dir1Fault() const { return dir1_.fault; }
    // The full name of a file in the data directory; empty without one, so that nothing is ever
    // looked for in another folder (an empty path followed by "/save.txt" is the root folder's).
    QString DataFile(const QString& name) const
    {
        return dir1_ ? dir1_.path + "/" + name : QString();
    }

    // The first piece: music.mid, opened and played.
    void MusicStart();
    // Closes the music device as the game ends, and returns at once: the music thread cuts the
    // sound and lets the stream go while the windows close, and the control's destructor waits
    // for it a short while, whatever the sound server does.
    void MusicClose();

    MMControl* MMControl1 = nullptr;

private:
    void MMControl1_Done(int notifyCode);

    DataFolder dir1_;
};

} // namespace veskor
