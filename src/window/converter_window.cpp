// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/converter_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "codepage/code_page_catalog.h"
#include "convert/decode_codes.h"
#include "convert/encode_symbols.h"
#include "toolkit/no_character.h"
#include "toolkit/qt_text.h"
#include "window/accessibility.h"
#include "window/app_icon.h"
#include "window/caret.h"
#include "window/code_list.h"
#include "window/controls.h"
#include "window/conversion_box.h"
#include "window/desktop_scheme.h"
#include "window/platform/window_frame.h"
#include "window/readable_text.h"
#include "window/repair_menu.h"
#include "window/row_texts.h"
#include "window/version_label.h"

namespace glyphora {
namespace {

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

const QColor kVersionColor{128, 128, 255};
constexpr qreal kVersionPointSize = 6.75;
constexpr qreal kCaptionPointSize = 7.5;

// "Small Fonts" exists on few desktops; a small sans-serif face stands in for it.
QFont VersionFont() {
    QFont font(QStringLiteral("Small Fonts"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kVersionPointSize);
    font.setWeight(QFont::Normal);
    return font;
}

// The places leave room for captions in a small narrow face; the desktop's usual face and
// size would cut them.
QFont CaptionFont() {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kCaptionPointSize);
    return font;
}

// The window with its captions' face, set before its controls are made: each control then
// takes the face as it is made, where Qt would otherwise carry a later change of the
// window's face to every control and each of its parts, with a font change event for each.
QWidget& WithCaptionFont(QWidget& window) {
    window.setFont(CaptionFont());
    return window;
}

// A code text made only of blanks converts to nothing.
bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u' '; });
}

bool IsEnter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Where a menu that the keyboard asks for opens: at the caret.
QPoint CaretOnScreen(const QLineEdit& box) {
    return box.mapToGlobal(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
}

bool IsShiftF10(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

// A click, or the release of any key.
bool IsClickOrKeyUp(const QEvent& event) {
    if (event.type() == QEvent::KeyRelease) {
        return true;
    }
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

}  // namespace

ConverterWindow::ConverterWindow(CharTable table, const CodePage& page, char16_t decimalSeparator)
    : QWidget(nullptr, kWindowFlags),
      Controls(CreateControls(WithCaptionFont(*this))),
      reference_(std::make_unique<const Reference>(Reference{page, std::move(table)})),
      decimalSeparator_(decimalSeparator),
      frame_(new WindowFrame(*this, TwipsToPixels(kInnerWidth), TwipsToPixels(kOuterHeightClosed),
                             TwipsToPixels(kDesignedFrameHeight))) {
    ActAsWindow(*this);
    FollowDesktopScheme();
    setDesignedState();
    connectControls();
    load();
    addHelpers();
}

void ConverterWindow::setDesignedState() {
    setWindowTitle(QStringLiteral("Glyphora"));
    setWindowIcon(AppIcon());
    setBackgroundRole(kWindowFace);
    setAutoFillBackground(true);

    symbolLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    codeLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    prefixCheck->setChecked(true);

    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    versionLabel->setFont(VersionFont());
    // On the button face a label draws in the face's own text colour unless told otherwise.
    versionLabel->setForegroundRole(QPalette::WindowText);
    QPalette versionColors;
    versionColors.setColor(QPalette::WindowText, kVersionColor);
    versionLabel->setPalette(versionColors);

    descriptionBox->setReadOnly(true);
    descriptionBox->setTabChangesFocus(true);
    descriptionBox->viewport()->setBackgroundRole(kWindowFace);
    // The panel, and the captions of check boxes, which the style draws in the window's text
    // colour, stand on the button face.
    const BoxColor face(kWindowFace);
    new ReadableText(*descriptionBox, face);
    new ReadableText(*prefixCheck, face, Drawing::Caption);
    new ReadableText(*descriptionCheck, face, Drawing::Caption);
    descriptionLabel->hide();
    descriptionBox->hide();
}

void ConverterWindow::connectControls() {
    connect(symbolBox, &ConversionBox::changed, this, &ConverterWindow::startFromSymbols);
    connect(codeBox, &ConversionBox::changed, this, &ConverterWindow::startFromCodes);
    // The button and the prefix box both redo the conversion.
    connect(convertButton, &QPushButton::clicked, this, &ConverterWindow::convert);
    connect(prefixCheck, &QCheckBox::toggled, this, &ConverterWindow::convert);
    connect(descriptionCheck, &QCheckBox::toggled, this, &ConverterWindow::showDescriptionPanel);
    connect(codeList, &QListWidget::itemSelectionChanged, this,
            &ConverterWindow::describeSelectedCode);
    connect(codeList, &QAbstractItemView::doubleClicked, this, &ConverterWindow::loadSelectedCode);
    connect(codeList, &CodeList::codePageChosen, this, &ConverterWindow::switchCodePage);
    symbolBox->installEventFilter(this);
    codeBox->installEventFilter(this);
}

void ConverterWindow::load() {
    codeList->showCodes(table(), page());
    setOuterHeight(kOuterHeightClosed);
    versionLabel->setText(VersionCaption());
}

bool ConverterWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == symbolBox || watched == codeBox) && IsEnter(*event)) {
        convert();
    }
    if (watched == symbolBox && IsClickOrKeyUp(*event)) {
        startFromSymbols();
    }
    if (watched == symbolBox && event->type() == QEvent::ContextMenu) {
        const auto& request = static_cast<const QContextMenuEvent&>(*event);
        // The keyboard asks at the caret, the mouse where it is.
        openSymbolMenu(request.reason() == QContextMenuEvent::Keyboard ? CaretOnScreen(*symbolBox)
                                                                       : request.globalPos());
        return true;
    }
    // The desktops' other key for the context menu, which Qt leaves to programs.
    if (watched == symbolBox && IsShiftF10(*event)) {
        openSymbolMenu(CaretOnScreen(*symbolBox));
        return true;
    }
    // The key or click goes on to the box as usual.
    return QWidget::eventFilter(watched, event);
}

