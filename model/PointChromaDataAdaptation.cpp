// The item adaptation matrix: building it from two whites and applying it to tristimulus values.
#include "model/PointChromaData.h"

namespace Brisol {

bool PointChromaData::BuildBradfordMatrix(const Tristimulus& first, const Tristimulus& second, WhiteForm form)
{
    switch (BuildAdaptationMatrix(first, second, form, adaptation)) {
    case AdaptationBuild::Built:
        return true;
    case AdaptationBuild::BadWhite:
        return false;
    case AdaptationBuild::NoConeResponse:
        errorText = "white has a zero cone response";
        return false;
    }
    return false;
}

void PointChromaData::TransformByAdaptation(ColorTriple& xyz) const
{
    const Tristimulus adapted = AdaptTristimulus(adaptation, {xyz.first, xyz.second, xyz.third});
    xyz = {adapted[0], adapted[1], adapted[2]};
}

}  // namespace Brisol
