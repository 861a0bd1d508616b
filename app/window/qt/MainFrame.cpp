/*
 * Builds the main window from a menu table resource, then hangs toolbar icons, accelerators and
 * buttons on the menu actions it made, so BuildMenus must run before BuildToolbar. Commands live
 * in two maps keyed by command id: actions_ holds the menu actions and handlers_ holds what
 * ConnectCommand set. A triggered action runs its handler if one exists, then UpdateCommandState
 * re-greys every action from handler presence, the undo and redo flags and the busy state. Status
 * text passes through StatusBarState, which reports whether the message and history panes need
 * repainting.
 */
#include "app/window/qt/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

#include "app/dialogports/qt/QtFileDialogs.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/MenuTable.h"
#include "core/StringTable.h"

// The icons and the menu table are compiled into this library; a static library registers them
// only when asked.
static void RegisterFrameResources() { Q_INIT_RESOURCE(velkora); }

namespace Brisol {

namespace {

// The length is passed because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A default-constructed QKeyCombination holds Qt::Key_unknown, which is what BuildMenus tests to
// skip the second key.
struct Accelerator {
    unsigned id;
    QKeyCombination keys[2];
};

// Each command's keys; an empty second key is none. Redo has none.
const Accelerator kAccelerators[] = {
    {Command::kNew, {Qt::CTRL | Qt::Key_N, {}}},
    {Command::kOpen, {Qt::CTRL | Qt::Key_O, {}}},
    {Command::kSave, {Qt::CTRL | Qt::Key_S, {}}},
    {Command::kUndo, {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace}},
    {Command::kCut, {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete}},
    {Command::kCopy, {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}},
    {Command::kPaste, {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}},
};

// A command id paired with a Qt resource path; a command that the menu table did not create gets
// no icon.
struct ToolbarIcon {
    unsigned id;
    const char* file;
};

const ToolbarIcon kToolbarIcons[] = {
    {Command::kOpen, ":/icons/open.svg"},   {Command::kSave, ":/icons/save.svg"},
    {Command::kCut, ":/icons/cut.svg"},     {Command::kCopy, ":/icons/copy.svg"},
    {Command::kPaste, ":/icons/paste.svg"}, {Command::kImportIccProfile, ":/icons/import-icc.svg"},
    {Command::kUndo, ":/icons/undo.svg"},   {Command::kRedo, ":/icons/redo.svg"},
    {Command::kAbout, ":/icons/about.svg"},
};

// The icon drawn at `size` device pixels, shown at 16 logical pixels.
QIcon RenderIcon(const char* file, int size)
{
    // The SVG is scaled to fill the square image; for example, size 24 gives a pixel ratio of 1.5,
    // so Qt shows 24 device pixels in 16 logical ones on a 1.5x screen.
    QSvgRenderer renderer{QString::fromLatin1(file)};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before the SVG's transparent parts
    // are drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter is ended before the image is converted, so the conversion sees finished drawing.
    painter.end();
    image.setDevicePixelRatio(size / 16.0);
    return QIcon(QPixmap::fromImage(image));
}

constexpr int kMessagePaneWidth = 400;

}  // namespace

CMainFrame::CMainFrame(CVelkoraDoc& document, QWidget* parent) : QMainWindow(parent), document_(document)
{
    // Resources must be registered before BuildMenus reads ":/menus.tsv" and BuildToolbar loads
    // the icons.
    RegisterFrameResources();
    // The band is chosen before BuildToolbar, which takes the icon and button sizes from it.
    band_ = ChooseToolbarBand(devicePixelRatioF());
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    // Holds the central area until SetView replaces it with the real view.
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QStringLiteral("viewPlaceholder"));
    setCentralWidget(placeholder);
    resize(960, 700);

    // These come after BuildMenus, so each ConnectCommand call can enable an action that already
    // exists.
    ConnectCommand(Command::kNew, [this] { document_.NewData(true); });
    ConnectCommand(Command::kSave, [this] { document_.OnFileSave(); });
    ConnectCommand(Command::kUndo, [this] { document_.OnEditUndo(); });
    ConnectCommand(Command::kRedo, [this] { document_.OnEditRedo(); });

