// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arrangement.h"
#include "FormParts.h"
#include "Looks.h"
#include "MainFormView.h"
#include "platform/ImageList.h"
#include "platform/PageControl.h"
#include "platform/TickTimer.h"

#include <QPushButton>
#include <QCoreApplication>
#include <QTabBar>

using namespace FormParts;

namespace {

class MainForm {
    Q_DECLARE_TR_FUNCTIONS(MainForm)
};

QWidget* addPage(PageControl* pages, const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, caption);
    return page;
}

// The six pages: the Learn page built, the others empty until buildOtherPages.
void buildPages(MainFormView& v, QWidget* form)
{
    v.PageControl1 = new PageControl(form);
    v.PageControl1->setObjectName("PageControl1");
    v.PageControl1->tabBar()->setFont(bold());
    buildLearnPage(v, addPage(v.PageControl1, "Learn", MainForm::tr("Learn")));
    addPage(v.PageControl1, "TabSheet1", MainForm::tr("Result"));
    addPage(v.PageControl1, "Settings", MainForm::tr("Settings"));
    addPage(v.PageControl1, "TabSheet2", MainForm::tr("Multiplication Matrix"));
    // The written tables carry the program's name in every language.
    addPage(v.PageControl1, "TabSheet3", "Numbrook");
    addPage(v.PageControl1, "About", MainForm::tr("About"));
}

void buildCommandButtons(MainFormView& v, QWidget* form)
{
    v.Button14 = button(form, "Button14", {}, MainForm::tr("Start Test"), bold());
    QPalette green = v.Button14->palette();
    green.setColor(QPalette::ButtonText, Looks::Green);
    v.Button14->setPalette(green);
    v.Button15 = button(form, "Button15", {}, MainForm::tr("Stop"), bold());
    v.Button15->setEnabled(false);
    v.Button13 = button(form, "Button13", {}, MainForm::tr("Clear All"), bold());
    v.Button16 = button(form, "Button16", {}, MainForm::tr("Exit"), bold());
}

// Tab goes through the pages in their order and then the buttons below them, as the window is
// laid out, whichever order they were built in. Qt orders only elements that can take the focus.
void orderTabs(const MainFormView& v)
{
    QWidget* form = v.PageControl1->window();
    QList<QWidget*> chain;
    for (QWidget* next = form->nextInFocusChain(); next != form; next = next->nextInFocusChain())
        chain.append(next);
    QList<QWidget*> ordered;
    for (int page = 0; page < v.PageControl1->count(); ++page)
        for (QWidget* element : chain)
            if (element->focusPolicy() != Qt::NoFocus && v.PageControl1->widget(page)->isAncestorOf(element))
                ordered.append(element);
    ordered.append({v.Button14, v.Button15, v.Button13, v.Button16});
    for (qsizetype i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

} // namespace

void buildMainForm(MainFormView& v, QWidget* form)
{
    form->setObjectName("MainForm");
    // Tahoma where the system has it, else a face of about its width at the same pixel heights.
    QFont text = font(11, false);
    text.setFamilies({"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"});
    form->setFont(text);
    QPalette colours = form->palette();
    colours.setColor(QPalette::Window, Looks::LightGreen);
    form->setPalette(colours);

    v.ImageList1 = new ImageList("ImageList1", {"smile", "sad", "penguin", "devil", "sleep"}, form);
    // The test clock counts the learner's seconds, so its first tick must come one full second after
    // a start; the wall clock only shows the time of day and may let the system bunch its wake-ups.
    v.Timer1 = new TickTimer("Timer1", false, form, Qt::PreciseTimer);
    v.Timer2 = new TickTimer("Timer2", true, form, Qt::CoarseTimer);
    buildPages(v, form);
    buildCommandButtons(v, form);
    arrange(form, Arrangement::Desktop);
}

void buildOtherPages(MainFormView& v)
{
    PageControl* pages = v.PageControl1;
    buildResultPage(v, pages->widget(1));
    buildSettingsPage(v, pages->widget(2));
    buildReferencePages(v, pages->widget(3), pages->widget(4));
    buildAboutPage(v, pages->widget(5));
    orderTabs(v);
}
