// The diagram's summary text: the head, one section per item with the item's own lines, and the
// filter through which every line of an item reaches the text.
#include <ctime>
#include <string_view>

#include "core/CFormat.h"
#include "core/ColorSystemExchange.h"
#include "items/OverlapPlotData.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/PreparePass.h"
#include "model/SummaryTextOptions.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

constexpr char kBell = '\a';

bool EndsLine(char c)
{
    return c == kBell || c == '\n' || c == '\r';
}

// Normal summaries show marked passages with their marks removed.
void AppendWithoutMarks(std::string& out, std::string_view text)
{
    for (char c : text) {
        if (c != '{' && c != '[') {
            out += c;
        }
    }
}

// Batch summaries leave the marked passages out. A passage opened by '{' runs to the next line end
// (kept) or through the next TAB; one opened by '[' runs to the next line end or TAB (both kept).
void AppendWithoutPassages(std::string& out, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const char mark = text[i];
        if (mark != '{' && mark != '[') {
            out += mark;
            ++i;
            continue;
        }
        ++i;
        while (i < text.size() && !EndsLine(text[i]) && text[i] != '\t') {
            ++i;
        }
        if (mark == '{' && i < text.size() && text[i] == '\t') {
            ++i;
        }
    }
}

// The reason on the message line of an item that is not summarised: its own error text, else the step
// that failed, so that no failure line ends empty.
std::string FailureReason(ChromaticityFigure& diagram, GraphBitmap& renderer, ColorPlotData& item, bool prepared)
{
    if (!item.errorText.empty()) {
        return item.errorText;
    }
    if (prepared) {
        return "The item is not drawn in this coordinate system";
    }
    bool refers = false;
    for (const int* id : item.ItemReferences()) {
        if (*id < 1) {
            continue;
        }
        ColorPlotData* referenced = diagram.FindItemById(*id);
        if (referenced == nullptr) {
            return "An item it refers to is missing";
        }
        refers = true;
        if (referenced == &item || !referenced->Prepare(renderer, diagram, 0, true) || !referenced->canDrawMarks) {
            return "The items it refers to cannot be shown in this coordinate system";
        }
    }
    if (refers) {
        return "The item cannot be made from the items it refers to in this coordinate system";
    }
    return "The item could not be prepared in this coordinate system";
}

std::string LocalDateTime(std::optional<std::time_t> time)
{
    const std::time_t now = time.value_or(std::time(nullptr));
    std::tm local{};
    char buffer[64] = "";
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(buffer, sizeof buffer, "%Y/%m/%d %H:%M:%S", &local);
    }
    return buffer;
}

// The caption lines of an L*a*b* or HSV area, one text line each, without marks.
std::string CaptionRows(const GraphBitmap::CaptionLines& lines)
{
    std::string rows;
    for (const std::string& line : lines) {
        AppendWithoutMarks(rows, line);
        rows += '\n';
    }
    return rows;
}

// The names of the coordinates of a summarised area and its head lines, or false for a scale type
// without summary. L*a*b* and HSV areas are described by the caption lines of the renderer.
bool SetCoordinates(ChromaDataSummaryConv& conv, const GraphBitmap& renderer, int observerField, std::string& line)
{
    const std::string field = GraphBitmap::ObserverFieldText(observerField);
    GraphBitmap::CaptionLines caption;
    auto names = [&conv](const char* a, const char* b, const char* c) {
        // Each name is made and moved in: GCC 12 gives a false overlap warning when a literal is
        // assigned here.
        conv.componentNames[0] = std::string(a);
        conv.componentNames[1] = std::string(b);
        conv.componentNames[2] = std::string(c);
    };
    switch (conv.scaleType) {
    case kScaleXy:
        names("x", "y", "");
        line = observerField == 2 ? "Coordinate :\tCIE1931 XYZ\n" : "Coordinate :\tCIE1964 XYZ\n";
        return true;
    case kScaleUv:
        names("u", "v", "");
        line = "Coordinate :\tCIE1960 UCS\n";
        return true;
    case kScaleUvPrime:
        names("u'", "v'", "");
        line = "Coordinate :\tCIE1976 UCS\n";
        return true;
    case kScaleLab:
        if (renderer.Polar()) {
            names("L*", "C*", "h");
        } else {
            names("L*", "a*", "b*");
        }
        // A lightness rule that the caption does not describe leaves its last lines empty.
        renderer.FormatLabCaption(field, caption);
        line = CaptionRows(caption);
        return true;
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        names("H", "S", "V");
        renderer.FormatHsvCaption(field, conv.scaleType == kScaleHsvCylinder, caption);
        line = CaptionRows(caption);
        return true;
    default:
        return false;
    }
}

