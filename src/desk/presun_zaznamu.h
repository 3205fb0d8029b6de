// Moving a patient's records to another patient or from one workplace to another: the sixteen tables and the
// patient's card, all in one transaction, refused while the patient has documents already billed to an insurer.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::desk {

/// The tables whose rows move with the patient, in the order they are moved.
const QStringList &tabulkyPresunu();

/// How a move ended: done, or the table it failed at (empty for the card or the transaction) with the server's text.
struct VysledekPresunu {
  bool provedeno = false;
  QString tabulka;
  QString zprava;
};

/// Called before each table with its name, so that a window can show how far the move is.
using PrubehPresunu = std::function<void(const QString &tabulka)>;

/// The patient has an insurer document in a batch (at the workplace, or at any when it is empty).
bool MaVyuctovaneDoklady(const QSqlDatabase &db, qint32 pacId, const QString &pracoviste = {});

/// Every record of the source patient, at every workplace, becomes the target's; the cards stay with the source.
/// One transaction: a failure leaves every table as it was.
VysledekPresunu PresunJinemuPacientovi(const QSqlDatabase &db, qint32 zdroj, qint32 cil, const PrubehPresunu &prubeh = {});

/// The patient's records of one workplace move to another, and so does his card: onto the target's card when he
/// has one there (its empty fields take the source card's values, the earlier founding day wins, and the source card
/// goes), else the card itself moves. One transaction: a failure leaves everything as it was.
VysledekPresunu PresunNaJinePracoviste(const QSqlDatabase &db, qint32 pacId, const QString &zdroj, const QString &cil,
                                       const PrubehPresunu &prubeh = {});

} // namespace hx::desk
