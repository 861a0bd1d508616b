#include "controls/qt/Utf8ByteLimit.h"

#include <QValidator>

namespace Brisol {
namespace {

class Utf8ByteLimit final : public QValidator {
public:
    Utf8ByteLimit(std::size_t bytes, QObject* parent) : QValidator(parent), bytes_(bytes) {}

    State validate(QString& input, int& pos) const override
    {
        qsizetype excess = input.toUtf8().size() - static_cast<qsizetype>(bytes_);
        if (excess <= 0) {
            return Acceptable;
        }
        // What was just typed or pasted ends at the cursor: its end gives way, a character (a
        // surrogate pair counts as one) at a time.
        qsizetype start = pos;
        while (excess > 0 && start > 0) {
            const bool pair = start >= 2 && input[start - 1].isLowSurrogate() && input[start - 2].isHighSurrogate();
            const qsizetype length = pair ? 2 : 1;
            start -= length;
            excess -= QStringView(input).mid(start, length).toUtf8().size();
        }
        if (excess > 0) {
            return Invalid;
        }
        input.remove(start, pos - start);
        pos = static_cast<int>(start);
        return Acceptable;
    }

private:
    std::size_t bytes_;
};

}  // namespace

void LimitUtf8Bytes(QLineEdit& box, std::size_t bytes) { box.setValidator(new Utf8ByteLimit(bytes, &box)); }

}  // namespace Brisol
