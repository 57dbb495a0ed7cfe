// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and dialog of the program in each of its translations: no visible text stays
// English where its translation differs, no text is wider than its widget, every input is named
// (a buddy label or an accessible name) and no two inputs of a window share a name.
#include "app/about_dlg.h"
#include "app/composition.h"
#include "app/dlg_connexion.h"
#include "app/dlg_file_new.h"
#include "app/dlg_identification.h"
#include "app/dlg_instr_choix.h"
#include "app/dlg_menu_demarrage.h"
#include "app/dlg_options.h"
#include "app/kelvane.h"
#include "app/language.h"
#include "app_fixture.h"
#include "sample_documents.h"
#include "framework/instrument_session.h"
#include "framework/mainframe.h"
#include "graph/graph_frame.h"
#include "qx50/document.h"
#include "qx50/ui/dlg_commentaire.h"
#include "qx50/ui/dlg_compteur_etalonnage.h"
#include "qx50/ui/dlg_entete_pied.h"
#include "qx50/ui/dlg_etalonnage.h"
#include "qx50/ui/dlg_lecture_memoire.h"
#include "qx50/ui/dlg_meas.h"
#include "qx50/ui/dlg_param_imp.h"
#include "qx50/ui/dlg_programmation.h"
#include "qx6x/burst.h"
#include "qx6x/burst_reading.h"
#include "qx6x/qx6x.h"
#include "qx6x/qx6x_doc.h"
#include "qx6x/rep.h"
#include "qx6x/ui/config_emettre.h"
#include "qx6x/ui/config_sheet.h"
#include "qx6x/ui/dlg_sel_bursts.h"
#include "qx6x/ui/qx6x_frame.h"
#include "tests/support/ts_file.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <set>

namespace {

// The English texts whose translation into the language differs, from its .ts file.
std::set<QString> TranslatedTexts(const QString &language)
{
    // Only finished messages whose translation is non-empty and differs from the source are kept.
    // An English text left untranslated, or one that reads the same in both languages, may stay on
    // screen without a fault.
    QString error;
    std::set<QString> texts;
    for (const TsMessage &m :
         ReadTsFile(QStringLiteral(KELVANE_SOURCE_DIR "/translations/kelvane_") + language +
                        QStringLiteral(".ts"),
                    error))
        if (m.finished && !m.translation.isEmpty() && m.translation != m.source)
            texts.insert(m.source);
    return texts;
}

// The text is taken by value, so the caller's string keeps its marks. Every '&' is removed, so
// widths and names are taken on the text as it is drawn rather than on its mnemonic markers.
QString Plain(QString text)
{
    return text.remove(u'&');
}

// Widest line of a text in a widget's font.
int TextWidth(const QWidget &widget, const QString &text)
{
    // Each line is measured on its own because labels and buttons break at '\n'. For "Port\nBaud
    // rate" the result is the larger of the two advances, not their sum.
    int width = 0;
    for (const QString &line : Plain(text).split(u'\n'))
        width = std::max(width, widget.fontMetrics().horizontalAdvance(line));
    return width;
}

// True for widgets the user types into or chooses in: combo boxes, spin boxes, text edits, item
// views other than headers, and line edits that stand alone.
bool IsInput(const QWidget *w)
{
    // The edit inside a combo box or spin box is named by its owner.
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<QComboBox *>(w->parentWidget()) &&
               !qobject_cast<QAbstractSpinBox *>(w->parentWidget());
    // A view's header is part of the view.
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           (qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QHeaderView *>(w));
}

// Gathers, under one language and window name, the faults that Window, Text and Fits find. The
// list survives between calls, so the passes over each tab page of a dialog add to the same
// faults.
class Inspection {
public:
    // The English set is held by reference and must outlive the inspection; here it is the test's
    // own set, which lives for the whole test function.
    Inspection(QString language, QString window, const std::set<QString> &english)
        : m_language(std::move(language)), m_window(std::move(window)), m_english(english)
    {
    }

