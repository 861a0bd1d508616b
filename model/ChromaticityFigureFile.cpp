// The data file of a diagram: the head with the tag and the version, the property section with the
// settings and the user graph areas, and one record per item.
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/CFormat.h"
#include "core/CharBuffer.h"
#include "core/MessageQuote.h"
#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"
#include "core/SafeFileWriter.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/DataBlockReader.h"
#include "model/DataFileName.h"
#include "model/ItemTagFactory.h"
#include "model/ReadDataVersion.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

constexpr int kFormErrorMessages = 2;

// A real of the frame: "%f" as the file has always held it, or every digit when six decimals
// would change the value.
std::string FrameReal(double value)
{
    std::string text = CFormat("%f", value);
    double back = 0.0;
    if (!QoTextFile::ParseNumber(text, back) || back != value) {
        text = CFormat("%.17g", value);
    }
    return text;
}

// A comment text cannot end the comment it stands in.
std::string CommentText(std::string_view comment)
{
    std::string text;
    text.reserve(comment.size());
    for (std::size_t i = 0; i < comment.size(); ++i) {
        text += comment[i];
        if (comment[i] == '*' && i + 1 < comment.size() && comment[i + 1] == '/') {
            text += ' ';
        }
    }
    return text;
}

bool ReadExactWord(QoTextFile& file, std::string_view word)
{
    return file.NextToken() > 0 && file.Token() == word;
}

}  // namespace

// --- Writing ----------------------------------------------------------------------------------------

void ChromaticityFigure::WriteProperties(std::string& out, const char* comment) const
{
    out += CFormat("Velkora%c\n\n", kDataFileVersionCharacter);
    if (comment != nullptr) {
        out += CFormat("/* %s */\n\n", CommentText(comment).c_str());
    }
    out += "FONT_STYLE\n";
    out += fontStyle.faceName.empty() ? std::string("_") : NameForLine(fontStyle.faceName);
    out += '\n';
    out += CFormat("\t%d\t%d\t%s\n\n", fontStyle.bold ? 1 : 0, fontStyle.italic ? 1 : 0,
                   FrameReal(fontStyle.sizeRatio).c_str());
    out += CFormat("GRID1\t%d\n", mainGrid ? 1 : 0);
    out += CFormat("GRID2\t%d\n", subGrid ? 1 : 0);
    out += CFormat("AXIS_SIZE\t%d\n", elementSize);
    out += CFormat("FINE_GRID\t%s\n", FrameReal(fineGridStep).c_str());
    out += CFormat("GRIDWMAG\t%d\n", gridWidthFactor);
    out += CFormat("DEFAULT_LUMINANCE\t%s\n", FrameReal(defaultLuminance).c_str());
    out += "DEFAULT_S_DG\n";
    (areas.empty() ? ChromaDiagramProperty() : areas.back().background).WriteText(out);
    style.WriteText(out);
    out += "\n\n";
    // User areas from the last to the first: each read inserts in front, which restores the order.
    for (int i = AreaCount() - 4; i >= 0; --i) {
        areas[static_cast<std::size_t>(i)].WriteText(out);
    }
    out += CFormat("\nCUR_SCALE_INDEX\t%d\n", currentArea);
    out += "\n\tEND_PSEC\n";
}

void ChromaticityFigure::WriteText(std::string& out, const char* comment) const
{
    WriteProperties(out, comment);
    out += CFormat("\n\nDATA_NUMBER\t%d\n", static_cast<int>(items.size()));
    out += "COLOR_DATA\n";
    for (const auto& item : items) {
        out += "\n\nPLOT\n";
        item->WriteTag(out);
        out += CFormat("\t%d\n", item->plot ? 1 : 0);
        out += CFormat("STATIC_ID  %d\n", item->staticId);
        out += "NAME ";
        out += NameForLine(item->name);
        out += '\n';
        item->WriteBody(out);
    }
}

bool ChromaticityFigure::SaveText(const std::string& path, const char* comment, bool keepBackup,
                                  std::string* failure) const
{
    SafeFileWriter writer;
    std::string text;
    WriteText(text, comment);
    if (writer.Open(path, keepBackup ? SafeFileWriter::Backup::Keep : SafeFileWriter::Backup::None) &&
        writer.Write(text) && writer.Commit()) {
        return true;
    }
    if (failure != nullptr) {
        *failure = writer.Error();
    }
    return false;
}

// --- Reading ----------------------------------------------------------------------------------------

