// The period box of the reports chosen by billing months or by dates.
#include "reports/obdobi_sestav.h"

#include "reports/ramec_sestav.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

namespace hx::sestavy {

namespace {
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

namespace {
QDateEdit *datum(QGroupBox *gb, const char *nazev) {
  auto *d = pojmenuj(new QDateEdit(gb), nazev);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  return d;
}

// The numbers depend on how many kinds the box has. With the issue date they are 0 for months, 1
// for issue and 2 for the other date; without it the date kind is 1.
qint32 zvolenyDruh(const TObdobiMesicu &o) {
  if (o.RB_Obdobi->isChecked())
    return 0;
  if (o.RB_DatumVystaveni && o.RB_DatumVystaveni->isChecked())
    return 1;
  return o.RB_DatumVystaveni ? 2 : 1;
}

// Type 1 means the issue date only in a box that has that button, so the type must not be tested
// alone.
bool jeVystaveni(const TObdobiMesicu &o, qint32 typ) { return o.RB_DatumVystaveni && typ == 1; }
} // namespace

TObdobiMesicu BoxObdobiMesicu(QWidget *rodic, const QString &titulek, const QString &textDatum,
                              const QString &textVystaveni) {
  TObdobiMesicu o;
  o.GB_Obdobi = pojmenuj(new QGroupBox(titulek, rodic), "GB_Obdobi");
  // Makes the box itself a tab stop; TDialogStatistiky::poGenerovani puts the focus on it.
  o.GB_Obdobi->setFocusPolicy(Qt::TabFocus);
  QGroupBox *gb = o.GB_Obdobi;
  auto *g = new QGridLayout(gb);
  o.RB_Obdobi = pojmenuj(new QRadioButton(QStringLiteral("Výběr dle účtovacího období"), gb), "RB_Obdobi");
  if (!textVystaveni.isEmpty())
    o.RB_DatumVystaveni = pojmenuj(new QRadioButton(textVystaveni, gb), "RB_DatumVystaveni");
  o.RB_Datum = pojmenuj(new QRadioButton(textDatum, gb), "RB_Datum");
  o.E_Rok = pojmenuj(new QSpinBox(gb), "E_Rok");
  // A spin box holds 0 to 99 by default and clamps what it is given, so the range must be set
  // before a year is shown.
  o.E_Rok->setRange(1900, 9999);
  o.E_MesicOd = pojmenuj(new QSpinBox(gb), "E_MesicOd");
  o.E_MesicDo = pojmenuj(new QSpinBox(gb), "E_MesicDo");
  for (QSpinBox *m : {o.E_MesicOd, o.E_MesicDo})
    m->setRange(1, 12);
  if (o.RB_DatumVystaveni) {
    o.E_DatumVystaveniOd = datum(gb, "E_DatumVystaveniOd");
    o.E_DatumVystaveniDo = datum(gb, "E_DatumVystaveniDo");
  }
  o.E_DatumOd = datum(gb, "E_DatumOd");
  o.E_DatumDo = datum(gb, "E_DatumDo");
  g->addWidget(o.RB_Obdobi, 0, 0, 1, 6);
  g->addWidget(new QLabel(QStringLiteral("Rok:"), gb), 1, 0);
  g->addWidget(o.E_Rok, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Měsíc od:"), gb), 1, 2);
  g->addWidget(o.E_MesicOd, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("do:"), gb), 1, 4);
  g->addWidget(o.E_MesicDo, 1, 5);
  int r = 2;
  // Each range takes two grid rows, the button and its dates, and moves r past them: the first
  // uses rows 2 and 3, a second one rows 4 and 5.
  auto rozsah = [&](QRadioButton *rb, QDateEdit *od, QDateEdit *do_) {
    g->addWidget(rb, r++, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Datum od:"), gb), r, 0);
    g->addWidget(od, r, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("do:"), gb), r, 3);
    g->addWidget(do_, r++, 4, 1, 2);
  };
  if (o.RB_DatumVystaveni)
    rozsah(o.RB_DatumVystaveni, o.E_DatumVystaveniOd, o.E_DatumVystaveniDo);
  rozsah(o.RB_Datum, o.E_DatumOd, o.E_DatumDo);
  // The lambda copies the structure of pointers because the local one ends with this function.
  // With gb as the context, the connection ends together with the box that owns the controls.
  QObject::connect(o.RB_Obdobi, &QRadioButton::toggled, gb, [o] { NastavObdobiMesicu(o); });
  // With three kinds, leaving one date kind for the other does not toggle the months.
  if (o.RB_DatumVystaveni)
    for (QRadioButton *rb : {o.RB_DatumVystaveni, o.RB_Datum})
      QObject::connect(rb, &QRadioButton::toggled, gb, [o] { NastavObdobiMesicu(o); });
  return o;
}

void NastavObdobiMesicu(const TObdobiMesicu &o) {
  const bool mesice = o.RB_Obdobi->isChecked();
  o.E_Rok->setEnabled(mesice);
  o.E_MesicOd->setEnabled(mesice);
  o.E_MesicDo->setEnabled(mesice);
  // With two kinds the dates are simply the opposite of the months; with three, their own button
  // has to be asked, since the issue date may be the one chosen.
  const bool data = o.RB_DatumVystaveni ? o.RB_Datum->isChecked() : !mesice;
  o.E_DatumOd->setEnabled(data);
  o.E_DatumDo->setEnabled(data);
  if (o.RB_DatumVystaveni) {
    const bool vystaveni = o.RB_DatumVystaveni->isChecked();
    o.E_DatumVystaveniOd->setEnabled(vystaveni);
    o.E_DatumVystaveniDo->setEnabled(vystaveni);
  }
}

// The fields of p lead to the caller's conditions, so they are written although p itself is const.
// The year and both months are derived from the first day, which must therefore be filled first.
template <class Rok> void VychoziObdobiMesicu(const TPoleObdobi<Rok> &p) {
  DnyAktualnihoObdobi(p.datumOd, p.datumDo);
  p.rok = Rok(p.datumOd.year());
  p.mesicOd = p.mesicDo = quint8(p.datumOd.month());
}

template <class Rok> void ZobrazObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi<Rok> &p) {
  o.E_Rok->setValue(p.rok);
  o.E_MesicOd->setValue(p.mesicOd);
  o.E_MesicDo->setValue(p.mesicDo);
  o.E_DatumOd->setDate(p.datumOd);
  o.E_DatumDo->setDate(p.datumDo);
  if (o.RB_DatumVystaveni) {
    // Both pairs of dates start from the same stored period, so changing the date kind does not
    // begin with unrelated days.
    o.E_DatumVystaveniOd->setDate(p.datumOd);
    o.E_DatumVystaveniDo->setDate(p.datumDo);
  }
  // A nonzero type that is not the issue date selects the plain date, so type 1 without an issue
  // button and type 2 with one both end there.
  QRadioButton *druh = p.typ == 0 ? o.RB_Obdobi : jeVystaveni(o, p.typ) ? o.RB_DatumVystaveni : o.RB_Datum;
  druh->setChecked(true);
  // Called directly because checking a button that is already checked emits no signal.
  NastavObdobiMesicu(o);
}

template <class Rok> void NactiObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi<Rok> &p, bool dataVzdy) {
  // The kind is read first, as it decides below which pair of dates is taken.
  p.typ = zvolenyDruh(o);
  p.rok = Rok(o.E_Rok->value());
  p.mesicOd = quint8(o.E_MesicOd->value());
  p.mesicDo = quint8(o.E_MesicDo->value());
  // When months are chosen and dataVzdy is false, the dates in the conditions keep their previous
  // values.
  if (dataVzdy || p.typ != 0) {
    const bool vystaveni = jeVystaveni(o, p.typ);
    p.datumOd = (vystaveni ? o.E_DatumVystaveniOd : o.E_DatumOd)->date();
    p.datumDo = (vystaveni ? o.E_DatumVystaveniDo : o.E_DatumDo)->date();
  }
}

