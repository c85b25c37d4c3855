// The fonts read ahead on their own thread.
#include "app/font_warm_up.h"

#ifdef VESKOR_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "ui/panel_font.h"

namespace veskor {

FontWarmUp::FontWarmUp() : thread_([this] { Run(); }) {}

FontWarmUp::~FontWarmUp() { Join(); }

void FontWarmUp::Run()
{
#ifdef VESKOR_FONTCONFIG
    FcInit();
#endif
    std::unique_lock lock(mutex_);
    told_.wait(lock, [this] { return made_ || joining_; });
    if (!made_)
        return; // joined before there was an application: nothing Qt may be asked
    lock.unlock();
    WarmUpPanelFont();
}

void FontWarmUp::ApplicationMade()
{
    {
        const std::lock_guard lock(mutex_);
        made_ = true;
    }
    told_.notify_one();
}

void FontWarmUp::Join()
{
    {
        const std::lock_guard lock(mutex_);
        joining_ = true;
    }
    told_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

} // namespace veskor
