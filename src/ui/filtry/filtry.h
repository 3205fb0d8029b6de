// The common ground of the list filters: stored parameter values, the session values a condition
// uses, and the condition elements several filters share.
#pragma once

#include "core/common/podminky.h"
#include "core/types/datetime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace hx::ui::filtr {

/// What the conditions take from outside the filter. The shell installs `kodyRegistraci` (the codes
/// of `CisAktRegistratori`, the registrations of the user's workplaces); tests may install `dnes`.
struct KontextFiltru {
  /// Today's date on this computer; without it the system clock's.
  std::function<TDateTime()> dnes;
  /// The registration codes of the current user's workplaces; without it none.
  std::function<QStringList()> kodyRegistraci;
};

KontextFiltru &kontextFiltru();

/// Today's date, read anew at each call.
TDateTime dnes();
QStringList kodyRegistraci();
/// The current workplace code (`Rec_Akt_Pracoviste.kod`), empty without a session.
QString kodPracoviste();
/// The year of the current accounting period (`Rec_Akt_Obdobi.rok`).
qint16 rokObdobi();

// Stored values are texts: Booleans -1/0 (read also as any number or True/False in any case),
// integers in decimal, dates in the Czech short form 7.5.2024.

std::optional<bool> textNaBool(const QString &text);
std::optional<qint32> textNaCislo(const QString &text);
std::optional<TDateTime> textNaDatum(const QString &text);
QString boolNaText(bool hodnota);
QString datumNaText(TDateTime datum);

/// Reads the stored parameters of one window. For each reader: a parameter that is absent gives
/// `chybi` when one is given, else the field keeps its value; a parameter whose text does not convert
/// gives `necitelny` when one is given, else the field keeps its value.
class Cteni {
public:
  explicit Cteni(const QString &formName) : m_formName(formName) {}

  bool existuje(const QString &nazev) const;
  void ctiBool(const QString &nazev, bool &pole, std::optional<bool> chybi = {},
               std::optional<bool> necitelny = {}) const;
  void ctiCislo(const QString &nazev, qint32 &pole, std::optional<qint32> chybi = {},
                std::optional<qint32> necitelny = {}) const;
  void ctiDatum(const QString &nazev, TDateTime &pole, std::optional<TDateTime> chybi = {},
                std::optional<TDateTime> necitelny = {}) const;
  void ctiText(const QString &nazev, QString &pole, std::optional<QString> chybi = {}) const;

private:
  std::optional<QString> hodnota(const QString &nazev) const;
  template <typename T, typename Prevod>
  void cti(const QString &nazev, T &pole, const std::optional<T> &chybi, const std::optional<T> &necitelny,
           Prevod prevod) const;

  QString m_formName;
};

/// Writes the stored parameters of one window, each whatever its value.
class Zapis {
public:
  explicit Zapis(const QString &formName) : m_formName(formName) {}

  void ulozBool(const QString &nazev, bool hodnota) const;
  void ulozCislo(const QString &nazev, qint32 hodnota) const;
  void ulozDatum(const QString &nazev, TDateTime hodnota) const;
  void ulozText(const QString &nazev, const QString &hodnota) const;

private:
  QString m_formName;
};

// Condition elements.

/// The non-empty elements joined by `SpojPodminky` (0 and, 1 or); an empty text when none is left.
QString spojNeprazdne(const QStringList &prvky, int typSpojeni = 0);

/// The rows valid on a day: ((p datz <= D) and (p datu >= D)); `prefix` is written directly before
/// each column, so an alias comes with its '.'.
QString podminkaPlatnosti(TDateTime den, const QString &prefix = {});
/// The whole days from `od` to `do_` (both included, times of day ignored):
/// "col >= 'od' and col < 'the day after do_'", without parentheses.
QString rozsahDnu(const QString &sloupec, TDateTime od, TDateTime do_);
/// The records not cancelled: ((col = 0) or (col is null)).
QString podminkaNeplatnosti(const QString &sloupec);

