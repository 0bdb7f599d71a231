// The one font helper of the windows.
#include "ui/theme.h"

#include <QStringList>

namespace pipkorn::ui::theme {

QFont pixelFont(std::initializer_list<const char*> families, int px, bool bold, bool italic) {
    QStringList names;
    for (const char* family : families) names << QString::fromLatin1(family);
    QFont f;
    f.setFamilies(names);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace pipkorn::ui::theme
