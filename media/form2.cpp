// The hidden window Form2: the data directory and the background music.
#include "media/form2.h"

#include <utility>

#include "media/mm_control.h"

namespace veskor {

Form2::Form2(DataFolder folder) : dir1_(std::move(folder))
{
    setWindowTitle("Form2");
    setFixedSize(312, 209); // 4680 x 3135 twips; never shown
    MMControl1 = new MMControl(this);
    connect(MMControl1, &MMControl::Done, this, &Form2::MMControl1_Done);
}

void Form2::MusicStart()
{
    if (!dir1_)
        return; // no folder to find the pieces in: the game runs silent
    MMControl1->SetFileName(DataFile("music.mid"));
    MMControl1->SetCommand("open");
    MMControl1->SetCommand("play");
}

void Form2::MMControl1_Done(int)
{
    if (!dir1_)
        return;
    MMControl1->SetCommand("close");
    MMControl1->SetFileName(DataFile("opera.mid"));
    MMControl1->SetCommand("open");
    MMControl1->SetCommand("play");
}

void Form2::MusicClose()
{
    MMControl1->SetCommand("close");
    MMControl1->Finish();
}

} // namespace veskor