    // A text counts as English only when it matches a source text exactly and whole, '&' marks
    // included, since label and button texts are compared as set, before Plain.
    void Text(const QString &text, const QString &what)
    {
        if (!text.isEmpty() && m_english.count(text))
            Fault(what + QStringLiteral(" stayed English: \"") + text + u'"');
    }

    // A hidden widget is skipped, so only what is on show is judged. The text width is measured
    // again only when it is reported.
    void Fits(const QWidget &widget, const QString &text, int room)
    {
        if (!text.isEmpty() && widget.isVisible() && TextWidth(widget, text) > room)
            Fault(QStringLiteral("\"%1\" is cut: %2 pixels wide in %3")
                      .arg(text)
                      .arg(TextWidth(widget, text))
                      .arg(room));
    }

    // Only widgets whose top-level window is this one are checked; widgets of another top-level
    // window parented here are skipped.
    void Window(QWidget &window)
    {
        Text(window.windowTitle(), QStringLiteral("the title"));
        // Counts each input name within this pass only, so inputs on two different tab pages may
        // share a name. A name is reported once, when its count reaches 2, so three inputs with
        // one name give a single fault.
        std::map<QString, int> names;
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (w->window() != &window)
                continue;
            if (auto *label = qobject_cast<QLabel *>(w)) {
                Text(label->text(), QStringLiteral("a label"));
                // Only plain labels that do not wrap are measured. A wrapping label reflows to its
                // width, and in rich text the markup would be measured as if it were characters.
                if (!label->wordWrap() && label->textFormat() != Qt::RichText &&
                    !Qt::mightBeRichText(label->text()))
                    Fits(*label, label->text(), label->contentsRect().width());
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                Text(button->text(), QStringLiteral("a button"));
                // A box or radio needs its indicator beside the text; a push button only
                // room for its text and icon (its style may ask for more than that).
                const int needed = button->isCheckable() && !qobject_cast<QPushButton *>(w)
                                       ? button->sizeHint().width()
                                       : TextWidth(*button, button->text()) +
                                             (button->icon().isNull()
                                                  ? 0
                                                  : button->iconSize().width() + 4) +
                                             6;
                // A toolbar button shows its icon and keeps its text for the tooltip.
                const auto *tool = qobject_cast<QToolButton *>(w);
                const bool iconOnly =
                    tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull();
                // Worked number: a push button whose text is 80 pixels wide, with a 16-pixel icon,
                // needs 80 + 16 + 4 + 6 = 106 pixels, so at a width of 100 it is reported as cut.
                if (button->isVisible() && !button->text().isEmpty() && !iconOnly &&
                    needed > button->width())
                    Fault(QStringLiteral("the button \"%1\" is cut: it needs %2 pixels, has %3")
                              .arg(button->text())
                              .arg(needed)
                              .arg(button->width()));
            } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
                Text(group->title(), QStringLiteral("a group"));
                // The title is allowed the box's width less 16 pixels: a box 300 pixels wide
                // accepts a title up to 284 pixels.
                Fits(*group, group->title(), group->width() - 16);
            } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
                // Tab texts and tree column headers are checked only for English, never for width.
                for (int i = 0; i < tabs->count(); ++i)
                    Text(tabs->tabText(i), QStringLiteral("a tab"));
            } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    Text(tree->headerItem()->text(c), QStringLiteral("a column"));
            }
            // isVisibleTo the window picks the inputs that show with the window. An input on a
            // hidden tab page is left to the pass that brings its page forward.
            if (IsInput(w) && w->isVisibleTo(&window)) {
                const QString name = NameOf(window, *w);
                if (name.isEmpty())
                    Fault(QStringLiteral("an input has no name: %1 \"%2\"")
                              .arg(QString::fromLatin1(w->metaObject()->className()),
                                   w->objectName()));
                else if (++names[name] == 2)
                    Fault(QStringLiteral("two inputs are named \"%1\"").arg(name));
            }
        }
        // For a main window, the menu bar titles and the entries one level down are checked;
        // deeper submenus are not visited.
        if (auto *main = qobject_cast<QMainWindow *>(&window))
            for (QAction *menu : main->menuBar()->actions()) {
                Text(menu->text(), QStringLiteral("a menu"));
                if (menu->menu())
                    for (QAction *entry : menu->menu()->actions())
                        Text(entry->text(), QStringLiteral("a menu entry"));
            }
    }

    // Faults found so far, each prefixed with the language and window name, for example "de
    // Options: the title stayed English: ...". The test reads them after the last pass.
    QStringList faults;

