/*
 * Connects the File menu to the document. A FileCommandRoutes object, parented to the frame,
 * attaches the file, item-select and ICC ports to the document for as long as it lives. It also
 * gives the document a busy check that asks the view, and detaches everything in its destructor.
 * Open, Save As and About are always connected; Import and Import ICC Profile are connected only
 * when their port is given and their dialog exists. The recent-file entries are built once here
 * and rebuilt each time the File menu is about to show, so they follow the document's list.
 */
#include "app/window/qt/FileCommandRoutes.h"

#include <QAction>
#include <QMenu>
#include <vector>

#include "app/dialogports/DialogCatalog.h"
#include "app/dialogports/qt/QtFileDialogs.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/AboutBox.h"
#include "app/window/qt/AboutDlg.h"
#include "app/window/qt/MainFrame.h"

namespace Brisol {

namespace {

// The menu that holds `action`, or null.
QMenu* MenuOf(QAction* action)
{
    if (action == nullptr) {
        return nullptr;
    }
    // The first menu among the action's associated objects is returned. An action that sits only
    // on a toolbar yields null.
    for (QObject* object : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            return menu;
        }
    }
    return nullptr;
}

// Holds the Qt file dialogs and the recent-file entries of the File menu for as long as the frame
// lives, and takes the ports back from the document when it goes.
class FileCommandRoutes final : public QObject {
public:
    FileCommandRoutes(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, FileCommandPorts ports)
        : QObject(&frame), document_(document), files_(&frame)
    {
        // When the caller gives no file port, the Qt file dialogs owned by this object are
        // attached instead. They live exactly as long as it does.
        document_.AttachFilePorts(ports.files != nullptr ? ports.files : &files_, ports.itemSelect, ports.icc,
                                  [&view] { return view.IsBusy(); });
    }
    // When the frame destroys this object, the document is handed null ports and an empty busy
    // check.
    ~FileCommandRoutes() override { document_.AttachFilePorts(nullptr, nullptr, nullptr, {}); }
    FileCommandRoutes(const FileCommandRoutes&) = delete;
    FileCommandRoutes& operator=(const FileCommandRoutes&) = delete;

    // Rebuilds the numbered recent-file entries at the end of `menu`, behind a separator.
    void ShowRecentFiles(QMenu* menu)
    {
        // The entries from the last build, separator included, are removed first so that repeated
        // showings do not pile up. Their deletion is deferred to the event loop.
        for (QAction* action : recent_) {
            menu->removeAction(action);
            action->deleteLater();
        }
        recent_.clear();
        const std::vector<std::string>& entries = document_.recentFiles.Entries();
        if (entries.empty()) {
            return;
        }
        recent_.push_back(menu->addSeparator());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QString path = QString::fromStdString(entries[i]);
            // A single & would make the next character of the path a mnemonic; && shows it
            // literally. The prefix makes entry 0 read as "&1 path", so its number is its shortcut
            // key.
            path.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
            const int index = static_cast<int>(i);
            // The index is fixed when the entry is built. Because the menu is rebuilt before each
            // showing, it matches the document's list at that moment.
            connect(action, &QAction::triggered, this, [this, index] { document_.OnOpenRecentFile(index); });
            recent_.push_back(action);
        }
    }

private:
    CVelkoraDoc& document_;
    QtFileDialogs files_;
    std::vector<QAction*> recent_;
};

}  // namespace

void ConnectFileCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, const DialogCatalog& dialogs,
                         FileCommandPorts ports)
{
    auto* routes = new FileCommandRoutes(frame, view, document, ports);
    frame.ConnectCommand(Command::kOpen, [&document] { document.OnFileOpen(); });
    frame.ConnectCommand(Command::kSaveAs, [&document] { document.SaveAsWithDialog(); });
    if (ports.itemSelect != nullptr && dialogs.Exists(DialogKind::ItemSelect)) {
        frame.ConnectCommand(Command::kImport,
                             [&document, &view] { document.OnFileImport(view.Settings().numberByStaticId); });
    }
    if (ports.icc != nullptr && dialogs.Exists(DialogKind::IccpImport)) {
        frame.ConnectCommand(Command::kImportIccProfile,
                             [&document, &view] { document.OnImportIccProfile(view.Settings().randomMarker); });
    }
    frame.ConnectCommand(Command::kAbout, [&frame, &document] {
        CAboutDlg about(MakeAboutBoxText(document.VersionText()), &frame);
        about.exec();
    });
    // The recent files go into whichever menu holds Open. Without such a menu, no recent entries
    // are shown.
    if (QMenu* fileMenu = MenuOf(frame.Action(Command::kOpen))) {
        routes->ShowRecentFiles(fileMenu);
        QObject::connect(fileMenu, &QMenu::aboutToShow, routes, [routes, fileMenu] { routes->ShowRecentFiles(fileMenu); });
    }
}

}  // namespace Brisol
