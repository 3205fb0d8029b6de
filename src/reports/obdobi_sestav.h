// The period box of the reports chosen by billing months or by dates: "Výběr dle účtovacího období" with the
// year and the months, the other kind with the date range, each kind enabling its own edits.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>

class QDateEdit;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace hx::sestavy {

struct TObdobiMesicu {
  QGroupBox *GB_Obdobi = nullptr;
  QRadioButton *RB_Obdobi = nullptr;
  QRadioButton *RB_Datum = nullptr;
  QSpinBox *E_Rok = nullptr;
  QSpinBox *E_MesicOd = nullptr;
  QSpinBox *E_MesicDo = nullptr;
  QDateEdit *E_DatumOd = nullptr;
  QDateEdit *E_DatumDo = nullptr;
};

/// The period fields of a report's conditions: the kind (0 months, 1 dates), the year and months, the dates.
struct TPoleObdobi {
  qint32 &typ;
  quint16 &rok;
  quint8 &mesicOd;
  quint8 &mesicDo;
  QDate &datumOd;
  QDate &datumDo;
};
template <class N> TPoleObdobi PoleObdobi(N &n) {
  return {n.typ_vyberObdobi, n.rok, n.mesicOd, n.mesicDo, n.datumOd, n.datumDo};
}

/// Builds the box with the controls under their names; `textDatum` is the caption of the dates' kind.
TObdobiMesicu BoxObdobiMesicu(QWidget *rodic, const QString &titulek, const QString &textDatum);
/// Enables the edits of the chosen kind.
void NastavObdobiMesicu(const TObdobiMesicu &o);
/// The current accounting month as the defaults: its year and month, its first and last day.
void VychoziObdobiMesicu(const TPoleObdobi &p);
/// Shows the fields in the box, choosing their kind (which enables its edits).
void ZobrazObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi &p);
/// Reads the box; the dates only for the dates' kind unless `dataVzdy`.
void NactiObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi &p, bool dataVzdy);
/// The edit that the kind's check fails on, with its message in `zprava`; nullptr when the period is sound.
QWidget *ChybaObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi &p, QString &zprava);

} // namespace hx::sestavy
