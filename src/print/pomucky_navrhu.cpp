// The template designer's drawing aids.
#include "print/pomucky_navrhu.h"

#include "print/sablona.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace hx::tisk {

// Provides the designer's aids that work without its window: aligning objects, snapping a
// position, editing the options and drawing a ruler. Alignment changes the objects through the
// pointers it is given, while snapping only returns a number. UpravVolbyNavrhu fills the same
// TVolbyNavrhu that Prichyt reads, so an accepted dialog changes later snapping. The ruler knows
// just its scale and hands a clicked position to its klik callback.
void ZarovnejObjekty(const QList<TObjekt *> &objekty, TZarovnaniObjektu jak) {
  if (objekty.size() < 2)
    return;
  const TObjekt &vzor = *objekty.first();
  for (int i = 1; i < objekty.size(); ++i) {
    TObjekt &o = *objekty[i];
    // The first object is the model and is never written. With the model at x = 10, 40 wide, an
    // object 20 wide goes to 20 when centred and to 30 when aligned right.
    switch (jak) {
    case TZarovnaniObjektu::Vlevo: o.x = vzor.x; break;
    case TZarovnaniObjektu::NaStredVodorovne: o.x = vzor.x + (vzor.sirka - o.sirka) / 2; break;
    case TZarovnaniObjektu::Vpravo: o.x = vzor.x + vzor.sirka - o.sirka; break;
    case TZarovnaniObjektu::Nahoru: o.y = vzor.y; break;
    case TZarovnaniObjektu::NaStredSvisle: o.y = vzor.y + (vzor.vyska - o.vyska) / 2; break;
    case TZarovnaniObjektu::Dolu: o.y = vzor.y + vzor.vyska - o.vyska; break;
    case TZarovnaniObjektu::StejnaSirka: o.sirka = vzor.sirka; break;
    case TZarovnaniObjektu::StejnaVyska: o.vyska = vzor.vyska; break;
    }
    // An object never leaves its band to the left or above.
    o.x = std::max(0.0, o.x);
    // The limit wins over the alignment: a 30 wide object aligned right to a model at 5, 10 wide,
    // would get -15 and is put at 0.
    o.y = std::max(0.0, o.y);
  }
}

double Prichyt(double mm, const QList<double> &voditka, const TVolbyNavrhu &volby) {
  // Starting beyond the reach makes the test below fail when there are no guides, so the 0 in
  // nejblizsi is never returned by mistake. Of two equally near guides the earlier in the list
  // wins.
  double nejblizsi = 0, vzdalenost = volby.dosahVoditka + 1;
  for (const double v : voditka)
    if (std::abs(v - mm) < vzdalenost) {
      vzdalenost = std::abs(v - mm);
      nejblizsi = v;
    }
  // Guides take precedence over the grid. With a guide at 50, a reach of 1.5 and a step of 0.5,
  // 48.7 lands on 50, while 48.4 is too far and goes to the grid at 48.5.
  if (vzdalenost <= volby.dosahVoditka)
    return nejblizsi;
  // The test of the step also guards the division against zero.
  if (volby.prichytitKMrizce && volby.mrizka > 0)
    return std::round(mm / volby.mrizka) * volby.mrizka;
  return mm;
}

