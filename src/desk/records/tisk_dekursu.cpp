// The printout of daily notes on the report host.
#include "desk/records/tisk_dekursu.h"

#include "core/data/HX_U_DM.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"

#include <QtCore/QScopeGuard>

namespace hx::desk::tisk {

namespace {

/// The template of a printout key in the asked format: the one whose name says it, else the default.
bool sablona(const QString &formular, bool A5, QByteArray &bajty) {
  QStringList ids, jmena;
  QUuid vychozi;
  ::SeznamTiskovychSablon(formular, ids, jmena, vychozi);
  QUuid id = vychozi;
  const QString format = A5 ? QStringLiteral("A5") : QStringLiteral("A4");
  for (int i = 0; i < ids.size(); ++i)
    if (jmena.at(i).contains(format)) {
      id = QUuid(ids.at(i));
      break;
    }
  if (id.isNull() && !ids.isEmpty())
    id = QUuid(ids.first());
  return !id.isNull() && ::NactiTiskovouSablonu(id, bajty);
}

QString rodneCislo(const QString &rc) { return rc.size() > 6 ? rc.left(6) + QLatin1Char('/') + rc.mid(6) : rc; }

/// The variables of the patient's header and of the run the record templates share.
void promennePacienta(const TRec_Kartoteka &pacient, bool hlavicka, bool podpis, qint32 pozice) {
  QMap<QString, QVariant> &v = HX_F_FastRep->FR_Report.Variables;
  v.insert(QStringLiteral("TiskHlavicky"), hlavicka);
  v.insert(QStringLiteral("PoziceTisku"), qBound(1, pozice, 29));
  v.insert(QStringLiteral("TiskPodpisu"), podpis);
  v.insert(QStringLiteral("Pacient"),
           QStringList{pacient.prijmeni, pacient.jmeno, pacient.titul}.join(QLatin1Char(' ')).simplified());
  v.insert(QStringLiteral("Bydliste"),
           (pacient.tUlice + QStringLiteral(", ") + pacient.tPSC + QLatin1Char(' ') + pacient.tObec).simplified());
  v.insert(QStringLiteral("RodCis"), pacient.rodCis);
  v.insert(QStringLiteral("RodCisTxt"), rodneCislo(pacient.rodCis));
  v.insert(QStringLiteral("RodCisBC"), pacient.rodCis);
  v.insert(QStringLiteral("KodPoj"), pacient.kodPoj);
  for (const char *prazdna : {"Tel", "Telefon", "MobTelefon", "PreTelefon", "ZamTelefon", "Diagnozy", "TextCopyright"})
    if (!v.contains(QString::fromLatin1(prazdna)))
      v.insert(QString::fromLatin1(prazdna), QString());
}

} // namespace

TTiskDekursu VychoziTiskDekursu() {
  TTiskDekursu t;
  if (!HX_F_DM)
    return t;
  const TRec_Param_TiskDokum &p = HX_F_DM->Rec_Param_TiskDokum;
  t.podpis = p.DekTiskPodpisu;
  t.A5 = p.DekTiskFormatA4A5 == QLatin1String("A5");
  t.volby = {p.DekTiskAnamnez, p.DekTiskReceptu, p.DekTiskVykonu, p.DekTiskLeku, p.DekTiskZadanek};
  return t;
}

bool TiskniDekursy(const QSqlDatabase &db, const TRec_Kartoteka &pacient, const TTiskDekursu &tisk, TAkceReport akce,
                   QString &chyba) {
  if (!HX_F_FastRep || !HX_F_DM_REP) {
    chyba = QStringLiteral("Tisk není k dispozici.");
    return false;
  }
  if (tisk.dekursy.isEmpty()) {
    chyba = QStringLiteral("Není vybrán žádný dekurs.");
    return false;
  }
  QByteArray bajty;
  if (!sablona(QStringLiteral("DESK12_TiskDekursu"), tisk.A5, bajty)) {
    chyba = QStringLiteral("Tisková šablona dekursu nebyla nalezena.");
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
  const auto uklid = qScopeGuard([&] {
    for (TDatasetSestavy *d : {hlavni, detail}) {
      d->Close();
      d->OnCalcFields = nullptr;
      d->AfterScroll = nullptr;
    }
    for (TDatasetSestavy *d : pametove) {
      d->Close();
      d->EmptyTable();
    }
  });

  QStringList ids;
  for (qint32 id : tisk.dekursy)
    ids << QString::number(id);
  const QString dotaz = QStringLiteral("select Dekursy.*, Users.podpis from Dekursy as Dekursy left join Users as Users "
                                       "on Dekursy.UserName = Users.UserName where ");
  hlavni->Connection = db.connectionName();
  hlavni->SQL = dotaz + QStringLiteral("Dekursy.id in (") + ids.join(QLatin1Char(',')) +
                QStringLiteral(") order by Dekursy.datDekurs, Dekursy.id");
  hlavni->Parametry.clear();
  detail->Connection = db.connectionName();
  detail->SQL = dotaz + QStringLiteral("Dekursy.id = ?");
  const auto typTextu = [](TDatasetSestavy &d) {
    d.NastavPole(QStringLiteral("typTextuRTF"), !d.FieldByName(QStringLiteral("textDekursRTF")).toByteArray().isEmpty());
  };
  hlavni->OnCalcFields = typTextu;
  detail->OnCalcFields = [typTextu](TDatasetSestavy &d) {
    typTextu(d);
    QStringList s;
    for (const char *p : {"dia1", "dia2"})
      if (const QString t = d.FieldByName(QString::fromLatin1(p)).toString().trimmed(); !t.isEmpty())
        s << t;
    d.NastavPole(QStringLiteral("diagnozy"), s.join(QStringLiteral(", ")));
  };
  // The summary of a note is built each time the report moves to it; the day's anamnesis goes under its first note.
  TDateTime denAnamnezy;
  int posledni = -1;
  hlavni->AfterScroll = [&](TDatasetSestavy &d) {
    if (d.RecNo() == posledni || d.RecNo() < 0)
      return;
    posledni = d.RecNo();
    TRec_Dekursy dek;
    dek.id = d.FieldByName(QStringLiteral("id")).toInt();
    dek.pacId = d.FieldByName(QStringLiteral("pacId")).toInt();
    dek.pracoviste = d.FieldByName(QStringLiteral("pracoviste")).toString();
    dek.icp = d.FieldByName(QStringLiteral("icp")).toString();
    dek.datDekurs = TDateTime::fromDateTime(d.FieldByName(QStringLiteral("datDekurs")).toDateTime());
    detail->Parametry = {dek.id};
    detail->Open();
    const souhrn::TSouhrnDne s = souhrn::SestavSouhrnDne(db, dek, tisk.volby, denAnamnezy);
    for (TDatasetSestavy *m : pametove)
      m->EmptyTable();
    for (const souhrn::TAnamnezaSouhrnu &a : s.anamnezy)
      anamnezy->Append({{QStringLiteral("datAnamneza"), a.datAnamneza.toDateTime()},
                        {QStringLiteral("textAnamneza"), a.textAnamneza},
                        {QStringLiteral("textAnamnezaRTF"), a.textAnamnezaRTF},
                        {QStringLiteral("typTextuRTF"), a.typTextuRTF}});
    for (const souhrn::TLekSouhrnu &l : s.leky)
      leky->Append({{QStringLiteral("Rp"), l.Rp}, {QStringLiteral("Poc"), l.Poc}, {QStringLiteral("Lek"), l.Lek}});
    for (const souhrn::TVykonSouhrnu &v : s.vykony)
      vykony->Append({{QStringLiteral("Poc"), v.Poc}, {QStringLiteral("Kod"), v.Kod}, {QStringLiteral("Naz"), v.Naz}});
    for (const souhrn::TLecivoSouhrnu &l : s.leciva)
      leciva->Append({{QStringLiteral("Mno"), l.Mno}, {QStringLiteral("Kod"), l.Kod}, {QStringLiteral("Naz"), l.Naz}});
    for (const QString &z : s.zadanky)
      zadanky->Append({{QStringLiteral("textZadanky"), z}});
    for (TDatasetSestavy *m : pametove)
      m->Open();
  };

  try {
    HX_F_FastRep->NastavTiskovouSablonu(bajty);
    HX_F_FastRep->NastavVazbuReportu(HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(), pacient.id, {},
                                     tisk.dekursy.first(), QStringLiteral("DEKURS"));
    HX_F_FastRep->DoplnUdajeOrganizace();
    promennePacienta(pacient, tisk.hlavicka, tisk.podpis, tisk.poziceTisku);
    QMap<QString, QVariant> &v = HX_F_FastRep->FR_Report.Variables;
    v.insert(QStringLiteral("DuplexniTisk"), false);
    v.insert(QStringLiteral("ZacatekNaDruheStraneListu"), false);
    for (TDatasetSestavy *m : pametove)
      m->Open();
    hlavni->Open();
    HX_F_FastRep->VytvorReport(akce, 1, HX_F_DM ? HX_F_DM->Rec_Param_TiskDokum.DekTiskZvolenaTiskarna : QString());
  } catch (const std::exception &e) {
    chyba = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

bool TiskniAnamnezu(const QSqlDatabase &db, const TRec_Kartoteka &pacient, qint32 idAnamnezy, bool hlavicka,
                    TAkceReport akce, QString &chyba) {
  if (!HX_F_FastRep || !HX_F_DM_REP || !HX_F_DM) {
    chyba = QStringLiteral("Tisk není k dispozici.");
    return false;
  }
  const TRec_Param_TiskDokum &p = HX_F_DM->Rec_Param_TiskDokum;
  QByteArray bajty;
  if (!sablona(QStringLiteral("DESK11_TiskAnamnezy"), p.AnamTiskFormatA4A5 == QLatin1String("A5"), bajty)) {
    chyba = QStringLiteral("Tisková šablona anamnézy nebyla nalezena.");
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
  a->OnCalcFields = [](TDatasetSestavy &d) {
    d.NastavPole(QStringLiteral("typTextuRTF"), !d.FieldByName(QStringLiteral("textAnamnezaRTF")).toByteArray().isEmpty());
  };
  try {
    HX_F_FastRep->NastavTiskovouSablonu(bajty);
    HX_F_FastRep->NastavVazbuReportu(HX_F_DM->Rec_Akt_Pracoviste.kod, pacient.id, {}, idAnamnezy,
                                     QStringLiteral("ANAMNEZA"));
    HX_F_FastRep->DoplnUdajeOrganizace();
    promennePacienta(pacient, hlavicka, p.AnamTiskPodpisu, 1);
    a->Open();
    HX_F_FastRep->VytvorReport(akce, 1, p.AnamTiskNaVychoziTiskarnu ? QString() : p.AnamTiskZvolenaTiskarna);
  } catch (const std::exception &e) {
    chyba = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

} // namespace hx::desk::tisk
