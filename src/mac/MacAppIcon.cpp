/*
 * Picks one of two renderings by isMac alone: the AppIconView, or the PNG fitted whole into a
 * square of the given size.
 */
#include "mac/MacAppIcon.h"

#include "page/AppIconView.h"
#include "page/RemoteImage.h"

kit::View MacAppIcon::view() const
{
    if (!isMac)
        return AppIconView{artwork, size}.view().tag(QStringLiteral("mac.icon.ios"));
    return RemoteImage(artwork, size, kit::ContentMode::Fit, QStringLiteral("png"))
        .view()
        .frame(size, size)
        .tag(QStringLiteral("mac.icon.mac"));
}
