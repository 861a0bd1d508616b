/*
 * The function-local static is built on the first call and shared by every caller.
 */
#include "core/ObserverTables.h"

namespace Brisol {

ObserverTables& Spectral()
{
    static ObserverTables tables;
    return tables;
}

}  // namespace Brisol
