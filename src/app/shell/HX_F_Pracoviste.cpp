// The workplace of the session and the session's parameters: the workplace's parameters, the user's
// bindings for it, the user's personal settings and the processing period.
#include "app/shell/HX_F.h"

#include "app/shell/HX_F_VyberPracoviste.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/session/HX_LOGAPP.h"
#include "ui/katalog/katalog_oken.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <optional>

namespace {

// The rows of one parameter group: key → value.
using Skupina = QHash<QString, QString>;

class Nacitani {
public:
  Nacitani(QStringList &chybne, const QString &skupina, Skupina hodnoty)
      : m_chybne(chybne), m_skupina(skupina), m_hodnoty(std::move(hodnoty)) {}

  void cislo(const char *klic, qint32 &cil, qint32 vychozi) {
    cil = vychozi;
    if (const auto v = hodnota(klic)) {
      bool ok = false;
      const qint32 n = v->trimmed().toInt(&ok);
      if (ok)
        cil = n;
    }
  }
  /// A Boolean that is no Boolean text keeps its default and is reported.
  void logicka(const char *klic, bool &cil, bool vychozi) {
    cil = vychozi;
    if (const auto v = hodnota(klic)) {
      if (const auto b = PrevedTextNaLogickou(*v))
        cil = *b;
      else
        m_chybne << m_skupina + QLatin1Char('/') + QString::fromLatin1(klic) + QStringLiteral(" = \"") + *v +
                        QLatin1Char('"');
    }
  }
  void text(const char *klic, QString &cil, const QString &vychozi = {}) { cil = hodnota(klic).value_or(vychozi); }
  std::optional<QString> hodnota(const char *klic) const {
    const auto i = m_hodnoty.constFind(QString::fromLatin1(klic));
    if (i == m_hodnoty.cend())
      return std::nullopt;
    return i.value();
  }

private:
  QStringList &m_chybne;
  QString m_skupina;
  Skupina m_hodnoty;
};

} // namespace

void THX_F::VolbaPracoviste(const QString &Pracoviste) {
  THX_F_DM &dm = *HX_F_DM;
  const hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  if (JeOtevrenyFormular(QStringLiteral("HX_F_DESK01")))
    if (const auto *r = k.najdi(QStringLiteral("HX_F_DESK01")); r && r->pripravaZmenaPracoviste &&
                                                                 !r->pripravaZmenaPracoviste())
      return;
  if (JeOtevrenyFormular(QStringLiteral("HX_F_REG03")))
    if (const auto *r = k.najdi(QStringLiteral("HX_F_REG03")); r && r->uvolni)
      r->uvolni();

  QString kod = Pracoviste;
  if (kod.isEmpty() && CisAktPracoviste) {
    if (CisAktPracoviste->PocetPolozek() == 1) {
      kod = CisAktPracoviste->ZjistiKod_Index(0);
    } else if (CisAktPracoviste->PocetPolozek() >= 2) {
      QString vyber = dm.Rec_Akt_Pracoviste.kod;
      if (HX_F_VyberPracoviste && HX_F_VyberPracoviste->VyberPracoviste(vyber, *CisAktPracoviste))
        kod = vyber;
      else
        kod = dm.Rec_Akt_Pracoviste.kod;
    }
  }

  dm.Rec_Akt_Pracoviste = TRec_CisPrac{};
  // The provider number and the user's bindings belong to the workplace: a workplace that has none
  // must not go on with those of the previous one.
  dm.Rec_Param_DokPoj.ICP.clear();
  dm.Rec_Param_DokPoj.Stredisko.clear();
  dm.Rec_Param_DokPoj.Ordinace.clear();
  dm.Rec_Param_DokPoj.PSymbol.clear();
  nastavPanel(StBar_Panel_ICP, QStringLiteral("IČP: "));
  nastavPanel(StBar_Panel_Pracoviste, QStringLiteral("Pracoviště: "));
  ChybneParametry.clear();
  if (!kod.isEmpty()) {
    dm.Rec_Akt_Pracoviste.kod = kod;
    NactiParametryPracoviste();
  }
  NactiCiselnikyPracoviste();
  NactiNastaveniPracovisteUzivatele();
  NactiParametryUzivatele();
  if (!ChybneParametry.isEmpty()) {
    ZapisUdalostAplikace(Log_Warning, QStringLiteral("Parametry pracoviště"),
                         QStringLiteral("Nečitelné hodnoty parametrů: ") + ChybneParametry.join(QStringLiteral(", ")));
    Zprava(QMessageBox::Warning, QStringLiteral("Parametry pracoviště"),
           QStringLiteral("Některé parametry pracoviště nemají platnou hodnotu, použity jsou jejich výchozí hodnoty:\n\n") +
               ChybneParametry.join(QLatin1Char('\n')));
  }

  // The workplace-dependent windows are told, from the last to the first of the frame.
  QMdiSubWindow *aktivni = m_mdi->activeSubWindow();
  bool pozornost = false;
  const QList<QMdiSubWindow *> okna = m_mdi->subWindowList();
  for (auto i = okna.crbegin(); i != okna.crend(); ++i) {
    const QWidget *w = (*i)->widget();
    if (!w)
      continue;
    const QString nazev = w->objectName();
    for (const char *n : {"HX_F_REG01", "HX_F_DESK01", "HX_F_POZVANKY01", "HX_F_JIZDY01"}) {
      if (nazev != QLatin1String(n) || !JeOtevrenyFormular(nazev))
        continue;
      if (const auto *r = k.najdi(nazev); r && r->zmenaPracoviste) {
        pozornost = r->zmenaPracoviste() || pozornost;
        hx::session::zpracujUdalosti();
      }
    }
  }
  if (!pozornost && aktivni && m_mdi->subWindowList().contains(aktivni)) {
    aktivni->show();
    m_mdi->setActiveSubWindow(aktivni);
  }
}