/// The records of the current workplace, (col = ?), when `pouzeAktualni` is on and a workplace is
/// chosen (nothing when none is); otherwise the range list `pracoviste` on the column; the values bound.
TPodminka podminkaPracoviste(bool pouzeAktualni, const QString &pracoviste, const QString &sloupec);

/// A filter without fields, kept so that its list follows the common protocol: it stores nothing and
/// selects everything.
class PrazdnyFiltr {
public:
  void NactiParametry(const QString &) {}
  void UlozParametry(const QString &) const {}
  QString SestavFiltrSQL() const { return QString(); }
};

/// The validity trio of the codebook lists: 1 = all rows, 2 = the rows valid on one day.
struct Platnost {
  qint32 TypPlatnosti = 0;
  bool PlatnostDnes = false;
  TDateTime PlatnostDne;

  /// "Vyber_TypPlatnosti" absent gives `typKdyzChybi` and today; the day is read only when it exists.
  void nacti(const Cteni &c, qint32 typKdyzChybi = 2);
  void uloz(const Zapis &z) const;
  /// The validity element of one day, or an empty text.
  QString podminka(const QString &prefix = {}) const;
};

/// The row limit the window reads; it never enters the condition.
struct OmezeniPoctu {
  bool OmezenyPocetVet = false;
  qint32 PocetVet = 0;

  /// An absent limit switch gives `omezenoKdyzChybi` (else stays), an unreadable one turns the limit
  /// on; an absent count gives 1000, an unreadable one `pocetKdyzNecitelny` (else stays).
  void nacti(const Cteni &c, std::optional<bool> omezenoKdyzChybi, std::optional<qint32> pocetKdyzNecitelny = {});
  void uloz(const Zapis &z) const;
};

/// Selection by a day or a period, as the care of the patient list and the creation of submissions
/// use it: a switch, the day mode with "today" or a date, the period mode with its two dates.
struct VyberDne {
  bool zapnuto = false;
  bool den = false;
  bool dnes = false;
  TDateTime dne;
  bool obdobi = false;
  TDateTime obdobiOd;
  TDateTime obdobiDo;

  /// The parameter names in the order of the fields above.
  struct Nazvy {
    QString zapnuto, den, dnes, dne, obdobi, obdobiOd, obdobiDo;
  };

  /// Returns whether the switch was stored. Without it the switch is off, the day mode and "today"
  /// are on and every date is today. With neither mode on, the day mode goes on.
  bool nacti(const Cteni &c, const Nazvy &n);
  void uloz(const Zapis &z, const Nazvy &n) const;
  /// The day chosen in day mode.
  TDateTime zvolenyDen() const;
};

/// Where a filter keeps its selection by a day or a period (fields of its own names) and under which
/// parameter names it stores them.
template <typename F> struct PoleVyberuDne {
  bool F::*zapnuto;
  bool F::*den;
  bool F::*dnes;
  TDateTime F::*dne;
  bool F::*obdobi;
  TDateTime F::*obdobiOd;
  TDateTime F::*obdobiDo;
  VyberDne::Nazvy nazvy;

  VyberDne vyber(const F &f) const {
    return {f.*zapnuto, f.*den, f.*dnes, f.*dne, f.*obdobi, f.*obdobiOd, f.*obdobiDo};
  }
  /// As VyberDne::nacti, into the filter's fields.
  bool nacti(const Cteni &c, F &f) const {
    VyberDne v = vyber(f);
    const bool ulozeno = v.nacti(c, nazvy);
    f.*zapnuto = v.zapnuto;
    f.*den = v.den;
    f.*dnes = v.dnes;
    f.*dne = v.dne;
    f.*obdobi = v.obdobi;
    f.*obdobiOd = v.obdobiOd;
    f.*obdobiDo = v.obdobiDo;
    return ulozeno;
  }
  void uloz(const Zapis &z, const F &f) const { vyber(f).uloz(z, nazvy); }
};

} // namespace hx::ui::filtr
