// The preparation and the source settings that both Data Transformation items share.
#include "items/ExtendPlotItem.h"

#include "render/GraphBitmap.h"

namespace Brisol {

template <class Drawn>
bool ExtendPlotItem<Drawn>::Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force)
{
    // Answers false before anything else when BeginPreparation refuses, such as past the nesting
    // limit.
    if (!this->BeginPreparation(diagram, nesting)) {
        return false;
    }
    // The drawn kind is prepared one nesting level deeper than this item.
    ++nesting;
    if (renderer.LegendSampleMode()) {
        TakeSourceValues(diagram);
        this->scaleType = this->workingScaleType = kScaleXy;
        return Drawn::Prepare(renderer, diagram, nesting, force);
    }
    if (!TransformSource(renderer, diagram, nesting)) {
        // A failed transformation turns off marks, lines and area, so nothing is drawn from the
        // item's inputs.
        this->canDrawMarks = this->canDrawLines = this->canPaintArea = false;
        return false;
    }
    return Drawn::Prepare(renderer, diagram, nesting, force);
}

template <class Drawn>
void ExtendPlotItem<Drawn>::WriteBody(std::string& out) const
{
    WriteText(out);
    PointChromaData::WriteBody(out);
}

template <class Drawn>
bool ExtendPlotItem<Drawn>::ReadBody(QoTextFile& file)
{
    // The kind's block must be read before the point body, and a failure there skips the body.
    return ReadText(file) && PointChromaData::ReadBody(file);
}

template <class Drawn>
void ExtendPlotItem<Drawn>::CopySourceSettings(const ExtendPlotItem& source)
{
    sourceId = source.sourceId;
    sourceWhite = source.sourceWhite;
    targetWhite = source.targetWhite;
    whiteForm = source.whiteForm;
}

template <class Drawn>
void ExtendPlotItem<Drawn>::ResetSourceSettings()
{
    sourceId = -1;
    whiteForm = WhiteForm::Chromaticity;
    sourceWhite = {};
    targetWhite = {};
}

// Explicit instantiations for the two drawn kinds, matching the extern template declarations in
// the header.
template class ExtendPlotItem<RGBW_PlotData>;
template class ExtendPlotItem<Multipoint_PlotData>;

}  // namespace Brisol