void THX_F::NactiParametryPracoviste() {
  THX_F_DM &dm = *HX_F_DM;
  const QString kod = dm.Rec_Akt_Pracoviste.kod;
  QSqlRecord r;
  if (hx::data::prvniRadek(dm.ADO_Spojeni(), QStringLiteral("select * from CisPracoviste where kod = ? limit 1"), {kod}, r))
    NaplnRec_CisPrac(r, dm.Rec_Akt_Pracoviste);
  else
    dm.Rec_Akt_Pracoviste = TRec_CisPrac{};
  nastavPanel(StBar_Panel_Pracoviste, QStringLiteral("Pracoviště: ") + dm.Rec_Akt_Pracoviste.naz);

  const auto skupina = [&](const char *typPar) {
    Skupina out;
    QSqlQuery q = dotaz(QStringLiteral("select parName, parValue from CisParametry where ciselnik = 'CisPracoviste' "
                                       "and kod = ? and typPar = ?"),
                        {dm.Rec_Akt_Pracoviste.kod, QString::fromLatin1(typPar)});
    while (q.next())
      if (!out.contains(q.value(0).toString()))
        out.insert(q.value(0).toString(), q.value(1).toString());
    return Nacitani(ChybneParametry, QString::fromLatin1(typPar), out);
  };
  Nacitani dokpoj = skupina("CISRAD_DOKPOJ");
  dokpoj.cislo("DOKOD", dm.Rec_CisRada_Doklady.hranice_od, 1);
  dokpoj.cislo("DOKDO", dm.Rec_CisRada_Doklady.hranice_do, 9999999);
  Nacitani davpoj = skupina("CISRAD_DAVPOJ");
  davpoj.cislo("DAVOD", dm.Rec_CisRada_Davky.hranice_od, 1);
  davpoj.cislo("DAVDO", dm.Rec_CisRada_Davky.hranice_do, 9999999);
  Nacitani ucty = skupina("CISRAD_UCTY");
  ucty.logicka("SAMOSTATNA_RADA_UCTU", dm.Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProPracoviste, false);
  ucty.cislo("UCETOD", dm.Rec_CisRada_Ucty.hranice_od, 1);
  ucty.cislo("UCETDO", dm.Rec_CisRada_Ucty.hranice_do, 99999999);
  ucty.logicka("BEZHOTOVOSTNI_DOKL", dm.Rec_Param_Ucty.PracovisteVystavujeBezhotovostniDoklady, false);

  TRec_Param_DokPoj &d = dm.Rec_Param_DokPoj;
  Nacitani p = skupina("PORIZENI_DOKPOJ");
  if (const auto icp = p.hodnota("ICP")) {
    d.ICP = *icp;
    nastavPanel(StBar_Panel_ICP, QStringLiteral("IČP: ") + d.ICP);
  }
  p.logicka("IOVK_VYK", d.IOVK_Vyk, false);
  d.IOVK_Dop = d.IOVK_Vyk;
  p.logicka("IOVK_LEC", d.IOVK_Lec, false);
  p.logicka("LIM", d.LIM, false);
  p.logicka("VLASTNI_CENY_LECIV", d.VlastniCenyLeciv, false);
  p.logicka("EDITOVAT_ZVL", d.EditovatZvl, false);
  p.logicka("VICE_DOKLADU_LECIV", d.ViceDokladuLeciv, false);
  p.logicka("MOZNOST_RAD_ODB", d.PorizeniRadkoveOdbornosti, false);
  p.logicka("OFR", d.KontrolaOmezeniFrekvence, false);
  p.logicka("NEOP_UDAJE_NOV_RADEK", d.NeopisovatUdajeDoNovychRadek, false);
  p.logicka("POUZE_JEDEN_MES_DOK", d.PouzeJedenMesicNaDokladu, false);
  p.logicka("VZDY_ZASTAVIT_NA_ICP", d.VzdyZastavitNaICP, false);
  p.logicka("EDITOVAT_STREDISKO", d.EditovatStredisko, true);
  p.logicka("EDITOVAT_PSYM", d.EditovatPSymbol, false);
  p.logicka("POV_VYPLNENI_PSYM", d.PovinneVyplneniPSymbolu, false);
  p.logicka("KOP_NEPRE_STRPSYM", d.PriKopiiNeprebiratStrediskoPSymbol, false);
  p.logicka("KONTROLA_DIA5", d.KontrolaDia5, true);
  p.logicka("VAZBA_DIAS", d.VazbaDiaS, false);
  p.text("VAZBA_DIAS_DIA", d.VazbaDiaSDia);
  p.logicka("AUTDOP_VYK09543", d.AutDop_Vyk09543, false);
  p.logicka("AUTDOP_VYK09555", d.AutDop_Vyk09555, false);
  p.logicka("AUTDOP_VYK09615", d.AutDop_Vyk09615, false);
  skupina("DEKURSY").logicka("EDITOVAT_CASDO", dm.Rec_Param_Dekursy.EditovatCasDo, false);
  skupina("VYKAZY_JIZD").logicka("EDITOVAT_CASY", dm.Rec_Param_VykazyJizd.EditovatCasy, false);
  TRec_Param_Kontroly &k = dm.Rec_Param_Kontroly;
  Nacitani kon = skupina("VYKAZY_KONTROLY");
  kon.logicka("ERP_KON_UDAJU_PAC", k.eReceptKontrolaUdajuPacienta, false);
  kon.logicka("ERP_KON_TELEFON_PAC", k.eReceptKontrolaTelefonuPacienta, k.eReceptKontrolaUdajuPacienta);
  kon.logicka("B2B_KON_POJ_EDI_PAC", k.VZPB2BKontrolaPojisteniPriEditaciPacienta, false);
  kon.logicka("B2B_KON_POJ_VYB_PAC", k.VZPB2BKontrolaPojisteniPriVyberuPacienta, false);
  kon.logicka("B2B_KON_REG_VYB_PAC", k.VZPB2BKontrolaRegistracePriVyberuPacienta,
              k.VZPB2BKontrolaPojisteniPriVyberuPacienta);
  kon.logicka("B2B_KON_STAV_SML_ZAD", k.VZPB2BKontrolaStavuSmlouvyZadatele, false);
  kon.text("B2B_KON_POJ_POUZE_PC", k.VZPB2BKontrolaPojisteniPouzeNaStanicich);

  d.OdbornostLekareNastavovatVzdy = true;
  d.StrediskoLekareNastavovatVzdy = false;
  d.PSymbolLekareNastavovatVzdy = false;
  dm.Rec_Param_Ucty.OdbornostLekareNastavovatVzdy = true;
  dm.Rec_Param_Ucty.StrediskoLekareNastavovatVzdy = false;
  dm.Rec_Param_Ucty.OrdinaciLekareNastavovatVzdy = true;
}

