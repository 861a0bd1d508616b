/*
 * Implements the shared base of the two locus items: writing and reading their numbered-line body,
 * copying their settings, and setting up how marks and numbers are drawn. WriteBody and ReadBody
 * round-trip the same keywords, and the mark and label types cross the file as words from two
 * fixed tables. Derived loci call BeginLocusPreparation, LocusDrawable and SetUpMarkDrawing before
 * drawing, and SetUpNumberMark at each numbered position. WriteListAndBody and ReadListAndBody
 * frame the body with a counted list of rows.
 */
#include "items/NumericLabelForm.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/BlankNumberSelect.h"
#include "core/CFormat.h"
#include "core/NonlinearGridPoint.h"
#include "core/QoTextFile.h"
#include "model/DataBlockReader.h"
#include "model/ItemKind.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// The word tables are indexed by type value, so their order must follow the MarkType and LabelType
// enums; FindWord maps a word back to that same value.
constexpr std::array<std::string_view, 3> kMarkWords = {"noMark", "circle", "pline"};
constexpr std::array<std::string_view, 3> kLabelWords = {"noLabel", "fitLine", "landscape"};

int ClampType(int type)
{
    // Keeps a type within the three table entries, e.g. 5 becomes 2 and -1 becomes 0.
    return std::clamp(type, 0, 2);
}

// The index of `word` in `words`, or -1.
int FindWord(const std::array<std::string_view, 3>& words, std::string_view word)
{
    const auto it = std::find(words.begin(), words.end(), word);
    // For example, "circle" in kMarkWords gives 1, and an unknown word gives -1.
    return it == words.end() ? -1 : static_cast<int>(it - words.begin());
}

}  // namespace

bool NumericLabelForm::Prepare(GraphBitmap& /*renderer*/, ChromaticityFigure& /*diagram*/, int /*nesting*/,
                               bool /*force*/)
{
    // The base has nothing to prepare and always reports success.
    return true;
}

void NumericLabelForm::WriteTag(std::string& out) const
{
    out += "NumericLabelBase--Error\n";
}

void NumericLabelForm::WriteBody(std::string& out) const
{
    label.WriteText(out);
    // The flag is written as 1 or 0, followed by the colour and the width with ten decimals.
    out += CFormat("  MAINLINE %d  %d %.10f\n", mainLineOn ? 1 : 0, mainLineColour, mainLineWidth);
    out += CFormat("  FONT_INV %d\n", fontInversion ? 1 : 0);
    out += CFormat("  PLOT2D_ONLY %d\n", chromaticityPlanesOnly ? 1 : 0);
    out += "TEMPO  ";
    // The setters and ReadBody keep markType_ and labelType_ within 0..2, so the index stays
    // inside each table.
    out += kMarkWords[static_cast<std::size_t>(markType_)];
    out += "  ";
    out += kLabelWords[static_cast<std::size_t>(labelType_)];
    // %.17g writes enough digits for the transmittance to read back as the same double.
    out += CFormat("\nTRANSMIT %.17g\n", transmittance);
    out += "\nNUML_END\n";
}

bool NumericLabelForm::ReadBody(QoTextFile& file)
{
    DataBlockReader reader(file, "ColorPlotData");
    chromaticityPlanesOnly = false;
    std::string word;
    // Words that match no keyword are skipped, and reading goes on with the next word.
    while (reader.ReadWord(word)) {
        if (word == "NUML_END") {
            return true;
        }
        if (word == "MAINLINE") {
            if (!reader.ReadFlag(mainLineOn) || !reader.ReadColour(mainLineColour) || !reader.ReadReal(mainLineWidth)) {
                return reader.Fail();
            }
        } else if (word == "FONT_INV") {
            if (!reader.ReadFlag(fontInversion)) {
                return reader.Fail();
            }
        } else if (word == "PLOT2D_ONLY") {
            if (!reader.ReadFlag(chromaticityPlanesOnly)) {
                return reader.Fail();
            }
        } else if (word == "STRING_LABEL") {
            if (!label.ReadText(file)) {
                return reader.Fail();
            }
        } else if (word == "TRANSMIT") {
            if (!reader.ReadReal(transmittance)) {
                return reader.Fail();
            }
        } else if (word == "TEMPO") {
            std::string typeWord;
            if (!reader.ReadWord(typeWord)) {
                return reader.Fail();
            }
            const int mark = FindWord(kMarkWords, typeWord);
            // An unknown mark word leaves the type at 0 before the read fails. The label word is
            // only read once the mark word is known.
            markType_ = std::max(mark, 0);
            if (mark < 0 || !reader.ReadWord(typeWord)) {
                return reader.Fail();
            }
            const int labelType = FindWord(kLabelWords, typeWord);
            labelType_ = std::max(labelType, 0);
            if (labelType < 0) {
                return reader.Fail();
            }
        }
    }
    return true;
}

std::unique_ptr<ColorPlotData> NumericLabelForm::Clone() const
{
    auto copy = std::make_unique<NumericLabelForm>();
    // CopyFrom takes the base item's data, and CopyFormSettings then adds the fields of this
    // class.
    copy->CopyFrom(*this);
    copy->CopyFormSettings(*this);
    return copy;
}

const char* NumericLabelForm::GetKindName() const
{
    return "NumericLabelForm";
}

ItemKind NumericLabelForm::GetKind() const
{
    return ItemKind::NumericLabel;
}

