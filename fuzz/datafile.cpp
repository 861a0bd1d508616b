// Loads arbitrary bytes as a data file. A load that succeeds must save, load and save again to the
// same bytes; a load that fails must leave the diagram as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "model/ChromaticityFigure.h"

namespace {

std::string WriteTemporary(const std::string& text)
{
    char path[] = "/tmp/velkora-fuzz-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        return {};
    }
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!written) {
        unlink(path);
        return {};
    }
    return path;
}

std::string TextOf(const Brisol::ChromaticityFigure& diagram)
{
    std::string text;
    diagram.WriteText(text, nullptr);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteTemporary(std::string(reinterpret_cast<const char*>(data), size));
    if (path.empty()) {
        return 0;
    }
    Brisol::ChromaticityFigure diagram;
    const std::string before = TextOf(diagram);
    const bool loaded = diagram.LoadText(path, true);
    unlink(path.c_str());
    if (!loaded) {
        if (TextOf(diagram) != before) {
            std::fputs("a failed load changed the diagram\n", stderr);
            std::abort();
        }
        return 0;
    }

    const std::string first = TextOf(diagram);
    const std::string again = WriteTemporary(first);
    if (again.empty()) {
        return 0;
    }
    Brisol::ChromaticityFigure reloaded;
    const bool reloadedOk = reloaded.LoadText(again, true);
    unlink(again.c_str());
    if (!reloadedOk || TextOf(reloaded) != first) {
        std::fputs("a saved diagram does not load back to the same file\n", stderr);
        std::abort();
    }
    return 0;
}
