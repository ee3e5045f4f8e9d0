// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainUnit.h"
#include "Arrangement.h"

#include "LogRows.h"
#include "Looks.h"
#include "StatusLines.h"
#include "BuildInfo.h"
#include "platform/CancelledTouch.h"
#include "platform/KeyPreview.h"
#include "platform/PageControl.h"
#include "platform/PickList.h"
#include "platform/Picture.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"
#include "platform/StringGrid.h"
#include "platform/StyledLabel.h"
#include "platform/TickTimer.h"
#include "platform/Host.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <QCheckBox>
#include <QPushButton>

namespace {

// A number as the lists write it: the time lists with two digits, the others as it is.
QString listed(int number, int width = 0)
{
    // Pads with zeros up to width: listed(7, 2) is "07", listed(7) is "7", and a longer number is
    // never cut.
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// Both ends are included, so numbers(0, 59, 2) gives 60 texts, "00" to "59". In a list that starts
// at 0 the index equals the number, which CurrentSettings and FillSettingsPage rely on.
QStringList numbers(int first, int last, int width = 0)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts.append(listed(n, width));
    return texts;
}

} // namespace

TMainForm::TMainForm(quiz::QuizEngine::SeedSource seeds, QWidget* parent)
    : FormWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , engine_(std::move(seeds))
{
    // Must come first: it fills the inherited element pointers that the steps below use. Those of
    // the pages other than Learn stay null until FormFinish, so nothing called from here before
    // then may touch them.
    buildMainForm(*this, this);
    centreOnScreen();
    // The callback gets the room on the screen, rearranges the elements for it and returns the
    // window size that goes with the arrangement it has just applied.
    Host::fitWindow(this, [this](QSizeF room) {
        const Arrangement arrangement = arrangementFor(room);
        arrange(this, arrangement);
        return windowSize(arrangement);
    });
    wireEvents();
    FormCreate();
    finishAfterFirstPaint([this] { FormFinish(); });
}

void TMainForm::wireEvents()
{
    // The twelve keypad keys share one handler, which is told the key that was clicked. Despite
    // the handler's name, Button13 itself is not among them: it clears the list, as the menu's
    // ClearList1 does.
    for (QPushButton* key : Keypad)
        connect(key, &QPushButton::clicked, this, [this, key] { Button13Click(key); });
    connect(Button13, &QPushButton::clicked, this, &TMainForm::ClearList1Click);
    connect(Button14, &QPushButton::clicked, this, &TMainForm::Button14Click);
    connect(Button15, &QPushButton::clicked, this, &TMainForm::Button15Click);
    connect(Button16, &QPushButton::clicked, this, &TMainForm::Button16Click);
    connect(PageControl1, &PageControl::changedByUser, this, &TMainForm::PageControl1Change);
    connect(Timer1, &TickTimer::timeout, this, &TMainForm::Timer1Timer);
    connect(Timer2, &TickTimer::timeout, this, &TMainForm::Timer2Timer);
    // The key and the character are passed by reference, so the handlers can change what they were
    // given.
    keyPreview_ = new KeyPreview(
        this, [this](int& key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); },
        [this](QChar& character) { FormKeyPress(character); });
    keyPreview_->attach();
    new CancelledTouch(this);
}

// Runs after buildOtherPages, since the senders here do not exist earlier. The eight lists and
// three check boxes share one handler, so a change to any of them is treated alike.
void TMainForm::wireOtherPages()
{
    connect(ComboNumber, &RadioGroup::clicked, this, &TMainForm::ComboNumberClick);
    for (PickList* list : {ComboRangeTablefrom, ComboRangeTable, ComboSelect, ComboSelect2, ComboNumberTests,
                           ComboTestH, ComboTestM, ComboTestS})
        connect(list, &PickList::changedByUser, this, &TMainForm::ComboRangeTableChange);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3})
        connect(box, &QCheckBox::clicked, this, &TMainForm::ComboRangeTableChange);
    connect(ClearList1, &QAction::triggered, this, &TMainForm::ClearList1Click);
    connect(Label17, &StyledLabel::clicked, this, &TMainForm::Label17Click);
    connect(Label18, &StyledLabel::clicked, this, &TMainForm::Label18Click);
    connect(ListView1, &ReportList::copyRequested, this, &TMainForm::ListView1Copy);
    connect(Copy1, &QAction::triggered, this, &TMainForm::ListView1Copy);
}

