// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/code_page_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <array>
#include <map>

#include "codepage/code_page_catalog.h"

namespace glyphora {
namespace {

struct Family {
    PageFamily family;
    const char* caption;
};

// In the order of the catalogue.
constexpr std::array kFamilies{
    Family{PageFamily::Windows, QT_TRANSLATE_NOOP("CodePageMenu", "Windows")},
    Family{PageFamily::Iso8859, QT_TRANSLATE_NOOP("CodePageMenu", "ISO 8859")},
    Family{PageFamily::Dos, QT_TRANSLATE_NOOP("CodePageMenu", "DOS and IBM PC")},
    Family{PageFamily::Cyrillic, QT_TRANSLATE_NOOP("CodePageMenu", "KOI8 and other Cyrillic")},
    Family{PageFamily::Mac, QT_TRANSLATE_NOOP("CodePageMenu", "Mac")},
    Family{PageFamily::Aix, QT_TRANSLATE_NOOP("CodePageMenu", "IBM AIX")},
    Family{PageFamily::Other, QT_TRANSLATE_NOOP("CodePageMenu", "Other")},
};

}  // namespace

CodePageMenu::CodePageMenu(QWidget* parent)
    : QMenu(QCoreApplication::translate("CodePageMenu", "Code page"), parent),
      pages_(new QActionGroup(this)) {
    pages_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    connect(this, &QMenu::aboutToShow, this, [this] {
        if (pages_->actions().isEmpty()) {
            Fill();
        }
        CheckCurrent();
    });
    connect(pages_, &QActionGroup::triggered, this, [this](QAction* page) {
        const QString name = page->data().toString();
        CheckCurrent();
        if (name != current_) {
            emit Chosen(name);
        }
    });
}

void CodePageMenu::SetCurrent(const QString& name) {
    current_ = name;
}

void CodePageMenu::Fill() {
    std::map<PageFamily, QMenu*> submenus;
    for (const Family& family : kFamilies) {
        submenus[family.family] =
            addMenu(QCoreApplication::translate("CodePageMenu", family.caption));
    }
    for (const std::string& name : AcceptedCodePages()) {
        const QString caption = QString::fromStdString(name);
        QAction* page = submenus[CodePageFamily(name)]->addAction(caption);
        // The caption may gain a keyboard accelerator from the desktop; the data stays.
        page->setData(caption);
        page->setCheckable(true);
        pages_->addAction(page);
    }
    // A family of which the C library converts no page is left out.
    for (const auto& [family, submenu] : submenus) {
        if (submenu->isEmpty()) {
            removeAction(submenu->menuAction());
        }
    }
}

void CodePageMenu::CheckCurrent() {
    for (QAction* page : pages_->actions()) {
        page->setChecked(page->data().toString() == current_);
    }
}

}  // namespace glyphora
