// What the sick-leave page sends to the administration and keeps of its answers.
#include "comm/services/podani_neschopenek.h"

#include "comm/services/HX_U_FCE_NESCHOPENKY.h"
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratDetailPripadu_v1_API_1_14.h"
#include "comm/services/HX_U_eNeschop.h"
#include "comm/services/ulozeni_neschopenek.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/zprava.h"

namespace hx::neschopenky {

namespace {

// Carries certificates and events to the administration's service and brings its answers back into
// the database. The sending and refreshing functions share one course: lock the row, read it
// afresh into a record, call the service through a client made for that call, write the result,
// and confirm the lock last. A refusal at any step returns false before the write and before the
// confirmation. The small converters at the top turn the answer's optional texts and dates into
// column values, and two of them report a value they cannot read.
QUuid jec(const std::optional<hx::eneschop::IkreDpnOdpovedHlavickaType> &h) {
  return h ? QUuid::fromString(QLatin1Char('{') + h->JednotneEvidencniCislo.trimmed() + QLatin1Char('}')) : QUuid();
}

// A missing or empty text counts as no house number and gives 0, but a text such as "12a" or one
// of blanks alone is refused. On refusal `cil` keeps its value and `chyba` names the address by
// `co`.
bool cisloZTextu(const std::optional<QString> &text, qint32 &cil, QString &chyba, const char *co) {
  if (!text || text->isEmpty()) {
    cil = 0;
    return true;
  }
  bool ok = false;
  const qint32 c = text->trimmed().toInt(&ok);
  if (!ok) {
    chyba = QStringLiteral("Číslo popisné %1 „%2“ není číslo.").arg(QString::fromUtf8(co), *text);
    return false;
  }
  cil = c;
  return true;
}

// Seconds are optional: "08:30:00" fits the first pattern, "08:30" only the second. `cil` is
// written only after one of them has matched.
bool casZTextu(const QString &text, TDateTime &cil, QString &chyba) {
  const QTime t = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm:ss"));
  const QTime t2 = t.isValid() ? t : QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
  if (!t2.isValid()) {
    chyba = QStringLiteral("Čas vycházky „%1“ není platný čas.").arg(text);
    return false;
  }
  cil = TDateTime::fromTime(t2);
  return true;
}

TDateTime den(const std::optional<QDate> &d) { return d ? TDateTime::fromDate(*d) : TDateTime(); }

} // namespace

// The two end dates count only as a pair. An end date of the incapacity without the date the
// ending was issued gives Zadne, and so does the reverse, which keeps a half-filled ending from
// being sent.
TDruhPodani DruhPodani(const TRec_Neschopenky &rec) {
  const bool konec = !rec.dpnDatumNeschopenDo.isNull(), vystaveniKonce = !rec.dpnDatumVystaveniUkonceni.isNull();
  if (!konec && !vystaveniKonce)
    return TDruhPodani::Rdpn1;
  return konec && vystaveniKonce ? TDruhPodani::Rdpn3 : TDruhPodani::Zadne;
}

bool OdeslaniNeschopenky(const QSqlDatabase &db, const QUuid &id, const std::function<bool()> &opravnePodani) {
  hx::data::ZamekRadku zamek(db);
  QSqlRecord radek;
  if (!zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Neschopenky"), QStringLiteral("id"), id, radek); }))
    return false;
  // The decision rests on the row as read under the lock, not on values the caller may have loaded
  // earlier.
  TRec_Neschopenky rec;
  NaplnRec_Neschopenky(radek, rec);
  const TDruhPodani druh = DruhPodani(rec);
  if (druh == TDruhPodani::Zadne)
    return false;
  // An empty `opravnePodani` counts as a No, so a registered certificate is sent again only after
  // an explicit yes.
  if (rec.stavElPodani && !(opravnePodani && opravnePodani()))
    return false;
  hx::eneschop::TeNeschop klient;
  hx::eneschop::IkreDpnPripravPodaniOdpoved odpoved;
  const bool prijato = druh == TDruhPodani::Rdpn1 ? klient.OdesliRdpn1(rec, odpoved) : klient.OdesliRdpn3(rec, odpoved);
  if (!prijato)
    return false;
  // Only the initial submission writes the registration number; the ending one leaves the stored
  // number alone. If the answer has no header or its number is not a UUID, `jec` gives a null one.
  if (druh == TDruhPodani::Rdpn1)
    hx::data::spust(db, QStringLiteral("update Neschopenky set jednotneEvidencniCislo = ?, stavElPodani = 1 where id = ?"),
                    {jec(odpoved.OdpovedHlavicka), id});
  else
    hx::data::spust(db, QStringLiteral("update Neschopenky set stavElPodani = 1 where id = ?"), {id});
  zamek.potvrd();
  return true;
}

bool OdeslaniUdalosti(const QSqlDatabase &db, const QUuid &neschopenkaId, const QUuid &udalostId) {
  hx::data::ZamekRadku zamek(db);
  QSqlRecord rn, ru;
  // The certificate is locked first and the event second; when the first lock fails, the second is
  // not tried. Both rows are needed, as the submission is built from the two records.
  if (!zamek.zamkni([&] {
        return hx::data::zamkniRadek(db, QStringLiteral("Neschopenky"), QStringLiteral("id"), neschopenkaId, rn) &&
               hx::data::zamkniRadek(db, QStringLiteral("NeschopenkyUdalosti"), QStringLiteral("id"), udalostId, ru);
      }))
    return false;
  TRec_Neschopenky n;
  TRec_NeschopenkyUdalosti u;
  NaplnRec_Neschopenky(rn, n);
  NaplnRec_NeschopenkyUdalosti(ru, u);
  // Checked under the lock, so the state tested is the one in the database at the moment of
  // sending.
  if (u.stavElPodani) {
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Warning, QStringLiteral("eNeschopenka - událost"),
                                   QStringLiteral("Vybraná událost je již zaevidována v evidenci ČSSZ!")});
    return false;
  }
  hx::eneschop::TeNeschop klient;
  hx::eneschop::IkreDpnPripravPodaniOdpoved odpoved;
  // Stays false for an event type other than the two below, so such an event is neither sent nor
  // marked.
  bool prijato = false;
  if (u.typUdalosti == kUdalostHlaseniOsLekare)
    prijato = klient.OdesliHol(n, u, odpoved);
  else if (u.typUdalosti == kUdalostPotvrzeniTrvani)
    prijato = klient.OdesliPtdpn(n, u, odpoved);
  if (!prijato)
    return false;
  // The number goes to the event's own row; the certificate's row is locked and read here but not
  // changed.
  hx::data::spust(db,
                  QStringLiteral("update NeschopenkyUdalosti set jednotneEvidencniCislo = ?, stavElPodani = 1 where id = ?"),
                  {jec(odpoved.OdpovedHlavicka), udalostId});
  zamek.potvrd();
  return true;
}

