// Later submissions: the stored batches and invoices written again into memory.
#include "billing/run/dopodani.h"

#include "billing/run/zapis_davek.h"
#include "billing/run/zapis_faktur.h"
#include "core/data/HX_U_DM.h"
#include "core/data/record.h"

#include <QtCore/QBuffer>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::billing {

namespace {

// The GUIDs bound in this file's queries all pass through here, so they are compared in one
// spelling, 36 characters without braces.
QString guid(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }

// The month is padded to two digits: 2024 and 3 give "2024/03".
QString obdobi(int rok, int mesic) { return QStringLiteral("%1/%2").arg(rok).arg(mesic, 2, 10, QLatin1Char('0')); }

/// All the batches into one batch file in memory, as the billing run writes it.
bool zapisDavky(const QSqlDatabase &db, const QList<TRec_PojDavky> &davky, const TKontextZaznamu &k, TDatoveRozhrani dr,
                QByteArray &obsah) {
  // The buffer writes straight into the caller's array, from its start. WriteOnly alone does not
  // truncate a QBuffer, so the array should come in empty.
  QBuffer b(&obsah);
  b.open(QIODevice::WriteOnly);
  THX_F_VYUC04_Nastaveni n;
  n.ExportovaneDavky = davky;
  n.NetisknoutPruvodniList = true;
  n.TypVystupuSouboru = VystupSouboruStream;
  TZapisDavek z(db, k, dr);
  return z.ExportDavek(n, &b);
}

} // namespace

bool ZjistiIdPodaniPolozky(const QSqlDatabase &db, const QUuid &idTyp, QUuid &idPodani) {
  QSqlRecord r;
  // A null GUID answers false without a query, and idPodani is written only when a row is found.
  if (idTyp.isNull() ||
      !hx::data::prvniRadek(db, QStringLiteral("select idPodani from PodaniPolozky where idTyp = ? limit 1"), {guid(idTyp)}, r))
    return false;
  idPodani = r.value(0).toUuid();
  return true;
}

bool ZjistiElektronickePodaniPojistovny(const QSqlDatabase &db, const QString &kodPoj) {
  QSqlRecord r;
  // The row's existence is the answer: an unknown insurer and one whose flag is null or not 1 both
  // give false.
  return hx::data::prvniRadek(db, QStringLiteral("select 1 from CisPojistovny where kodpoj = ? and elektronickePodani = 1"),
                              {kodPoj}, r);
}

TPripravaDopodani PripravSouborDavek(const QSqlDatabase &db, const TRec_PojDavky &davka, const TKontextZaznamu &k,
                                     TDatoveRozhrani dr, TSouboryDopodani &s) {
  // Only soubor is used from the passed batch; the rest is read anew, ordered by number so that
  // first() below is the lowest one.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from PojDavky where soubor = ? order by davka"), {guid(davka.soubor)});
  const QList<TRec_PojDavky> davky = hx::data::nactiRadky<TRec_PojDavky>(q);
  if (davka.soubor.isNull() || davky.isEmpty())
    return TPripravaDopodani::Nenalezeno;
  // Filled before the refusals, so on VJinemPodani the caller already has the batch for
  // ZpravaDavkyVPodani.
  s.davka = davky.first();
  QUuid jine;
  if (ZjistiIdPodaniPolozky(db, s.davka.soubor, jine))
    return TPripravaDopodani::VJinemPodani;
  if (!ZjistiElektronickePodaniPojistovny(db, s.davka.kodpoj))
    return TPripravaDopodani::BezElPodani;
  // A failed write is reported as Nenalezeno too, so s.davky counts only with Pripraveno.
  return zapisDavky(db, davky, k, dr, s.davky) ? TPripravaDopodani::Pripraveno : TPripravaDopodani::Nenalezeno;
}

