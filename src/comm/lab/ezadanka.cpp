// The electronic lab request: definition, request object, DASTA file, yearly number, checks and the save.
#include "comm/lab/ezadanka.h"

#include "comm/lab/dasta_zapis.h"
#include "comm/lab/fronta_odeslani.h"
#include "core/data/HX_F_VysledekKontroly.h"
#include "core/data/HX_U_DM.h"
#include "core/data/cisla_dokladu.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"

#include <QtSql/QSqlRecord>

#include <stdexcept>

namespace hx::lab {

namespace {

// Gives an id the same bound form that vloz gives Guid columns, so a lookup by id compares like
// with like.
QVariant guid(const QUuid &id) { return hx::data::fieldValue(hx::data::FieldType::Guid, &id); }

/// Inserts every column of the record into its table.
template <class Rec> void vloz(const QSqlDatabase &db, const Rec &rec) {
  // The record type describes itself: table name, column names, types and member access all come
  // from recordInfo(), so a column added there reaches the insert without a change here.
  const hx::data::RecordInfo &info = Rec::recordInfo();
  QStringList sloupce, otazniky;
  QVariantList hodnoty;
  for (const hx::data::FieldInfo &f : info) {
    // A field without a column exists only in memory; naming it in the insert would make the
    // statement fail.
    if (!f.column)
      continue;
    // The three lists grow in step, so the n-th placeholder belongs to the n-th column and value.
    // Only values can be bound, which is why the names are put into the text: columns a and b give
    // "(a, b) values (?, ?)".
    sloupce << QLatin1String(f.name);
    otazniky << QStringLiteral("?");
    hodnoty << hx::data::fieldValue(f.type, f.constMember(&rec));
  }
  hx::data::spust(db,
                  QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(QLatin1String(info.tableName), sloupce.join(QLatin1String(", ")), otazniky.join(QLatin1String(", "))),
                  hodnoty);
}

// Empty while the data module or its parameters are not there; the caller then builds the file id
// and name with an empty company number.
QString icPraxe() { return HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.ic : QString(); }

// Reports a failed save by throwing, so control leaves UlozEZadanku before its commit. The text
// travels as UTF-8.
[[noreturn]] void chybaUlozeni(const QString &text) { throw std::runtime_error(text.toStdString()); }

} // namespace

QString VychoziDefiniceEZadanky() {
  // The nesting is page, column, group, method. The method of type integer also carries a length,
  // the boolean ones do not.
  return QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n"
      "<eZadanka>\r\n"
      "\t<strana nazev=\"Strana 1\">\r\n"
      "\t\t<sloupec sirka=\"200\">\r\n"
      "\t\t\t<skupina nazev=\"1 Základní biochemická vyšetření\" barva=\"clGreen\">\r\n"
      "\t\t\t\t<metoda lclp=\"12345\" nclp=\"12345\" typ=\"boolean\" nazev=\"Urea\"/>\r\n"
      "\t\t\t\t<metoda lclp=\"00345\" nclp=\"00345\" typ=\"integer\" delka=\"4\" nazev=\"Váha (kg):\"/>\r\n"
      "\t\t\t</skupina>\r\n"
      "\t\t</sloupec>\r\n"
      "\t\t<sloupec sirka=\"200\">\r\n"
      "\t\t\t<skupina nazev=\"2 Základní biochemická vyšetření\" barva=\"clYellow\">\r\n"
      "\t\t\t\t<metoda lclp=\"\" nclp=\"\" typ=\"boolean\" nazev=\"CK - MB\"/>\r\n"
      "\t\t\t</skupina>\r\n"
      "\t\t\t<skupina nazev=\"3 Diabetologie\">\r\n"
      "\t\t\t\t<metoda lclp=\"\" nclp=\"\" typ=\"boolean\" nazev=\"Glukóza v plazmě\"/>\r\n"
      "\t\t\t</skupina>\r\n"
      "\t\t</sloupec>\r\n"
      "\t</strana>\r\n"
      "\t<strana nazev=\"Strana 2\">\r\n"
      "\t\t<sloupec sirka=\"200\">\r\n"
      "\t\t\t<skupina nazev=\"2 Základní biochemická vyšetření\" barva=\"clYellow\">\r\n"
      "\t\t\t\t<metoda lclp=\"\" nclp=\"\" typ=\"boolean\" nazev=\"CK - MB\"/>\r\n"
      "\t\t\t</skupina>\r\n"
      "\t\t\t<skupina nazev=\"3 Diabetologie\">\r\n"
      "\t\t\t\t<metoda lclp=\"\" nclp=\"\" typ=\"boolean\" nazev=\"Glukóza v plazmě\"/>\r\n"
      "\t\t\t</skupina>\r\n"
      "\t\t</sloupec>\r\n"
      "\t</strana>\r\n"
      "</eZadanka>\r\n");
}

