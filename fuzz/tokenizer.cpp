// Feeds arbitrary bytes to every read of the tokenizer, chosen by the input itself, over a
// memory text and over a file (held in memory).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/QoTextFile.h"
#include "fuzz/MemoryFile.h"

namespace {

void Exercise(Brisol::QoTextFile& reader, std::string_view script)
{
    std::string text;
    char c = 0;
    double number = 0;
    int integer = 0;
    for (std::size_t step = 0; step < 4096 && !reader.AtEnd(); ++step) {
        const unsigned char op = script.empty() ? 0 : static_cast<unsigned char>(script[step % script.size()]);
        switch (op % 11) {
        case 0: reader.NextToken(); break;
        case 1: reader.NextNumberToken(); break;
        case 2: reader.ReadDouble(number); break;
        case 3: reader.ReadInt(integer, op & 0x10 ? 10 : 0); break;
        case 4: reader.ReadString(text, op % 64); break;
        case 5: reader.ReadQuoted(); break;
        case 6: reader.NextNonBlankChar(c); break;
        case 7: reader.FindHeaderTag(); break;
        case 8: reader.ReadLine(text, 1 + op % 200, (op & 0x20) != 0); break;
        case 9: reader.ReadField(); break;
        default: reader.GetChar(c); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first bytes choose the reads; all bytes are the text.
    const std::string_view script = bytes.substr(0, bytes.size() < 16 ? bytes.size() : 16);

    Brisol::QoTextFile memory(bytes, Brisol::QoTextFile::kMemoryText);
    Exercise(memory, script);

    static Brisol::MemoryFile file;
    if (file.Set(bytes)) {
        Brisol::QoTextFile reader(file.Path());
        Exercise(reader, script);
    }
    return 0;
}
