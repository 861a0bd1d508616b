// The summary options as the view's settings keep them.
#include <gtest/gtest.h>

#include "model/SummaryOptions.h"
#include "platform/MemorySettingsStore.h"

namespace Brisol {
namespace {

// The same stored text goes under both keys. Digits are clamped to 3..16 and the width to 20..500;
// text that is not a number gives the defaults 6 and 80.
TEST(SummaryOptions, DigitsAndColumnWidthAreClampedWhenRead)
{
    struct Case {
        const char* stored;
        int digits;
        int width;
    };
    // For example, "120" gives 16 digits but keeps a width of 120, and "2147483647" clamps to 16
    // and 500.
    for (const Case& c : {Case{"3", 3, 20}, Case{"16", 16, 20}, Case{"20", 16, 20}, Case{"2", 3, 20},
                          Case{"-5", 3, 20}, Case{"abc", 6, 80}, Case{"120", 16, 120}, Case{"500", 16, 500},
                          Case{"501", 16, 500}, Case{"2147483647", 16, 500}}) {
        MemorySettingsStore store;
        store.SetText("SUMMARY", "VIEW_MT_KETA", c.stored);
        store.SetText("SUMMARY", "TABLE_CLMWIDTH", c.stored);
        SummaryOptions options;
        options.Load(store);
        EXPECT_EQ(options.digits, c.digits) << c.stored;
        EXPECT_EQ(options.columnWidth, c.width) << c.stored;
    }
}

TEST(SummaryOptions, ANewUserGetsTheDefaultsAndSavedOptionsComeBack)
{
    MemorySettingsStore store;
    SummaryOptions fresh;
    fresh.Load(store);
    EXPECT_EQ(fresh.digits, 6);
    EXPECT_EQ(fresh.columnWidth, 80);
    EXPECT_TRUE(fresh.addHeader && fresh.jisDefinition && fresh.xyzForm && fresh.areaPercent && fresh.tableOnly &&
                fresh.numberByStaticId && fresh.instantWindow && fresh.limitToPlotted && fresh.tableForm);

    SummaryOptions changed;
    changed.addHeader = false;
    changed.numberByStaticId = false;
    changed.xyzForm = false;
    changed.limitToPlotted = false;
    changed.digits = 9;
    changed.columnWidth = 120;
    changed.Save(store);
    SummaryOptions loaded;
    loaded.Load(store);
    EXPECT_FALSE(loaded.addHeader);
    EXPECT_FALSE(loaded.numberByStaticId);
    EXPECT_FALSE(loaded.xyzForm);
    EXPECT_FALSE(loaded.limitToPlotted);
    EXPECT_TRUE(loaded.jisDefinition);
    EXPECT_EQ(loaded.digits, 9);
    EXPECT_EQ(loaded.columnWidth, 120);
    // The fallback of 1 means a 0 here can only come from Save, which also writes under
    // ITEMLIST_FORM, a section apart from SUMMARY.
    EXPECT_EQ(store.GetInt("ITEMLIST_FORM", "IDEAL_NUMBER", 1), 0);

    SummaryTextOptions text;
    // ApplyTo inverts addHeader into withoutHeader, carries jisDefinition into jisCct, and passes
    // the other flags through unchanged.
    loaded.ApplyTo(text);
    EXPECT_TRUE(text.withoutHeader);
    EXPECT_FALSE(text.numberByStaticId);
    EXPECT_TRUE(text.jisCct);
    EXPECT_FALSE(text.xyzForm);
    EXPECT_TRUE(text.areaPercent);
}

}  // namespace
}  // namespace Brisol
