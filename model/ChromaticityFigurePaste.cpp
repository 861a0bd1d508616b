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
#include "core/NumberText.h"
#include "core/QoTextFile.h"
#include "core/SaturatedInt.h"
#include "core/ScaleType.h"
#include "core/SelectNumberList.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/DistinctMarker.h"
#include "model/RgbwPasteTable.h"
#include "model/StaticIdAllocator.h"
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
// Their random draws: markers from the diagram's generator, line styles from a generator of the
// paste's own, both from the options' seed or else the clock's seconds.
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
    }
    PasteCopies(const PasteCopies&) = delete;
    PasteCopies& operator=(const PasteCopies&) = delete;

    // Appends a copy of `source` with the lowest free static id and, as the options ask, a marker
    // unlike those of the diagram's items (`reseed` restarts the marker draws) and a random line
    // style. Null once the diagram has no static id left (after the messages of the first copy
    // that found none).
    template <class Item>
    Item* Insert(const Item& source, bool reseed)
    {
        if (!idsLeft_) {
            return nullptr;
        }
        const int id = ids_.Take();
        if (id == 0) {
            ReportStaticIdsExhausted();
            idsLeft_ = false;
            return nullptr;
        }
        std::unique_ptr<ColorPlotData> copy = source.Clone();
        auto* item = static_cast<Item*>(copy.get());
        if (options_.distinctMarkers) {
            const MarkerPaintMode mode =
                options_.fillAllowed ? MarkerPaintMode::FillAndOutline : MarkerPaintMode::Outline;
            item->marker = MakeDistinctMarker(diagram_.items, markers_, static_cast<int>(mode), reseed, true);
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
    bool idsLeft_ = true;
    int made_ = 0;
};

std::string PasteName(int index)
{
    return CFormat("paste %d", index);
}

void ReportNoClipboardText()
{
    ShowMessageBox("fail in getting clipboard (NULL)");
}

// The clipboard's text for a Multipoint paste onto the item at `position`. Nothing when that item
// is not `templateItem`, or, after the message, when the clipboard holds no text.
std::optional<std::string> MultipointPasteText(const ChromaticityFigure& diagram, int position,
                                               const Multipoint_PlotData& templateItem)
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
    return text;
}

// One field of pasted text. Lines are counted over the lines that hold a field, so blank lines
// make neither an item nor a value.
struct PasteField {
    enum Kind { kText, kEmpty, kTooLong };
    int line = 0;
    int column = 0;
    Kind kind = kText;
    std::string_view text;  // valid until the next field is read
};

class PasteFieldReader {
public:
    explicit PasteFieldReader(std::string_view text) : reader_(text, QoTextFile::kMemoryText) {}

    bool Next(PasteField& field)
    {
        while (!reader_.AtEnd()) {
            const FieldEnd end = reader_.ReadField();
            if (end == FieldEnd::EmptyLine) {
                EndLine();
                continue;
            }
            field.line = line_;
            field.column = column_;
            field.kind = end == FieldEnd::EmptyField ? PasteField::kEmpty
                         : end == FieldEnd::TooLong  ? PasteField::kTooLong
                                                     : PasteField::kText;
            field.text = reader_.Token();
            if (end == FieldEnd::LineEnd || end == FieldEnd::TooLong) {
                EndLine();
            } else {
                ++column_;
            }
            return true;
        }
        return false;
    }

private:
    void EndLine()
    {
        if (column_ > 0) {
            ++line_;
            column_ = 0;
        }
    }

    QoTextFile reader_;
    int line_ = 0;
    int column_ = 0;
};

bool IsSpectrumBySamples(const Multipoint_PlotData& item)
{
    return item.scaleType == kScaleSpectrum && !item.relativeBase.wavelengthPairs;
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

    ClearRgbwPasteTable();
    SelectNumberList numberColumns(1 + RgbwPasteTable::kValuesPerRow);
    for (int column = 0; column < numberColumns.Count(); ++column) {
        numberColumns.SetFlag(column, column > 0 || !form.nameColumn ? 1 : 0);
    }
    const bool rowLayout = form.form == 1 || form.form == 2;
    numberColumns.ReadClipboardLines(!rowLayout, [&](commDataContainerList& line) {
        return rowLayout ? StoreRgbwPasteRow(line, form.nameColumn) : StoreRgbwPasteColumn(line);
    });

    const RgbwPasteTable& table = TheRgbwPasteTable();
    const auto at = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.get() == found; });
    const int position = static_cast<int>(at - items.begin());
    PasteCopies copies(*this, options);
    int pasted = 0;
    for (int k = 0; k < table.RowCount(); ++k) {
        RGBW_PlotData* item = &templateItem;
        if (k > 0) {
            item = copies.Insert(templateItem, k == 1);
            if (item == nullptr) {
                break;
            }
        }
        const RgbwPasteTable::Row& row = table.GetRow(k);
        item->name = row.name.value_or(PasteName(k));
        item->SetInputsFromPasteRow(row.values, form.form);
        ++pasted;
    }
    SetStatusMessage(CFormat("Data paste %d items", pasted));
    if (pasted == 0) {
        return false;
    }
    FinishPasteBlock(position, copies.Made(), false);
    return true;
}

