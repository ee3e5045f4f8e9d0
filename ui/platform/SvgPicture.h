#pragma once

#include <QPixmap>
#include <QWidget>

// A vector picture scaled into the widget with its proportions kept. It is read and drawn the
// first time it is shown, at the screen's own scale, and kept as a bitmap after that.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString& name, const QString& file, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString file_;
    QPixmap drawn_;
};
