// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the user's language: what the program adds to the window (the list's
// context menu, the row tooltips, what a screen reader speaks) reads in Russian under a
// Russian setting and in English otherwise, the toolkit's own menus follow, and the fixed
// texts of the window and of the table read the same in every language. Without LANGUAGE,
// the program runs itself again under each of the ways a desktop sets the language, with
// the language that each must give.
//
//   window_language_test [LANGUAGE] [QTest options]   LANGUAGE: the one expected, en or ru
#include <QAccessible>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QToolTip>
#include <cstring>
#include <memory>

#include "glyphora_version.h"
#include "messages/catalogues.h"
#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

// The executable plays two parts, chosen in main() by its first argument. Given en or ru, it runs
// LanguageTest, which reads menus, tooltips and accessible texts from a real window and compares
// them with one half of each Said pair through InLanguage(). Given neither, it runs
// LanguageSettingTest, which starts the same executable once for each row with a prepared
// environment and judges it by its exit code. This flag holds the language expected, not the one
// the window found, and main() must set it before the tests run.
bool russian = false;

// One text in both languages, as UTF-8. Copies share the pointers, which here lead to string
// literals that last as long as the program.
struct Said {
    const char* en;
    const char* ru;
};

QString InLanguage(const Said& said) {
    return QString::fromUtf8(russian ? said.ru : said.en);
}

// Keeps the order, and keeps a pair of empty strings as an empty text, which is how a menu
// separator is expected. A call with a single braced pair takes the other overload, since a plain
// string does not convert to Said.
QStringList InLanguage(std::initializer_list<Said> said) {
    QStringList texts;
    for (const Said& s : said) {
        texts.append(InLanguage(s));
    }
    return texts;
}

const Said kSource{"Source: conversions start from this box",
                   "Источник: преобразование идёт из этого поля"};
const Said kTarget{"Target: receives the result of a conversion",
                   "Приёмник: сюда записывается результат преобразования"};
// Expected of both boxes in a new window, and again once the direction is gone.
const Said kNone{"No direction: both boxes are empty", "Направление не задано: оба поля пусты"};

// Asks the accessibility interface rather than the widget, so the answer is the text that a screen
// reader is given.
QString AccessibleText(ConverterWindow& converter, const char* control, QAccessible::Text text) {
    return AccessibleControl(converter, QString::fromUtf8(control))->text(text);
}

}  // namespace

// Lets Said be the type of a test data column and be fetched with QFETCH. The macro has to stand
// outside any namespace and before the first such use.
Q_DECLARE_METATYPE(Said)

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, ahead of the first init(), so each window is built with the translations already
    // in place.
    void initTestCase() { InstallTranslations(); }
    // The expected texts below name this code page, and row 198 holds Ж in it.
    void init() { window_ = std::make_unique<TestWindow>("windows-1251"); }
    void cleanup() {
        // The tooltip belongs to the application, not to the window, so it is hidden here to keep
        // it from lasting into the next test.
        QToolTip::hideText();
        window_.reset();
    }

    void contextMenuReadsInTheLanguage();
    void rowToolTipReadsInTheLanguage();
    void controlsAreSpokenInTheLanguage_data();
    void controlsAreSpokenInTheLanguage();
    void directionsAreSpokenInTheLanguage();
    void toolkitMenusFollowTheLanguage();
    void fixedTextsAreTheSameInEveryLanguage();

  private:
    std::unique_ptr<TestWindow> window_;
};