private:
    // An accessible name wins over a buddy label. Failing that, the first label in this window
    // whose buddy is the input gives the name, without its '&'. An empty result means the input
    // has no name.
    static QString NameOf(QWidget &window, QWidget &input)
    {
        if (!input.accessibleName().isEmpty())
            return input.accessibleName();
        for (QLabel *label : window.findChildren<QLabel *>())
            if (label->buddy() == &input)
                return Plain(label->text());
        return {};
    }

    void Fault(const QString &what)
    {
        faults << m_language + u' ' + m_window + QStringLiteral(": ") + what;
    }

    QString m_language;
    QString m_window;
    // A reference to the caller's set, not a copy.
    const std::set<QString> &m_english;
};



using DialogFactory = std::function<std::unique_ptr<QWidget>(CInstrumentSession &)>;

// The dialogs, made as their commands make them; those that talk to the instrument find
// none, which they report as they always do.
const std::vector<std::pair<const char *, DialogFactory>> &Dialogs()
{
    // Made once, on the first call, and kept until the process ends, so the configuration sheet
    // and the sending dialog built from them can still reach them through every language row.
    static CQX6x configuration("Line 4");
    static CRep folder;
    // Each entry pairs the window name used in faults and screenshot file names with a factory.
    // The session argument is used only by the dialogs of the Programming, Adjustment,
    // Measurement, Adjustment counter and Memory rows.
    static const std::vector<std::pair<const char *, DialogFactory>> dialogs{
        {"Connect", [](CInstrumentSession &) { return std::make_unique<CDlgConnexion>(); }},
        {"New document", [](CInstrumentSession &) { return std::make_unique<CDlgFileNew>(); }},
        {"Identification",
         [](CInstrumentSession &) { return std::make_unique<CDlgIdentification>(); }},
        {"Instrument selection",
         [](CInstrumentSession &) { return std::make_unique<CDlgInstrChoix>(); }},
        {"Starting assistant",
         [](CInstrumentSession &) { return std::make_unique<CDlgMenuDemarrage>(); }},
        {"Options", [](CInstrumentSession &) { return std::make_unique<CDlgOptions>(); }},
        {"About",
         [](CInstrumentSession &) {
             // The About dialog is given a fixed version text, two empty texts and a callback that
             // does nothing.
             return std::make_unique<CAboutDlg>(QStringLiteral("Version B.03"), QString(),
                                                QString(), [] {});
         }},
        {"Programming",
         [](CInstrumentSession &s) { return std::make_unique<CDlgProgrammation>(s); }},
        {"Adjustment",
         [](CInstrumentSession &s) {
             return std::make_unique<CDlgEtalonnage>(s, QStringLiteral("ZARN"));
         }},
        {"Measurement", [](CInstrumentSession &s) { return std::make_unique<CDlgMeas>(s); }},
        {"Adjustment counter",
         [](CInstrumentSession &s) { return std::make_unique<CDlgCompteurEtalonnage>(s); }},
        {"Memory reading",
         [](CInstrumentSession &s) { return std::make_unique<CDlgLectureMemoire>(s, false); }},
        {"Memory deleting",
         [](CInstrumentSession &s) { return std::make_unique<CDlgLectureMemoire>(s, true); }},
        {"Print options", [](CInstrumentSession &) { return std::make_unique<CDlgParamImp>(); }},
        {"Header",
         [](CInstrumentSession &) {
             return std::make_unique<CDlgEntetePied>(CDlgEntetePied::Heading);
         }},
        {"Comment", [](CInstrumentSession &) { return std::make_unique<CDlgCommentaire>(); }},
        {"Configuration sheet",
         [](CInstrumentSession &) { return std::make_unique<CConfigQX6X>(configuration, kQX64); }},
        {"Send configurations",
         [](CInstrumentSession &) {
             return std::make_unique<CConfigEmettreQX62_QX64>(folder,
                                                              std::vector<CQX6x *>{&configuration});
         }},
        {"Bursts in the instrument",
         [](CInstrumentSession &) {
             return std::make_unique<CDlgSelBursts>(
                 BurstCatalogue{{"120", "3"}, {"1 A, Rref = 1 mOhm", "10 A, Rref = 1 mOhm"}});
         }},
    };
    return dialogs;
}

}  // namespace

