// Code representatives on the desk: the expander that walks a representative's items, and what one item does in
// the hosted document editor (the first insurer item makes the document, each procedure item adds a line).
#pragma once

#include "desk/sluzby_desky.h"

#include "core/data/HX_U_FCE_CallBack.h"
#include "core/data/records_contract.h"

#include <QtCore/QObject>
#include <QtSql/QSqlDatabase>

/// Reads the items of a representative in their stored order and hands each to the item callback.
class TZastupciKoduParser : public QObject {
  Q_OBJECT
public:
  explicit TZastupciKoduParser(QObject *owner = nullptr);
  void SetDBConnection(const QSqlDatabase &db) { m_db = db; }
  void SetParameters(qint32 uroven, TParentObject_DESK01_ZpracujPolozkuZastupceKodu polozka);
  /// True when every item was taken; server errors are thrown.
  bool ZpracujZastupceKodu(TRec_CisZastupciKodu &Rec_CisZastupciKodu, qint32 uroven);

private:
  QSqlDatabase m_db;
  qint32 m_uroven = 0;
  TParentObject_DESK01_ZpracujPolozkuZastupceKodu m_polozka;
};

namespace hx::desk {

/// The count of a procedure line from an item's quantity: the nearest whole number, an exact half to the even one.
qint16 PocetZMnozstvi(double mnozstvi);

/// One item of a representative in the document editor. An insurer ("POJ") item creates the document when none is
/// being changed: the representative's kind, provider number, specialty and cost centre that are set, for a
/// referral voucher ("06") also the requester's with today's date; the header is saved at once, and an unsaved
/// header stops the item. A procedure item then adds a line of its code and count, saved at once. Other items do
/// nothing. True when the item did what it asked.
bool ZpracujPolozkuZastupce(IEditorDokladu &editor, const TRec_CisZastupciKodu &zastupce,
                            const TRec_CisZastupciKoduPolozky &polozka, TDateTime dnes);

} // namespace hx::desk
