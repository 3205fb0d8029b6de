// The accounts' way to the sales-registration client.
#include "economics/eet_uctu.h"

#include "comm/services/HX_U_EET.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "ui/infra/zprava.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

namespace hx::ucty {

// Registers a receipt first and stores the returned codes only afterwards, since they exist only
// once the client has answered. One shared instance holds `klient`, a replaceable function, and
// ZaregistrujTrzbu goes no further while it is unset. The client reports failure by its result and
// an error text, UlozOdpoved by an exception; ZaregistrujTrzbu turns both into a message and
// false.
TEetUctu &TEetUctu::instance() {
  static TEetUctu e;
  return e;
}

TEetUctu::Klient TEetUctu::KlientPortalu() {
  return [](const QSqlDatabase &db, const TRec_UctyDoklady &d, TOdpovedEet &o, QString &chyba) {
    Currency celkem;
    try {
      QSqlQuery q = hx::data::spust(db,
                                    QStringLiteral("select coalesce(sum(dp.cenaCelkemPol), 0) from UctyDokladyPolozky dp "
                                                   "join UctyPolozky p on p.id = dp.polozkaId where p.ucetId = ?"),
                                    {d.ucetId});
      if (q.next())
        celkem = Currency::parse(q.value(0).toString(), QLatin1Char('.')).value_or(Currency());
    } catch (const EHX_Databaze &e) {
      // A failed read of the total becomes an ordinary refusal, so nothing is sent and the caller
      // shows the server's text like a registration error.
      chyba = e.zprava();
      return false;
    }
    hx::eet::TEET eet;
    hx::eet::TOdpovedRegistrace r;
    if (!eet.Registruj(d, celkem, r, chyba))
      return false;
    o = {r.fik, r.bkp, r.pkp};
    return true;
  };
}

// The columns eetBpk and eetPpk spell the names differently from the fields bkp and pkp; the
// values are matched by position alone, so their order must follow the statement.
void TEetUctu::UlozOdpoved(const QSqlDatabase &db, const QUuid &dokladId, const TOdpovedEet &o) {
  hx::data::Transakce t(db);
  hx::data::spust(db,
                  QStringLiteral("update UctyDoklady set eetFik = nullif(?, ''), eetBpk = nullif(?, ''), eetPpk = nullif(?, '') "
                                 "where id = ?"),
                  {o.fik, o.bkp, o.pkp, dokladId.toString(QUuid::WithoutBraces)});
  t.commit();
}

bool TEetUctu::ZaregistrujTrzbu(QWidget *rodic, const QSqlDatabase &db, const TRec_UctyDoklady &doklad) {
  // The pointers are tested first, so a data module or parameters not yet loaded count as
  // registration switched off.
  const bool zapnuto = HX_F_DM && HX_F_DM->Akt_Parametry && HX_F_DM->Akt_Parametry->Rec_Parametry.eet.eetTrzbyAutomatickyRegistrovat;
  if (!zapnuto || !klient) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Information, QStringLiteral("Neúplné nastavení EET"),
                                 QStringLiteral("Chybí nastavení parametrů pro komunikaci s daňovým portálem")});
    return false;
  }
  TOdpovedEet o;
  QString chyba;
  if (!klient(db, doklad, o, chyba)) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, QStringLiteral("EET - Registrace tržby"),
                                 QStringLiteral("Registrace tržby se nezdařila!\n\n") + chyba});
    return false;
  }
  try {
    // By now the registration has succeeded, so a failure here gets its own message with the FIK,
    // which otherwise lives only in the local `o`.
    UlozOdpoved(db, doklad.id, o);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, QStringLiteral("EET - Registrace tržby"),
                                 QStringLiteral("Tržba byla zaregistrována (FIK %1), ale kód se nepodařilo uložit k dokladu!\n\n")
                                         .arg(o.fik) +
                                     e.zprava()});
    return false;
  }
  return true;
}

} // namespace hx::ucty