void THX_F::NactiNastaveniPracovisteUzivatele() {
  THX_F_DM &dm = *HX_F_DM;
  const QString pracoviste = dm.Rec_Akt_Pracoviste.kod;
  if (pracoviste.isEmpty())
    return;
  const auto vazba = [&](const char *typPar, QString &cil) {
    QSqlRecord r;
    if (hx::data::prvniRadek(dm.ADO_Spojeni(),
                             QStringLiteral("select parValue from UsersParametry where UserName = ? and typPar = ? "
                                            "and parName = ? limit 1"),
                             {dm.Rec_Akt_Uzivatel.UserName, QString::fromLatin1(typPar), pracoviste}, r) &&
        !r.value(0).toString().isEmpty()) {
      cil = r.value(0).toString();
      return true;
    }
    return false;
  };
  TRec_Param_DokPoj &d = dm.Rec_Param_DokPoj;
  if (vazba("strediska_ICP", d.ICP))
    nastavPanel(StBar_Panel_ICP, QStringLiteral("IČP: ") + d.ICP);
  vazba("strediska_stredisko", d.Stredisko);
  vazba("strediska_ordinace", d.Ordinace);
  vazba("stredisky_psymbol", d.PSymbol);

  dm.Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci = false;
  if (!d.Ordinace.isEmpty()) {
    Skupina hodnoty;
    QSqlQuery q = dotaz(QStringLiteral("select parName, parValue from CisParametry where ciselnik = 'CisOrdinace' and "
                                       "kod = ? and typPar = 'CISRAD_UCTY'"),
                        {d.Ordinace});
    while (q.next())
      hodnoty.insert(q.value(0).toString(), q.value(1).toString());
    if (!hodnoty.isEmpty()) {
      Nacitani ucty(ChybneParametry, QStringLiteral("CisOrdinace/CISRAD_UCTY"), hodnoty);
      ucty.logicka("SAMOSTATNA_RADA_UCTU", dm.Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci, false);
      if (dm.Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci) {
        ucty.cislo("UCETOD", dm.Rec_CisRada_Ucty.hranice_od, dm.Rec_CisRada_Ucty.hranice_od);
        ucty.cislo("UCETDO", dm.Rec_CisRada_Ucty.hranice_do, dm.Rec_CisRada_Ucty.hranice_do);
      }
    }
  }
  dm.Rec_Param_Ucty.NeopisovatUdajeDoNovychRadek = false;
}