    InstallStatusPort(this);
    document_.AttachFrame(this);
}

CMainFrame::~CMainFrame()
{
    // Detaches in the reverse order of the constructor, so the document stops reaching the window
    // first.
    document_.AttachFrame(nullptr);
    InstallStatusPort(nullptr);
}

void CMainFrame::BuildMenus()
{
    QFile file(QStringLiteral(":/menus.tsv"));
    file.open(QIODevice::ReadOnly);
    const QByteArray table = file.readAll();
    std::string error;
    const std::vector<MenuPopup> popups =
        ParseMenuTable(std::string_view(table.constData(), static_cast<std::size_t>(table.size())),
                       CurrentUiLanguage(), error);
    // A parse error is printed to stderr, but the popups the parser did return are still built.
    if (!error.empty()) {
        std::fprintf(stderr, "velkora: %s\n", error.c_str());
    }
    for (const MenuPopup& popup : popups) {
        QMenu* menu = menuBar()->addMenu(FromUtf8(popup.text));
        // Each time a menu opens, enablement is recomputed, so the greying matches the undo ring
        // at that moment.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandState);
        menus_.push_back(menu);
        for (const MenuEntry& entry : popup.entries) {
            // Id 0 in the table marks a separator.
            if (entry.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(FromUtf8(entry.text));
            const unsigned id = entry.id;
            // The handler is looked up at trigger time, so one connected later still runs; an id
            // with no handler only refreshes the command state.
            connect(action, &QAction::triggered, this, [this, id] {
                const auto handler = handlers_.find(id);
                if (handler != handlers_.end()) {
                    handler->second();
                }
                UpdateCommandState();
            });
            // If an id appears twice, the later action replaces the earlier one here, so only the
            // later one gets accelerators, an icon and greying.
            actions_[id] = action;
        }
    }
    // Only commands that the table created get keys. For example, Undo gets Ctrl+Z and
    // Alt+Backspace, while Open gets only Ctrl+O because its second key is Key_unknown.
    for (const Accelerator& accelerator : kAccelerators) {
        if (QAction* action = Action(accelerator.id)) {
            QList<QKeySequence> keys{QKeySequence(accelerator.keys[0])};
            if (accelerator.keys[1].key() != Qt::Key_unknown) {
                keys.append(QKeySequence(accelerator.keys[1]));
            }
            action->setShortcuts(keys);
            // Window context makes the keys work anywhere in this window, not only while a menu
            // has focus.
            action->setShortcutContext(Qt::WindowShortcut);
        }
    }
    UpdateCommandState();
}

void CMainFrame::BuildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    // Display > Toolbar is the toolbar's one switch, which the settings and its check mark follow:
    // the window's own context menu offers no second one.
    toolbar_->toggleViewAction()->setVisible(false);
    // Icon size is in logical pixels; RenderIcon's pixel ratio supplies the device detail.
    toolbar_->setIconSize(QSize(16, 16));
    for (const ToolbarIcon& icon : kToolbarIcons) {
        if (QAction* action = Action(icon.id)) {
            action->setIcon(RenderIcon(icon.file, band_.imageSize));
        }
    }
    // Converts the band's device-pixel button size to logical pixels. For example, imageSize 24
    // gives a ratio of 1.5, so a buttonWidth of 36 becomes a fixed width of 24.
    const double ratio = band_.imageSize / 16.0;
    const QSize button(qRound(band_.buttonWidth / ratio), qRound(band_.buttonHeight / ratio));
    for (const unsigned id : kToolbarCommands) {
        // An id of 0, or a command missing from the menu table, becomes a separator instead of a
        // button.
        QAction* action = id == 0 ? nullptr : Action(id);
        if (action == nullptr) {
            toolbar_->addSeparator();
            continue;
        }
        toolbar_->addAction(action);
        // A fixed size gives every button the band's size, whatever the style would choose.
        toolbar_->widgetForAction(action)->setFixedSize(button);
    }
}

