#pragma once

#include <QTabWidget>

// Pages with tabs. The change event is the learner's alone: a tab click or the keyboard's page
// switching raises it, a page brought to the front by the program does not.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    void showPage(int index);

signals:
    void changedByUser();

private:
    bool fromCode_ = false;
};
