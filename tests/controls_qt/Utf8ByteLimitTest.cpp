// A box limited to a number of UTF-8 bytes: a key past the limit is refused, a paste keeps as much
// of its start as fits in whole characters, and what stood in the box stays.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "controls/qt/Utf8ByteLimit.h"

namespace Brisol {
namespace {

TEST(Utf8ByteLimit, AKeyPastTheLimitIsRefused)
{
    QLineEdit box;
    LimitUtf8Bytes(box, 10);
    QTest::keyClicks(&box, QStringLiteral("abcdefghijk"));
    EXPECT_EQ(box.text(), QStringLiteral("abcdefghij"));
    box.setCursorPosition(3);
    QTest::keyClicks(&box, QStringLiteral("X"));
    EXPECT_EQ(box.text(), QStringLiteral("abcdefghij"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Two bytes where one is free.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"), Qt::NoModifier);
    EXPECT_EQ(box.text(), QStringLiteral("abdefghij"));
}

TEST(Utf8ByteLimit, APasteKeepsTheWholeCharactersThatFit)
{
    const struct {
        const char* name;
        std::size_t limit;
        const char* before;
        int cursor;
        const char* pasted;
        const char* after;
    } cases[] = {
        {"into the middle", 10, "ab", 1, "\xE5\x90\x8D\xE5\x90\x8D\xE5\x90\x8D", "a\xE5\x90\x8D\xE5\x90\x8D" "b"},
        {"at the end", 7, "xy", 2, "12345678", "xy12345"},
        {"a surrogate pair stays whole", 10, "abcdefg", 7, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "abcdefg"},
        {"a surrogate pair that fits", 11, "abcdefg", 7, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "abcdefg\xF0\x9F\x98\x80"},
        {"exactly the limit", 6, "", 0, "\xE5\x90\x8D\xE5\x90\x8D", "\xE5\x90\x8D\xE5\x90\x8D"},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        LimitUtf8Bytes(box, c.limit);
        box.setText(QString::fromUtf8(c.before));
        box.setCursorPosition(c.cursor);
        box.insert(QString::fromUtf8(c.pasted));
        EXPECT_EQ(box.text().toStdString(), c.after) << c.name;
        EXPECT_LE(box.text().toUtf8().size(), static_cast<qsizetype>(c.limit)) << c.name;
    }
}

}  // namespace
}  // namespace Brisol
