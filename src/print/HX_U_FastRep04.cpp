// The signature window and its two controls.
#include "print/HX_U_FastRep04.h"

#include "core/data/parametry_formularu.h"
#include "ui/infra/HX_U_FCE_Formulare.h"

#include <QtCore/QBuffer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Lets the user draw a signature with the pointer and hands it back as BMP bytes.
// ZachytMalovanyPodpis sizes the drawing area, runs the window modally and encodes the picture
// that the Ok button took from the area. The width picker reports a new pen width through
// priZmene, and the window passes it on for the strokes that follow. That width is read from the
// stored parameters when the window is built and written back when it is destroyed.
HX_FORMULAR(THX_F_FastRep04, HX_F_FastRep04)

namespace hx::tisk {

TSignCapture::TSignCapture(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SignCapture"));
  setAttribute(Qt::WA_StaticContents);
  setCursor(Qt::CrossCursor);
  m_vymazat = new QPushButton(QStringLiteral("×"), this);
  m_vymazat->setObjectName(QStringLiteral("B_Vymazat"));
  m_vymazat->setToolTip(QStringLiteral("Vymazat podpis"));
  m_vymazat->setFixedSize(18, 18);
  m_vymazat->move(1, 1);
  connect(m_vymazat, &QPushButton::clicked, this, &TSignCapture::Vymaz);
}

void TSignCapture::Vymaz() {
  m_tahy.clear();
  update();
}

// Redraws the strokes from m_tahy, each with the width it was started with. The hint text and the
// clear button are not drawn here, so the picture taken by Ok holds the strokes alone.
QImage TSignCapture::Obrazek() const {
  QImage img(size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (const auto &t : m_tahy) {
    p.setPen(QPen(Qt::black, t.second, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t.first);
  }
  return img;
}

void TSignCapture::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, Obrazek());
  if (m_tahy.isEmpty()) {
    p.setPen(Qt::gray);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Zde podepište"));
  }
}

void TSignCapture::mousePressEvent(QMouseEvent *e) {
  QPainterPath cesta(e->position());
  // A press without a move must still leave a mark: the tiny segment gives the path a length, and
  // the round cap makes it a dot as wide as the pen.
  cesta.lineTo(e->position() + QPointF(0.01, 0.01));
  m_tahy.append({cesta, SilaPera});
  update();
}

void TSignCapture::mouseMoveEvent(QMouseEvent *e) {
  // last() needs a stroke to extend, and the list is empty before the first press and after Vymaz.
  if (!(e->buttons() & Qt::LeftButton) || m_tahy.isEmpty())
    return;
  m_tahy.last().first.lineTo(e->position());
  update();
}

void TSignCapture::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  m_vymazat->move(1, 1);
}

TSilaTuzky::TSilaTuzky(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PB_SilaTuzky"));
  setFixedSize(100, 75);
  setToolTip(QStringLiteral("Síla tužky"));
}

void TSilaTuzky::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  for (int i = 1; i <= 7; ++i) {
    p.setPen(QPen(i == Sila ? Qt::blue : Qt::black, i, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(5, i * 10, width() - 5, i * 10);
  }
}

void TSilaTuzky::mousePressEvent(QMouseEvent *e) {
  // The line of width i lies at y = i * 10, and adding 5 picks the nearest one: y = 24 gives 29 /
  // 10 = 2, y = 25 gives 30 / 10 = 3. With y below 5 the result is 0 and the press changes
  // nothing.
  const int sila = (int(e->position().y()) + 5) / 10;
  if (sila < 1 || sila > 7)
    return;
  Sila = sila;
  if (priZmene)
    priZmene(sila);
  update();
}

} // namespace hx::tisk

THX_F_FastRep04::THX_F_FastRep04(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_FastRep04"));
  setFormCaption(QStringLiteral("Podpis"));
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *hlavni = new QHBoxLayout(this);
  auto *levy = new QVBoxLayout;
  SignCapture = new hx::tisk::TSignCapture(this);
  levy->addWidget(SignCapture, 0, Qt::AlignCenter);
  auto *tlacitka = new QHBoxLayout;
  B_Ok = new QPushButton(QStringLiteral("Ok"), this);
  B_Ok->setObjectName(QStringLiteral("B_Ok"));
  B_Ok->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = B_Zavrit;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Ok);
  tlacitka->addWidget(B_Zavrit);
  tlacitka->addStretch();
  levy->addLayout(tlacitka);
  hlavni->addLayout(levy);
  PB_SilaTuzky = new hx::tisk::TSilaTuzky(this);
  hlavni->addWidget(PB_SilaTuzky, 0, Qt::AlignCenter);
  hlavni->setContentsMargins(10, 10, 10, 10);

  TRec_Params p{objectName(), QStringLiteral("silaTuzky"), {}};
  bool ok = false;
  const int sila = NactiParametr(p) ? p.paramValue.toInt(&ok) : 0;
  // A missing, non-numeric or out-of-range parameter gives 3, so the picker has a line to show in
  // blue.
  silaTuzky = ok && sila >= 1 && sila <= 7 ? sila : 3;
  SignCapture->SilaPera = silaTuzky;
  PB_SilaTuzky->Sila = silaTuzky;
  PB_SilaTuzky->priZmene = [this](int s) {
    silaTuzky = s;
    SignCapture->SilaPera = s;
  };
  connect(B_Ok, &QPushButton::clicked, this, [this] {
    ZachycenyPodpisBitmap = SignCapture->Obrazek();
    VysledekZachyceniPodpisu = true;
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

THX_F_FastRep04::~THX_F_FastRep04() {
  // Stored however the window was closed, under the same object name and key the constructor
  // reads.
  UlozParametr({objectName(), QStringLiteral("silaTuzky"), QString::number(silaTuzky)});
}

bool THX_F_FastRep04::ZachytMalovanyPodpis(int Sirka, int Vyska, QByteArray &ZachycenyPodpisStream) {
  // Only the Ok handler sets this flag, so closing in another way returns false and leaves the
  // stream empty.
  VysledekZachyceniPodpisu = false;
  podpisSirka = Sirka;
  podpisVyska = Vyska;
  ZachycenyPodpisStream.clear();
  // At least one pixel each way, because an image of zero size could not be painted or saved.
  SignCapture->setFixedSize(std::max(1, Sirka), std::max(1, Vyska));
  adjustSize();
  ShowModal();
  if (VysledekZachyceniPodpisu) {
    QBuffer b(&ZachycenyPodpisStream);
    b.open(QIODevice::WriteOnly);
    ZachycenyPodpisBitmap.save(&b, "BMP");
  }
  return VysledekZachyceniPodpisu;
}
