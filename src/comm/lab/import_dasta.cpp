// The import of one DASTA result file: headers, result items with the correction indicators, reports.
#include "comm/lab/import_dasta.h"

#include "comm/lab/HX_U_FCE_DASTA.h"
#include "core/data/HX_U_DM.h"
#include "core/data/davka_radku.h"
#include "core/data/prikazy.h"
#include "core/data/records_lab.h"
#include "core/data/records_practice.h"

#include <QtCore/QUuid>

#include <bit>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace hx::lab {

bool CisloVerzeDS(const QString &verze, qint32 &cislo) {
  cislo = 0;
  const QStringList casti = verze.split(QLatin1Char('.'), Qt::SkipEmptyParts);
  QString spojeno;
  for (int i = 0; i < 3; ++i) {
    qint32 n = 0;
    if (i < casti.size() && !Dasta_PrevedCeleCislo(casti.at(i), n))
      return false;
    if (n < 0)
      return false;
    spojeno += QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  }
  bool ok = false;
  const qlonglong v = spojeno.toLongLong(&ok);
  if (!ok || v > std::numeric_limits<qint32>::max())
    return false;
  cislo = static_cast<qint32>(v);
  return true;
}

namespace {

using hx::data::DavkaRadku;
using hx::data::ZdrojKlicu;

QString g(const QUuid &u) { return u.toString(QUuid::WithoutBraces); }
QVariant nebo(const QString &t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
QVariant datum(TDateTime d) { return hx::data::fieldValue(hx::data::FieldType::DateTime, &d); }
QVariant sekunda(TDateTime d) {
  return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime().addMSecs(-d.toDateTime().time().msec()));
}
bool stejnaSekunda(TDateTime a, TDateTime b) { return a.toMsecs() / 1000 == b.toMsecs() / 1000; }

class ImportSouboru {
public:
  ImportSouboru(const TKontextImportu &k, const TSouborImportu &s) : kx(k), db(k.db), soubor(JmenoSouboru(s.impSoubor)) {}

  TVysledekImportu proved(const TSouborImportu &s, const TDastaXml &xml);

private:
  struct AktHlav {
    TRec_LabHlav rec;
    bool novyZaznam = false;
    bool nastaven = false;
  };
  struct AktVysl {
    TRec_LabVysl rec;
    bool puvodniZaznam = false;
  };

  void radek(qint32 pacId, const QString &pacient, const QString &rodcis, const QString &pozn) {
    protokol << TRadekProtokolu{soubor, pacId, pacient, rodcis, pozn};
  }
  /// A line of the current patient.
  void radekPacienta(const QString &pozn) {
    radek(kartoteka.id, JmenoProProtokol(kartoteka, kx.poradi), kartoteka.rodCis, pozn);
  }
  bool kImportu(QSet<qint32> &vyrizene);
  /// The header's texts checked against their columns.
  void zkontrolujZahlavi();
  /// What the patients' blocks leave for the end of the file.
  struct TPruchodPacientu {
    int vynechanych = 0; ///< unknown patients left for a later import
    bool zahozen = false;
    QList<QPair<qint32, qint32>> nove; ///< the block's place and the register patient it went to (0 thrown away)
  };
  /// The file's patient blocks not dealt with before, each of a known or assigned patient imported.
  void importPacientu(_xmlNode *is, const QSet<qint32> &vyrizene, const QByteArray &obsah, TPruchodPacientu &pruchod,
                      TVysledekImportu &vysledek);
  /// The received-file row written once, at the first patient stored (or to remember thrown-away ones).
  void zapisElKomIn(const QByteArray &obsah);
  /// The protocol's lines handed to the window.
  void predejProtokol() const;
  void neznamyPacient(const TRec_DastaPacient &dp, const QString &rodcis, qint32 poradi, bool &znamy, bool &zahozen,
                      int &vynechanych, QList<QPair<qint32, qint32>> &nove, TVysledekImportu &vysledek);
  void importPacienta(_xmlNode *pacient);
  void importVysledku(_xmlNode *v);
  /// Why an item is not stored though it reads: a value block the import does not store, or a correction code
  /// it does not know; empty when it is stored.
  QString neukladanaPolozka(_xmlNode *vr, bool maHodnotu, const TDastaPolozka &p) const;
  /// The file's own line of the protocol (after the patients' lines).
  void radekSouboru(const QString &pozn) const {
    if (!pozn.isEmpty())
      kx.protokol({soubor, 0, {}, {}, pozn});
  }
  /// Where the item is, for a message: the patient and the method.
  QString mistoPolozky(const TDastaPolozka &p) const;
  /// Why an item is left out: a date or a number that does not read, or no sampling time; empty when none.
  QString chybaPolozky(const TDastaPolozka &p) const;
  /// Refuses an item of a date that cannot be split, or whose texts are longer than their columns: the whole
  /// file then stays unwritten, the protocol saying what and where.
  void zkontrolujPolozku(const TDastaPolozka &p);
  /// Throws when `hodnota` is longer than the column `tabulka.sloupec` takes; `pole` is its place in the file and
  /// `misto` says where it is, asked only for the message: every field of every item passes here.
  void delka(const std::function<QString()> &misto, const char *tabulka, const char *sloupec, const char *pole,
             const QString &hodnota);
  struct TPole {
    const char *sloupec;
    const char *pole;
    const QString &hodnota;
  };
  void delky(const std::function<QString()> &misto, const char *tabulka, std::initializer_list<TPole> pole);
  void nactiSirkySloupcu();
  /// False when the report is left out (its line says why).
  bool importZpravy(_xmlNode *z);
  /// False when a cancellation finds no stored result to cancel.
  bool ulozPolozku(const TDastaPolozka &p);
  bool najdiHlavicku(TDateTime datOdberu);
  void vytvorHlavicku(const TDastaPolozka &p);
  bool nactiPuvodniLabVysl(const QString &klic);
  void smazLabVysl(const TRec_LabVysl &r);
  void zapisLabVysl(const TDastaPolozka &p);
  void zapisHodnotu(const TDastaPolozka &p, const QUuid &idz);
  /// The rows waiting in the batches go to the server (before anything reads or deletes result rows).
  void zapisDavky();
  /// The conversion factor as its text, for the check and for the row; the last one is kept, as the items of a
  /// file mostly share it.
  const QString &textPrefaku(double prefak);

