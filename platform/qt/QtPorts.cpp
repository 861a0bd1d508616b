/*
 * Adapts the program's prompt and clipboard ports to Qt. Message boxes turn the program's button
 * and icon choices into QMessageBox values and turn the pressed button back into an answer.
 * Clipboard text passes between UTF-8 strings and QString. Images are handed over as raw bytes
 * under a MIME type, with BMP data given its file header first, and also as decoded image data
 * when Qt can decode them.
 */
#include "platform/qt/QtPorts.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QString>

namespace Brisol {
namespace {

QString FromUtf8(std::string_view text)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    // Ok, and any value outside the enum, gets a single Ok button.
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;  // Cancel, or the box closed by its title bar
    }
}

}  // namespace

MessageAnswer QtPromptPort::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                        MessageIcon icon)
{
    // An empty caption falls back to the application name, and the active window, if there is one,
    // becomes the parent.
    QMessageBox box(IconOf(icon), caption.empty() ? QApplication::applicationName() : FromUtf8(caption),
                    FromUtf8(text), ButtonsOf(buttons), QApplication::activeWindow());
    // exec blocks in a local event loop until the box closes, then returns the standard button
    // that was pressed.
    return AnswerOf(box.exec());
}

void QtPromptPort::Beep()
{
    QApplication::beep();
}

std::optional<std::string> QtClipboardPort::GetText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text().toStdString();
}

bool QtClipboardPort::SetText(std::string_view text)
{
    QGuiApplication::clipboard()->setText(FromUtf8(text));
    // Always true, because QClipboard::setText reports no failure.
    return true;
}

bool QtClipboardPort::SetImage(ClipboardImage image)
{
    QByteArray bytes(reinterpret_cast<const char*>(image.bytes.data()), static_cast<qsizetype>(image.bytes.size()));
    QString mime;
    if (image.format == "PNG") {
        mime = "image/png";
    } else if (image.format == "JFIF") {
        mime = "image/jpeg";
    } else if (image.format == "CF_DIB" && bytes.size() >= 40) {
        // A BMP file is the DIB behind a 14-byte file header.
        const quint32 size = static_cast<quint32>(bytes.size() + 14);
        // The pixels start at 54 when the DIB begins with a 40-byte info header: 14 plus 40.
        const quint32 offset = 54;
        QByteArray head("BM");
        // The file size is written in little-endian byte order; a 40-byte DIB gives 54, written as
        // 36 00 00 00.
        for (int shift = 0; shift < 32; shift += 8) {
            head.append(static_cast<char>((size >> shift) & 0xFF));
        }
        // Four reserved zero bytes come before the offset.
        head.append(4, '\0');
        for (int shift = 0; shift < 32; shift += 8) {
            head.append(static_cast<char>((offset >> shift) & 0xFF));
        }
        bytes.prepend(head);
        mime = "image/bmp";
    } else {
        // Any other format, or a CF_DIB shorter than 40 bytes, is refused, and the clipboard is
        // left as it was.
        return false;
    }
    auto* data = new QMimeData;
    data->setData(mime, bytes);
    // Also as a picture, so that programs that take any image format find one.
    const QImage picture = QImage::fromData(bytes);
    if (!picture.isNull()) {
        data->setImageData(picture);
    }
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

}  // namespace Brisol
