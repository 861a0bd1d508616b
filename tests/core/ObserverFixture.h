#pragma once
// Tests of the spectral tables run with the 2-degree observer loaded; a test that switches the
// observer switches it back before it ends.
#include <gtest/gtest.h>

#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"

namespace Brisol {

class SpectralTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadObserver(2); }

    // Loads the observer's tables unless they are already in force.
    static void LoadObserver(int observer)
    {
        ObserverTables& tables = Spectral();
        if (!tables.tablesReady || tables.standardObserver != observer) {
            LoadColorMatchingFunctions(observer == 10, observer);
        }
    }
};

}  // namespace Brisol
