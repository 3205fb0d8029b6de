// The export of a patient's records of one day to the health-record service.
#include "comm/lab/export_izip.h"

#include "comm/lab/fronta_odeslani.h"
#include "comm/lab/klice_izip.h"
#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::lab {

namespace {

// The day as a half-open range of bound values: the server compares whole timestamps, whatever their time.
QVariantList den(qint32 pacId, const QString &pracoviste, TDateTime d) {
  // The order of the four values is that of the placeholders in the queries below: patient,
  // workplace, start, end. For 5 March 14:30 the range runs from 5 March 00:00 up to, but not
  // including, 6 March 00:00.
  const QDate datum = d.toDate();
  return {pacId, pracoviste, QDateTime(datum, QTime(0, 0)), QDateTime(datum.addDays(1), QTime(0, 0))};
}

// A database NULL becomes a null TDateTime, so that isNull still recognises a missing time.
TDateTime dt(const QVariant &v) { return v.isNull() ? TDateTime() : TDateTime::fromDateTime(v.toDateTime()); }

// The text sits two levels down, in `text` and then `ptext`. The `xml:space` attribute tells a
// reader to keep the line feeds that join the day's rows.
void ptext(TDastaUzel *rodic, const QString &text) {
  rodic->PridejElement(QStringLiteral("text"))
      ->PridejElement(QStringLiteral("ptext"), text)
      ->NastavAtribut(QStringLiteral("xml:space"), QStringLiteral("preserve"));
}

// The day's rows of findings or dekurs (id, time, text, ...): the first row's time and label (`predpona` and
// its id), the texts joined by line feeds; `dalsi` takes what else each row holds.
QString radkyDne(QSqlQuery &q, const QString &predpona, QString &oznaceni, TDateTime &datCas,
                 const std::function<void(const QSqlQuery &)> &dalsi) {
  // Relies on the column order id, time, text at positions 0 to 2; a query that changes it must
  // change this too. With no rows, `oznaceni` and `datCas` keep the values they came with.
  QStringList texty;
  while (q.next()) {
    // Each row adds an entry, even when its text is empty, so the list is empty only at the first
    // row.
    if (texty.isEmpty()) {
      datCas = dt(q.value(1));
      oznaceni = predpona + q.value(0).toString();
    }
    texty << q.value(2).toString();
    dalsi(q);
  }
  return texty.join(QLatin1Char('\n'));
}

} // namespace

QString TypLekuIZip(const QString &typKod) {
  if (typKod == QLatin1String("0"))
    return QStringLiteral("Mag.");
  if (typKod == QLatin1String("1"))
    return QStringLiteral("HVLP");
  if (typKod == QLatin1String("2"))
    return QStringLiteral("IVLP");
  // Other codes, an empty one included, have no label.
  return {};
}

// Gathers the day's findings into one record with the time and label of the earliest. Ordering by
// id after the time keeps that choice the same when two rows share a time, and `coalesce` counts a
// row whose `neplatna` is NULL as valid.
TNalezIZip NactiNalezyIZip(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime d,
                           const QList<TRec_IZipKlice> &klice) {
  TNalezIZip n;
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select id, datVysetreni, textNalez, vysetreni from Nalezy where pacId = ? "
                                               "and pracoviste = ? and datVysetreni >= ? and datVysetreni < ? and "
                                               "coalesce(neplatna, 0) != 1 order by datVysetreni, id"),
                                den(pacId, pracoviste, d));
  // The label is "N" and the first row's id, so id 17 gives N17. The name is the first one that is
  // not empty and may come from a later row than the label.
  n.textNalezu = radkyDne(q, QStringLiteral("N"), n.oznaceni, n.datCas, [&n](const QSqlQuery &r) {
    if (n.nazevNalezu.isEmpty())
      n.nazevNalezu = r.value(3).toString();
  });
  // Presence is decided on the text as read from the rows, before the keys are applied, and is not
  // tested again afterwards.
  if (!n.textNalezu.isEmpty()) {
    ZpracujTextDleKlicu(n.textNalezu, klice);
    n.jeNalez = true;
  }
  return n;
}

