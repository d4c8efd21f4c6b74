#pragma once

#include <QIcon>

namespace glyphora {

// The window icon: the same picture in 16 and in 256 colours.
QIcon AppIcon();

}  // namespace glyphora
