// The per-user keys of `UsersNastaveni` and `UsersParametry` in one table: what the session reads at
// login and where it keeps it, and which of them the user detail edits.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class THX_F_DM;

namespace hx::session {

/// The options of the user detail's pages, under the names of their keys; the initial values are those
/// shown when the user has no row of the key.
struct MoznostiUzivatele {
  bool PojKonRegVyk = false;
  bool PojKonVyk = false;
  bool UctDoklPridAut = true;
  bool UctPtatSeNaUzivatele = false;
  bool UctAutZakRegPopl = true;
  bool UctKonRegPopl = false;
  bool AnamTiskPodpisu = false;
  bool AnamTiskZobNah = false;
  bool DekTiskAnamnez = false;
  bool DekTiskZadanek = false;
  bool DekTiskReceptu = false;
  bool DekTiskVykonu = false;
  bool DekTiskLeku = false;
  bool DekTiskPodpisu = false;
  bool DekTiskZobNah = false;
  bool ZprTiskZadanek = false;
  bool ZprTiskReceptu = false;
  bool ZprTiskLeku = false;
  bool ZprTiskPodpisu = false;
  bool ZprTiskPokZprav = false;
  bool ZprTiskZobNah = false;
  bool DigPodAutPodepisovat = false;
  QString DigPodSerioveCislo;
  bool DigPodICAPKCS11 = false;
  QString CertPortalZPVZP;
  QString CertPortalZPOstZP;
  bool ErpReceptyAut = false;
  QString ErpUcetLekare;
  QString ErpHesloLekare; ///< in plain text while in memory
  QString ErpTelefonLekare;

  /// The presets of a new user.
  static MoznostiUzivatele proNovehoUzivatele();
  bool operator==(const MoznostiUzivatele &) const = default;
};

/// How a key's value is stored.
enum class DruhNastaveni {
  Logicka,           ///< "True" or "False" in `par`
  LogickaMinusJedna, ///< "-1" or "0" in `par`
  Text,              ///< `par` as typed
  TextOrez,          ///< `par` trimmed (serial numbers)
  Heslo,             ///< a password: the hexadecimal text of its stored bytes in `parHex`
  Cislo,             ///< a decimal integer in `par`
};

/// One key of `UsersNastaveni`. The session's target is the data module's field it fills, with the
/// value it takes when the user has no row (a Boolean as "True"/"False", an integer as its digits).
/// Keys the user detail edits name the detail's option too.
struct KlicNastaveni {
  const char *klic;
  DruhNastaveni druh;
  const char *vychozi;
  bool &(*logicka)(THX_F_DM &) = nullptr;
  QString &(*text)(THX_F_DM &) = nullptr;
  qint32 &(*cislo)(THX_F_DM &) = nullptr;
  bool MoznostiUzivatele::*volbaLogicka = nullptr;
  QString MoznostiUzivatele::*volbaText = nullptr;

  QString nazev() const { return QString::fromLatin1(klic); }
  bool upravujeDetail() const { return volbaLogicka || volbaText; }
};

/// The groups of keys in the order they are read: the session reads each group with one query; the
/// user detail reads and writes the keys it edits group by group, each group after one delete.
const QList<QList<KlicNastaveni>> &SkupinyNastaveniUzivatele();
/// The names of a group's keys; with `jenDetail` only those the user detail edits.
QStringList NazvyKlicu(const QList<KlicNastaveni> &skupina, bool jenDetail = false);

/// Keys the user detail writes from fields of its own: the period mode and the two time tolerances.
inline constexpr const char kObdobiZData[] = "ObdZpracSystem";
inline constexpr const char kToleranceVpred[] = "CasovaToleranceVpred";
inline constexpr const char kToleranceVzad[] = "CasovaToleranceVzad";

/// The user's bindings for one workplace in `UsersParametry` (`parName` is the workplace's code), in the
/// order provider number, cost centre, surgery, auxiliary symbol.
inline constexpr const char *kVazbyPracoviste[] = {"strediska_ICP", "strediska_stredisko", "strediska_ordinace",
                                                   "stredisky_psymbol"};

} // namespace hx::session