namespace {

// Where a load stopped, in one line safe for a terminal: the token last read, quoted, and its line,
// followed by what the reader noted about the cause.
std::string BadValueText(const QoTextFile& file)
{
    std::string text = CFormat("Bad value %s at line %d", QuoteForMessage(file.Token()).c_str(), file.TokenLine());
    if (!file.FailureNote().empty()) {
        text += "; " + file.FailureNote();
    }
    return text;
}

// A GSCALE block read into a new area, made as an insertion in front of the areas read before
// makes it: a copy of the area read last (the x,y defaults for the first one), whose left and
// bottom extra space is 1 while fewer than four areas were read; its name is the block's. The
// areas are collected in file order, so that each costs its own reading only.
bool ReadGraphArea(QoTextFile& file, std::vector<PlotScaleAndArea>& read)
{
    PlotScaleAndArea area;
    if (read.empty()) {
        area.SetScaleDefaults(kScaleXy);
        area.commentMode = 1;
    } else {
        area = read.back();
        if (read.size() <= 3) {
            area.extraSpace[PlotScaleAndArea::kLeft] = 1.0;
            area.extraSpace[PlotScaleAndArea::kBottom] = 1.0;
        }
    }
    read.push_back(std::move(area));
    return read.back().ReadText(file);
}

}  // namespace

bool ChromaticityFigure::LoadText(const std::string& path, bool quiet, std::string* failure)
{
    std::string why;
    QoTextFile file(path);
    bool loaded = file.IsOpen();
    if (!loaded) {
        why = file.OpenError();
        if (!quiet) {
            ShowMessageBox((file.OpenErrorIsMissing() ? LoadResString(102) : why) + ": " + EscapeForMessage(path));
        }
    } else {
        ClearReadError();
        ChromaticityFigure read;
        // A file without DEFAULT_LUMINANCE keeps the value this diagram had (a caller that sets -1
        // learns whether the file gave one).
        read.defaultLuminance = defaultLuminance;
        loaded = read.ReadFile(file, quiet, why);
        if (loaded) {
            TakeLoaded(read);
        }
    }
    if (failure != nullptr) {
        *failure = loaded ? std::string() : why;
    }
    return loaded;
}

bool ChromaticityFigure::ReadFile(QoTextFile& file, bool quiet, std::string& failure)
{
    // A failure's message is shown unless the load is quiet, and kept as its reason.
    const auto fail = [quiet, &failure](std::string message) {
        if (!quiet) {
            ShowMessageBox(message);
        }
        failure = std::move(message);
        return false;
    };
    if (!file.FindHeaderTag()) {
        return fail("This is not a Velkora-data.");
    }
    const int version = ReadDataVersion(file);
    DataVersion.Set(version);
    if (version == -1) {
        return fail("Data Version Error ");
    }
    if (version > kDataFileVersion) {
        const std::string newer = CFormat("Data version error  \uFF1A Ver.%d", version);
        // A quiet load asks nothing, so a newer file is not read.
        if (quiet) {
            failure = newer;
            return false;
        }
        ShowMessageBox(newer);
        if (AskOkCancel(LoadResString(202), {}, MessageIcon::Question) != MessageAnswer::Ok) {
            failure = newer;
            return false;
        }
    }
    FreeItems();
    areas.clear();
    currentArea = -1;
    // The reset leaves the default luminance the caller gave: a file without DEFAULT_LUMINANCE
    // keeps it (the document gives -1 to learn that the file named none).
    const double givenLuminance = defaultLuminance;
    init();
    defaultLuminance = givenLuminance;
    DataBlockReader reader(file, "ChromaticityFig");
    if (!ReadProperties(file, quiet, failure)) {
        return false;
    }
    if (!ReadItems(file)) {
        fail(BadValueText(file));
        return reader.Fail();
    }
    if (currentArea < 0 || currentArea >= AreaCount()) {
        currentArea = 0;
    }
    if (!quiet && file.ErrorCount() > 0) {
        ShowMessageBox(CFormat("Load OK. but Get Error \uFF1A%d", file.ErrorCount()));
    }
    return true;
}