void NumericLabelForm::CopyFormSettings(const NumericLabelForm& source)
{
    // Copying from itself is a no-op.
    if (&source == this) {
        return;
    }
    mainLineOn = source.mainLineOn;
    mainLineColour = source.mainLineColour;
    mainLineWidth = source.mainLineWidth;
    markType_ = source.markType_;
    labelType_ = source.labelType_;
    fontInversion = source.fontInversion;
    chromaticityPlanesOnly = source.chromaticityPlanesOnly;
    label.CopySettings(source.label);
}

void NumericLabelForm::SetMarkType(int type)
{
    markType_ = ClampType(type);
}

void NumericLabelForm::SetLabelType(int type)
{
    labelType_ = ClampType(type);
}

bool NumericLabelForm::BeginLocusPreparation(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting)
{
    // The working scale is set before BeginPreparation, so the preparation sees this item's own
    // scale.
    workingScaleType = scaleType;
    if (!BeginPreparation(diagram, nesting)) {
        return false;
    }
    canDrawMarks = false;
    canDrawLines = false;
    canPaintArea = false;
    // An item kept to chromaticity planes is not prepared on any other output scale.
    if (!IsChromaticityPlane(renderer.OutputScaleType()) && chromaticityPlanesOnly) {
        return false;
    }
    return BindDiagram(renderer, diagram);
}

bool NumericLabelForm::LocusDrawable(const GraphBitmap& renderer) const
{
    return plot && (IsChromaticityPlane(renderer.OutputScaleType()) || renderer.Lift());
}

int NumericLabelForm::MarkColour() const
{
    return label.sameColour ? mainLineColour : label.leadColour;
}

void NumericLabelForm::SetUpMarkDrawing(GraphBitmap& renderer)
{
    // Labels drawn in the item's colour take it from sameColourValue, so the main line colour is
    // stored there first.
    label.sameColourValue = mainLineColour;
    Canvas& dc = renderer.CurrentDC();
    const auto colour = static_cast<ColorRef>(MarkColour());
    dc.SetBrush(CanvasBrush{BrushKind::Solid, colour});
    dc.SetPen(CanvasPen{PenKind::Solid, renderer.LineWidthPixels(label.leadWidth), colour, {}});
}

void NumericLabelForm::SetLocusDefaults()
{
    scaleType = 3;
    mainLineOn = true;
    mainLineColour = 0;
    mainLineWidth = GetStandardLineWidth();
    chromaticityPlanesOnly = true;
    label.plot = true;
    label.fontSize = GetStandardFontSize();
    label.fontColour = 0;
    label.leadLine = true;
    label.leadWidth = GetStandardTickWidth();
    label.leadColour = 0;
    // Goes through the setter, so the stored value is clamped like any other type.
    SetMarkType(kPline);
}

void NumericLabelForm::SetUpNumberMark(double tick, double tickDistance)
{
    // Any value other than kNoMark or kCircle, including kPline, gets the lead-line setup.
    switch (markType_) {
    case kNoMark:
        label.box = false;
        label.dot = false;
        label.leadLine = false;
        label.distance = 0.0;
        break;
    case kCircle:
        label.dot = true;
        // The number sits just outside the dot; for example, dotSize 8 gives a distance of 4.
        label.distance = label.dotSize / 2.0;
        label.leadLine = false;
        break;
    default:
        label.box = false;
        label.leadLine = true;
        label.leadStart = 0.0;
        label.leadEnd = tick;
        label.distance = tickDistance;
        break;
    }
}

void NumericLabelForm::WriteListAndBody(std::string& out, const NonlinearGridPoint& list, const char* rowFormat) const
{
    const std::size_t rows = list.Rows();
    out += CFormat(" %d\n", static_cast<int>(rows));
    for (std::size_t i = 0; i < rows; ++i) {
        out += CFormat(rowFormat, list.marks[i], list.steps[i]);
    }
    out += " \n";
    // Calls this class's WriteBody directly, so a derived override that calls WriteListAndBody
    // does not re-enter itself.
    NumericLabelForm::WriteBody(out);
}

bool NumericLabelForm::ReadListAndBody(DataBlockReader& reader, QoTextFile& file, NonlinearGridPoint& list)
{
    int count = 0;
    // The count is checked against 0..kMaxCount before the list is sized and allocated.
    if (!reader.ReadNumber(count) || count < 0 || count > NonlinearGridPoint::kMaxCount) {
        return reader.Fail();
    }
    list.SetCount(count);
    list.Allocate();
    reader.StartRows(2);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        if (!reader.ReadRowNumber(list.marks[i]) || !reader.ReadRowNumber(list.steps[i])) {
            return reader.Fail();
        }
    }
    if (!reader.EndOfCountedRows()) {
        return false;
    }
    // Called directly for the same reason as in WriteListAndBody. The version check runs after the
    // body is read, so it overrides whatever the body set for label.plot.
    const bool ok = NumericLabelForm::ReadBody(file);
    if (reader.Version() < 6) {
        label.plot = true;
    }
    return ok;
}

std::uint8_t NumericLabelForm::LowestFreeBlue(std::initializer_list<int> colours)
{
    BlankNumberSelect levels;
    for (const int colour : colours) {
        // Bits 16–23 hold the blue of a 0x00BBGGRR colour; for example, 0x00FF0000 takes level
        // 255.
        levels.Take((colour >> 16) & 0xFF);
    }
    // A negative answer from LowestFree is returned as 0.
    return static_cast<std::uint8_t>(std::max(levels.LowestFree(), 0));
}

}  // namespace Brisol
