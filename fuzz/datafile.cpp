// Loads arbitrary bytes as a data file. A load that succeeds must save, load and save again to the
// same bytes; a load that fails must leave the diagram it was loading into as it was.
//
// The bytes reach the reader through a file in memory, and the diagram loaded into holds a user
// area and items of its own, so that a failed load that touched any of them shows in its text. It
// is built once and rebuilt only after a load replaced it. Loads are not quiet: every message is
// built and the question about a newer version is answered with OK, so newer files are read too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/MemoryFile.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "platform/UserPrompt.h"

namespace {

class SilentPromptPort final : public Brisol::PromptPort {
public:
    Brisol::MessageAnswer ShowMessage(std::string_view, std::string_view, Brisol::MessageButtons buttons,
                                      Brisol::MessageIcon) override
    {
        using Brisol::MessageButtons;
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? Brisol::MessageAnswer::Ok
                                                                                    : Brisol::MessageAnswer::Yes;
    }
    void Beep() override {}
};

std::string TextOf(const Brisol::ChromaticityFigure& diagram)
{
    std::string text;
    diagram.WriteText(text, nullptr);
    return text;
}

void Fill(Brisol::ChromaticityFigure& diagram)
{
    diagram.InsertGraphArea();
    diagram.AppendItem(std::make_unique<Brisol::RGBW_PlotData>(), true);
    diagram.AppendItem(std::make_unique<Brisol::Multipoint_PlotData>(), true);
}

struct State {
    State()
    {
        Brisol::InstallPromptPort(&port);
        RenewTarget();
    }
    // A new area takes a random name, so the text is taken again.
    void RenewTarget()
    {
        target = std::make_unique<Brisol::ChromaticityFigure>();
        Fill(*target);
        targetText = TextOf(*target);
    }
    SilentPromptPort port;
    Brisol::MemoryFile file;
    std::unique_ptr<Brisol::ChromaticityFigure> target;
    std::string targetText;
    Brisol::ChromaticityFigure reloaded;
};

[[noreturn]] void Fault(const char* what)
{
    std::fputs(what, stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static State state;
    if (!state.file.Set(std::string_view(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    if (!state.target->LoadText(state.file.Path(), false)) {
        if (TextOf(*state.target) != state.targetText) {
            Fault("a failed load changed the diagram\n");
        }
        return 0;
    }

    const std::string first = TextOf(*state.target);
    state.RenewTarget();
    if (!state.file.Set(first)) {
        return 0;
    }
    if (!state.reloaded.LoadText(state.file.Path(), false) || TextOf(state.reloaded) != first) {
        Fault("a saved diagram does not load back to the same file\n");
    }
    return 0;
}
