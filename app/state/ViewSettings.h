#pragma once
// The diagram view's settings: read once when the view is made (batch jobs read the few they
// need), written back by one explicit save when the desktop program closes. The summary settings
// are the summary commands' own.
#include <string>
#include <thread>


namespace Brisol {

class SettingsStore;

struct ViewSettings {
    // "VELKORA" / "RECORD_VERSION": the version of the program that last wrote the settings.
    int recordVersion = 0;
    // "FileName" / "OutputBitMap".
    std::string outputBitmapName;
    // "SCREENSIZE": the requested bitmap width, main graph width and graph height of the view.
    int screenBitmapWidth = 800;
    int screenMainWidth = 550;
    int screenHeight = 500;
    // "SCREENSIZE" ratios held as fractions (stored as percent).
    double mainWidthRatio = 0.8;
    double widthTrimming = 1.0;
    double heightTrimming = 1.0;
    bool automaticSize = true;
    // "VIWPROPERTY": toolbar and status bar shown.
    bool toolbarShown = true;
    bool statusBarShown = true;
    // "VIEWPROPERTY": anti-aliased screen picture, its over-sampling factor, PNG image copy.
    bool antiAliasedScreen = true;
    int overSampling = 3;
    bool pngImageCopy = false;
    // "RENDERFORM" / "LINE_PATTERN_BASESIZE": -1 to 3 select a dash-pattern base size of 0.5 to 8;
    // any other code is taken as 1.
    int linePatternCode = 1;
    // "PLOTDEFAULT" / "MARKRANDOM".
    bool randomMarker = true;
    // "DIALOGFORM": the form layout (1 or 2), the item list's width mode, its split (stored in
    // ten-thousandths).
    int formNumber = 1;
    int itemListWidth = 2;
    double itemListSplit = 0.05;
    // "MOUSEINPUT".
    int wheelZoom = 1;
    bool zoomLimit = true;
    bool itemEditOneCursor = true;
    // "MOUSEINPUT" / "GraphArea_Accuracy": a 16-byte record {int mode, 4 unused, double step}.
    int areaAccuracyMode = 1;
    double areaAccuracyStep = 0.01;
    // "ITEMLIST" / "SELECTCNT".
    bool selectAfterInsert = false;
    // "DIALOGSTYLE": the dialogs' background colour (0x00BBGGRR), whether it is fixed, the item
    // dialogs' font.
    unsigned dialogColour = 13298932;
    bool dialogColourFixed = true;
    int itemDialogFont = 1;
    // "SCREENMONITOR" / "COLORRGB": the colour readout under the pointer.
    bool colourReadout = false;
    // "SYSTEMSTATE": the program version that wrote the settings (read for the old-settings rule).
    int systemMajor = 0;
    int systemMinor = 0;
    // "APP_LOCALE" / "LCID0409".
    bool englishLocale = false;
    // "EDITITEM": the update rule (1, 0, -1) and whether Undo and Redo ask.
    int updateRule = 1;
    bool undoCheck = true;
    // "TABLE_EDIT" / "DOUBLESPACE".
    bool doubleSpace = false;
    // "ITEMLIST_FORM" / "IDEAL_NUMBER": items numbered by static id (read only: the summary
    // options own the key).
    bool numberByStaticId = true;
    // "MULTI_THREAD" / "CALC_THREAD_LIMIT" (a stored 0 is 1) and "CALC_THREAD_PRIORITY".
    int calcThreadLimit = 2;
    int calcThreadPriority = 0;
    // "COLORSPACE" / "DEFAULT_LUMINANCE", snapped to 1 or 100 when read.
    double defaultLuminance = 100.0;
    // "BITMAPDITHERING" / "APPLY": pictures are dithered.
    bool bitmapDithering = false;
    // "BITMAPPAINT" / "HI_PRECISION".
    bool hiPrecision = true;

    // Reads every key of the view with its rules: a line-pattern code outside -1..3 is 1; a form
    // number other than 1 or 2 is 1; a
    // thread rule of 0 is 1; the default luminance snaps to 1 or 100; settings of a program that
    // kept no system state trim the picture to 95 % when it was untrimmed; settings written by
    // version 738 or older turn the anti-aliased picture on with factor 2.
    void Read(const SettingsStore& store);
    // Writes every key in the order the view reads them, booleans as 0 or 1, ratios as the nearest
    // integer; the version keys take the running program's.
    void Write(SettingsStore& store, int programVersion) const;

    // The dash-pattern base size of the code.
    double LinePatternBaseSize() const;
    // The worker count of the rule for `processors` (limited to 1..256): 1 one worker, 2 one less
    // than the processors, 3 half of them, 4 all (each at least 1); 0 for any other rule (the
    // count stays as it was).
    static int WorkerCountFor(int rule, int processors);
    // Sets the process's worker count and priority from the rule.
    void ApplyCalcThreadSettings(int processors = static_cast<int>(std::thread::hardware_concurrency())) const;
};

}  // namespace Brisol