TPripravaDopodani PripravSouboryFaktury(const QSqlDatabase &db, const TRec_Faktury &faktura, const TKontextZaznamu &k,
                                        TDatoveRozhrani dr, TSouboryDopodani &s) {
  TRec_Faktury f;
  // A null id stops before the query. From here on the stored row f is used, not the caller's
  // record.
  if (faktura.id.isNull() || !hx::data::nactiPrvniRadek(db, QStringLiteral("select * from Faktury where id = ?"),
                                                       {guid(faktura.id)}, TRec_Faktury::recordInfo(), &f))
    return TPripravaDopodani::Nenalezeno;
  s.faktura = f;
  QUuid jine;
  if (ZjistiIdPodaniPolozky(db, f.id, jine))
    return TPripravaDopodani::VJinemPodani;
  if (!ZjistiElektronickePodaniPojistovny(db, f.platceKodPoj))
    return TPripravaDopodani::BezElPodani;
  {
    // The inner block ends the writer and its buffer before the batches are handled.
    QBuffer b(&s.faktury);
    b.open(QIODevice::WriteOnly);
    THX_F_VYUC07_Nastaveni n;
    n.ExportovaneFaktury = {f};
    n.TypVystupuSouboru = VystupSouboruStream;
    TZapisFaktur z(db);
    if (!z.ExportFaktur(n, &b))
      return TPripravaDopodani::Nenalezeno;
  }
  // Batches are tied to the invoice by its year and number, not by its id.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from PojDavky where fakRok = ? and fakCisFak = ? order by davka"),
                                {f.rok, f.cisFak});
  const QList<TRec_PojDavky> davky = hx::data::nactiRadky<TRec_PojDavky>(q);
  // An invoice without batches is still ready: s.faktury is written, while s.davka, s.davky and
  // the flag stay as they came in.
  if (davky.isEmpty())
    return TPripravaDopodani::Pripraveno;
  s.davka = davky.first();
  // The rate of the first batch on the last day of its month may say that its automatic period invoice stays home.
  const QDate den = QDate(s.davka.rok, std::max<int>(s.davka.mesic, 1), 1);
  // Month 2 of 2024 gives 29 February at midnight. A month of 0 would make an invalid date, so it
  // is raised to 1 above and gives 31 January.
  const QDateTime posledni(QDate(den.year(), den.month(), den.daysInMonth()), QTime(0, 0));
  QSqlRecord r;
  // Other invoice types get false without a query. A rate matches when it is valid on that last
  // day, both bounds included, and a null bound is open: one ending on 15 February does not count
  // for February.
  s.neexpAutFakObdZP =
      f.typFak == 2 &&
      hx::data::prvniRadek(db,
                           QStringLiteral("select 1 from CisSazby where kod_poj = ? and coalesce(kod_icl, '') = ? and "
                                          "coalesce(kod_odb, '') = ? and (datz is null or datz <= ?) and (datu is null or "
                                          "datu >= ?) and typSaz = 2 and neexpAutFakObdZP = 1 limit 1"),
                           {s.davka.kodpoj, s.davka.sazicp, s.davka.sazodb, posledni, posledni}, r);
  return zapisDavky(db, davky, k, dr, s.davky) ? TPripravaDopodani::Pripraveno : TPripravaDopodani::Nenalezeno;
}

QString ZpravaDavkyVPodani(const TRec_PojDavky &davka) {
  return QStringLiteral("Dávka č. %1 z období %2 již byla zahrnuta do jiného podání.\n\nTato dávka nelze zahrnout do "
                        "dalšího elektronického podání zdravotní pojišťovně.")
      .arg(davka.davka)
      .arg(obdobi(davka.rok, davka.mesic));
}

QString ZpravaFakturyVPodani(const TRec_Faktury &faktura) {
  // The number shown is cisFak, and the period comes from the passed record, so the invoice as
  // read into s.faktura fits here.
  return QStringLiteral("Faktura č. %1 z období %2 již byla zahrnuta do jiného podání.\n\nTato faktura nelze zahrnout do "
                        "dalšího elektronického podání zdravotní pojišťovně.")
      .arg(faktura.cisFak)
      .arg(obdobi(faktura.rok, faktura.mesic));
}

QString ZpravaBezElPodani() {
  return QStringLiteral("Elektronické podání zdravotní pojišťovně nelze vytvořit\n\nZdravotní pojišťovna nemá nastavené "
                        "parametry pro elektronickou komunikaci.");
}

} // namespace hx::billing
