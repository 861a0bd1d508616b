#include "model/DataBlockReader.h"

#include "core/CharBuffer.h"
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

bool DataBlockReader::EndOfCountedRows(int line)
{
    if (!file_.NextStartsNumber()) {
        return true;
    }
    file_.NextToken();
    return Fail(line);
}

bool DataBlockReader::Fail(int line)
{
    file_.AddErrors();
    RecordReadError(module_, line);
    return false;
}

}  // namespace Brisol
