// Build-time tool: works out the tables of BuiltTables with the program's own code and writes them
// as the C++ source of ProgramBuiltTables, exactly (integers in hexadecimal, doubles as hexadecimal
// floating literals). The file is left untouched when it already holds the same text.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/ColorMatchingTable.h"
#include "core/DitheredSrgbCodes.h"
#include "core/ObserverTables.h"
#include "core/PlanckianLocus.h"
#include "tools/WriteIfChanged.h"

namespace {

// Each key is written as a 16-digit hexadecimal literal with a u suffix, so the compiled table
// holds the computed bits exactly; PRIx64 gives the right format for uint64_t on each platform.
void WriteArray(std::ostream& out, const char* declaration, std::span<const std::uint64_t> values)
{
    out << declaration << "[] = {\n";
    char text[32];
    for (const std::uint64_t value : values) {
        std::snprintf(text, sizeof text, "0x%016" PRIx64 "u,\n", value);
        out << text;
    }
    out << "};\n";
}

// Returns false at the first NaN or infinity, because %a would print text that is not a C++
// literal; the array is then left unclosed, so the caller must drop the whole text.
bool WriteArray(std::ostream& out, const char* declaration, std::span<const double> values)
{
    out << declaration << "[] = {\n";
    char text[48];
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
        // %a prints the double's exact binary value, so the literal compiles back to the same bits
        // with no decimal rounding.
        std::snprintf(text, sizeof text, "%a,\n", value);
        out << text;
    }
    out << "};\n";
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: velkora_make_tables OUT.cpp\n";
        return 2;
    }
    const std::vector<std::uint64_t> srgb = Brisol::DitheredSrgbCodes::WorkOutStepKeys();
    // Both vectors get their full length before they are handed to WorkOutPlanckianLocus.
    std::vector<double> us(Brisol::kPlanckianSampleCount);
    std::vector<double> vs(us.size());
    Brisol::WorkOutPlanckianLocus(Brisol::ObserverColorMatching(2), us, vs);

    std::ostringstream out;
    out << "// Made by velkora_make_tables when the program is built.\n"
           "#include \"core/BuiltTables.h\"\n\n"
           "namespace Brisol {\nnamespace {\n\n";
    WriteArray(out, "constexpr std::uint64_t kSrgbStepKeys", srgb);
    // On this failure path WriteIfChanged is never reached, so an existing output file keeps its
    // earlier contents.
    if (!WriteArray(out, "constexpr double kPlanckU1931", us) || !WriteArray(out, "constexpr double kPlanckV1931", vs)) {
        std::cerr << "velkora_make_tables: the Planckian table holds a value that is not finite\n";
        return 1;
    }
    out << "\nconstexpr BuiltTables kTables{kSrgbStepKeys, kPlanckU1931, kPlanckV1931};\n\n"
           "}  // namespace\n\n"
           "const BuiltTables& ProgramBuiltTables()\n{\n    return kTables;\n}\n\n"
           "}  // namespace Brisol\n";

    // An unchanged file counts as success; 1 means the new text could not be written.
    return WriteIfChanged(argv[1], out.str()) ? 0 : 1;
}