QString NactiDefiniciEZadanky(const QSqlDatabase &db) {
  // The query has no order, so it counts on the table holding a single row. Only a missing row
  // brings the default; a stored empty text is returned as it is.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select obsahDefinice from ElZadanky_Definice limit 1"));
  return q.next() ? q.value(0).toString() : VychoziDefiniceEZadanky();
}

void UlozDefiniciEZadanky(const QSqlDatabase &db, const QString &obsah) {
  hx::data::Transakce t(db);
  // "for update" keeps the found row locked until the commit, so a second save of the definition
  // waits instead of writing in between. The id read here decides between update and insert.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select id from ElZadanky_Definice limit 1 for update"));
  if (q.next())
    hx::data::spust(db, QStringLiteral("update ElZadanky_Definice set obsahDefinice = ? where id = ?"),
                    {obsah, q.value(0)});
  else
    hx::data::spust(db, QStringLiteral("insert into ElZadanky_Definice (id, obsahDefinice) values (?, ?)"),
                    {QUuid::createUuid().toString(QUuid::WithoutBraces), obsah});
  t.commit();
}

// Resets header, number and items together, so nothing of the previous request mixes with the next
// one.
void TeZadanka::Vymaz() {
  Zahlavi.Rec_ElZadanky = {};
  Zahlavi.Rec_ElZadankyCisla = {};
  Polozky.clear();
}

// Replaces the header alone: the number and the items already present stay as they were.
void TeZadanka::SetZahlavi(const TRec_ElZadanky &rec) { Zahlavi.Rec_ElZadanky = rec; }

void TeZadanka::SetZahlavi(const TRec_ElZadanky &rec, const TRec_ElZadankyCisla &cislo) {
  Zahlavi.Rec_ElZadanky = rec;
  Zahlavi.Rec_ElZadankyCisla = cislo;
}

void TeZadanka::PridejPolozku(TRec_ElZadankyPolozky polozka) {
  // The parameter is a copy, so the caller's item keeps its own link. The header has to be set
  // first, because the id is taken from it at this moment; a later SetZahlavi does not restamp the
  // items.
  polozka.elZadankaId = Zahlavi.Rec_ElZadanky.id;
  Polozky << polozka;
}

bool TeZadanka::NactiEZadanku(const QSqlDatabase &db, const TRec_ElZadanky &rec) {
  // Header and number are read into locals first, so a request that is not found leaves the object
  // untouched. Of the passed record only the id matters.
  TRec_ElZadanky z;
  if (!hx::data::nactiPrvniRadek(db, QStringLiteral("select * from ElZadanky where id = ?"), {guid(rec.id)},
                                 TRec_ElZadanky::recordInfo(), &z))
    return false;
  TRec_ElZadankyCisla c;
  if (!hx::data::nactiPrvniRadek(db, QStringLiteral("select * from ElZadankyCisla where elZadankaId = ?"), {guid(rec.id)},
                                 TRec_ElZadankyCisla::recordInfo(), &c))
    return false;
  Vymaz();
  SetZahlavi(z, c);
  // Items come back sorted by nclp, not in the order they were chosen, and the DASTA file built
  // from a loaded request follows that order.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select * from ElZadankyPolozky where elZadankaId = ? order by nclp"),
                                {guid(rec.id)});
  for (const TRec_ElZadankyPolozky &p : hx::data::nactiRadky<TRec_ElZadankyPolozky>(q))
    PridejPolozku(p);
  return true;
}

