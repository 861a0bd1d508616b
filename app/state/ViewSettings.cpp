/*
 * Maps the view's settings to the settings store through three tables of section, key and member
 * pointer, so Read and Write walk the same keys. Keys outside the tables are handled one by one
 * after the loops. Read then repairs out-of-range values and applies rules for settings left by
 * older programs, while Write stores the running program's version keys. The remaining functions
 * turn stored codes into a dash base size and a worker count.
 */
#include "app/state/ViewSettings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/state/DefaultLuminance.h"
#include "core/FileUtil.h"
#include "core/ProcessSharedValues.h"
#include "core/SaturatedInt.h"
#include "platform/SettingsStore.h"

namespace Brisol {
namespace {

struct IntKey {
    std::string_view section;
    std::string_view key;
    int ViewSettings::*member;
};
struct BoolKey {
    std::string_view section;
    std::string_view key;
    bool ViewSettings::*member;
};
// Ratios stored as the nearest integer of value x factor.
struct RatioKey {
    std::string_view section;
    std::string_view key;
    double ViewSettings::*member;
    double factor;
};

// The plain keys, in the order the view reads and writes them.
constexpr std::array kIntKeys = {
    IntKey{"SCREENSIZE", "TGraphScreenH_Size", &ViewSettings::screenBitmapWidth},
    IntKey{"SCREENSIZE", "MGraphScreenH_Size", &ViewSettings::screenMainWidth},
    IntKey{"SCREENSIZE", "GraphScreenV_Size", &ViewSettings::screenHeight},
    IntKey{"VIEWPROPERTY", "AAEXPMAG", &ViewSettings::overSampling},
    IntKey{"DIALOGFORM", "FORMNUMBER", &ViewSettings::formNumber},
    IntKey{"DIALOGFORM", "ITEMLISTWIDTH", &ViewSettings::itemListWidth},
    IntKey{"MOUSEINPUT", "WHEELZOOM", &ViewSettings::wheelZoom},
    IntKey{"DIALOGSTYLE", "ITEMDLG_FONT", &ViewSettings::itemDialogFont},
    IntKey{"EDITITEM", "UPDATESELECT", &ViewSettings::updateRule},
    IntKey{"MULTI_THREAD", "CALC_THREAD_PRIORITY", &ViewSettings::calcThreadPriority},
};
constexpr std::array kBoolKeys = {
    BoolKey{"SCREENSIZE", "GraphScreen_SizeAuto", &ViewSettings::automaticSize},
    BoolKey{"VIWPROPERTY", "TOOLBAR", &ViewSettings::toolbarShown},
    BoolKey{"VIWPROPERTY", "STATUSBAR", &ViewSettings::statusBarShown},
    BoolKey{"VIEWPROPERTY", "APPAAIMAGE", &ViewSettings::antiAliasedScreen},
    BoolKey{"VIEWPROPERTY", "PNG_IMAGECOPY", &ViewSettings::pngImageCopy},
    BoolKey{"PLOTDEFAULT", "MARKRANDOM", &ViewSettings::randomMarker},
    BoolKey{"MOUSEINPUT", "ZOOMLIMIT", &ViewSettings::zoomLimit},
    BoolKey{"ITEMLIST", "SELECTCNT", &ViewSettings::selectAfterInsert},
    BoolKey{"MOUSEINPUT", "ITEMEDIT1CUR", &ViewSettings::itemEditOneCursor},
    BoolKey{"DIALOGSTYLE", "COLORFIX", &ViewSettings::dialogColourFixed},
    BoolKey{"SCREENMONITOR", "COLORRGB", &ViewSettings::colourReadout},
    BoolKey{"EDITITEM", "UNDOCHECK", &ViewSettings::undoCheck},
    BoolKey{"TABLE_EDIT", "DOUBLESPACE", &ViewSettings::doubleSpace},
    BoolKey{"BITMAPDITHERING", "APPLY", &ViewSettings::bitmapDithering},
    BoolKey{"BITMAPPAINT", "HI_PRECISION", &ViewSettings::hiPrecision},
};
constexpr std::array kRatioKeys = {
    RatioKey{"SCREENSIZE", "MGraphScreenH_Ratio", &ViewSettings::mainWidthRatio, 100.0},
    RatioKey{"SCREENSIZE", "AREA_Trimming", &ViewSettings::widthTrimming, 100.0},
    RatioKey{"SCREENSIZE", "AREA_TrimmingH", &ViewSettings::heightTrimming, 100.0},
    RatioKey{"DIALOGFORM", "ITEMLIST_ARHEIGHT", &ViewSettings::itemListSplit, 10000.0},
};

// GraphArea_Accuracy is a 16-byte blob: the int mode at offset 0, four unused bytes, then the
// double step at offset 8.
constexpr std::size_t kAccuracyRecordSize = 16;
constexpr int kLastVersionWithoutAntiAlias = 738;

}  // namespace

void ViewSettings::Read(const SettingsStore& store)
{
    ViewSettings& self = *this;
    // Each member's current value is passed as the default, so a key absent from the store leaves
    // the member's initial value in place.
    for (const IntKey& k : kIntKeys) {
        self.*k.member = store.GetInt(k.section, k.key, self.*k.member);
    }
    for (const BoolKey& k : kBoolKeys) {
        // Booleans are stored as integers; any non-zero stored value reads as true.
        self.*k.member = store.GetInt(k.section, k.key, self.*k.member ? 1 : 0) != 0;
    }
    for (const RatioKey& k : kRatioKeys) {
        // The default is the fraction scaled and rounded, and the stored integer is divided back.
        // For example, mainWidthRatio 0.8 with factor 100 passes 80, and a stored 75 reads as
        // 0.75; itemListSplit 0.05 with factor 10000 passes 500.
        self.*k.member = store.GetInt(k.section, k.key, SaturatedRound(self.*k.member * k.factor)) / k.factor;
    }
    recordVersion = store.GetInt("VELKORA", "RECORD_VERSION", 0);
    outputBitmapName = store.GetText("FileName", "OutputBitMap");
    // The summary settings belong to the summary commands, which read and write them themselves;
    // the list only reads how items are numbered.
    numberByStaticId = store.GetInt("ITEMLIST_FORM", "IDEAL_NUMBER", 1) != 0;
    dialogColour = static_cast<unsigned>(store.GetInt("DIALOGSTYLE", "BGCOLOR", static_cast<int>(dialogColour)));

    linePatternCode = store.GetInt("RENDERFORM", "LINE_PATTERN_BASESIZE", 1);
    if (linePatternCode < -1 || linePatternCode > 3) {
        linePatternCode = 1;
    }
    // A stored form number other than 1 or 2 would fail every layout: it reads as 1.
    if (formNumber != 1 && formNumber != 2) {
        formNumber = 1;
    }
    calcThreadLimit = store.GetInt("MULTI_THREAD", "CALC_THREAD_LIMIT", 2);
    // Only 0 is replaced, by rule 1. Other unknown rules stay as they are and make WorkerCountFor
    // return 0, which leaves the worker count alone.
    if (calcThreadLimit == 0) {
        calcThreadLimit = 1;
    }
    defaultLuminance = SnapDefaultLuminance(store.GetInt("COLORSPACE", "DEFAULT_LUMINANCE", 100));

    const std::vector<unsigned char> accuracy = store.GetBinary("MOUSEINPUT", "GraphArea_Accuracy");
    // A blob of any other size, including an absent one, leaves both mode and step at their
    // current values.
    if (accuracy.size() == kAccuracyRecordSize) {
        std::memcpy(&areaAccuracyMode, accuracy.data(), sizeof(int));
        std::memcpy(&areaAccuracyStep, accuracy.data() + 8, sizeof(double));
    }

    systemMajor = store.GetInt("SYSTEMSTATE", "MVERSION", 0);
    systemMinor = store.GetInt("SYSTEMSTATE", "SVERSION", 0);
    // Absent system-state keys read as 0, so settings that never stored them also count as old.
    // Old settings never turn the English locale on, even when LCID0409 is stored.
    const bool oldSystemState = systemMajor == 0 && systemMinor <= 6;
    englishLocale = !oldSystemState && store.GetInt("APP_LOCALE", "LCID0409", 0) != 0;
    if (oldSystemState && widthTrimming == 1.0) {
        widthTrimming = 0.95;
        heightTrimming = 0.95;
    }
    // A recordVersion of 0 means the key was absent, and nothing is changed. Versions 1 to 738
    // force the anti-aliased picture on with over-sampling 2, overriding the stored values.
    if (recordVersion != 0 && recordVersion <= kLastVersionWithoutAntiAlias) {
        antiAliasedScreen = true;
        overSampling = 2;
    }
}

void ViewSettings::Write(SettingsStore& store, int programVersion) const
{
    const ViewSettings& self = *this;
    // RECORD_VERSION takes the running program's version, not the recordVersion read earlier.
    store.SetInt("VELKORA", "RECORD_VERSION", programVersion);
    store.SetText("FileName", "OutputBitMap", outputBitmapName);
    for (const IntKey& k : kIntKeys) {
        store.SetInt(k.section, k.key, self.*k.member);
    }
    for (const BoolKey& k : kBoolKeys) {
        store.SetInt(k.section, k.key, self.*k.member ? 1 : 0);
    }
    for (const RatioKey& k : kRatioKeys) {
        store.SetInt(k.section, k.key, SaturatedRound(self.*k.member * k.factor));
    }
    store.SetInt("DIALOGSTYLE", "BGCOLOR", static_cast<int>(dialogColour));
    store.SetInt("RENDERFORM", "LINE_PATTERN_BASESIZE", linePatternCode);
    store.SetInt("MULTI_THREAD", "CALC_THREAD_LIMIT", calcThreadLimit);
    // Any luminance other than exactly 1.0 is written as 100, which matches the two values Read
    // snaps to.
    store.SetInt("COLORSPACE", "DEFAULT_LUMINANCE", defaultLuminance == 1.0 ? 1 : 100);
    // The zero-initialised array leaves the record's four unused bytes as 0.
    std::array<unsigned char, kAccuracyRecordSize> accuracy{};
    std::memcpy(accuracy.data(), &areaAccuracyMode, sizeof(int));
    std::memcpy(accuracy.data() + 8, &areaAccuracyStep, sizeof(double));
    store.SetBinary("MOUSEINPUT", "GraphArea_Accuracy", accuracy);
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;
    // Only major and minor are stored; build and revision are fetched and dropped.
    GetProgramFileVersion(major, minor, build, revision);
    store.SetInt("SYSTEMSTATE", "MVERSION", major);
    store.SetInt("SYSTEMSTATE", "SVERSION", minor);
    store.SetInt("APP_LOCALE", "LCID0409", englishLocale ? 1 : 0);
}

double ViewSettings::LinePatternBaseSize() const
{
    switch (linePatternCode) {
    case -1:
        return 0.5;
    case 0:
        return 1.0;
    case 2:
        return 4.0;
    case 3:
        return 8.0;
    default:
        // Code 1 and any code outside -1..3 give 2.0.
        return 2.0;
    }
}

int ViewSettings::WorkerCountFor(int rule, int processors)
{
    // The clamp also turns a processor count of 0 into 1. With 8 processors, rule 2 gives 7 and
    // rule 3 gives 4; with 1 processor, both give 1.
    const int n = std::clamp(processors, 1, 256);
    switch (rule) {
    case 1:
        return 1;
    case 2:
        return std::max(n - 1, 1);
    case 3:
        return std::max(n / 2, 1);
    case 4:
        return n;
    default:
        return 0;
    }
}

void ViewSettings::ApplyCalcThreadSettings(int processors) const
{
    const int count = WorkerCountFor(calcThreadLimit, processors);
    // A count of 0 from an unknown rule keeps the current worker count; the priority is set in
    // every case.
    if (count > 0) {
        WorkerThreadCount.Set(count);
    }
    WorkerThreadPriority.Set(calcThreadPriority);
}

}  // namespace Brisol
