// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/frm1.h"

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
#include "window/color_box.h"
#include "window/controls.h"
#include "window/desktop_scheme.h"
#include "window/readable_text.h"
#include "window/repair_menu.h"
#include "window/row_texts.h"
#include "window/version_label.h"
#include "window/window_frame.h"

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

Frm1::Frm1(CharTable table, const CodePage& page, char16_t decimalSeparator)
    : QWidget(nullptr, kWindowFlags),
      Controls(CreateControls(*this)),
      reference_(std::make_unique<const Reference>(Reference{page, std::move(table)})),
      decimalSeparator_(decimalSeparator),
      frame_(new WindowFrame(*this, kInnerWidth, kOuterHeightClosed)) {
    ActAsWindow(*this);
    FollowDesktopScheme();
    SetDesignedState();
    ConnectHandlers();
    Load();
    AddHelpers();
}

void Frm1::SetDesignedState() {
    setWindowTitle(QStringLiteral("Glyphora"));
    setWindowIcon(AppIcon());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(CaptionFont());

    Label1_txtS->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1_txtN->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Chk1->setChecked(true);

    Ver01->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Ver01->setFont(VersionFont());
    // On the button face a label draws in the face's own text colour unless told otherwise.
    Ver01->setForegroundRole(QPalette::WindowText);
    QPalette versionColors;
    versionColors.setColor(QPalette::WindowText, kVersionColor);
    Ver01->setPalette(versionColors);

    Descr->setReadOnly(true);
    Descr->setTabChangesFocus(true);
    Descr->viewport()->setBackgroundRole(QPalette::Button);
    // The panel, and the captions of check boxes, which the style draws in the window's text
    // colour, stand on the button face.
    const BoxColor face(backgroundRole());
    new ReadableText(*Descr, face);
    new ReadableText(*Chk1, face, Drawing::Caption);
    new ReadableText(*Chk2, face, Drawing::Caption);
    Descrc->hide();
    Descr->hide();
}

void Frm1::ConnectHandlers() {
    connect(txtS, &ColorBox::Change, this, &Frm1::txtS_Change);
    connect(txtN, &ColorBox::Change, this, &Frm1::txtN_Change);
    // The Click of K01 and of Chk1 both redo the conversion.
    connect(K01, &QPushButton::clicked, this, &Frm1::ConvertBoxes);
    connect(Chk1, &QCheckBox::toggled, this, &Frm1::ConvertBoxes);
    connect(Chk2, &QCheckBox::toggled, this, &Frm1::Chk2_Click);
    connect(L1, &QListWidget::itemSelectionChanged, this, &Frm1::L1_Click);
    connect(L1, &QAbstractItemView::doubleClicked, this, &Frm1::L1_DblClick);
    connect(L1, &CodeList::CodePageChosen, this, &Frm1::L1_ChooseCodePage);
    txtS->installEventFilter(this);
    txtN->installEventFilter(this);
}

void Frm1::Load() {
    L1->ShowCodes(Table(), Page());
    SetOuterHeight(kOuterHeightClosed);
    Ver01->setText(VersionCaption());
    NeutralColor = BoxColor(backgroundRole());
}

bool Frm1::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == txtS || watched == txtN) && IsEnter(*event)) {
        ConvertBoxes();
    }
    if (watched == txtS && IsClickOrKeyUp(*event)) {
        txtS_Change();
    }
    if (watched == txtS && event->type() == QEvent::ContextMenu) {
        const auto& request = static_cast<const QContextMenuEvent&>(*event);
        // The keyboard asks at the caret, the mouse where it is.
        txtS_ContextMenu(request.reason() == QContextMenuEvent::Keyboard ? CaretOnScreen(*txtS)
                                                                         : request.globalPos());
        return true;
    }
    // The desktop's other key for the context menu, which the toolkit leaves to programs.
    if (watched == txtS && IsShiftF10(*event)) {
        txtS_ContextMenu(CaretOnScreen(*txtS));
        return true;
    }
    // The key or click goes on to the box as usual.
    return QWidget::eventFilter(watched, event);
}

void Frm1::TypeAndConvert(const QString& text) {
    txtS->setFocus();
    txtS->setText(text);
    ConvertBoxes();
}

void Frm1::AddHelpers() {
    NameControls(*this);
    DescribeCodePage();
}

void Frm1::SetOuterHeight(int twips) {
    frame_->SetOuterHeight(twips);
}

void Frm1::DescribeCodePage() {
    DescribeVersionLabel(*Ver01, Page());
    DescribeCodeList(*L1, Page());
}

