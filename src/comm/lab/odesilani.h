// Sending the outgoing queue's rows: to the health-record service's gateway through its library, or by e-mail.
#pragma once

#include "comm/lab/posta_smtp.h"
#include "core/data/records_messages.h"
#include "core/data/records_practice.h"

#include <QtSql/QSqlDatabase>

#include <functional>

class QWidget;

namespace hx::lab {

/// What sending needs besides the row: the connection, the user's mail and gateway settings, the
/// gateway's address and library, the window the messages belong to.
struct TKontextOdeslani {
  QSqlDatabase db;
  TRec_CisUzi uzivatel;
  QString izipUrl;
  QString izipKnihovna;
  QWidget *okno = nullptr;
};
/// The signed-in session's settings on the connection.
TKontextOdeslani KontextOdeslaniRelace(const QSqlDatabase &db, QWidget *okno = nullptr);

/// The attachment of a row: its content in Windows-1250 and, by `typKom`, the content type and name.
TPrilohaPosty PrilohaZaznamu(const TRec_ElKomOut &rec);

/// The row (read again by `id`) to the gateway: true when it got through; `prijato` when the gateway
/// accepted it. A row that got through keeps the answer and counts the attempt, and is marked sent only
/// when accepted; the failure messages are shown here.
bool OdesliIZip(const TKontextOdeslani &k, const TRec_ElKomOut &rec, bool &prijato);
/// The row (read again by `id`) by e-mail; true and the row marked sent when the server took it.
bool OdesliEmail(const TKontextOdeslani &k, const TRec_ElKomOut &rec);
/// One row by its channel: true only when it was sent and, at the gateway, accepted; a row the gateway
/// received but refused is not sent (its warning was shown).
bool OdesliZaznam(const TKontextOdeslani &k, const TRec_ElKomOut &rec);

/// Every unsent row of the user without a data source, one after the other. `prubeh` shows "n of count"
/// and lets the window work; `zastaveno` tells whether the user stopped the batch (asked before each row).
/// After a failed row the user is asked whether to go on. True only when every row was sent and the batch
/// was not stopped.
bool OdesliHromadne(const TKontextOdeslani &k, const std::function<void(int n, int pocet)> &prubeh,
                    const std::function<bool()> &zastaveno);

} // namespace hx::lab
