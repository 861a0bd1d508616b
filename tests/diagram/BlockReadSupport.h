#pragma once
// Test support: reads a data-file block or an item body from text in memory under a given file
// version.
#include <string>

#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"

namespace Brisol::test {

struct BlockReadResult {
    bool ok = false;
    int errorCount = 0;
};

// Publishes `version` as the version of the file being read, reads `text` with `read(file)` and
// restores the version before.
template <typename Read>
BlockReadResult ReadUnderVersion(const std::string& text, int version, Read read)
{
    const int before = DataVersion.Get();
    DataVersion.Set(version);
    QoTextFile file(text, QoTextFile::kMemoryText);
    BlockReadResult result;
    result.ok = read(file);
    result.errorCount = file.ErrorCount();
    DataVersion.Set(before);
    return result;
}

// A record's block, read with `record.ReadText`.
template <typename Record>
BlockReadResult ReadBlock(Record& record, const std::string& text, int version = 35)
{
    return ReadUnderVersion(text, version, [&record](QoTextFile& file) { return record.ReadText(file); });
}

// An item's body, read with `item.ReadBody`.
template <typename Item>
BlockReadResult ReadItemBody(Item& item, const std::string& text, int version)
{
    return ReadUnderVersion(text, version, [&item](QoTextFile& file) { return item.ReadBody(file); });
}

}  // namespace Brisol::test
