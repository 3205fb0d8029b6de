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

TObdobiMesicu BoxObdobiMesicu(QWidget *rodic, const QString &titulek, const QString &textDatum) {
  TObdobiMesicu o;
  o.GB_Obdobi = pojmenuj(new QGroupBox(titulek, rodic), "GB_Obdobi");
  o.GB_Obdobi->setFocusPolicy(Qt::TabFocus);
  QGroupBox *gb = o.GB_Obdobi;
  auto *g = new QGridLayout(gb);
  o.RB_Obdobi = pojmenuj(new QRadioButton(QStringLiteral("Výběr dle účtovacího období"), gb), "RB_Obdobi");
  o.RB_Datum = pojmenuj(new QRadioButton(textDatum, gb), "RB_Datum");
  o.E_Rok = pojmenuj(new QSpinBox(gb), "E_Rok");
  o.E_Rok->setRange(1900, 9999);
  o.E_MesicOd = pojmenuj(new QSpinBox(gb), "E_MesicOd");
  o.E_MesicDo = pojmenuj(new QSpinBox(gb), "E_MesicDo");
  for (QSpinBox *m : {o.E_MesicOd, o.E_MesicDo})
    m->setRange(1, 12);
  o.E_DatumOd = pojmenuj(new QDateEdit(gb), "E_DatumOd");
  o.E_DatumDo = pojmenuj(new QDateEdit(gb), "E_DatumDo");
  for (QDateEdit *d : {o.E_DatumOd, o.E_DatumDo}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  }
  g->addWidget(o.RB_Obdobi, 0, 0, 1, 6);
  g->addWidget(new QLabel(QStringLiteral("Rok:"), gb), 1, 0);
  g->addWidget(o.E_Rok, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Měsíc od:"), gb), 1, 2);
  g->addWidget(o.E_MesicOd, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("do:"), gb), 1, 4);
  g->addWidget(o.E_MesicDo, 1, 5);
  g->addWidget(o.RB_Datum, 2, 0, 1, 6);
  g->addWidget(new QLabel(QStringLiteral("Datum od:"), gb), 3, 0);
  g->addWidget(o.E_DatumOd, 3, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("do:"), gb), 3, 3);
  g->addWidget(o.E_DatumDo, 3, 4, 1, 2);
  QObject::connect(o.RB_Obdobi, &QRadioButton::toggled, gb, [o] { NastavObdobiMesicu(o); });
  return o;
}

void NastavObdobiMesicu(const TObdobiMesicu &o) {
  const bool mesice = o.RB_Obdobi->isChecked();
  o.E_Rok->setEnabled(mesice);
  o.E_MesicOd->setEnabled(mesice);
  o.E_MesicDo->setEnabled(mesice);
  o.E_DatumOd->setEnabled(!mesice);
  o.E_DatumDo->setEnabled(!mesice);
}

void VychoziObdobiMesicu(const TPoleObdobi &p) {
  DnyAktualnihoObdobi(p.datumOd, p.datumDo);
  p.rok = quint16(p.datumOd.year());
  p.mesicOd = p.mesicDo = quint8(p.datumOd.month());
}

void ZobrazObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi &p) {
  o.E_Rok->setValue(p.rok);
  o.E_MesicOd->setValue(p.mesicOd);
  o.E_MesicDo->setValue(p.mesicDo);
  o.E_DatumOd->setDate(p.datumOd);
  o.E_DatumDo->setDate(p.datumDo);
  (p.typ == 0 ? o.RB_Obdobi : o.RB_Datum)->setChecked(true);
  NastavObdobiMesicu(o);
}

void NactiObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi &p, bool dataVzdy) {
  p.typ = o.RB_Obdobi->isChecked() ? 0 : 1;
  p.rok = quint16(o.E_Rok->value());
  p.mesicOd = quint8(o.E_MesicOd->value());
  p.mesicDo = quint8(o.E_MesicDo->value());
  if (dataVzdy || p.typ == 1) {
    p.datumOd = o.E_DatumOd->date();
    p.datumDo = o.E_DatumDo->date();
  }
}

QWidget *ChybaObdobiMesicu(const TObdobiMesicu &o, const TPoleObdobi &p, QString &zprava) {
  if (p.typ == 0 && p.mesicDo < p.mesicOd) {
    zprava = QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!");
    return o.E_MesicDo;
  }
  if (p.typ == 1 && p.datumOd > p.datumDo) {
    zprava = QStringLiteral("Datum do musí být větší nebo roven datumu od!");
    return o.E_DatumDo;
  }
  return nullptr;
}

} // namespace hx::sestavy