// Works like NactiNalezyIZip, with the label prefix "D" and the diagnoses collected in place of a
// name.
TDekursIZip NactiDekursyIZip(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime d,
                             const QList<TRec_IZipKlice> &klice) {
  TDekursIZip k;
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select id, datDekurs, textDekurs, dia1, dia2 from Dekursy where pacId = ? "
                                               "and pracoviste = ? and datDekurs >= ? and datDekurs < ? and "
                                               "coalesce(neplatny, 0) != 1 order by datDekurs, id"),
                                den(pacId, pracoviste, d));
  k.textDekursu = radkyDne(q, QStringLiteral("D"), k.oznaceni, k.datCas, [&k](const QSqlQuery &r) {
    // Columns 3 and 4 are `dia1` and `dia2`. Diagnoses are taken from every row in order and
    // repeats are kept: rows (J06, empty) and (I10, J06) give J06, I10, J06.
    for (int i : {3, 4})
      if (!r.value(i).toString().isEmpty())
        k.diagnozyDekursu << r.value(i).toString();
  });
  if (!k.textDekursu.isEmpty()) {
    ZpracujTextDleKlicu(k.textDekursu, klice);
    k.jeDekurs = true;
  }
  return k;
}

// Reads the four kinds of record and notes which exist. Which of them to send is not decided here
// but by PredvyberZaznamyIZip or the caller.
TZaznamyDneIZip NactiZaznamyDneIZip(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste, TDateTime d,
                                    const QList<TRec_IZipKlice> &kliceDekurs, const QList<TRec_IZipKlice> &kliceNalez) {
  TZaznamyDneIZip z;
  // Descending order with `limit 1` leaves the day's latest anamnesis, so the loop below runs once
  // at most.
  QSqlQuery a = hx::data::spust(db,
                                QStringLiteral("select textAnamneza from Anamnezy where pacId = ? and pracoviste = ? and "
                                               "datAnamneza >= ? and datAnamneza < ? and coalesce(neplatny, 0) != 1 "
                                               "order by datAnamneza desc limit 1"),
                                den(pacId, pracoviste, d));
  QStringList texty;
  while (a.next())
    texty << a.value(0).toString();
  z.Anamneza.textAnamnezy = texty.join(QLatin1Char('\n'));
  z.Anamneza.jeAnamneza = !z.Anamneza.textAnamnezy.isEmpty();

  // The conditions on `rec` drop drugs whose prescription is missing, so the left join acts as an
  // inner one. The order is by code and name, not by time of prescription.
  QSqlQuery l = hx::data::spust(db,
                                QStringLiteral("select lek.id, lek.recId, lek.typKod, lek.kod, lek.naz, lek.ds, rec.pacId, "
                                               "rec.datRecept from ReceptyLeky as lek left join Recepty as rec on "
                                               "lek.recId = rec.id where rec.pacId = ? and rec.pracoviste = ? and "
                                               "rec.datRecept >= ? and rec.datRecept < ? and "
                                               "coalesce(rec.neplatny, 0) != 1 order by lek.kod, lek.naz"),
                                den(pacId, pracoviste, d));
  while (l.next()) {
    TLekIZip lek;
    // Text that is not a valid identifier gives a null QUuid, not an error.
    lek.lekId = QUuid(l.value(0).toString());
    lek.recId = QUuid(l.value(1).toString());
    lek.typKod = l.value(2).toString();
    lek.kod = l.value(3).toString();
    lek.naz = l.value(4).toString();
    lek.ds = l.value(5).toString();
    lek.pacId = l.value(6).toInt();
    lek.datRecept = dt(l.value(7));
    z.Leky.leky << lek;
  }
  z.Leky.jsouLeky = !z.Leky.leky.isEmpty();
  // The two key lists have the same type, so the compiler would not notice them swapped; this
  // function takes the dekurs keys first.
  z.Nalez = NactiNalezyIZip(db, pacId, pracoviste, d, kliceNalez);
  z.Dekurs = NactiDekursyIZip(db, pacId, pracoviste, d, kliceDekurs);
  return z;
}

// Preselects what exists, except that a finding takes precedence over a dekurs: when the day has
// both, only the finding is chosen. The drugs may be selected with neither of them;
// SestavDastaExportuIZip then leaves them out.
void PredvyberZaznamyIZip(TZaznamyDneIZip &z) {
  z.Anamneza.poslatAnamnezu = z.Anamneza.jeAnamneza;
  z.Leky.poslatLeky = z.Leky.jsouLeky;
  z.Nalez.poslatNalez = z.Nalez.jeNalez;
  z.Dekurs.poslatDekurs = !z.Nalez.jeNalez && z.Dekurs.jeDekurs;
}

