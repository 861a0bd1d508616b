/*
 * Inspects one Qt window and returns a message for each thing in it that cannot be read well: a
 * text cut or too small, a control outside its parent or the screen, overlapping or touching
 * captions, something on a group's frame, and, in the English interface, Japanese text.
 * InspectLayout makes an Inspector whose Run checks the window, then walks its visible child
 * widgets and inspects each one by its class. Each inspection reports its faults at once and
 * records where the control draws as a Piece, and each group also records a Frame. Only after the
 * walk has collected every piece does CheckPieces compare them in pairs and against the frames.
 * All messages gather in findings_, each starting with the name of the control at fault.
 */
#include "tests/layout_qt/LayoutInspector.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/qt/ColorGroupBox.h"
#include "controls/qt/PaintedTextHeight.h"
#include "controls/qt/RowLabelColumn.h"
#include "tests/layout_qt/PaintedTexts.h"

namespace velkora_test {
namespace {

// The room a push button's bevel and a line edit's frame keep free beside a text, on each side.
constexpr int kButtonTextRoom = 2;
constexpr int kEditTextRoom = 2;
// Texts on one line closer than this run together.
constexpr int kTextGap = 3;
// The most rows and columns of an item view whose texts are read.
constexpr int kReadRows = 200;
// Caps the cells read from a model, so a model of 1000 rows and 50 columns costs at most 200 x 20
// = 4000 reads per check.
constexpr int kReadColumns = 20;

// Kana, kanji, the Japanese punctuation and the half-width kana; not the ideographic space and not
// the full-width forms of Latin letters and digits, which read as Latin.
bool IsJapanese(char32_t c)
{
    // The first range starts at 0x3001, one past the ideographic space. The full-width Latin
    // letters and digits lie at 0xFF01 to 0xFF5E, below the half-width kana range that starts at
    // 0xFF61, so they never count.
    return (c >= 0x3001 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF61 && c <= 0xFF9F);
}

// A text as one line, shortened for a message.
std::string Quoted(const QString& text)
{
    // simplified() turns line breaks and runs of blanks into single spaces, so a message stays on
    // one line.
    QString line = text.simplified();
    // A text of 60 characters becomes its first 45 and "...", 48 in all, so no quoted text is
    // longer than 48 characters.
    if (line.size() > 48) {
        line = line.left(45) + QStringLiteral("...");
    }
    return "\"" + line.toStdString() + "\"";
}

// The text a control shows as its caption, if any.
QString CaptionOf(const QWidget& widget)
{
    // The casts are tried in this order and the first match wins; a widget of none of these
    // classes has no caption and gets an empty string.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return group->title();
    }
    if (const auto* group = qobject_cast<const Brisol::ColorGroupBox*>(&widget)) {
        return group->Caption();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        return box->currentText();
    }
    return {};
}

// "QCheckBox c1084 "adjust graph Space"": the control's class, its control id and its caption.
std::string NameOf(const QWidget& widget)
{
    // The object name is added only when it is set, and the caption only when CaptionOf finds one.
    std::string name = widget.metaObject()->className();
    if (!widget.objectName().isEmpty()) {
        name += " " + widget.objectName().toStdString();
    }
    const QString caption = CaptionOf(widget);
    if (!caption.isEmpty()) {
        name += " " + Quoted(caption);
    }
    return name;
}

std::string SizeText(QSize size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// Controls whose children are their own parts, not controls of the dialog.
bool IsComposite(const QWidget& widget)
{
    // Walk does not descend into these, so the inner parts Qt builds for them, such as a spin
    // box's edit or a scroll area's scroll bars and viewport, are not checked as controls of the
    // dialog. Item views count here as scroll areas.
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(&widget) != nullptr ||
           qobject_cast<const QTabBar*>(&widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr ||
           qobject_cast<const QTabWidget*>(&widget) != nullptr ||
           qobject_cast<const QProgressBar*>(&widget) != nullptr;
}

// Where a control draws: a caption's text, a group's title, or the control's whole rectangle.
struct Piece {
    // The control a finding is reported on. CheckPieces also uses it to skip pairs from one
    // control or from a control and its ancestors.
    const QWidget* owner;
    QRect rect;        // in window coordinates
    bool text;         // a caption's text, which must keep apart from other texts on its line
    bool title;        // a group's title: nothing may lie on it, its own controls included
};

// A group's frame, on whose line nothing may lie.
struct Frame {
    const QWidget* owner;
    QRect rect;  // the frame line's outer rectangle, in window coordinates
};

// Checks one window in one Run: it keeps the pieces and frames found on the walk and the findings
// made so far. The window and the rules are held by reference and must outlive it.
class Inspector {
public:
    Inspector(QWidget& window, const LayoutRules& rules) : window_(window), rules_(rules) {}

    std::vector<std::string> Run()
    {
        // The window itself is inspected before the walk; the pieces are compared last because a
        // fault between two controls can only be seen once both have been recorded.
        CheckScreen();
        CheckJapanese(window_.windowTitle(), "the window title");
        Inspect(window_);
        Walk(window_);
        // findChildren searches at every depth and also returns menus that are not shown, so every
        // menu entry is checked whether or not it was opened.
        for (QMenu* menu : window_.findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                CheckJapanese(action->text(), "the menu entry");
            }
        }
        CheckPieces();
        return findings_;
    }

private:
    void Add(const QWidget& widget, const std::string& what) { findings_.push_back(NameOf(widget) + ": " + what); }

    QRect InWindow(const QWidget& widget, const QRect& rect) const
    {
        // mapTo gives the widget's origin in window coordinates: a widget at (10, 20) in the
        // window moves its rectangle (0, 0, 50 x 12) to (10, 20, 50 x 12), so pieces from
        // different parents can be compared.
        return rect.translated(widget.mapTo(&window_, QPoint(0, 0)));
    }

    void CheckScreen()
    {
        const QScreen* screen = window_.screen();
        // The available geometry leaves out the parts of the screen that are reserved, and the
        // frame geometry includes the window's title bar and border, so a title bar above the top
        // edge counts as off the screen. A window without a screen is not checked.
        if (screen != nullptr && !screen->availableGeometry().contains(window_.frameGeometry())) {
            Add(window_, "the window " + SizeText(window_.frameGeometry().size()) + " at (" +
                             std::to_string(window_.frameGeometry().x()) + ", " +
                             std::to_string(window_.frameGeometry().y()) + ") is not wholly on the screen " +
                             SizeText(screen->availableGeometry().size()));
        }
    }

    // `where` names the text; `owner`, when given, the control that shows it.
    void CheckJapanese(const QString& text, const char* where, const QWidget* owner = nullptr)
    {
        // The check applies only to the English interface; in Japanese every text may hold
        // Japanese.
        if (!rules_.english || text.isEmpty()) {
            return;
        }
        const std::string utf8 = text.toStdString();
        // A fixed text excuses only a whole text equal to it byte for byte, not a text that merely
        // contains it.
        if (HoldsJapanese(utf8) &&
            std::find(rules_.fixedTexts.begin(), rules_.fixedTexts.end(), utf8) == rules_.fixedTexts.end()) {
            const std::string what = std::string(where) + " " + Quoted(text) + " is Japanese in the English interface";
            // Without an owner, for the window title and menu entries, the message carries no
            // control name.
            findings_.push_back(owner != nullptr ? NameOf(*owner) + ": " + what : what);
        }
    }

    // The controls under `parent`, by their parent's rules.
    void Walk(QWidget& parent)
    {
        // children() holds only the direct children; deeper controls are reached by the recursion
        // below.
        for (QObject* object : parent.children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Child windows such as dialogs and popups parented here are windows of their own and
            // not part of this layout; hidden widgets draw nothing.
            if (child == nullptr || child->isWindow() || !child->isVisible()) {
                continue;
            }
            // The child's geometry is in its parent's coordinates and the parent's rect starts at
            // (0, 0), so only a child lying wholly inside it passes.
            if (!parent.rect().contains(child->geometry())) {
                const QRect place = child->geometry();
                Add(*child, SizeText(place.size()) + " at (" + std::to_string(place.x()) + ", " +
                                std::to_string(place.y()) + ") lies outside its parent " + NameOf(parent) + " (" +
                                SizeText(parent.size()) + ")");
            }
            // Each child is inspected before any descent, so a control's own piece is recorded
            // even when its children are skipped.
            Inspect(*child);
            // A scroll area counts as composite, so its contents would otherwise never be reached.
            if (auto* area = qobject_cast<QScrollArea*>(child); area != nullptr && area->widget() != nullptr) {
                // The scrolled contents may be larger than the area; their controls keep to them.
                Inspect(*area->widget());
                Walk(*area->widget());
            } else if (auto* tabs = qobject_cast<QTabWidget*>(child); tabs != nullptr && tabs->currentWidget()) {
                Inspect(*tabs->currentWidget());
                Walk(*tabs->currentWidget());
            } else if (!IsComposite(*child)) {
                Walk(*child);
            }
        }
    }

    // Picks one check by the widget's class, in this order; a QTabWidget is handled before
    // QAbstractItemView and reports on its tab bar. The last branch covers spin boxes, sliders,
    // progress bars and any other leaf widget except a scroll area or the window itself. Such a
    // widget gets a check of its text size and a piece for its whole rectangle, while a container
    // with children gets no piece of its own.
    void Inspect(QWidget& widget)
    {
        CheckJapanese(widget.toolTip(), "the tip", &widget);
        InspectPaintedText(widget);
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            InspectLabel(*label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            InspectButton(*button);
        } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
            InspectGroup(*group);
        } else if (auto* group = qobject_cast<Brisol::ColorGroupBox*>(&widget)) {
            InspectColorGroup(*group);
        } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            InspectEdit(*edit);
        } else if (auto* box = qobject_cast<QComboBox*>(&widget)) {
            InspectCombo(*box);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
            InspectTabs(*tabs->tabBar());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
            InspectView(*view);
        } else if (qobject_cast<QAbstractSpinBox*>(&widget) != nullptr ||
                   qobject_cast<QAbstractSlider*>(&widget) != nullptr ||
                   qobject_cast<QProgressBar*>(&widget) != nullptr ||
                   (qobject_cast<QScrollArea*>(&widget) == nullptr && &widget != &window_ &&
                    widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())) {
            CheckTextSize(widget);
            pieces_.push_back({&widget, InWindow(widget, widget.rect()), false, false});
        }
    }

