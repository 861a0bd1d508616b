#pragma once
// The values each option dialog edits: the opener fills a record, the dialog edits it and hands it
// back on OK.
namespace Brisol {

// "Visible": the view's picture sizes and layout.
struct ViewOptionValues {
    int bitmapWidth = 0;             // "SCREENSIZE" / "TGraphScreenH_Size"
    int mainWidth = 0;               // "MGraphScreenH_Size"
    int height = 0;                  // "GraphScreenV_Size"
    bool automaticSize = true;       // "GraphScreen_SizeAuto"
    double mainWidthRatio = 0.8;     // "MGraphScreenH_Ratio", a fraction
    double widthTrimming = 1.0;      // "AREA_Trimming", a fraction
    double heightTrimming = 1.0;     // "AREA_TrimmingH", a fraction
    int formNumber = 1;              // "DIALOGFORM" / "FORMNUMBER"
    int itemListWidth = 2;           // "DIALOGFORM" / "ITEMLISTWIDTH"
    int antiAliasFactor = 1;         // 1 off, otherwise "VIEWPROPERTY" / "AAEXPMAG"
    bool colourReadout = false;      // "SCREENMONITOR" / "COLORRGB"
    int itemDialogFont = 1;          // "DIALOGSTYLE" / "ITEMDLG_FONT"
};

// "Processing": the calculation workers and the rendering precision.
struct ProcessOptionValues {
    int calcThreadLimit = 2;         // "MULTI_THREAD" / "CALC_THREAD_LIMIT", 1 to 4
    int calcThreadPriority = 0;      // "CALC_THREAD_PRIORITY"
    bool hiPrecision = true;         // "BITMAPPAINT" / "HI_PRECISION"
};

// "Imput": mouse editing of the graph area.
struct InputOptionValues {
    int accuracyMode = 1;            // "MOUSEINPUT" / "GraphArea_Accuracy": 0 to 2
    double accuracyStep = 0.01;
    bool reverseWheel = false;       // true when "WHEELZOOM" is below 1
    bool zoomLimit = true;           // "ZOOMLIMIT"
};

// "Update": when the graph is redrawn and how undo and the item list behave.
struct UpdateTimingValues {
    int updateRule = 1;              // "EDITITEM" / "UPDATESELECT": 1, 0 or -1
    bool undoCheck = true;           // "EDITITEM" / "UNDOCHECK"
    bool selectAfterInsert = false;  // "ITEMLIST" / "SELECTCNT"
};

// "etc": the remaining options.
struct TheOthersValues {
    bool bitmapDithering = false;    // "BITMAPDITHERING" / "APPLY"
    bool randomMarker = true;        // "PLOTDEFAULT" / "MARKRANDOM"
    bool bitmapDefault = false;      // "BITMAPDEFAULT" / "APPLY"
    bool idealNumber = true;         // "ITEMLIST_FORM" / "IDEAL_NUMBER"
    bool englishLocale = false;      // "APP_LOCALE" / "LCID0409"
    bool pngImageCopy = false;       // "VIEWPROPERTY" / "PNG_IMAGECOPY"
    int linePatternCode = 1;         // "RENDERFORM" / "LINE_PATTERN_BASESIZE"
    bool dialogColourFixed = true;   // "DIALOGSTYLE" / "COLORFIX"
    unsigned long dialogColour = 0;  // "DIALOGSTYLE" / "BGCOLOR", 0x00BBGGRR
};

// "Initial data format": the user-form switches and what to do with the form files.
struct EditNewdataValues {
    // In: 7 (none). Out: 0 to 5 load or save a form file (see OptionCommands), anything else none.
    int action = 7;
    bool applyNewDataForm = true;    // "NewData" / "ApplyUserForm"
    bool applyNewItemForm = true;    // "NewItem" / "ApplyUserForm"
    bool applyPresetForm = true;     // "RGBWPreset" / "ApplyUserForm"
};

// "Save Option".
struct DataSaveOptionValues {
    bool createBackup = false;       // "FileSave" / "CreateBackup"
    bool forceOverwrite = false;     // "FileSave" / "ForceOverwrite"
};

}  // namespace Brisol