void ConverterWindow::typeAndConvert(const QString& text) {
    symbolBox->setFocus();
    symbolBox->setText(text);
    convert();
}

void ConverterWindow::addHelpers() {
    NameControls(*this);
    describeCodePage();
}

void ConverterWindow::setOuterHeight(int twips) {
    frame_->setOuterHeight(TwipsToPixels(twips));
}

void ConverterWindow::describeCodePage() {
    DescribeVersionLabel(*versionLabel, page());
    DescribeCodeList(*codeList, page());
}

void ConverterWindow::startFromSymbols() {
    if (!symbolBox->text().isEmpty()) {
        setDirection(Direction::FromSymbols);
        if (descriptionCheck->isChecked()) {
            codeList->selectRow(codeBeforeCaret());
        }
    } else {
        codeBox->setText(QString());
        setDirection(Direction::None);
        if (!descriptionCheck->isChecked()) {
            codeList->selectRow(-1);
        }
    }
}

void ConverterWindow::openSymbolMenu(QPoint globalPos) {
    QMenu* menu = symbolBox->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    // As if typed over the whole text: one step that Undo takes back.
    AddRepairMenu(*menu, symbolBox->text(), [this](const QString& reading) {
        symbolBox->selectAll();
        symbolBox->insert(reading);
    });
    menu->popup(globalPos);
}

void ConverterWindow::startFromCodes() {
    if (!codeBox->text().isEmpty()) {
        setDirection(Direction::FromCodes);
    } else {
        symbolBox->setText(QString());
        setDirection(Direction::None);
    }
}

void ConverterWindow::describeSelectedCode() {
    const int row = codeList->selectedRow();
    if (descriptionCheck->isChecked() && row >= 0) {
        descriptionBox->setPlainText(PanelText(table(), static_cast<Code>(row)));
    }
}

void ConverterWindow::loadSelectedCode() {
    const int row = codeList->selectedRow();
    if (row < 0) {
        return;
    }
    const auto code = static_cast<Code>(row);
    // A code without a character puts none in the symbol box: the code is the source, and
    // the symbol box shows what it decodes to, as if it had been typed and converted.
    const bool defined = page().Defined(code);
    symbolBox->setText(defined ? CharacterText(page(), code)
                               : QString(QChar(CodePage::kNoCharacter)));
    codeBox->setText(prefixCheck->isChecked() ? ChrTerm(code) : CodeText(code));
    setDirection(defined ? Direction::FromList : Direction::FromCodes);
}

void ConverterWindow::showDescriptionPanel(bool shown) {
    if (shown) {
        setOuterHeight(kOuterHeightOpen);
        descriptionBox->show();
        descriptionLabel->show();
        describeSelectedCode();
    } else {
        setOuterHeight(kOuterHeightClosed);
        descriptionBox->hide();
        descriptionLabel->hide();
        descriptionBox->setPlainText(QString());
    }
}

void ConverterWindow::switchCodePage(const QString& name) {
    OpenedPage opened = OpenCodePage(name.toStdString());
    auto* chosen = std::get_if<CodePage>(&opened);
    // The chooser offers only pages that opened a moment ago; the window stays as it is.
    if (chosen == nullptr) {
        QMessageBox::warning(
            this, windowTitle(),
            QCoreApplication::translate("ConverterWindow", "The code page %1 cannot be opened.")
                .arg(name));
        return;
    }
    CharTable chosenTable = BuildShownCharTable(*chosen);
    reference_ =
        std::make_unique<const Reference>(Reference{std::move(*chosen), std::move(chosenTable)});
    codeList->showCodes(table(), page());
    describeCodePage();
    // The panel shows the selected row as the new page describes it.
    describeSelectedCode();
}

void ConverterWindow::convert() {
    if (direction_ == Direction::None) {
        return;
    }
    // Writing a box's text changes the direction, so the direction is set after the texts.
    if (direction_ != Direction::FromCodes) {
        if (symbolBox->text().isEmpty()) {
            codeBox->setText(QString());
            setDirection(Direction::None);
            return;
        }
        codeBox->setText(
            ToQString(EncodeSymbols(ToText(symbolBox->text()), prefixCheck->isChecked(), page())));
        setDirection(Direction::FromSymbols);
        return;
    }
    if (IsBlank(codeBox->text())) {
        symbolBox->setText(QString());
        setDirection(Direction::None);
        return;
    }
    const DecodeResult result = DecodeCodes(ToText(codeBox->text()), page(), decimalSeparator_);
    if (result.corrected) {
        codeBox->setText(ToQString(*result.corrected));
    }
    symbolBox->setText(ToQString(result.symbols));
    setDirection(Direction::FromCodes);
}

void ConverterWindow::setDirection(Direction direction) {
    direction_ = direction;
    const BoxRoles roles = RolesIn(direction);
    symbolBox->showRole(roles.symbols);
    codeBox->showRole(roles.codes);
}

Code ConverterWindow::codeBeforeCaret() const {
    const int caret =
        symbolBox->hasSelectedText() ? symbolBox->selectionStart() : symbolBox->cursorPosition();
    return page().Asc(CharBeforeCaret(ToText(symbolBox->text()), static_cast<std::size_t>(caret)));
}

}  // namespace glyphora
