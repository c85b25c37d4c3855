// The font configuration read ahead on its own thread.
#include "app/font_warm_up.h"

#ifdef VESKOR_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace veskor {

FontWarmUp::FontWarmUp()
{
#ifdef VESKOR_FONTCONFIG
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() { Join(); }

void FontWarmUp::Join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace veskor