    void CheckTextSize(const QWidget& widget)
    {
        // QFontInfo reports the size of the font actually matched, which may differ from the size
        // asked for.
        const int pixels = QFontInfo(widget.font()).pixelSize();
        if (pixels < kSmallestTextPixels) {
            Add(widget, "its text is " + std::to_string(pixels) + " pixels high");
        }
    }

    // Reports a text of `needed` size that does not fit into `room`.
    void CheckFits(const QWidget& widget, QSize needed, QSize room, const char* what)
    {
        // A text fails when it is too wide or too high; either one alone is enough.
        if (needed.width() > room.width() || needed.height() > room.height()) {
            Add(widget, std::string(what) + " needs " + SizeText(needed) + ", has " + SizeText(room));
        }
    }

    void InspectLabel(QLabel& label)
    {
        // A label without plain text has no caption to measure; if it shows a picture, the picture
        // still takes room and is kept as a piece.
        if (label.text().isEmpty() || label.textFormat() == Qt::RichText) {
            if (!label.pixmap().isNull()) {
                pieces_.push_back({&label, InWindow(label, label.rect()), false, false});
            }
            return;
        }
        CheckJapanese(label.text(), "the caption", &label);
        CheckTextSize(label);
        // The margin is kept free on all four sides of the contents rectangle.
        const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                         -label.margin());
        const QFontMetrics metrics(label.font());
        // The flags make the measurement follow the label: its alignment, the "&" of a mnemonic
        // that draws no character, and wrapping within the room's width when the label wraps
        // words.
        const int flags = static_cast<int>(label.alignment()) | Qt::TextShowMnemonic |
                          (label.wordWrap() ? Qt::TextWordWrap : 0);
        // A line break at the end draws no line.
        QString shown = label.text();
        // A caption of "Name\n\n" is measured as "Name", one line high.
        while (shown.endsWith(QLatin1Char('\n'))) {
            shown.chop(1);
        }
        // The bounding rectangle is laid out inside the room but may grow past it; that overflow
        // is what CheckFits reports.
        const QRect text = metrics.boundingRect(room, flags, shown);
        // The height passes through InkHeight, so a line made taller only by a fallback face still
        // fits when its glyphs stay inside.
        CheckFits(label, QSize(text.width(), InkHeight(label.font(), shown, text.height(), room.height(),
                                                         label.alignment())),
                  room.size(), "the caption");
        // Clipped to the room, the piece covers only the text the label shows; it is marked as
        // text, so other captions on its line must keep apart from it.
        pieces_.push_back({&label, InWindow(label, text.intersected(room)), true, false});
    }

    // The height a text takes in a box `room` high where the box is `laidOut` high: a line whose
    // glyphs stay within the box counts as fitting. Glyphs from a taller fallback face make a line
    // higher than the ink it holds.
    static int InkHeight(const QFont& font, const QString& text, int laidOut, int room, Qt::Alignment alignment)
    {
        // Only a single laid-out line that is taller than its room can be relieved; a text with
        // explicit line breaks keeps the laid-out height.
        if (laidOut <= room || text.contains(QLatin1Char('\n'))) {
            return laidOut;
        }
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // One line of unlimited width holds the whole text, so its height is that of one unwrapped
        // line.
        line.setLineWidth(QWIDGETSIZE_MAX);
        layout.endLayout();
        // A laid-out height of 34 against a single line of 17 means the text wrapped onto more
        // lines, which the ink test does not cover.
        if (line.height() < laidOut - 1) {
            return laidOut;  // more than one line
        }
        // Places the line in the room as the alignment would: at the top, at the bottom, or
        // centred, where the top can be negative when the line is taller than the room.
        const double top = alignment & Qt::AlignTop      ? 0.0
                           : alignment & Qt::AlignBottom ? room - line.height()
                                                         : (room - line.height()) / 2;
        // The baseline lies one ascent below the line's top, and the tight bounding rectangle is
        // measured from that baseline.
        const double baseline = top + line.ascent();
        const QRect ink = QFontMetrics(font).tightBoundingRect(text);
        const bool inside = baseline + ink.top() >= 0 && baseline + ink.bottom() < room;
        return inside ? room : laidOut;
    }

    void InspectButton(QAbstractButton& button)
    {
        CheckJapanese(button.text(), "the caption", &button);
        // Bitmap buttons, matched by class name, and tool buttons are kept only as whole
        // rectangles with no check of their text or size.
        if (button.inherits("Brisol::CFoBitmapButton") || qobject_cast<QToolButton*>(&button) != nullptr) {
            pieces_.push_back({&button, InWindow(button, button.rect()), false, false});
            return;
        }
        if (button.text().isEmpty()) {
            pieces_.push_back({&button, InWindow(button, button.rect()), false, false});
            return;
        }
        CheckTextSize(button);
        const QFontMetrics metrics(button.font());
        // The text is measured with mnemonics, so an "&" that only marks a shortcut adds no width.
        QSize text = metrics.size(Qt::TextShowMnemonic, button.text());
        if (!button.icon().isNull()) {
            // An icon sits beside the text with kButtonTextRoom between them.
            text += QSize(button.iconSize().width() + kButtonTextRoom, 0);
        }
        if (qobject_cast<QPushButton*>(&button) != nullptr) {
            // A push button 80 x 24 with a frame of 2 leaves a room of 80 - 2 x (2 + 2) = 72 by 24
            // - 2 x 2 = 20 for its caption.
            const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
            const QRect room = button.rect().adjusted(frame + kButtonTextRoom, frame, -frame - kButtonTextRoom, -frame);
            CheckFits(button, text, room.size(), "the caption");
            // A push button's piece is not marked as text, so a caption may come close to it
            // without "runs into" being reported; only overlaps are.
            pieces_.push_back({&button, InWindow(button, button.rect()), false, false});
            return;
        }
        // A check box or radio button: its indicator, then its caption, centred on its height.
        const QSize needed = button.sizeHint();
        CheckFits(button,
                  QSize(needed.width(), InkHeight(button.font(), button.text(), text.height(), button.height(),
                                                  Qt::AlignVCenter)),
                  button.size(), "the caption");
        // The drawn part runs from the left edge to the end of the caption, and is marked as text
        // so that neighbouring captions keep kTextGap from it.
        const QRect drawn(0, 0, std::min(needed.width(), button.width()), button.height());
        pieces_.push_back({&button, InWindow(button, drawn), true, false});
    }

    // The title's rectangle and the frame come in group coordinates; the frame is recorded even
    // for a group without a title.
    void AddGroup(const QWidget& group, const QString& title, const QRect& titleRect, const QRect& frame)
    {
        CheckJapanese(title, "the group title", &group);
        if (!title.isEmpty()) {
            CheckTextSize(group);
            const QFontMetrics metrics(group.font());
            // The title keeps as much room from both ends of the frame as from the nearer one.
            const int margin = std::max(0, std::min(titleRect.left(), group.width() - 1 - titleRect.right()));
            const QSize room(group.width() - 2 * margin, titleRect.height());
            CheckFits(group, QSize(metrics.horizontalAdvance(title), metrics.height()), room, "the title");
            // The piece is both text and title, so CheckPieces reports the group's own controls
            // when they lie on it.
            pieces_.push_back({&group, InWindow(group, titleRect), true, true});
        }
        frames_.push_back({&group, InWindow(group, frame)});
    }

    void InspectGroup(QGroupBox& group)
    {
        // The option is filled as the group's own painting would use it, so the style returns the
        // same title and frame rectangles it draws.
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = group.alignment();
        // Without a title only the frame is asked for.
        option.subControls = QStyle::SC_GroupBoxFrame | (group.title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        const QStyle* style = group.style();
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &group);
        // The title is clipped to the group, so a part outside the group counts as missing room.
        AddGroup(group, group.title(), title.intersected(group.rect()), frame);
    }

    void InspectColorGroup(Brisol::ColorGroupBox& group)
    {
        // This group box paints its caption and frame itself and reports their rectangles in its
        // own coordinates.
        AddGroup(group, group.Caption(), group.CaptionRect(), group.FrameRect());
    }

    void InspectEdit(QLineEdit& edit)
    {
        CheckJapanese(edit.text(), "the text", &edit);
        CheckJapanese(edit.placeholderText(), "the placeholder", &edit);
        CheckTextSize(edit);
        const QFontMetrics metrics(edit.font());
        // An edit without a frame has no frame width to take off.
        const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
        const QRect room = edit.rect().adjusted(frame + kEditTextRoom, frame, -frame - kEditTextRoom, -frame);
        // The blanks that pad a number to its width show nothing when cut; the line stands centred.
        const QString text = edit.text().trimmed();
        // The height passes through InkHeight centred, as a line edit places its one line.
        CheckFits(edit,
                  QSize(metrics.horizontalAdvance(text),
                        InkHeight(edit.font(), text, metrics.height(), room.height(), Qt::AlignVCenter)),
                  room.size(), "the text");
        pieces_.push_back({&edit, InWindow(edit, edit.rect()), false, false});
    }

    void InspectCombo(QComboBox& box)
    {
        // Every entry is checked, not just the one shown, because any of them can be chosen.
        for (int i = 0; i < box.count(); ++i) {
            CheckJapanese(box.itemText(i), "the list entry", &box);
        }
        CheckTextSize(box);
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = box.isEditable();
        option.frame = box.hasFrame();
        option.currentText = box.currentText();
        // The style gives the part of the box that holds the text, without the arrow and frame.
        const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
        const QFontMetrics metrics(box.font());
        if (box.isEditable()) {
            // An editable box's text is measured; a fixed box's painting is read instead, because
            // the style may elide what it draws.
            CheckFits(box, QSize(metrics.horizontalAdvance(box.currentText()), metrics.height()), field.size(),
                      "the text");
        } else {
            InspectShownEntry(box, field);
        }
        InspectDropDown(box);
        pieces_.push_back({&box, InWindow(box, box.rect()), false, false});
    }

    // The closed box shows its current entry whole, or cut with an ellipsis at its end, within its
    // field.
    void InspectShownEntry(QComboBox& box, const QRect& field)
    {
        const QString entry = box.currentText();
        if (entry.isEmpty()) {
            return;
        }
        QString shown;
        QRectF drawn;
        // The painted runs are joined in order, and their boxes united into the area the text
        // covers.
        for (const PaintedText& run : PaintedTextsOf(box)) {
            shown += run.text;
            drawn = drawn.united(run.box);
        }
        // The style clips the text at the field's end: what it draws beyond is cut.
        const QFontMetrics metrics(box.font());
        // The needed width runs from the field's left edge to the end of the drawn text, rounded
        // up: a text ending at 143.2 in a field starting at 4 needs 140 pixels.
        CheckFits(box, QSize(static_cast<int>(std::ceil(drawn.right())) - field.left(), metrics.height()),
                  field.size(), "the text");
        if (!Elided(shown, entry)) {
            Add(box, "shows " + Quoted(shown) + " of " + Quoted(entry) + " without marking the cut");
        }
    }

    // `shown` is `whole`, or a beginning of it that ends in an ellipsis.
    static bool Elided(const QString& shown, const QString& whole)
    {
        // A shown text equal to the entry is whole. For "Background colour", "Backgr…" and
        // "Backgr..." pass because "Backgr" begins the entry, while "Backgr" alone fails.
        if (shown == whole) {
            return true;
        }
        for (const QString& ellipsis : {QStringLiteral("\u2026"), QStringLiteral("...")}) {
            if (shown.endsWith(ellipsis) && whole.startsWith(shown.chopped(ellipsis.size()))) {
                return true;
            }
        }
        return false;
    }

    // The opened list shows each entry in sight whole, within its width.
    void InspectDropDown(QComboBox& box)
    {
        // An empty box has no list to open.
        if (box.count() == 0) {
            return;
        }
        // Opening the list lays out its view and paints its entries; the list is closed again at
        // the end, leaving the box as it was found.
        box.showPopup();
        const QAbstractItemView& list = *box.view();
        QWidget& viewport = *list.viewport();
        const std::vector<PaintedText> runs = PaintedTextsOf(viewport);
        for (int row = 0; row < box.count(); ++row) {
            // Each entry is found in the model column the box shows, at the place the view draws
            // it.
            const QRect place = list.visualRect(box.model()->index(row, box.modelColumn()));
            if (!place.intersects(viewport.rect())) {
                continue;  // scrolled out of sight
            }
            QString shown;
            QRectF drawn;
            for (const PaintedText& run : runs) {
                // A run belongs to the row whose rectangle holds its vertical centre, so every run
                // counts in at most one row.
                if (place.top() <= run.box.center().y() && run.box.center().y() <= place.bottom()) {
                    shown += run.text;
                    drawn = drawn.united(run.box);
                }
            }
            const QString entry = box.itemText(row);
            // The right edge of the row's drawn text is rounded up and compared with the viewport,
            // the part of the list that is visible.
            const int needed = static_cast<int>(std::ceil(drawn.right()));
            if (needed > viewport.width()) {
                Add(box, "the list entry " + Quoted(entry) + " needs " + std::to_string(needed) +
                             " pixels, the drop-down list has " + std::to_string(viewport.width()));
            } else if (!shown.contains(entry)) {  // a font box draws a sample after each name
                Add(box, "the list entry " + Quoted(entry) + " shows as " + Quoted(shown) + " in the drop-down list");
            }
        }
        box.hidePopup();
    }

    // Text that a control paints into a picture of its own is no smaller than its captions.
    void InspectPaintedText(const QWidget& widget)
    {
        // Controls that paint text into a picture set this property to that text's height; a
        // control without it has nothing to check.
        const QVariant painted = widget.property(Brisol::kPaintedTextHeightProperty);
        if (!painted.isValid()) {
            return;
        }
        const int captions = QFontMetrics(widget.font()).height();
        if (painted.toInt() < captions) {
            Add(widget, "the text it paints is " + std::to_string(painted.toInt()) +
                            " pixels high, below its captions' " + std::to_string(captions));
        }
    }

    void InspectTabs(QTabBar& bar)
    {
        CheckTextSize(bar);
        const QFontMetrics metrics(bar.font());
        // Only the first tab outside the bar is named; the tabs after it lie outside as well and
        // would repeat the message.
        bool beyond = false;
        for (int i = 0; i < bar.count(); ++i) {
            CheckJapanese(bar.tabText(i), "the tab", &bar);
            const QRect tab = bar.tabRect(i);
            if (!beyond && !bar.rect().contains(tab)) {
                beyond = true;
                Add(bar, "the tabs from " + Quoted(bar.tabText(i)) + " on lie beyond the tab bar (" +
                             SizeText(bar.size()) + "): they need scroll arrows");
            }
            // A tab text shows "&&" as one "&", so the doubled form would measure too wide.
            const QString text = QString(bar.tabText(i)).replace(QStringLiteral("&&"), QStringLiteral("&"));
            // A tab 60 wide leaves 56 for its text after kButtonTextRoom on each side.
            CheckFits(bar, QSize(metrics.horizontalAdvance(text), metrics.height()),
                      tab.size() - QSize(2 * kButtonTextRoom, 0), ("the tab " + Quoted(text)).c_str());
        }
        pieces_.push_back({&bar, InWindow(bar, bar.rect()), false, false});
    }

    void InspectHeader(const QHeaderView& header)
    {
        // A hidden header draws nothing, and a header without a model has no texts.
        if (!header.isVisible() || header.model() == nullptr) {
            return;
        }
        const QFontMetrics metrics(header.font());
        // The header margin is kept on both sides of a section's text.
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section)) {
                continue;
            }
            const QString text = header.model()->headerData(section, header.orientation(), Qt::DisplayRole).toString();
            CheckJapanese(text, "the header", &header);
            if (text.isEmpty()) {
                continue;
            }
            const QSize needed(metrics.horizontalAdvance(text) + 2 * margin, metrics.height());
            // A column header's section is as wide as its section and as high as the header; a row
            // header's is as wide as the header and as high as its section.
            const QSize room = header.orientation() == Qt::Horizontal ? QSize(header.sectionSize(section), header.height())
                                                                      : QSize(header.width(), header.sectionSize(section));
            const char* what = header.orientation() == Qt::Horizontal ? "the header " : "the row label ";
            CheckFits(header, needed, room, (what + Quoted(text)).c_str());
        }
    }

    void InspectView(QAbstractItemView& view)
    {
        CheckTextSize(view);
        if (const QAbstractItemModel* model = view.model()) {
            // Every cell within the limits is read, whether or not it is scrolled into sight.
            for (int row = 0; row < std::min(model->rowCount(), kReadRows); ++row) {
                for (int column = 0; column < std::min(model->columnCount(), kReadColumns); ++column) {
                    CheckJapanese(model->data(model->index(row, column)).toString(), "the list entry", &view);
                }
            }
        }
        if (auto* table = qobject_cast<QTableView*>(&view)) {
            InspectHeader(*table->horizontalHeader());
            InspectHeader(*table->verticalHeader());
            CheckRowLabels(*table);
        } else if (auto* tree = qobject_cast<QTreeView*>(&view)) {
            InspectHeader(*tree->header());
        }
        // Each view is checked for wrapped cells; the check returns at once unless the view wraps
        // words.
        CheckCellLines(view);
        pieces_.push_back({&view, InWindow(view, view.rect()), false, false});
    }

    // A cell shows its text on one line, elided when it is too long: a view that wraps words breaks
    // a number in two ("0." above "004471081"), which reads as another number. Names the first
    // such cell and counts the others.
    void CheckCellLines(const QAbstractItemView& view)
    {
        const auto* table = qobject_cast<const QTableView*>(&view);
        const auto* tree = qobject_cast<const QTreeView*>(&view);
        const QAbstractItemModel* model = view.model();
        // Only table and tree views can wrap words here; any other view, or one without a model,
        // returns.
        if (model == nullptr || !(table != nullptr ? table->wordWrap() : tree != nullptr && tree->wordWrap())) {
            return;
        }
        // The item delegate keeps this much room free beside a cell's text on each side.
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        std::string first;
        int wrapped = 0;
        for (int row = 0; row < std::min(model->rowCount(), kReadRows); ++row) {
            for (int column = 0; column < std::min(model->columnCount(), kReadColumns); ++column) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = view.visualRect(index);
                if (text.isEmpty() || cell.isEmpty()) {
                    continue;
                }
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view.font());
                // The post-increment sets the message only for the first wrapped cell; with three,
                // the report names the first and adds "(and 2 more cells)".
                if (metrics.horizontalAdvance(text) > cell.width() - 2 * margin && wrapped++ == 0) {
                    first = "the cell at row " + std::to_string(row) + ", column " + std::to_string(column) + " " +
                            Quoted(text) + " wraps onto a second line in its " + std::to_string(cell.width()) +
                            " pixels";
                }
            }
        }
        if (wrapped > 1) {
            first += " (and " + std::to_string(wrapped - 1) + " more cells)";
        }
        if (wrapped > 0) {
            Add(view, first);
        }
    }

    // The column that names a table's rows in place of its row header shows each label whole,
    // though its cells elide: a label cut to "ne…" names no row. Names the first cut label and
    // counts the others.
    void CheckRowLabels(const QTableView& table)
    {
        const QVariant labels = table.property(Brisol::kRowLabelColumnProperty);
        const QAbstractItemModel* model = table.model();
        // The property holds a column index; one that is missing or past the model's last column
        // leaves nothing to check.
        if (!labels.isValid() || model == nullptr || labels.toInt() >= model->columnCount()) {
            return;
        }
        // The item delegate keeps this much room free beside a cell's text on each side.
        const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
        std::string first;
        int cut = 0;
        for (int row = 0; row < std::min(model->rowCount(), kReadRows); ++row) {
            const QModelIndex index = model->index(row, labels.toInt());
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect cell = table.visualRect(index);
            if (text.isEmpty() || cell.isEmpty()) {
                continue;
            }
            const QVariant font = index.data(Qt::FontRole);
            // The delegate elides a text wider than its room by any fraction of a pixel.
            const QFontMetricsF metrics(font.isValid() ? font.value<QFont>() : table.font());
            // Rounding the exact width up: 57.2 pixels of text need 58, plus the margins on both
            // sides.
            const int needed = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin;
            // As in CheckCellLines, only the first cut label is named and the rest are counted.
            if (needed > cell.width() && cut++ == 0) {
                first = "the row label " + Quoted(text) + " at row " + std::to_string(row) + " needs " +
                        std::to_string(needed) + " pixels, its cell has " + std::to_string(cell.width());
            }
        }
        if (cut > 1) {
            first += " (and " + std::to_string(cut - 1) + " more labels)";
        }
        if (cut > 0) {
            Add(table, first);
        }
    }

    // Both widgets must be non-null; a widget is related to itself, to its ancestors and to its
    // descendants.
    static bool Related(const QWidget* a, const QWidget* b) { return a == b || a->isAncestorOf(b) || b->isAncestorOf(a); }

    void CheckPieces()
    {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces_.size(); ++j) {
                const Piece& a = pieces_[i];
                const Piece& b = pieces_[j];
                // Pieces of one control never clash, nor a control with its ancestors or
                // descendants, unless one piece is a group's title: then the group's own controls
                // must keep off it.
                if (a.owner == b.owner || (!a.title && !b.title && Related(a.owner, b.owner))) {
                    continue;
                }
                // Each pair is compared once and reported on the first of the two pieces: an
                // overlap by its size, or two texts that only come too close.
                if (a.rect.intersects(b.rect)) {
                    Add(*a.owner, "overlaps " + NameOf(*b.owner) + " by " + SizeText(a.rect.intersected(b.rect).size()));
                } else if (a.text && b.text && Touching(a.rect, b.rect)) {
                    Add(*a.owner, "runs into " + NameOf(*b.owner));
                }
            }
        }
        for (const Frame& frame : frames_) {
            // The frame's inner rectangle lies 2 pixels inside the line and its outer band 1 pixel
            // outside, so a piece wholly within the group passes and one that reaches the line
            // does not.
            const QRect inside = frame.rect.adjusted(2, 2, -2, -2);
            const QRect line = frame.rect.adjusted(-1, -1, 1, 1);
            for (const Piece& piece : pieces_) {
                // The group itself and the widgets that contain it are skipped, since their
                // rectangles hold the frame by nature.
                if (piece.owner != frame.owner && !piece.owner->isAncestorOf(frame.owner) &&
                    piece.rect.intersects(line) && !inside.contains(piece.rect)) {
                    Add(*piece.owner, "lies on the frame of " + NameOf(*frame.owner));
                }
            }
        }
    }

    // Two texts on one line with less than kTextGap pixels between them.
    static bool Touching(const QRect& a, const QRect& b)
    {
        // The two texts share a line when their vertical spans overlap.
        const bool sameLine = a.top() <= b.bottom() && b.top() <= a.bottom();
        // QRect's right edge is its last pixel: with a.right() at 100 and b.left() at 103, two
        // pixels lie between, fewer than kTextGap, so they touch.
        const int gap = std::max(a.left() - b.right(), b.left() - a.right()) - 1;
        return sameLine && gap < kTextGap;
    }

    QWidget& window_;
    const LayoutRules& rules_;
    // Filled during the walk and read only by CheckPieces.
    std::vector<Piece> pieces_;
    std::vector<Frame> frames_;
    std::vector<std::string> findings_;
};

}  // namespace

// The text is turned into whole Unicode code points, so a character outside the basic plane is
// tested as one value, not as two halves.
bool HoldsJapanese(const std::string& text)
{
    const QString wide = QString::fromStdString(text);
    for (const char32_t c : wide.toUcs4()) {
        if (IsJapanese(c)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> InspectLayout(QWidget& window, const LayoutRules& rules)
{
    // A new Inspector for each window means pieces of different windows are never compared with
    // each other.
    return Inspector(window, rules).Run();
}

}  // namespace velkora_test
