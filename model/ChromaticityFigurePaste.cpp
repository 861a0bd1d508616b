// Paste of items from clipboard text: several RGBW items from the rows of the RGBW paste table,
// several Multipoint items from the columns or the lines of tab-separated numbers. Each pasted set
// fills the item it was asked on first and copies of it after.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "core/PasteReading.h"
#include "core/QoTextFile.h"
#include "core/SaturatedInt.h"
#include "core/ScaleType.h"
#include "core/SelectNumberList.h"
#include "core/StringTable.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/DistinctMarker.h"
#include "model/RgbwPasteTable.h"
#include "model/StaticIdAllocator.h"
#include "platform/ProgressPort.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

using PasteOptions = ChromaticityFigure::PasteOptions;

// New markers come from the diagram's generator; the reseed that starts a marker search sets it to
// the paste's seed.
class PasteMarkerSource final : public MarkerRandomSource {
public:
    PasteMarkerSource(FloatRandomGen& generator, int seed) : generator_(generator), seed_(seed) {}
    double Next() override { return generator_.Next(); }
    void Reseed(int /*seed*/) override { generator_.Seed(seed_); }

private:
    FloatRandomGen& generator_;
    int seed_;
};

// The copies of one paste, appended at the end of the list as they are made (each in time that
// does not grow with the list) and moved next to the item pasted onto when the paste is finished.
// The paste asks for a copy only while the diagram has a free static id (Room). Their random
// draws: markers from the diagram's generator, line styles from a generator of the paste's own,
// both from the options' seed or else the clock's seconds.
class PasteCopies {
public:
    PasteCopies(ChromaticityFigure& diagram, const PasteOptions& options)
        : diagram_(diagram),
          options_(options),
          seed_(options.seed.value_or(SaturatedInt(std::fabs(static_cast<double>(std::time(nullptr)))))),
          markers_(diagram.random, seed_),
          lines_(lineGenerator_),
          ids_(diagram.items)
    {
        lineGenerator_.Seed(seed_);
        if (options.distinctMarkers) {
            present_ = PresentMarkers(diagram.items);
        }
    }
    PasteCopies(const PasteCopies&) = delete;
    PasteCopies& operator=(const PasteCopies&) = delete;

    // How many more copies the diagram has static ids for.
    int Room() const { return ids_.FreeCount(); }

    // Appends a copy of `source` with the lowest free static id and, as the options ask, a marker
    // unlike those of the diagram's items (`reseed` restarts the marker draws) and a random line
    // style. Null when there is no room.
    template <class Item>
    Item* Insert(const Item& source, bool reseed)
    {
        const int id = ids_.Take();
        if (id == 0) {
            return nullptr;
        }
        std::unique_ptr<ColorPlotData> copy = source.Clone();
        auto* item = static_cast<Item*>(copy.get());
        if (options_.distinctMarkers) {
            const MarkerPaintMode mode =
                options_.fillAllowed ? MarkerPaintMode::FillAndOutline : MarkerPaintMode::Outline;
            item->marker = MakeDistinctMarker(present_, markers_, static_cast<int>(mode), reseed, true);
            present_.Add(*item);
        }
        if (options_.randomLines) {
            RandomizeItemStyle(*item, item->marker->outlineColour, lines_);
        }
        item->staticId = id;
        diagram_.items.push_back(std::move(copy));
        ++made_;
        return item;
    }

    int Made() const { return made_; }

private:
    ChromaticityFigure& diagram_;
    const PasteOptions& options_;
    int seed_;
    PasteMarkerSource markers_;
    FloatRandomGen lineGenerator_;
    GeneratorRandomSource lines_;
    StaticIdAllocator ids_;
    PresentMarkers present_;  // the markers of the diagram's point items, with the copies'
    int made_ = 0;
};

// The texts of a paste's progress and of what it left out.
constexpr unsigned kProgressTitle = 14601;
constexpr unsigned kProgressLabel = 14602;
constexpr unsigned kLinesLeftOut = 14603;
constexpr unsigned kColumnsLeftOut = 14604;
constexpr unsigned kNoStaticIdLeft = 14605;
constexpr unsigned kRgbwRowLimit = 14606;
constexpr unsigned kNumbersCut = 14607;