// All values go into the copy `n`, which replaces `r` only at the very end. A house number or time
// refused halfway therefore leaves the caller's record untouched. Within a group that is present,
// a missing text empties its column through `t`.
bool PrevezmiDetailPripadu(const hx::eneschop::DetailPripaduDpnType &detail, TRec_Neschopenky &r, QString &chyba) {
  TRec_Neschopenky n = r;
  const auto t = [](const std::optional<QString> &s) { return s.value_or(QString()); };
  if (const auto &a = detail.AdresaPobytu) {
    n.pobytUlice = t(a->Ulice);
    if (!cisloZTextu(a->CisloPopisne, n.pobytCisloPopisne, chyba, "místa pobytu"))
      return false;
    n.pobytCisloOrientacni = t(a->CisloOrientacni);
    n.pobytObec = a->NazevObce;
    n.pobytPSC = t(a->PostovniSmerovaciCislo);
    n.pobytKodStatu = t(a->KodStatu);
  }
  if (detail.Kontakt)
    n.pojistenecTelefon = t(detail.Kontakt->Telefon);
  if (const auto &z = detail.Zamestnani) {
    // The identifier is an exception to the emptying: a missing or empty one keeps what the
    // certificate has, whereas a missing variable symbol on the next line clears the column.
    if (z->IdZamestnani && !z->IdZamestnani->text.isEmpty())
      n.zamestnaniId = z->IdZamestnani->text;
    n.zamestnaniVariabilniSymbol = t(z->VariabilniSymbol);
    n.zamestnaniNazevZamestnavatele = z->Nazev;
    n.zamestnaniProfese = z->Profese;
    if (const auto &a = z->Adresa) {
      n.zamestnaniAdresaUlice = t(a->Ulice);
      qint32 c = 0;
      if (!cisloZTextu(a->CisloPopisne, c, chyba, "zaměstnavatele"))
        return false;
      n.zamestnaniAdresaCisloPopisne = c;
      n.zamestnaniAdresaCisloOrientacni = t(a->CisloOrientacni);
      n.zamestnaniAdresaObec = a->NazevObce;
      n.zamestnaniAdresaPSC = a->PostovniSmerovaciCislo;
      n.zamestnaniAdresaKodStatu = a->KodStatu;
    }
  }
  if (const auto &p = detail.PracovniNeschopnost) {
    n.dpnDatumNeschopenOd = den(p->DatumNeschopenOd);
    n.dpnKodDiagnozy = p->KodDiagnozy;
    n.dpnDatumVystaveni = den(p->DatumVystaveni);
    if (const auto &u = p->UpresneniNeschopnosti) {
      // The service's answer is the state of the case: "N" clears a flag as "A" sets it.
      const auto priznak = [](const std::optional<hx::eneschop::simpleLSType> &v, bool &cil) {
        if (v)
          cil = *v == hx::eneschop::simpleLSType::A;
      };
      // A flag the answer leaves out keeps its earlier value, so the three must be settled before
      // the summary flag is computed. With a stored work injury, no `PracovniUraz` in the answer
      // and "N" for the other two, `dpnUraz` stays true.
      priznak(u->PracovniUraz, n.dpnPracovniUraz);
      priznak(u->UrazJinaOsoba, n.dpnUrazJinaOsoba);
      priznak(u->AlkoholOmamneLatky, n.dpnAlkoholOmamneLatky);
      n.dpnUraz = n.dpnPracovniUraz || n.dpnUrazJinaOsoba || n.dpnAlkoholOmamneLatky;
    }
    if (p->LekarVystavil)
      n.dpnVystavilJmenoLekare = p->LekarVystavil->JmenoLekare;
    if (const auto &v = p->Vychazky) {
      n.vychazkyDatumOd = den(v->DatumVychazkyOd);
      // Pointers to the six column pairs let a loop fill them: interval 0 goes to `vychazkyOd1`
      // and `vychazkyDo1`, interval 5 to the sixth pair. The bound of 6 in the loop must match the
      // rows of this table.
      TDateTime *pary[6][2] = {{&n.vychazkyOd1, &n.vychazkyDo1}, {&n.vychazkyOd2, &n.vychazkyDo2},
                               {&n.vychazkyOd3, &n.vychazkyDo3}, {&n.vychazkyOd4, &n.vychazkyDo4},
                               {&n.vychazkyOd5, &n.vychazkyDo5}, {&n.vychazkyOd6, &n.vychazkyDo6}};
      for (qsizetype i = 0; i < v->IntervalVychazek.size() && i < 6; ++i)
        if (!casZTextu(v->IntervalVychazek[i].CasOd, *pary[i][0], chyba) ||
            !casZTextu(v->IntervalVychazek[i].CasDo, *pary[i][1], chyba))
          return false;
    }
  }
  r = n;
  return true;
}

