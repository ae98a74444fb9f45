// Renders the pictures of an icon theme into the program's icon files at build time.
//   CorvenaIconRenderer <theme folder> <list file> <output folder>
// Each line of the list names a resource file, its size in pixels and a picture of the theme
// (relative to the theme folder): "file-new.png 32 actions/32/document-new.svg". Blank lines and
// lines starting with "#" are skipped. A picture the theme lacks stops the build with its name.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace
{
struct Entry
{
    QString resource;
    int size = 0;
    QString picture;
    int line = 0;
};

bool readList(const QString& path, QList<Entry>& entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        std::fprintf(stderr, "Cannot read the icon list %s\n", qPrintable(path));
        return false;
    }
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd())
    {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        {
            continue;
        }
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Entry entry{fields.value(0), fields.value(1).toInt(), fields.value(2), lineNumber};
        if (fields.size() != 3 || entry.size <= 0)
        {
            std::fprintf(stderr, "%s:%d: expected \"<resource> <size> <picture>\"\n", qPrintable(path), lineNumber);
            return false;
        }
        entries.append(entry);
    }
    return true;
}

QImage render(const QString& picture, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (picture.endsWith(QLatin1String(".png")))
    {
        const QImage source(picture);
        if (source.isNull())
        {
            return QImage();
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(image.rect(), source);
        return image;
    }
    QSvgRenderer renderer(picture);
    if (!renderer.isValid())
    {
        return QImage();
    }
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image;
}
}

int main(int argc, char* argv[])
{
    // Painting needs a GUI application; no screen is needed for it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: %s <theme folder> <list file> <output folder>\n", argv[0]);
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[3]);

    QList<Entry> entries;
    if (!readList(QString::fromLocal8Bit(argv[2]), entries))
    {
        return 1;
    }
    for (const Entry& entry : entries)
    {
        const QString picture = theme + QLatin1Char('/') + entry.picture;
        const QImage image = render(picture, entry.size);
        if (image.isNull())
        {
            std::fprintf(stderr, "The icon theme has no picture %s (for %s)\n", qPrintable(picture),
                qPrintable(entry.resource));
            return 1;
        }
        const QString target = output + QLatin1Char('/') + entry.resource;
        if (!image.save(target, "PNG"))
        {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
