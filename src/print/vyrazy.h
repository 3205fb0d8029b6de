// The expression language of the print templates: values of variables and dataset fields, operators,
// the built-in functions and the program's named functions; nothing else. A template cannot reach
// files, processes or the database through it. Window-free.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

namespace hx::tisk {

class ChybaVyrazu : public std::runtime_error {
public:
  explicit ChybaVyrazu(const QString &zprava);
  QString zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// What an expression can see; the report engine answers for the band being printed.
class KontextVyrazu {
public:
  virtual ~KontextVyrazu() = default;
  /// A variable by name (case-insensitive); false when unknown.
  virtual bool promenna(const QString &nazev, QVariant &hodnota) const = 0;
  /// A field of a dataset's current row, `<Dataset."field">`; false when unknown.
  virtual bool pole(const QString &dataset, const QString &pole, QVariant &hodnota) const = 0;
  /// SUM, COUNT, AVG, MIN, MAX of the argument's text over the band's scope; false when not collected.
  virtual bool agregat(const QString &funkce, const QString &argument, QVariant &hodnota) const;
};

/// The program's functions that templates may call ("Funkce HX"), by name, compared upper-cased.
struct FunkceProgramu {
  QString nazev;
  QString deklarace; ///< as the designer lists it
  std::function<QVariant(const QVariantList &argumenty)> volani;
};
QList<FunkceProgramu> &funkceProgramu();
/// Installs or replaces one function.
void zapisFunkci(const FunkceProgramu &f);

struct Uzel;

/// A parsed expression; parsing is cached per text.
class Vyraz {
public:
  Vyraz() = default;
  /// Throws ChybaVyrazu for a text that is not an expression.
  explicit Vyraz(const QString &text);
  QVariant vyhodnot(const KontextVyrazu &k) const;
  bool jePrazdny() const { return !m_koren; }

private:
  std::shared_ptr<const Uzel> m_koren;
};

/// One aggregate called in a text: the function's upper-cased name and its argument's text.
struct Agregat {
  QString funkce;
  QString argument;
  bool operator==(const Agregat &o) const { return funkce == o.funkce && argument == o.argument; }
};

/// Evaluates one expression.
QVariant vyhodnot(const QString &vyraz, const KontextVyrazu &k);
/// The text with each [expression] replaced by its value as text; "[[" stands for "[".
QString dosad(const QString &text, const KontextVyrazu &k);
/// Evaluates statements separated by ';' (the template's events).
void proved(const QString &prikazy, const KontextVyrazu &k);
/// The aggregates an expression (or, with `text`, a text of [expressions]) calls.
QList<Agregat> agregaty(const QString &vyraz, bool text);
/// True for a value that counts as true (non-zero number, "True", non-empty other text).
bool jePravda(const QVariant &v);
/// A value as the templates print it: dates as "d.M.yyyy", numbers without trailing zeros.
QString jakoText(const QVariant &v);
double jakoCislo(const QVariant &v);

} // namespace hx::tisk
