// The capitation codebooks (age indexes and degressive coefficients) without their windows: the whole table
// held in memory as groups of validity per registering doctor with their items, the checks of the group and
// item dialogs, the save that replaces the table in one transaction, and the lock that lets one workstation
// at a time change the table.
#pragma once

#include "codebooks/practice/ciselnik_data.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace hx::ceny {

using hx::ciselniky::ChybaZadani;

/// What tells the two codebooks apart.
struct TPopisKapitace {
  QString tabulka;        ///< "CisVekoveIndexy"
  QString sloupecOd;      ///< "vekOd"; the degressive coefficients' percentage "procenta"
  QString sloupecDo;      ///< "vekDo"; empty for the degressive coefficients
  QString sloupecHodnota; ///< "vekIndex" / "degKoef"
  qint32 klicZamku = 0;   ///< the table's key among the program's editing locks (ZamkyRad "Kapitace")
};
const TPopisKapitace &PopisVekovychIndexu();
const TPopisKapitace &PopisDegresnichKoeficientu();

/// One row of the table in memory. A group without items is held as one placeholder row: its group, doctor
/// and validity, no item.
struct TRadekKapitace {
  QString registrator;
  QUuid skupinaId;
  TDateTime datz;
  TDateTime datu;
  QUuid polozkaId; ///< `vekId` / `koefId`
  qint32 od = 0;   ///< `vekOd` / `procenta`
  qint32 do_ = 0;  ///< `vekDo`; 0 for the degressive coefficients
  double hodnota = 0;
  /// An age band has a lower or an upper age; a coefficient has its percentage.
  bool jePolozka() const { return od != 0 || do_ != 0; }
};

struct TSkupinaKapitace {
  QUuid skupinaId;
  QString registrator;
  TDateTime datz;
  TDateTime datu;
};

class TCiselnikKapitace {
public:
  explicit TCiselnikKapitace(const TPopisKapitace &popis) : m_popis(popis) {}

  const TPopisKapitace &Popis() const { return m_popis; }
  /// The whole table, each group and each item under an identity of its own; the table's fingerprint kept.
  void NactiZDatabaze(const QSqlDatabase &db);
  /// The rows sorted by doctor, first day and lower bound.
  const QList<TRadekKapitace> &Radky() const { return m_radky; }
  /// The in-memory table differs from the database.
  bool ciselnikZmenen = false;

  /// The doctor's groups by ascending first day.
  QList<TSkupinaKapitace> Skupiny(const QString &registrator) const;
  /// The group's items (not its placeholder), in order.
  QList<TRadekKapitace> Polozky(const QUuid &skupinaId) const;
  /// The first row of the group / the row of the item; null when there is none.
  const TRadekKapitace *Skupina(const QUuid &skupinaId) const;
  const TRadekKapitace *Polozka(const QUuid &polozkaId) const;
  /// The groups that have no item: the save does not store them.
  QList<TSkupinaKapitace> SkupinyBezPolozek() const;

  /// Both days, in order, sharing no day with another group of the doctor (the edited group excluded).
  ChybaZadani KontrolaSkupiny(const QString &registrator, TDateTime datz, TDateTime datu, const QUuid &krome) const;
  /// An age band: the upper age, the order, no shared age with another band of the group.
  ChybaZadani KontrolaIndexu(const QUuid &skupinaId, qint32 vekOd, qint32 vekDo, const QUuid &krome) const;
  /// A coefficient: its percentage and value, one coefficient per percentage in the group.
  ChybaZadani KontrolaKoeficientu(const QUuid &skupinaId, qint32 procenta, double koef, const QUuid &krome) const;

  QUuid NovaSkupina(const QString &registrator, TDateTime datz, TDateTime datu);
  void OpravaSkupiny(const QUuid &skupinaId, TDateTime datz, TDateTime datu);
  void ZrusSkupinu(const QUuid &skupinaId);
  /// Fills the group's placeholder, else appends a row with the group's doctor and days.
  QUuid NovaPolozka(const QUuid &skupinaId, qint32 od, qint32 do_, double hodnota);
  void OpravaPolozky(const QUuid &polozkaId, qint32 od, qint32 do_, double hodnota);
  /// The group's only item becomes its placeholder, any other goes.
  void ZrusPolozku(const QUuid &polozkaId);

  /// Replaces the table by the items in memory in one transaction of the connection. The table must still be
  /// as it was read (else EHX_Databaze, nothing written); on success it counts as read anew.
  void UlozDoDatabaze(const QSqlDatabase &db);
  /// The fingerprint of the table as it was read or last saved.
  QString Otisk() const { return m_otisk; }

private:
  void serad();
  TRadekKapitace *najdiSkupinu(const QUuid &skupinaId);
  TPopisKapitace m_popis;
  QList<TRadekKapitace> m_radky;
  QString m_otisk;
};

/// A fingerprint of the table's whole content, to tell whether another workstation changed it.
QString OtiskTabulkyKapitace(const QSqlDatabase &db, const TPopisKapitace &popis);

/// The editing lock of a capitation codebook: held by one workstation from its first change until its save
/// or close, so that a second workstation is told before it edits instead of overwriting or being
/// overwritten. It is the row of the table among the program's series (ZamkyRad), locked by a connection of
/// the lock's own opened with the login of the one given; it goes when that connection closes.
class TZamekKapitace {
public:
  explicit TZamekKapitace(const TPopisKapitace &popis) : m_popis(popis) {}
  ~TZamekKapitace();
  TZamekKapitace(const TZamekKapitace &) = delete;
  TZamekKapitace &operator=(const TZamekKapitace &) = delete;

  /// True when this connection holds the lock (already or now); false when another one holds it, with the
  /// login of its user in `drzitel` where the server tells it.
  bool Zamkni(const QSqlDatabase &db, QString *drzitel = nullptr);
  void Uvolni();
  bool Drzen() const { return m_drzen; }

private:
  bool zamkniNaSpojeni(QSqlDatabase spojeni, QString *drzitel) const;

  TPopisKapitace m_popis;
  QString m_nazev; ///< the lock's own connection
  bool m_drzen = false;
};

} // namespace hx::ceny
