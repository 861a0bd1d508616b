#pragma once
// Shared set-up of the Multipoint item tests: a renderer on recording canvases bound to one graph
// area type, and items with points.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "core/ColorMatchingFunctions.h"
#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"
#include "core/ObserverTables.h"
#include "items/Multipoint_PlotData.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol::testing_multipoint {

inline constexpr int kCurrentVersion = 35;
inline constexpr ColorTriple kD65{95.047, 100.0, 108.883};

class MultipointFixture : public test::RecordingRendererTest {
protected:
    // CCT, dominant wavelength and spectra need the 2-degree observer's tables.
    static void SetUpTestSuite()
    {
        if (!Spectral().tablesReady || Spectral().standardObserver != 2) {
            LoadColorMatchingFunctions(false, 2);
        }
    }

    void SetUp() override
    {
        DataVersion.Set(kCurrentVersion);
        ASSERT_TRUE(renderer.SetLayout(401, 401, 0, 0, 400, 400));
        renderer.Engine().SetWhiteXyz(kD65);
        renderer.Engine().SetHasWhite(true);
        SetPlaneRange(0.0, 1.0);
        SetArea(0);
    }
    void TearDown() override { DataVersion.Set(kCurrentVersion); }

    // The current graph area's scale type (both the area and the output type of the renderer).
    void SetArea(int type)
    {
        renderer.SetScaleType(type);
        renderer.SetOutputScaleType(type);
    }

    // Both plane axes run from `low` to `high` across the 400-pixel box (y upwards).
    void SetPlaneRange(double low, double high)
    {
        renderer.SetAxisRanges(low, high, low, high);
        renderer.SetAxisTransform();
        renderer.Engine().SetPixelTransform(renderer.ScaleX(), renderer.OriginX(), renderer.ScaleY(),
                                            renderer.OriginY());
    }

    // A Multipoint item of input `type` whose points hold (s0, s1) or, for XYZ-like inputs, the
    // three input numbers.
    static std::unique_ptr<Multipoint_PlotData> MakeItem(int type,
                                                         std::initializer_list<std::initializer_list<double>> values)
    {
        auto item = std::make_unique<Multipoint_PlotData>();
        item->scaleType = type;
        item->ResetNullValues();
        item->dataForm = (type == 3 || type == 4 || type == 5 || type == 12) ? MultipointDataForm::Point3D
                                                                              : MultipointDataForm::Point2D;
        const int base = (type == 3 || type == 4 || type == 12) ? 4 : 0;
        for (const auto& v : values) {
            MultipointPoint p;
            int k = base;
            for (const double number : v) {
                p.s[static_cast<std::size_t>(k++)] = number;
            }
            item->InsertPoint(item->StoredCount(), p);
        }
        return item;
    }

    bool Prepare(Multipoint_PlotData& item) { return item.Prepare(renderer, diagram, 0, true); }

    RecordingCanvas& MainCanvas() { return static_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Main)); }
};

}  // namespace Brisol::testing_multipoint
