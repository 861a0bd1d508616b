/*
 * Moves plain text between the clipboard port and the program, and cuts it into numbers or into a
 * table. For numbers, NumbersToPaste reads the clipboard through ReadClipboardNumbers, which hands
 * the text to ReadNumbersFromText. A result that RefusePaste takes, or one with no value, yields
 * nothing. After a paste, SayNumbersTaken reports from that same PastedNumbers what was left over
 * or lacking. For a table, ReadClipboardTable feeds ReadTableFromText, which reads line by line
 * into an S2d_fmap and gathers findings on the way, while TableToText writes a table back as text.
 */
#include "core/ClipboardText.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/QoTextFile.h"
#include "core/S2d_fmap.h"
#include "core/SelectNumberList.h"
#include "core/TextConvert.h"
#include "core/commDataContainerList.h"
#include "platform/ClipboardPort.h"
#include "platform/UserPrompt.h"

namespace Brisol {

std::optional<std::string> GetClipboardText()
{
    return CurrentClipboardPort().GetText();
}

bool SetClipboardText(std::string_view text)
{
    // An empty text returns false before the port is asked, so the clipboard's content stays as it
    // was.
    if (text.empty()) {
        return false;
    }
    return CurrentClipboardPort().SetText(text);
}

PastedNumbers ReadNumbersFromText(std::string_view text)
{
    PastedNumbers read;
    // The raw text is checked before any folding; a refusal returns with no values, lines or stop.
    read.refusal = FindNonText(text);
    if (read.refusal) {
        return read;
    }
    // Folding first lets full-width digits and separators read like their ASCII forms.
    QoTextFile reader(FullWidthToAscii(text), QoTextFile::kMemoryText);
    double value = 0.0;
    while (reader.NextToken() > 0) {
        const NumberCell cell = ReadNumberCell(reader.Token(), value);
        // A refused cell drops every value already read: values and lines are cleared, so a
        // refused result carries only the refusal.
        if (cell == NumberCell::Refused) {
            read.refusal = PasteRefusal{PasteRefusal::Cause::NotFinite, reader.Token(), reader.TokenLine()};
            read.values.clear();
            read.lines.clear();
            break;
        }
        // The first word ends the reading. The remaining tokens are only counted when they read as
        // numbers, and refused ones are neither counted nor refused here. Example: "1 2 x 3 4"
        // gives values {1, 2}, stop "x" and afterStop 2.
        if (cell == NumberCell::Word) {
            read.stop = PasteWord{reader.Token(), reader.TokenLine()};
            while (reader.NextToken() > 0) {
                read.afterStop += ReadNumberCell(reader.Token(), value) == NumberCell::Number ? 1 : 0;
            }
            break;
        }
        // values and lines grow together, so index i of each describes the same number.
        read.values.push_back(value);
        read.lines.push_back(reader.TokenLine());
    }
    return read;
}

PastedNumbers ReadClipboardNumbers()
{
    const std::optional<std::string> text = GetClipboardText();
    // Without clipboard text the result is empty, with no refusal and no stop, and NumbersToPaste
    // then treats it as holding no number.
    return text ? ReadNumbersFromText(*text) : PastedNumbers();
}

std::optional<PastedNumbers> NumbersToPaste()
{
    PastedNumbers read = ReadClipboardNumbers();
    // The refusal is tested before emptiness, because a refused result also has no values.
    if (RefusePaste(read.refusal)) {
        return std::nullopt;
    }
    if (read.values.empty()) {
        ShowMessageBox(NoNumberText(read.stop));
        return std::nullopt;
    }
    return read;
}

void SayNumbersTaken(const PastedNumbers& read, std::size_t taken, MissingValues missing, std::size_t rowSize)
{
    PasteFindings findings;
    if (read.stop) {
        findings.NoteStop(*read.stop, read.values.size(), read.afterStop);
    }
    findings.NoteShort(read.values.size(), taken, missing);
    // The numbers of each line, counted up to the next line that holds some; the last one read
    // moves nothing.
    for (std::size_t i = 0; rowSize > 0 && i < read.lines.size();) {
        std::size_t end = i;
        while (end < read.lines.size() && read.lines[end] == read.lines[i]) {
            ++end;
        }
        if (end < read.lines.size()) {
            findings.NoteShortLine(read.lines[i], end - i, rowSize);
        }
        i = end;
    }
    // Each value from index `taken` on is noted with its line, one note per value; when taken is
    // at least the count, nothing is noted.
    for (std::size_t i = taken; i < read.lines.size(); ++i) {
        findings.NoteUnused(read.lines[i]);
    }
    SayPasteFindings(findings);
}

PastedTable ReadTableFromText(std::string_view text, int columns, double fill)
{
    PastedTable read;
    read.refusal = FindNonText(text);
    if (read.refusal) {
        return read;
    }
    // A negative column count is clamped to 0, which gives rows without cells.
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 0));
    std::vector<double> cells;  // row after row
    int rows = 0;
    const SelectNumberList allNumbers;
    // Unlike the number reader, the table reads the unfolded text.
    QoTextFile reader(text, QoTextFile::kMemoryText);
    bool atEnd = false;
    // The cap is checked before a row is added, so a row that would pass S2d_fmap::kMaxCells is
    // not read at all and the table stays whole rows.
    while (!atEnd && cells.size() + width <= S2d_fmap::kMaxCells) {
        const std::unique_ptr<commDataContainerList> line =
            commDataContainerList::ReadLine(reader, atEnd, allNumbers);
        if (line->Refusal()) {
            read.refusal = line->Refusal();
            return read;
        }
        // A trailing line with no field, such as after a final newline, adds no row of fill
        // values.
        if (atEnd && line->Count() == 0) {
            break;
        }
        // held counts numbers and words only. A field of any other kind, or one past the line's
        // count, keeps `fill`. Example: 3 columns and a line with number 1, a word, then nothing
        // gives {1, 0, fill} with held 2.
        std::size_t held = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const int field = static_cast<int>(j);
            double value = fill;  // an empty or missing field
            if (field < line->Count() && (*line)[field].kind == commDataContainer::kNumber) {
                value = (*line)[field].value;
                ++held;
            } else if (field < line->Count() && (*line)[field].kind == commDataContainer::kText) {
                value = 0.0;  // a word
                read.findings.NoteWord((*line)[field].text, line->Line());
                ++held;
            }
            cells.push_back(value);
        }
        // Called for every row with held and width; whether a row is short is left to the
        // findings.
        read.findings.NoteShortRow(line->Line(), held, width, fill);
        // Only fields beyond the width that hold numbers are noted, one note per such field.
        for (int field = static_cast<int>(width); field < line->Count(); ++field) {
            if ((*line)[field].kind == commDataContainer::kNumber) {
                read.findings.NoteUnused(line->Line());
            }
        }
        ++rows;
    }
    // The table is sized only after all lines are read, width by rows, and the flat cells are then
    // copied into it.
    read.table = std::make_unique<S2d_fmap>(static_cast<int>(width), rows);
    for (int r = 0; r < read.table->Rows() && read.table->HasCells(); ++r) {
        // Row r starts at index r × width of the flat cells; with width 3, row 2 starts at index
        // 6.
        const auto first = cells.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * width);
        std::copy(first, first + static_cast<std::ptrdiff_t>(width), read.table->Row(r).begin());
    }
    return read;
}

PastedTable ReadClipboardTable(int columns, double fill)
{
    const std::optional<std::string> text = GetClipboardText();
    return text ? ReadTableFromText(*text, columns, fill) : PastedTable();
}

std::string TableToText(const S2d_fmap& table)
{
    std::string text;
    // No text is produced when the table reports no cells.
    for (int r = 0; r < table.Rows() && table.HasCells(); ++r) {
        if (r > 0) {
            locate_strcat(text, "\n");
        }
        for (int c = 0; c < table.Columns(); ++c) {
            if (c > 0) {
                locate_strcat(text, "\t");
            }
            // "%.15g" keeps 15 significant digits and drops trailing zeros: 0.1 gives "0.1", 1e20
            // gives "1e+20".
            locate_strcat(text, CFormat("%.15g", table.Cell(r, c)));
        }
    }
    return text;
}

}  // namespace Brisol

