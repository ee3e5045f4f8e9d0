// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildInfo.h"
#include "FormParts.h"
#include "Looks.h"
#include "MainFormView.h"
#include "platform/Picture.h"

#include <QCoreApplication>

using namespace FormParts;

namespace {

// Never instantiated here: it only gives the free function below a tr() whose translation context
// is "AboutPage", so renaming it would orphan the existing translations.
class AboutPage {
    Q_DECLARE_TR_FUNCTIONS(AboutPage)
};

const LabelLook OnGreen{Looks::LightGreen, Looks::Navy, false};
} // namespace

void buildAboutPage(MainFormView& v, QWidget* page)
{
    // Created first because later siblings stack above earlier ones; built after the picture and
    // labels, it would cover them.
    shape(page, "Shape4", {8, 12, 547, 360}, Looks::LightGreen, Looks::LightGreen);
    auto* picture = new Picture("Image1", "about", page);
    picture->setGeometry(51, 54, 239, 239);
    const QFont text = font(13, true);
    // Grows with its translation, which has 238 px before the green shape ends (8 + 547 - 317).
    label(page, "Label13", {317, 117, 74, 16}, AboutPage::tr("For my son."), text, OnGreen)->adjustSize();
    v.Label17 = label(page, "Label17", {317, 171, 0, 16}, BuildInfo::WebAddress, text, OnGreen);
    v.Label18 = label(page, "Label18", {317, 190, 0, 16}, BuildInfo::MailAddress, text, OnGreen);
    v.Label27 = label(page, "Label27", {317, 222, 0, 16}, {}, text, OnGreen);
    // Both start with width 0, so without adjustSize() they would stay invisible. TabFocus lets
    // the keyboard reach them, while a click leaves the focus where it was.
    for (StyledLabel* link : {v.Label17, v.Label18}) {
        link->adjustSize();
        link->setCursor(Qt::PointingHandCursor);
        link->setFocusPolicy(Qt::TabFocus);
    }
    StyledLabel* note = label(page, "Label3", {116, 306, 325, 32},
                              AboutPage::tr("If you find any errors or have suggestions please send me an email."), text,
                              {Looks::LightGreen, Looks::Black, false});
    // Keeps its fixed 325 by 32 box, so a longer translation must wrap within that height or be
    // cut off.
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
}
