#pragma once
// A small dense matrix of doubles: element (r, c) is row r, column c. The colour systems keep their
// RGB-to-XYZ matrices in it, the chromatic adaptations their Bradford matrices.
#include <cstddef>
#include <vector>

namespace Brisol {

class MMatrixUt {
public:
    MMatrixUt() = default;

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    double& operator()(int row, int column) { return m_elements[Index(row, column)]; }
    double operator()(int row, int column) const { return m_elements[Index(row, column)]; }

    // Sizes the matrix to `rows` rows of `columns` columns (note the order: columns first). An
    // unchanged size keeps the contents; a new size zeroes them. A negative count frees the matrix
    // and answers false; a size too large to hold answers false and keeps the matrix as it was.
    bool SetSize(int columns, int rows);

    // Releases the elements; both sizes become 0.
    void Free();

    // Makes the matrix 3 x 3 and fills it row by row.
    void Set3x3(double a00, double a01, double a02,
                double a10, double a11, double a12,
                double a20, double a21, double a22);

    void SetZero();

    // result = a x this. Needs a's columns to equal this matrix's rows, else false and result is
    // untouched. `result` may be a or this matrix itself.
    bool PreMultiply(const MMatrixUt& a, MMatrixUt& result) const;

    // Inverts a square matrix in place by Gauss-Jordan elimination with partial pivoting and answers
    // its determinant (1 for the empty matrix). A matrix that is not square, or that is singular to
    // working precision, answers 0 and stays unchanged.
    double Invert();

private:
    std::size_t Index(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns)
               + static_cast<std::size_t>(column);
    }

    std::vector<double> m_elements;
    int m_rows = 0;
    int m_columns = 0;
};

}  // namespace Brisol
