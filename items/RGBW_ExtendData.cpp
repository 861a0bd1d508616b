// The RGBW Data Transformation item: source, source white, chromatic adaptation, black-point
// correction and preparation.
#include <algorithm>
#include <new>

#include "core/CFormat.h"
#include "items/ExtendPlotItem.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

// The three components are copied in their order: first, second, third.
Tristimulus AsTristimulus(const ColorTriple& v)
{
    return {v.first, v.second, v.third};
}

}  // namespace

RGBW_ExtendData::RGBW_ExtendData() = default;

RGBW_ExtendData::~RGBW_ExtendData() = default;

const char* RGBW_ExtendData::GetKindName() const
{
    return "RGBW_Extend";
}

ItemKind RGBW_ExtendData::GetKind() const
{
    return ItemKind::RgbwExtend;
}

std::unique_ptr<ColorPlotData> RGBW_ExtendData::Clone() const
{
    // The nothrow allocation returns an empty pointer on failure instead of throwing, and the copy
    // step is then skipped.
    auto copy = std::unique_ptr<RGBW_ExtendData>(new (std::nothrow) RGBW_ExtendData());
    if (copy) {
        copy->CopyFrom(*this);
    }
    return copy;
}

void RGBW_ExtendData::CopyFrom(const RGBW_ExtendData& source)
{
    // Copying onto itself is a no-op.
    if (&source == this) {
        return;
    }
    RGBW_PlotData::CopyFrom(source);
    CopySourceSettings(source);
    adaptationOn = source.adaptationOn;
    whiteFromSource = source.whiteFromSource;
    blackCorrectionOn = source.blackCorrectionOn;
    blackXyz = source.blackXyz;
    blackMode = source.blackMode;
    // A copy gives its black as tristimulus values.
    blackValueForm = BlackValueForm::BLACK_VAL_XYZ;
    blackRgb = {};
}

void RGBW_ExtendData::SetDefaults()
{
    RGBW_PlotData::SetDefaults();
    // The black settings stay as they are.
    ResetSourceSettings();
    // The defaults take the white from this item's own sourceWhite rather than from the source
    // item, with adaptation switched on.
    adaptationOn = true;
    whiteFromSource = false;
}

void RGBW_ExtendData::ClearTransformedInputs()
{
    // Clears every transformed input. It is called when the source cannot be found or prepared,
    // and when adaptation fails.
    pairs = {};
    triples = {};
    whiteSum = false;
}

RGBW_PlotData* RGBW_ExtendData::FindSourceItem(const ChromaticityFigure& diagram)
{
    // Both failures leave a message in errorText for the summary and return null.
    ColorPlotData* item = diagram.FindItemById(sourceId);
    if (item == nullptr) {
        errorText = CFormat("there is no data object ID= %d", sourceId);
        return nullptr;
    }
    const ItemKind kind = item->GetKind();
    if (kind != ItemKind::Rgbw && kind != ItemKind::RgbwExtend) {
        errorText = "data object is not RGBW";
        return nullptr;
    }
    // The static cast rests on the kind check just above: only the Rgbw and RgbwExtend kinds reach
    // it.
    return static_cast<RGBW_PlotData*>(item);
}

RGBW_PlotData* RGBW_ExtendData::PrepareSource(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting)
{
    RGBW_PlotData* source = FindSourceItem(diagram);
    if (source == nullptr) {
        ClearTransformedInputs();
        return nullptr;
    }
    // The source is prepared with the rebuild flag at the caller's nesting level. On failure, this
    // item's inputs are cleared as well.
    if (!source->Prepare(renderer, diagram, nesting, true)) {
        ClearTransformedInputs();
        errorText = CFormat("initialize erro in ID= %d", sourceId);
        return nullptr;
    }
    return source;
}

Tristimulus RGBW_ExtendData::GetSourceWhite(RGBW_PlotData* source, bool& failed)
{
    // `failed` stays true unless the fixed-white path returns, or the Bradford matrix is built at
    // the end. A null source returns zeros with `failed` set.
    failed = true;
    if (source == nullptr) {
        return {};
    }
    if (!whiteFromSource) {
        failed = false;
        // A fixed white is returned without building the adaptation matrix.
        // ApplyChromaticAdaptation builds the matrix itself afterwards.
        return sourceWhite;
    }
    ColorTriple r, g, b, w, k;
    source->ComputePrimariesXYZ(r, g, b, w, k);
    const bool sourceHasWhite = source->present[kWhite];
    Tristimulus white{};
    // The tristimulus form takes the source's white XYZ as it is, so the source must have a white
    // point.
    if (whiteForm == WhiteForm::Tristimulus) {
        if (!sourceHasWhite) {
            return {};
        }
        white = AsTristimulus(w);
    } else {
        LoadInputs();
        ColorTriple own{};
        // When this item's own working scale is xy, uv or u'v', its white input is converted to xy
        // and used if both coordinates are positive. Example: x 0.3127 and y 0.329 give z 0.3583.
        const bool ownPairs = workingScaleType == kScaleXy || workingScaleType == kScaleUv ||
                              workingScaleType == kScaleUvPrime;
        if (ownPairs) {
            engine.SelectConverter(workingScaleType, kScaleXy);
            own = engine.Convert(working[kWhite].first, working[kWhite].second, working[kWhite].third);
        }
        if (ownPairs && own.first > 0.0 && own.second > 0.0) {
            white = {own.first, own.second, 1.0 - own.first - own.second};
        } else {
            if (!sourceHasWhite) {
                return {};
            }
            // Otherwise the source white XYZ is normalised. Example: (95, 100, 108) has sum 303,
            // which gives x ≈ 0.3135, y ≈ 0.3300, z ≈ 0.3564.
            const double sum = w.first + w.second + w.third;
            // The negated test also rejects a NaN sum.
            if (!(sum > 0.0)) {
                errorText = CFormat("white is 0 in ID= %d", sourceId);
                return {};
            }
            const double x = w.first / sum;
            const double y = w.second / sum;
            white = {x, y, 1.0 - x - y};
        }
    }
    failed = !BuildBradfordMatrix(white, targetWhite, whiteForm);
    return white;
}