bool TeZadanka::VytvorEZadankuXML(const TRec_Kartoteka &pacient, QString &xml, TDateTime ted, qint64 citac) const {
  // Any standard exception on the way ends as false. As xml is assigned only in the last step, the
  // caller's text stays unchanged on failure.
  try {
    const TRec_ElZadanky &z = Zahlavi.Rec_ElZadanky;
    TDastaZdroj zdroj = ZdrojDastaRelace();
    // The caller's moment replaces the one in the session's source data, so a save can stamp the
    // file with its own time.
    zdroj.ted = ted;
    const QString lab = QLatin1String(DastaCilLab);
    TDastaUzel koren(QStringLiteral("dasta"));
    Dasta_ZapisZahlavi(&koren, QLatin1String(DastaVerzeZadanky), lab, zdroj);
    Dasta_ZapisPM(koren.PridejElement(QStringLiteral("pm")), lab);
    TRec_CisLek lekar;
    // The record serves as search key and result: code and date go in, the codebook row comes out.
    // The date is the request's, so an old request finds the doctor as valid then.
    lekar.kod_icl = z.icp;
    lekar.datz = z.datCas;
    // After a failed lookup the record still holds the search key; clearing it keeps the key from
    // passing for codebook data in the sections below.
    if (!NactiRec_CisLek(lekar))
      lekar = {};
    // The requester's code and specialty are required by the definition: a doctor the codebook does not
    // know is named by the request's own.
    TRec_CisLek zadatel = lekar;
    if (zadatel.kod_icl.isEmpty())
      zadatel.kod_icl = z.icp;
    if (zadatel.kod_odb.isEmpty())
      zadatel.kod_odb = z.odb;
    // Code and specialty come from the request, only the name from the codebook, so the name is
    // empty for an unknown doctor.
    Dasta_ZapisGarantaDat(&koren, z.icp, lekar.naz, z.odb);
    TDastaUzel *is = koren.PridejElement(QStringLiteral("is"));
    Dasta_ZapisIS(is, lab, lekar.kod_icz, lekar.kod_icl, QString(), zdroj);
    TDastaUzel *ip = is->PridejElement(QStringLiteral("ip"));
    Dasta_ZapisIP(ip, pacient, zdroj);
    // The same urgency letter goes to the request block and to the root, and UlozEZadanku starts
    // the file name with it, so the three agree.
    const QString urg = z.statim ? QStringLiteral("S") : QStringLiteral("R");
    TDastaUzel *lo = ip->PridejElement(QStringLiteral("lo"));
    // The text number must already be in the header object here, which is why the save draws it
    // before building the file.
    lo->NastavAtribut(QStringLiteral("id_lo_is"), Zahlavi.Rec_ElZadankyCisla.idElZadanky);
    lo->NastavAtribut(QStringLiteral("indikace"), QStringLiteral("N"));
    lo->NastavAtribut(QStringLiteral("urg"), urg);
    koren.NastavAtribut(QStringLiteral("ur"), urg);
    Dasta_ZapisZadatele(lo, zadatel, z.datCas);
    Dasta_ZapisDatDU(lo, z.datCas);
    // The definition's order: the counted items, the diagnosis, then the requested methods, each in the
    // request's order.
    for (const TRec_ElZadankyPolozky &p : Polozky) {
      if (p.typHodnoty != QLatin1String("integer"))
        continue;
      bool ok = false;
      // An integer item must hold a whole number: "72" is written as 72, while "72,5" or an empty
      // value rejects the entire file instead of dropping the item.
      const qint64 h = p.hodnota.toLongLong(&ok);
      if (!ok)
        return false;
      TDastaUzel *lip = lo->PridejElement(QStringLiteral("lip"));
      lip->NastavAtribut(QStringLiteral("klic_nclp"), p.nclp);
      lip->NastavAtribut(QStringLiteral("hodnota"), QString::number(h));
    }
    Dasta_ZapisDiagnozu(lo, z.diag, 1);
    // For the other types the presence of the item is the request itself; its value is not
    // written.
    for (const TRec_ElZadankyPolozky &p : Polozky)
      if (p.typHodnoty != QLatin1String("integer"))
        lo->PridejElement(QStringLiteral("lop"))->NastavAtribut(QStringLiteral("klic_nclp"), p.nclp);
    // The default of -1 leaves the file unnumbered. The save passes the queue row's number,
    // formatted to the same width of 5 as in that row's oznSoubHex. Numbering changes the tree, so
    // it has to precede the serialisation.
    if (citac >= 0)
      Dasta_Cisluj(&koren, zdroj.ic, Dasta_OznSoub(qint32(citac), 5), true);
    xml = Dasta_SestavSoubor(koren, QLatin1String(DastaVerzeZadanky));
    return true;
  } catch (const std::exception &) {
    return false;
  }
}

