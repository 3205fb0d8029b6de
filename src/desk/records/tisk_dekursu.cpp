// The printout of daily notes on the report host.
#include "desk/records/tisk_dekursu.h"

#include "core/data/HX_U_DM.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "print/tisk_dokladu.h"
#include "desk/records/nalezy.h"
#include "core/common/HX_U_FCE_RC.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"

#include <QtCore/QScopeGuard>

#include <functional>

namespace hx::desk::tisk {

namespace {

/// Detaches the print datasets from the run and empties its memory tables.
void zavriTisk(TDatasetSestavy *hlavni, TDatasetSestavy *detail, const QList<TDatasetSestavy *> &pametove) {
  // The datasets belong to `HX_F_DM_REP` and outlive the printout, while the handlers of the daily
  // notes and findings capture locals of the calling function by reference. Dropping the handlers
  // here keeps a later scroll or recalculation from reaching variables that no longer exist.
  for (TDatasetSestavy *d : {hlavni, detail}) {
    d->Close();
    d->OnCalcFields = nullptr;
    d->AfterScroll = nullptr;
  }
  for (TDatasetSestavy *d : pametove) {
    d->Close();
    d->EmptyTable();
  }
}

/// The day's drugs and requests into their memory tables.
void pridejSouhrn(const souhrn::TSouhrnDne &s, TDatasetSestavy *leky, TDatasetSestavy *leciva, TDatasetSestavy *zadanky) {
  // Appends only and never empties: `naRadek` clears the tables before each row, so a call outside
  // that step would add to the previous row's lists. The literal keys are the column names of the
  // memory tables.
  for (const souhrn::TLekSouhrnu &l : s.leky)
    leky->Append({{QStringLiteral("Rp"), l.Rp}, {QStringLiteral("Poc"), l.Poc}, {QStringLiteral("Lek"), l.Lek}});
  for (const souhrn::TLecivoSouhrnu &l : s.leciva)
    leciva->Append({{QStringLiteral("Mno"), l.Mno}, {QStringLiteral("Kod"), l.Kod}, {QStringLiteral("Naz"), l.Naz}});
  for (const QString &z : s.zadanky)
    zadanky->Append({{QStringLiteral("textZadanky"), z}});
}

QString rodneCislo(const QString &rc) { return FormatujRodneCislo(rc); }

/// The variables of the patient's header and of the run the record templates share.
void promennePacienta(const TRec_Kartoteka &pacient, TDateTime den, bool hlavicka, bool podpis, qint32 pozice) {
  QMap<QString, QVariant> &v = HX_F_FastRep->FR_Report.Variables;
  // `insert` replaces a value already stored under the same key, so the patient's values of an
  // earlier run on the shared report host are overwritten. The run's own values follow, with the
  // print position held to 1 to 30: 0 becomes 1 and 45 becomes 30.
  const QMap<QString, QVariant> p = PromennePacienta(pacient, den);
  for (auto it = p.cbegin(); it != p.cend(); ++it)
    v.insert(it.key(), it.value());
  v.insert(QStringLiteral("TiskHlavicky"), hlavicka);
  v.insert(QStringLiteral("PoziceTisku"), qBound(1, pozice, 30));
  v.insert(QStringLiteral("TiskPodpisu"), podpis);
  v.insert(QStringLiteral("TextCopyright"), QStringLiteral("HX – informační systém ambulantní praxe"));
  v.insert(QStringLiteral("Diagnozy"), QString());
}

/// Loads the chosen template with this computer's offsets into the report host.
bool nactiSablonu(const QUuid &id, const QString &nazev) {
  QByteArray bajty;
  qint32 levy = 0, horni = 0;
  // A null id is turned away before the lookup. Either way false makes `tiskni` report the
  // caller's text about the missing template.
  if (id.isNull() || !::NactiTiskovouSablonuOkraje(id, bajty, levy, horni))
    return false;
  // The template has to be loaded before its first page is asked for, because the offsets are
  // added to the page of the report just loaded. A template without a page is accepted and simply
  // gets no offsets.
  HX_F_FastRep->NastavTiskovouSablonu(bajty);
  if (hx::tisk::TStranka *strana = HX_F_FastRep->FR_Report.PrvniStrana())
    hx::tisk::PridejOkraje(*strana, levy, horni);
  HX_F_FastRep->FR_Report.Name = nazev;
  return true;
}

/// The main query over the chosen rows in the order of their day, and the detail query of one row; both on `db`.
void nastavDotazy(const QSqlDatabase &db, TDatasetSestavy *hlavni, TDatasetSestavy *detail, const QString &dotaz,
                  const QString &tabulka, const QString &sloupecDne, const QList<qint32> &ids) {
  // The ids are integers, so they can be joined into the SQL text without quoting. For ids 7 and 3
  // of `Dekursy` the query ends in `Dekursy.id in (7,3) order by Dekursy.datDekurs, Dekursy.id`:
  // the order of the list has no effect on the printout, and the id settles notes of the same
  // time. `dotaz` must end with `where `, and the callers reject an empty list, which would leave
  // `in ()`.
  QStringList seznam;
  for (qint32 id : ids)
    seznam << QString::number(id);
  hlavni->Connection = db.connectionName();
  hlavni->SQL = dotaz + tabulka + QStringLiteral(".id in (") + seznam.join(QLatin1Char(',')) + QStringLiteral(") order by ") +
                tabulka + QLatin1Char('.') + sloupecDne + QStringLiteral(", ") + tabulka + QStringLiteral(".id");
  hlavni->Parametry.clear();
  detail->Connection = db.connectionName();
  // The one placeholder is bound in `naRadek` to the id of the current main row; the main query
  // has none, hence its parameters are cleared.
  detail->SQL = dotaz + tabulka + QStringLiteral(".id = ?");
}

/// Whether the row's text is stored as rich text.
void typTextu(TDatasetSestavy &d, const QString &poleRTF) {
  // A null column and an empty one both count as plain text, since both convert to an empty byte
  // array.
  d.NastavPole(QStringLiteral("typTextuRTF"), !d.FieldByName(poleRTF).toByteArray().isEmpty());
}

/// The step of the main query to a row: its detail opened and the memory tables filled anew by `napln` from the
/// row as a day's note (its day from `sloupecDne`). The report host passes the same row again on its second pass,
/// so that a row's details are loaded once.
std::function<void(TDatasetSestavy &)> naRadek(TDatasetSestavy *detail, const QList<TDatasetSestavy *> &pametove,
                                               const QString &sloupecDne,
                                               std::function<void(const TRec_Dekursy &)> napln) {
  // `posledni` lives inside the returned function, so every printout starts with no row loaded.
  // Only a repeat of the row loaded last is skipped: row numbers 0, 0, 1, 0 load row 0, then row
  // 1, then row 0 again. With a single row the second pass therefore keeps the tables filled by
  // the first one.
  return [detail, pametove, sloupecDne, napln = std::move(napln), posledni = -1](TDatasetSestavy &d) mutable {
    if (d.RecNo() == posledni || d.RecNo() < 0)
      return;
    posledni = d.RecNo();
    // `TRec_Dekursy` serves here as a common carrier for both kinds of record. For a finding `id`
    // is the finding's id and `datDekurs` its examination time, so `napln` must not take the id
    // for that of a daily note. Only these five fields are filled.
    TRec_Dekursy den;
    den.id = d.FieldByName(QStringLiteral("id")).toInt();
    den.pacId = d.FieldByName(QStringLiteral("pacId")).toInt();
    den.pracoviste = d.FieldByName(QStringLiteral("pracoviste")).toString();
    den.icp = d.FieldByName(QStringLiteral("icp")).toString();
    den.datDekurs = TDateTime::fromDateTime(d.FieldByName(sloupecDne).toDateTime());
    detail->Parametry = {den.id};
    detail->Open();
    // The tables are emptied before `napln` because it only appends; without this step the second
    // note would also show the lists of the first.
    for (TDatasetSestavy *m : pametove)
      m->EmptyTable();
    napln(den);
    for (TDatasetSestavy *m : pametove)
      m->Open();
  };
}

/// The day of a stored record by a query of its date; null when the row is gone.
TDateTime denZaznamu(const QSqlDatabase &db, const QString &dotaz, qint32 id) {
  // A null day is a valid result for the callers: `PromennePacienta` then leaves the insurer code
  // empty and the printout goes on.
  QSqlQuery q = hx::data::spust(db, dotaz, {id});
  return q.next() ? TDateTime::fromDateTime(q.value(0).toDateTime()) : TDateTime();
}

/// Loads the template, then `priprav` binds the report and opens its data, which the report host then shows or
/// prints; false with the reason in `chyba`.
bool tiskni(const QUuid &sablona, const QString &nazev, const QString &chybiSablona, QString &chyba,
            const std::function<void()> &priprav) {
  // `priprav` also runs the report, so a `std::exception` that leaves a query or the report host
  // ends up as the text in `chyba` and not in the calling window. Exceptions of other types pass
  // through. `chyba` is left untouched on success.
  try {
    if (!nactiSablonu(sablona, nazev)) {
      chyba = chybiSablona;
      return false;
    }
    priprav();
  } catch (const std::exception &e) {
    chyba = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

/// Preview, or print without asking on the default or the chosen printer.
void vytvor(bool nahled, bool vychozi, const QString &tiskarna) {
  // A preview ignores both printer arguments. For printing, `vychozi` takes precedence over
  // `tiskarna`; `TiskniDekursy` passes false because it has already settled the printer while
  // deciding on two-sided print.
  if (nahled)
    HX_F_FastRep->VytvorReport(AkceReportShow, 0, QString());
  else
    HX_F_FastRep->VytvorReport(AkceReportPrintNoAsk, 1, vychozi ? ZjistiVychoziTiskarnu() : tiskarna);
}

} // namespace

// Every key is inserted on each call, with an empty string where there is no value, so that no
// variable of the previous patient survives when the map is copied into the report.
QMap<QString, QVariant> PromennePacienta(const TRec_Kartoteka &pacient, TDateTime den) {
  QMap<QString, QVariant> v;
  v.insert(QStringLiteral("Pacient"), SestavJmeno(pacient.titul, pacient.prijmeni, pacient.jmeno, pacient.titulZa));
  // The street alone decides, and the address is then taken whole from one set: a contact address
  // with a town but a blank street is passed over, and the two sets are never mixed.
  v.insert(QStringLiteral("Bydliste"), pacient.pUlice.trimmed().isEmpty()
                                           ? SestavAdresu(pacient.tUlice, pacient.tObec, pacient.tPSC)
                                           : SestavAdresu(pacient.pUlice, pacient.pObec, pacient.pPSC));
  v.insert(QStringLiteral("RodCis"), pacient.rodCis);
  v.insert(QStringLiteral("RodCisTxt"), FormatujRodneCislo(pacient.rodCis));
  v.insert(QStringLiteral("RodCisBC"), pacient.rodCis);
  QString tel;
  // The first number that is not blank wins, in the order of this list. With an empty `tTelefon`,
  // spaces in `tMobTelefon` and 222 in `pTelefon`, `Tel` is 222. The number is stored as it
  // stands, without trimming.
  for (const QString &t : {pacient.tTelefon, pacient.tMobTelefon, pacient.pTelefon, pacient.zTelefon})
    if (tel.isEmpty() && !t.trimmed().isEmpty())
      tel = t;
  v.insert(QStringLiteral("Tel"), tel);
  v.insert(QStringLiteral("Telefon"), pacient.tTelefon);
  v.insert(QStringLiteral("MobTelefon"), pacient.tMobTelefon);
  v.insert(QStringLiteral("PreTelefon"), pacient.pTelefon);
  v.insert(QStringLiteral("ZamTelefon"), pacient.zTelefon);
  TRec_KartotekaPojisteni poj;
  poj.pacId = pacient.id;
  poj.datz = den.datePart();
  // The null test comes first so that no insurance period is looked up without a day; a lookup
  // that finds nothing gives an empty code too.
  v.insert(QStringLiteral("KodPoj"), !den.isNull() && NactiRec_KartotekaPojisteni(poj) ? poj.kodPoj : QString());
  return v;
}

// Sets up the queries and their row handlers first, then settles the printer, and only inside
// `tiskni` opens the data and runs the report. The handlers refer to locals of this function, so
// the report must be built before it returns; the two scope guards then detach the handlers from
// the shared objects on every way out.
bool TiskniDekursy(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QList<qint32> &dekursy,
                   const THX_F_DESK122_Nastaveni &n, QString &chyba) {
  if (!HX_F_FastRep || !HX_F_DM_REP) {
    chyba = QStringLiteral("Tisk není k dispozici.");
    return false;
  }
  if (dekursy.isEmpty()) {
    chyba = QStringLiteral("Není vybrán žádný dekurs.");
    return false;
  }
  TDatasetSestavy *hlavni = HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_Q_Dekursy_Tisk"));
  TDatasetSestavy *detail = HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_Q_Dekursy1_Tisk"));
  TDatasetSestavy *anamnezy = HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_MD_Anamnezy"));
  TDatasetSestavy *leky = HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_MD_RecLeky"));
  TDatasetSestavy *vykony = HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_MD_Vykony"));
  TDatasetSestavy *leciva = HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_MD_Leciva"));
  TDatasetSestavy *zadanky = HX_F_DM_REP->Komponenta(QStringLiteral("DESK12_MD_Zadanky"));
  const QList<TDatasetSestavy *> pametove{anamnezy, leky, vykony, leciva, zadanky};
  // Armed before the datasets are set up, so that an exit on a missing template cleans up in the
  // same way as a finished printout.
  const auto uklid = qScopeGuard([&] { zavriTisk(hlavni, detail, pametove); });

  nastavDotazy(db, hlavni, detail,
               QStringLiteral("select Dekursy.*, Users.podpis from Dekursy as Dekursy left join Users as Users "
                              "on Dekursy.UserName = Users.UserName where "),
               QStringLiteral("Dekursy"), QStringLiteral("datDekurs"), dekursy);
  hlavni->OnCalcFields = [](TDatasetSestavy &d) { typTextu(d, QStringLiteral("textDekursRTF")); };
  // Blank codes are left out before joining, so J06 with an empty second code gives `J06` without
  // a trailing comma, and J06 with I10 gives `J06, I10`.
  detail->OnCalcFields = [](TDatasetSestavy &d) {
    typTextu(d, QStringLiteral("textDekursRTF"));
    QStringList s;
    for (const char *p : {"dia1", "dia2"})
      if (const QString t = d.FieldByName(QString::fromLatin1(p)).toString().trimmed(); !t.isEmpty())
        s << t;
    d.NastavPole(QStringLiteral("diagnozy"), s.join(QStringLiteral(", ")));
  };
  // The summary of a note is built each time the report moves to it; the day's anamnesis goes under its first note.
  TDateTime denAnamnezy;
  // The values are matched by position: anamneses, prescriptions, procedures, drugs, requests.
  // `TiskniNalezy` fills the same structure, so a change of its field order affects both places.
  const souhrn::TVolbySouhrnu volby{n.TiskAnamnez, n.TiskReceptu, n.TiskVykonu, n.TiskLeku, n.TiskZadanek};
  hlavni->AfterScroll = naRadek(detail, pametove, QStringLiteral("datDekurs"), [&](const TRec_Dekursy &dek) {
    // A report that shows its page count runs over the notes twice: each run starts with no day printed yet.
    if (hlavni->RecNo() == 0)
      denAnamnezy = TDateTime();
    const souhrn::TSouhrnDne s = souhrn::SestavSouhrnDne(db, dek, volby, denAnamnezy);
    for (const souhrn::TAnamnezaSouhrnu &a : s.anamnezy)
      anamnezy->Append({{QStringLiteral("datAnamneza"), a.datAnamneza.toDateTime()},
                        {QStringLiteral("textAnamneza"), a.textAnamneza},
                        {QStringLiteral("textAnamnezaRTF"), a.textAnamnezaRTF},
                        {QStringLiteral("typTextuRTF"), a.typTextuRTF}});
    pridejSouhrn(s, leky, leciva, zadanky);
    for (const souhrn::TVykonSouhrnu &v : s.vykony)
      vykony->Append({{QStringLiteral("Poc"), v.Poc}, {QStringLiteral("Kod"), v.Kod}, {QStringLiteral("Naz"), v.Naz}});
  });

  // Preview is one-sided; a printer that is gone leaves the host's choice, one-sided too.
  bool duplex = false, druhaStrana = false;
  QString tiskarna;
  if (!n.ZobrazeniNahledu) {
    tiskarna = n.TiskNaVychoziTiskarnu ? ZjistiVychoziTiskarnu() : n.ZvolenaTiskarna;
    bool ignoruj = false;
    // Two-sided print is taken from the settings only once the printer has been set. The start on
    // the second side also needs two-sided print: with `DuplexniTisk` off it stays false whatever
    // its own option says.
    if (NastavTiskarnu(false, tiskarna, ignoruj)) {
      duplex = n.DuplexniTisk;
      druhaStrana = duplex && n.ZacatekNaDruheStraneListu;
    } else {
      tiskarna.clear();
    }
  }
  // The hook sits on the shared report host, and the printouts of anamneses and findings do not
  // set one of their own. Left in place, it would apply this run's two-sided layout to them.
  const auto bezHaku = qScopeGuard([] { HX_F_FastRep->PoPripraveni = nullptr; });
  return tiskni(n.IdSablony, QStringLiteral("Dekurs"), QStringLiteral("Tisková šablona dekursu nebyla nalezena."), chyba, [&] {
    HX_F_FastRep->NastavVazbuReportu(HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(), pacient.id, {}, 0,
                                     QString());
    HX_F_FastRep->DoplnUdajeOrganizace();
    // The insurer follows the first id of the list as passed, while the main query sorts by date
    // itself. The list must therefore come in date order for the header to match the first printed
    // note.
    const TDateTime prvniDen =
        denZaznamu(db, QStringLiteral("select datDekurs from Dekursy where id = ?"), dekursy.first());
    promennePacienta(pacient, prvniDen, n.Hlavicka, n.TiskPodpisu, n.PoziceTisku);
    QMap<QString, QVariant> &v = HX_F_FastRep->FR_Report.Variables;
    // The settled values go to the template, not the user's options, so a preview or a printer
    // that could not be set is laid out as one-sided.
    v.insert(QStringLiteral("DuplexniTisk"), duplex);
    v.insert(QStringLiteral("ZacatekNaDruheStraneListu"), druhaStrana);
    HX_F_FastRep->PoPripraveni = [duplex, druhaStrana](hx::tisk::TPripravenaSestava &r) {
      UpravOboustrannyTisk(r, duplex, druhaStrana);
    };
    // The memory tables are open before the main query, whose row handler empties, fills and opens
    // them again for each row it loads.
    for (TDatasetSestavy *m : pametove)
      m->Open();
    hlavni->Open();
    vytvor(n.ZobrazeniNahledu, false, tiskarna);
  });
}

// One record needs neither a detail query nor a row handler, so this printout has its own short
// cleanup. Unlike the daily notes, it requires `HX_F_DM`, because the current workplace is read
// from it without a further check.
bool TiskniAnamnezu(const QSqlDatabase &db, const TRec_Kartoteka &pacient, qint32 idAnamnezy,
                    const THX_F_DESK112_Nastaveni &n, QString &chyba) {
  if (!HX_F_FastRep || !HX_F_DM_REP || !HX_F_DM) {
    chyba = QStringLiteral("Tisk není k dispozici.");
    return false;
  }
  TDatasetSestavy *a = HX_F_DM_REP->Komponenta(QStringLiteral("DESK11_Q_Anamnezy_Tisk"));
  const auto uklid = qScopeGuard([a] {
    a->Close();
    a->OnCalcFields = nullptr;
  });
  a->Connection = db.connectionName();
  a->SQL = QStringLiteral("select Anamnezy.*, Users.podpis from Anamnezy as Anamnezy left join Users as Users on "
                          "Anamnezy.UserName = Users.UserName where Anamnezy.id = ?");
  a->Parametry = {idAnamnezy};
  a->OnCalcFields = [](TDatasetSestavy &d) { typTextu(d, QStringLiteral("textAnamnezaRTF")); };
  return tiskni(n.IdSablony, QStringLiteral("Anamnéza"), QStringLiteral("Tisková šablona anamnézy nebyla nalezena."), chyba, [&] {
    // The report is bound to this anamnesis by its id and kind; the printout of daily notes binds
    // only the workplace and the patient.
    HX_F_FastRep->NastavVazbuReportu(HX_F_DM->Rec_Akt_Pracoviste.kod, pacient.id, {}, idAnamnezy,
                                     QStringLiteral("ANAMNEZA"));
    HX_F_FastRep->DoplnUdajeOrganizace();
    const TDateTime den =
        denZaznamu(db, QStringLiteral("select datAnamneza from Anamnezy where id = ?"), idAnamnezy);
    promennePacienta(pacient, den, n.Hlavicka, n.TiskPodpisu, n.PoziceTisku);
    a->Open();
    vytvor(n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna);
  });
}

bool TiskniNalezy(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QString &pracoviste, qint32 idAkt,
                  const THX_F_DESK102_Nastaveni &n, QString &chyba) {
  if (!HX_F_FastRep || !HX_F_DM_REP) {
    chyba = QStringLiteral("Tisk není k dispozici.");
    return false;
  }
  // Only the value 2 selects the batch by date range; any other value prints `idAkt` alone.
  const QList<qint32> ids = n.TypTisk == 2 ? nalezy::NalezyKTisku(db, pacient.id, pracoviste, n.DatOd, n.DatDo)
                                           : QList<qint32>{idAkt};
  // The second test catches a single document without a usable id: `idAkt` 0 gives a list of one
  // element, which is not empty but has nothing to print.
  if (ids.isEmpty() || ids.first() <= 0) {
    chyba = QStringLiteral("Není vybrána žádná zpráva.");
    return false;
  }
  TDatasetSestavy *hlavni = HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_Q_Nalezy_Tisk"));
  TDatasetSestavy *detail = HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_Q_Nalezy1_Tisk"));
  TDatasetSestavy *diagnozy = HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_MD_NalezyDiagnozy"));
  TDatasetSestavy *ukony = HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_MD_NalezyUkony"));
  TDatasetSestavy *leky = HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_MD_RecLeky"));
  TDatasetSestavy *leciva = HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_MD_Leciva"));
  TDatasetSestavy *zadanky = HX_F_DM_REP->Komponenta(QStringLiteral("DESK10_MD_Zadanky"));
  const QList<TDatasetSestavy *> pametove{diagnozy, ukony, leky, leciva, zadanky};
  const auto uklid = qScopeGuard([&] { zavriTisk(hlavni, detail, pametove); });
  // `min` keeps the subquery to one value when several codebook rows of the doctor are valid; with
  // none, `odb` is null. The end of validity is compared with the start of the examination day: a
  // row valid to 2010-12-31 still matches an examination on 2010-12-31 at 14:30, which the full
  // time would exclude.
  nastavDotazy(db, hlavni, detail,
               QStringLiteral("select Nalezy.*, Users.podpis, (select min(l.kod_odb) from CisLekari as l where l.kod_icl = "
                              "Nalezy.icp and l.datz <= Nalezy.datVysetreni and l.datu >= date_trunc('day', "
                              "Nalezy.datVysetreni)) as odb from Nalezy as Nalezy left join Users as Users on "
                              "Nalezy.UserName = Users.UserName where "),
               QStringLiteral("Nalezy"), QStringLiteral("datVysetreni"), ids);
  // The birth number comes from the finding's own row, not from `pacient`. It is passed on twice,
  // formatted for reading and unchanged in `rodCisBC`.
  const auto vypocty = [](TDatasetSestavy &d) {
    typTextu(d, QStringLiteral("textNalezRTF"));
    const QString rc = d.FieldByName(QStringLiteral("rodCis")).toString();
    d.NastavPole(QStringLiteral("rodCisTxt"), rodneCislo(rc));
    d.NastavPole(QStringLiteral("rodCisBC"), rc);
  };
  hlavni->OnCalcFields = vypocty;
  detail->OnCalcFields = vypocty;
  // Only fills the argument the summary requires. Anamneses are switched off below, so it needs no
  // reset on the first row as the daily notes do.
  TDateTime zadnyDen;
  hlavni->AfterScroll = naRadek(detail, pametove, QStringLiteral("datVysetreni"), [&](const TRec_Dekursy &den) {
    // `NactiPodrizene` finds the child records by the id alone, so the rest of the finding is not
    // loaded; only the diagnoses are used from the result.
    nalezy::TNalez nalez;
    nalez.rec.id = den.id;
    nalezy::NactiPodrizene(db, nalez);
    for (const TRec_NalezyDiagnozy &dia : nalez.diagnozy.Diagnozy)
      diagnozy->Append({{QStringLiteral("dia"), dia.dia}});
    // The inner join leaves out a procedure whose `ukonId` has no row in the codebook, and the
    // order is that of the codebook, not of entry.
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select c.nazev from NalezyUkony as u join CisNalezyUkony as c on "
                                                 "c.id = u.ukonId where u.nalezId = ? order by c.poradi"),
                                  {den.id});
    while (q.next())
      ukony->Append({{QStringLiteral("nazev"), q.value(0).toString()}});
    // The two fixed false values stand for anamneses and procedures, which a finding's summary
    // does not print; `s.vykony` is accordingly not read here.
    const souhrn::TVolbySouhrnu volby{false, n.TiskReceptu, false, n.TiskLeku, n.TiskZadanek};
    const souhrn::TSouhrnDne s = souhrn::SestavSouhrnDne(db, den, volby, zadnyDen);
    pridejSouhrn(s, leky, leciva, zadanky);
  });