bool AktualizaceZCSSZ(const QSqlDatabase &db, const QUuid &id) {
  hx::data::ZamekRadku zamek(db);
  QSqlRecord radek;
  if (!zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Neschopenky"), QStringLiteral("id"), id, radek); }))
    return false;
  TRec_Neschopenky rec;
  NaplnRec_Neschopenky(radek, rec);
  hx::eneschop::TeNeschop klient;
  hx::eneschop::IkreDpnVratDetailPripaduOdpoved odpoved;
  if (!klient.VratDetailPripadu(rec, odpoved))
    return false;
  // An answer without a case detail skips the takeover, and the record is then saved with the
  // values read from the row.
  if (odpoved.OdpovedData && odpoved.OdpovedData->DetailPripaduDpn) {
    QString chyba;
    // `rec` is still the row as read when this fails, and the return comes before anything is
    // saved.
    if (!PrevezmiDetailPripadu(*odpoved.OdpovedData->DetailPripaduDpn, rec, chyba)) {
      hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, QStringLiteral("Aktualizace neschopenky z ČSSZ"),
                                     QStringLiteral("Údaje případu z ČSSZ nelze převzít.\n\n%1").arg(chyba)});
      return false;
    }
  }
  UlozAktualizaciZCSSZ(db, rec, jec(odpoved.OdpovedHlavicka));
  zamek.potvrd();
  return true;
}

} // namespace hx::neschopenky
