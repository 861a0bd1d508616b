#pragma once
// Tables that every run of the program needs and that take milliseconds to work out: the program
// is built with them already worked out, by this very code (tools/MakeBuiltTables), and installs
// them before anything reads them. The code that needs one takes it from here when it is
// installed, and works it out itself when it is not (tests, benchmarks, the build's own tools).
#include <cstdint>
#include <span>

namespace Brisol {

struct BuiltTables {
    // DitheredSrgbCodes' steps: entry s - 1 is the bits of the least linear value of step s.
    std::span<const std::uint64_t> srgbStepKeys;
    // The Planckian locus tables of the CIE 1931 observer, u and v.
    std::span<const double> planckU1931;
    std::span<const double> planckV1931;
};

// Makes `tables` (kept, not copied; nullptr for none) the process's built tables.
void InstallBuiltTables(const BuiltTables* tables);
// The installed tables; nullptr when there are none.
const BuiltTables* InstalledBuiltTables();

// The tables worked out when the program was built; defined in the library velkora_built_tables,
// which only the program and what checks those tables link.
const BuiltTables& ProgramBuiltTables();

}  // namespace Brisol
