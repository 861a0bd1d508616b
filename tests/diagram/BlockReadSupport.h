#pragma once
// Test support: reads a data-file block from text in memory under a given file version.
#include <string>

#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"

namespace Brisol::test {

struct BlockReadResult {
    bool ok = false;
    int errorCount = 0;
};

// Publishes `version` as the version of the file being read, reads `text` with `record.ReadText`
// and restores the version before.
template <typename Record>
BlockReadResult ReadBlock(Record& record, const std::string& text, int version = 35)
{
    const int before = DataVersion.Get();
    DataVersion.Set(version);
    QoTextFile file(text, QoTextFile::kMemoryText);
    BlockReadResult result;
    result.ok = record.ReadText(file);
    result.errorCount = file.ErrorCount();
    DataVersion.Set(before);
    return result;
}

}  // namespace Brisol::test
