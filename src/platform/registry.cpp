// Registry values in an INI file: one group per key, each value stored with a tag of its kind.
#include "platform/registry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

#include <limits>
#include <memory>

namespace hx::platform {

namespace {

// QSettings would turn backslashes into its own escapes; a key's parts become nested groups instead.
QString groupOf(const QString &key) {
  QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  for (QString &p : parts)
    p = p.trimmed();
  parts.removeAll(QString());
  return parts.join(QLatin1Char('/'));
}

// Joins the two into the one path QSettings looks up: key "A\B" with an empty name gives
// "A/B/.default", and an empty key leaves the value name alone at the top level.
QString fullName(const QString &key, const QString &name) {
  const QString group = groupOf(key);
  // An empty value name is the key's default value, as on Windows.
  const QString value = name.isEmpty() ? QStringLiteral(".default") : name;
  return group.isEmpty() ? value : group + QLatin1Char('/') + value;
}

// Values carry their kind in front, so that an integer and a text "5" stay apart like REG_DWORD and REG_SZ.
constexpr QLatin1StringView kString("s:");
// Each tag is two characters long, and the readers strip it with mid(2); a tag of another length
// would break them.
constexpr QLatin1StringView kInteger("i:");
constexpr QLatin1StringView kBinary("b:");

} // namespace

// A non-empty HX_REGISTRY_FILE wins and is used as given, with nothing appended.
QString Registry::defaultFilePath() {
  const QByteArray env = qgetenv("HX_REGISTRY_FILE");
  if (!env.isEmpty())
    return QString::fromLocal8Bit(env);
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty())
    base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/hx/registry.ini");
}

// The order matters: the folder, then the file, then its rights, and only then QSettings, which
// opens the path. An existing file keeps its content but has its rights narrowed to the owner as
// well.
Registry::Registry(const QString &filePath) : m_path(filePath) {
  const QFileInfo info(m_path);
  QDir().mkpath(info.absolutePath());
  if (!info.exists()) {
    // Create the file private before anything is written into it.
    QFile f(m_path);
    if (f.open(QIODevice::WriteOnly))
      f.close();
  }
  QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
  m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

Registry::~Registry() = default;

// A key exists only while something is stored beneath it, since the INI file keeps no empty
// groups. "A\B" is found by opening "A" and looking for "B" among its child groups; the root
// counts as existing.
bool Registry::keyExists(const QString &key) const {
  const QString group = groupOf(key);
  if (group.isEmpty())
    return true;
  const QStringList parts = group.split(QLatin1Char('/'));
  QSettings &s = *m_settings;
  const QString leaf = parts.last();
  const QString parent = parts.mid(0, parts.size() - 1).join(QLatin1Char('/'));
  // The open group is state of the shared QSettings object and prefixes every later lookup, so
  // each beginGroup needs its endGroup before returning.
  s.beginGroup(parent);
  const bool found = s.childGroups().contains(leaf);
  s.endGroup();
  return found;
}

// Reports presence apart from content, so a stored empty text is not taken for a missing value.
// `found` is written unconditionally and must not be null.
QString Registry::stored(const QString &key, const QString &name, bool *found) const {
  const QString full = fullName(key, name);
  *found = m_settings->contains(full);
  return *found ? m_settings->value(full).toString() : QString();
}

bool Registry::valueExists(const QString &key, const QString &name) const {
  bool found = false;
  stored(key, name, &found);
  return found;
}

Registry::Kind Registry::valueKind(const QString &key, const QString &name) const {
  bool found = false;
  const QString v = stored(key, name, &found);
  if (!found)
    return Kind::None;
  if (v.startsWith(kInteger))
    return Kind::Integer;
  if (v.startsWith(kBinary))
    return Kind::Binary;
  // Text without a known tag, such as a hand-written value, counts as a string too.
  return Kind::String;
}

QStringList Registry::subKeys(const QString &key) const {
  m_settings->beginGroup(groupOf(key));
  QStringList keys = m_settings->childGroups();
  m_settings->endGroup();
  return keys;
}

QStringList Registry::valueNames(const QString &key) const {
  m_settings->beginGroup(groupOf(key));
  QStringList names = m_settings->childKeys();
  m_settings->endGroup();
  // Turns the stored default name back into the empty one, so each returned name can be passed to
  // the readers, where fullName maps it again.
  for (QString &n : names)
    if (n == QLatin1String(".default"))
      n.clear();
  return names;
}

QString Registry::readString(const QString &key, const QString &name, const QString &defaultValue) const {
  bool found = false;
  const QString v = stored(key, name, &found);
  if (!found)
    return defaultValue;
  // An integer reads as its decimal text: "i:5" gives "5".
  if (v.startsWith(kString) || v.startsWith(kInteger))
    return v.mid(2);
  if (v.startsWith(kBinary))
    return defaultValue;
  return v; // a value written by hand into the file, without a tag
}

qint32 Registry::readInteger(const QString &key, const QString &name, qint32 defaultValue) const {
  bool found = false;
  const QString v = stored(key, name, &found);
  if (!found || v.startsWith(kBinary))
    return defaultValue;
  const QString text = (v.startsWith(kString) || v.startsWith(kInteger)) ? v.mid(2) : v;
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok);
  // The accepted range joins signed and unsigned 32 bits, from -2147483648 to 4294967295. The
  // casts below then keep the low 32 bits, so 4294967295 reads as -1.
  if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
    return defaultValue;
  return static_cast<qint32>(static_cast<quint32>(n)); // a DWORD written unsigned reads back as its bits
}

