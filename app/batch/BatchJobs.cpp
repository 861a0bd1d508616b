#include "app/batch/BatchJobs.h"

#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>

#include "app/batch/BatchRuntimeFolder.h"
#include "app/batch/CommandLineRun.h"
#include "app/batch/ProcessEnd.h"
#include "app/document/BatchDiagramLoad.h"
#include "app/image/BitmapMakingCondition.h"
#include "app/image/ImageMaker.h"
#include "app/state/AppSharedValues.h"
#include "app/state/ViewSettings.h"
#include "app/summary/SummaryText.h"
#include "core/CFormat.h"
#include "core/ColorMatchingFunctions.h"
#include "core/FileUtil.h"
#include "core/MessageQuote.h"
#include "core/OutputTarget.h"
#include "core/ProgramVersion.h"
#include "core/ResampleTables.h"
#include "core/SrgbTables.h"
#include "model/ChromaticityFigure.h"
#include "model/SummaryOptions.h"
#include "platform/BatchPorts.h"
#include "platform/Canvas.h"
#include "platform/ClipboardPort.h"
#include "platform/SettingsStore.h"
#include "platform/TerminalProgressPort.h"
#include "platform/UserPrompt.h"
#include "platform/qt/FillPoolPainting.h"
#include "platform/qt/FontWarmUp.h"
#include "platform/qt/OffscreenApplication.h"
#include "platform/qt/QtCanvas.h"
#include "render/GraphBitmap.h"
#include "render/GraphScreenSize.h"

