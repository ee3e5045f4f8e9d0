#include "StyledLabel.h"

#include <QPainter>

StyledLabel::StyledLabel(const QString& name, const LabelLook& look, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    setLook(look);
}

void StyledLabel::setLook(const LabelLook& look)
{
    if (look == look_)
        return;
    look_ = look;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, look.font);
    setPalette(colours);
    update();
}

void StyledLabel::paintEvent(QPaintEvent* event)
{
    if (!look_.transparent) {
        QPainter painter(this);
        painter.fillRect(rect(), look_.background);
    }
    QLabel::paintEvent(event);
}
