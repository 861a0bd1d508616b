#pragma once
// The diagram style: colours of the graph area and around it, frame, fringe and axes, text sizes
// and colours, the space around the default areas' chart, the legend layout, the grid lines of the
// default areas, the clip level of item drawing and the legend's shadow. Written as the
// GRAPH_STYLE block of the data file.
#include <string>

#include "model/LineStyle.h"

namespace Brisol {

class QoTextFile;

// Direction of the legend's shadow; data-file words "NON", "LT", "RT", "LB", "RB".
enum class LegendShadow : int { None = 0, LeftTop = 1, RightTop = 2, LeftBottom = 3, RightBottom = 4 };

class GraphViewProperty {
public:
    GraphViewProperty() = default;
    GraphViewProperty(const GraphViewProperty&) = default;
    GraphViewProperty& operator=(const GraphViewProperty&) = default;
    virtual ~GraphViewProperty() = default;

    // Copies every field, colours included.
    void CopyFrom(const GraphViewProperty& source);

    // Appends the block from "GRAPH_STYLE" to "GRAPH_STYLE_END".
    void WriteText(std::string& out) const;
    // Reads the block after the word GRAPH_STYLE up to and including GRAPH_STYLE_END. Frame and the
    // origin axes start on, the clip level at 1 and the fringe margin off; every other field the
    // block does not mention keeps its value. The end of the data, or a word too long to be a keyword, ends the
    // block successfully; any other unknown word fails it.
    bool ReadText(QoTextFile& file);

    // CLIP_AREA, bit 0 of its units digit. The renderer copies the frame onto the picture and draws
    // the titles when it is on.
    bool framePlot = true;
    // CLIP_AREA, bit 1 of its units digit ("Axis Plot" on the style page): the lines through the
    // origin and their letters.
    bool originAxesPlot = true;
    // CLIP_AREA, tens digit: clip level 0 to 3 of item drawing (the renderer's clip mode).
    int clipLevel = 2;
    // FRINGE, third value ("Fringe Plot" on the style page): the fringe margin around the graph box.
    bool fringeMarginPlot = false;

    bool legendFringe = true;
    bool legendLineOverMark = true;
    bool legendReverseOrder = false;
    double legendSpacing = 0.3;
    double legendItemHeight = 0.68;
    double legendSymbolWidth = 1.0;
    int legendBackgroundColour = 0xFFFFFF;
    bool legendBackgroundAsGraph = true;

    int graphAreaColour = 0xF0F0F0;  // colours are 0x00BBGGRR
    int outsideColour = 0xFFFFFF;
    int axisColour = 0;
    double axisWidth = 4.0;
    int xAxisTextColour = 0;
    double xAxisNumberSize = 15.0;
    double spaceLeft = 1.0;
    double spaceRight = 1.0;
    double xAxisLabelSize = 24.0;
    int yAxisTextColour = 0;
    double yAxisNumberSize = 15.0;
    double spaceBottom = 1.0;
    double spaceTop = 1.0;
    double yAxisLabelSize = 24.0;
    int legendTextColour = 0;
    double legendTextSize = 15.0;
    int notesColour = 0;
    double notesSize = 15.0;
    int mainGridColour = 0;
    double mainGridWidth = 2.0;
    LineStyleCode mainGridStyle = kLineSolid;
    int subGridColour = 0;
    double subGridWidth = 1.0;
    LineStyleCode subGridStyle = kLineDash;
    int frameColour = 0;
    double frameWidth = 7.0;
    int fringeColour = 0;
    double fringeWidth = 2.0;
    LegendShadow shadow = LegendShadow::RightBottom;
};

}  // namespace Brisol