bool RozsahCiselEZadanek(const TRec_Parametry_Zadanky &n, int rok, qint64 &dolni, qint64 &horni, QString &chyba) {
  QString predpona;
  // Both flags may be set, the short year then standing before the long one: 2024 gives "242024".
  if (n.zadRokRR)
    predpona += QString::number(rok % 100).rightJustified(2, QLatin1Char('0'));
  if (n.zadRokRRRR)
    predpona += QString::number(rok).rightJustified(4, QLatin1Char('0'));
  // Eighteen digits always fit a qint64, nineteen may not. The limit covers year and serial digits
  // together, so a four-digit year leaves at most 14 serial digits.
  if (n.zadRozsah < 1 || predpona.size() + n.zadRozsah > 18) {
    chyba = QStringLiteral("Nastavení číselné řady elektronických žádanek (počet číslic %1) nedává žádná čísla.")
                .arg(n.zadRozsah);
    return false;
  }
  // The serial part starts at 1, not 0. With the two-digit year of 2024 and zadRozsah 5 the bounds
  // are 2400001 and 2499999; with no year and zadRozsah 1 they are 1 and 9.
  dolni = (predpona + QString(n.zadRozsah - 1, QLatin1Char('0')) + QLatin1Char('1')).toLongLong();
  horni = (predpona + QString(n.zadRozsah, QLatin1Char('9'))).toLongLong();
  return true;
}

bool PridelCisloEZadanky(const QSqlDatabase &db, const TRec_Parametry_Zadanky &n, TDateTime datCas, qint64 &cislo,
                         QString &cisloText, QString &chyba) {
  // The year is that of the request, not of the save: one dated in December and saved in January
  // draws from December's series.
  const int rok = datCas.toDate().year();
  qint64 dolni = 0, horni = 0;
  // Unusable settings are refused before the lock is taken, so they do not hold up other
  // workstations.
  if (!RozsahCiselEZadanek(n, rok, dolni, horni, chyba))
    return false;
  // The numbers are drawn one after the other: the lock of the series is held to the end of the save, so
  // the next workstation reads the number stored here and takes the one after it.
  QString drzitele;
  if (!hx::data::zamkniRaduTabulky(db, QStringLiteral("ElZadankyCisla"), drzitele)) {
    chyba = QStringLiteral("Číselnou řadu elektronických žádanek právě používá jiný uživatel%1. Zkuste uložení znovu.")
                .arg(drzitele);
    return false;
  }
  // The series' own next number: a number written outside the draw neither takes nor pushes it.
  if (!hx::data::VydejCisloRady(db, QStringLiteral("ElZadankyCisla"), QString(), dolni, horni, cislo)) {
    chyba = QStringLiteral("Čísla elektronických žádanek roku %1 jsou vyčerpána (poslední číslo %2). Rozšiřte počet "
                           "číslic řady v parametrech organizace.")
                .arg(rok)
                .arg(horni);
    return false;
  }
  // The prefix is only in the text form: prefix "L" and number 2400001 give "L2400001", while
  // cislo stays a plain number for the series.
  cisloText = n.zadPrefix + QString::number(cislo);
  return true;
}

