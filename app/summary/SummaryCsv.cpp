/*
 * Converts the TAB-separated summary text to CSV one cell at a time, then writes the result
 * through SafeFileWriter. The conversion needs no file and can be called on its own.
 */
#include "app/summary/SummaryCsv.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/SafeFileWriter.h"

namespace Brisol {

namespace {

constexpr char kBell = '\a';

bool EndsCell(char c)
{
    return c == '\t' || c == kBell || c == '\r' || c == '\n';
}

void AppendCell(std::string& out, std::string_view cell)
{
    // A cell without ',' or '"' is copied as it stands; a cell with either is quoted, e.g. a"b
    // becomes "a""b".
    if (cell.find_first_of(",\"") == std::string_view::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

}  // namespace

std::string ConvertSummaryToCsv(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t start = 0;
    // The `<=` lets an empty text, or a text ending in a separator, give one last empty cell; e.g.
    // "a\t" gives "a,". The break at the text's end stops the loop.
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !EndsCell(text[end])) {
            ++end;
        }
        AppendCell(out, text.substr(start, end - start));
        if (end == text.size()) {
            break;
        }
        const char separator = text[end];
        if (separator == '\t') {
            out += ',';
        } else if (!(separator == '\n' && end > 0 && text[end - 1] == '\r')) {
            out += "\r\n";
        }
        start = end + 1;
    }
    return out;
}

bool WriteSummaryFile(const std::string& path, std::string_view text, std::span<const std::string> inputs,
                      std::string& reason)
{
    const std::string csv = ConvertSummaryToCsv(text);
    SafeFileWriter writer;
    for (const std::string& input : inputs) {
        writer.AddInput(input);
    }
    const bool written = writer.Open(path, SafeFileWriter::Backup::None) && writer.Write(csv) && writer.Commit();
    if (!written) {
        // When the writer gives no error text, the system's text for an I/O error is reported
        // instead.
        reason = writer.Error().empty() ? std::string(std::strerror(EIO)) : writer.Error();
    }
    return written;
}

}  // namespace Brisol
