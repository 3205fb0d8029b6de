// The codebooks the register's windows fill their lists from: the main window's session codebooks, or without
// the main window the same codebooks read from their tables for the signed-in user.
#include "patients/register/ciselniky_registru.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/sluzby.h"

#include <QtSql/QSqlQuery>

#include <functional>

namespace hx::registr {

namespace {

// The main window's codebook of that name when it holds one, else what `nacti` reads.
void prevezmi(THX_F_Ciselnik &cil, const char *nazev, const std::function<void(THX_F_Ciselnik &)> &nacti) {
  if (const auto &slot = hx::ui::sluzbyShellu().ciselnik)
    if (const THX_F_Ciselnik *c = slot(QString::fromLatin1(nazev))) {
      cil.Kody = c->Kody;
      cil.Hodnoty = c->Hodnoty;
      cil.PolozkyCiselniku = c->PolozkyCiselniku;
      cil.VychoziKod = c->VychoziKod;
      return;
    }
  cil.Clear();
  nacti(cil);
}

void tabulka(THX_F_Ciselnik &c, const char *nazev, const char *kod = "kod", const char *hodnota = "hodnota") {
  prevezmi(c, nazev, [nazev, kod, hodnota](THX_F_Ciselnik &cil) {
    cil.NactiCiselnik(QString::fromLatin1(nazev), QString::fromLatin1(kod), QString::fromLatin1(hodnota));
  });
}

void dotazem(const QSqlDatabase &db, THX_F_Ciselnik &c, const char *nazev, const char *sql) {
  prevezmi(c, nazev, [&db, sql](THX_F_Ciselnik &cil) {
    QSqlQuery q = hx::data::spust(db, QString::fromLatin1(sql), {HX_F_DM->Rec_Akt_Uzivatel.UserName});
    cil.NactiCiselnikDataSet(q, QStringLiteral("kod"), QStringLiteral("hodnota"));
  });
}

} // namespace

void CiselnikyRegistru::nacti(const QSqlDatabase &db) {
  tabulka(CisNarodnosti, "CisNarodnosti");
  tabulka(CisStPrislusnosti, "CisStPrislusnosti");
  tabulka(CisStavy, "CisStavy");
  tabulka(CisZamestnani, "CisZamestnani");
  tabulka(CisPohlavi, "CisPohlavi");
  tabulka(CisPece, "CisPece");
  tabulka(CisDruhPojisteni, "CisDruhPojisteni", "druhPojisteni", "nazDruhPojisteni");
  prevezmi(CisErpPruvodka, "CisErpPruvodka", [](THX_F_Ciselnik &c) {
    c.Add(QStringLiteral("SMS"), QStringLiteral("Průvodka eReceptu - sms na mobilní telefon"));
    c.Add(QStringLiteral("EMAIL"), QStringLiteral("Průvodka eReceptu - emailem"));
  });
  dotazem(db, CisAktCekarny, "CisAktCekarny",
          "select u.par as kod, c.naz as hodnota from UsersNastaveni u left join CisCekarny c on u.par = c.kod "
          "where u.typPar = 'CEK' and u.UserName = ? order by u.par");
  nactiRegistrace(db);
}

void CiselnikyRegistru::nactiRegistrace(const QSqlDatabase &db) {
  tabulka(CisStavReg, "CisStavReg");
  // The registrar functions set up for the workplaces the user may work at.
  dotazem(db, CisAktRegistratori, "CisAktRegistratori",
          "select distinct n.par as kod, t.hodnota from CisNastaveni n left join CisRegistratori t on n.par = t.kod "
          "where n.ciselnik = 'CisPracoviste' and n.typPar = 'REG' and n.kod in (select par from UsersNastaveni "
          "where typPar = 'PRC' and UserName = ?) order by kod");
}

void CiselnikyRegistru::nactiSazby() {
  tabulka(CisRegistratori, "CisRegistratori");
  tabulka(CisDruhUhrady, "CisDruhUhrady", "druhUhrady", "nazDruhUhrady");
}

QString CiselnikyRegistru::vychoziNeboPrvni(const THX_F_Ciselnik &cis) {
  return cis.VychoziKod.isEmpty() ? cis.ZjistiKod_Index(0) : cis.VychoziKod;
}

} // namespace hx::registr