bool KontrolaPacientaEZadanky(const TRec_Kartoteka &pacient, bool chyba, THX_F_VysledekKontroly &vysledek) {
  // Earlier findings are dropped, so after a true return the result is empty.
  vysledek.Clear();
  if (!pacient.datNar.isNull())
    return true;
  // The flag changes only the severity of the finding; the return value is false for a warning
  // too.
  vysledek.PridejChybu(QStringLiteral("V identifikačních údajích pacienta není uveden, nebo je chybně uveden datum "
                                      "narození pacienta."),
                       chyba ? 16 : 48);
  return false;
}

std::optional<TChybaEZadanky> KontrolaEZadanky(const TRec_ElZadanky &rec, const TKontextKontrolyEZadanky &k) {
  // The messages contain Czech letters and are decoded as UTF-8; the control names are plain
  // ASCII.
  const auto chyba = [](int cislo, const char *zprava, const char *prvek) {
    return std::optional<TChybaEZadanky>(TChybaEZadanky{cislo, QString::fromUtf8(zprava), QString::fromLatin1(prvek)});
  };
  if (rec.icp.trimmed().isEmpty())
    return chyba(1, "IČL/IČP musí být vyplněné!", "E_ICP");
  // An undated request looks its codes up at today, so that the missing date is what it is told about.
  const TDateTime platnost = rec.datCas.isNull() ? k.dnes : rec.datCas;
  // Key and result in one record again; the check after the lookup reads the specialty fields it
  // filled in.
  TRec_CisLek lekar;
  lekar.kod_icl = rec.icp;
  lekar.datz = platnost;
  if (!NactiRec_CisLek(lekar))
    return chyba(2, "Zadané IČL/IČP neexistuje!", "E_ICP");
  // A known code is still refused when its row has neither kod_odb nor kod_var; one of them is
  // enough.
  if (lekar.kod_odb.isEmpty() && lekar.kod_var.isEmpty())
    return chyba(3, "Chybně zadané IČL/IČP!", "E_ICP");
  if (rec.odb.trimmed().isEmpty())
    return chyba(4, "Odbornost musí být vyplněná!", "E_Odb");
  TRec_CisODB odb;
  odb.kod = rec.odb;
  odb.datz = platnost;
  if (!NactiRec_CisODB(odb))
    return chyba(5, "Zadaná odbornost neexistuje!", "E_Odb");
  if (rec.stred.trimmed().isEmpty())
    return chyba(6, "Středisko musí být vyplněné!", "E_Stred");
  TRec_CisVar var;
  var.kod = rec.stred;
  var.datz = platnost;
  if (!NactiRec_CisVar(var))
    return chyba(7, "Zadané středisko neexistuje!", "E_Stred");
  if (rec.datCas.isNull())
    return chyba(8, "Datum vystavení elektronické žádanky musí být vyplněn!", "E_Datum");
  // Whole days are compared, so the time of issue does not matter. Both limits are inclusive: with
  // toleranceZpet 3 on 10 May, 7 May passes and 6 May fails; with tolerancePred 0 today passes and
  // tomorrow fails.
  const QDate den = rec.datCas.toDate(), dnes = k.dnes.toDate();
  if (den > dnes.addDays(k.tolerancePred))
    return chyba(9, "Příliš vysoké datum vystavení elektronické žádanky!", "E_Datum");
  if (den < dnes.addDays(-k.toleranceZpet))
    return chyba(10, "Příliš nízké datum vystavení elektronické žádanky!", "E_Datum");
  if (rec.diag.trimmed().isEmpty())
    return chyba(11, "Diagnóza musí být vyplněná!", "E_Diag");
  TRec_CisMKN mkn;
  mkn.kod = rec.diag;
  // The date is known to be present by now, so the request's own day is used instead of the
  // substitute above.
  mkn.datz = rec.datCas.datePart();
  if (!NactiRec_CisMKN(mkn))
    return chyba(12, "Zadaná diagnóza neexistuje!", "");
  // Needs the row loaded by the lookup just before, so the two checks cannot change places.
  if (!KontrolaDiagnozy(mkn, k.kontrolaDia5))
    return chyba(13, "Zadaná diagnóza nemůže být použita!", "");
  return std::nullopt;
}

