/*
 * Runs the batch summary job. It loads the data file, selects the requested graph area and loads
 * the colour matching functions for its observer field, then finds the item by static id. Next it
 * sets up a standalone renderer as that area would and builds the summary text with the stored
 * summary options, writing it to the text path. Every failure goes through Fail, which shows a
 * reason prefixed with the job's name and answers exit code 1.
 */
#include "app/ItemSummaryJob.h"

#include <string>

#include "app/SummaryCsv.h"
#include "core/CFormat.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ProgramVersion.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/SummaryOptions.h"
#include "model/SummaryTextOptions.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

int Fail(const std::string& reason)
{
    ShowMessageBox("DT_TEXT_ST: " + reason);
    return 1;
}

// The renderer as the current graph area sets it up for the items it prepares.
void BindRendererToArea(GraphBitmap& renderer, const PlotScaleAndArea& area)
{
    renderer.SetScaleType(area.scaleType);
    renderer.SetOutputScaleType(area.scaleType);
    renderer.SetPolar(area.scaleType == kScaleLab && area.polarPlot);
    renderer.SetAreaGainMethod(area.relativeBase.gainMethod);
    // As a render sets it: a CIELAB area without a lightness rule lifts no chromaticity to 3-D.
    renderer.SetLift(!(area.scaleType == kScaleLab && area.relativeBase.gainMethod == 0));
}

}  // namespace

int RunItemSummaryJob(const CommandLine& line)
{
    ChromaticityFigure diagram;
    if (!diagram.LoadText(line.dataPath, false)) {
        ShowMessageBox(LoadResString(101) + "\n  \n  File : " + line.dataPath);
        // A load failure shows two messages: string 101 with the path, then the job's own reason.
        return Fail("the data file could not be loaded: " + line.dataPath);
    }
    const int count = diagram.AreaCount();
    if (line.areaNumber < 1 || line.areaNumber > count) {
        return Fail(CFormat("the graph area number %d is not between 1 and %d", line.areaNumber, count));
    }
    // Areas are counted from the end: with 3 areas, number 1 selects index 2 and number 3 selects
    // index 0.
    diagram.currentArea = count - line.areaNumber;
    diagram.summaryMode = 1;
    const PlotScaleAndArea& area = diagram.areas[static_cast<std::size_t>(diagram.currentArea)];
    LoadColorMatchingFunctions(area.background.observerField != 2, area.background.observerField);

    if (line.itemId < 0) {
        return Fail("no item id was given");
    }
    int index = -1;
    // A linear search in which the first item carrying the static id wins.
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        if (diagram.items[i]->staticId == line.itemId) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        return Fail(CFormat("the data file has no item with the static id %d", line.itemId));
    }

    GraphBitmap renderer;
    BindRendererToArea(renderer, area);
    SummaryOptions summary;
    summary.Load(CurrentSettingsStore());
    // The diagram's significant digits come from the same stored options that fill the text
    // options.
    diagram.significantDigits = summary.digits;
    SummaryTextOptions options;
    summary.ApplyTo(options);
    options.title = ProgramVersionText();
    options.fileLine = "File :\t" + line.dataPath;
    options.itemIndex = index;
    std::string text;
    if (!diagram.MakeSummaryText(renderer, text, options)) {
        return Fail("the summary could not be made");
    }
    if (!WriteSummaryFile(line.textPath, text)) {
        return Fail("the summary could not be written to " + line.textPath);
    }
    return 0;
}

}  // namespace Brisol
