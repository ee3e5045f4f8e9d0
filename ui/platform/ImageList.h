#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

// A numbered set of small pictures that list rows refer to by index (-1 for none).
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(const QString& name, const QStringList& files, QObject* parent);

    int count() const { return static_cast<int>(icons_.size()); }
    QIcon icon(int index) const;

private:
    QList<QIcon> icons_;
};
