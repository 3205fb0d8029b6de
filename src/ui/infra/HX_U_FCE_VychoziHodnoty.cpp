// The user's default values of a form, kept in table UsersVychoziNastaveniFormularu.
#include "ui/infra/HX_U_FCE_VychoziHodnoty.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/zprava.h"

#include <QtSql/QSqlRecord>

namespace {

const QString kVyber = QStringLiteral(
    "select UserId, formular, dataFormulare from UsersVychoziNastaveniFormularu where UserId = ? and formular = ? limit 1");

QVariantList klic(const TRec_UsersVychoziNastaveniFormularu &rec) {
  return {rec.UserId.toString(QUuid::WithoutBraces), rec.formular};
}

/// Each call works on a connection of its own, opened and closed inside the call.
struct Spojeni {
  THX_Spojeni spojeni{QStringLiteral("vychozi_hodnoty")};
  Spojeni() {
    if (!HX_F_DM)
      throw EHX_Databaze(QStringLiteral("Databáze není připojena."));
    HX_F_DM->NastavSpojeniForm(spojeni);
  }
  ~Spojeni() {
    if (HX_F_DM)
      HX_F_DM->UkonciSpojeniForm(spojeni);
  }
  QSqlDatabase db() const { return spojeni.db(); }
};

} // namespace

bool UlozVychoziHodnotyFormulare(const TRec_UsersVychoziNastaveniFormularu &rec, QWidget *rodic) {
  Spojeni s;
  QSqlRecord radek;
  if (hx::data::prvniRadek(s.db(), kVyber, klic(rec), radek)) {
    if (!hx::ui::dotaz(rodic, QStringLiteral("Aktualizace výchozích hodnot formuláře"),
                       QStringLiteral("Skutečně změnit výchozí hodnoty formuláře?")))
      return false;
    hx::data::spust(s.db(), QStringLiteral("update UsersVychoziNastaveniFormularu set dataFormulare = ? where UserId = ? and formular = ?"),
                    {rec.dataFormulare, klic(rec).at(0), rec.formular});
    return true;
  }
  // Two workstations of one user may insert at once; the later one then replaces the values, as a
  // confirmed change would.
  hx::data::spust(s.db(),
                  QStringLiteral("insert into UsersVychoziNastaveniFormularu (UserId, formular, dataFormulare) values (?, ?, ?) "
                                 "on conflict (UserId, formular) do update set dataFormulare = excluded.dataFormulare"),
                  {klic(rec).at(0), rec.formular, rec.dataFormulare});
  return true;
}

bool NactiVychoziHodnotyFormulare(TRec_UsersVychoziNastaveniFormularu &rec, bool zobrazitZpravu, QWidget *rodic) {
  Spojeni s;
  QSqlRecord radek;
  TRec_UsersVychoziNastaveniFormularu nacteny;
  if (hx::data::prvniRadek(s.db(), kVyber, klic(rec), radek) && NaplnRec_UsersVychoziNastaveniFormularu(radek, nacteny)) {
    rec = nacteny;
    return true;
  }
  if (zobrazitZpravu)
    hx::ui::informace(rodic, QStringLiteral("Načtení výchozích hodnot formuláře"),
                      QStringLiteral("Výchozí hodnoty pro tento formulář neexistují."));
  return false;
}

bool ZrusVychoziHodnotyFormulare(const TRec_UsersVychoziNastaveniFormularu &rec, QWidget *rodic) {
  Spojeni s;
  QSqlRecord radek;
  if (!hx::data::prvniRadek(s.db(), kVyber, klic(rec), radek))
    return false;
  if (!hx::ui::dotaz(rodic, QStringLiteral("Zrušení výchozích hodnot formuláře"),
                     QStringLiteral("Skutečně zrušit výchozí hodnoty formuláře?")))
    return false;
  hx::data::spust(s.db(), QStringLiteral("delete from UsersVychoziNastaveniFormularu where UserId = ? and formular = ?"), klic(rec));
  return true;
}
