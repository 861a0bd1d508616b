/*
 * Keeps a row-major dense matrix of doubles and provides sizing, filling, multiplication from the
 * left and in-place inversion. Element (r, c) lives at r * columns + c, so m_elements must hold
 * rows times columns values. Each method that resizes sets the vector before the counts.
 * Multiplication and inversion build their result in a separate matrix and move it in only on
 * success, so a failure leaves the operands as they were.
 */
#include "core/MMatrixUt.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

namespace Brisol {

bool MMatrixUt::SetSize(int columns, int rows)
{
    // An unchanged size returns at once and keeps the contents; a 0 x 0 request on an empty matrix
    // does the same.
    if (columns == m_columns && rows == m_rows) {
        return true;
    }
    if (columns < 0 || rows < 0) {
        Free();
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    try {
        // The zeroed elements are built in a local vector first, so a failed allocation throws
        // before m_elements or either count changes.
        std::vector<double> elements(count, 0.0);
        m_elements = std::move(elements);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    m_rows = rows;
    m_columns = columns;
    return true;
}

void MMatrixUt::Free()
{
    m_elements.clear();
    m_elements.shrink_to_fit();
    m_rows = 0;
    m_columns = 0;
}

void MMatrixUt::Set3x3(double a00, double a01, double a02,
                       double a10, double a11, double a12,
                       double a20, double a21, double a22)
{
    m_elements = {a00, a01, a02, a10, a11, a12, a20, a21, a22};
    m_rows = 3;
    m_columns = 3;
}

void MMatrixUt::SetZero()
{
    std::fill(m_elements.begin(), m_elements.end(), 0.0);
}

bool MMatrixUt::PreMultiply(const MMatrixUt& a, MMatrixUt& result) const
{
    if (a.m_columns != m_rows) {
        return false;
    }
    // The product has a's rows and this matrix's columns; building it apart lets result alias a or
    // this matrix.
    MMatrixUt product;
    if (!product.SetSize(m_columns, a.m_rows)) {
        return false;
    }
    for (int i = 0; i < a.m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            double sum = 0.0;
            for (int k = 0; k < m_rows; ++k) {
                sum += a(i, k) * (*this)(k, j);
            }
            product(i, j) = sum;
        }
    }
    result = std::move(product);
    return true;
}

double MMatrixUt::Invert()
{
    if (m_rows != m_columns) {
        return 0.0;
    }
    const int n = m_rows;
    // The largest magnitude sets the singularity threshold: for a 3 x 3 matrix whose largest
    // element is 10, a pivot must exceed 3 * DBL_EPSILON * 10, about 6.7e-15. Any NaN or infinity
    // answers 0 at once.
    double largest = 0.0;
    for (const double element : m_elements) {
        if (!std::isfinite(element)) {
            return 0.0;
        }
        largest = std::max(largest, std::fabs(element));
    }
    // A pivot at or below this is rounding noise: the matrix is singular to working precision.
    const double negligible = n * DBL_EPSILON * largest;

    MMatrixUt work(*this);
    std::vector<int> swappedRow(static_cast<std::size_t>(n));
    double determinant = 1.0;
    for (int i = 0; i < n; ++i) {
        int pivotRow = i;
        for (int r = i + 1; r < n; ++r) {
            if (std::fabs(work(r, i)) > std::fabs(work(pivotRow, i))) {
                pivotRow = r;
            }
        }
        if (!(std::fabs(work(pivotRow, i)) > negligible)) {
            return 0.0;
        }
        if (pivotRow != i) {
            for (int c = 0; c < n; ++c) {
                std::swap(work(i, c), work(pivotRow, c));
            }
            // Each row swap flips the determinant's sign; the pivots multiplied in below supply
            // its magnitude.
            determinant = -determinant;
        }
        // Recorded even when no swap happened, so the undo loop can compare each entry with its
        // own index.
        swappedRow[static_cast<std::size_t>(i)] = pivotRow;

        const double pivot = work(i, i);
        determinant *= pivot;
        // In-place Gauss-Jordan: column i of the work matrix turns into column i of the inverse.
        work(i, i) = 1.0;
        for (int c = 0; c < n; ++c) {
            work(i, c) /= pivot;
        }
        for (int k = 0; k < n; ++k) {
            if (k == i) {
                continue;
            }
            const double factor = work(k, i);
            // Column i is updated by the same row operation: zeroed first, it ends as -factor /
            // pivot, the inverse's entry.
            work(k, i) = 0.0;
            for (int c = 0; c < n; ++c) {
                work(k, c) -= factor * work(i, c);
            }
        }
    }
    // Row swaps of the input are column swaps of the inverse, undone in reverse order.
    for (int i = n - 1; i >= 0; --i) {
        // Undoing in reverse order matters because later swaps act on rows that earlier swaps
        // already moved.
        const int other = swappedRow[static_cast<std::size_t>(i)];
        if (other != i) {
            for (int r = 0; r < n; ++r) {
                std::swap(work(r, i), work(r, other));
            }
        }
    }
    *this = std::move(work);
    return determinant;
}

}  // namespace Brisol