  const TKontextImportu &kx;
  QSqlDatabase db;
  QString soubor;
  TRec_DastaZahlavi zahlavi;
  TRec_CisLek cisLek;
  TRec_ElKomIn elKomIn;
  bool elKomInZapsan = false;
  bool elKomInNovy = false; ///< the row written by this import, as complete
  bool nepodporovanaVerze = false;
  TRec_Kartoteka kartoteka;
  AktHlav hlav;
  AktVysl vysl;
  QList<TRadekProtokolu> protokol;
  TPocetZpracovanychVysledku pocty;
  ZdrojKlicu klice;
  std::optional<std::pair<quint64, QString>> posledniPrefak; ///< the factor's bits and its text
  QHash<QString, int> sirky; ///< "table.column" in lower case → its width in characters
  /// The widths by the names as the checks spell them, looked up in `sirky` once each.
  QHash<std::pair<const char *, const char *>, int> sirkyDleJmen;
  DavkaRadku davkaLabVysl{QStringLiteral("LabVysl (idz, idHlav, klicNCLP, nazLCLP, typVety, datOdberu, datZt, "
                                         "datPl, datVv, autorJmeno, autorOdbornost, odeslalJmeno, odeslalFunkce, poznPac, "
                                         "typCispol, typpolFh, stavVys, urgInfo, urgZprac, typSdelVys, indVazbFv, "
                                         "indOpravSd, indTestNf, idLis, idLoIs, kolize, duverne, sciIdIs, sciKlicNclp, "
                                         "sciKrok, sciPrubeh, pozn)"),
                          32};
  DavkaRadku davkaNum{QStringLiteral("LabVyslNum (idz, priznakKvant, jednotka, hodnota, prepocetJednotLclp, "
                                     "prepocetPrepfak, prepocetTyppolFhLclp, nejistotaV1Tnejist, nejistotaV1Hnejist, "
                                     "nejistotaV2TnejistN, nejistotaV2HnejistN, nejistotaV2KAnalN, nejistotaV2TnejistV, "
                                     "nejistotaV2HnejistV, nejistotaV2KAnalV, skalaS1, skalaS2, skalaS3, skalaS4, skalaS5, "
                                     "skalaS6, skalaS7, skalaS8, interpret_g_z, skalaTyp, skalaAtribut, skalaSHodnO, "
                                     "skalaTHodnO)"),
                      28};
  DavkaRadku davkaForm{QStringLiteral("LabVyslForm (idf, idz, hodnotaKod, hodnotaText, SHodnKo, hodnota2Klic, "
                                      "hodnota2Text, priznak2Kvant, hodnota2Cislo, pozn)"),
                       10};
  DavkaRadku davkaText{QStringLiteral("LabVyslText (idz, typVzniku, mistoVzniku, autorizace, radZahlavi, "
                                      "radPaty, pocStran, textAutor, textPtext, textPrilohaTyp, textPrilohaText)"),
                       11};
};

const QString &ImportSouboru::textPrefaku(double prefak) {
  const quint64 bity = std::bit_cast<quint64>(prefak);
  if (!posledniPrefak || posledniPrefak->first != bity)
    posledniPrefak.emplace(bity, QString::number(prefak, 'g', 15));
  return posledniPrefak->second;
}

void ImportSouboru::zapisDavky() {
  for (DavkaRadku *d : {&davkaLabVysl, &davkaNum, &davkaForm, &davkaText})
    d->zapis(db);
}

TVysledekImportu ImportSouboru::proved(const TSouborImportu &s, const TDastaXml &xml) {
  TVysledekImportu vysledek;
  try {
    hx::data::Transakce transakce(db);
    _xmlNode *koren = xml.Koren();
    TDasta dasta;
    dasta.NactiZahlavi(koren);
    zahlavi = dasta.Rec_DastaZahlavi;

    QSet<qint32> vyrizene;
    if (!kImportu(vyrizene)) {
      vysledek.vysledekImportu = true;
      if (kx.pocty && nepodporovanaVerze)
        ++kx.pocty->NeimportovanychSouboru;
      predejProtokol();
      return vysledek;
    }
    _xmlNode *is = Dasta_PrvniPotomek(koren, "is");
    if (!is)
      throw EHX_Dasta(QStringLiteral("Soubor nemá blok \"is\"."));
    zkontrolujZahlavi();
    TPruchodPacientu pruchod;
    importPacientu(is, vyrizene, s.obsah, pruchod, vysledek);
    const bool neuplny = pruchod.vynechanych > 0 || vysledek.preruseniImportu;
    // Thrown-away patients of a file that stays are remembered, so that they are not asked about again.
    if (pruchod.zahozen && neuplny)
      zapisElKomIn(s.obsah);
    zapisDavky();
    if (elKomInZapsan)
      ZapisVyrizenePacienty(db, elKomIn.id, pruchod.nove, neuplny, elKomInNovy);
    transakce.commit();
    vysledek.vysledekImportu = true;
    if (kx.pocty) {
      kx.pocty->Souboru += pocty.Souboru;
      kx.pocty->Pacientu += pocty.Pacientu;
      kx.pocty->Vysetreni += pocty.Vysetreni;
      kx.pocty->NeulozenychVysledku += pocty.NeulozenychVysledku;
      kx.pocty->NeimportovanychPacientu += pruchod.vynechanych;
    }
    predejProtokol();
    if (!neuplny && (elKomInZapsan || pruchod.zahozen)) {
      vysledek.krokSouboru = true;
      const TKrokSouboru krok = KrokSouboru(s, kx.ArchivovatZdrojoveSoubory, kx.MazatZdrojoveSoubory);
      vysledek.chybyMazani = krok.chybyMazani;
      radekSouboru(krok.poznamka);
    } else if (neuplny) {
      // The file stays for the patients left in it; the settings' deletion waits for them.
      radekSouboru(PoznamkaPonechanehoSouboru(
          kx.ArchivovatZdrojoveSoubory, kx.MazatZdrojoveSoubory,
          vysledek.preruseniImportu
              ? QStringLiteral("import byl přerušen, zbylí pacienti zůstávají k pozdějšímu importu")
              : QStringLiteral("nenaimportovaní pacienti (%1) zůstávají k pozdějšímu importu").arg(pruchod.vynechanych)));
    } else {
      const QString ponechan = PoznamkaPonechanehoSouboru(kx.ArchivovatZdrojoveSoubory, kx.MazatZdrojoveSoubory,
                                                          QStringLiteral("soubor neobsahuje žádného pacienta"));
      radekSouboru(ponechan.isEmpty() ? QStringLiteral("Soubor neobsahuje žádného pacienta, nic neuloženo.") : ponechan);
    }
    return vysledek;
  } catch (const EHX_Dasta &e) {
    vysledek.chyba = true;
    kx.protokol({soubor, 0, {}, {}, QStringLiteral("Chyba souboru, nic neuloženo: ") + e.zprava()});
  } catch (const EHX_Databaze &e) {
    vysledek.chyba = true;
    kx.protokol({soubor, 0, {}, {}, QStringLiteral("Chyba databáze, nic neuloženo: ") + e.zprava()});
  } catch (const std::exception &e) {
    vysledek.chyba = true;
    kx.protokol({soubor, 0, {}, {}, QStringLiteral("Chyba importu, nic neuloženo: ") + QString::fromStdString(e.what())});
  }
  if (kx.pocty)
    ++kx.pocty->NeimportovanychSouboru;
  vysledek.preruseniImportu = false;
  return vysledek;
}

void ImportSouboru::zkontrolujZahlavi() {
  nactiSirkySloupcu();
  const QString hlavicka = QStringLiteral("Hlavička souboru");
  const auto h = [&hlavicka] { return hlavicka; };
  delky(h, "LabHlav", {{"icpZad", "pm/@icp", zahlavi.pm_icp}, {"icpZprac", "is/@icp", zahlavi.is_icp}});
  delky(h, "ElKomIn", {{"idSoubor", "@id_soubor", zahlavi.id_soubor}, {"jmSoubor", "název souboru", soubor}});
}

void ImportSouboru::importPacientu(_xmlNode *is, const QSet<qint32> &vyrizene, const QByteArray &obsah,
                                   TPruchodPacientu &pruchod, TVysledekImportu &vysledek) {
  qint32 poradi = 0;
  TRec_DastaPacient dp;
  for (_xmlNode *ip : Dasta_Potomci(is)) {
    if (!Dasta_JeElement(ip, "ip"))
      continue;
    ++poradi;
    if (vyrizene.contains(poradi))
      continue;
    // The block is read where it is: a copy of each patient's results would cost as much as the parse.
    Dasta_NactiPacienta(ip, dp);
    const QString jmenoZeSouboru = SestavJmeno(dp.titul_pred, dp.prijmeni, dp.jmeno, dp.titul_za, kx.poradi);
    if (kx.zobrazPacienta)
      kx.zobrazPacienta(jmenoZeSouboru);
    kartoteka = {};
    hlav = {};
    const QString rodcis = dp.rodcis.isEmpty() ? dp.id_pac : dp.rodcis;
    bool znamy = !rodcis.isEmpty() && NactiPacientaDleRodCis(db, rodcis, kartoteka);
    if (!znamy) {
      neznamyPacient(dp, rodcis, poradi, znamy, pruchod.zahozen, pruchod.vynechanych, pruchod.nove, vysledek);
      if (vysledek.preruseniImportu)
        break;
    }
    if (!znamy) {
      radek(0, jmenoZeSouboru, rodcis, QStringLiteral("Neznámý pacient"));
      continue;
    }
    zapisElKomIn(obsah);
    pocty.Souboru = 1;
    ++pocty.Pacientu;
    if (kx.zobrazPacienta)
      kx.zobrazPacienta(JmenoProPopisek(kartoteka.titul, kartoteka.jmeno, kartoteka.prijmeni));
    importPacienta(ip);
    pruchod.nove << qMakePair(poradi, kartoteka.id);
  }
}

void ImportSouboru::zapisElKomIn(const QByteArray &obsah) {
  if (elKomInZapsan)
    return;
  elKomIn = ZapisNovyElKomIn(db, soubor, obsah, zahlavi.id_soubor);
  elKomInZapsan = true;
  elKomInNovy = !elKomIn.neuplny;
}

void ImportSouboru::predejProtokol() const {
  for (const auto &r : protokol)
    kx.protokol(r);
}

// The file's version and whether it was imported before: false when it is not imported, the protocol saying
// why. A file imported whole before is a duplicate whatever the settings say; one with patients left goes on
// with those patients, which `vyrizene` gets the others of.
bool ImportSouboru::kImportu(QSet<qint32> &vyrizene) {
  qint32 verze = 0;
  if (!CisloVerzeDS(zahlavi.verze_ds, verze))
    throw EHX_Dasta(QStringLiteral("Verze DS \"%1\" není číslo.").arg(zahlavi.verze_ds));
  if (verze < 30101 || verze > 39999) {
    radek(0, {}, {}, QStringLiteral("Nepodporovaná verze DS (") + zahlavi.verze_ds + QLatin1Char(')'));
    nepodporovanaVerze = true;
    return false;
  }
  if (NactiElKomInDleIdSouboru(db, zahlavi.id_soubor, elKomIn)) {
    if (!elKomIn.neuplny && kx.VynechatDuplicitniSoubory) {
      radek(0, {}, {}, QStringLiteral("Duplicitně importovaný soubor"));
      return false;
    }
    elKomInZapsan = true;
    if (elKomIn.neuplny)
      vyrizene = NactiVyrizenePacienty(db, elKomIn.id);
  } else {
    elKomIn = {};
  }
  return true;
}

// A patient the register does not know: the user assigns the results to a patient, throws them away, leaves
// them for later or stops the import; an automatic import leaves them.
void ImportSouboru::neznamyPacient(const TRec_DastaPacient &dp, const QString &rodcis, qint32 poradi, bool &znamy,
                                   bool &zahozen, int &vynechanych, QList<QPair<qint32, qint32>> &nove,
                                   TVysledekImportu &vysledek) {
  if (!kx.AutomatickyImport && !kx.VynechatNeznamePacienty && kx.neznamyPacient) {
    TRec_Kartoteka k;
    k.rodCis = rodcis;
    k.prijmeni = dp.prijmeni;
    k.jmeno = dp.jmeno;
    k.titul = dp.titul_pred + dp.titul_za;
    k.rodnePrijmeni = dp.rod_prijm;
    switch (kx.neznamyPacient(k)) {
    case VysledekPrirazeniVysetreni_PrirazeniPacientovi:
      kartoteka = k;
      znamy = true;
      break;
    case VysledekPrirazeniVysetreni_ZahozeniVysetreni:
      zahozen = true;
      nove << qMakePair(poradi, 0);
      break;
    case VysledekPrirazeniVysetreni_VynechaniVysetreni:
      ++vynechanych;
      break;
    case VysledekPrirazeniVysetreni_PreruseniImportu:
      vysledek.preruseniImportu = true;
      break;
    }
  } else {
    ++vynechanych;
  }
}

// The results and reports of one patient of the file.
void ImportSouboru::importPacienta(_xmlNode *pacient) {
  for (_xmlNode *c : Dasta_Potomci(pacient)) {
    if (Dasta_JeElement(c, "v")) {
      importVysledku(c);
      ++pocty.Vysetreni;
    } else if (Dasta_JeElement(c, "z")) {
      if (!importZpravy(c))
        ++pocty.NeulozenychVysledku;
      ++pocty.Vysetreni;
    }
  }
}

void ImportSouboru::importVysledku(_xmlNode *v) {
  vysl = {};
  int ulozene = 0, neulozene = 0;
  for (_xmlNode *vr : Dasta_Potomci(v)) {
    if (!Dasta_JeElement(vr, "vr"))
      continue;
    TDastaPolozka p;
    const bool maHodnotu = Dasta_NactiPolozku(vr, p);
    // An item that is not stored, for a value or a date that does not read or for what it carries, is named with
    // its reason; the patient's other results are stored.
    QString duvod = neukladanaPolozka(vr, maHodnotu, p);
    if (duvod.isEmpty()) {
      zkontrolujPolozku(p);
      duvod = chybaPolozky(p);
    }
    if (!duvod.isEmpty()) {
      radekPacienta(QStringLiteral("Výsledek neuložen: ") + duvod);
      ++neulozene;
      continue;
    }
    ++ulozene;
    if (!ulozPolozku(p))
      radekPacienta(QStringLiteral("Zrušení výsledku neprovedeno: %1: rušený výsledek není uložen.").arg(mistoPolozky(p)));
  }
  pocty.NeulozenychVysledku += neulozene;
  if (!neulozene)
    radekPacienta(QStringLiteral("OK"));
  else if (ulozene)
    radekPacienta(QStringLiteral("OK, ostatní výsledky uloženy (neuložené: %1)").arg(neulozene));
  else
    radekPacienta(QStringLiteral("Výsledky neuloženy (neuložené: %1)").arg(neulozene));
}

QString ImportSouboru::neukladanaPolozka(_xmlNode *vr, bool maHodnotu, const TDastaPolozka &p) const {
  if (!maHodnotu) {
    // The value blocks of the definition the import does not store (a drawing, a picture, a file…).
    for (_xmlNode *c : Dasta_Potomci(vr)) {
      const QByteArray n = Dasta_Nazev(c);
      if (n.startsWith("vr") && n.size() == 3)
        return QStringLiteral("%1: hodnota druhu „%2“ se neukládá.").arg(mistoPolozky(p), QString::fromLatin1(n));
    }
    return QStringLiteral("%1: výsledek nemá hodnotu.").arg(mistoPolozky(p));
  }
  const QString &ind = p.Vysl.ind_oprav_sd;
  if (!ind.isEmpty() && ind != QLatin1String("S") && ind != QLatin1String("N") && ind != QLatin1String("E") &&
      ind != QLatin1String("M"))
    return QStringLiteral("%1: neznámý indikátor opravy (ind_oprav_sd) „%2“.").arg(mistoPolozky(p), ind.left(20));
  return {};
}

void ImportSouboru::nactiSirkySloupcu() {
  sirky.clear();
  sirkyDleJmen.clear();
  // The widths as the information schema gives them (a domain's by its base type, the columns the user may
  // reach), read from the catalogue itself: the schema's view costs more than a small file's whole import.
  QSqlQuery q = hx::data::spust(
      db, QStringLiteral("select lower(c.relname::text), lower(a.attname::text), d.sirka from pg_attribute a "
                         "join pg_class c on c.oid = a.attrelid join pg_type t on t.oid = a.atttypid "
                         "cross join lateral (select case when t.typtype = 'd' then t.typbasetype else a.atttypid end "
                         "as typ, case when t.typtype = 'd' then t.typtypmod else a.atttypmod end as mod) z "
                         "cross join lateral (select case when z.mod = -1 then null when z.typ in (1042, 1043) "
                         "then z.mod - 4 when z.typ in (1560, 1562) then z.mod end as sirka) d "
                         "where c.relnamespace in (select n.oid from pg_namespace n where n.nspname = any "
                         "(current_schemas(false))) and c.relkind in ('r', 'v', 'f', 'p') and "
                         "lower(c.relname::text) in ('elkomin', 'labhlav', 'labvysl', 'labvyslnum', 'labvyslform', "
                         "'labvysltext', 'labvyslmbio', 'labvyslmbioa', 'labvyslmbiov', 'konzzpravy') and "
                         "a.attnum > 0 and not a.attisdropped and d.sirka is not null and "
                         "(pg_has_role(c.relowner, 'USAGE') or "
                         "has_column_privilege(c.oid, a.attnum, 'SELECT, INSERT, UPDATE, REFERENCES'))"));
  while (q.next())
    sirky.insert(q.value(0).toString() + QLatin1Char('.') + q.value(1).toString(), q.value(2).toInt());
}

void ImportSouboru::delka(const std::function<QString()> &misto, const char *tabulka, const char *sloupec,
                          const char *pole, const QString &hodnota) {
  if (hodnota.isEmpty())
    return; // most fields of an item are empty, and an empty one fits any column
  const auto jmena = std::make_pair(tabulka, sloupec);
  auto s = sirkyDleJmen.constFind(jmena);
  if (s == sirkyDleJmen.cend())
    s = sirkyDleJmen.insert(
        jmena,
        sirky.value(QString::fromLatin1(tabulka).toLower() + QLatin1Char('.') + QString::fromLatin1(sloupec).toLower(), -1));
  const int sirka = *s;
  if (sirka < 0 || hodnota.size() <= sirka)
    return;
  throw EHX_Dasta(QStringLiteral("%1: hodnota „%2“ v poli %3 má %4 znaků, sloupec %5.%6 jich pojme nejvýše %7.")
                      .arg(misto(), hodnota.left(60) + (hodnota.size() > 60 ? QStringLiteral("…") : QString()),
                           QString::fromUtf8(pole))
                      .arg(hodnota.size())
                      .arg(QString::fromLatin1(tabulka), QString::fromLatin1(sloupec))
                      .arg(sirka));
}

void ImportSouboru::delky(const std::function<QString()> &misto, const char *tabulka, std::initializer_list<TPole> pole) {
  for (const TPole &p : pole)
    delka(misto, tabulka, p.sloupec, p.pole, p.hodnota);
}

QString ImportSouboru::mistoPolozky(const TDastaPolozka &p) const {
  QString m = QStringLiteral("Pacient %1 (%2), výsledek %3")
                  .arg(JmenoProProtokol(kartoteka, kx.poradi), kartoteka.rodCis, p.Vysl.klic_nclp);
  if (!p.Vysl.nazev_lclp.isEmpty())
    m += QStringLiteral(" „%1“").arg(p.Vysl.nazev_lclp.left(60));
  return m;
}

QString ImportSouboru::chybaPolozky(const TDastaPolozka &p) const {
  if (!p.Nectene.isEmpty())
    return QStringLiteral("%1: nelze přečíst %2.").arg(mistoPolozky(p), p.Nectene.join(QStringLiteral(", ")));
  // The sampling time is the header's key: a result without one would be shown under no date.
  if (p.Vysl.dat_du.dat_du.isNull())
    return QStringLiteral("%1: chybí datum a čas odběru (dat_du).").arg(mistoPolozky(p));
  return {};
}

// The columns' widths are those of the database, as the upgrade script made them; the fields are named as
// the file names them.
void ImportSouboru::zkontrolujPolozku(const TDastaPolozka &p) {
  const auto m = [this, &p] { return mistoPolozky(p); };
  const TRec_DastaLabVysl &v = p.Vysl;
  delky(m, "LabHlav", {{"typOdberu", "dat_du/@typ", v.dat_du.typ}});
  delky(m, "LabVysl",
        {{"klicNCLP", "@klic_nclp", v.klic_nclp},          {"nazLCLP", "nazev_lclp", v.nazev_lclp},
         {"autorJmeno", "autor", v.autor.jmeno},            {"autorOdbornost", "autor/@odbornost", v.autor.odbornost},
         {"odeslalJmeno", "odeslal", v.odeslal.jmeno},      {"odeslalFunkce", "odeslal/@funkce", v.odeslal.funkce},
         {"typCispol", "@typ_cispol", v.typ_cispol},        {"typpolFh", "@typpol_fh", v.typpol_fh},
         {"stavVys", "@stav_vys", v.stav_vys},              {"urgInfo", "@urg_info", v.urg_info},
         {"urgZprac", "@urg_zprac", v.urg_zprac},           {"typSdelVys", "@typ_sdel_vys", v.typ_sdel_vys},
         {"indVazbFv", "@ind_vazb_fv", v.ind_vazb_fv},      {"indOpravSd", "@ind_oprav_sd", v.ind_oprav_sd},
         {"indTestNf", "@ind_test_nf", v.ind_test_nf},      {"idLis", "@id_lis", v.id_lis},
         {"idLoIs", "@id_lo_is", v.id_lo_is},              {"kolize", "@kolize", v.kolize},
         {"sciIdIs", "sci/@id_sci_is", v.sci.id_sci_is},    {"sciKlicNclp", "sci/@klic_nclp", v.sci.klic_nclp},
         {"sciPrubeh", "sci/@prubeh", v.sci.prubeh}});
  const QString &t = v.typVety;
  if (t == QLatin1String("num")) {
    const TRec_DastaLabVyslNum &n = p.Num;
    const QString &prefak = textPrefaku(n.prepocet.prepfak);
    delky(m, "LabVyslNum",
          {{"priznakKvant", "vrn/@priznak_kvant", n.priznak_kvant},
           {"jednotka", "vrn/jednotka", n.jednotka},
           {"prepocetJednotLclp", "vrn/prepocet/@jednotka_lclp", n.prepocet.jednotka_lclp},
           {"prepocetPrepfak", "vrn/prepocet/@prepfak", prefak},
           {"prepocetTyppolFhLclp", "vrn/prepocet/@typpol_fh_lclp", n.prepocet.typpol_fh_lclp},
           {"interpret_g_z", "vrn/skala/interpret_g_z", n.skala.interpret_g_z},
           {"skalaTyp", "vrn/skala/@typ", n.skala.typ},
           {"skalaAtribut", "vrn/skala/@atribut", n.skala.atribut},
           {"skalaSHodnO", "vrn/skala/@s_hodn_o", n.skala.s_hodn_o},
           {"skalaTHodnO", "vrn/skala/@t_hodn_o", n.skala.t_hodn_o}});
  } else if (t == QLatin1String("form")) {
    const TRec_DastaLabVyslForm &f = p.Form;
    delky(m, "LabVyslForm",
          {{"hodnotaKod", "hodnota_kod", f.hodnota_kod},
           {"hodnotaText", "hodnota_text", f.hodnota_text},
           {"SHodnKo", "s_hodn_ko", f.s_hodn_ko},
           {"hodnota2Klic", "vrs_h/@hodnota2_klic", f.hodnota2_klic},
           {"hodnota2Text", "vrs_h/@hodnota2_text", f.hodnota2_text},
           {"priznak2Kvant", "vrs_h/@priznak2_kvant", f.priznak2_kvant}});
  } else if (t == QLatin1String("sest")) {
    const TRec_DastaLabVyslText &x = p.Text;
    delky(m, "LabVyslText",
          {{"typVzniku", "vrb/@typ_vzniku", x.typ_vzniku},
           {"mistoVzniku", "vrb/@misto_vzniku", x.misto_vzniku},
           {"textAutor", "text/@autor", x.text_autor}});
  } else if (t == QLatin1String("mbio")) {
    const TRec_DastaLabVyslMBio &b = p.MBio;
    delky(m, "LabVyslMbio",
          {{"specKod", "vrk/@spec_kod", b.spec_kod},         {"specText", "vrk/@spec_text", b.spec_text},
           {"subspecText", "vrk/@subspec_text", b.subspec_text}, {"ziskmatKod", "vrk/@ziskmat_kod", b.ziskmat_kod},
           {"ziskmatText", "vrk/@ziskmat_text", b.ziskmat_text}, {"stavMat", "vrk/@stav_mat", b.stav_mat},
           {"stavZprac", "vrk/@stav_zprac", b.stav_zprac},   {"vrMmn", "vrk/vrmmn", b.vrmmn},
           {"vrMahn", "vrk/vrmahn", b.vrmahn},               {"vrMlpn", "vrk/vrmlpn", b.vrmlpn},
           {"vrMzhl", "vrk/vrmzhl", b.vrmzhl}});
    for (const TRec_DastaLabVyslMBioA &a : p.MBioA) {
      delky(m, "LabVyslMbioA",
            {{"agensKod", "vrkpa/@agens_kod", a.agens_kod},       {"agensText", "vrkpa/@agens_text", a.agens_text},
             {"dalsiVys", "vrkpa/@dalsi_vys", a.dalsi_vys},       {"pritomnost", "vrkpa/@pritomnost", a.pritomnost},
             {"priznak", "vrkpa/kvantita/@priznak", a.priznak},   {"kvantita", "vrkpa/@kvantita", a.kvantita},
             {"druhVeliciny", "vrkpa/@druh_veliciny", a.druh_veliciny}, {"jednotka", "vrkpa/@jednotka", a.jednotka},
             {"dourceni", "vrkpa/dourceni", a.dourceni},          {"vrMahn", "vrkpa/vrmahn", a.vrmahn},
             {"vrMlpn", "vrkpa/vrmlpn", a.vrmlpn},                {"vrMzhl", "vrkpa/vrmzhl", a.vrmzhl}});
      for (const TRec_DastaLabVyslMBioV &w : a.vlastnosti)
        delky(m, "LabVyslMbioV",
              {{"vlKod", "vrav/@vl_kod", w.vl_kod},           {"vlText", "vrav/@vl_text", w.vl_text},
               {"pritomnost", "vrav/@pritomnost", w.pritomnost}, {"dodatek", "vrav/@dodatek", w.dodatek},
               {"latkaKod", "vrac/@latka_kod", w.latka_kod},   {"latkaText", "vrac/@latka_text", w.latka_text},
               {"hodCitlivosti", "vrac/@hod_citlivosti", w.hod_citlivosti}, {"priznak", "vrac/@priznak", w.priznak},
               {"kvantita", "vrac/@kvantita", w.kvantita}});
    }
  }
}

bool ImportSouboru::najdiHlavicku(TDateTime datOdberu) {
  if (hlav.nastaven && hlav.rec.pacId == kartoteka.id && stejnaSekunda(hlav.rec.datOdberu, datOdberu) &&
      hlav.rec.icpZad == zahlavi.pm_icp && hlav.rec.icpZprac == zahlavi.is_icp)
    return true;
  TRec_LabHlav r;
  if (hx::data::nactiPrvniRadek(
          db,
          QStringLiteral("select * from LabHlav where pacId = ? and date_trunc('second', datOdberu) is not distinct from "
                         "?::timestamp and coalesce(icpZad, '') = ? and coalesce(icpZprac, '') = ? limit 1"),
          {kartoteka.id, sekunda(datOdberu), zahlavi.pm_icp, zahlavi.is_icp}, TRec_LabHlav::recordInfo(), &r)) {
    hlav.rec = r;
    hlav.novyZaznam = false;
    hlav.nastaven = true;
    return true;
  }
  hlav = {};
  return false;
}

void ImportSouboru::vytvorHlavicku(const TDastaPolozka &p) {
  const TDateTime datOdberu = p.Vysl.dat_du.dat_du;
  if (cisLek.kod_icl != zahlavi.pm_icp || cisLek.kod_icl.isEmpty()) {
    cisLek = {};
    cisLek.kod_icl = zahlavi.pm_icp;
    TRec_CisLek l;
    if (hx::data::nactiPrvniRadek(db,
                                  QStringLiteral("select * from CisLekari where kod_icl = ? and (datz is null or datz <= ?) "
                                                 "and (datu is null or datu >= ?) order by datz desc limit 1"),
                                  {zahlavi.pm_icp, datum(datOdberu), datum(datOdberu)}, TRec_CisLek::recordInfo(), &l))
      cisLek = l;
  }
  TRec_LabHlav h;
  h.id = QUuid::createUuid();
  h.pacId = kartoteka.id;
  h.datOdberu = datOdberu;
  h.typOdberu = p.Vysl.dat_du.typ;
  h.icpZprac = zahlavi.is_icp;
  h.icpZad = zahlavi.pm_icp;
  h.souborId = elKomIn.id;
  h.datPrijmu = TDateTime::today();
  h.pracoviste = cisLek.pracoviste;
  hx::data::spust(db,
                  QStringLiteral("insert into LabHlav (id, pacId, datOdberu, typOdberu, icpZprac, icpZad, souborId, "
                                 "datPrijmu, pracoviste) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {g(h.id), h.pacId, datum(h.datOdberu), nebo(h.typOdberu), h.icpZprac, h.icpZad,
                   elKomIn.id.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(g(elKomIn.id)),
                   datum(h.datPrijmu), nebo(h.pracoviste)});
  hlav.rec = h;
  hlav.novyZaznam = true;
  hlav.nastaven = true;
}

bool ImportSouboru::nactiPuvodniLabVysl(const QString &klic) {
  zapisDavky();
  TRec_LabVysl r;
  if (!hx::data::nactiPrvniRadek(db, QStringLiteral("select * from LabVysl where idHlav = ? and klicNCLP = ? limit 1"),
                                 {g(hlav.rec.id), klic}, TRec_LabVysl::recordInfo(), &r))
    return false;
  vysl.rec = r;
  vysl.puvodniZaznam = true;
  return true;
}

void ImportSouboru::smazLabVysl(const TRec_LabVysl &r) {
  zapisDavky();
  // Results stay as imported: only the import's own function of the database removes one (with its value rows,
  // and its header when it was the last one).
  hx::data::spust(db, QStringLiteral("select SmazVysledekLaboratore(cast(? as uuid))"), {g(r.idz)});
  if (hlav.rec.id == r.idHlav) {
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select 1 from LabHlav where id = ?"), {g(r.idHlav)});
    if (!q.next())
      hlav = {};
  }
}

bool ImportSouboru::ulozPolozku(const TDastaPolozka &p) {
  const QString &ind = p.Vysl.ind_oprav_sd;
  vysl = {};
  const bool nalezena = najdiHlavicku(p.Vysl.dat_du.dat_du);
  if (nalezena && !hlav.novyZaznam)
    nactiPuvodniLabVysl(p.Vysl.klic_nclp);
  if (ind == QLatin1String("S")) {
    if (!vysl.puvodniZaznam)
      return false;
    smazLabVysl(vysl.rec);
    return true;
  }
  if (ind == QLatin1String("M") && vysl.puvodniZaznam) {
    // The earlier result stays; the item's value joins it.
    zapisHodnotu(p, vysl.rec.idz);
    return true;
  }
  if (vysl.puvodniZaznam)
    smazLabVysl(vysl.rec);
  // A header not found above is not there now either: only the removal of a result changes the headers.
  if (!hlav.nastaven && (!nalezena || !najdiHlavicku(p.Vysl.dat_du.dat_du)))
    vytvorHlavicku(p);
  zapisLabVysl(p);
  zapisHodnotu(p, vysl.rec.idz);
  return true;
}

void ImportSouboru::zapisLabVysl(const TDastaPolozka &p) {
  const TRec_DastaLabVysl &v = p.Vysl;
  TRec_LabVysl r;
  r.idz = klice.novy();
  r.idHlav = hlav.rec.id;
  r.klicNclp = v.klic_nclp;
  r.typVety = v.typVety;
  davkaLabVysl.guid(r.idz).guid(r.idHlav).text(v.klic_nclp).text(v.nazev_lclp).text(v.typVety);
  davkaLabVysl.datum(v.dat_du.dat_du).datum(v.dat_zt).datum(v.dat_pl).datum(v.dat_vv);
  davkaLabVysl.text(v.autor.jmeno).text(v.autor.odbornost).text(v.odeslal.jmeno).text(v.odeslal.funkce).text(v.pp);
  davkaLabVysl.textNull(v.typ_cispol).text(v.typpol_fh).textNull(v.stav_vys).textNull(v.urg_info).textNull(v.urg_zprac);
  davkaLabVysl.textNull(v.typ_sdel_vys).textNull(v.ind_vazb_fv).textNull(v.ind_oprav_sd).textNull(v.ind_test_nf);
  davkaLabVysl.text(v.id_lis).text(v.id_lo_is).text(v.kolize).cele(v.duverne.toUpper() == QLatin1String("A") ? 1 : 0);
  davkaLabVysl.text(v.sci.id_sci_is).text(v.sci.klic_nclp).cele(static_cast<qint16>(v.sci.krok)).text(v.sci.prubeh);
  davkaLabVysl.text(v.pozn).konec(db);
  vysl.rec = r;
  vysl.puvodniZaznam = false;
}

void ImportSouboru::zapisHodnotu(const TDastaPolozka &p, const QUuid &idz) {
  const QString t = p.Vysl.typVety;
  if (t == QLatin1String("num")) {
    const TRec_DastaLabVyslNum &n = p.Num;
    const auto &v2 = n.nejistota.nejist_var2;
    DavkaRadku &d = davkaNum;
    d.guid(idz).textNull(n.priznak_kvant).text(n.jednotka).cislo(n.hodnota).text(n.prepocet.jednotka_lclp);
    d.text(textPrefaku(n.prepocet.prepfak)).text(n.prepocet.typpol_fh_lclp);
    d.cele(n.nejistota.nejist_var1.t_nejist).cislo(n.nejistota.nejist_var1.h_nejist);
    d.cele(v2.t_nejist_n).cislo(v2.h_nejist_n).cislo(v2.k_anal_n).cele(v2.t_nejist_v).cislo(v2.h_nejist_v);
    d.cislo(v2.k_anal_v);
    for (double s : {n.skala.s1, n.skala.s2, n.skala.s3, n.skala.s4, n.skala.s5, n.skala.s6, n.skala.s7, n.skala.s8})
      d.cislo(s);
    d.textNull(n.skala.interpret_g_z).textNull(n.skala.typ).textNull(n.skala.atribut).text(n.skala.s_hodn_o);
    d.text(n.skala.t_hodn_o).konec(db);
  } else if (t == QLatin1String("form")) {
    const TRec_DastaLabVyslForm &f = p.Form;
    davkaForm.pridej(db,
                    {g(klice.novy()), g(idz), f.hodnota_kod, f.hodnota_text, f.s_hodn_ko, f.hodnota2_klic,
                     f.hodnota2_text, nebo(f.priznak2_kvant), f.hodnota2_cislo, f.pozn});
  } else if (t == QLatin1String("sest")) {
    const TRec_DastaLabVyslText &x = p.Text;
    davkaText.pridej(db,
                    {g(idz), nebo(x.typ_vzniku), nebo(x.misto_vzniku), x.autorizace == QLatin1String("A") ? 1 : 0,
                     static_cast<qint16>(x.rad_zahlavi), static_cast<qint16>(x.rad_paty),
                     static_cast<qint16>(x.poc_stran), x.text_autor, x.text_ptext, QString(), QString()});
  } else if (t == QLatin1String("mbio")) {
    const TRec_DastaLabVyslMBio &m = p.MBio;
    hx::data::spust(db,
                    QStringLiteral("insert into LabVyslMbio (idz, specKod, specText, subspecText, ziskmatKod, ziskmatText, "
                                   "stavMat, stavZprac, vrMmn, vrMahn, vrMlpn, vrMzhl) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?) on conflict (idz) do nothing"),
                    {g(idz), m.spec_kod, m.spec_text, m.subspec_text, m.ziskmat_kod, m.ziskmat_text, m.stav_mat,
                     m.stav_zprac, m.vrmmn, m.vrmahn, m.vrmlpn, m.vrmzhl});
    for (const TRec_DastaLabVyslMBioA &a : p.MBioA) {
      const QUuid ida = QUuid::createUuid();
      hx::data::spust(db,
                      QStringLiteral("insert into LabVyslMbioA (ida, idz, agensKod, agensText, dalsiVys, pritomnost, "
                                     "priznak, kvantita, druhVeliciny, jednotka, dourceni, vrMahn, vrMlpn, vrMzhl) values "
                                     "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {g(ida), g(idz), a.agens_kod, a.agens_text, a.dalsi_vys, a.pritomnost, a.priznak, a.kvantita,
                       a.druh_veliciny, a.jednotka, a.dourceni, a.vrmahn, a.vrmlpn, a.vrmzhl});
      for (const TRec_DastaLabVyslMBioV &w : a.vlastnosti)
        hx::data::spust(db,
                        QStringLiteral("insert into LabVyslMbioV (idv, ida, vlKod, vlText, pritomnost, dodatek, latkaKod, "
                                       "latkaText, hodCitlivosti, priznak, kvantita) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {g(QUuid::createUuid()), g(ida), w.vl_kod, w.vl_text, w.pritomnost, w.dodatek, w.latka_kod,
                         w.latka_text, w.hod_citlivosti, w.priznak, w.kvantita});
    }
  }
}

bool ImportSouboru::importZpravy(_xmlNode *z) {
  QString nazev, text, autor;
  Dasta_NactiText(z, "nazev", nazev);
  Dasta_NactiText(Dasta_PrvniPotomek(z, "text"), "ptext", text);
  Dasta_NactiText(z, "autor", autor);
  const QString m = QStringLiteral("Pacient %1 (%2), zpráva „%3“")
                        .arg(JmenoProProtokol(kartoteka, kx.poradi), kartoteka.rodCis, nazev.left(60));
  TDateTime dat;
  // A report whose date does not read is left out alone, as a result is.
  if (QString datText; !Dasta_CtiDatumElementu(z, "dat_du", dat, datText)) {
    radekPacienta(QStringLiteral("Zpráva neuložena: %1: nelze přečíst dat_du „%2“.").arg(m, datText));
    return false;
  }
  delky([&m] { return m; }, "KonzZpravy", {{"nazevZpravy", "z/nazev", nazev}, {"autorZpravy", "z/autor", autor}});
  hx::data::spust(db,
                  QStringLiteral("insert into KonzZpravy (id, pacId, datZpravy, nazevZpravy, textZpravy, autorZpravy, "
                                 "souborId) values (?, ?, ?, ?, ?, ?, ?)"),
                  {g(QUuid::createUuid()), kartoteka.id, datum(dat), nazev, text.toUtf8(), nebo(autor),
                   elKomIn.id.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(g(elKomIn.id))});
  radekPacienta(QStringLiteral("OK"));
  return true;
}

} // namespace

TVysledekImportu ImportDastaSouboru(const TKontextImportu &kontext, const TSouborImportu &soubor, const TDastaXml &xml) {
  ImportSouboru imp(kontext, soubor);
  return imp.proved(soubor, xml);
}

} // namespace hx::lab
