// Keys and typed values in place of the Windows registry under HKEY_LOCAL_MACHINE, kept in an INI file.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <stdexcept>

class QSettings;

namespace hx::platform {

/// A value stored with another kind than its strict reader expects.
class RegistryValueError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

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

  // Strict reads, as the Windows registry answers the program: the value's name matches without regard
  // to case (the file tells cases apart), and a value of another kind than asked is an error instead of
  // a default.
  /// The stored name of the key's value that equals `name` without regard to case; `name` when none does.
  QString storedName(const QString &key, const QString &name) const;
  bool hasValue(const QString &key, const QString &name) const;
  /// A text or an integer as its text, empty when missing; a binary value throws RegistryValueError.
  QString readText(const QString &key, const QString &name) const;
  /// An integer, or a text that holds one; anything else, a missing value too, throws RegistryValueError.
  qint32 readNumber(const QString &key, const QString &name) const;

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
