#include "ImageList.h"

ImageList::ImageList(const QString& name, const QStringList& files, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    for (const QString& file : files)
        icons_.append(QIcon(file));
}

QIcon ImageList::icon(int index) const
{
    return index >= 0 && index < count() ? icons_[index] : QIcon();
}
