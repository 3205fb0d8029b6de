// Keys and typed values in place of the Windows registry under HKEY_LOCAL_MACHINE, kept in an INI file.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QSettings;

namespace hx::platform {

/// A key is a backslash path such as `SOFTWARE\Tarvin\HX\Ambulance`; a value has a name and one of
/// three kinds. Reading a missing value gives the caller's default. The file holds connection
/// settings and scrambled credentials, so it is readable by its owner only.
class Registry {
public:
  enum class Kind { None, String, Integer, Binary };

  /// The file named by `HX_REGISTRY_FILE`, else `registry.ini` in the user's config folder for HX.
  static QString defaultFilePath();

  explicit Registry(const QString &filePath = defaultFilePath());
  ~Registry();
  Registry(const Registry &) = delete;
  Registry &operator=(const Registry &) = delete;

  QString filePath() const { return m_path; }

  bool keyExists(const QString &key) const;
  bool valueExists(const QString &key, const QString &name) const;
  Kind valueKind(const QString &key, const QString &name) const;
  QStringList subKeys(const QString &key) const;
  QStringList valueNames(const QString &key) const;

  QString readString(const QString &key, const QString &name, const QString &defaultValue = {}) const;
  /// An integer stored as text is read as its number; a value that is no number gives the default.
  qint32 readInteger(const QString &key, const QString &name, qint32 defaultValue = 0) const;
  /// Booleans are 32-bit integers, non-zero meaning true.
  bool readBool(const QString &key, const QString &name, bool defaultValue = false) const;
  QByteArray readBinary(const QString &key, const QString &name, const QByteArray &defaultValue = {}) const;

  /// Writers create the key when missing and report whether the file was written.
  bool writeString(const QString &key, const QString &name, const QString &value);
  bool writeInteger(const QString &key, const QString &name, qint32 value);
  bool writeBool(const QString &key, const QString &name, bool value);
  bool writeBinary(const QString &key, const QString &name, const QByteArray &value);

  bool deleteValue(const QString &key, const QString &name);
  bool deleteKey(const QString &key);

private:
  bool write(const QString &key, const QString &name, const QString &stored);
  QString stored(const QString &key, const QString &name, bool *found) const;
  bool flush();

  QString m_path;
  std::unique_ptr<QSettings> m_settings;
};

} // namespace hx::platform