void LanguageTest::contextMenuReadsInTheLanguage() {
    QMenu* menu = RightClickRow(window_->codeList(), 198);
    QVERIFY(menu != nullptr);
    QCOMPARE(MenuCaptions(menu), InLanguage({{"Copy character", "Копировать символ"},
                                             {"Copy code", "Копировать код"},
                                             {"Copy Chr() term", "Копировать в виде Chr()"},
                                             {"Copy description", "Копировать описание"},
                                             {"", ""},
                                             {"Code page", "Кодовая страница"}}));
    // The submenu is found by its translated caption, so a wrong caption fails here as well as in
    // the comparison above.
    QMenu* chooser = OpenSubmenu(menu, InLanguage({"Code page", "Кодовая страница"}));
    QVERIFY(chooser != nullptr);
    QCOMPARE(MenuCaptions(chooser),
             InLanguage({{"Windows", "Windows"},
                         {"ISO 8859", "ISO 8859"},
                         {"DOS and IBM PC", "DOS и IBM PC"},
                         {"KOI8 and other Cyrillic", "KOI8 и другие кириллические"},
                         {"Mac", "Mac"},
                         {"IBM AIX", "IBM AIX"},
                         {"Other", "Другие"}}));
    // The inner popup closes before the menu that opened it, and both before cleanup() destroys
    // the window.
    chooser->close();
    menu->close();
}

void LanguageTest::rowToolTipReadsInTheLanguage() {
    // One code written four ways: 198 is 12 * 16 + 6 = 0xC6 and 3 * 64 + 6 = 0o306, and in
    // windows-1251 it stands for U+0416, Ж. Only the words differ between the languages, not the
    // numbers.
    QCOMPARE(RowToolTipShown(window_->codeList(), 198),
             InLanguage({"Code 198 · 0xC6 · 0o306 · U+0416\nCode page: windows-1251",
                         "Код 198 · 0xC6 · 0o306 · U+0416\nКодовая страница: windows-1251"}));
    QLabel* version = window_->versionLabel();
    QCOMPARE(ToolTipAt(version, version->rect().center()),
             InLanguage({"Code page: windows-1251", "Кодовая страница: windows-1251"}));
}

void LanguageTest::controlsAreSpokenInTheLanguage_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Said>("name");
    QTest::addColumn<Said>("description");
    QTest::newRow("txtS") << "txtS" << Said{"Symbols", "Символы"} << kNone;
    QTest::newRow("txtN") << "txtN" << Said{"Codes", "Коды"} << kNone;
    // The name repeats the button's fixed caption and so is the same in both languages, while the
    // description is translated. The two check boxes below follow the same rule.
    QTest::newRow("K01") << "K01" << Said{"Conversion", "Conversion"}
                         << Said{"Converts the source box into the target box",
                                 "Преобразует текст исходного поля и записывает результат в "
                                 "целевое поле"};
    QTest::newRow("Chk1") << "Chk1" << Said{"Add prefix", "Add prefix"}
                          << Said{"Writes the codes as Chr() terms joined by &",
                                  "Записывает коды в виде Chr(), соединённых знаком &"};
    QTest::newRow("L1") << "L1" << Said{"Code list", "Список кодов"}
                        << Said{
                               "Every code from 0 to 255 with its character in windows-1251. "
                               "Typing a character selects its code. A double click loads the "
                               "code into both boxes; the context menu copies it or chooses "
                               "another code page.",
                               "Все коды от 0 до 255 с их символами в кодовой странице "
                               "windows-1251. Ввод символа выбирает его код. Двойной щелчок "
                               "загружает код в оба поля; контекстное меню копирует его или "
                               "выбирает другую кодовую страницу."};
    QTest::newRow("Chk2") << "Chk2" << Said{"Show descriptions", "Show descriptions"}
                          << Said{"Opens the description panel below the list",
                                  "Открывает под списком панель с описанием кода"};
    QTest::newRow("Descr") << "Descr" << Said{"Description", "Описание"}
                           << Said{"Name, family, class and note of the selected code",
                                   "Название, семейство, класс и примечание выбранного кода"};
    QTest::newRow("Ver01") << "Ver01"
                           << Said{"Version " GLYPHORA_VERSION, "Версия " GLYPHORA_VERSION}
                           << Said{"Code page: windows-1251", "Кодовая страница: windows-1251"};
}