// Tells a paste's progress: its title and label at the start, then the share done whenever its
// percent changes.
class PasteProgress {
public:
    explicit PasteProgress(ProgressPort* port) : port_(port)
    {
        if (port_ != nullptr) {
            port_->SetCaption(0, LoadResString(kProgressTitle));
            port_->SetCaption(1, LoadResString(kProgressLabel));
            port_->SetPercent(0);
        }
    }

    // The paste has ended.
    void Finish() { Done(1, 1); }

    void Done(long long done, long long total)
    {
        if (port_ == nullptr || total <= 0) {
            return;
        }
        const int percent = static_cast<int>(std::clamp(done * 100 / total, 0LL, 100LL));
        if (percent != percent_) {
            percent_ = percent;
            port_->SetPercent(percent);
        }
    }

private:
    ProgressPort* port_;
    int percent_ = 0;
};

// What a paste left out of the clipboard text, said in one message that stays until it is read.
struct LeftOut {
    enum class Cause { StaticIds, RgbwRows };
    int made = 0;       // items made, the one pasted onto among them
    int dataSets = 0;   // lines or columns that made no item
    bool columns = false;
    Cause cause = Cause::StaticIds;
    bool numbersCut = false;  // a line held more numbers than an item takes
};

// Says in one message what was left out, with what the reading found.
void SayWhatWasLeftOut(const LeftOut& left, const PasteFindings& findings)
{
    std::string text;
    if (left.dataSets > 0) {
        text = CFormat(LoadResString(left.columns ? kColumnsLeftOut : kLinesLeftOut).c_str(), left.made,
                       left.dataSets);
        text += '\n';
        text += left.cause == LeftOut::Cause::StaticIds
                    ? CFormat(LoadResString(kNoStaticIdLeft).c_str(), ChromaticityFigure::kMaxStaticId)
                    : CFormat(LoadResString(kRgbwRowLimit).c_str(), RgbwPasteTable::kMaxRows);
    }
    if (left.numbersCut) {
        if (!text.empty()) {
            text += '\n';
        }
        text += CFormat(LoadResString(kNumbersCut).c_str(), ChromaticityFigure::kMaxPasteLineValues);
    }
    SayPasteFindings(findings, text);
}

// How many lines `text` has, for the progress of a paste that reads it.
long long LineCount(std::string_view text)
{
    return static_cast<long long>(std::count(text.begin(), text.end(), '\n')) + 1;
}

std::string PasteName(int index)
{
    return CFormat("paste %d", index);
}

void ReportNoClipboardText()
{
    ShowMessageBox("fail in getting clipboard (NULL)");
}

// One field of pasted text: a name, a number cell or an empty cell. Lines are counted over the
// lines that hold a field, so blank lines make neither an item nor a value.
struct PasteField {
    enum Kind { kName, kNumber, kEmpty };
    int line = 0;
    int column = 0;
    Kind kind = kNumber;
    std::string_view text;  // valid until the next field is read
    double value = 0.0;     // a number cell's number; 0 for a word
    NumberCell reading = NumberCell::Number;
};

// Reads the fields of pasted text. Names stand in the first column (by rows) or on the first line
// (by columns) when the paste has names; in a line that holds a TAB a name runs to the next TAB,
// as a spreadsheet's cell. Every other field is a number cell; a field too long to read counts as
// a word. The words read as 0 are noted with their lines (of the text, from 1).
class PasteFieldReader {
public:
    PasteFieldReader(std::string_view text, bool names, bool byColumns)
        : reader_(text, QoTextFile::kMemoryText), names_(names), byColumns_(byColumns)
    {
    }

