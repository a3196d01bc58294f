// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speed/FontConfigurationReadAhead.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// Without std::launch::async the call could be deferred until something waits on the future.
FontConfigurationReadAhead::FontConfigurationReadAhead() : reading_(std::async(std::launch::async, [] { FcInit(); })) {}

}  // namespace platform
