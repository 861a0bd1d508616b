#pragma once
// The summary options of the view's settings: where a summary goes, how its table looks and what
// the summary text holds. Read from and written to the settings store.
#include "model/SummaryTextOptions.h"

namespace Brisol {

class SettingsStore;

struct SummaryOptions {
    static constexpr int kMinDigits = 3;
    static constexpr int kMaxDigits = 16;
    static constexpr int kMinColumnWidth = 20;
    static constexpr int kMaxColumnWidth = 500;

    bool instantWindow = true;     // "SUMMARY_VIEW" / "INSTANT_WINDOW": also show the summary window
    bool limitToPlotted = true;    // "SUMMARY_VIEW" / "LIMIT_PLOTITEM": only plotted items
    bool tableForm = true;         // "SUMMARY" / "VIEW_FORM": the simple display as a table
    bool addHeader = true;         // "SUMMARY" / "ADD_HEADER": file name and particulars on top
    int columnWidth = 80;          // "SUMMARY" / "TABLE_CLMWIDTH": initial column width, 20 to 500
    bool jisDefinition = true;     // "SUMMARY_TC_CAL" / "JIS_DEFINITION": CCT by JIS Z 8725
    bool xyzForm = true;           // "SUMMARY_COLORFORM" / "XYZ": XYZ too when luminance is known
    int digits = 6;                // "SUMMARY" / "VIEW_MT_KETA": digits of numbers, 3 to 16
    bool areaPercent = true;       // "SUMMARY_AREA_RATIO" / "PERCENT": area ratios in percent
    bool tableOnly = true;         // "SUMMARY_OUTPUT" / "TABLE_ONLY": only the table display
    bool numberByStaticId = true;  // "ITEMLIST_FORM" / "IDEAL_NUMBER": items numbered by static id

    // Reads every option (a missing one keeps its default); the digits are clamped to 3..16,
    // since they size a number format, and the column width to 20..500 pixels.
    void Load(const SettingsStore& store);
    void Save(SettingsStore& store) const;
    // The options that steer the summary text: header, numbering, JIS, XYZ and percent.
    void ApplyTo(SummaryTextOptions& options) const;
};

}  // namespace Brisol