    bool Next(PasteField& field)
    {
        while (!reader_.AtEnd()) {
            if (column_ == 0) {
                tabLine_ = reader_.TabAheadInLine();
            }
            const bool name = names_ && (byColumns_ ? line_ == 0 : column_ == 0);
            const FieldEnd end = reader_.ReadField(name && tabLine_ ? FieldStop::Tab : FieldStop::Blank);
            if (end == FieldEnd::EmptyLine) {
                EndLine();
                continue;
            }
            field.line = line_;
            field.column = column_;
            field.text = reader_.Token();
            if (end == FieldEnd::EmptyField || (name && end == FieldEnd::TooLong)) {
                field.kind = PasteField::kEmpty;
            } else if (name) {
                field.kind = PasteField::kName;
            } else {
                field.kind = PasteField::kNumber;
                field.reading = end == FieldEnd::TooLong ? NumberCell::Word : ReadNumberCell(field.text, field.value);
                if (field.reading == NumberCell::Word) {
                    findings_.NoteWord(field.text, reader_.TokenLine());
                }
            }
            if (end == FieldEnd::LineEnd || end == FieldEnd::TooLong) {
                EndLine();
            } else {
                ++column_;
            }
            return true;
        }
        return false;
    }

    int TextLine() const { return reader_.TokenLine(); }
    // The words read as 0; the paste adds what it finds on making the items.
    PasteFindings& Findings() { return findings_; }

private:
    void EndLine()
    {
        if (column_ > 0) {
            ++line_;
            column_ = 0;
        }
    }

    QoTextFile reader_;
    bool names_;
    bool byColumns_;
    bool tabLine_ = false;
    int line_ = 0;
    int column_ = 0;
    PasteFindings findings_;
};

// What refuses a Multipoint paste of `text` before anything is changed: bytes that are no text, or
// the first number cell that reads as a number but is not finite or beyond double's range.
std::optional<PasteRefusal> MultipointPasteRefusal(std::string_view text, bool names, bool byColumns)
{
    if (std::optional<PasteRefusal> refusal = FindNonText(text)) {
        return refusal;
    }
    PasteFieldReader reader(text, names, byColumns);
    PasteField field;
    while (reader.Next(field)) {
        if (field.kind == PasteField::kNumber && field.reading == NumberCell::Refused) {
            return PasteRefusal{PasteRefusal::Cause::NotFinite, std::string(field.text), reader.TextLine()};
        }
    }
    return std::nullopt;
}

// The clipboard's text for a Multipoint paste onto the item at `position`. Nothing when that item
// is not `templateItem`, or, after the message, when the clipboard holds no text or text that the
// paste refuses.
std::optional<std::string> MultipointPasteText(const ChromaticityFigure& diagram, int position,
                                               const Multipoint_PlotData& templateItem, bool names, bool byColumns)
{
    if (position < 0 || position >= static_cast<int>(diagram.items.size()) ||
        diagram.items[static_cast<std::size_t>(position)].get() != &templateItem) {
        return std::nullopt;
    }
    std::optional<std::string> text = GetClipboardText();
    if (!text || text->empty()) {
        ReportNoClipboardText();
        return std::nullopt;
    }
    if (RefusePaste(MultipointPasteRefusal(*text, names, byColumns))) {
        return std::nullopt;
    }
    return text;
}

bool IsSpectrumBySamples(const Multipoint_PlotData& item)
{
    return item.scaleType == kScaleSpectrum && !item.relativeBase.wavelengthPairs;
}

// Notes `item` when the `held` numbers it got, the last of them number `extent` of its flat
// sequence, leave values of its points without a number.
void NoteItemIfShort(PasteFindings& findings, const Multipoint_PlotData& item, int held, int extent)
{
    findings.NoteShortItem(item.name, static_cast<std::size_t>(held),
                           static_cast<std::size_t>(item.NumbersTaken(extent)),
                           item.MissingValuesAreZero() ? MissingValues::Zero : MissingValues::Delimiter);
}

// A spectrum item given by equal steps holds one point per sample of its spectral settings.
void FitToSampleCount(Multipoint_PlotData& item)
{
    const int samples = item.relativeBase.sampleCount;
    if (IsSpectrumBySamples(item) && samples >= 0 && samples <= Multipoint_PlotData::kMaxSpectrumSamples) {
        item.ResizePoints(samples);
    }
}

}  // namespace

