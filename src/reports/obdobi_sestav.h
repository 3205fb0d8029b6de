// The period box of the reports chosen by billing months or by dates: "Výběr dle účtovacího období" with the
// year and the months, the other kind (or two other kinds) with a date range, each kind enabling its own edits.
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
  /// The kind of its own between the months and the dates (the receipts' issue dates); none in most boxes.
  QRadioButton *RB_DatumVystaveni = nullptr;
  QDateEdit *E_DatumVystaveniOd = nullptr;
  QDateEdit *E_DatumVystaveniDo = nullptr;
};

/// The period fields of a report's conditions: the kind (0 months, then the date kinds in the box's order: 1, or
/// 1 the issue dates and 2 the dates), the year (of the report's own type) and months, the dates.
template <class Rok> struct TPoleObdobi {
  qint32 &typ;
  Rok &rok;
  quint8 &mesicOd;
  quint8 &mesicDo;
  QDate &datumOd;
  QDate &datumDo;
};
template <class N> auto PoleObdobi(N &n) {
  return TPoleObdobi<decltype(n.rok)>{n.typ_vyberObdobi, n.rok, n.mesicOd, n.mesicDo, n.datumOd, n.datumDo};
}

/// Builds the box with the controls under their names; `textDatum` is the caption of the dates' kind, and a
/// `textVystaveni` adds the issue dates' kind before it.
TObdobiMesicu BoxObdobiMesicu(QWidget *rodic, const QString &titulek, const QString &textDatum,
                              const QString &textVystaveni = {});
/// Enables the edits of the chosen kind.
void NastavObdobiMesicu(const TObdobiMesicu &o);
/// The current accounting month as the defaults: its year and month, its first and last day.
template <class Rok> void VychoziObdobiMesicu(const TPoleObdobi<Rok> &p);
/// Shows the fields in the box (both date ranges the same), choosing their kind (which enables its edits).
template <class Rok> void ZobrazObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi<Rok> &p);
/// Reads the box; the dates (of the chosen kind) only for a dates' kind unless `dataVzdy`.
template <class Rok> void NactiObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi<Rok> &p, bool dataVzdy);
/// The edit that the kind's check fails on (the chosen range's end for dates), with its message in `zprava`; nullptr when the period is sound.
template <class Rok> QWidget *ChybaObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi<Rok> &p, QString &zprava);

} // namespace hx::sestavy