bool Registry::readBool(const QString &key, const QString &name, bool defaultValue) const {
  if (!valueExists(key, name))
    return defaultValue;
  // The default goes along as 1 or 0, so a value that is present but not a number, such as "true",
  // still yields the default.
  return readInteger(key, name, defaultValue ? 1 : 0) != 0;
}

QByteArray Registry::readBinary(const QString &key, const QString &name, const QByteArray &defaultValue) const {
  bool found = false;
  const QString v = stored(key, name, &found);
  if (!found || !v.startsWith(kBinary))
    return defaultValue;
  return QByteArray::fromHex(v.mid(2).toLatin1());
}

// Finds the spelling actually stored, ignoring case. With no match the name comes back unchanged,
// and the lookup that follows treats it as missing.
QString Registry::storedName(const QString &key, const QString &name) const {
  for (const QString &n : valueNames(key))
    if (n.compare(name, Qt::CaseInsensitive) == 0)
      return n;
  return name;
}

bool Registry::hasValue(const QString &key, const QString &name) const {
  return valueExists(key, storedName(key, name));
}

// Only binary data throws. A missing value has Kind::None, passes the check and ends as
// readString's default.
QString Registry::readText(const QString &key, const QString &name) const {
  const QString n = storedName(key, name);
  if (valueKind(key, n) == Kind::Binary)
    throw RegistryValueError(QStringLiteral("Hodnota %1 v registru není text.").arg(n).toStdString());
  return readString(key, n);
}

qint32 Registry::readNumber(const QString &key, const QString &name) const {
  const QString n = storedName(key, name);
  const Kind kind = valueKind(key, n);
  bool ok = kind == Kind::Integer;
  // Text must fit a signed 32-bit number here, which is stricter than readInteger: "s:4294967295"
  // throws, while "i:4294967295" is accepted and reads as -1. A missing value throws too.
  if (kind == Kind::String)
    readString(key, n).trimmed().toInt(&ok);
  if (!ok)
    throw RegistryValueError(QStringLiteral("Hodnota %1 v registru není číslo.").arg(n).toStdString());
  return readInteger(key, n);
}

// The typed writers all end here with the tag already in front. Each write is synced at once, and
// the result tells whether QSettings reports an error.
bool Registry::write(const QString &key, const QString &name, const QString &value) {
  m_settings->setValue(fullName(key, name), value);
  return flush();
}

bool Registry::writeString(const QString &key, const QString &name, const QString &value) {
  return write(key, name, kString + value);
}

bool Registry::writeInteger(const QString &key, const QString &name, qint32 value) {
  return write(key, name, kInteger + QString::number(value));
}

bool Registry::writeBool(const QString &key, const QString &name, bool value) {
  return writeInteger(key, name, value ? 1 : 0);
}

bool Registry::writeBinary(const QString &key, const QString &name, const QByteArray &value) {
  // Hex keeps arbitrary bytes intact in a text file: the bytes 01 FF are stored as "b:01ff".
  return write(key, name, kBinary + QString::fromLatin1(value.toHex()));
}

bool Registry::deleteValue(const QString &key, const QString &name) {
  // False covers both a value that was not there and a failed save; in the first case the file is
  // not touched.
  if (!valueExists(key, name))
    return false;
  m_settings->remove(fullName(key, name));
  return flush();
}

bool Registry::deleteKey(const QString &key) {
  const QString group = groupOf(key);
  // The root is refused because QSettings takes an empty name in remove() as everything in the
  // current group, which here would clear the whole file.
  if (group.isEmpty() || !keyExists(key))
    return false;
  // Takes the key's values and all its subkeys along.
  m_settings->remove(group);
  return flush();
}

bool Registry::flush() {
  m_settings->sync();
  // Saving may replace the file with a new one, so the owner-only rights are set again after each
  // sync.
  QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
  return m_settings->status() == QSettings::NoError;
}

} // namespace hx::platform
