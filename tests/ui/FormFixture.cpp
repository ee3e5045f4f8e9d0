// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormFixture.h"

#include "platform/PageControl.h"
#include "platform/PickList.h"
#include "platform/RadioGroup.h"
#include "platform/TickTimer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>

#include <limits>

namespace {

void setPeriods(const FormFixture& f, int milliseconds)
{
    for (const char* clock : {"Timer1", "Timer2"})
        f.get<TickTimer>(clock)->findChild<QTimer*>()->setInterval(milliseconds);
}

} // namespace

FormFixture::FormFixture()
    : FormFixture([this] { return 12345u + static_cast<unsigned>(preparations++); })
{
}

FormFixture::FormFixture(quiz::QuizEngine::SeedSource seeds)
    : form(std::move(seeds))
{
    holdClocks();
    MessageBox::answerWith([this](MessageBox::Kind, const QString& text) {
        messages.append(text);
        if (whileMessageShows)
            whileMessageShows();
    });
    form.show();
    form.activateWindow();
    // Qt moves the focus only in an active window: a test of keys and focus proves nothing without.
    if (!QTest::qWaitForWindowActive(&form))
        qFatal("the window did not become active");
}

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

void FormFixture::typeText(const QString& keys)
{
    for (QChar key : keys)
        QTest::keyClick(form.windowHandle(), key.toLatin1());
}

void FormFixture::pick(const char* list, int index)
{
    auto* combo = get<PickList>(list);
    combo->setCurrentIndex(index); // as the learner's pick: the list reports it
}

// On the marker: with the Settings page showing, the items are as wide as the group, and the
// middle of a short item lies beyond the part that takes clicks.
void FormFixture::pickSelection(int index)
{
    QRadioButton* item = get<RadioGroup>("ComboNumber")->item(index);
    QStyleOptionButton option;
    option.initFrom(item);
    const QRect marker = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    QTest::mouseClick(item, Qt::LeftButton, {}, marker.center());
}

void FormFixture::tickBox(const char* name)
{
    get<QCheckBox>(name)->click();
}

void FormFixture::askOnly(int x, int y, int count)
{
    pickSelection(2);
    pick("ComboSelect2", x);
    pick("ComboRangeTablefrom", y);
    pick("ComboRangeTable", y);
    pick("ComboNumberTests", count - 2);
}

void FormFixture::tick(int times)
{
    auto* clock = get<TickTimer>("Timer1");
    for (int i = 0; i < times; ++i)
        clock->fire();
}

void FormFixture::holdClocks()
{
    setPeriods(*this, std::numeric_limits<int>::max());
}

void FormFixture::releaseClocks()
{
    setPeriods(*this, 1000);
}

void FormFixture::showPageByUser(int index)
{
    QTabBar* tabs = get<PageControl>("PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

int FormFixture::page() const
{
    return get<PageControl>("PageControl1")->currentIndex();
}
