#include "platform/qt/QtSettingsStore.h"

#include <sys/stat.h>

#include <cerrno>

#include <QFile>
#include <QSettings>
#include <QStringDecoder>

namespace Brisol {

namespace {

// Settings text is UTF-8 with no control character but TAB, CR and LF.
bool IsSettingsText(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') {
            return false;
        }
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// False when something stands at `path` that cannot be read as a settings file; a missing file is
// readable (it reads as empty), and so is a path through a regular file (its save then fails).
bool FileIsReadable(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR;
    }
    if (!S_ISREG(info.st_mode)) {
        return false;
    }
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) && IsSettingsText(file.readAll());
}

QString KeyOf(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

struct QtSettingsStore::Backend {
    explicit Backend(const std::string& path) : settings(QString::fromStdString(path), QSettings::IniFormat)
    {
        settings.setAtomicSyncRequired(true);
    }
    QSettings settings;
};

QtSettingsStore::QtSettingsStore(const std::string& path, SettingsAccess access)
    : SettingsStore(access == SettingsAccess::ReadOnly), path_(path)
{
    readable_ = FileIsReadable(path);
    if (readable_) {
        backend_ = std::make_unique<Backend>(path);
        readable_ = backend_->settings.status() == QSettings::NoError;
    }
    if (!readable_) {
        backend_.reset();
    }
}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<std::string> QtSettingsStore::ReadStored(std::string_view section, std::string_view key) const
{
    if (!backend_) {
        return std::nullopt;
    }
    const QVariant value = backend_->settings.value(KeyOf(section, key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    // A hand-written value with unquoted commas reads as a list: take it back as one text.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    }
    return value.toString().toStdString();
}

bool QtSettingsStore::WriteStored(const Values& values)
{
    if (!backend_) {
        return true;
    }
    for (const auto& [name, text] : values) {
        backend_->settings.setValue(KeyOf(name.first, name.second), QString::fromStdString(text));
    }
    backend_->settings.sync();
    return backend_->settings.status() == QSettings::NoError;
}

}  // namespace Brisol
