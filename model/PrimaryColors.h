#pragma once
// The captions of the three components of one colour system, as value columns and edit fields are
// labelled.
#include <string>

#include "core/ScaleType.h"

namespace Brisol {

class PrimaryColors {
public:
    PrimaryColors() = default;
    virtual ~PrimaryColors() = default;

    // Stores the type and sets the captions of its components; a type without captions keeps the
    // previous ones.
    void SetScale(ScaleType type);

    std::string first;
    std::string second;
    std::string third;
    ScaleType scaleType = 0;
};

}  // namespace Brisol
