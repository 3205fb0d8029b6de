// Invoice files: the header with its counts, the records of each invoice by kind and insurer, the files.
#include "billing/run/zapis_faktur.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "platform/system.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::billing {

// Writes invoices into data files by payer: ExportFaktur reads the chosen invoices in payer order,
// opens a file header at a payer's first invoice and closes the file when the payer code changes
// or the list ends. zapisFakturu turns one invoice into text records, appends them to the list of
// the open file and raises the header's counters. The header record is therefore built last, from
// the final counts, though it stands first in the file. The two request builders are members
// reused from invoice to invoice, so they are cleared around each use.
void RozdelUcet(const QString &ucet, QString &predcisli, QString &cislo) {
  const qsizetype n = ucet.size();
  const qsizetype p = ucet.indexOf(QLatin1Char('-')) + 1;
  // Without a dash indexOf gives -1, so p is 0 and the last ten characters are the number:
  // "123456789012" gives the prefix "12" and the number "3456789012".
  if (p == 0) {
    cislo = n <= 10 ? ucet : ucet.right(10);
    predcisli = n <= 10 ? QString() : ucet.left(n - 10);
  } else if (n - p == 3) {
    // A dash followed by exactly three characters does not separate a prefix; it stays among the
    // last ten: "1234567-890" gives "1" and "234567-890". The floor of zero matters because left()
    // with a negative length returns the whole string.
    cislo = ucet.right(10);
    predcisli = ucet.left(std::max<qsizetype>(0, n - 10));
  } else {
    // "19-12345678" has p = 3, which gives the prefix "19" and the number "12345678", without the
    // dash.
    cislo = ucet.mid(p);
    predcisli = ucet.left(p - 1);
  }
}

bool PojistovnaSPseudoDavkami(const QString &k) {
  for (const char *s : {"201", "205", "207", "209", "213", "217", "228", "999"})
    if (k == QLatin1String(s))
      return true;
  return false;
}

TZapisFaktur::TZapisFaktur(const QSqlDatabase &db) : m_db(db) {}

namespace {

// Reads the column's text with a dot as the decimal sign; text that does not parse becomes a
// default Currency instead of stopping the invoice.
Currency castka(const QVariant &v) { return Currency::parse(v.toString(), QLatin1Char('.')).value_or(Currency()); }

} // namespace

