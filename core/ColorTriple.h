#pragma once
// Three colour values in the order of their colour system (x, y, 0; X, Y, Z; L*, a*, b*; H, S, V...).
// Two-dimensional systems use the first two and keep 0 as the third.

struct ColorTriple {
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
};