void TMainForm::centreOnScreen()
{
    // Subtracting the window's own centre turns the screen's centre into a top left corner: with
    // 1920 x 1040 available from (0, 0) and a window of 569 x 485, (959, 519) - (284, 242) gives
    // (675, 277).
    move(screen()->availableGeometry().center() - rect().center());
}

// The first test is prepared from the start settings, which the Settings page shows once it is built.
void TMainForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Numbrook ") + VersionText());
    // The engine is reseeded and its missed questions are forgotten before PrepareTest has it
    // prepare the first test.
    engine_.reseed();
    Edit1->clear();
    Edit2->clear();
    engine_.forgetMissed();
    PrepareTest();
}

// Each list gets its items before its index, because an index can only select an item that is
// there.
void TMainForm::FillSettingsPage(const quiz::TestSettings& start)
{
    const QStringList factors = numbers(0, 20);
    for (PickList* list : {ComboRangeTable, ComboRangeTablefrom, ComboSelect, ComboSelect2})
        list->setItems(factors);
    ComboRangeTable->setItemIndex(start.rangeTo);
    ComboRangeTablefrom->setItemIndex(start.rangeFrom);
    ComboSelect->setItemIndex(start.serialFactor);
    ComboSelect2->setItemIndex(start.randomFactor);
    ComboTestH->setItems(numbers(0, 10, 2));
    ComboTestM->setItems(numbers(0, 59, 2));
    ComboTestS->setItems(numbers(0, 59, 2));
    ComboTestH->setItemIndex(start.hours);
    ComboTestM->setItemIndex(start.minutes);
    ComboTestS->setItemIndex(start.seconds);
    ComboNumberTests->setItems(numbers(2, 100));
    // This list starts at 2, not 0, so the index lies two below the count: 20 questions are item
    // 18.
    ComboNumberTests->setItemIndex(start.count - 2);
    ComboNumber->setItemIndex(start.selection);
}

// The pages the first paint does not show, built and filled right after it; then the window's
// icon at the sizes desktops ask for, which a message box takes too. Set last, the icon tells
// whoever watches from outside that the whole window is built.
void TMainForm::FormFinish()
{
    // The order matters: building creates the elements, filling gives the lists their start
    // values, and wiring comes after that. ShowIdleTestTime reads the lists through
    // CurrentSettings, so it has to follow the filling.
    buildOtherPages(*this);
    FillSettingsPage(quiz::TestSettings{});
    wireOtherPages();
    Label27->setText("Version: " + VersionText());
    Label27->adjustSize();
    // Columns and rows count from 0 but the factors from 1: column 6, row 7 shows 7 * 8 = 56.
    StringGrid1->setCells([](int col, int row) { return QString::number((col + 1) * (row + 1)); });
    StringGrid2->setCells([sign = TimesSign()](int col, int row) { return TableLine(col + 1, row + 1, sign); });
    ShowIdleTestTime();
    ShowSummary();
    setWindowIcon(Picture::icon(QStringLiteral("icon"), {16, 32, 64}));
}

QString TMainForm::VersionText()
{
    QStringList parts;
    for (int number : BuildInfo::VersionNumbers)
        parts.append(QString::number(number));
    return parts.join('.') + " " + BuildInfo::Edition;
}

