// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/code_page_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <map>

#include "codepage/code_page_catalog.h"

namespace glyphora {

// Builds the submenus on the first opening and sets the check mark from `current_` on each one. A
// click only emits `chosen`; the mark moves once `setCurrent` has stored the new name and the menu
// opens again.
CodePageMenu::CodePageMenu(QWidget* parent)
    : QMenu(QCoreApplication::translate("CodePageMenu", "Code page"), parent),
      pages_(new QActionGroup(this)) {
    // At most one page is checked, and none when `current_` names no page listed.
    pages_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    connect(this, &QMenu::aboutToShow, this, [this] {
        if (pages_->actions().isEmpty()) {
            fill();
        }
        checkCurrent();
    });
    connect(pages_, &QActionGroup::triggered, this, [this](QAction* page) {
        const QString name = page->data().toString();
        // The click has already changed the check marks, so they are put back to the page still in
        // use; clicking that page again emits nothing.
        checkCurrent();
        if (name != current_) {
            emit chosen(name);
        }
    });
}

void CodePageMenu::setCurrent(const QString& name) {
    current_ = name;
}

void CodePageMenu::fill() {
    std::map<const PageFamily*, QMenu*> submenus;
    for (const PageFamily* family : PageFamilies()) {
        submenus[family] = addMenu(QCoreApplication::translate("CodePages", family->caption));
    }
    for (const std::string& name : AcceptedCodePages()) {
        const QString caption = QString::fromStdString(name);
        // The lookup goes by address, so `CodePageFamily` must return one of the objects that
        // `PageFamilies` lists; for another, `operator[]` would insert a null submenu.
        QAction* page = submenus[&CodePageFamily(name)]->addAction(caption);
        // The caption may gain a keyboard accelerator from the desktop; the data stays.
        page->setData(caption);
        page->setCheckable(true);
        pages_->addAction(page);
    }
    // A family of which glibc converts no page is left out.
    for (const auto& [family, submenu] : submenus) {
        if (submenu->isEmpty()) {
            removeAction(submenu->menuAction());
        }
    }
}

void CodePageMenu::checkCurrent() {
    for (QAction* page : pages_->actions()) {
        page->setChecked(page->data().toString() == current_);
    }
}

}  // namespace glyphora
