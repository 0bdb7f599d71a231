// The menu bar and drop-down menus drawn in the program's colours.
#pragma once

#include <QProxyStyle>

namespace pipkorn::ui {

// One style for the bar and every menu, owned by the application.
QProxyStyle& menuStyle();

}  // namespace pipkorn::ui