void LanguageTest::controlsAreSpokenInTheLanguage() {
    QFETCH(QString, control);
    QFETCH(Said, name);
    QFETCH(Said, description);
    // Kept in a variable because constData() points into it, and both calls below use that
    // pointer.
    const QByteArray id = control.toUtf8();
    QCOMPARE(AccessibleText(window_->window(), id.constData(), QAccessible::Name),
             InLanguage(name));
    QCOMPARE(AccessibleText(window_->window(), id.constData(), QAccessible::Description),
             InLanguage(description));
}

void LanguageTest::directionsAreSpokenInTheLanguage() {
    ConverterWindow& converter = window_->window();
    // Typing makes the symbol box the source. Typing in the code box afterwards must swap the two
    // descriptions, and erasing that box must end the direction.
    TypeCharacters(window_->symbolBox(), QStringLiteral(u"Ж"));
    QCOMPARE(AccessibleText(converter, "txtS", QAccessible::Description), InLanguage(kSource));
    QCOMPARE(AccessibleText(converter, "txtN", QAccessible::Description), InLanguage(kTarget));
    PressEnter(window_->symbolBox());
    Type(window_->codeBox(), QStringLiteral(" "));
    QCOMPARE(AccessibleText(converter, "txtS", QAccessible::Description), InLanguage(kTarget));
    QCOMPARE(AccessibleText(converter, "txtN", QAccessible::Description), InLanguage(kSource));
    EraseAll(window_->codeBox());
    // Only the code box was erased by hand, yet the symbol box must also report that no direction
    // is left.
    QCOMPARE(AccessibleText(converter, "txtS", QAccessible::Description), InLanguage(kNone));
}

// The boxes' own context menu comes from the toolkit, in the toolkit's translation.
void LanguageTest::toolkitMenusFollowTheLanguage() {
    // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(window_->symbolBox()->createStandardContextMenu());
    QStringList captions = MenuCaptions(menu.get());
    // Removes the marks of the keyboard mnemonics, so that "&Undo" compares as "Undo" and the
    // expected texts need not know which letter each translation underlines.
    captions.replaceInStrings(QStringLiteral("&"), QString());
    // The empty captions are the separators.
    QCOMPARE(captions, InLanguage({{"Undo", "Отменить действие"},
                                   {"Redo", "Повторить действие"},
                                   {"", ""},
                                   {"Cut", "Вырезать"},
                                   {"Copy", "Копировать"},
                                   {"Paste", "Вставить"},
                                   {"Delete", "Удалить"},
                                   {"", ""},
                                   {"Select All", "Выделить всё"}}));
}

void LanguageTest::fixedTextsAreTheSameInEveryLanguage() {
    TestWindow& w = *window_;
    // The expected texts here are plain literals that bypass InLanguage(), so the runs for en and
    // ru must both find exactly the same words.
    QCOMPARE(w.window().windowTitle(), QStringLiteral("Glyphora"));
    QCOMPARE(Caption(w.Find<QLabel>("Label1_txtS")), QStringLiteral("Simb ( Asc() ):"));
    QCOMPARE(Caption(w.Find<QLabel>("Label1_txtN")), QStringLiteral("Code ( Chr() ):"));
    QCOMPARE(Caption(w.convertButton()), QStringLiteral("Conversion"));
    QCOMPARE(Caption(w.prefixCheck()), QStringLiteral("Add prefix"));
    QCOMPARE(Caption(w.descriptionCheck()), QStringLiteral("Show descriptions"));
    QCOMPARE(Caption(w.descriptionLabel()), QStringLiteral("Description:"));
    QCOMPARE(Caption(w.versionLabel()), QStringLiteral("ver." GLYPHORA_VERSION));
    QCOMPARE(w.codeList()->item(0)->text(), QStringLiteral("Code 0 = Simb NUL"));
    QCOMPARE(w.codeList()->item(198)->text(), QStringLiteral(u"Code 198 = Simb Ж"));
    ClickRow(w.codeList(), 10);
    ClickCheckBox(w.descriptionCheck());
    const QString panel = w.descriptionBox()->toPlainText();
    QCOMPARE(panel, ShownDescription(w.table(), 10));
    // The comparison above would still hold if panel and table changed together with the language.
    // This literal, English and Russian at once, pins the wording itself.
    QVERIFY2(panel.contains(QStringLiteral("Line Feed (перевод строки)")), qPrintable(panel));
}

