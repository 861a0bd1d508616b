/*
 * Wraps the tokenizer in typed reads that leave their target unchanged on failure, and checks the
 * shape of counted rows. StartRows resets the row state, each ReadRowNumber counts its number on
 * its source line, and EndOfCountedRows closes the list. The first misshapen line is kept and
 * handed to the tokenizer only when the rows fail.
 */
#include "model/DataBlockReader.h"

#include "core/CFormat.h"
#include "core/CharBuffer.h"
#include "core/MessageQuote.h"
#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"

namespace Brisol {

DataBlockReader::DataBlockReader(QoTextFile& file, const char* module)
    : file_(file), module_(module), version_(DataVersion.Get())
{
}

bool DataBlockReader::ReadInteger(int& value, int base)
{
    int read = 0;
    if (!file_.ReadInt(read, base)) {
        return false;
    }
    value = read;
    return true;
}

bool DataBlockReader::ReadNumber(int& value)
{
    return ReadInteger(value, 0);
}

bool DataBlockReader::ReadColour(int& value)
{
    return ReadInteger(value, 10);
}

bool DataBlockReader::ReadFlag(bool& value)
{
    int number = 0;
    if (!ReadNumber(number)) {
        return false;
    }
    value = number != 0;
    return true;
}

bool DataBlockReader::ReadReal(double& value)
{
    double read = 0.0;
    if (!file_.ReadDouble(read)) {
        return false;
    }
    value = read;
    return true;
}

bool DataBlockReader::ReadWord(std::string& word, std::size_t maxBytes)
{
    return file_.ReadString(word, maxBytes);
}

bool DataBlockReader::ReadScaleKeyword(ScaleType& type)
{
    std::string keyword;
    if (!ReadWord(keyword)) {
        return false;
    }
    const ScaleType found = FindScaleTypeByKeyword(keyword.c_str());
    if (found == kScaleUnknown) {
        return false;
    }
    type = found;
    return true;
}

void DataBlockReader::StartRows(int perRow)
{
    perRow_ = perRow;
    rowLine_ = 0;
    onLine_ = 0;
    commaPair_.clear();
    lastNumber_.clear();
    misshapen_.clear();
}

// When the failing token is missing or stands on another line, the current line is judged as
// complete. A bad token on the same line leaves that line unjudged.
bool DataBlockReader::ReadRowNumber(double& value)
{
    if (ReadReal(value)) {
        CountRowNumber();
        return true;
    }
    // What stands in a number's place ends the line before it, unless it stands on that line.
    if (file_.Token().empty() || file_.TokenLine() != rowLine_) {
        EndRowLine(true);
    }
    NoteRowShape();
    return false;
}

void DataBlockReader::CountRowNumber()
{
    const int line = file_.TokenLine();
    if (line != rowLine_) {
        EndRowLine(true);
        rowLine_ = line;
        onLine_ = 0;
        commaPair_.clear();
        lastNumber_.clear();
    }
    ++onLine_;
    if (commaPair_.empty() && !lastNumber_.empty() && lastEnd_ == ',') {
        commaPair_ = lastNumber_ + "," + file_.Token();
    }
    lastNumber_ = file_.Token();
    lastEnd_ = file_.TokenEnd();
}

void DataBlockReader::EndRowLine(bool complete)
{
    if (!misshapen_.empty() || rowLine_ == 0 || onLine_ == perRow_ || (!complete && onLine_ < perRow_)) {
        return;
    }
    misshapen_ = complete ? CFormat("line %d holds %d numbers where a row has %d", rowLine_, onLine_, perRow_)
                          : CFormat("line %d holds more than the %d numbers of a row", rowLine_, perRow_);
    if (!commaPair_.empty()) {
        misshapen_ += " (" + QuoteForMessage(commaPair_) + " reads as two numbers)";
    }
}

void DataBlockReader::NoteRowShape()
{
    if (!misshapen_.empty()) {
        file_.NoteFailure(misshapen_);
    }
}

bool DataBlockReader::EndOfCountedRows(int line)
{
    if (!file_.NextStartsNumber()) {
        return true;
    }
    file_.NextToken();
    if (perRow_ > 0) {
        // A number beyond the rows on the line of the last row makes that line longer than a row.
        CountRowNumber();
        EndRowLine(false);
        NoteRowShape();
    }
    return Fail(line);
}

bool DataBlockReader::Fail(int line)
{
    file_.AddErrors();
    RecordReadError(module_, line);
    return false;
}

}  // namespace Brisol
