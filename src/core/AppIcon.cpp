#include "AppIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon appIcon()
{
    // Drawn here rather than through Qt's SVG image plugin, which is looked up at run time.
    QSvgRenderer svg(QStringLiteral(":/tarvanti.svg"));
    if (!svg.isValid())
        return {};
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, size, size));
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
