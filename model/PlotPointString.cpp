/*
 * Writes and reads a label's settings as a text block of keyword lines, and formats label numbers.
 * Enum values are written and read through word tables, so block keywords map to enum values by
 * lookup rather than by number. ReadText accepts keywords in any order and takes some extra fields
 * only from blocks of version 15 or later. GetNumberFormat and FormatValues turn the digit and
 * style settings into printf-style text.
 */
#include "model/PlotPointString.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/CFormat.h"
#include "model/DataBlockReader.h"

namespace Brisol {
namespace {

// Words written after FORM. WordOf falls back to the first entry, HORIZE, for a value not listed.
constexpr std::array<std::pair<LabelForm, const char*>, 5> kFormWords = {{
    {LabelForm::Horize, "HORIZE"},
    {LabelForm::Radius, "RADIUS"},
    {LabelForm::HzShift, "HZ_SHIFT"},
    {LabelForm::HzRect, "HZ_RECT"},
    {LabelForm::CenterAll, "CENTER_ALL"},
}};

// Words written after OBJ. The first entry, NoString, is the fallback for an unlisted value.
constexpr std::array<std::pair<LabelTextSource, const char*>, 6> kSourceWords = {{
    {LabelTextSource::NoString, "NoString"},
    {LabelTextSource::GraphChroma, "GraphChroma"},
    {LabelTextSource::Name, "Name"},
    {LabelTextSource::OptionValue, "OptionValue"},
    {LabelTextSource::OriginalChroma, "OriginalChroma"},
    {LabelTextSource::DataIndex, "DataIndex"},
}};

// Words written after CHROMA, in the order of LabelNumberStyle.
constexpr std::array<std::pair<LabelNumberStyle, const char*>, 3> kNumberStyleWords = {{
    {LabelNumberStyle::Kakok, "KAKOK"},
    {LabelNumberStyle::Kannma, "KANNMA"},
    {LabelNumberStyle::Numo, "NUMO"},
}};

// Linear search. A value not in the table yields the first entry's word, so a written block always
// carries a word that ReadWordOf accepts.
template <typename Value, std::size_t N>
const char* WordOf(const std::array<std::pair<Value, const char*>, N>& table, Value value)
{
    for (const auto& [entry, word] : table) {
        if (entry == value) {
            return word;
        }
    }
    return table.front().second;
}

// Exact, case-sensitive match. On a missing word or an unknown one it answers false and leaves
// `value` as it was.
template <typename Value, std::size_t N>
bool ReadWordOf(DataBlockReader& reader, const std::array<std::pair<Value, const char*>, N>& table, Value& value)
{
    std::string word;
    if (!reader.ReadWord(word)) {
        return false;
    }
    for (const auto& [entry, name] : table) {
        if (word == name) {
            value = entry;
            return true;
        }
    }
    return false;
}

// Booleans are written as 0 or 1.
int Flag(bool value)
{
    return value ? 1 : 0;
}

}  // namespace

void PlotPointString::CopySettings(const PlotPointString& source)
{
    if (&source != this) {
        // Assigns through the base-class reference, so only the PointLabelSettings members are
        // copied. The self-check skips assigning an object to itself.
        static_cast<PointLabelSettings&>(*this) = source;
    }
}

std::string PlotPointString::GetNumberFormat() const
{
    if (!fixedDigits) {
        return "%.17g";
    }
    // Out-of-range digits are clamped. For example, 3 digits gives "%6.3f" and 20 digits gives
    // "%20.17f".
    const int d = std::clamp(digits, 0, kMaxLabelDigits);
    return CFormat("%%%d.%df", d + 3, d);
}

// With style Kakok, 3 fixed digits and values {1.5, 2}, the result is "( 1.500,  2.000)". An empty
// span gives "()" for Kakok and "" otherwise.
std::string PlotPointString::FormatValues(std::span<const double> values) const
{
    const std::string format = GetNumberFormat();
    const char* separator = numberStyle == LabelNumberStyle::Numo ? "  " : ", ";
    std::string text = numberStyle == LabelNumberStyle::Kakok ? "(" : "";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += CFormat(format.c_str(), values[i]);
    }
    if (numberStyle == LabelNumberStyle::Kakok) {
        text += ")";
    }
    return text;
}

