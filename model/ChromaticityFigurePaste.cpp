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

// The random draws of one paste: markers from the diagram's generator, line styles from a
// generator of the paste's own, both from the options' seed or else the clock's seconds.
class PasteDraws {
public:
    PasteDraws(FloatRandomGen& diagramGenerator, const PasteOptions& options)
        : seed_(options.seed.value_or(SaturatedInt(std::fabs(static_cast<double>(std::time(nullptr)))))),
          markers_(diagramGenerator, seed_),
          lines_(lineGenerator_)
    {
        lineGenerator_.Seed(seed_);
    }
    PasteDraws(const PasteDraws&) = delete;
    PasteDraws& operator=(const PasteDraws&) = delete;

    MarkerRandomSource& Markers() { return markers_; }
    MarkerRandomSource& Lines() { return lines_; }

private:
    int seed_;
    PasteMarkerSource markers_;
    FloatRandomGen lineGenerator_;
    GeneratorRandomSource lines_;
};

// Inserts a copy of `source` at `position` with, as the options ask, a marker unlike those of the
// diagram's items and a random line style. Null when the diagram has no static id left.
template <class Item>
Item* InsertPasteCopy(ChromaticityFigure& diagram, const Item& source, int position, const PasteOptions& options,
                      PasteDraws& draws, bool reseed)
{
    std::unique_ptr<ColorPlotData> copy = source.Clone();
    auto* item = static_cast<Item*>(copy.get());
    if (options.distinctMarkers) {
        const int paintMode = static_cast<int>(options.fillAllowed ? MarkerPaintMode::FillAndOutline
                                                                   : MarkerPaintMode::Outline);
        item->marker = MakeDistinctMarker(diagram.items, draws.Markers(), paintMode, reseed, true);
    }
    if (options.randomLines) {
        RandomizeItemStyle(*item, item->marker->outlineColour, draws.Lines());
    }
    return diagram.InsertItem(std::move(copy), position) ? item : nullptr;
}

std::string PasteName(int index)
{
    return CFormat("paste %d", index);
}

// The clipboard's text; nothing, after the message, when it holds none.
std::optional<std::string> PasteText()
{
    std::optional<std::string> text = GetClipboardText();
    if (!text || text->empty()) {
        ShowMessageBox("fail in getting clipboard (NULL)");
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
    PasteDraws draws(random, options);
    int pasted = 0;
    for (int k = 0; k < table.RowCount(); ++k) {
        RGBW_PlotData* item = &templateItem;
        if (k > 0) {
            item = InsertPasteCopy(*this, templateItem, position, options, draws, k == 1);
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
    // The copies were each inserted in front of the item: turn the block into row order.
    std::reverse(items.begin() + position, items.begin() + position + pasted);
    RenumberOrder();
    TouchItems();
    return true;
}

bool ChromaticityFigure::PasteMultipointByColumns(int position, Multipoint_PlotData& templateItem,
                                                  const PasteOptions& options)
{
    if (position < 0 || position >= static_cast<int>(items.size()) ||
        items[static_cast<std::size_t>(position)].get() != &templateItem) {
        return false;
    }
    const std::optional<std::string> text = PasteText();
    if (!text) {
        return false;
    }
    PasteDraws draws(random, options);
    std::vector<Multipoint_PlotData*> columnItems;  // null for a column whose copy could not be made
    bool idsLeft = true;
    PasteFieldReader reader(*text);
    PasteField field;
    while (reader.Next(field)) {
        if (field.line == 0) {
            Multipoint_PlotData* item = &templateItem;
            if (field.column > 0) {
                item = idsLeft ? InsertPasteCopy(*this, templateItem, position, options, draws, false) : nullptr;
                idsLeft = item != nullptr;
            }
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
        ShowMessageBox("fail in getting clipboard (NULL)");
        return false;
    }
    for (Multipoint_PlotData* item : columnItems) {
        if (item != nullptr) {
            FitToSampleCount(*item);
        }
    }
    TouchItems();
    return true;
}

bool ChromaticityFigure::PasteMultipointByRows(int position, Multipoint_PlotData& templateItem,
                                               const PasteOptions& options)
{
    if (position < 0 || position >= static_cast<int>(items.size()) ||
        items[static_cast<std::size_t>(position)].get() != &templateItem) {
        return false;
    }
    const std::optional<std::string> text = PasteText();
    if (!text) {
        return false;
    }
    PasteDraws draws(random, options);
    std::vector<double> numbers;
    numbers.reserve(kMaxPasteLineValues);
    std::optional<std::string> lineName;
    int pasted = 0;
    bool idsLeft = true;
    // Makes the item of line `pasted` from the numbers and the name gathered for it.
    const auto finishLine = [&] {
        Multipoint_PlotData* item = &templateItem;
        if (pasted > 0) {
            item = idsLeft ? InsertPasteCopy(*this, templateItem, position, options, draws, false) : nullptr;
            idsLeft = item != nullptr;
        }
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
        if (field.kind == PasteField::kEmpty || numbers.size() >= static_cast<std::size_t>(kMaxPasteLineValues)) {
            continue;
        }
        double value = 0.0;
        if (field.kind == PasteField::kText) {
            QoTextFile::ParseNumber(field.text, value);
        }
        numbers.push_back(value);
    }
    if (!lineOpen) {
        ShowMessageBox("fail in getting clipboard (NULL)");
        return false;
    }
    finishLine();
    // The copies were each inserted in front of the item: turn the block into line order.
    std::reverse(items.begin() + position, items.begin() + position + pasted);
    RenumberOrder();
    TouchItems();
    return true;
}

}  // namespace Brisol
