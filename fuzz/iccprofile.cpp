// Arbitrary bytes as an ICC profile, through everything the import does with one: open, header
// rows, tags and adaptation, loop-back, device corners, a small gamut search, and the import
// dialog's initialisation and OK with both routes (the smallest search, n 40 and trial level 1).
// Questions are answered Yes so that the routes run whenever the import would let them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccpImportDlgLogic.h"
#include "model/ChromaticityFigure.h"
#include "platform/UserPrompt.h"

namespace {

class YesPromptPort final : public Brisol::PromptPort {
public:
    Brisol::MessageAnswer ShowMessage(std::string_view, std::string_view, Brisol::MessageButtons buttons,
                                      Brisol::MessageIcon) override
    {
        return buttons == Brisol::MessageButtons::Ok || buttons == Brisol::MessageButtons::OkCancel
                   ? Brisol::MessageAnswer::Ok
                   : Brisol::MessageAnswer::Yes;
    }
    void Beep() override {}
};

void ReadEverything(const std::vector<std::uint8_t>& bytes)
{
    Brisol::GetGamutDataOfIccProfile reader;
    std::string reason;
    if (!reader.OpenBytes(bytes, reason)) {
        return;
    }
    ColorTriple illuminant;
    reader.ReadHeaderText(illuminant);
    std::array<ColorTriple, 3> colorants{};
    ColorTriple white, black, actual;
    Brisol::MMatrixUt adaptation;
    double luminance = 1.0;
    reader.ReadColorantTags(colorants, white, black, actual, adaptation, luminance);
    std::array<ColorTriple, Brisol::kCornerCount> corners{};
    std::array<bool, Brisol::kCornerCount> clipped{};
    reader.EvaluateDeviceCorners(corners, clipped);
    if (reader.BuildLoopBack()) {
        reader.EvaluateLoopBackWhiteBlack();
        std::vector<Brisol::GamutBin> bins;
        reader.SearchGamutBoundary(bins, bytes.size() % 2 == 0 ? 5 : 0, 1, 40);
    }
}

void Import(const std::vector<std::uint8_t>& bytes)
{
    static Brisol::ChromaticityFigure figure;
    Brisol::GetGamutDataOfIccProfile reader;
    std::string reason;
    if (!reader.OpenBytes(bytes, reason)) {
        return;
    }
    Brisol::IccImportOptions options;
    options.name = "fuzz.icc";
    Brisol::IccpImportDlgLogic logic(&options, &figure, &reader);
    if (!logic.Initialize()) {
        return;
    }
    using Id = Brisol::IccpImportDlgLogic::ControlId;
    logic.OnClicked(Id::kRadioSampling40);
    logic.OnClicked(Id::kRadioTrialSmall);
    if (bytes.size() % 3 == 0) {
        logic.OnClicked(Id::kRadioD50);
        logic.OnClicked(Id::kRadioOutputXyz);
    }
    if (bytes.size() % 5 == 0) {
        logic.OnClicked(Id::kRadioSimpleModel);
    }
    logic.OnOk();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static YesPromptPort port;
    Brisol::InstallPromptPort(&port);
    const std::vector<std::uint8_t> bytes(data, data + size);
    ReadEverything(bytes);
    Import(bytes);
    return 0;
}
