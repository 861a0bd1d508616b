#include "core/BuiltTables.h"

#include <atomic>

namespace Brisol {
namespace {

// The installed tables are not owned here; null until InstallBuiltTables.
std::atomic<const BuiltTables*> installed{nullptr};

}  // namespace

void InstallBuiltTables(const BuiltTables* tables)
{
    // The release store pairs with the acquire load, so a reader sees the tables as built before
    // installation.
    installed.store(tables, std::memory_order_release);
}

const BuiltTables* InstalledBuiltTables()
{
    return installed.load(std::memory_order_acquire);
}

}  // namespace Brisol