void CMainFrame::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    messagePane_ = new QLabel(bar);
    messagePane_->setObjectName(QStringLiteral("messagePane"));
    messagePane_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A message wider than the pane takes the room it needs from the replaced message beside it.
    messagePane_->setMinimumWidth(kMessagePaneWidth);
    // The history pane has an Ignored width policy and a minimum width of 1, so it is the first
    // pane to give up room; its stretch of 1 also lets it take any spare room.
    historyPane_ = new QLabel(bar);
    historyPane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    historyPane_->setMinimumWidth(1);
    historyPane_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The readout slot stacks the label and the progress bar, and SetProgress switches between
    // them.
    readoutPane_ = new QStackedWidget(bar);
    readoutLabel_ = new QLabel(readoutPane_);
    readoutLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    progress_ = new QProgressBar(readoutPane_);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    readoutPane_->addWidget(readoutLabel_);
    readoutPane_->addWidget(progress_);
    const QScreen* shown = screen();
    // The readout is a quarter of the screen width (a 1920-pixel screen gives 480), or 320 when
    // the window has no screen yet. The fixed width keeps the other panes in place when the label
    // and the bar swap.
    readoutPane_->setFixedWidth(shown != nullptr ? shown->geometry().width() / 4 : 320);
    observerPane_ = new QLabel(bar);
    observerPane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(messagePane_);
    bar->addWidget(historyPane_, 1);
    bar->addWidget(readoutPane_);
    bar->addWidget(observerPane_);
    // Shows the status state's initial texts.
    ShowPanes();
}

void CMainFrame::ShowPanes()
{
    // Both panes are refreshed together from status_, because one message change can alter both.
    messagePane_->setText(FromUtf8(status_.MessagePane()));
    // A window too narrow for the whole message still shows it on pointing at the pane.
    messagePane_->setToolTip(messagePane_->text());
    historyPane_->setText(FromUtf8(status_.HistoryPane()));
}

void CMainFrame::SetView(QWidget* view)
{
    view_ = view;
    setCentralWidget(view);
    const QMetaObject* meta = view->metaObject();
    // Any QWidget can be the view, so its abilities are found through the meta-object and
    // connected by name instead of by type.
    if (meta->indexOfSignal("busyChanged(bool)") >= 0) {
        connect(view, SIGNAL(busyChanged(bool)), this, SLOT(OnBusyChanged(bool)));
    }
    if (meta->indexOfMethod("OnDrawToScreen()") >= 0) {
        // The slot is invoked by name at trigger time, on the view pointer captured here.
        ConnectCommand(Command::kGraphRedraw, [view] { QMetaObject::invokeMethod(view, "OnDrawToScreen"); });
    }
}

void CMainFrame::ConnectCommand(unsigned id, std::function<void()> handler)
{
    // A second call for the same id replaces the earlier handler, and the refresh enables the
    // action at once.
    handlers_[id] = std::move(handler);
    UpdateCommandState();
}

QAction* CMainFrame::Action(unsigned id) const
{
    const auto found = actions_.find(id);
    return found != actions_.end() ? found->second : nullptr;
}

void CMainFrame::UpdateCommandState()
{
    // The shared flags are read again on each call, so a change to the undo ring shows only after
    // CommandStateChanged or a menu opening.
    flags_.undoAvailable = UndoAvailableFlag.Get();
    flags_.redoAvailable = RedoAvailableFlag.Get();
    for (const auto& [id, action] : actions_) {
        action->setEnabled(CommandEnabled(id, handlers_.count(id) != 0, flags_));
    }
    for (std::size_t i = 0; i < menus_.size(); ++i) {
        // While busy, the first kMenusGreyedWhileBusy popups in table order are greyed, and the
        // later ones stay enabled.
        menus_[i]->menuAction()->setEnabled(flags_.commandsEnabled || i >= kMenusGreyedWhileBusy);
    }
}

void CMainFrame::OnBusyChanged(bool busy)
{
    flags_.commandsEnabled = !busy;
    UpdateCommandState();
}