bool ChromaticityFigure::PasteMultipointByColumns(int position, Multipoint_PlotData& templateItem,
                                                  const PasteOptions& options)
{
    const std::optional<std::string> text = MultipointPasteText(*this, position, templateItem);
    if (!text) {
        return false;
    }
    PasteCopies copies(*this, options);
    std::vector<Multipoint_PlotData*> columnItems;  // null for a column whose copy could not be made
    PasteFieldReader reader(*text);
    PasteField field;
    while (reader.Next(field)) {
        if (field.line == 0) {
            Multipoint_PlotData* item =
                field.column == 0 ? &templateItem : copies.Insert(templateItem, false);
            if (item != nullptr) {
                item->name = PasteName(field.column);
                item->AllocatePoints(0);
                FitToSampleCount(*item);
            }
            columnItems.push_back(item);
        }
        const auto column = static_cast<std::size_t>(field.column);
        if (field.kind == PasteField::kEmpty || column >= columnItems.size() || columnItems[column] == nullptr) {
            continue;
        }
        Multipoint_PlotData& item = *columnItems[column];
        if (options.names && field.line == 0) {
            if (field.kind == PasteField::kText) {
                item.name = field.text;
            }
        } else {
            item.SetPointValue(field.line - (options.names ? 1 : 0), TextToDouble(field.text));
        }
    }
    if (columnItems.empty()) {
        ReportNoClipboardText();
        return false;
    }
    for (Multipoint_PlotData* item : columnItems) {
        if (item != nullptr) {
            FitToSampleCount(*item);
        }
    }
    FinishPasteBlock(position, copies.Made(), true);
    return true;
}

bool ChromaticityFigure::PasteMultipointByRows(int position, Multipoint_PlotData& templateItem,
                                               const PasteOptions& options)
{
    const std::optional<std::string> text = MultipointPasteText(*this, position, templateItem);
    if (!text) {
        return false;
    }
    PasteCopies copies(*this, options);
    std::vector<double> numbers;
    numbers.reserve(kMaxPasteLineValues);
    std::optional<std::string> lineName;
    int pasted = 0;
    bool cut = false;  // a line held more numbers than an item takes
    // Makes the item of line `pasted` from the numbers and the name gathered for it.
    const auto finishLine = [&] {
        Multipoint_PlotData* item = pasted == 0 ? &templateItem : copies.Insert(templateItem, false);
        if (item != nullptr) {
            item->name = PasteName(pasted);
            item->SetPointsFromValues(numbers.data(), static_cast<int>(numbers.size()),
                                      lineName ? &*lineName : nullptr);
            ++pasted;
        }
        numbers.clear();
        lineName.reset();
    };

    PasteFieldReader reader(*text);
    PasteField field;
    int line = 0;
    bool lineOpen = false;
    while (reader.Next(field)) {
        if (lineOpen && field.line != line) {
            finishLine();
        }
        line = field.line;
        lineOpen = true;
        if (options.names && field.column == 0) {
            if (field.kind == PasteField::kText) {
                lineName = std::string(field.text);
            }
            continue;
        }
        if (field.kind == PasteField::kEmpty) {
            continue;
        }
        if (numbers.size() >= static_cast<std::size_t>(kMaxPasteLineValues)) {
            cut = true;
            continue;
        }
        double value = 0.0;
        if (field.kind == PasteField::kText) {
            QoTextFile::ParseNumber(field.text, value);
        }
        numbers.push_back(value);
    }
    if (!lineOpen) {
        ReportNoClipboardText();
        return false;
    }
    finishLine();
    FinishPasteBlock(position, copies.Made(), false);
    if (cut) {
        SetStatusMessage(CFormat("A line held more than %d numbers: the rest was not pasted", kMaxPasteLineValues));
    }
    return true;
}

}  // namespace Brisol
