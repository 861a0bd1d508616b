/*
 * Loads and saves the summary options through one table of pointers to the boolean members, so
 * each flag's section and key are written once for both directions. The two integers are handled
 * by hand because they are clamped on load.
 */
#include "model/SummaryOptions.h"

#include <algorithm>

#include "platform/SettingsStore.h"

namespace Brisol {

namespace {

struct BoolSetting {
    const char* section;
    const char* key;
    // A pointer to a bool member, applied to the options object with ->*.
    bool SummaryOptions::*member;
};

constexpr BoolSetting kBoolSettings[] = {
    {"SUMMARY_VIEW", "INSTANT_WINDOW", &SummaryOptions::instantWindow},
    {"SUMMARY_VIEW", "LIMIT_PLOTITEM", &SummaryOptions::limitToPlotted},
    {"SUMMARY", "VIEW_FORM", &SummaryOptions::tableForm},
    {"SUMMARY", "ADD_HEADER", &SummaryOptions::addHeader},
    {"SUMMARY_TC_CAL", "JIS_DEFINITION", &SummaryOptions::jisDefinition},
    {"SUMMARY_COLORFORM", "XYZ", &SummaryOptions::xyzForm},
    {"SUMMARY_AREA_RATIO", "PERCENT", &SummaryOptions::areaPercent},
    {"SUMMARY_OUTPUT", "TABLE_ONLY", &SummaryOptions::tableOnly},
    {"ITEMLIST_FORM", "IDEAL_NUMBER", &SummaryOptions::numberByStaticId},
};

}  // namespace

void SummaryOptions::Load(const SettingsStore& store)
{
    for (const BoolSetting& setting : kBoolSettings) {
        // The member's current value, as 0 or 1, is the default for a missing key. Any nonzero
        // stored integer reads as true.
        this->*setting.member = store.GetInt(setting.section, setting.key, this->*setting.member ? 1 : 0) != 0;
    }
    // Clamped after reading, so a stored width of 600 loads as 500 and a stored 5 loads as 20.
    columnWidth = std::clamp(store.GetInt("SUMMARY", "TABLE_CLMWIDTH", columnWidth), kMinColumnWidth, kMaxColumnWidth);
    digits = std::clamp(store.GetInt("SUMMARY", "VIEW_MT_KETA", digits), kMinDigits, kMaxDigits);
}

void SummaryOptions::Save(SettingsStore& store) const
{
    for (const BoolSetting& setting : kBoolSettings) {
        store.SetInt(setting.section, setting.key, this->*setting.member ? 1 : 0);
    }
    store.SetInt("SUMMARY", "TABLE_CLMWIDTH", columnWidth);
    store.SetInt("SUMMARY", "VIEW_MT_KETA", digits);
}

void SummaryOptions::ApplyTo(SummaryTextOptions& options) const
{
    // The header flag goes over inverted. instantWindow, limitToPlotted, tableForm, tableOnly,
    // columnWidth and digits are not passed on.
    options.withoutHeader = !addHeader;
    options.numberByStaticId = numberByStaticId;
    options.jisCct = jisDefinition;
    options.xyzForm = xyzForm;
    options.areaPercent = areaPercent;
}

}  // namespace Brisol
