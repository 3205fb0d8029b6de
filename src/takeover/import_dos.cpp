// The take-over's writing steps over the DOS edition's export files.
#include "takeover/import_dos.h"

#include "core/data/HX_U_DM.h"
#include "takeover/chyby_prevodu.h"
#include "takeover/soubory_dos.h"
#include "takeover/zapis_davkou.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <QtSql/QSqlQuery>

namespace hx::prevzeti {

namespace {
// Turns the lines of the DOS export files into rows for patients, registrations, findings or daily
// notes, and text templates. Each step parses its lines through the readers of soubory_dos.h,
// looks up what the database already holds and marks its rows with kMark in `prevod`. The patient
// step has to come first: registrations and findings find their patient by birth number in
// Kartoteka and give an error line when he is not there. Bad content goes to ChybyPrevodu and the
// step carries on, while a row refused in ZapisRadku ends it with an exception.
QVariant text(const QString &t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
QVariant datum(TDateTime d) { return d.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(d.toDateTime()); }
const QString kMark = QString::fromLatin1(kPrevodDos);
// Start of every insurance row the patient step writes; the end is TDateTime::openEnd().
const TDateTime kPojistenOd = TDateTime::fromDate(1992, 1, 1);
// The hook is optional: a default SouborKroku holds an empty std::function, and calling that would
// throw.
void hlas(const SouborKroku &s, int precteno) {
  if (s.prubeh)
    s.prubeh(precteno);
}
} // namespace

QSqlQuery ZapisRadku(const QSqlDatabase &db, const SouborKroku &soubor, int radek, const char *tabulka,
                     const QString &sql, const QVariantList &hodnoty) {
  // Only EHX_Databaze is translated; other exceptions pass unchanged. No step here catches the
  // result, so one refused row stops the whole step.
  try {
    return hx::data::spust(db, sql, hodnoty);
  } catch (const EHX_Databaze &e) {
    // The table and the server's reason go in through one arg() call, so a percent sign in the
    // reason is not taken for a place marker.
    throw ChybaSouboruDos(QStringLiteral("Soubor %1, řádek %2: databáze odmítla zápis do tabulky %3: %4")
                              .arg(soubor.nazev)
                              .arg(radek)
                              .arg(QLatin1String(tabulka), e.zprava()));
  }
}

VysledekKartoteky ImportKartoteky(const QSqlDatabase &db, const QList<QByteArray> &radky, const QString &pracoviste,
                                  RodnaCislaPrevodu &videna, ChybyPrevodu &chyby, const SouborKroku &soubor) {
  // The code page is judged once from all lines of the file, then every line is converted by that
  // one answer.
  const KodovaStrankaDos stranka = ZjistiKodovouStranku(radky);
  const QString kodPrac = pracoviste.trimmed();
  VysledekKartoteky v;
  // The register's birth numbers and the cards at the workplace are read once: a file holds tens of thousands of
  // patients, and the rows are written a few thousand at a time, with ids drawn from the register's own series.
  QHash<QString, qint32> pacienti;
  // Descending order makes the lowest id win when a birth number occurs twice: with ids 7 and 3,
  // the 7 is inserted first and the 3 replaces it. The other steps choose the same patient with
  // "order by id limit 1".
  for (QSqlQuery q = hx::data::spust(db, QStringLiteral("select rodCis, id from Kartoteka where rodCis is not null order by id desc"));
       q.next();)
    pacienti.insert(q.value(0).toString(), q.value(1).toInt());
  QSet<qint32> sKartou;
  for (QSqlQuery q = hx::data::spust(db, QStringLiteral("select pacId from KartotekaEvidence where pracoviste = ?"), {kodPrac});
       q.next();)
    sKartou.insert(q.value(0).toInt());
  // The id has to be known before the patient's row is written, because the insurance and card
  // rows gathered in the same pass carry it as pacId.
  NovaId noveId(db, QStringLiteral("Kartoteka"));
  // The values are given by position: the chain of Cele, TextNull, Datum and Text calls below must
  // follow this column order, in this batch as in the next two.
  ZapisDavkou kartoteka(db, QStringLiteral("Kartoteka"),
                        {QStringLiteral("id"), QStringLiteral("archiv"), QStringLiteral("rodCis"), QStringLiteral("kodPoj"),
                         QStringLiteral("prijmeni"), QStringLiteral("jmeno"), QStringLiteral("titul"), QStringLiteral("datNar"),
                         QStringLiteral("tUlice"), QStringLiteral("tObec"), QStringLiteral("tPSC"), QStringLiteral("tTelefon"),
                         QStringLiteral("zTelefon"), QStringLiteral("import"), QStringLiteral("kontrolaPoj"), QStringLiteral("prevod")});
  ZapisDavkou pojisteni(db, QStringLiteral("KartotekaPojisteni"),
                        {QStringLiteral("pacId"), QStringLiteral("kodPoj"), QStringLiteral("cisPojist"), QStringLiteral("datz"),
                         QStringLiteral("datu"), QStringLiteral("prevod")});
  ZapisDavkou evidence(db, QStringLiteral("KartotekaEvidence"),
                       {QStringLiteral("pacId"), QStringLiteral("kontakt"), QStringLiteral("poznamka"), QStringLiteral("dia"),
                        QStringLiteral("pracoviste"), QStringLiteral("pece"), QStringLiteral("prevod")});
  for (qsizetype i = 0; i < radky.size(); ++i) {
    const int cislo = int(i + 1);
    if (cislo % 10 == 0)
      hlas(soubor, int(i));
    const RadekPacienta p = CtiPacienta(PrevedRadek(radky[i], stranka));
    // This stands before the tests of name and birth date, so a number already dealt with gives
    // neither a second error line nor a card.
    if (videna.JeZpracovano(p.rodCisPole))
      continue;
    if (p.bezJmena()) {
      chyby.Zapis(ChybaBezJmena(p.rodCisPole));
      v.chyby = true;
      continue;
    }
    // A missing birth date is reported, but the line is not skipped: the patient is still taken
    // over, with an empty TDateTime as his date.
    if (!p.datNar) {
      chyby.Zapis(ChybaDataNarozeni(p.rodCisPole));
      v.chyby = true;
    }
    const MistoRadku misto{soubor.nazev, cislo};
    // Zero means "not in the register". A line with an empty rodCis is never matched, so each one
    // that gets this far becomes a new patient.
    qint32 pacId = p.rodCis.isEmpty() ? 0 : pacienti.value(p.rodCis, 0);
    if (pacId) {
      if (sKartou.contains(pacId))
        continue;
      // Only a card added to a known patient counts here. One unknown patient, one known without a
      // card and one known with a card give novychPacientu 1 and novychKaret 1. The known
      // patient's name, address and insurance stay as they are.
      ++v.novychKaret;
    } else {
      pacId = noveId.Dalsi();
      kartoteka.Cele(pacId).Cele(p.archiv ? 1 : 0);
      for (const QString *t : {&p.rodCis, &p.kodPojKarty, &p.jmeno.prijmeni, &p.jmeno.jmeno, &p.jmeno.titul})
        kartoteka.TextNull(*t);
      kartoteka.Datum(p.datNar.value_or(TDateTime()));
      for (const QString *t : {&p.ulice, &p.obec, &p.psc, &p.telefon, &p.zTelefon})
        kartoteka.TextNull(*t);
      kartoteka.Cele(1).Cele(1).Text(kMark).Konec(misto);
      pojisteni.Cele(pacId).TextNull(p.kodPoj).TextNull(p.cisPojist).Datum(kPojistenOd).Datum(TDateTime::openEnd());
      pojisteni.Text(kMark).Konec(misto);
      if (!p.rodCis.isEmpty())
        pacienti.insert(p.rodCis, pacId);
      ++v.novychPacientu;
    }
    // Remembered at once, since the set was read before the loop: a later line of the same patient
    // must not add a second card.
    sKartou.insert(pacId);
    evidence.Cele(pacId).TextNull(p.kontakt).TextNull(p.poznamka).TextNull(p.dia).Text(kodPrac).Text(u"1").Text(kMark);
    evidence.Konec(misto);
  }
  // The patients first: their cards and insurance refer to them.
  kartoteka.Zapis();
  pojisteni.Zapis();
  evidence.Zapis();
  return v;
}

int ImportRegistraci(const QSqlDatabase &db, const QString &nazevSouboru, const QList<QByteArray> &radky,
                     ChybyPrevodu &chyby, bool &chybyZapsany, const std::function<void(int)> &prubeh) {
  int zapsano = 0;
  // The hook stays empty because ZapisRadku needs just the file's name; progress goes through
  // `prubeh`.
  const SouborKroku soubor{nazevSouboru, {}};
  for (qsizetype i = 0; i < radky.size(); ++i) {
    if ((i + 1) % 10 == 0 && prubeh)
      prubeh(int(i));
    const RadekRegistrace r = CtiRegistraci(radky[i], MistoRadku{nazevSouboru, int(i + 1)});
    QSqlQuery najdi = hx::data::spust(db, QStringLiteral("select id from Kartoteka where rodCis = ? order by id limit 1"),
                                      {r.rodCisPole.trimmed()});
    const int pacId = najdi.next() ? najdi.value(0).toInt() : 0;
    // The order of the tests decides what is reported: dates, then state, then patient. A bad date
    // is reported even for state "1", while a line of state "1" with good dates is passed over
    // even when its patient is unknown.
    if (!r.datz) {
      chyby.Zapis(ChybaZacatkuRegistrace(r.rodCisPole));
      chybyZapsany = true;
      continue;
    }
    if (!r.datu) {
      chyby.Zapis(ChybaKonceRegistrace(r.rodCisPole));
      chybyZapsany = true;
      continue;
    }
    // A refused or cancelled registration is not taken over; one of a patient the register does not have is said,
    // as a finding of his is, or it would be left out under the step's "OK".
    if (r.stavReg != QLatin1String("0") && r.stavReg != QLatin1String("2"))
      continue;
    if (pacId == 0) {
      chyby.Zapis(ChybaPacientaRegistrace(r.rodCisPole));
      chybyZapsany = true;
      continue;
    }
    // "is not distinct from" treats two nulls as equal. text() stores an empty insurer or doctor
    // as null, and with "=" such a registration would never be found and would be written again at
    // each run. The end date and state are not compared, so a row already present keeps its own.
    QSqlQuery je = hx::data::spust(
        db,
        QStringLiteral("select 1 from KartotekaRegistrace where pacId = ? and datz = ? and kodPoj is not distinct from ? "
                       "and kodICL is not distinct from ? limit 1"),
        {pacId, datum(*r.datz), text(r.kodPoj), text(r.kodICL)});
    if (je.next())
      continue;
    // kodReg is '001' for every row, and a cisDok of zero is stored as null.
    ZapisRadku(db, soubor, int(i + 1), "KartotekaRegistrace",
               QStringLiteral("insert into KartotekaRegistrace (pacId, datz, datu, kodReg, cisPojist, kodICL, kodPoj, "
                              "stavReg, cisDok, prevod) values (?, ?, ?, '001', ?, ?, ?, ?, ?, ?)"),
               {pacId, datum(*r.datz), datum(*r.datu), text(r.cisPojist), text(r.kodICL), text(r.kodPoj),
                text(r.stavReg), r.cisDok ? QVariant(qint32(r.cisDok)) : QVariant(QMetaType::fromType<qint32>()), kMark});
    ++zapsano;
  }
  return zapsano;
}

int ImportNalezu(const QSqlDatabase &db, const QList<QByteArray> &radky, const QString &pracoviste, CilNalezu cil,
                 ChybyPrevodu &chyby, bool &chybyZapsany, const QDate &dnes, const SouborKroku &soubor) {
  const KodovaStrankaDos stranka = ZjistiKodovouStranku(radky);
  // A record can span several lines, so the whole file is converted before CtiNalezy puts the
  // records together.
  QList<QByteArray> prevedene;
  prevedene.reserve(radky.size());
  for (const QByteArray &r : radky)
    prevedene << PrevedRadek(r, stranka);
  const QString kodPrac = pracoviste.trimmed();
  int zapsano = 0;
  for (const ZaznamNalezu &z : CtiNalezy(prevedene, dnes)) {
    if (z.maHlavu)
      hlas(soubor, z.radek - 1);
    if (JePrazdne(z.rodCis)) {
      // Lines without a head line name no patient; a text of them is said, not dropped in silence.
      if (!z.text.trimmed().isEmpty()) {
        chyby.Zapis(ChybaNalezuBezRodnehoCisla(soubor.nazev, z.radek));
        chybyZapsany = true;
      }
      continue;
    }
    // One query gives both the id and the name and address that are copied into a finding; a daily
    // note uses the id alone.
    QSqlQuery najdi = hx::data::spust(
        db, QStringLiteral("select id, prijmeni, jmeno, titul, tUlice, tObec, tPSC from Kartoteka where rodCis = ? "
                           "order by id limit 1"),
        {z.rodCis.trimmed()});
    if (!najdi.next()) {
      chyby.Zapis(ChybaPacientaNalezu(z.rodCis));
      chybyZapsany = true;
      continue;
    }
    const int pacId = najdi.value(0).toInt();
    const QString textZaznamu = z.text.trimmed();
    // The target applies to the whole call. A daily note takes the trimmed text as it is, while a
    // finding stores an empty text as null.
    if (cil == CilNalezu::Dekursy) {
      ZapisRadku(db, soubor, z.radek, "Dekursy",
                 QStringLiteral("insert into Dekursy (pacId, datDekurs, textDekurs, pracoviste, prevod) values (?, ?, ?, ?, ?)"),
                 {pacId, datum(z.datum), textZaznamu, text(kodPrac), kMark});
    } else {
      // A column holding only spaces becomes null; any other value is copied untrimmed. The
      // numbers are positions in the select above, so both must change together.
      auto sloupec = [&](int i) { return text(najdi.value(i).toString().trimmed().isEmpty() ? QString() : najdi.value(i).toString()); };
      ZapisRadku(db, soubor, z.radek, "Nalezy",
                 QStringLiteral("insert into Nalezy (pacId, rodCis, kodPoj, prijmeni, jmeno, titul, ulice, obec, psc, "
                                "osLekarICL, datVysetreni, vysetreni, textNalez, pracoviste, prevod) "
                                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {pacId, z.rodCis, z.kodPoj, sloupec(1), sloupec(2), sloupec(3), sloupec(4), sloupec(5), sloupec(6),
                  text(z.lekarICL), datum(z.datum), text(z.vysetreni), text(textZaznamu), text(kodPrac), kMark});
    }
    ++zapsano;
  }
  return zapsano;
}

int ImportVzoru(const QSqlDatabase &db, const QList<QByteArray> &radky, const QString &pracoviste, TDateTime dnes,
                const SouborKroku &soubor) {
  const KodovaStrankaDos stranka = ZjistiKodovouStranku(radky);
  const QString kodPrac = pracoviste.trimmed();
  int zapsano = 0;
  for (qsizetype i = 0; i < radky.size(); ++i) {
    hlas(soubor, int(i));
    const RadekVzoru vzor = CtiVzor(PrevedRadek(radky[i], stranka));
    // The inserts run on the same connection, so this also sees templates written earlier in the
    // loop: of two lines with one name, the first is kept.
    QSqlQuery existuje =
        hx::data::spust(db, QStringLiteral("select 1 from TextoveVzory where nazev = ? limit 1"), {vzor.nazev});
    if (existuje.next())
      continue;
    // datUprava gets the day without its time, and a blank workplace is stored as null.
    ZapisRadku(db, soubor, int(i + 1), "TextoveVzory",
               QStringLiteral("insert into TextoveVzory (platnost, kod_prac, nazev, klavesa, datUprava, textVzor, prevod) "
                              "values (1, ?, ?, ?, ?, ?, ?)"),
               {kodPrac.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(kodPrac), vzor.nazev,
                vzor.klavesa, dnes.datePart().toDateTime(), vzor.text, kMark});
    ++zapsano;
  }
  return zapsano;
}

} // namespace hx::prevzeti
