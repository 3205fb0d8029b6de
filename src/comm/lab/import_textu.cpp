// The import of one plain-text report into the consult reports and the received files.
#include "comm/lab/import_textu.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUuid>

namespace hx::lab {

// Turns one text report into a consult report: the file name supplies the identifier, birth number
// and time, the first line the patient's name, the second the title, and all lines together the
// stored text. Parsing comes first, so a report without a valid time or a second line ends before
// the database is used. The database work then runs in one transaction, while counts and protocol
// lines of the patient are held back locally until it is committed. The archive/delete step comes
// last, because a rollback could not bring a deleted source back.
QString CislaZaZnackou(const QString &jmeno, const QString &tag, int pocet) {
  const qsizetype p = jmeno.indexOf(tag);
  if (p < 0)
    return {};
  const QString zbytek = jmeno.mid(p + tag.size()).trimmed();
  QString cisla;
  for (const QChar c : zbytek) {
    // Only the plain digits 0 to 9 count, and the first other character ends the number: "ME3DE05"
    // read for "ME" with two digits gives "3". A tag with no digit behind it gives an empty text,
    // just as a missing tag does.
    if (cisla.size() >= pocet || c < QLatin1Char('0') || c > QLatin1Char('9'))
      break;
    cisla += c;
  }
  return cisla;
}

// For "RC1234567890RO2024ME03DE05HO14MI30.txt" this gives the name without ".txt" as identifier,
// 1234567890 as birth number and 5 March 2024, 14:30 as time. The identifier is what the duplicate
// check compares, so a change in how it is formed would make files imported earlier look new.
TRec_PopisSouboru NactiPopisSouboru(const QString &jmenoSouboru, const QStringList &radky) {
  TRec_PopisSouboru p;
  p.idSoubor = jmenoSouboru;
  // The suffix is what follows the last dot, so "a.b.txt" becomes "a.b"; a name without one is
  // kept whole.
  const QString pripona = QFileInfo(jmenoSouboru).suffix();
  if (!pripona.isEmpty()) {
    const qsizetype i = jmenoSouboru.indexOf(QLatin1Char('.') + pripona);
    if (i >= 0)
      p.idSoubor = jmenoSouboru.left(i) + jmenoSouboru.mid(i + pripona.size() + 1);
  }
  p.rodcis = CislaZaZnackou(jmenoSouboru, QStringLiteral("RC"), 10);
  // The flags tell a missing part from a real zero: toInt gives 0 for both, yet "HO00" is a valid
  // hour.
  bool ok[5] = {};
  const int r = CislaZaZnackou(jmenoSouboru, QStringLiteral("RO"), 4).toInt(&ok[0]);
  const int m = CislaZaZnackou(jmenoSouboru, QStringLiteral("ME"), 2).toInt(&ok[1]);
  const int d = CislaZaZnackou(jmenoSouboru, QStringLiteral("DE"), 2).toInt(&ok[2]);
  const int h = CislaZaZnackou(jmenoSouboru, QStringLiteral("HO"), 2).toInt(&ok[3]);
  const int mi = CislaZaZnackou(jmenoSouboru, QStringLiteral("MI"), 2).toInt(&ok[4]);
  const QDate datum(r, m, d);
  const QTime cas(h, mi);
  // A year of fewer digits ("RO2") names a day the practice's dates cannot hold: no date, as for an impossible one.
  if (ok[0] && ok[1] && ok[2] && ok[3] && ok[4] && datum.isValid() && cas.isValid()) {
    const TDateTime t = TDateTime::fromDateTime(datum, cas);
    if (t.toDate().isValid())
      p.datZpravy = t;
  }
  // The name stands between "::" and " RC:"; without "::" it runs from the line's second character.
  const QString prvni = radky.value(0);
  // Adding 1 turns "not found" into 0 and a hit into a position counted from 1. In "X::Novak RC:"
  // p1 is 2 and p2 is 9, so the length is 9 - 2 - 2 = 5 and the text from index 3 is "Novak".
  // Without " RC:" p2 is 0, the length is negative and the name stays empty.
  const qsizetype p1 = prvni.indexOf(QStringLiteral("::")) + 1;
  const qsizetype p2 = prvni.indexOf(QStringLiteral(" RC:")) + 1;
  const qsizetype delka = p2 - p1 - 2;
  if (delka > 0)
    p.pacient = prvni.mid(p1 + 1, delka);
  return p;
}

QStringList RadkyTextoveZpravy(const QByteArray &obsah) {
  QString text = hx::text::dekoduj(obsah, hx::text::KodovaStranka::Win1250);
  // The pairs must be replaced before the lone carriage returns, or each CRLF would become two
  // line ends and insert empty lines.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList radky = text.split(QLatin1Char('\n'));
  // A closing line end leaves one empty last element, which is dropped; further empty lines at the
  // end are kept. An empty text gives an empty list, which the import refuses as too short.
  if (!radky.isEmpty() && radky.last().isEmpty())
    radky.removeLast();
  return radky;
}

TVysledekImportu ImportTextovehoSouboru(const TKontextImportu &kx, const TSouborImportu &s) {
  TVysledekImportu vysledek;
  const QString soubor = JmenoSouboru(s.impSoubor);
  const QStringList radky = RadkyTextoveZpravy(s.obsah);
  const TRec_PopisSouboru popis = NactiPopisSouboru(soubor, radky);
  // This check also guards the access to the second line further down.
  if (popis.datZpravy.isNull() || radky.size() < 2) {
    vysledek.chyba = true;
    if (kx.pocty)
      ++kx.pocty->NeimportovanychSouboru;
    kx.protokol({soubor, 0, popis.pacient, popis.rodcis,
                 radky.size() < 2 ? QStringLiteral("Chyba souboru, nic neuloženo: zpráva nemá dva řádky.")
                                  : QStringLiteral("Chyba souboru, nic neuloženo: název neudává platné datum a čas zprávy.")});
    return vysledek;
  }
  QList<TRadekProtokolu> protokol;
  bool zapsano = false, zahozen = false;
  TPocetZpracovanychVysledku pocty;
  try {
    hx::data::Transakce transakce(kx.db);
    TRec_ElKomIn elKomIn;
    const bool drive = NactiElKomInDleIdSouboru(kx.db, popis.idSoubor, elKomIn);
    // A duplicate counts as a finished import, but no counter changes and the source is not handed
    // to the archive/delete step. With the setting off, the row just read stays in `elKomIn` and
    // is reused below.
    if (drive && kx.VynechatDuplicitniSoubory) {
      kx.protokol({soubor, 0, {}, {}, QStringLiteral("Duplicitně importovaný soubor")});
      vysledek.vysledekImportu = true;
      return vysledek;
    }
    if (kx.zobrazPacienta)
      kx.zobrazPacienta(popis.pacient);
    TRec_Kartoteka kartoteka;
    // An empty birth number is not looked up, as it could match a register patient who has none
    // recorded.
    bool znamy = !popis.rodcis.isEmpty() && NactiPacientaDleRodCis(kx.db, popis.rodcis, kartoteka);
    if (!znamy && !kx.AutomatickyImport && !kx.VynechatNeznamePacienty && kx.neznamyPacient) {
      // The question works on its own record, which is taken over only on an assignment; whatever
      // the other answers leave in it is ignored.
      TRec_Kartoteka k;
      k.rodCis = popis.rodcis;
      k.prijmeni = popis.pacient;
      switch (kx.neznamyPacient(k)) {
      case VysledekPrirazeniVysetreni_PrirazeniPacientovi:
        kartoteka = k;
        znamy = true;
        break;
      case VysledekPrirazeniVysetreni_ZahozeniVysetreni:
        // Throwing away writes no row, but it lets the source go on to the archive/delete step,
        // unlike skipping.
        zahozen = true;
        break;
      case VysledekPrirazeniVysetreni_VynechaniVysetreni:
        break;
      case VysledekPrirazeniVysetreni_PreruseniImportu:
        vysledek.preruseniImportu = true;
        break;
      }
    }
    // A thrown-away patient gets this line too, as does a skipped one.
    if (!znamy && !vysledek.preruseniImportu)
      protokol << TRadekProtokolu{soubor, 0, popis.pacient, popis.rodcis, QStringLiteral("Neznámý pacient")};
    if (znamy) {
      if (!drive) {
        elKomIn = ZapisNovyElKomIn(kx.db, soubor, s.obsah, popis.idSoubor);
      }
      zapsano = true;
      pocty.Souboru = 1;
      pocty.Pacientu = 1;
      if (kx.zobrazPacienta)
        kx.zobrazPacienta(JmenoProPopisek(kartoteka.titul, kartoteka.jmeno, kartoteka.prijmeni));
      const QString nazev = radky.at(1).trimmed();
      // The lines are joined with CRLF whatever line ends the source used, and the text always
      // closes with one.
      const QString text = radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
      hx::data::spust(kx.db,
                      QStringLiteral("insert into KonzZpravy (id, pacId, datZpravy, nazevZpravy, textZpravy, souborId) "
                                     "values (?, ?, ?, ?, ?, ?)"),
                      {QUuid::createUuid().toString(QUuid::WithoutBraces), kartoteka.id, popis.datZpravy.toDateTime(),
                       nazev.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(nazev), text.toUtf8(),
                       elKomIn.id.toString(QUuid::WithoutBraces)});
      protokol << TRadekProtokolu{soubor, kartoteka.id, JmenoProProtokol(kartoteka, kx.poradi), kartoteka.rodCis,
                                  QStringLiteral("OK")};
    }
    transakce.commit();
  } catch (const EHX_Databaze &e) {
    // The locally held counts and protocol lines are dropped here, so the protocol shows one error
    // line and no "OK" for data that was not stored. An abort chosen earlier is withdrawn, and the
    // file is reported as failed.
    vysledek.chyba = true;
    vysledek.preruseniImportu = false;
    if (kx.pocty)
      ++kx.pocty->NeimportovanychSouboru;
    kx.protokol({soubor, 0, {}, {}, QStringLiteral("Chyba databáze, nic neuloženo: ") + e.zprava()});
    return vysledek;
  }
  vysledek.vysledekImportu = true;
  if (kx.pocty) {
    kx.pocty->Souboru += pocty.Souboru;
    kx.pocty->Pacientu += pocty.Pacientu;
    // Only a skipped patient counts as not imported; one thrown away or cut off by an abort does
    // not.
    if (!zapsano && !zahozen && !vysledek.preruseniImportu)
      ++kx.pocty->NeimportovanychPacientu;
  }
  for (const auto &r : protokol)
    kx.protokol(r);
  QString poznamka;
  if (zapsano || zahozen) {
    vysledek.krokSouboru = true;
    const TKrokSouboru krok = KrokSouboru(s, kx.ArchivovatZdrojoveSoubory, kx.MazatZdrojoveSoubory);
    vysledek.chybyMazani = krok.chybyMazani;
    poznamka = krok.poznamka;
  } else {
    // The report stays for a later import; the settings' deletion waits for it.
    poznamka = PoznamkaPonechanehoSouboru(kx.ArchivovatZdrojoveSoubory, kx.MazatZdrojoveSoubory,
                                          vysledek.preruseniImportu
                                              ? QStringLiteral("import byl přerušen")
                                              : QStringLiteral("pacient nebyl naimportován (neznámý pacient)"));
  }
  if (!poznamka.isEmpty())
    kx.protokol({soubor, 0, {}, {}, poznamka});
  return vysledek;
}

} // namespace hx::lab
