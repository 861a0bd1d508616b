// Build-time tool: turns resources/strings.tsv into the C++ source of the string table.
// Each non-comment line is id<TAB>English<TAB>Japanese; the texts are C string-literal bodies.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/WriteIfChanged.h"

namespace {

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

bool IsValidLiteralBody(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;  // the escaped character may be anything, a quote included
            if (i == text.size()) {
                return false;
            }
        } else if (text[i] == '"') {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: EmbedStrings strings.tsv out.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "EmbedStrings: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream out;
    out << "// Generated from resources/strings.tsv; do not edit.\n"
           "#include \"core/StringTableData.h\"\n\nnamespace Brisol::detail {\n"
           "const StringTableEntry kStringTable[] = {\n";
    std::set<long> ids;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto fields = SplitTabs(line);
        char* end = nullptr;
        const long id = fields.empty() ? -1 : std::strtol(fields[0].c_str(), &end, 10);
        if (fields.size() != 3 || end == fields[0].c_str() || *end != '\0' || id < 0 || id > 65535 ||
            !IsValidLiteralBody(fields[1]) || !IsValidLiteralBody(fields[2]) || !ids.insert(id).second) {
            std::cerr << argv[1] << ":" << lineNo << ": malformed or duplicate string-table line\n";
            return 1;
        }
        out << "    {" << id << ", \"" << fields[1] << "\", \"" << fields[2] << "\"},\n";
    }
    out << "};\nconst std::size_t kStringTableSize = sizeof(kStringTable) / sizeof(kStringTable[0]);\n}\n";

    return WriteIfChanged(argv[2], out.str()) ? 0 : 1;
}