void ChromaticityFigure::FinishPasteBlock(int position, int copies, bool inFront)
{
    const auto block = items.end() - copies;
    if (inFront) {
        std::reverse(block, items.end());
    }
    std::rotate(items.begin() + position + (inFront ? 0 : 1), block, items.end());
    RenumberOrder();
    TouchItems();
}

bool ChromaticityFigure::PasteRgbwItems(int staticId, const RgbwMultiPasteForm& form, const PasteOptions& options)
{
    ColorPlotData* found = FindItemById(staticId);
    if (found == nullptr || found->GetKind() != ItemKind::Rgbw) {
        return false;
    }
    auto& templateItem = static_cast<RGBW_PlotData&>(*found);

    PasteProgress progress(options.progress);
    ClearRgbwPasteTable();
    TheRgbwPasteTable().TakeValues(static_cast<int>(templateItem.PasteRowValues()));
    SelectNumberList numberColumns(1 + RgbwPasteTable::kValuesPerRow);
    for (int column = 0; column < numberColumns.Count(); ++column) {
        numberColumns.SetFlag(column, column > 0 || !form.nameColumn ? 1 : 0);
    }
    const bool rowLayout = form.form == 1 || form.form == 2;
    std::optional<PasteRefusal> refusal;
    numberColumns.ReadClipboardLines(
        !rowLayout,
        [&](commDataContainerList& line) {
            return rowLayout ? StoreRgbwPasteRow(line, form.nameColumn) : StoreRgbwPasteColumn(line);
        },
        refusal);
    if (RefusePaste(refusal)) {
        ClearRgbwPasteTable();
        return false;
    }

    const RgbwPasteTable& table = TheRgbwPasteTable();
    const auto at = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.get() == found; });
    const int position = static_cast<int>(at - items.begin());
    PasteCopies copies(*this, options);
    PasteFindings findings = table.Findings();
    // Row 0 fills the item pasted onto; every further row needs a free static id.
    const int pasted = std::min(table.RowCount(), copies.Room() + 1);
    for (int k = 0; k < pasted; ++k) {
        RGBW_PlotData* item = k == 0 ? &templateItem : copies.Insert(templateItem, k == 1);
        const RgbwPasteTable::Row& row = table.GetRow(k);
        item->name = row.name.value_or(PasteName(k));
        item->SetInputsFromPasteRow(row.values, form.form);
        findings.NoteShortItem(item->name, static_cast<std::size_t>(row.held),
                               static_cast<std::size_t>(table.Taken()), MissingValues::Zero);
        progress.Done(k + 1, pasted);
    }
    SetStatusMessage(CFormat("Data paste %d items", pasted));
    if (pasted == 0) {
        return false;
    }
    FinishPasteBlock(position, copies.Made(), false);
    LeftOut left;
    left.made = pasted;
    left.dataSets = table.RowCount() - pasted + table.LeftOut();
    left.columns = !rowLayout;
    left.cause = pasted < table.RowCount() ? LeftOut::Cause::StaticIds : LeftOut::Cause::RgbwRows;
    SayWhatWasLeftOut(left, findings);
    return true;
}