bool RGBW_ExtendData::ApplyChromaticAdaptation(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting)
{
    RGBW_PlotData* source = PrepareSource(renderer, diagram, nesting);
    if (source == nullptr) {
        return false;
    }
    bool failed = false;
    const Tristimulus white = GetSourceWhite(source, failed);
    // Building the matrix here also covers the fixed-white path, where GetSourceWhite returns no
    // matrix.
    if (failed || !BuildBradfordMatrix(white, targetWhite, whiteForm)) {
        ClearTransformedInputs();
        return false;
    }
    ColorTriple values[kPointCount];
    source->ComputePrimariesXYZ(values[kRed], values[kGreen], values[kBlue], values[kWhite], values[kBlack]);
    // Every point the source has, the black too, is taken through A; one it lacks becomes 0.
    for (std::size_t i = 0; i < kPointCount; ++i) {
        triples[i] = {};
        if (source->present[i]) {
            triples[i] = values[i];
            TransformByAdaptation(triples[i]);
        }
    }
    // whiteSum follows the source only when the adaptation succeeded.
    whiteSum = source->whiteSum;
    return true;
}

bool RGBW_ExtendData::ApplyBlackCorrection(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting)
{
    RGBW_PlotData* source = PrepareSource(renderer, diagram, nesting);
    if (source == nullptr) {
        return false;
    }
    // Only an XYZ black is accepted. An RGB black stops with an error message, and the triples are
    // left unchanged.
    if (blackValueForm == BlackValueForm::BLACK_VAL_RGB) {
        errorText = "not support RGB sig offset";
        return false;
    }
    RgbwPrimaries primaries;
    ColorTriple sourceBlack;
    source->ComputePrimariesXYZ(primaries.red, primaries.green, primaries.blue, primaries.white, sourceBlack);
    RgbwPrimaries corrected;
    // On failure, CorrectPrimariesForBlack writes errorText, and the triples keep their previous
    // values.
    if (!CorrectPrimariesForBlack(blackMode, primaries, blackXyz, corrected, errorText)) {
        return false;
    }
    triples[kRed] = corrected.red;
    triples[kGreen] = corrected.green;
    triples[kBlue] = corrected.blue;
    triples[kWhite] = corrected.white;
    // The black slot takes the configured black XYZ, not the black computed from the source.
    triples[kBlack] = blackXyz;
    return true;
}

bool RGBW_ExtendData::ApplyTransformation(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting)
{
    // Both scale types become XYZ before the checks, so the item is left in XYZ even when nothing
    // is applied. Having neither option on returns false without an error message.
    scaleType = workingScaleType = kScaleXyz;
    if (blackCorrectionOn && adaptationOn) {
        errorText = "both  blackShift, chromaAdaption ";
        return false;
    }
    if (blackCorrectionOn) {
        return ApplyBlackCorrection(renderer, diagram, nesting);
    }
    if (adaptationOn) {
        return ApplyChromaticAdaptation(renderer, diagram, nesting);
    }
    return false;
}

bool RGBW_ExtendData::TransformSource(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting)
{
    return ApplyTransformation(renderer, diagram, nesting);
}

void RGBW_ExtendData::TakeSourceValues(ChromaticityFigure& diagram)
{
    ColorPlotData* item = diagram.FindItemById(sourceId);
    const bool rgbwSource =
        item != nullptr && (item->GetKind() == ItemKind::Rgbw || item->GetKind() == ItemKind::RgbwExtend);
    if (rgbwSource) {
        const auto& source = static_cast<const RGBW_PlotData&>(*item);
        // Only the first kBlack pair entries are copied, while all triples are copied. The source
        // is not prepared here. A missing source, or one that is not RGBW, clears the inputs and
        // sets no error message.
        std::copy_n(source.pairs.begin(), kBlack, pairs.begin());
        triples = source.triples;
    } else {
        ClearTransformedInputs();
    }
}

}  // namespace Brisol
