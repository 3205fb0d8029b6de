// The codebooks the register's windows fill their lists from, read from their tables for the signed-in user.
#include "patients/register/ciselniky_registru.h"

#include "core/data/HX_U_DM.h"

#include <QtSql/QSqlQuery>

namespace hx::registr {

void CiselnikyRegistru::nacti() {
  const auto tabulka = [](THX_F_Ciselnik &c, const char *tabulka, const char *kod, const char *hodnota) {
    c.NactiCiselnik(QString::fromLatin1(tabulka), QString::fromLatin1(kod), QString::fromLatin1(hodnota));
  };
  tabulka(CisNarodnosti, "CisNarodnosti", "kod", "hodnota");
  tabulka(CisStPrislusnosti, "CisStPrislusnosti", "kod", "hodnota");
  tabulka(CisStavy, "CisStavy", "kod", "hodnota");
  tabulka(CisZamestnani, "CisZamestnani", "kod", "hodnota");
  tabulka(CisPohlavi, "CisPohlavi", "kod", "hodnota");
  tabulka(CisPece, "CisPece", "kod", "hodnota");
  tabulka(CisDruhPojisteni, "CisDruhPojisteni", "druhPojisteni", "nazDruhPojisteni");
  CisErpPruvodka.Clear();
  CisErpPruvodka.Add(QStringLiteral("SMS"), QStringLiteral("Průvodka eReceptu - sms na mobilní telefon"));
  CisErpPruvodka.Add(QStringLiteral("EMAIL"), QStringLiteral("Průvodka eReceptu - emailem"));
  nactiRegistrace();
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select u.par as kod, c.naz as hodnota from UsersNastaveni u left join "
                                                   "CisCekarny c on u.par = c.kod where u.typPar = 'CEK' and "
                                                   "u.UserName = ? order by u.par"),
                                {HX_F_DM->Rec_Akt_Uzivatel.UserName});
  CisAktCekarny.Clear();
  CisAktCekarny.NactiCiselnikDataSet(q, QStringLiteral("kod"), QStringLiteral("hodnota"));
}

void CiselnikyRegistru::nactiRegistrace() {
  CisStavReg.NactiCiselnik(QStringLiteral("CisStavReg"), QStringLiteral("kod"), QStringLiteral("hodnota"));
  const QSqlDatabase db = HX_F_DM->ADO_Spojeni();
  // The registrar functions set up for the workplaces the user may work at.
  QSqlQuery q = hx::data::spust(db,
                                QStringLiteral("select distinct n.par as kod, t.hodnota from CisNastaveni n left join "
                                               "CisRegistratori t on n.par = t.kod where n.ciselnik = 'CisPracoviste' and "
                                               "n.typPar = 'REG' and n.kod in (select par from UsersNastaveni where "
                                               "typPar = 'PRC' and UserName = ?) order by kod"),
                                {HX_F_DM->Rec_Akt_Uzivatel.UserName});
  CisAktRegistratori.Clear();
  CisAktRegistratori.NactiCiselnikDataSet(q, QStringLiteral("kod"), QStringLiteral("hodnota"));
}

QString CiselnikyRegistru::vychoziNeboPrvni(const THX_F_Ciselnik &cis) {
  return cis.VychoziKod.isEmpty() ? cis.ZjistiKod_Index(0) : cis.VychoziKod;
}

} // namespace hx::registr