bool UpravVolbyNavrhu(QWidget *rodic, TVolbyNavrhu &volby) {
  QDialog d(rodic);
  d.setObjectName(QStringLiteral("HX_F_FastRep03_Volby"));
  d.setWindowTitle(QStringLiteral("Volby návrháře"));
  auto *f = new QFormLayout(&d);
  auto *mrizka = new QDoubleSpinBox(&d);
  mrizka->setObjectName(QStringLiteral("SE_Mrizka"));
  // The lower limit keeps the step above zero, which the snapping divides by.
  mrizka->setRange(0.1, 50);
  mrizka->setDecimals(1);
  mrizka->setSingleStep(0.5);
  mrizka->setSuffix(QStringLiteral(" mm"));
  // The box holds one decimal, so a finer value is rounded on entry here and comes back rounded
  // after OK.
  mrizka->setValue(volby.mrizka);
  auto *prichytit = new QCheckBox(QStringLiteral("Přichytit k mřížce"), &d);
  prichytit->setObjectName(QStringLiteral("CH_Prichytit"));
  prichytit->setChecked(volby.prichytitKMrizce);
  auto *zobrazit = new QCheckBox(QStringLiteral("Zobrazit mřížku"), &d);
  zobrazit->setObjectName(QStringLiteral("CH_ZobrazitMrizku"));
  zobrazit->setChecked(volby.zobrazitMrizku);
  auto *dosah = new QDoubleSpinBox(&d);
  dosah->setObjectName(QStringLiteral("SE_DosahVoditka"));
  dosah->setRange(0, 10);
  dosah->setDecimals(1);
  dosah->setSuffix(QStringLiteral(" mm"));
  dosah->setValue(volby.dosahVoditka);
  f->addRow(QStringLiteral("Krok mřížky:"), mrizka);
  f->addRow(QString(), prichytit);
  f->addRow(QString(), zobrazit);
  f->addRow(QStringLiteral("Přichycení k vodítku:"), dosah);
  auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  b->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("B_OK"));
  b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
  QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  f->addRow(b);
  // The options are written only after OK; cancelling leaves the caller's values untouched.
  if (d.exec() != QDialog::Accepted)
    return false;
  volby.mrizka = mrizka->value();
  volby.prichytitKMrizce = prichytit->isChecked();
  volby.zobrazitMrizku = zobrazit->isChecked();
  volby.dosahVoditka = dosah->value();
  return true;
}

TPravitkoNavrhu::TPravitkoNavrhu(Qt::Orientation smer, double pxNaMm, QWidget *rodic)
    : QWidget(rodic), m_smer(smer), m_pxNaMm(pxNaMm) {
  setObjectName(smer == Qt::Horizontal ? QStringLiteral("PR_Vodorovne") : QStringLiteral("PR_Svisle"));
  // Only the thickness is fixed; the length is left to the layout.
  if (smer == Qt::Horizontal)
    setFixedHeight(18);
  else
    setFixedWidth(22);
}

QSize TPravitkoNavrhu::sizeHint() const { return m_smer == Qt::Horizontal ? QSize(100, 18) : QSize(22, 100); }

void TPravitkoNavrhu::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xf8, 0xf8, 0xe8));
  p.setPen(Qt::darkGray);
  QFont f = font();
  f.setPixelSize(9);
  p.setFont(f);
  const int delka = m_smer == Qt::Horizontal ? width() : height();
  const int hloubka = m_smer == Qt::Horizontal ? height() : width();
  for (int mm = 0; mm * m_pxNaMm < delka; ++mm) {
    // Each mark is computed from its own mm value, so rounding errors do not add up along the
    // ruler when the scale is not a whole number.
    const int px = int(std::lround(mm * m_pxNaMm));
    // On the horizontal ruler, 18 px deep, the marks are 9 px at each 10 mm, 6 px at the fives and
    // 3 px elsewhere.
    const int carka = mm % 10 == 0 ? hloubka / 2 : (mm % 5 == 0 ? hloubka / 3 : hloubka / 6);
    if (m_smer == Qt::Horizontal)
      p.drawLine(px, hloubka - carka, px, hloubka);
    else
      p.drawLine(hloubka - carka, px, hloubka, px);
    // Labels count centimetres, so the mark at 30 mm reads 3; zero gets no label.
    if (mm % 10 == 0 && mm > 0) {
      const QString t = QString::number(mm / 10);
      if (m_smer == Qt::Horizontal)
        p.drawText(px + 2, 10, t);
      else
        p.drawText(2, px + 10, t);
    }
  }
}

void TPravitkoNavrhu::mousePressEvent(QMouseEvent *e) {
  // Calling an empty std::function would throw, so a ruler without a callback ignores clicks.
  if (!klik)
    return;
  const double px = m_smer == Qt::Horizontal ? e->position().x() : e->position().y();
  // Rounds to half a mm: at 3 px per mm, pixel 100 is 33.33 mm and is reported as 33.5.
  klik(std::round(px / m_pxNaMm * 2) / 2);
}

} // namespace hx::tisk