// Expects p as NactiObdobiMesicu left it and checks only the chosen kind. On success it returns
// null and leaves zprava untouched.
template <class Rok> QWidget *ChybaObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi<Rok> &p, QString &zprava) {
  // Both months belong to one year, so a range cannot run over its end: 3 to 3 passes, 11 to 2 is
  // refused.
  if (p.typ == 0 && p.mesicDo < p.mesicOd) {
    zprava = QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!");
    return o.E_MesicDo;
  }
  if (p.typ != 0 && p.datumOd > p.datumDo) {
    zprava = QStringLiteral("Datum do musí být větší nebo roven datumu od!");
    return jeVystaveni(o, p.typ) ? o.E_DatumVystaveniDo : o.E_DatumDo;
  }
  return nullptr;
}

// The reports keep their year as the system's records type it: a Word in most, a SmallInt in some.
#define HX_OBDOBI_PRO(Rok)                                                                                             \
  template void VychoziObdobiMesicu<Rok>(const TPoleObdobi<Rok> &);                                                  \
  template void ZobrazObdobiMesicu<Rok>(const TObdobiMesicu &, const TPoleObdobi<Rok> &);                            \
  template void NactiObdobiMesicu<Rok>(const TObdobiMesicu &, const TPoleObdobi<Rok> &, bool);                       \
  template QWidget *ChybaObdobiMesicu<Rok>(const TObdobiMesicu &, const TPoleObdobi<Rok> &, QString &);
// The templates are defined in this source file, so a report with another year type needs its own
// line here or it will not link.
HX_OBDOBI_PRO(quint16)
HX_OBDOBI_PRO(qint16)
#undef HX_OBDOBI_PRO

} // namespace hx::sestavy
