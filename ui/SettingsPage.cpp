// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormParts.h"
#include "Looks.h"
#include "MainFormView.h"
#include "platform/PickList.h"
#include "platform/RadioGroup.h"
#include "platform/WrappingCheckBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>

using namespace FormParts;

namespace {

// The settings page is laid out at fixed coordinates by four helpers, one for each group of
// options, and the controls that other code reads are stored in the view. Labels are tied to their
// lists as buddies, which takes both widgets to exist first. Two check boxes start ticked; the
// lists get no entries or selection here.
class SettingsPage {
    Q_DECLARE_TR_FUNCTIONS(SettingsPage)
};

const LabelLook BlackText{Looks::LightGreen, Looks::Black, true};

// A label as wide and high as its caption.
StyledLabel* autoLabel(QWidget* parent, const QString& name, QPoint at, const QString& text, const QFont& font)
{
    // QSize() is only a placeholder; adjustSize() measures the caption, so text and font have to
    // be in place by then.
    StyledLabel* made = label(parent, name, {at, QSize()}, text, font, BlackText);
    made->adjustSize();
    return made;
}

QGroupBox* groupBox(QWidget* page, const QString& name, const QString& title, const QRect& place)
{
    auto* box = new QGroupBox(title, page);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(font(11, true));
    // Without this the box would not paint its own background, and the Window colour set below
    // would not show.
    box->setAutoFillBackground(true);
    // This is a copy, so the changed colour takes effect only once setPalette() hands it back.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, Looks::LightGreen);
    box->setPalette(colours);
    return box;
}

void buildRange(MainFormView& v, QWidget* page)
{
    // Children are placed relative to their box: a list at x 115 in this box at x 102 lands at 217
    // on the page.
    QGroupBox* range = groupBox(page, "GroupBox2", SettingsPage::tr(" Range Table "), {102, 43, 198, 50});
    StyledLabel* from = autoLabel(range, "Label26", {9, 25}, SettingsPage::tr("From"), font(11, false));
    v.ComboRangeTablefrom = pickList(range, "ComboRangeTablefrom", {44, 22, 50, 21}, font(11, true));
    // Given a fixed width, unlike "From": 100 + 14 = 114 ends just short of the list at 115.
    StyledLabel* to = label(range, "Label1", {100, 25, 14, 13}, SettingsPage::tr("To"), font(11, false), BlackText);
    v.ComboRangeTable = pickList(range, "ComboRangeTable", {115, 22, 50, 21}, font(11, true));
    // Screen readers name each list by the label it is the buddy of, or else by its group's title.
    from->setBuddy(v.ComboRangeTablefrom);
    to->setBuddy(v.ComboRangeTable);

    QGroupBox* count = groupBox(page, "GroupBox3", SettingsPage::tr(" Number of Tests "), {306, 43, 147, 50});
    v.ComboNumberTests = pickList(count, "ComboNumberTests", {26, 21, 92, 21}, font(11, true));

}

void buildSelection(MainFormView& v, QWidget* page)
{
    // The order of these items carries meaning. ComboNumberClick and ClearList1Click take index 3
    // as the test of missed questions and fall back to index 0, and TestKindLine numbers the kinds
    // the same way. Moving or inserting an item means changing those places too.
    v.ComboNumber = new RadioGroup(SettingsPage::tr(" Test Selection "),
                                   {SettingsPage::tr("Random Number x Random Number"),
                                    SettingsPage::tr("Selected Number x Serial Number"),
                                    SettingsPage::tr("Selected Number x Random Number"),
                                    SettingsPage::tr("From Incorrect Answers")},
                                   page);
    v.ComboNumber->setObjectName("ComboNumber");
    v.ComboNumber->setGeometry(102, 99, 351, 126);
    v.ComboNumber->setFont(font(11, true));

    // The chosen numbers sit beside the items "Selected Number x ..." they belong to.
    QWidget* panel7 = panel(page, "Panel7", {334, 141, 111, 57}, Looks::LightGreen);
    v.ComboSelect = pickList(panel7, "ComboSelect", {2, 3, 42, 21}, font(11, true));
    autoLabel(panel7, "Label9", {49, 8}, SettingsPage::tr("x 1,2,3..."), font(13, true))->setBuddy(v.ComboSelect);
    v.ComboSelect2 = pickList(panel7, "ComboSelect2", {2, 30, 42, 21}, font(11, true));
    autoLabel(panel7, "Label19", {49, 35}, SettingsPage::tr("x ?,?,?..."), font(13, true))->setBuddy(v.ComboSelect2);
    // The two lists look alike and their labels are mostly signs, so the descriptions tell a
    // screen reader which test each belongs to.
    v.ComboSelect->setAccessibleDescription(SettingsPage::tr("The number of Selected Number x Serial Number"));
    v.ComboSelect2->setAccessibleDescription(SettingsPage::tr("The number of Selected Number x Random Number"));
}

void buildTimeLimit(MainFormView& v, QWidget* page)
{
    // Hours, minutes and seconds stand in columns 63 apart, at x 9, 72 and 135. Each list is 42
    // wide, so the first ends at 51 and its separator starts at 52.
    QGroupBox* time = groupBox(page, "GroupBox1", SettingsPage::tr(" Test Time "), {102, 233, 198, 100});
    StyledLabel* hour = autoLabel(time, "Label20", {9, 19}, SettingsPage::tr("Hour"), font(11, false));
    StyledLabel* minutes = autoLabel(time, "Label21", {72, 19}, SettingsPage::tr("Minutes"), font(11, false));
    StyledLabel* seconds = autoLabel(time, "Label22", {135, 19}, SettingsPage::tr("Seconds"), font(11, false));
    v.ComboTestH = pickList(time, "ComboTestH", {9, 38, 42, 21}, font(11, true));
    autoLabel(time, "Label11", {52, 38}, "  :  ", font(13, true));
    v.ComboTestM = pickList(time, "ComboTestM", {72, 38, 42, 21}, font(11, true));
    autoLabel(time, "Label10", {115, 39}, "  :  ", font(13, true));
    v.ComboTestS = pickList(time, "ComboTestS", {135, 38, 42, 21}, font(11, true));
    hour->setBuddy(v.ComboTestH);
    minutes->setBuddy(v.ComboTestM);
    seconds->setBuddy(v.ComboTestS);
    v.CheckBox3 = new WrappingCheckBox(SettingsPage::tr(" Stop After Exceeding Test   Of Time"), time);
    v.CheckBox3->setObjectName("CheckBox3");
    v.CheckBox3->setGeometry(10, 65, 168, 28);
    v.CheckBox3->setFont(font(11, true));
    // While this is ticked, Timer1Timer finishes the test as soon as the clock reports the time
    // exceeded; unticked, the test runs on.
    v.CheckBox3->setChecked(true);
}

void buildLogOptions(MainFormView& v, QWidget* page)
{
    // Starts lower than the time box but ends level with it: 239 + 94 and 233 + 100 both give 333.
    QFrame* panel6 = panel(page, "Panel6", {306, 239, 147, 94}, Looks::LightGreen);
    // The tile-style bevel: an etched line, sunk outside and raised inside, in the platform's
    // shadow and highlight colours.
    panel6->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Read anew for each logged answer, so a change during a test affects only the rows that
    // follow. CheckBox2 is read once, when Button14 starts a test.
    v.CheckBox1 = checkBox(panel6, "CheckBox1", {4, 21, 134, 17}, SettingsPage::tr("Show Correct Value"));
    v.CheckBox2 = checkBox(panel6, "CheckBox2", {4, 54, 134, 17}, SettingsPage::tr("Clear Result IF New"));
    v.CheckBox1->setChecked(true);
    // Right-to-left layout puts the tick box to the right of its caption.
    for (QCheckBox* textFirst : {v.CheckBox1, v.CheckBox2})
        textFirst->setLayoutDirection(Qt::RightToLeft);
}

} // namespace

void buildSettingsPage(MainFormView& v, QWidget* page)
{
    // The backdrop has to be made first: Qt stacks later siblings above earlier ones, so made last
    // it would cover the groups.
    shape(page, "Shape3", {8, 12, 547, 360}, Looks::LightGreen, Looks::LightGreen);
    buildRange(v, page);
    buildSelection(v, page);
    buildTimeLimit(v, page);
    buildLogOptions(v, page);
}
