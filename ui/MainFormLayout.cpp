// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

void buildPages(MainFormView& v, QWidget* form)
{
    v.PageControl1 = new PageControl(30, {566, 383}, form);
    v.PageControl1->setObjectName("PageControl1");
    // Five pixels wider than the window: the control's right edge is cut off.
    v.PageControl1->setGeometry(0, 0, 574, 423);
    v.PageControl1->tabBar()->setFont(font(13, true));
    buildLearnPage(v, addPage(v.PageControl1, "Learn", MainForm::tr("Learn")));
    buildResultPage(v, addPage(v.PageControl1, "TabSheet1", MainForm::tr("Result")));
    buildSettingsPage(v, addPage(v.PageControl1, "Settings", MainForm::tr("Settings")));
    QWidget* matrix = addPage(v.PageControl1, "TabSheet2", MainForm::tr("Multiplication Matrix"));
    // The written tables carry the program's name in every language.
    QWidget* tables = addPage(v.PageControl1, "TabSheet3", "Numbrook");
    buildReferencePages(v, matrix, tables);
    buildAboutPage(v, addPage(v.PageControl1, "About", MainForm::tr("About")));
}

void buildCommandButtons(MainFormView& v, QWidget* form)
{
    v.Button14 = button(form, "Button14", {12, 429, 187, 50}, MainForm::tr("Start Test"), font(29, true));
    QPalette green = v.Button14->palette();
    green.setColor(QPalette::ButtonText, Looks::Green);
    v.Button14->setPalette(green);
    v.Button15 = button(form, "Button15", {200, 429, 75, 50}, MainForm::tr("Stop"), font(16, true));
    v.Button15->setEnabled(false);
    v.Button13 = button(form, "Button13", {276, 429, 79, 50}, MainForm::tr("Clear All"), font(16, true));
    v.Button16 = button(form, "Button16", {361, 429, 198, 50}, MainForm::tr("Exit"), font(29, true));
}

} // namespace

void buildMainForm(MainFormView& v, QWidget* form)
{
    form->setObjectName("MainForm");
    form->setFixedSize(569, 485);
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
}