void TZapisFaktur::zapisFakturu(const TRec_Faktury &f, const QString &expKodPoj, TRec_KDAV_Faktura_Zahlavi &hlavicka,
                                QList<TRec_KDAVTXT> &vety) {
  // The request carries the export code of the payer, while f keeps the code it was stored with.
  TRec_Faktury z = f;
  z.platceKodPoj = expKodPoj;
  // Kind 2 is split by the export code: with "201" it is written here as batches, with "111" as an
  // advance request below. Other kinds add no record and raise no counter.
  if (f.typFak == 1 || (f.typFak == 2 && PojistovnaSPseudoDavkami(expKodPoj))) {
    m_vyuctovani.Clear();
    m_vyuctovani.SetZahlavi(z);
    if (f.typFak == 1) {
      // The left join keeps an item whose batch row is missing; its points then read as zero.
      QSqlQuery q = hx::data::spust(
          m_db,
          QStringLiteral("select p.rok, p.mesic, p.davka, p.druhUhrady, p.kcBDph, d.body, d.katb, d.pma, d.zum, d.pau, "
                         "d.druhpoj, d.druhPece from FakturyPolozky p left join PojDavky d on d.rok = p.rok and d.davka = "
                         "p.davka where p.fakId = ? order by p.poradi"),
          {f.id.toString(QUuid::WithoutBraces)});
      while (q.next()) {
        TRec_PojDavky b;
        b.rok = qint16(q.value(0).toInt());
        b.mesic = qint8(q.value(1).toInt());
        b.davka = q.value(2).toInt();
        const QString uhr = q.value(3).toString();
        // Kind "3" is written as "1". Kind "2" takes its amount from the invoice item and leaves
        // the points unset; other kinds take the batch's totals, with points cut to whole ones
        // (1520.75 gives 1520).
        b.druhUhrady = uhr == QLatin1String("3") ? QStringLiteral("1") : uhr;
        if (uhr != QLatin1String("2")) {
          b.body = std::trunc(q.value(5).toDouble());
          b.katb = std::trunc(q.value(6).toDouble());
          b.pma = castka(q.value(7));
          b.zum = castka(q.value(8));
          b.pau = castka(q.value(9));
        } else {
          b.pma = castka(q.value(4));
        }
        b.druhpoj = q.value(10).toString();
        b.druhPece = q.value(11).toString();
        m_vyuctovani.AddDavku(b);
      }
    } else {
      // Batches are found by the invoice year and number stored on them, not through the invoice's
      // items.
      QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select * from PojDavky where fakRok = ? and fakCisFak = ? order "
                                                         "by rok, davka"),
                                    {f.rok, f.cisFak});
      while (q.next()) {
        TRec_PojDavky b;
        NaplnRec_PojDavky(q.record(), b);
        b.druhUhrady = QStringLiteral("1");
        m_vyuctovani.AddDavku(b);
      }
      // Items without a batch number, null or zero, follow the real batches as pseudo-batches that
      // share one number. Here kind "1" becomes "3", the reverse of the change made for invoices
      // of kind 1.
      QSqlQuery p = hx::data::spust(m_db, QStringLiteral("select rok, mesic, druhUhrady, kcBDph from FakturyPolozky where "
                                                         "fakId = ? and coalesce(davka, 0) = 0 order by poradi"),
                                    {f.id.toString(QUuid::WithoutBraces)});
      while (p.next()) {
        TRec_PojDavky b;
        b.rok = qint16(p.value(0).toInt());
        b.mesic = qint8(p.value(1).toInt());
        b.davka = 999998;
        const QString uhr = p.value(2).toString();
        b.druhUhrady = uhr == QLatin1String("1") ? QStringLiteral("3") : uhr;
        b.pma = castka(p.value(3));
        m_vyuctovani.AddDavku(b);
      }
    }
    // The request record must precede its batches, and both are taken before Clear empties the
    // builder.
    vety << SestavVetuKDAVTXT_Faktura_ZadostOVyuctovani(m_vyuctovani.GetZahlavi_KDAVTXT());
    for (qint32 i = 0; i < m_vyuctovani.DavkyPocet; ++i)
      vety << SestavVetuKDAVTXT_Faktura_Davka(m_vyuctovani.GetDavku_KDAVTXT(i));
    ++hlavicka.fpocv;
    m_vyuctovani.Clear();
  } else if (f.typFak == 2) {
    m_predbezna.Clear();
    m_predbezna.SetZahlavi(z);
    QSqlQuery q = hx::data::spust(m_db, QStringLiteral("select * from FakturyPolozky where fakId = ? order by poradi"),
                                  {f.id.toString(QUuid::WithoutBraces)});
    while (q.next()) {
      TRec_FakturyPolozky p;
      NaplnRec_FakturyPolozky(q.record(), p);
      m_predbezna.AddPolozku(p);
    }
    vety << SestavVetuKDAVTXT_Faktura_ZadostOPredbeznouUhradu(m_predbezna.GetZahlavi_KDAVTXT());
    ++hlavicka.fpocz;
    m_predbezna.Clear();
  }
}

