// Date edit with a calendar button of the own control set.
#include "ui/infra/VkDateEdit.h"

namespace {
// The day before any date a practice enters stands for "no date": it is shown as an empty edit.
const QDate kPrazdne(1899, 12, 30);
} // namespace

TVkDateEdit::TVkDateEdit(QWidget *parent) : VkOvladaniCteni(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("d.M.yyyy"));
  setMinimumDate(kPrazdne);
  setMaximumDate(QDate(9999, 12, 31));
  setSpecialValueText(QStringLiteral(" "));
  setDatum(TDateTime());
}

TDateTime TVkDateEdit::Datum() const { return JePrazdne() ? TDateTime() : TDateTime::fromDate(date()); }

void TVkDateEdit::setDatum(TDateTime datum) { setDate(datum.isNull() ? kPrazdne : datum.toDate()); }