namespace Brisol {
namespace {

// The free heap memory a batch process keeps at most.
constexpr int kHeapKeptBytes = 256 << 20;

// The batch prompt, clearing the progress line before a message so that each message stands on
// a line of its own.
class TerminalPrompt final : public PromptPort {
public:
    explicit TerminalPrompt(TerminalProgressPort& terminal) : terminal_(terminal) {}
    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override
    {
        terminal_.Clear();
        return batch_.ShowMessage(text, caption, buttons, icon);
    }
    void Beep() override {}

private:
    TerminalProgressPort& terminal_;
    BatchPromptPort batch_;
};

struct BatchContext {
    ViewSettings view;
    BitmapConditionSettings conditions;
    ProgressPort* progress = nullptr;
    std::string* failure = nullptr;  // the message of a failed job
};

int Fail(const BatchContext& context, const char* word, const std::string& reason)
{
    *context.failure = std::string(word) + ": " + reason;
    ShowMessageBox(*context.failure);
    return 1;
}

int RunBitmapOut(const CommandLine& line, const BatchContext& context)
{
    constexpr const char* kWord = "BMPOUT";
    ChromaticityFigure diagram;
    std::string reason;
    if (!LoadDiagramForBatch(diagram, line.dataPath, &reason) ||
        !MakeAreaCurrentFromEnd(diagram, line.areaNumber, reason)) {
        return Fail(context, kWord, reason);
    }
    ImageMaker::Options options;
    options.linePatternBase = context.view.LinePatternBaseSize();
    options.dithering = context.view.bitmapDithering;
    options.highPrecision = context.view.hiPrecision;
    options.batch = true;
    options.progress = context.progress;
    options.inputPath = line.dataPath;
    ImageMaker maker(diagram, context.conditions.current, options);
    if (!maker.MakeBitmapWithSizeCheck(line.bitmapPath)) {
        return Fail(context, kWord, maker.FailureReason());
    }
    return kExitOk;
}

// A load's `reason` followed by `notNoted` (why the file could not be noted in OUT): a sentence
// of its own after a reason that ends with a full stop ("This is not a Velkora-data."), else a
// clause after a semicolon.
std::string WithNoteFailure(std::string reason, const std::string& notNoted)
{
    while (!reason.empty() && reason.back() == ' ') {
        reason.pop_back();
    }
    return reason + (reason.ends_with('.') ? " It " : "; it ") + notNoted;
}

int RunLoadTest(const CommandLine& line, const BatchContext& context)
{
    constexpr const char* kWord = "LOAD_TEST";
    ChromaticityFigure diagram;
    std::string reason;
    if (!LoadDiagramForBatch(diagram, line.dataPath, &reason)) {
        // The file's name as one line, whatever bytes it holds; never appended to an input.
        const std::optional<FileId> input = IdOfFile(line.dataPath);
        const std::span<const FileId> inputs = input ? std::span(&*input, 1) : std::span<const FileId>();
        std::string noteFailure;
        if (!AppendLineToFile(line.textPath, EscapeForMessage(line.dataPath), inputs, noteFailure)) {
            reason = WithNoteFailure(reason,
                                     "could not be noted in " + EscapeForMessage(line.textPath) + ": " + noteFailure);
        }
        return Fail(context, kWord, reason);
    }
    GraphBitmap renderer;
    renderer.SetHighPrecision(context.view.hiPrecision);
    renderer.SetUnattended(true);
    for (int i = 0; i < diagram.AreaCount(); ++i) {
        MakeAreaCurrent(diagram, i);
        const int n = diagram.AreaCount() - i;
        const std::lock_guard lock(renderer.Lock());
        diagram.geometryStale = true;
        if (!renderer.Initialize(diagram, context.view.screenBitmapWidth, context.view.screenHeight) ||
            !renderer.Render(diagram, context.progress, false) || renderer.MemoryFailureLevel() > 0) {
            const std::string& why = renderer.UnattendedFailure();
            return Fail(context, kWord,
                        why.empty() ? CFormat("graph area %d could not be drawn", n)
                                    : CFormat("graph area %d could not be drawn: %s", n, why.c_str()));
        }
        GraphBitmap legend;
        legend.SetHighPrecision(context.view.hiPrecision);
        legend.SetUnattended(true);
        legend.SetScaleType(diagram.areas[static_cast<std::size_t>(i)].scaleType);
        const tag_GScreenSize request{context.view.screenBitmapWidth, context.view.screenBitmapWidth,
                                      context.view.screenHeight};
        Bitmap24 picture;
        if (!legend.FitLegend(request, diagram, renderer.SizeScale(), context.progress, {}, picture)) {
            return Fail(context, kWord, CFormat("the legend of graph area %d could not be drawn", n));
        }
    }
    SummaryOptions summary;
    summary.Load(CurrentSettingsStore());
    SummaryRequest request;
    request.versionText = ProgramVersionText();
    request.dataPath = line.dataPath;
    const std::optional<std::string> text = BuildSummaryText(diagram, renderer, summary, request);
    if (!text || !CurrentClipboardPort().SetText(*text)) {
        return Fail(context, kWord, "the summary could not be made");
    }
    diagram.modified = false;
    return kExitOk;
}

// The tables every job reads: the observer's with the smooth locus drawn from them ...
void LoadObserverTables()
{
    LoadColorMatchingFunctions(false, 2);
    PrepareLocusTablesOnce();
}

// ... and those of sRGB coding and of resampling.
void BuildCodingTables()
{
    BuildSrgbTables();
    InitResampleTables();
}

// `build` on a thread of its own; on the calling thread when no thread can be started.
std::jthread StartTableBuild(void (*build)())
{
    try {
        return std::jthread(build);
    } catch (const std::system_error&) {
        build();
        return {};
    }
}

}  // namespace

void RunBatchJob(const CommandLine& line, const std::string& laterFailure)
{
    // No window: Qt draws text on its offscreen platform, whatever DISPLAY or QT_QPA_PLATFORM say,
    // and sees none of the command line.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Heap memory freed on the way stays with the process instead of going back to the system: a
    // job ends soon, and memory given back costs a fault per page when the next image takes it.
    mallopt(M_TRIM_THRESHOLD, kHeapKeptBytes);
    UseBatchRuntimeFolder();
    // The colour tables are built while Qt starts: none of them needs Qt or another. The threads
    // start after the environment is set, which is not safe to change while other threads run.
    std::array<std::jthread, 2> tables{StartTableBuild(LoadObserverTables), StartTableBuild(BuildCodingTables)};
    // The thread of Qt's pool that the job runs on starts while Qt does.
    StartFillPoolThread();
    const OffscreenApplication application("velkora");
    std::string failure;
    int code = 1;
    std::jthread fonts;
    // The job runs on a painting thread of Qt's pool, where Qt fills its text and shapes without
    // handing their rows to other threads; it starts before the fonts are readied, which take the
    // pool's other threads.
    RunOnFillPool(
        [&] {
            for (std::jthread& build : tables) {
                if (build.joinable()) {
                    build.join();
                }
            }
            code = RunBatchJobInApplication(line, failure);
        },
        [&fonts] { fonts = StartFontWarmUp(); });
    if (fonts.joinable()) {
        fonts.join();
    }
    if (!laterFailure.empty()) {
        std::fprintf(stderr, "%s\n", laterFailure.c_str());
        code = kExitFailed;
    }
    EndProcessNow(code);
}

int RunBatchJobInApplication(const CommandLine& line, std::string& failure)
{
    InstallCanvasFactory(&QtCanvasFactory());
    BuildSrgbTables();
    InitResampleTables();

    BatchContext context;
    context.failure = &failure;
    context.view.Read(CurrentSettingsStore());
    context.view.ApplyCalcThreadSettings();
    ProcessDefaultLuminance.store(context.view.defaultLuminance);
    context.conditions.Read(CurrentSettingsStore());
    std::optional<TerminalProgressPort> terminal;
    std::optional<TerminalPrompt> prompt;
    if (TerminalProgressPort::IsTerminal(stderr)) {
        terminal.emplace(stderr);
        prompt.emplace(*terminal);
        InstallPromptPort(&*prompt);
        context.progress = &*terminal;
    }
    const char* word = line.mode == RunMode::LoadTest ? "LOAD_TEST" : "BMPOUT";
    try {
        const int code = line.mode == RunMode::LoadTest ? RunLoadTest(line, context) : RunBitmapOut(line, context);
        InstallPromptPort(nullptr);
        InstallCanvasFactory(nullptr);
        return code;
    } catch (const std::bad_alloc&) {
        InstallPromptPort(nullptr);
        terminal.reset();
        return Fail(context, word, "there is not enough memory for the job");
    }
}

}  // namespace Brisol
