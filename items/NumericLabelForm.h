#pragma once
// The base of the two locus items: a curve of the chromaticity plane (the main line) with marks and
// numbers along it. It holds what both loci share: the main line, how marks and numbers are drawn
// (with the item's label settings), whether the item is drawn on chromaticity planes only, and the
// numbered-line body that ends both locus blocks in the data file.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/ColorPlotData.h"

namespace Brisol {

class DataBlockReader;
class NonlinearGridPoint;

class NumericLabelForm : public ColorPlotData {
public:
    // What is drawn at each numbered position.
    enum MarkType : int { kNoMark = 0, kCircle = 1, kPline = 2 };
    // Orientation of the numbers.
    enum LabelType : int { kNoLabel = 0, kFitLine = 1, kLandscape = 2 };

    NumericLabelForm() = default;

    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override;
    void WriteTag(std::string& out) const override;
    // The numbered-line body: label block, main line, font inversion, planes-only flag, the TEMPO
    // line with the mark and label words, the transmittance and NUML_END.
    void WriteBody(std::string& out) const override;
    // Reads the body up to NUML_END; the end of the text before it (or no word at all) is success.
    // A body without PLOT2D_ONLY reads with chromaticity-planes-only off.
    bool ReadBody(QoTextFile& file) override;
    std::unique_ptr<ColorPlotData> Clone() const override;
    const char* GetKindName() const override;
    ItemKind GetKind() const override;

    // The sizes a locus kind chooses (the base answers 0): the label's font size, the lead-line
    // width that marks are drawn with, the pline mark's length factor and the main line width.
    virtual double GetStandardFontSize() const { return 0.0; }
    virtual double GetStandardTickWidth() const { return 0.0; }
    virtual double GetStandardTickLength() const { return 0.0; }
    virtual double GetStandardLineWidth() const { return 0.0; }

    // Copies the main line, mark and label types, font inversion, the planes-only flag and every
    // label setting.
    void CopyFormSettings(const NumericLabelForm& source);

    // Types outside their lists are clamped into them, so that the body always names a word the
    // reader knows.
    void SetMarkType(int type);
    int GetMarkType() const { return markType_; }
    void SetLabelType(int type);
    int GetLabelType() const { return labelType_; }

    bool mainLineOn = true;
    double mainLineWidth = 10.0;  // style units (a quarter pixel at line scale 1)
    int mainLineColour = 0;       // 0x00BBGGRR, always drawn solid
    bool chromaticityPlanesOnly = true;
    bool fontInversion = false;   // the label's DIRECT flag when the numbers are drawn

protected:
    // The start of a locus preparation: number format, error text, the nesting limit, can-draw
    // flags cleared, then, when the current scale is a chromaticity plane or the item is not kept
    // to them, the bond to the diagram. False when the item is not to be prepared.
    bool BeginLocusPreparation(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting);
    // Whether the item is shown and the renderer's scale lets a locus draw: a chromaticity plane,
    // or any area while the renderer's lift switch is on.
    bool LocusDrawable(const GraphBitmap& renderer) const;
    // The colour of the marks: the main line colour when the label takes the item's colour, else
    // the label's lead-line colour.
    int MarkColour() const;
    // Prepares the label for numbering: the main line colour as its own colour, brush and solid pen
    // of the mark colour with the lead-line width on the current canvas.
    void SetUpMarkDrawing(GraphBitmap& renderer);
    // The defaults both loci share: on CIE 1931 x,y, the main line on, black and of the standard
    // width, kept to chromaticity planes, the numbers shown in black at the standard font size with
    // black lead lines of the standard tick width, marks of type pline.
    void SetLocusDefaults();
    // Sets the label's mark at a numbered position by the mark type: none (the number at the
    // point), a dot of the label's dot size with the number half that size away, or a lead line of
    // length `tick` with the number `tickDistance` away. The dot flag stays as it is with a lead line.
    void SetUpNumberMark(double tick, double tickDistance);
    // The end of a locus body: the count and rows of `list` (each row written by `rowFormat` from
    // the mark and the step), a blank line and the numbered-line body.
    void WriteListAndBody(std::string& out, const NonlinearGridPoint& list, const char* rowFormat) const;
    // Reads what WriteListAndBody writes. A body of a file before version 6 shows the numbers.
    bool ReadListAndBody(DataBlockReader& reader, QoTextFile& file, NonlinearGridPoint& list);
    // The lowest blue level that none of `colours` (0x00BBGGRR) has.
    static std::uint8_t LowestFreeBlue(std::initializer_list<int> colours);

private:
    int markType_ = kPline;
    int labelType_ = kNoLabel;
};

}  // namespace Brisol
