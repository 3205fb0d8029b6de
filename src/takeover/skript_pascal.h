// The interpreter of the mapping scripts of the MUDr DOS take-over: the Pascal-like subset those scripts are written
// in (global variables and constants, functions and procedures with text, whole-number, real and Boolean values,
// conditions, loops, case, and the string functions of its own). It offers no file, process, database or network
// function: a script naming anything else does not compile, and a script that runs too long is stopped.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace hx::prevzeti {

/// A run-time error of a script (a conversion that fails, a division by zero, too many steps).
class ChybaSkriptu : public std::runtime_error {
public:
  explicit ChybaSkriptu(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}
  const QString &zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

using HodnotaSkriptu = std::variant<QString, qint64, double, bool>;

class SkriptPascal {
public:
  SkriptPascal();
  ~SkriptPascal();
  SkriptPascal(const SkriptPascal &) = delete;
  SkriptPascal &operator=(const SkriptPascal &) = delete;

  /// Compiles the script and runs its main block; false with `ChybaKompilace` on an error.
  bool Kompiluj(const QString &text);
  /// The compiler's message: the line, the column and what is wrong.
  QString ChybaKompilace() const { return m_chyba; }
  bool MaFunkci(const QString &nazev) const;
  /// Calls a function of the script with text arguments and returns its result; run-time errors throw ChybaSkriptu.
  HodnotaSkriptu Volej(const QString &funkce, const QStringList &argumenty);
  /// A global variable's value as text; empty for one the script does not declare.
  QString Promenna(const QString &nazev) const;

  /// The most statements one call may run.
  static constexpr qint64 kNejviceKroku = 5'000'000;

  struct Uzel;
  struct Funkce;
  struct Stav;

private:
  std::unique_ptr<Stav> m_stav;
  QString m_chyba;
};

/// A value as text, the way the scripts' results are read.
QString TextHodnoty(const HodnotaSkriptu &h);

} // namespace hx::prevzeti