void THX_F::NactiParametryUzivatele() {
  THX_F_DM &dm = *HX_F_DM;
  const auto skupina = [&](std::initializer_list<const char *> klice) {
    QStringList nazvy;
    for (const char *k : klice)
      nazvy << QString::fromLatin1(k);
    Skupina out;
    // The user's own rows, with the secrets the practice users' role reads through the view only.
    QSqlQuery q = dotaz(QStringLiteral("select typPar, par, parHex from V_UsersNastaveniHesla where UserName = ? and "
                                       "typPar = any (?::varchar[])"),
                        {dm.Rec_Akt_Uzivatel.UserName, QStringLiteral("{") + nazvy.join(QLatin1Char(',')) + QLatin1Char('}')});
    QHash<QString, QString> hex;
    while (q.next()) {
      const QString klic = q.value(0).toString();
      if (out.contains(klic))
        continue;
      out.insert(klic, q.value(1).toString());
      hex.insert(klic, q.value(2).toString());
    }
    return std::make_pair(Nacitani(ChybneParametry, QStringLiteral("UsersNastaveni"), out), hex);
  };

  TRec_Param_TiskDokum &t = dm.Rec_Param_TiskDokum;
  t = TRec_Param_TiskDokum{};
  {
    auto [g, hex] = skupina({"AnamTiskPodpisu", "AnamTiskZobNah", "AnamTiskVychTis", "AnamTiskZvolTis",
                             "AnamTiskFormA4/A5", "DekTiskAnamnez", "DekTiskZadanek", "DekTiskReceptu", "DekTiskVykonu",
                             "DekTiskLeku", "DekTiskPodpisu", "DekTiskZobNah", "DekTiskDuplex", "DekTiskVychTis",
                             "DekTiskZvolTis", "DekTiskFormA4/A5", "ZprTiskZadanek", "ZprTiskReceptu", "ZprTiskLeku",
                             "ZprTiskPodpisu", "ZprTiskPokZprav", "ZprTiskZobNah", "ZprTiskVychTis", "ZprTiskZvolTis",
                             "ZprTiskFormA4/A5", "MUDrTiskZobNah", "MUDrTiskVychTis", "MUDrTiskZvolTis",
                             "MUDrTiskFormA4/A5", "KonzVysTiskZobNah", "KonzVysTiskVychTis", "KonzVysTiskZvolTis",
                             "KonzVysTiskFormA4/A5"});
    const QString a4 = QStringLiteral("A4");
    g.logicka("AnamTiskPodpisu", t.AnamTiskPodpisu, true);
    g.logicka("AnamTiskZobNah", t.AnamTiskZobrazeniNahledu, false);
    g.logicka("AnamTiskVychTis", t.AnamTiskNaVychoziTiskarnu, true);
    g.text("AnamTiskZvolTis", t.AnamTiskZvolenaTiskarna);
    g.text("AnamTiskFormA4/A5", t.AnamTiskFormatA4A5, a4);
    g.logicka("DekTiskAnamnez", t.DekTiskAnamnez, true);
    g.logicka("DekTiskZadanek", t.DekTiskZadanek, true);
    g.logicka("DekTiskReceptu", t.DekTiskReceptu, true);
    g.logicka("DekTiskVykonu", t.DekTiskVykonu, true);
    g.logicka("DekTiskLeku", t.DekTiskLeku, true);
    g.logicka("DekTiskPodpisu", t.DekTiskPodpisu, true);
    g.logicka("DekTiskZobNah", t.DekTiskZobrazeniNahledu, false);
    g.logicka("DekTiskDuplex", t.DekTiskDuplexniTisk, false);
    g.logicka("DekTiskVychTis", t.DekTiskNaVychoziTiskarnu, true);
    g.text("DekTiskZvolTis", t.DekTiskZvolenaTiskarna);
    g.text("DekTiskFormA4/A5", t.DekTiskFormatA4A5, a4);
    g.logicka("ZprTiskZadanek", t.ZprTiskZadanek, true);
    g.logicka("ZprTiskReceptu", t.ZprTiskReceptu, true);
    g.logicka("ZprTiskLeku", t.ZprTiskLeku, true);
    g.logicka("ZprTiskPodpisu", t.ZprTiskPodpisu, true);
    g.logicka("ZprTiskPokZprav", t.ZprTiskPokZprav, false);
    g.logicka("ZprTiskZobNah", t.ZprTiskZobrazeniNahledu, false);
    g.logicka("ZprTiskVychTis", t.ZprTiskNaVychoziTiskarnu, true);
    g.text("ZprTiskZvolTis", t.ZprTiskZvolenaTiskarna);
    g.text("ZprTiskFormA4/A5", t.ZprTiskFormatA4A5, a4);
    g.logicka("MUDrTiskZobNah", t.MUDrTiskZobrazeniNahledu, false);
    g.logicka("MUDrTiskVychTis", t.MUDrTiskNaVychoziTiskarnu, true);
    g.text("MUDrTiskZvolTis", t.MUDrTiskZvolenaTiskarna);
    g.text("MUDrTiskFormA4/A5", t.MUDrTiskFormatA4A5, a4);
    g.logicka("KonzVysTiskZobNah", t.KonzVysTiskZobrazeniNahledu, false);
    g.logicka("KonzVysTiskVychTis", t.KonzVysTiskNaVychoziTiskarnu, true);
    g.text("KonzVysTiskZvolTis", t.KonzVysTiskZvolenaTiskarna);
    g.text("KonzVysTiskFormA4/A5", t.KonzVysTiskFormatA4A5, QStringLiteral("A5"));
  }
  {
    TRec_Param_HodnoceniLabVys &h = dm.Rec_Param_HodnoceniLabVys;
    auto [g, hex] = skupina({"BarHodLabVys", "BarHodLabVysNormHod", "BarHodLabVysMimoHod1", "BarHodLabVysMimoHod2",
                             "BarHodLabVysMimoHod3", "BarHodLabVysMimoHod4"});
    g.logicka("BarHodLabVys", h.BarevneHodnoceniLabVys, true);
    g.text("BarHodLabVysNormHod", h.BarevneHodnoceniLabVys_NormHod, QStringLiteral("clBlack"));
    g.text("BarHodLabVysMimoHod1", h.BarevneHodnoceniLabVys_MimoHod1, QStringLiteral("clRed"));
    g.text("BarHodLabVysMimoHod2", h.BarevneHodnoceniLabVys_MimoHod2, QStringLiteral("clRed"));
    g.text("BarHodLabVysMimoHod3", h.BarevneHodnoceniLabVys_MimoHod3, QStringLiteral("clFuchsia"));
    g.text("BarHodLabVysMimoHod4", h.BarevneHodnoceniLabVys_MimoHod4, QStringLiteral("clFuchsia"));
  }
  {
    TRec_Param_HodnoceniObjednavek &h = dm.Rec_Param_HodnoceniObjednavek;
    auto [g, hex] = skupina({"BarHodObj", "BarHodObjMimoPracDobu", "BarHodObjPrekryte", "BarHodObjVolnyCas", "BarHodObjOk"});
    g.logicka("BarHodObj", h.BarevneHodnoceniObjednavek, true);
    g.text("BarHodObjMimoPracDobu", h.BarevneHodnoceniObjednavek_MimoPracDobu, QStringLiteral("clPurple"));
    g.text("BarHodObjPrekryte", h.BarevneHodnoceniObjednavek_Prekryte, QStringLiteral("clRed"));
    g.text("BarHodObjVolnyCas", h.BarevneHodnoceniObjednavek_VolnyCas, QStringLiteral("clBlue"));
    g.text("BarHodObjOk", h.BarevneHodnoceniObjednavek_Ok, QStringLiteral("clGreen"));
  }
  {
    TRec_Param_HodnoceniProhlidek &h = dm.Rec_Param_HodnoceniProhlidek;
    auto [g, hex] = skupina({"BarHodProh", "BarHodProhPlanovane", "BarHodProhZmeskane", "BarHodProhOk"});
    g.logicka("BarHodProh", h.BarevneHodnoceniProhlidek, true);
    g.text("BarHodProhPlanovane", h.BarevneHodnoceniProhlidek_Planovane, QStringLiteral("clGreen"));
    g.text("BarHodProhZmeskane", h.BarevneHodnoceniProhlidek_Zmeskane, QStringLiteral("clRed"));
    g.text("BarHodProhOk", h.BarevneHodnoceniProhlidek_Ok, QStringLiteral("clBlack"));
  }
  {
    TRec_Param_HodnoceniOckovani &h = dm.Rec_Param_HodnoceniOckovani;
    auto [g, hex] = skupina({"BarHodOck", "BarHodOckPlanovane", "BarHodOckZmeskane", "BarHodOckOk"});
    g.logicka("BarHodOck", h.BarevneHodnoceniOckovani, true);
    g.text("BarHodOckPlanovane", h.BarevneHodnoceniOckovani_Planovane, QStringLiteral("clGreen"));
    g.text("BarHodOckZmeskane", h.BarevneHodnoceniOckovani_Zmeskane, QStringLiteral("clRed"));
    g.text("BarHodOckOk", h.BarevneHodnoceniOckovani_Ok, QStringLiteral("clBlack"));
  }
  {
    TRec_Param_Ucty &u = dm.Rec_Param_Ucty;
    auto [g, hex] = skupina({"UctDoklPridAut", "UctPtatSeNaUzivatele", "UctAutZakRegPopl", "UctKonRegPopl"});
    g.logicka("UctDoklPridAut", u.CisloDokladuPridelovatPriUlozeniUctu, true);
    g.logicka("UctPtatSeNaUzivatele", u.UctyPtatSeNaUzivatele, false);
    g.logicka("UctAutZakRegPopl", u.AutomatickyZakladatRegulacniPoplatky, true);
    g.logicka("UctKonRegPopl", u.KontrolovatExistenciRegulacnichPoplatku, false);
  }
  {
    auto [g, hex] = skupina({"PojKonRegVyk", "PojKonVyk"});
    g.logicka("PojKonRegVyk", dm.Rec_Param_DokPoj.KontrolovatExistenciRegulacnichVykonu, false);
    g.logicka("PojKonVyk", dm.Rec_Param_DokPoj.KontrolovatExistenciVykonu, false);
  }
  {
    TRec_Param_DigitalniPodpis &p = dm.Rec_Param_DigitalniPodpis;
    auto [g, hex] = skupina({"DigPodAutPodepisovat", "DigPodSerioveCislo", "DigPodICAPKCS11", "CertPortalZPVZP",
                             "CertPortalZPOstZP"});
    g.logicka("DigPodAutPodepisovat", p.AutomatickyPodepisovat, false);
    g.text("DigPodSerioveCislo", p.SerioveCisloCertifikatu);
    g.logicka("DigPodICAPKCS11", p.Certifikat_ICA_PKSC11, false);
    g.text("CertPortalZPVZP", p.SerioveCisloCertifikatu_PortalZP_VZP);
    g.text("CertPortalZPOstZP", p.SerioveCisloCertifikatu_PortalZP_OstZP);
  }
  {
    TRec_Param_eRecept &e = dm.Rec_Param_eRecept;
    auto [g, hex] = skupina({"ErpReceptyAut", "ErpUcetLekare", "ErpHesloLekare", "ErpTelefonLekare"});
    g.logicka("ErpReceptyAut", e.ErpReceptyAut, false);
    g.text("ErpUcetLekare", e.ErpUcetLekare);
    g.text("ErpHesloLekare", e.ErpHesloLekare);
    // The stored form in hexadecimal text of the value's bytes wins when it converts.
    const QString h = hex.value(QStringLiteral("ErpHesloLekare"));
    if (!h.isEmpty()) {
      const QByteArray bajty = QByteArray::fromHex(h.toLatin1());
      if (!bajty.isEmpty() && bajty.toHex().compare(h.toLatin1(), Qt::CaseInsensitive) == 0)
        e.ErpHesloLekare = hx::text::dekoduj(bajty, hx::text::KodovaStranka::Win1250);
    }
    g.text("ErpTelefonLekare", e.ErpTelefonLekare);
  }
  {
    auto [g, hex] = skupina({"ObdZpracSystem"});
    g.logicka("ObdZpracSystem", dm.Rec_ProvozniParam.ObdZpracSystem, true);
  }
  {
    auto [g, hex] = skupina({"CasovaToleranceVzad", "CasovaToleranceVpred"});
    g.cislo("CasovaToleranceVzad", dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVzad, 10);
    g.cislo("CasovaToleranceVpred", dm.Rec_CasoveTolerance.CasovaToleranceZaznamuVpred, 10);
  }
}