// The NTSC (1953) primaries in the renderer's diagram plane; the reference area stays 0 outside
// the chromaticity planes.
void SetReferenceTriangle(ChromaDataSummaryConv& conv, const GraphBitmap& renderer)
{
    if (!IsChromaticityPlane(renderer.ScaleType())) {
        return;
    }
    ColorSystemExchange engine(renderer.Engine());
    engine.SelectPlaneMapper(kScaleXy, renderer.ScaleType());
    if (engine.GetPlaneMapper() == nullptr) {
        return;
    }
    const auto map = [&engine](double x, double y) { return engine.MapToPlane(x, y, 1.0 - x - y); };
    conv.referenceTriangle.Set(map(0.67, 0.33), map(0.21, 0.71), map(0.14, 0.08));
    conv.referenceArea = conv.referenceTriangle.Area();
}

}  // namespace

void ChromaticityFigure::AppendSummaryText(std::string& text, std::string_view piece) const
{
    if (summaryMode == 0) {
        AppendWithoutMarks(text, piece);
    } else if (summaryMode == 1) {
        AppendWithoutPassages(text, piece);
    }
}

bool ChromaticityFigure::MakeSummaryText(GraphBitmap& renderer, std::string& text, const SummaryTextOptions& options)
{
    text.clear();
    const PreparePass pass(*this);
    const bool normal = summaryMode == 0;
    const bool head = normal && !options.withoutHeader;
    // Rows of the head and frame reach only a normal summary.
    const auto own = [&text, normal](std::string_view row) {
        if (normal) {
            text += row;
        }
    };
    if (head) {
        own(CFormat("*\tSummary : %s\n\n", options.title.c_str()));
    }
    own(CFormat("Date :\t %s\n", LocalDateTime(options.time).c_str()));
    if (head) {
        own(options.fileLine + "\n");
        own(options.jisCct ? "Calculation of CCT is based on the JIS Z 8725. \n" : "\n");
    }

    ChromaDataSummaryConv conv;
    conv.diagram = this;
    conv.jisCct = options.jisCct;
    conv.numberByStaticId = options.numberByStaticId;
    conv.xyzForm = options.xyzForm;
    conv.areaPercent = options.areaPercent;
    conv.scaleType = CurrentAreaScaleType();
    int observerField = 2;
    if (PlotScaleAndArea* area = areas.empty() ? nullptr : GetCurrentGraphArea()) {
        ConfigureCoordinateProf(renderer.Engine(), area->relativeBase, area->scaleType, 0);
        observerField = area->background.observerField;
        if (head) {
            own("Area name :\t" + area->name + "\n");
        }
    }
    std::string coordinates;
    if (!SetCoordinates(conv, renderer, observerField, coordinates)) {
        ShowMessageBox("This is not effective Coordinate");
        text.clear();
        return false;
    }
    if (head) {
        own(coordinates);
    }
    SetReferenceTriangle(conv, renderer);

    const int count = static_cast<int>(items.size());
    const bool one = options.itemIndex >= 0 && options.itemIndex < count;
    const int first = one ? options.itemIndex : 0;
    const int end = one ? options.itemIndex + 1 : count;
    for (int number = first; number < end; ++number) {
        ColorPlotData& item = *items[static_cast<std::size_t>(number)];
        if (options.plottedOnly && !item.plot) {
            continue;
        }
        own("\n \n");
        own(CFormat("Data_No.%d\t%s\t%s\n", options.numberByStaticId ? item.staticId : number, item.GetKindName(),
                    item.name.c_str()));
        const bool prepared = item.Prepare(renderer, *this, 0, true);
        const auto messageLine = [this, &renderer, &item, prepared]() {
            return CFormat("message: %s\n", FailureReason(*this, renderer, item, prepared).c_str());
        };
        if (prepared && item.canDrawMarks) {
            const std::size_t before = text.size();
            if (!item.WriteSummary(conv, renderer, text) && text.size() == before && IsPointItemKind(item.GetKind())) {
                // Prepared, yet nothing to list (no point reached this area): say so, not an empty section.
                AppendSummaryText(text, "!! Initialization error of item\n");
                AppendSummaryText(text, messageLine());
            }
            continue;
        }
        // The error lines reach batch summaries as well: an item that cannot be summarised says why.
        switch (item.GetKind()) {
        case ItemKind::Overlap:
            // The overlap's diagnostic, then its lines all the same.
            if (auto* overlap = dynamic_cast<Overlap_PlotData*>(&item)) {
                AppendSummaryText(text, CFormat("!! Initialization error of item : %s\n",
                                                overlap->overlapDiagnostic.c_str()));
                item.WriteSummary(conv, renderer, text);
            }
            break;
        case ItemKind::SpectrumLocus:
        case ItemKind::BlackbodyLocus:
            break;
        case ItemKind::Base:
        case ItemKind::PointBase:
        case ItemKind::NumericLabel:
        case ItemKind::MultiBundle:
            AppendSummaryText(text, "!! Error of item\n");
            break;
        default:
            AppendSummaryText(text, "!! Initialization error of item\n");
            break;
        }
        AppendSummaryText(text, messageLine());
    }
    own("\n");
    if (text.empty()) {
        text.assign(1, ' ');
    }
    return true;
}

}  // namespace Brisol