// The window's language as each setting chooses it: each row runs this program again in
// its language, with the settings of the row and none other of the locale's.
class LanguageSettingTest : public QObject {
    Q_OBJECT

  private slots:
    void windowIsInTheLanguageSet_data();
    void windowIsInTheLanguageSet();
};

// Each row gives the language expected and the variables to set, written as NAME=value. The mixed
// rows fix the precedence: LC_MESSAGES wins over LANG, and the first language in LANGUAGE wins
// over both the later one and LC_ALL. German, which has no translation here, must give English.
void LanguageSettingTest::windowIsInTheLanguageSet_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("Russian language") << "ru" << QStringList{"LANGUAGE=ru"};
    QTest::newRow("Russian locale") << "ru" << QStringList{"LC_ALL=ru_RU.UTF-8"};
    QTest::newRow("Russian messages")
        << "ru" << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"};
    QTest::newRow("C locale") << "en" << QStringList{"LC_ALL=C"};
    QTest::newRow("English locale") << "en" << QStringList{"LC_ALL=en_US.UTF-8"};
    QTest::newRow("English before Russian")
        << "en" << QStringList{"LANGUAGE=en_GB:ru", "LC_ALL=ru_RU.UTF-8"};
    QTest::newRow("untranslated language")
        << "en" << QStringList{"LANGUAGE=de", "LC_ALL=de_DE.UTF-8"};
}

void LanguageSettingTest::windowIsInTheLanguageSet() {
    QFETCH(QString, language);
    QFETCH(QStringList, settings);
    // Starts from the environment of this process, so that whatever else the child needs to run,
    // such as its search paths, is kept.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this, a variable inherited from the desktop could decide the result: a LANGUAGE=ru
    // left in place would turn the "English locale" row Russian.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : settings) {
        // Splits at the first equals sign: in "LANGUAGE=en_GB:ru" it is at index 8, which gives
        // the name LANGUAGE and the value en_GB:ru.
        const qsizetype equals = setting.indexOf(u'=');
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QProcess window;
    window.setProcessEnvironment(environment);
    // Both output streams are read as one, so the failure message below can show everything the
    // child printed.
    window.setProcessChannelMode(QProcess::MergedChannels);
    // The language argument sends the child into the LanguageTest branch of main(). Without it the
    // child would start children of its own.
    window.start(QCoreApplication::applicationFilePath(), {language});
    // Waits at most two minutes. The result is also false when the program could not be started,
    // and errorString() then tells which it was.
    QVERIFY2(window.waitForFinished(120000), qPrintable(window.errorString()));
    const QByteArray said = window.readAll();
    // qExec() returns the number of failed tests, so 0 means that all passed. The exit status is
    // checked as well because the exit code means nothing after a crash.
    QVERIFY2(window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0,
             said.constData());
}

int main(int argc, char* argv[]) {
    if (argc < 2 || (std::strcmp(argv[1], "en") != 0 && std::strcmp(argv[1], "ru") != 0)) {
        // This branch shows no window; an application without a GUI is enough for QProcess and
        // applicationFilePath().
        QCoreApplication app(argc, argv);
        LanguageSettingTest test;
        return QTest::qExec(&test, argc, argv);
    }
    russian = std::strcmp(argv[1], "ru") == 0;
    // Drops the language from the arguments, as QTest would take it for the name of a test
    // function. From {program, ru, -v2} the array starting at argv + 1 becomes {program, -v2}, and
    // count is 2.
    argv[1] = argv[0];
    int count = argc - 1;
    // QApplication keeps a reference to count, so the variable has to outlive it.
    QApplication app(count, argv + 1);
    LanguageTest test;
    return QTest::qExec(&test, count, argv + 1);
}

#include "language_test.moc"