QString CMainFrame::PaneText(int pane) const
{
    switch (pane) {
    // Index 2 reads the readout label even while the progress bar covers it; any value other than
    // 0 to 2, including a negative one, reads the observer pane.
    case 0:
        return messagePane_->text();
    case 1:
        return historyPane_->text();
    case 2:
        return readoutLabel_->text();
    default:
        return observerPane_->text();
    }
}

bool CMainFrame::ProgressShown() const { return readoutPane_->currentWidget() == progress_; }

// A plain status text is always shown, even when it repeats the current message.
void CMainFrame::SetStatusText(std::string_view text) { SetStatusMessage(text, false); }

void CMainFrame::SetStatusReady()
{
    // StatusBarState reports whether anything changed; the panes repaint only then.
    if (status_.SetStatusReady()) {
        ShowPanes();
    }
}

void CMainFrame::SetStatusMessage(std::string_view text, bool skipRepeat)
{
    if (status_.SetStatusMessage(text, skipRepeat)) {
        ShowPanes();
    }
}

void CMainFrame::SetReadoutText(std::string_view text) { readoutLabel_->setText(FromUtf8(text)); }

void CMainFrame::SetProgress(int percent)
{
    // A negative percent switches back to the readout label and leaves the bar's last value in
    // place.
    if (percent < 0) {
        readoutPane_->setCurrentWidget(readoutLabel_);
        return;
    }
    // Values above 100 are clamped; for example, 150 shows a full bar.
    progress_->setValue(std::min(percent, 100));
    readoutPane_->setCurrentWidget(progress_);
}

void CMainFrame::SetObserverField(int degrees)
{
    observerPane_->setText(FromUtf8(StatusBarState::ObserverFieldText(degrees)));
}

void CMainFrame::CommandStateChanged() { UpdateCommandState(); }

void CMainFrame::SetWindowTitle(std::string_view title) { setWindowTitle(FromUtf8(title)); }

std::optional<std::string> CMainFrame::AskSavePath()
{
    // The dialog starts in the document's dialog folder, with no path suggested.
    return RunFileDialog(this, MakeFileDialogRequest(FileDialogUse::SaveWithoutPath, std::string(), document_.DialogFolder()));
}

void CMainFrame::ShowPlaced(const PlacementChoice& choice)
{
    const WindowPlacement& place = choice.placement;
    // Width and height are at least 1; for example, a stored left of 100 and right of 100 gives a
    // width of 1. Any show command other than maximise shows the window normal.
    setGeometry(place.left, place.top, std::max(1, place.right - place.left), std::max(1, place.bottom - place.top));
    if (choice.showCommand == WindowPlacement::kMaximize) {
        showMaximized();
    } else {
        showNormal();
    }
}

void CMainFrame::ApplyFormLayout()
{
    // The view's OnSetLayoutMode with its stored form number, without a render.
    if (auto* view = qobject_cast<CVelkoraView*>(view_)) {
        view->SetLayoutMode(view->FormNumber(), false);
    }
}

void CMainFrame::ShowStatus(const std::string& text) { SetStatusMessage(text, false); }

WindowPlacement CMainFrame::CurrentPlacement() const
{
    WindowPlacement place;
    // normalGeometry keeps the restored rectangle of a maximised window; when it is invalid, the
    // current geometry is used instead.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    place.left = normal.left();
    place.top = normal.top();
    // Right and bottom are exclusive edges built as left plus width, not QRect::right, which is
    // one less.
    place.right = normal.left() + normal.width();
    place.bottom = normal.top() + normal.height();
    place.showCommand = isMaximized() ? WindowPlacement::kMaximize : WindowPlacement::kShowNormal;
    if (isMinimized()) {
        place.showCommand = WindowPlacement::kShowMinimized;
        // A minimised window that was maximised stores the flag, so it comes back maximised.
        place.flags = (windowState() & Qt::WindowMaximized) ? WindowPlacement::kRestoreToMaximized : 0;
    }
    return place;
}

void CMainFrame::RestoreAndRaise()
{
    if (isMinimized()) {
        // Only the minimised bit is cleared, so a maximised state survives.
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // When force-closing, the short-circuit means the document is never asked at all.
    if (forceClose_ || document_.CanCloseDocument()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace Brisol