bool TZapisFaktur::ExportFaktur(THX_F_VYUC07_Nastaveni &n, QIODevice *stream) {
  PoleVyexportovanychSouboru.clear();
  // The output type is written back into the caller's settings; a stream target skips the check of
  // the medium.
  if (n.TypVystupuSouboru != VystupSouboruStream) {
    qint32 typ = 1;
    ZjistiTypMedia(n.CilFaktur, typ);
    n.TypVystupuSouboru = typ == 2 ? VystupSouboruNaDisketu : VystupSouboruNaDisk;
    if (n.TypVystupuSouboru == VystupSouboruNaDisketu && pripravMedium && !pripravMedium(n.CilFaktur))
      return false;
  }
  QStringList podminky;
  QVariantList hodnoty;
  for (const TRec_Faktury &f : n.ExportovaneFaktury) {
    podminky << QStringLiteral("(rok = ? and cisFak = ?)");
    hodnoty << f.rok << f.cisFak;
  }
  // With no conditions the statement would end in a bare "where", so an empty selection succeeds
  // here without a query.
  if (podminky.isEmpty())
    return true;
  hx::data::Transakce tx(m_db);
  // The order by payer within a year is what lets the loop below close a file on a change of code.
  QSqlQuery q = hx::data::spust(m_db,
                                QStringLiteral("select * from Faktury where ") + podminky.join(QStringLiteral(" or ")) +
                                    QStringLiteral(" order by rok, platceKodPoj, poskytIcz, mesic, druhPojisteni"),
                                hodnoty);
  // A failed file only clears this flag: the files of later payers are still attempted, and the
  // list of exported files gains no entry for the failed one.
  bool vysledek = true;
  bool otevreny = false;
  QString kodPoj, expKodPoj;
  TRec_KDAV_Faktura_Zahlavi hlavicka;
  QList<TRec_KDAVTXT> vety;
  auto uloz = [&] {
    QByteArray obsah = RadekSouboru(SestavVetuKDAVTXT_Faktura_Zahlavi(PrevedKDAVNaKDAVTXT_Faktura_Zahlavi(hlavicka)));
    for (const TRec_KDAVTXT &v : vety)
      PripojRadekSouboru(v, obsah);
    const QUuid guid = QUuid::createUuid();
    if (n.TypVystupuSouboru == VystupSouboruStream) {
      if (!stream || stream->write(obsah) != obsah.size()) {
        if (chyba)
          chyba(QStringLiteral("Chyba při exportu faktur"),
                QStringLiteral("Během exportu souboru faktur došlo k chybě.\n\nSoubor faktur nebyl vyexportován!"));
        vysledek = false;
        return;
      }
      PoleVyexportovanychSouboru << guid;
      return;
    }
    QString cesta = QDir(n.CilFaktur).filePath(NazevSouboru(
        QStringLiteral("FDAVKA"), expKodPoj, n.AutomatickyCislovat && n.TypVystupuSouboru == VystupSouboruNaDisk,
        n.CisloExportu));
    // The callback gets the path by reference. An answer other than overwrite or abort tests the
    // path again, so the callback has to change it for the loop to end. Without a callback an
    // existing file counts as an abort.
    while (QFile::exists(cesta)) {
      const THX_F_VYUC08_Akce a = existujiciSoubor ? existujiciSoubor(expKodPoj, cesta) : AkcePrerusit;
      if (a == AkcePrepsat)
        break;
      if (a == AkcePrerusit) {
        vysledek = false;
        return;
      }
    }
    // QSaveFile writes beside the target and replaces it on commit, so a failed write leaves an
    // existing file as it was.
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !hx::platform::potvrdSoubor(f)) {
      if (chyba)
        chyba(QStringLiteral("Chyba při zápisu souboru faktur"),
              QStringLiteral("Během zápisu souboru faktur došlo k chybě.\n\nSoubor faktur nebyl zapsán!"));
      vysledek = false;
      return;
    }
    PoleVyexportovanychSouboru << guid;
  };
  // Reading the whole list first gives the progress callback its total and finishes this query
  // before zapisFakturu runs its own.
  QList<TRec_Faktury> faktury;
  while (q.next())
    NaplnRec_Faktury(q.record(), faktury.emplace_back());
  int hotovo = 0;
  for (const TRec_Faktury &f : std::as_const(faktury)) {
    if (otevreny && f.platceKodPoj != kodPoj) {
      uloz();
      otevreny = false;
    }
    if (!otevreny) {
      kodPoj = f.platceKodPoj;
      const TRec_CisPoj poj = NactiPojistovnu(m_db, kodPoj);
      expKodPoj = ExportniKodPojistovny(poj);
      // The provider's data come from the first invoice of the file; later invoices change only
      // the counters.
      hlavicka = {};
      hlavicka.typ = QStringLiteral("F");
      hlavicka.fverze = 1.0;
      hlavicka.ficz = f.poskytIcz;
      hlavicka.fico = f.poskytIc;
      hlavicka.ficox = f.poskytPobocka;
      hlavicka.fplatce = expKodPoj;
      hlavicka.fpob = poj.kodpob;
      hlavicka.fbnkod = f.poskytBKod;
      RozdelUcet(f.poskytBUcet, hlavicka.fbnpred, hlavicka.fbnucet);
      vety.clear();
      otevreny = true;
    }
    zapisFakturu(f, expKodPoj, hlavicka, vety);
    if (prubeh)
      prubeh(++hotovo, int(faktury.size()));
  }
  // The last file has no following payer to trigger its writing.
  if (otevreny)
    uloz();
  tx.commit();
  return vysledek;
}

} // namespace hx::billing
