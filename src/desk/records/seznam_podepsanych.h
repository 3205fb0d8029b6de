// The rows of a list of signed records (daily notes, findings) as the server gives them, each with its signer and
// the state of its signature.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/odpoved_predem.h"
#include "desk/records/zaznamy.h"

#include <QtCore/QList>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace hx::desk::zaznamy {

/// The list's statement over `tabulka` with the signer's name, oldest by `datum` first: bound values keep it one
/// statement prepared on the connection, not one planned at every open of a patient.
inline QString SqlPodepsanych(const char *tabulka, const char *datum, const QString &podminky) {
  const QString t = QString::fromLatin1(tabulka);
  return QStringLiteral("select %1.*, Users.podpis from %1 as %1 left join Users as Users on %1.UserName = "
                        "Users.UserName where ")
             .arg(t) +
         podminky + QStringLiteral(" order by %1, %2.id").arg(QString::fromLatin1(datum), t);
}

/// The rows of `sql`, each its record (`rec`), the signer's name from the column "podpis" and the state of the
/// signature of the record's text `Text`: the answer `predem` sent ahead, else the statement run now.
template <class Radek, auto Text>
QList<Radek> NactiPodepsane(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty,
                            hx::data::OdpovedPredem *predem) {
  QSqlQuery q = hx::data::spustPredem(db, sql, hodnoty, predem);
  QList<Radek> radky;
  const hx::data::MapaSloupcu mapa(decltype(Radek::rec)::recordInfo(), q);
  const int sloupec = q.record().indexOf(QStringLiteral("podpis"));
  while (q.next()) {
    Radek r;
    mapa.napln(q, &r.rec);
    r.podpis = q.value(sloupec).toString();
    r.signVerified = StavPodpisu(r.rec.*Text, r.rec.sign);
    radky << r;
  }
  return radky;
}

} // namespace hx::desk::zaznamy
