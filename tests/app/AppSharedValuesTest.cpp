// The application's shared values start as a new process has them, before any code runs.
#include <gtest/gtest.h>

#include "app/state/AppSharedValues.h"
#include "core/ProcessSharedValues.h"
#include "items/StandardLuminance.h"

namespace Brisol {
namespace {

// Taken during static initialisation, before any test changes them.
struct InitialValues {
    bool dataChanged = DataChangedFlag.Get();
    bool mainWindowReady = MainWindowReadyFlag.Get();
    bool newDataLoaded = NewDataLoadedFlag.Get();
    bool graphPress = GraphPressFlag.Get();
    bool undoAvailable = UndoAvailableFlag.Get();
    int observer = ObserverField.Get();
    int workers = WorkerThreadCount.Get();
    int priority = WorkerThreadPriority.Get();
    double luminance = ProcessDefaultLuminance.load();
};
const InitialValues kInitial;

TEST(AppSharedValues, StartAsTheProgramExpects)
{
    EXPECT_TRUE(kInitial.dataChanged);
    EXPECT_FALSE(kInitial.mainWindowReady);
    EXPECT_FALSE(kInitial.newDataLoaded);
    EXPECT_FALSE(kInitial.graphPress);
    EXPECT_FALSE(kInitial.undoAvailable);
    EXPECT_EQ(kInitial.observer, 0);
    EXPECT_EQ(kInitial.workers, 1);
    EXPECT_EQ(kInitial.priority, 0);
    EXPECT_EQ(kInitial.luminance, 1.0);
}

TEST(AppSharedValues, TheDocumentsLuminanceIsTheOneTheRgbSystemsTake)
{
    // A diagram stored with Y = 100 must give its RGBW primaries white Y = 100, not 1.
    const double before = ProcessDefaultLuminance.load();
    ProcessDefaultLuminance.store(100.0);
    EXPECT_EQ(GetStandardLuminance(), 100.0);
    SetStandardLuminance(1.0);
    EXPECT_EQ(ProcessDefaultLuminance.load(), 1.0);
    ProcessDefaultLuminance.store(before);
}

}  // namespace
}  // namespace Brisol