// Tells which choices are open for the present selection, so it must be computed again after each
// change. Finding and dekurs block each other: with both present and the finding selected,
// `dekurs` is false until the finding is deselected.
TPovoleniIZip PovoleniIZip(const TZaznamyDneIZip &z) {
  TPovoleniIZip p;
  p.anamneza = z.Anamneza.jeAnamneza;
  p.nalez = z.Nalez.jeNalez && !z.Dekurs.poslatDekurs;
  p.dekurs = z.Dekurs.jeDekurs && !z.Nalez.poslatNalez;
  // Drugs go only along with a finding or a dekurs, and for that reason they do not count towards
  // `odeslatIhned` either.
  p.leky = z.Leky.jsouLeky && (z.Nalez.poslatNalez || z.Dekurs.poslatDekurs);
  p.odeslatIhned = z.Anamneza.poslatAnamnezu || z.Nalez.poslatNalez || z.Dekurs.poslatDekurs;
  return p;
}

// Returns the first obstacle as a message for the user, or an empty text when the export may go
// ahead. Selected drugs alone do not pass, in line with PovoleniIZip.
QString KontrolaExportuIZip(const TZaznamyDneIZip &z, TDateTime datumPodani) {
  if (!z.Anamneza.poslatAnamnezu && !z.Nalez.poslatNalez && !z.Dekurs.poslatDekurs)
    return QStringLiteral("Není zadaný ani jeden typ záznamu pro odeslání!");
  if (datumPodani.isNull())
    return QStringLiteral("Datum podání musí být vyplněný!");
  return {};
}

// Builds the tree from the `poslat` flags without running KontrolaExportuIZip; with nothing
// selected the result holds the header and the patient only. The root is still unnumbered, and the
// raw pointers used below belong to it and last as long as it does.
std::unique_ptr<TDastaUzel> SestavDastaExportuIZip(const TRec_Kartoteka &pacient, const TZaznamyDneIZip &z,
                                                   TDateTime datumZjistovani, const TRec_CisLek &lekar,
                                                   const TAutorIZip &autor, const TDastaZdroj &zdroj) {
  const QString cil = QLatin1String(DastaCilIZIP);
  auto dasta = std::make_unique<TDastaUzel>(QStringLiteral("dasta"));
  Dasta_ZapisZahlavi(dasta.get(), QLatin1String(DastaVerzeZpravy), cil, zdroj);
  Dasta_ZapisPM(dasta->PridejElement(QStringLiteral("pm")), cil);
  Dasta_ZapisGarantaDat(dasta.get(), autor.idcZp, autor.podpis, lekar.kod_odb);
  TDastaUzel *is = dasta->PridejElement(QStringLiteral("is"));
  // Comes before `ip` is added so that `as` precedes the patient. The workplace number is passed
  // empty, so `pcz` is not written.
  Dasta_ZapisIS(is, cil, lekar.kod_icz, lekar.kod_icl, QString(), zdroj);
  TDastaUzel *ip = is->PridejElement(QStringLiteral("ip"));
  Dasta_ZapisIP(ip, pacient, zdroj);
  const QString zjisteno = Dasta_FormatDatCas(QStringLiteral("DTS"), datumZjistovani);
  if (z.Anamneza.poslatAnamnezu) {
    TDastaUzel *an = ip->PridejElement(QStringLiteral("an"));
    // The definition requires the kind of anamnesis; the day's texts joined are the undivided summary one.
    an->NastavAtribut(QStringLiteral("typ"), QStringLiteral("SOUH"));
    an->NastavAtribut(QStringLiteral("dat_ab"), zjisteno);
    ptext(an, z.Anamneza.textAnamnezy);
  }
  // The flag may still be set after the finding and the dekurs were deselected, so the condition
  // is checked again here. An empty list gives no `le` at all.
  if (z.Leky.poslatLeky && (z.Nalez.poslatNalez || z.Dekurs.poslatDekurs) && !z.Leky.leky.isEmpty()) {
    TDastaUzel *le = ip->PridejElement(QStringLiteral("le"));
    for (const TLekIZip &lek : z.Leky.leky) {
      TDastaUzel *lez = le->PridejElement(QStringLiteral("lez"));
      lez->NastavAtribut(QStringLiteral("typ_med"), QStringLiteral("P"));
      lez->NastavAtribut(QStringLiteral("ind_oprav_sd"), QStringLiteral("N"));
      // A drug without a code (a magistraliter one) has none: the definition's code is a name token.
      if (!lek.kod.isEmpty())
        lez->NastavAtribut(QStringLiteral("kod_lek"), lek.kod);
      // The limits of 35 here and 50 below count raw characters: an ampersand counts as one,
      // though it takes five in the file.
      lez->NastavAtribut(QStringLiteral("nazev_lek"), lek.naz.left(35));
      lez->PridejElement(QStringLiteral("dat_od"), Dasta_FormatDatCas(QStringLiteral("D"), lek.datRecept))
          ->NastavAtribut(QStringLiteral("format"), QStringLiteral("D"));
      lez->PridejElement(QStringLiteral("rozpis_v"), lek.ds.left(50));
      Dasta_ZapisAutora(lez, zdroj);
    }
  }
  // Writes what a dekurs and a finding have in common and returns the element, so that the caller
  // can append its own parts after the date and the author.
  auto zaznam = [&](const QString &obsah, const QString &oznaceni, const QString &datAb, TDateTime datDu) {
    TDastaUzel *e = ip->PridejElement(QStringLiteral("z"));
    e->NastavAtribut(QStringLiteral("zadost"), QStringLiteral("N"));
    e->NastavAtribut(QStringLiteral("vznik"), QStringLiteral("A"));
    e->NastavAtribut(QStringLiteral("obsah"), obsah);
    e->NastavAtribut(QStringLiteral("stav"), QStringLiteral("K"));
    e->NastavAtribut(QStringLiteral("oznaceni_o"), oznaceni);
    e->NastavAtribut(QStringLiteral("dat_ab"), datAb);
    Dasta_ZapisDatDU(e, datDu);
    Dasta_ZapisAutora(e, zdroj);
    return e;
  };
  if (z.Dekurs.poslatDekurs) {
    // A dekurs carries the moment of writing in `dat_ab`, while a finding and an anamnesis carry
    // `datumZjistovani`. The time of the first row goes to `dat_du` in both records.
    TDastaUzel *e =
        zaznam(QStringLiteral("D"), z.Dekurs.oznaceni, Dasta_FormatDatCas(QStringLiteral("DTS"), zdroj.ted), z.Dekurs.datCas);
    // The order numbers start at 1, so the first diagnosis in the list gets `poradi` 1.
    for (int i = 0; i < z.Dekurs.diagnozyDekursu.size(); ++i)
      Dasta_ZapisDiagnozu(e, z.Dekurs.diagnozyDekursu.at(i), i + 1);
    ptext(e, z.Dekurs.textDekursu);
  }
  if (z.Nalez.poslatNalez) {
    TDastaUzel *e = zaznam(QStringLiteral("NL"), z.Nalez.oznaceni, zjisteno, z.Nalez.datCas);
    // Without a name the element is left out; a longer one is cut to 80 characters.
    if (!z.Nalez.nazevNalezu.isEmpty())
      e->PridejElement(QStringLiteral("nazev"), z.Nalez.nazevNalezu.left(80));
    ptext(e, z.Nalez.textNalezu);
  }
  return dasta;
}