bool ChromaticityFigure::ReadProperties(QoTextFile& file, bool quiet, std::string& failure)
{
    DataBlockReader reader(file, "ChromaticityFig");
    ChromaDiagramProperty defaultBackground;
    elementSize = 1;  // a file without AXIS_SIZE
    int currentIndex = -1;
    int unknownWords = 0;
    std::vector<PlotScaleAndArea> userAreas;  // in file order, the reverse of the list's
    bool ok = true;
    while (ok && file.NextToken() > 0) {
        const std::string word = file.Token();
        if (word == "END_PSEC") {
            break;
        }
        if (word == "FONT_STYLE") {
            int bold = 0;
            int italic = 0;
            ok = file.ReadLine(fontStyle.faceName, kMaxNameBytes, false) && reader.ReadNumber(bold) &&
                 reader.ReadNumber(italic);
            fontStyle.bold = bold != 0;
            fontStyle.italic = italic != 0;
            fontStyle.sizeRatio = 1.0;
            if (ok && reader.Version() >= 16) {
                ok = reader.ReadReal(fontStyle.sizeRatio);
            }
        } else if (word == "GRID1") {
            ok = reader.ReadFlag(mainGrid);
        } else if (word == "GRID2") {
            ok = reader.ReadFlag(subGrid);
        } else if (word == "AXIS_SIZE") {
            ok = reader.ReadNumber(elementSize);
        } else if (word == "FINE_GRID") {
            ok = reader.ReadReal(fineGridStep);
        } else if (word == "GRIDWMAG") {
            int ignored = 0;
            ok = reader.ReadNumber(ignored);
        } else if (word == "DEFAULT_LUMINANCE") {
            ok = reader.ReadReal(defaultLuminance);
        } else if (word == "DEFAULT_S_DG") {
            ok = defaultBackground.ReadText(file);
        } else if (word == "GSCALE") {
            ok = ReadGraphArea(file, userAreas);
        } else if (word == "GRAPH_STYLE") {
            ok = style.ReadText(file);
        } else if (word == "CUR_SCALE_INDEX") {
            ok = reader.ReadNumber(currentIndex);
        } else if (++unknownWords <= kFormErrorMessages && !quiet) {
            ShowMessageBox("FORM Error " + QuoteForMessage(word));
        }
    }
    if (!ok) {
        reader.Fail();
        failure = BadValueText(file);
        if (!quiet) {
            ShowMessageBox(failure);
        }
        return false;
    }
    // The list holds them from the last read to the first, turned in place (no second list).
    std::reverse(userAreas.begin(), userAreas.end());
    areas = std::move(userAreas);
    if (!areas.empty()) {
        currentArea = 0;
    }
    BuildDefaultGraphAreas();
    for (auto area = areas.end() - 3; area != areas.end(); ++area) {
        area->background.CopyFrom(defaultBackground);
    }
    if (currentIndex >= 0 && currentIndex < AreaCount()) {
        currentArea = currentIndex;
    }
    return true;
}

bool ChromaticityFigure::ReadItems(QoTextFile& file)
{
    DataBlockReader reader(file, "ChromaticityFig");
    int declared = 0;
    if (!ReadExactWord(file, "DATA_NUMBER") || !file.ReadInt(declared) || !ReadExactWord(file, "COLOR_DATA")) {
        return false;
    }
    for (int i = 0;; ++i) {
        if (!ReadExactWord(file, "PLOT")) {
            TouchItems();
            return i == declared;
        }
        if (i >= declared) {
            return false;
        }
        std::string tag;
        if (!reader.ReadWord(tag)) {
            return false;
        }
        std::unique_ptr<ColorPlotData> created = CreateItemForTag(tag);
        if (!created) {
            return false;
        }
        ColorPlotData& item = *created;
        // Appended without touching the items before it (they are all new): a load costs what it
        // reads. The items are touched once when the list is complete.
        items.push_back(std::move(created));
        item.orderIndex = i;
        if (!reader.ReadFlag(item.plot) || !ReadExactWord(file, "STATIC_ID") || !reader.ReadNumber(item.staticId) ||
            !ReadExactWord(file, "NAME")) {
            return false;
        }
        // The name is the rest of the NAME line, which may be empty.
        item.name.clear();
        const char end = file.TokenEnd();
        if (end != '\n' && end != '\r' && !file.ReadLine(item.name, kMaxNameBytes, true)) {
            return false;
        }
        if (!item.ReadBody(file)) {
            return false;
        }
    }
}

void ChromaticityFigure::TakeLoaded(ChromaticityFigure& loaded)
{
    modified = loaded.modified;
    geometryStale = loaded.geometryStale;
    items = std::move(loaded.items);
    fontStyle = loaded.fontStyle;
    mainGrid = loaded.mainGrid;
    subGrid = loaded.subGrid;
    fineGridStep = loaded.fineGridStep;
    elementSize = loaded.elementSize;
    gridWidthFactor = loaded.gridWidthFactor;
    defaultLuminance = loaded.defaultLuminance;
    significantDigits = loaded.significantDigits;
    style.CopyFrom(loaded.style);
    areas = std::move(loaded.areas);
    currentArea = loaded.currentArea;
}

}  // namespace Brisol
