#pragma once
// What the colour page of the graph style sheet decides: the eleven colours of its copy of the
// style, and B/W Inverse, which inverts them all and, with the envelope check on, toggles the
// inversion of the Spectrum Locus colours.
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "dialogs/option/GraphStyleRecords.h"

namespace Brisol {

class GraphColorDlgLogic {
public:
    static constexpr int kInverse = 1144;
    static constexpr int kEnvelope = 1075;
    static constexpr int kPageIndex = 0;
    static constexpr std::size_t kRowCount = std::size(kGraphStyleColours);

    struct Row {
        const char* caption;
        int id;
    };
    // In the order of kGraphStyleColours: five in the first line, six in the second.
    static constexpr std::array<Row, kRowCount> kRows{{{"Background", 125},
                                                       {"Outside Area", 126},
                                                       {"Axis Line", 134},
                                                       {"X AxisFont", 127},
                                                       {"Y AxisFont", 128},
                                                       {"Legend Font", 129},
                                                       {"CIE Note", 130},
                                                       {"Grid (main)", 131},
                                                       {"Grid (sub)", 132},
                                                       {"Frame Line", 133},
                                                       {"Fringe Line", 327}}};
    static constexpr std::size_t kFirstLine = 5;

    // Takes the colours of `pages.colourPage` and the page's locus flag.
    explicit GraphColorDlgLogic(const GraphStyleSheetPages& pages);

    static std::string ControlText(int id);
    // Row i's place (unscaled): the first line at y 50 from x 10, the second at y 230 from x 40,
    // 100 apart.
    static void RowOrigin(std::size_t row, int& x, int& y);

    bool Envelope() const { return envelope_; }
    bool InvertSpectrumLocus() const { return invertLocus_; }

    void OnInverse();
    void OnEnvelope(bool on) { envelope_ = on; }
    // Writes the colours and the locus flag into the sheet's pages.
    void WriteTo(GraphStyleSheetPages& pages) const;

    std::array<std::uint32_t, kRowCount> colours{};  // the rows are bound to them

private:
    bool envelope_ = true;
    bool invertLocus_ = false;
};

}  // namespace Brisol