void THX_F::NastavObdobiZpracovani() {
  THX_F_DM &dm = *HX_F_DM;
  const QDate dnes = QDate::currentDate();
  if (dm.Rec_ProvozniParam.ObdZpracSystem) {
    dm.Rec_Akt_Obdobi.rok = qint16(dnes.year());
    dm.Rec_Akt_Obdobi.mesic = qint8(dnes.month());
  } else {
    dm.Rec_Akt_Obdobi.rok = qint16(dm.Akt_Parametry->Rec_Parametry.obdobi.rok);
    dm.Rec_Akt_Obdobi.mesic = qint8(dm.Akt_Parametry->Rec_Parametry.obdobi.mesic);
  }
  nastavPanel(StBar_Panel_Obdobi, QStringLiteral("Období: %1/%2")
                                  .arg(dm.Rec_Akt_Obdobi.rok, 4, 10, QLatin1Char('0'))
                                  .arg(dm.Rec_Akt_Obdobi.mesic, 2, 10, QLatin1Char('0')));
  if (dm.Rec_Akt_Obdobi.rok != dnes.year() || dm.Rec_Akt_Obdobi.mesic != dnes.month())
    Zprava(QMessageBox::Warning, QStringLiteral("Období zpracování"),
           QStringLiteral("Pozor, aktuální datum neodpovídá nastavenému období zpracování!\n\nNastavte provozní "
                          "parametry v nabídce Aplikace -> Uživatelské parametry."));
}
