#include "FormFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

QString FormFixture::text(const char* name) const
{
    QObject* element = get<QObject>(name);
    if (auto* label = qobject_cast<QLabel*>(element))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(element))
        return button->text();
    if (auto* list = qobject_cast<QComboBox*>(element))
        return list->currentText();
    qFatal("%s has no text", name);
}
