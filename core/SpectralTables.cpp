/*
 * Hands out one process-wide SpectralTables, built on the first call.
 */
#include "core/SpectralTables.h"

namespace Brisol {

SpectralTables& Spectral()
{
    static SpectralTables tables;
    return tables;
}

}  // namespace Brisol