bool ChromaticityFigure::PasteMultipointByColumns(int position, Multipoint_PlotData& templateItem,
                                                  const PasteOptions& options)
{
    const std::optional<std::string> text = MultipointPasteText(*this, position, templateItem, options.names, true);
    if (!text) {
        return false;
    }
    PasteProgress progress(options.progress);
    const long long lines = LineCount(*text);
    PasteCopies copies(*this, options);
    std::vector<Multipoint_PlotData*> columnItems;  // null for a column left out
    std::vector<int> held;                          // the numbers each column gave its item
    std::vector<int> extent;                        // and where the last of them went, plus one
    LeftOut left;
    left.columns = true;
    PasteFieldReader reader(*text, options.names, true);
    PasteField field;
    while (reader.Next(field)) {
        if (field.line == 0) {
            Multipoint_PlotData* item =
                field.column == 0 ? &templateItem : copies.Insert(templateItem, false);
            if (item != nullptr) {
                item->name = PasteName(field.column);
                item->AllocatePoints(0);
                FitToSampleCount(*item);
            } else {
                ++left.dataSets;
            }
            columnItems.push_back(item);
            held.push_back(0);
            extent.push_back(0);
        } else if (field.column == 0) {
            progress.Done(field.line, lines);
        }
        const auto column = static_cast<std::size_t>(field.column);
        if (field.kind == PasteField::kEmpty || column >= columnItems.size() || columnItems[column] == nullptr) {
            continue;
        }
        Multipoint_PlotData& item = *columnItems[column];
        if (field.kind == PasteField::kName) {
            item.name = field.text;
        } else {
            const int index = field.line - (options.names ? 1 : 0);
            item.SetPointValue(index, field.value);
            ++held[column];
            extent[column] = index + 1;
        }
    }
    if (columnItems.empty()) {
        ReportNoClipboardText();
        return false;
    }
    for (std::size_t column = 0; column < columnItems.size(); ++column) {
        if (columnItems[column] != nullptr) {
            FitToSampleCount(*columnItems[column]);
            NoteItemIfShort(reader.Findings(), *columnItems[column], held[column], extent[column]);
        }
    }
    FinishPasteBlock(position, copies.Made(), true);
    progress.Finish();
    left.made = copies.Made() + 1;
    SayWhatWasLeftOut(left, reader.Findings());
    return true;
}

bool ChromaticityFigure::PasteMultipointByRows(int position, Multipoint_PlotData& templateItem,
                                               const PasteOptions& options)
{
    const std::optional<std::string> text = MultipointPasteText(*this, position, templateItem, options.names, false);
    if (!text) {
        return false;
    }
    PasteProgress progress(options.progress);
    const long long lines = LineCount(*text);
    PasteCopies copies(*this, options);
    std::vector<double> numbers;
    numbers.reserve(kMaxPasteLineValues);
    std::optional<std::string> lineName;
    int pasted = 0;
    LeftOut left;
    PasteFieldReader reader(*text, options.names, false);
    // Every line after the first needs a free static id for its item.
    const auto leftOut = [&] { return pasted > 0 && copies.Room() == 0; };
    // Makes the item of line `pasted` from the numbers and the name gathered for it.
    const auto finishLine = [&] {
        if (leftOut()) {
            ++left.dataSets;
        } else {
            Multipoint_PlotData* item = pasted == 0 ? &templateItem : copies.Insert(templateItem, false);
            item->name = PasteName(pasted);
            const int count = static_cast<int>(numbers.size());
            item->SetPointsFromValues(numbers.data(), count, lineName ? &*lineName : nullptr);
            NoteItemIfShort(reader.Findings(), *item, count, count);
            ++pasted;
        }
        numbers.clear();
        lineName.reset();
    };

    PasteField field;
    int line = 0;
    bool lineOpen = false;
    while (reader.Next(field)) {
        if (lineOpen && field.line != line) {
            finishLine();
            progress.Done(field.line, lines);
        }
        line = field.line;
        lineOpen = true;
        if (leftOut()) {
            continue;
        }
        if (field.kind == PasteField::kName) {
            lineName = std::string(field.text);
            continue;
        }
        if (field.kind == PasteField::kEmpty) {
            continue;
        }
        if (numbers.size() >= static_cast<std::size_t>(kMaxPasteLineValues)) {
            left.numbersCut = true;
            continue;
        }
        numbers.push_back(field.value);
    }
    if (!lineOpen) {
        ReportNoClipboardText();
        return false;
    }
    finishLine();
    FinishPasteBlock(position, copies.Made(), false);
    progress.Finish();
    left.made = pasted;
    SayWhatWasLeftOut(left, reader.Findings());
    return true;
}

}  // namespace Brisol