TRec_ElZadanky UlozEZadanku(const QSqlDatabase &db, TeZadanka &zadanka, const TRec_Parametry_Zadanky &nastaveni,
                            const TKontextUlozeniEZadanky &k) {
  const auto krok = [&k](const char *nazev) {
    if (k.poKroku)
      k.poKroku(nazev);
  };
  // Everything to the commit at the end is one unit: a throw from a step, from the file builder or
  // from poKroku leaves before it.
  hx::data::Transakce t(db);
  TRec_ElZadanky z = zadanka.Zahlavi.Rec_ElZadanky;
  // A fresh id is given even if the request already had one, so this inserts a new request and
  // never updates a stored one.
  z.id = QUuid::createUuid();
  z.pacId = k.pacient.id;
  z.UserName = k.userName;
  // The queue row does not exist yet, and a link left from an earlier save must not be stored; the
  // real one is filled in after queueing.
  z.idElKomOut = QUuid();
  vloz(db, z);
  // The file builder reads the object, not this local copy, so each stored part is put back before
  // the next step.
  zadanka.Zahlavi.Rec_ElZadanky = z;
  krok("zahlavi");

  TRec_ElZadankyCisla c;
  c.elZadankaId = z.id;
  QString chyba;
  if (!PridelCisloEZadanky(db, nastaveni, z.datCas, c.cisloElZadanky, c.idElZadanky, chyba))
    chybaUlozeni(QStringLiteral("Během přidělování čísla elektronické žádanky došlo k chybě!\n") + chyba);
  vloz(db, c);
  // Must happen before queueing, since the file carries idElZadanky from here.
  zadanka.Zahlavi.Rec_ElZadankyCisla = c;
  krok("cislo");

  for (TRec_ElZadankyPolozky &p : zadanka.Polozky) {
    // The link is overwritten for each item, whatever header it was added under; an id the item
    // already has is kept.
    p.elZadankaId = z.id;
    if (p.id.isNull())
      p.id = QUuid::createUuid();
    vloz(db, p);
  }
  krok("polozky");

  TRec_ElKomOut f;
  f.pacId = z.pacId;
  f.pracoviste = z.pracoviste;
  f.typKom = 1;
  f.UserName = k.userName;
  f.zdrojDat = QStringLiteral("ElZadanky");
  // The file is built inside the queueing because its content and name depend on oznSoub, which is
  // not set on f here and is read from the row handed to the callback.
  ZaradDoFronty(db, f, [&](TRec_ElKomOut &r) {
    QString xml;
    // The builder only returns false, so the failure is turned into a throw; otherwise a row
    // without a file would be queued.
    if (!zadanka.VytvorEZadankuXML(k.pacient, xml, k.ted, r.oznSoub))
      chybaUlozeni(QStringLiteral("Soubor DASTA elektronické žádanky nelze sestavit."));
    krok("soubor");
    const QString ic = icPraxe();
    r.oznSoubHex = Dasta_OznSoub(r.oznSoub, 5);
    r.idSoubor = Dasta_IdSoubor(ic, r.oznSoubHex);
    // An urgent request with company number 12345678 and oznSoubHex 00012 is named
    // SNN1234567800012, a routine one RNN1234567800012.
    r.jmSoubor = (z.statim ? QStringLiteral("S") : QStringLiteral("R")) + QStringLiteral("NN") + ic + r.oznSoubHex;
    r.obsah = xml;
  });
  krok("fronta");

  // Header and queue row refer to each other's data, so the header is inserted first without the
  // link and completed here, still within the transaction.
  z.idElKomOut = f.id;
  hx::data::spust(db, QStringLiteral("update ElZadanky set idElKomOut = ? where id = ?"), {guid(f.id), guid(z.id)});
  zadanka.Zahlavi.Rec_ElZadanky = z;
  // Comes last, so no other workstation sees a request without its number, items or queue row.
  t.commit();
  return z;
}

} // namespace hx::lab