// The keywords follow one another as whitespace-separated tokens, which is how ReadText takes them
// back. The DataIndex start number follows OBJ only for that source, matching the read.
void PlotPointString::WriteText(std::string& out) const
{
    out += "STRING_LABEL\n";
    out += CFormat("\tPLOT %d\n", Flag(plot));
    out += CFormat("\tFORM %s\n", WordOf(kFormWords, form));
    // FONT carries the border width. ReadText expects it only from blocks of version 15 or later.
    out += CFormat("\tFONT\t%f %d %d\n", fontSize, fontColour, borderWidth);
    out += CFormat("\tANGLE\t%.10f %d\n", angle, Flag(automaticDirection));
    out += CFormat("\tDIST\t%.17g %d\n", distance, Flag(distanceFlag));
    out += CFormat("\tDIRECT\t%d\n", Flag(inverted));
    out += CFormat("\tOBJ %s\n", WordOf(kSourceWords, textSource));
    if (textSource == LabelTextSource::DataIndex) {
        out += CFormat("\t%d\n", indexStart);
    }
    // The style word is left-aligned in 8 columns, followed by the fixed-digits flag and the digit
    // count.
    out += CFormat("\tCHROMA %-8s\t%d\t%d\n", WordOf(kNumberStyleWords, numberStyle), Flag(fixedDigits), digits);
    out += CFormat("\tLEAD %d %d %d\n", Flag(leadLine), Flag(box), Flag(boxFilled));
    // The lead width and colour continue the LEAD values. After its flags, ReadText reads them as
    // the next two tokens.
    out += CFormat("\t\t%f %d\n", leadWidth, leadColour);
    out += CFormat("\tDOT\t%d %.17g\n", Flag(dot), dotSize);
    out += CFormat("\tSAMECOLOR\t%d\n", Flag(sameColour));
    out += "\tSTRING_END\n";
}

bool PlotPointString::ReadText(QoTextFile& file)
{
    DataBlockReader reader(file, "PlotPointString");
    // Blocks older than version 15 lack the border width in FONT and the filled flag in LEAD.
    // Those then keep the 0 and false set just before each optional read.
    const bool current = reader.Version() >= 15;
    std::string word;
    // Running out of words before STRING_END ends the loop and still answers true.
    while (reader.ReadWord(word)) {
        bool ok = true;
        if (word == "STRING_END") {
            return true;
        }
        if (word == "FORM") {
            ok = ReadWordOf(reader, kFormWords, form);
        } else if (word == "PLOT") {
            ok = reader.ReadFlag(plot);
        } else if (word == "FONT") {
            ok = reader.ReadReal(fontSize) && reader.ReadColour(fontColour);
            if (ok) {
                borderWidth = 0;
                // The border width is reset before the optional read, so a pre-15 block yields no
                // border rather than a leftover value.
                ok = !current || reader.ReadNumber(borderWidth);
            }
        } else if (word == "ANGLE") {
            ok = reader.ReadReal(angle) && reader.ReadFlag(automaticDirection);
        } else if (word == "DIST") {
            ok = reader.ReadReal(distance) && reader.ReadFlag(distanceFlag);
        } else if (word == "DIRECT") {
            ok = reader.ReadFlag(inverted);
        } else if (word == "OBJ") {
            ok = ReadWordOf(reader, kSourceWords, textSource);
            if (ok && textSource == LabelTextSource::DataIndex) {
                ok = reader.ReadNumber(indexStart);
            }
        } else if (word == "CHROMA") {
            ok = ReadWordOf(reader, kNumberStyleWords, numberStyle) && reader.ReadFlag(fixedDigits) &&
                 reader.ReadNumber(digits);
            // The clamp keeps digits within 0 to 17 whatever the file held.
            digits = std::clamp(digits, 0, kMaxLabelDigits);
        } else if (word == "LEAD") {
            ok = reader.ReadFlag(leadLine) && reader.ReadFlag(box);
            if (ok) {
                boxFilled = false;
                ok = !current || reader.ReadFlag(boxFilled);
            }
            ok = ok && reader.ReadReal(leadWidth) && reader.ReadColour(leadColour);
        } else if (word == "DOT") {
            ok = reader.ReadFlag(dot) && reader.ReadReal(dotSize);
        } else if (word == "SAMECOLOR") {
            // Any other word leaves ok true and is passed over. Its arguments, if it has any, are
            // then read as words on later turns.
            ok = reader.ReadFlag(sameColour);
        }
        if (!ok) {
            // A value that fails to read ends the block through reader.Fail(), whose answer
            // becomes the result.
            return reader.Fail();
        }
    }
    return true;
}

}  // namespace Brisol