  return tiskni(n.IdSablony, QStringLiteral("Lékařská zpráva, nález"), QStringLiteral("Tisková šablona zprávy nebyla nalezena."),
                chyba, [&] {
    // A batch is bound to its first document only, as the binding takes a single id. The workplace
    // is the one passed by the caller, whereas the `Pracoviste` text below describes the current
    // one.
    HX_F_FastRep->NastavVazbuReportu(pracoviste, pacient.id, {}, ids.first(), QStringLiteral("NALEZ"));
    HX_F_FastRep->DoplnUdajeOrganizace();
    // The insurer is the one of the last document the range proposed.
    promennePacienta(pacient, n.DatDo, n.Hlavicka, n.TiskPodpisu, n.PoziceTisku);
    QMap<QString, QVariant> &v = HX_F_FastRep->FR_Report.Variables;
    if (HX_F_DM) {
      QStringList p;
      // Blank parts are skipped, so a workplace with a name but no description prints without a
      // trailing comma; if both are blank, the variable is set to an empty string.
      for (const QString &c : {HX_F_DM->Rec_Akt_Pracoviste.naz, HX_F_DM->Rec_Akt_Pracoviste.popis})
        if (!c.trimmed().isEmpty())
          p << c.trimmed();
      v.insert(QStringLiteral("Pracoviste"), p.join(QStringLiteral(", ")));
    }
    for (TDatasetSestavy *m : pametove)
      m->Open();
    hlavni->Open();
    vytvor(n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna);
  });
}

} // namespace hx::desk::tisk