void Frm1::txtS_Change() {
    if (!txtS->text().isEmpty()) {
        txtS->SetBackColor(SourceColor);
        txtN->SetBackColor(TargetColor);
        if (Chk2->isChecked()) {
            L1->SetListIndex(CodeBeforeCaret());
        }
    } else {
        txtN->setText(QString());
        txtS->SetBackColor(NeutralColor);
        txtN->SetBackColor(NeutralColor);
        if (!Chk2->isChecked()) {
            L1->SetListIndex(-1);
        }
    }
}

void Frm1::txtS_ContextMenu(QPoint globalPos) {
    QMenu* menu = txtS->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    // As if typed over the whole text: one step that Undo takes back.
    AddRepairMenu(*menu, txtS->text(), [this](const QString& reading) {
        txtS->selectAll();
        txtS->insert(reading);
    });
    menu->popup(globalPos);
}

void Frm1::txtN_Change() {
    if (!txtN->text().isEmpty()) {
        txtS->SetBackColor(TargetColor);
        txtN->SetBackColor(SourceColor);
    } else {
        txtS->setText(QString());
        txtS->SetBackColor(NeutralColor);
        txtN->SetBackColor(NeutralColor);
    }
}

void Frm1::L1_Click() {
    const int row = L1->ListIndex();
    if (Chk2->isChecked() && row >= 0) {
        Descr->setPlainText(PanelText(Table(), static_cast<Code>(row)));
    }
}

void Frm1::L1_DblClick() {
    const int row = L1->ListIndex();
    if (row < 0) {
        return;
    }
    const auto code = static_cast<Code>(row);
    // A code without a character puts none in the symbol box: the code is the source, and
    // the symbol box shows what it decodes to, as if it had been typed and converted.
    const bool defined = Page().Defined(code);
    txtS->setText(defined ? CharacterText(Page(), code) : QString(QChar(CodePage::kNoCharacter)));
    txtN->setText(Chk1->isChecked() ? ChrTerm(code) : CodeText(code));
    txtS->SetBackColor(defined ? SourceColor : TargetColor);
    txtN->SetBackColor(SourceColor);
}

void Frm1::Chk2_Click() {
    if (Chk2->isChecked()) {
        SetOuterHeight(kOuterHeightOpen);
        Descr->show();
        Descrc->show();
        L1_Click();
    } else {
        SetOuterHeight(kOuterHeightClosed);
        Descr->hide();
        Descrc->hide();
        Descr->setPlainText(QString());
    }
}

void Frm1::L1_ChooseCodePage(const QString& name) {
    OpenedPage opened = OpenCodePage(name.toStdString());
    auto* page = std::get_if<CodePage>(&opened);
    // The chooser offers only pages that opened a moment ago; the window stays as it is.
    if (page == nullptr) {
        QMessageBox::warning(
            this, windowTitle(),
            QCoreApplication::translate("Frm1", "The code page %1 cannot be opened.").arg(name));
        return;
    }
    CharTable table = BuildShownCharTable(*page);
    reference_ = std::make_unique<const Reference>(Reference{std::move(*page), std::move(table)});
    L1->ShowCodes(Table(), Page());
    DescribeCodePage();
    // The panel shows the selected row as the new page describes it.
    L1_Click();
}

void Frm1::ConvertBoxes() {
    const bool prefix = Chk1->isChecked();
    // Writing a box's text recolours both boxes, so the colours are set after the texts.
    if (txtS->BackColor() == SourceColor) {
        if (txtS->text().isEmpty()) {
            txtN->setText(QString());
            txtS->SetBackColor(NeutralColor);
            txtN->SetBackColor(NeutralColor);
            return;
        }
        txtN->setText(ToQString(EncodeSymbols(ToText(txtS->text()), prefix, Page())));
        txtS->SetBackColor(SourceColor);
        txtN->SetBackColor(TargetColor);
        return;
    }
    if (txtN->BackColor() == SourceColor) {
        if (IsBlank(txtN->text())) {
            txtS->setText(QString());
            txtS->SetBackColor(NeutralColor);
            txtN->SetBackColor(NeutralColor);
            return;
        }
        const DecodeResult result = DecodeCodes(ToText(txtN->text()), Page(), decimalSeparator_);
        if (result.corrected) {
            txtN->setText(ToQString(*result.corrected));
        }
        txtS->setText(ToQString(result.symbols));
        txtS->SetBackColor(TargetColor);
        txtN->SetBackColor(SourceColor);
    }
}

Code Frm1::CodeBeforeCaret() const {
    const int caret = txtS->hasSelectedText() ? txtS->selectionStart() : txtS->cursorPosition();
    return Page().Asc(CharBeforeCaret(ToText(txtS->text()), static_cast<std::size_t>(caret)));
}

}  // namespace glyphora