// Builds the tree first, then queues the record in a transaction and completes it in the callback,
// because the file's name, identification and text all depend on the counter in the queue record.
TRec_ElKomOut ZaradExportIZIP(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QString &pracoviste,
                              const TZaznamyDneIZip &z, TDateTime datumZjistovani, const TRec_CisLek &lekar,
                              const TAutorIZip &autor, const TDastaZdroj &zdroj, const QString &userName) {
  std::unique_ptr<TDastaUzel> dasta = SestavDastaExportuIZip(pacient, z, datumZjistovani, lekar, autor, zdroj);
  TRec_ElKomOut rec;
  rec.pacId = pacient.id;
  rec.pracoviste = pracoviste;
  rec.typKom = 1;
  rec.prijemce = QLatin1String(DastaCilIZIP);
  rec.UserName = userName;
  hx::data::Transakce t(db);
  ZaradDoFronty(db, rec, [&](TRec_ElKomOut &r) {
    // The order matters. Dasta_Cisluj needs the hexadecimal text, `id_soubor` exists only after
    // it, and the file text must come last or it would carry empty numbers. Counter 26 gives 1A
    // and the file name TNN1A.
    r.oznSoubHex = Dasta_OznSoub(r.oznSoub);
    r.jmSoubor = Dasta_Cisluj(dasta.get(), zdroj.ic, r.oznSoubHex);
    r.idSoubor = dasta->Atribut(QStringLiteral("id_soubor"));
    // Must be the version SestavDastaExportuIZip wrote into the header.
    r.obsah = Dasta_SestavSoubor(*dasta, QLatin1String(DastaVerzeZpravy));
  });
  t.commit();
  return rec;
}

} // namespace hx::lab