class TestAppLanguages : public QObject {
    Q_OBJECT
private slots:
    // One row per translated language; English is the source language, so it has nothing to check.
    void everyWindowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"fr", "de", "es", "it"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyWindowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        // The language is installed before the English set is read and before any window is made,
        // so every window below is built under it.
        language::Install(language);
        const std::set<QString> english = TranslatedTexts(language);
        QStringList faults;
        // Shows the window and waits until it is exposed, so its layout has given each widget its
        // width before Fits measures. A failed QVERIFY here returns only from this lambda, and the
        // test goes on to the next window.
        const auto inspect = [&](QWidget &window, const QString &name) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Inspection inspection(language, name, english);
            inspection.Window(window);
            // The other pages of a tabbed dialog, each shown in turn.
            for (QTabWidget *tabs : window.findChildren<QTabWidget *>())
                for (int page = 1; page < tabs->count(); ++page) {
                    // The loop starts at page 1, taking the page inspected in the first pass to be
                    // page 0. processEvents lets the newly current page be laid out and shown
                    // before it is inspected.
                    tabs->setCurrentIndex(page);
                    QCoreApplication::processEvents();
                    inspection.Window(window);
                }
            faults << inspection.faults;
            // Spaces in the window name become dashes, so "Memory reading" under "de" gives
            // "de-Memory-reading".
            Screenshot(&window, language + u'-' + QString(name).replace(u' ', u'-'));
        };

        QTemporaryDir dir;
        // Kind 0 opens a QX50 document and inspects its main window and every dialog; kind 2 opens
        // a family document and inspects only its main window.
        for (int instrument : {0, 2}) {
            const QString path =
                instrument == 0 ? WriteQX50Document(dir) : WriteFamilyDocument(dir);
            // Each kind gets its own temporary settings, fake user and application. All of them
            // are destroyed at the end of the loop body, the continue included, before the next
            // kind starts.
            TempSettings store;
            store.Set(QStringLiteral("Preferences/AskUser"), 0);
            store.Set(QStringLiteral("Preferences/Instrument"), instrument);
            FakeUser user;
            CKelvane app;
            ComposeProgram(app);
            QVERIFY(app.InitInstance({path}));
            CMainFrame &main = *app.MainFrame();
            main.resize(1024, 700);
            // The family document opens as a CQX6xFrame sub-window. Its graph view is opened first
            // so that the graph's widgets are part of the main window's check, and the dialog list
            // is then skipped for this kind.
            if (auto *family =
                    qobject_cast<CQX6xFrame *>(main.MdiArea()->subWindowList().front())) {
                family->Run(CQX6xFrame::ID_GRAPH_VIEW, CQX6xFrame::Source::Tree);
                inspect(main, QStringLiteral("family main window"));
                continue;
            }
            inspect(main, QStringLiteral("QX50 main window"));
            for (const auto &[name, make] : Dialogs()) {
                // Each dialog is built, inspected and then destroyed with its unique_ptr at the
                // end of the iteration, before the next one is made.
                std::unique_ptr<QWidget> dialog = make(app.Session());
                inspect(*dialog, QString::fromLatin1(name));
            }
        }
        // English is installed again once every window of both kinds is gone.
        language::Install(QStringLiteral("en"));
        // A fault on a window with tabs is found again on every page's pass, so repeats are
        // dropped before counting. Each fault remaining is logged, and the failure message gives
        // only their number.
        faults.removeDuplicates();
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }
};

QTEST_MAIN(TestAppLanguages)
#include "test_app_languages.moc"