// Until the Settings page is built, its lists are to show the start settings.
quiz::TestSettings TMainForm::CurrentSettings() const
{
    quiz::TestSettings settings;
    // This one pointer stands for the whole Settings page. While it is null, the defaults of
    // TestSettings are returned, the same ones FormFinish later puts into the lists.
    if (!ComboNumberTests)
        return settings;
    // The count is read from the text because its index is two too low; lists that start at 0 can
    // give their index as the value.
    settings.count = ComboNumberTests->currentText().toInt();
    settings.rangeTo = ComboRangeTable->currentText().toInt();
    settings.rangeFrom = ComboRangeTablefrom->currentText().toInt();
    settings.serialFactor = ComboSelect->currentIndex();
    settings.randomFactor = ComboSelect2->currentIndex();
    settings.selection = ComboNumber->itemIndex();
    settings.hours = ComboTestH->currentIndex();
    settings.minutes = ComboTestM->currentIndex();
    settings.seconds = ComboTestS->currentIndex();
    return settings;
}

QString TMainForm::PlannedTime() const
{
    const quiz::TestSettings settings = CurrentSettings();
    return PlannedTimeLine(listed(settings.hours, 2), listed(settings.minutes, 2), listed(settings.seconds, 2));
}

// Brings the engine and the Learn page back to the state before a start. It also runs from
// FormCreate, before the Settings page exists, and so touches no element of the other pages.
void TMainForm::PrepareTest()
{
    // The test clock is stopped before the engine's state is replaced, so no tick counts against
    // the new test.
    Timer1->setEnabled(false);
    const quiz::TestSettings settings = CurrentSettings();
    engine_.prepareTest(settings);
    const quiz::QuizState& s = engine_.state();
    Edit1->setText(QuestionDisplay::idleQuestion());
    Edit2->setText(QuestionDisplay::IdleAnswer);
    Label2->setText(TestKindLine(settings.selection, listed(settings.serialFactor), listed(settings.randomFactor)));
    Button12->setEnabled(false);
    Label12->setText(PlannedTime());
    // With selection 3 and missed questions on hand, the total is the number of questions the
    // engine prepared, not the count chosen in the settings. With none missed, the chosen count is
    // shown.
    const bool fromMissed = settings.selection == 3 && !s.ArrayForgetTable.empty();
    const QString total = fromMissed ? QString::number(s.ArrayTable.size()) : listed(settings.count);
    Label4->setText(CountLine(total, s.ActLengthTable - s.ActMultiplication));
    Label7->setText(ScoreLine(s.Correct, s.inCorrect));
    Label5->setText(CountdownLine::idle());
    // An overrun may have left the line in one of the red and yellow looks of Looks::exceeded, so
    // the look is reset along with the text.
    Label5->setLook(Looks::Idle);
}

void TMainForm::ShowQuestion()
{
    const quiz::TMulTable& question = engine_.currentQuestion();
    Edit1->setText(QuestionText(question.X, question.Y));
    Edit2->clear();
}

void TMainForm::ShowSummary()
{
    Label24->setText(SummaryLine(engine_.progress()));
}

// Label23 belongs to the Result page, so this may be called only after buildOtherPages; the same
// holds for Label24 in ShowSummary.
void TMainForm::ShowIdleTestTime()
{
    Label23->setText(PlannedTime());
    Label23->setLook(Looks::Idle);
}

bool TMainForm::LearnPageShowing() const
{
    // Index 0 is the Learn page because buildPages adds it first; reordering the tabs would break
    // this test.
    return PageControl1->currentIndex() == 0;
}

void TMainForm::Button16Click()
{
    close();
}

void TMainForm::Label17Click()
{
    // The label shows the address without a scheme, so the scheme is put in front here for the
    // desktop to pick the right program.
    ShellOpen("http://" + Label17->text());
}

void TMainForm::Label18Click()
{
    ShellOpen("mailto:" + Label18->text());
}

// A parent can keep a test's results by pasting them into a spreadsheet; nothing is saved.
void TMainForm::ListView1Copy()
{
    // The list decides which rows are copied; LogText puts its header line above them, even when
    // there are none.
    QGuiApplication::clipboard()->setText(LogText(ListView1->rows(), ListView1->rowsToCopy()));
}

// The desktop opens the address in the user's browser or mail program. Whether it could is not
// the program's concern: a failure shows nothing.
void TMainForm::ShellOpen(const QString& Document)
{
    QDesktopServices::openUrl(QUrl(Document));
}
