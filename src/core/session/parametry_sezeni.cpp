// The loaders of the session's parameters: `CisParametry` of the workplace and its surgery,
// `UsersParametry` of the user's workplace bindings and `UsersNastaveni` of the user's settings.
#include "core/session/parametry_sezeni.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/session/nastaveni_uzivatele.h"
#include "core/session/uzivatele.h"

#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::session {

namespace {

// The rows of one parameter group: key → value.
using Skupina = QHash<QString, QString>;

// Typed reads of one group: the target first takes its default, a value that parses replaces it.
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

// One group of the codebook item's parameters; the first row of a key counts.
Nacitani skupinaParametru(const QSqlDatabase &db, QStringList &chybne, const char *ciselnik, const QString &kod,
                          const char *typPar, const QString &nazevSkupiny) {
  Skupina out;
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select parName, parValue from CisParametry where ciselnik = ? and kod = ? "
                                               "and typPar = ?"),
                                {QString::fromLatin1(ciselnik), kod, QString::fromLatin1(typPar)});
  while (q.next())
    if (!out.contains(q.value(0).toString()))
      out.insert(q.value(0).toString(), q.value(1).toString());
  return Nacitani(chybne, nazevSkupiny, out);
}

// A text array literal of the server for `= any(?)`, every element quoted.
QString poleTextu(const QStringList &prvky) {
  QStringList s;
  for (const QString &x : prvky)
    s << QLatin1Char('"') + x + QLatin1Char('"');
  return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

std::optional<QString> NactiParametryPracoviste(const QSqlDatabase &db, THX_F_DM &dm, QStringList &chybne) {
  const QString kod = dm.Rec_Akt_Pracoviste.kod;
  QSqlRecord r;
  if (hx::data::prvniRadek(db, QStringLiteral("select * from CisPracoviste where kod = ? limit 1"), {kod}, r))
    NaplnRec_CisPrac(r, dm.Rec_Akt_Pracoviste);
  else
    dm.Rec_Akt_Pracoviste = TRec_CisPrac{};

  const auto skupina = [&](const char *typPar) {
    return skupinaParametru(db, chybne, "CisPracoviste", dm.Rec_Akt_Pracoviste.kod, typPar, QString::fromLatin1(typPar));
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
  const std::optional<QString> icp = p.hodnota("ICP");
  if (icp)
    d.ICP = *icp;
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
  return icp;
}

std::optional<QString> NactiNastaveniPracovisteUzivatele(const QSqlDatabase &db, THX_F_DM &dm, QStringList &chybne) {
  const QString pracoviste = dm.Rec_Akt_Pracoviste.kod;
  if (pracoviste.isEmpty())
    return std::nullopt;
  TRec_Param_DokPoj &d = dm.Rec_Param_DokPoj;
  QString *const cile[] = {&d.ICP, &d.Stredisko, &d.Ordinace, &d.PSymbol};
  std::optional<QString> icp;
  for (int i = 0; i < 4; ++i) {
    QSqlRecord r;
    if (hx::data::prvniRadek(db,
                             QStringLiteral("select parValue from UsersParametry where UserName = ? and typPar = ? "
                                            "and parName = ? limit 1"),
                             {dm.Rec_Akt_Uzivatel.UserName, QString::fromLatin1(kVazbyPracoviste[i]), pracoviste}, r) &&
        !r.value(0).toString().isEmpty()) {
      *cile[i] = r.value(0).toString();
      if (i == 0)
        icp = *cile[i];
    }
  }

  dm.Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci = false;
  if (!d.Ordinace.isEmpty()) {
    Nacitani ucty = skupinaParametru(db, chybne, "CisOrdinace", d.Ordinace, "CISRAD_UCTY",
                                     QStringLiteral("CisOrdinace/CISRAD_UCTY"));
    if (ucty.hodnota("SAMOSTATNA_RADA_UCTU")) {
      ucty.logicka("SAMOSTATNA_RADA_UCTU", dm.Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci, false);
      if (dm.Rec_Param_Ucty.SamostatnaCiselnaRadaUctuProOrdinaci) {
        ucty.cislo("UCETOD", dm.Rec_CisRada_Ucty.hranice_od, dm.Rec_CisRada_Ucty.hranice_od);
        ucty.cislo("UCETDO", dm.Rec_CisRada_Ucty.hranice_do, dm.Rec_CisRada_Ucty.hranice_do);
      }
    }
  }
  dm.Rec_Param_Ucty.NeopisovatUdajeDoNovychRadek = false;
  return icp;
}

void NactiParametryUzivatele(const QSqlDatabase &db, THX_F_DM &dm, QStringList &chybne) {
  dm.Rec_Param_TiskDokum = TRec_Param_TiskDokum{};
  for (const QList<KlicNastaveni> &skupina : SkupinyNastaveniUzivatele()) {
    Skupina hodnoty;
    QHash<QString, QString> hex;
    // The user's own rows, with the secrets the practice users' role reads through the view only.
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select typPar, par, parHex from V_UsersNastaveniHesla where UserName = ? and "
                                                 "typPar = any (?::varchar[])"),
                                  {dm.Rec_Akt_Uzivatel.UserName, poleTextu(NazvyKlicu(skupina))});
    while (q.next()) {
      const QString klic = q.value(0).toString();
      if (hodnoty.contains(klic))
        continue;
      hodnoty.insert(klic, q.value(1).toString());
      hex.insert(klic, q.value(2).toString());
    }
    Nacitani g(chybne, QStringLiteral("UsersNastaveni"), hodnoty);
    for (const KlicNastaveni &k : skupina) {
      const QString vychozi = QString::fromLatin1(k.vychozi);
      switch (k.druh) {
      case DruhNastaveni::Logicka:
      case DruhNastaveni::LogickaMinusJedna:
        g.logicka(k.klic, k.logicka(dm), PrevedTextNaLogickou(vychozi).value_or(false));
        break;
      case DruhNastaveni::Text:
      case DruhNastaveni::TextOrez:
        g.text(k.klic, k.text(dm), vychozi);
        break;
      case DruhNastaveni::Cislo:
        g.cislo(k.klic, k.cislo(dm), vychozi.toInt());
        break;
      case DruhNastaveni::Heslo: {
        QString &cil = k.text(dm);
        g.text(k.klic, cil, vychozi);
        // The stored form in hexadecimal text of the value's bytes wins when it converts. What the user
        // detail writes, scrambled with the database's key, stays as it is stored, to be unscrambled
        // with DekodujHesloUzivatele where it is used.
        const QString h = hex.value(k.nazev());
        if (JeHesloKlicemDatabaze(h)) {
          cil = h;
        } else if (!h.isEmpty()) {
          const QByteArray bajty = QByteArray::fromHex(h.toLatin1());
          if (!bajty.isEmpty() && bajty.toHex().compare(h.toLatin1(), Qt::CaseInsensitive) == 0)
            cil = hx::text::dekoduj(bajty, hx::text::KodovaStranka::Win1250);
        }
        break;
      }
      }
    }
  }
}

} // namespace hx::session
