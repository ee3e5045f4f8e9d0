// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class ImageList;
class PageControl;
class PickList;
class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QWidget;
class RadioGroup;
class ReportList;
class StringGrid;
class StyledLabel;
class TickTimer;

// The window's named elements that the program's logic touches, under their given names.
// The build functions create every element, these and the purely decorative ones, each with its
// name as objectName. The tab row, the Learn page and the buttons below the pages take their
// places from the arrangement (Arrangement.h), the other pages' elements from their build
// function. Those of the pages other than Learn exist once the window is finished
// (FormWindow::finish).
struct MainFormView {
    PageControl* PageControl1 = nullptr;

    // Learn page
    StyledLabel* Label2 = nullptr;  // kind of test
    StyledLabel* Label4 = nullptr;  // questions in the test and left
    StyledLabel* Label7 = nullptr;  // score
    StyledLabel* Edit1 = nullptr;   // the question
    StyledLabel* Edit2 = nullptr;   // the answer being typed
    StyledLabel* Label12 = nullptr; // planned test time
    StyledLabel* Label5 = nullptr;  // countdown
    StyledLabel* Label8 = nullptr;  // time of day
    QPushButton* Keypad[12] = {};   // Button1 .. Button12, tags 1 .. 12
    QPushButton* Button12 = nullptr; // "Enter", the keypad's last key

    // Result page
    ReportList* ListView1 = nullptr;
    StyledLabel* Label23 = nullptr; // test time of the last test
    StyledLabel* Label24 = nullptr; // summary of the last test
    QMenu* PopupMenu1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* ClearList1 = nullptr;
    ImageList* ImageList1 = nullptr;

    // Settings page
    PickList* ComboRangeTablefrom = nullptr;
    PickList* ComboRangeTable = nullptr;
    PickList* ComboSelect = nullptr;
    PickList* ComboSelect2 = nullptr;
    PickList* ComboNumberTests = nullptr;
    PickList* ComboTestH = nullptr;
    PickList* ComboTestM = nullptr;
    PickList* ComboTestS = nullptr;
    RadioGroup* ComboNumber = nullptr;
    QCheckBox* CheckBox1 = nullptr; // show the correct value in the log
    QCheckBox* CheckBox2 = nullptr; // clear the log when a test starts
    QCheckBox* CheckBox3 = nullptr; // stop when the time is exceeded

    // Reference and About pages
    StringGrid* StringGrid1 = nullptr;
    StringGrid* StringGrid2 = nullptr;
    StyledLabel* Label17 = nullptr; // web address
    StyledLabel* Label18 = nullptr; // mail address
    StyledLabel* Label27 = nullptr; // version

    // Below the pages
    QPushButton* Button13 = nullptr; // "Clear All"
    QPushButton* Button14 = nullptr; // "Start Test"
    QPushButton* Button15 = nullptr; // "Stop" / "Resume"
    QPushButton* Button16 = nullptr; // "Exit"

    TickTimer* Timer1 = nullptr; // the test clock
    TickTimer* Timer2 = nullptr; // the wall clock
};

// Builds the window into form: what the first paint shows (the Learn page, the tab row and the
// buttons below the pages), then with buildOtherPages the other pages; one function a page.
void buildMainForm(MainFormView& view, QWidget* form);
void buildOtherPages(MainFormView& view);
void buildLearnPage(MainFormView& view, QWidget* page);
void buildResultPage(MainFormView& view, QWidget* page);
void buildSettingsPage(MainFormView& view, QWidget* page);
void buildReferencePages(MainFormView& view, QWidget* matrixPage, QWidget* tablesPage);
void buildAboutPage(MainFormView& view, QWidget* page);
