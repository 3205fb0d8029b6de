// The designer window of print templates.
#include "print/HX_U_FastRep03.h"

#include "print/HX_U_FastRep.h"
#include "print/HX_U_FastRep02.h"
#include "print/katalog_sablon.h"
#include "print/nahled_sestavy.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

HX_FORMULAR(THX_F_FastRep03, HX_F_FastRep03)

using namespace hx::tisk;

namespace {

constexpr double kPxNaMm = 3.0;
constexpr double kHlavickaPasu = 5; // mm of the band's caption strip above it

/// One editable property: its name, its value as text, and how a typed text sets it.
struct Vlastnost {
  QString nazev;
  std::function<QString(const TSablona &)> cti;
  std::function<void(TSablona &, const QString &)> pis;
};

QString cislo(double d) { return QString::number(d, 'g', 10); }
double naCislo(const QString &s, double puvodni) {
  bool ok = false;
  const double d = QString(s).replace(u',', u'.').toDouble(&ok);
  return ok ? d : puvodni;
}
bool naBool(const QString &s) { return s == u"1" || s.compare(u"ano", Qt::CaseInsensitive) == 0 || s.compare(u"true", Qt::CaseInsensitive) == 0; }
QString zBool(bool b) { return b ? QStringLiteral("ano") : QStringLiteral("ne"); }

} // namespace

namespace hx::tisk {

/// The page as designed: bands stacked under their captions, objects drawn with their raw content.
class PlatnoNavrhu : public QWidget {
public:
  explicit PlatnoNavrhu(THX_F_FastRep03 *navrhar) : QWidget(navrhar), m_n(navrhar) {
    setObjectName(QStringLiteral("Platno"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
  }
  void obnov() {
    const TStranka *s = stranka();
    double vyska = s ? s->horni : 0;
    if (s)
      for (const TPas &p : s->pasy)
        vyska += kHlavickaPasu + p.vyska;
    setFixedSize(int(((s ? s->sirka : 210) + 2) * kPxNaMm), int((vyska + 20) * kPxNaMm));
    update();
  }
  /// The top of a band's content in mm from the page's top.
  double vrchPasu(int i) const {
    const TStranka *s = stranka();
    double y = s->horni;
    for (int j = 0; j <= i && j < s->pasy.size(); ++j) {
      y += kHlavickaPasu;
      if (j < i)
        y += s->pasy[j].vyska;
    }
    return y;
  }

protected:
  const TStranka *stranka() const {
    const TSablona &t = m_n->Navrh;
    return m_n->VybranaStrana < t.stranky.size() ? &t.stranky[m_n->VybranaStrana] : nullptr;
  }
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xf0, 0xf0, 0xf0));
    const TStranka *s = stranka();
    if (!s)
      return;
    p.scale(kPxNaMm, kPxNaMm);
    p.fillRect(QRectF(0, 0, s->sirka, height() / kPxNaMm), Qt::white);
    p.setPen(QPen(Qt::lightGray, 0));
    p.drawLine(QPointF(s->levy, 0), QPointF(s->levy, height() / kPxNaMm));
    p.drawLine(QPointF(s->sirka - s->pravy, 0), QPointF(s->sirka - s->pravy, height() / kPxNaMm));
    QFont f(QStringLiteral("Arial"));
    for (int i = 0; i < s->pasy.size(); ++i) {
      const TPas &pas = s->pasy[i];
      const double y = vrchPasu(i);
      const QRectF hlavicka(0, y - kHlavickaPasu, s->sirka, kHlavickaPasu);
      p.fillRect(hlavicka, i == m_n->VybranyPas && m_n->VybranyObjekt < 0 ? QColor(0xff, 0xe0, 0x90) : QColor(0xdd, 0xe4, 0xee));
      f.setPixelSize(3);
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(hlavicka.adjusted(1, 0, 0, 0), Qt::AlignVCenter,
                 nazevTypuPasu(pas.typ) + (pas.nazev.isEmpty() ? QString() : QStringLiteral(": ") + pas.nazev) +
                     (pas.dataset.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(pas.dataset)));
      p.setPen(QPen(Qt::gray, 0, Qt::DashLine));
      p.drawRect(QRectF(s->levy, y, s->sirka - s->levy - s->pravy, pas.vyska));
      for (int j = 0; j < pas.objekty.size(); ++j) {
        const TObjekt &o = pas.objekty[j];
        const QRectF r(s->levy + o.x, y + o.y, o.sirka, o.vyska);
        const bool vybrany = m_n->JeVybrany(i, j);
        p.setPen(QPen(vybrany ? Qt::blue : QColor(0xa0, 0xa0, 0xa0), vybrany ? 0.4 : 0));
        switch (o.typ) {
        case TypObjektu::Cara:
          p.setPen(QPen(vybrany ? Qt::blue : Qt::black, std::max(0.2, o.tloustka)));
          p.drawLine(r.topLeft(), r.bottomRight());
          break;
        case TypObjektu::Tvar:
          p.setBrush(o.vyplnit ? QBrush(o.barva) : Qt::NoBrush);
          if (o.tvar == u"elipsa")
            p.drawEllipse(r);
          else
            p.drawRect(r);
          p.setBrush(Qt::NoBrush);
          break;
        case TypObjektu::Obrazek: {
          QImage img;
          if (img.loadFromData(o.obrazek))
            p.drawImage(r, img);
          p.drawRect(r);
          if (img.isNull())
            p.drawText(r, Qt::AlignCenter, o.obsah.isEmpty() ? QStringLiteral("obrázek") : o.obsah);
          break;
        }
        default: {
          p.drawRect(r);
          QFont fo(o.pismo);
          fo.setPixelSize(std::max(1, int(std::lround(o.velikost * 25.4 / 72.0))));
          fo.setBold(o.tucne);
          fo.setItalic(o.kurziva);
          p.setFont(fo);
          p.setPen(o.barva);
          const QString t = o.typ == TypObjektu::CarovyKod ? QStringLiteral("▮▯▮ %1").arg(o.obsah) : o.obsah;
          p.drawText(r.adjusted(0.5, 0, -0.5, 0), int(o.zarovnani) | Qt::TextWordWrap, t);
        }
        }
      }
    }
    kresliPomucky(p, *s);
  }
  /// Grid, guides and the selected object's edges over the page.
  void kresliPomucky(QPainter &p, const TStranka &s) {
    const double vyska = height() / kPxNaMm;
    const TVolbyNavrhu &v = m_n->Volby;
    if (v.zobrazitMrizku && v.mrizka >= 0.5) {
      p.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 0));
      for (double x = 0; x <= s.sirka; x += v.mrizka * std::ceil(2.0 / v.mrizka))
        for (double y = 0; y <= vyska; y += v.mrizka * std::ceil(2.0 / v.mrizka))
          p.drawPoint(QPointF(x, y));
    }
    if (m_n->Act_Voditka && m_n->Act_Voditka->isChecked()) {
      p.setPen(QPen(QColor(0x00, 0x99, 0x99), 0));
      for (const double x : std::as_const(m_n->SvislaVoditka))
        p.drawLine(QPointF(x, 0), QPointF(x, vyska));
      for (const double y : std::as_const(m_n->VodorovnaVoditka))
        p.drawLine(QPointF(0, y), QPointF(s.sirka, y));
    }
    if (m_n->Act_AutoVoditka && m_n->Act_AutoVoditka->isChecked() && m_n->VybranyObjekt >= 0) {
      const TObjekt &o = s.pasy[m_n->VybranyPas].objekty[m_n->VybranyObjekt];
      const QRectF r(s.levy + o.x, vrchPasu(m_n->VybranyPas) + o.y, o.sirka, o.vyska);
      p.setPen(QPen(QColor(0x33, 0x99, 0xff), 0, Qt::DotLine));
      for (const double x : {r.left(), r.right()})
        p.drawLine(QPointF(x, 0), QPointF(x, vyska));
      for (const double y : {r.top(), r.bottom()})
        p.drawLine(QPointF(0, y), QPointF(s.sirka, y));
    }
  }
  void mousePressEvent(QMouseEvent *e) override {
    setFocus();
    const TStranka *s = stranka();
    if (!s)
      return;
    const QPointF mm = e->position() / kPxNaMm;
    for (int i = 0; i < s->pasy.size(); ++i) {
      const double y = vrchPasu(i);
      if (mm.y() >= y - kHlavickaPasu && mm.y() < y) {
        m_n->Vyber(m_n->VybranaStrana, i, -1);
        return;
      }
      if (mm.y() < y || mm.y() >= y + s->pasy[i].vyska)
        continue;
      for (int j = int(s->pasy[i].objekty.size()) - 1; j >= 0; --j) {
        const TObjekt &o = s->pasy[i].objekty[j];
        if (QRectF(s->levy + o.x - 0.5, y + o.y - 0.5, o.sirka + 1, o.vyska + 1).contains(mm)) {
          m_n->Vyber(m_n->VybranaStrana, i, j);
          m_tazeni = true;
          m_start = mm;
          return;
        }
      }
      m_n->Vyber(m_n->VybranaStrana, i, -1);
      return;
    }
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (!m_tazeni)
      return;
    m_tazeni = false;
    const QPointF d = e->position() / kPxNaMm - m_start;
    const TStranka *s = stranka();
    if (!s || m_n->VybranyObjekt < 0 || (std::abs(d.x()) < 0.25 && std::abs(d.y()) < 0.25))
      return; // a click selects without moving
    // The object under the mouse lands on a guide or the grid; the rest of the selection moves with it.
    const TObjekt &o = s->pasy[m_n->VybranyPas].objekty[m_n->VybranyObjekt];
    const double x = s->levy + o.x, y = vrchPasu(m_n->VybranyPas) + o.y;
    const double dx = m_n->PrichytX(x + d.x()) - x, dy = m_n->PrichytY(y + d.y()) - y;
    if (std::abs(dx) < 1e-9 && std::abs(dy) < 1e-9)
      return;
    posun(dx, dy);
  }
  /// Moves every selected object, the members of its group with it.
  void posun(double dx, double dy) {
    const int s = m_n->VybranaStrana;
    const QList<QPair<int, int>> vybrane = m_n->Vybrane;
    if (vybrane.isEmpty())
      return;
    m_n->Zmena([=](TSablona &t) {
      for (const auto &[pa, o] : vybrane) {
        TObjekt &ob = t.stranky[s].pasy[pa].objekty[o];
        ob.x = std::max(0.0, ob.x + dx);
        ob.y = std::max(0.0, ob.y + dy);
      }
    });
  }
  void keyPressEvent(QKeyEvent *e) override {
    double dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left: dx = -0.5; break;
    case Qt::Key_Right: dx = 0.5; break;
    case Qt::Key_Up: dy = -0.5; break;
    case Qt::Key_Down: dy = 0.5; break;
    case Qt::Key_Delete: m_n->Smaz(); return;
    default: QWidget::keyPressEvent(e); return;
    }
    posun(dx, dy);
  }

private:
  THX_F_FastRep03 *m_n;
  bool m_tazeni = false;
  QPointF m_start;
};

} // namespace hx::tisk

namespace {

/// A value still in the property editor belongs to the design before it is saved or left.
void dokonciUpravuVlastnosti(QTableWidget *t) {
  if (t->indexWidget(t->currentIndex()))
    t->setCurrentIndex(QModelIndex()); // leaving the cell commits its editor
}

QList<Vlastnost> vlastnosti(const THX_F_FastRep03 &n) {
  const int s = n.VybranaStrana, pa = n.VybranyPas, ob = n.VybranyObjekt;
  QList<Vlastnost> v;
  const auto text = [&v](const QString &nazev, std::function<QString &(TSablona &)> pole) {
    v << Vlastnost{nazev, [pole](const TSablona &t) { return pole(const_cast<TSablona &>(t)); },
                   [pole](TSablona &t, const QString &x) { pole(t) = x; }};
  };
  const auto mm = [&v](const QString &nazev, std::function<double &(TSablona &)> pole) {
    v << Vlastnost{nazev, [pole](const TSablona &t) { return cislo(pole(const_cast<TSablona &>(t))); },
                   [pole](TSablona &t, const QString &x) { pole(t) = naCislo(x, pole(t)); }};
  };
  const auto ano = [&v](const QString &nazev, std::function<bool &(TSablona &)> pole) {
    v << Vlastnost{nazev, [pole](const TSablona &t) { return zBool(pole(const_cast<TSablona &>(t))); },
                   [pole](TSablona &t, const QString &x) { pole(t) = naBool(x); }};
  };
  if (pa < 0) {
    text(QStringLiteral("Název šablony"), [](TSablona &t) -> QString & { return t.nazev; });
    text(QStringLiteral("Před přípravou"), [](TSablona &t) -> QString & { return t.predPripravou; });
    text(QStringLiteral("Po přípravě"), [](TSablona &t) -> QString & { return t.poPripraveni; });
    if (s < n.Navrh.stranky.size()) {
      mm(QStringLiteral("Šířka stránky (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].sirka; });
      mm(QStringLiteral("Výška stránky (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].vyska; });
      mm(QStringLiteral("Levý okraj (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].levy; });
      mm(QStringLiteral("Horní okraj (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].horni; });
      mm(QStringLiteral("Pravý okraj (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].pravy; });
      mm(QStringLiteral("Dolní okraj (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].dolni; });
      ano(QStringLiteral("Oboustranný tisk"), [s](TSablona &t) -> bool & { return t.stranky[s].duplex; });
      text(QStringLiteral("Začátek tisku (mm)"), [s](TSablona &t) -> QString & { return t.stranky[s].pocatek; });
    }
    return v;
  }
  if (ob < 0) {
    text(QStringLiteral("Název"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].nazev; });
    mm(QStringLiteral("Výška (mm)"), [s, pa](TSablona &t) -> double & { return t.stranky[s].pasy[pa].vyska; });
    text(QStringLiteral("Dataset"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].dataset; });
    text(QStringLiteral("Vazba na nadřízený"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].vazba; });
    text(QStringLiteral("Podmínka skupiny"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].podminka; });
    text(QStringLiteral("Viditelnost"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].viditelnost; });
    ano(QStringLiteral("Roztahovat"), [s, pa](TSablona &t) -> bool & { return t.stranky[s].pasy[pa].roztahovat; });
    ano(QStringLiteral("Lze rozdělit"), [s, pa](TSablona &t) -> bool & { return t.stranky[s].pasy[pa].lzeRozdelit; });
    ano(QStringLiteral("Nová stránka"), [s, pa](TSablona &t) -> bool & { return t.stranky[s].pasy[pa].novaStrana; });
    ano(QStringLiteral("Na každé stránce"), [s, pa](TSablona &t) -> bool & { return t.stranky[s].pasy[pa].naKazdeStrane; });
    return v;
  }
  const auto o = [s, pa, ob](TSablona &t) -> TObjekt & { return t.stranky[s].pasy[pa].objekty[ob]; };
  text(QStringLiteral("Název"), [o](TSablona &t) -> QString & { return o(t).nazev; });
  mm(QStringLiteral("X (mm)"), [o](TSablona &t) -> double & { return o(t).x; });
  mm(QStringLiteral("Y (mm)"), [o](TSablona &t) -> double & { return o(t).y; });
  mm(QStringLiteral("Šířka (mm)"), [o](TSablona &t) -> double & { return o(t).sirka; });
  mm(QStringLiteral("Výška (mm)"), [o](TSablona &t) -> double & { return o(t).vyska; });
  text(QStringLiteral("Obsah"), [o](TSablona &t) -> QString & { return o(t).obsah; });
  text(QStringLiteral("Viditelnost"), [o](TSablona &t) -> QString & { return o(t).viditelnost; });
  text(QStringLiteral("Písmo"), [o](TSablona &t) -> QString & { return o(t).pismo; });
  mm(QStringLiteral("Velikost (b)"), [o](TSablona &t) -> double & { return o(t).velikost; });
  ano(QStringLiteral("Tučně"), [o](TSablona &t) -> bool & { return o(t).tucne; });
  ano(QStringLiteral("Kurzíva"), [o](TSablona &t) -> bool & { return o(t).kurziva; });
  ano(QStringLiteral("Roztahovat"), [o](TSablona &t) -> bool & { return o(t).roztahovat; });
  text(QStringLiteral("Rámeček (LTRB)"), [o](TSablona &t) -> QString & { return o(t).ramecek; });
  text(QStringLiteral("Tvar"), [o](TSablona &t) -> QString & { return o(t).tvar; });
  mm(QStringLiteral("Tloušťka čáry (mm)"), [o](TSablona &t) -> double & { return o(t).tloustka; });
  ano(QStringLiteral("Vyplnit"), [o](TSablona &t) -> bool & { return o(t).vyplnit; });
  text(QStringLiteral("Čárový kód"), [o](TSablona &t) -> QString & { return o(t).kod; });
  text(QStringLiteral("Styl"), [o](TSablona &t) -> QString & { return o(t).styl; });
  text(QStringLiteral("Skupina"), [o](TSablona &t) -> QString & { return o(t).skupina; });
  return v;
}

} // namespace

THX_F_FastRep03::THX_F_FastRep03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_FastRep03"));
  setFormCaption(QStringLiteral("Tisková šablona"));
  EnterAsTab = false;
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  lay->setMenuBar(MainMenu);

  QMenu *sablona = MainMenu->addMenu(QStringLiteral("Šablona"));
  Act_NovaSablona = sablona->addAction(QStringLiteral("Nová šablona"));
  Act_NovaSablona->setObjectName(QStringLiteral("Act_NovaSablona"));
  Act_NovaSablona->setEnabled(false); // the host's restriction: no new report
  QAction *novaStrana = sablona->addAction(QStringLiteral("Nová stránka"), this, [this] {
    Zmena([](TSablona &t) { t.stranky << TStranka(); });
    Vyber(int(Navrh.stranky.size()) - 1, -1, -1);
  });
  novaStrana->setObjectName(QStringLiteral("Act_NovaStranka"));
  sablona->addAction(QStringLiteral("Otevřít..."), this, [this] {
    const QString soubor = QFileDialog::getOpenFileName(this, QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                        QStringLiteral("Tiskové šablony HX (*.hxs);;Všechny soubory (*.*)"));
    if (soubor.isEmpty())
      return;
    QFile f(soubor);
    try {
      if (!f.open(QIODevice::ReadOnly))
        throw ChybaSablony(QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(soubor, f.errorString()));
      TSablona t = nactiSablonu(f.readAll());
      if (t.stranky.isEmpty())
        t.stranky << TStranka(); // as a new design: objects need a page to go on
      Zmena([&t](TSablona &n) { n = t; });
      Vyber(0, -1, -1);
    } catch (const ChybaSablony &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Otevření tiskové šablony"), e.zprava()});
    }
  })->setObjectName(QStringLiteral("Act_Otevrit"));
  Act_Ulozit = sablona->addAction(QStringLiteral("Uložit"), this, [this] { FR_DesignerSaveReport(false); });
  Act_Ulozit->setObjectName(QStringLiteral("Act_Ulozit"));
  Act_Ulozit->setShortcut(QKeySequence::Save);
  Act_UlozitJako = sablona->addAction(QStringLiteral("Uložit jako..."), this, [this] { FR_DesignerSaveReport(true); });
  Act_UlozitJako->setObjectName(QStringLiteral("Act_UlozitJako"));
  Act_Nahled = sablona->addAction(QStringLiteral("Náhled"));
  Act_Nahled->setObjectName(QStringLiteral("Act_Nahled"));
  Act_Nahled->setEnabled(false); // the host's restriction: no preview from the designer
  sablona->addAction(QStringLiteral("Nastavení stránky..."), this, [this] { Vyber(VybranaStrana, -1, -1); });

  QMenu *uprava = MainMenu->addMenu(QStringLiteral("Úprava"));
  Act_Zpet = uprava->addAction(QStringLiteral("Zpět"), this, &THX_F_FastRep03::Zpet);
  Act_Zpet->setObjectName(QStringLiteral("Act_Zpet"));
  Act_Zpet->setShortcut(QKeySequence::Undo);
  Act_Znovu = uprava->addAction(QStringLiteral("Znovu"), this, &THX_F_FastRep03::Znovu);
  Act_Znovu->setObjectName(QStringLiteral("Act_Znovu"));
  Act_Znovu->setShortcut(QKeySequence::Redo);
  uprava->addSeparator();
  const auto kopiruj = [this] {
    if (VybranyPas < 0 || VybranyObjekt < 0)
      return false;
    m_schranka = Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty[VybranyObjekt];
    m_veSchrance = true;
    return true;
  };
  QAction *vyjmout = uprava->addAction(QStringLiteral("Vyjmout"), this, [this, kopiruj] {
    if (kopiruj())
      Smaz();
  });
  vyjmout->setShortcut(QKeySequence::Cut);
  vyjmout->setObjectName(QStringLiteral("Act_Vyjmout"));
  QAction *kopirovat = uprava->addAction(QStringLiteral("Kopírovat"), this, [kopiruj] { kopiruj(); });
  kopirovat->setShortcut(QKeySequence::Copy);
  kopirovat->setObjectName(QStringLiteral("Act_Kopirovat"));
  QAction *vlozitZeSchranky = uprava->addAction(QStringLiteral("Vložit"), this, [this] {
    if (!m_veSchrance || VybranyPas < 0)
      return;
    const int s = VybranaStrana, p = VybranyPas;
    hx::tisk::TObjekt o = m_schranka;
    o.x += 2;
    o.y += 2;
    Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty << o; });
    Vyber(s, p, int(Navrh.stranky[s].pasy[p].objekty.size()) - 1);
  });
  vlozitZeSchranky->setShortcut(QKeySequence::Paste);
  vlozitZeSchranky->setObjectName(QStringLiteral("Act_Vlozit"));
  uprava->addAction(QStringLiteral("Smazat"), this, &THX_F_FastRep03::Smaz)->setObjectName(QStringLiteral("Act_Smazat"));
  uprava->addAction(QStringLiteral("Smazat stránku"), this, [this] {
    if (Navrh.stranky.size() <= 1)
      return;
    const int s = VybranaStrana;
    Zmena([s](TSablona &t) { t.stranky.removeAt(s); });
    Vyber(0, -1, -1);
  })->setObjectName(QStringLiteral("Act_SmazatStranku"));
  const auto akce = [this](QMenu *menu, const char *nazev, const QString &text, auto &&f, QKeySequence klavesa = {}) {
    QAction *x = menu->addAction(text, this, std::forward<decltype(f)>(f));
    x->setObjectName(QLatin1String(nazev));
    if (!klavesa.isEmpty())
      x->setShortcut(klavesa);
    return x;
  };
  Act_VybratVse = akce(uprava, "Act_VybratVse", QStringLiteral("Vybrat vše"), [this] { VyberVse(); }, QKeySequence::SelectAll);
  uprava->addSeparator();
  Act_Seskupit = akce(uprava, "Act_Seskupit", QStringLiteral("Seskupit"), [this] { Seskupit(); }, QKeySequence(Qt::CTRL | Qt::Key_G));
  Act_Rozdelit = akce(uprava, "Act_Rozdelit", QStringLiteral("Zrušit seskupení"), [this] { Rozdelit(); },
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  uprava->addSeparator();
  Act_Upravit = akce(uprava, "Act_Upravit", QStringLiteral("Upravit..."), [this] {
    if (VybranyPas < 0 || VybranyObjekt < 0)
      return;
    const int s = VybranaStrana, p = VybranyPas, o = VybranyObjekt;
    QString text = Navrh.stranky[s].pasy[p].objekty[o].obsah;
    if (zadejText(QStringLiteral("Obsah objektu"), text, true))
      Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty[o].obsah = text; });
  });
  uprava->addSeparator();
  Act_Najit = akce(uprava, "Act_Najit", QStringLiteral("Najít..."), [this] {
    QString text = m_hledany;
    if (zadejText(QStringLiteral("Najít"), text, false) && !text.isEmpty())
      Najdi(text, false);
  }, QKeySequence::Find);
  Act_Nahradit = akce(uprava, "Act_Nahradit", QStringLiteral("Nahradit..."), [this] {
    QString co = m_hledany, cim;
    if (!zadejNahrazeni(co, cim) || co.isEmpty())
      return;
    const int n = Nahrad(co, cim);
    hx::ui::informace(this, QStringLiteral("Nahrazení textu"), QStringLiteral("Nahrazeno v objektech: %1").arg(n));
  }, QKeySequence::Replace);
  Act_NajitDalsi = akce(uprava, "Act_NajitDalsi", QStringLiteral("Najít další"), [this] {
    if (!m_hledany.isEmpty())
      Najdi(m_hledany, true);
  }, QKeySequence::FindNext);
  uprava->addSeparator();
  Act_DoPopredi = akce(uprava, "Act_DoPopredi", QStringLiteral("Do popředí"), [this] { DoPopredi(); });
  Act_DoPozadi = akce(uprava, "Act_DoPozadi", QStringLiteral("Do pozadí"), [this] { DoPozadi(); });

  QMenu *vlozit = MainMenu->addMenu(QStringLiteral("Vložit objekt"));
  const struct {
    const char *text;
    TypObjektu typ;
  } objekty[] = {{"Text", TypObjektu::Text},     {"Formátovaný text", TypObjektu::RichText}, {"Obrázek", TypObjektu::Obrazek},
                 {"Čára", TypObjektu::Cara},     {"Tvar", TypObjektu::Tvar},                 {"Čárový kód", TypObjektu::CarovyKod}};
  for (const auto &o : objekty) {
    const TypObjektu typ = o.typ;
    vlozit->addAction(QString::fromUtf8(o.text), this, [this, typ] { PridejObjekt(typ); });
  }
  vlozit->addSeparator();
  QMenu *pasy = vlozit->addMenu(QStringLiteral("Pás"));
  for (const TypPasu typ : {TypPasu::ReportTitle, TypPasu::PageHeader, TypPasu::PageFooter, TypPasu::MasterData, TypPasu::DetailData,
                            TypPasu::GroupHeader, TypPasu::GroupFooter, TypPasu::Child, TypPasu::ReportSummary, TypPasu::Header})
    pasy->addAction(nazevTypuPasu(typ), this, [this, typ] { PridejPas(typ); });

  QMenu *report = MainMenu->addMenu(QStringLiteral("Report"));
  // The datasets and variables the template declares, one name a line.
  const auto seznam = [this](const QString &titulek, QStringList TSablona::*pole) {
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(this, titulek, QStringLiteral("Jeden název na řádek:"),
                                                        (Navrh.*pole).join(u'\n'), &ok);
    if (!ok)
      return;
    QStringList nazvy;
    for (const QString &n : text.split(u'\n'))
      if (!n.trimmed().isEmpty())
        nazvy << n.trimmed();
    Zmena([pole, nazvy](TSablona &t) { t.*pole = nazvy; });
  };
  report->addAction(QStringLiteral("Data..."), this, [seznam] { seznam(QStringLiteral("Data šablony"), &TSablona::datasety); });
  report->addAction(QStringLiteral("Proměnné..."), this, [seznam] { seznam(QStringLiteral("Proměnné šablony"), &TSablona::promenne); });
  Act_Styly = report->addAction(QStringLiteral("Styly..."), this, [this] { Styly(); });
  Act_Styly->setObjectName(QStringLiteral("Act_Styly"));
  report->addAction(QStringLiteral("Volby..."), this, [this] { Vyber(VybranaStrana, -1, -1); });
  auto *delic = new QSplitter(this);
  auto *stromy = new QSplitter(Qt::Vertical, delic);
  TV_Struktura = new QTreeWidget(stromy);
  TV_Struktura->setObjectName(QStringLiteral("TV_Struktura"));
  TV_Struktura->setHeaderLabel(QStringLiteral("Šablona"));
  TV_Data = new QTreeWidget(stromy);
  TV_Data->setObjectName(QStringLiteral("TV_Data"));
  TV_Data->setHeaderLabel(QStringLiteral("Data"));
  connect(TV_Data, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *i) {
    if (i && i->parent())
      VlozPole(i->text(0));
  });
  PC_Navrh = new QTabWidget(delic);
  PC_Navrh->setObjectName(QStringLiteral("PC_Navrh"));
  auto *oblast = new QScrollArea(PC_Navrh);
  oblast->setWidgetResizable(true);
  // Rulers along the page's top and left edge, scrolled with it.
  auto *sPravitky = new QWidget(oblast);
  auto *mrizka = new QGridLayout(sPravitky);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setSpacing(0);
  Platno = new PlatnoNavrhu(this);
  PR_Vodorovne = new TPravitkoNavrhu(Qt::Horizontal, kPxNaMm, sPravitky);
  PR_Svisle = new TPravitkoNavrhu(Qt::Vertical, kPxNaMm, sPravitky);
  PR_Vodorovne->klik = [this](double mm) {
    SvislaVoditka << mm;
    Act_Voditka->setChecked(true);
    Platno->update();
  };
  PR_Svisle->klik = [this](double mm) {
    VodorovnaVoditka << mm;
    Act_Voditka->setChecked(true);
    Platno->update();
  };
  mrizka->addWidget(PR_Vodorovne, 0, 1);
  mrizka->addWidget(PR_Svisle, 1, 0);
  mrizka->addWidget(Platno, 1, 1);
  mrizka->setRowStretch(2, 1);
  mrizka->setColumnStretch(2, 1);
  oblast->setWidget(sPravitky);
  PC_Navrh->addTab(oblast, QStringLiteral("Návrh"));
  Nahled = new TNahledSestavy(PC_Navrh);
  Nahled->setWindowFlags(Qt::Widget);
  PC_Navrh->addTab(Nahled, QStringLiteral("Náhled"));
  connect(PC_Navrh, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 1)
      obnovNahled();
  });
  TW_Vlastnosti = new QTableWidget(0, 2, delic);
  TW_Vlastnosti->setObjectName(QStringLiteral("TW_Vlastnosti"));
  TW_Vlastnosti->setHorizontalHeaderLabels({QStringLiteral("Vlastnost"), QStringLiteral("Hodnota")});
  TW_Vlastnosti->horizontalHeader()->setStretchLastSection(true);
  TW_Vlastnosti->setColumnWidth(0, 150);
  TW_Vlastnosti->setWordWrap(false);
  TW_Vlastnosti->verticalHeader()->hide();
  delic->setStretchFactor(1, 1);
  delic->setSizes({220, 760, 340});
  vytvorPanely();
  // Two rows of bars, so that each stands whole on a small screen.
  for (const auto &rada : {std::pair{TB_Standard, TB_Text}, std::pair{TB_Ramecek, TB_Zarovnani}}) {
    auto *panely = new QHBoxLayout;
    panely->setContentsMargins(2, 0, 2, 0);
    panely->setSpacing(12);
    panely->addWidget(rada.first);
    panely->addWidget(rada.second);
    panely->addStretch(1);
    lay->addLayout(panely);
  }
  lay->addWidget(delic, 1);
  vytvorZobrazit();
  connect(TV_Struktura, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *i) {
    if (m_plneni || !i)
      return;
    const QList<QVariant> v = i->data(0, Qt::UserRole).toList();
    if (v.size() == 3)
      Vyber(v[0].toInt(), v[1].toInt(), v[2].toInt());
  });
  connect(TW_Vlastnosti, &QTableWidget::cellChanged, this, [this](int r, int c) {
    if (!m_plneni && c == 1)
      zapisVlastnost(r);
  });
  zadejText = [this](const QString &titulek, QString &text, bool viceRadku) {
    bool ok = false;
    const QString t = viceRadku ? QInputDialog::getMultiLineText(this, titulek, QString(), text, &ok)
                                : QInputDialog::getText(this, titulek, QStringLiteral("Text:"), QLineEdit::Normal, text, &ok);
    if (ok)
      text = t;
    return ok;
  };
  zadejNahrazeni = [this](QString &co, QString &cim) {
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Nahradit"));
    auto *f = new QFormLayout(&d);
    auto *eCo = new QLineEdit(co, &d);
    eCo->setObjectName(QStringLiteral("E_Hledat"));
    auto *eCim = new QLineEdit(cim, &d);
    eCim->setObjectName(QStringLiteral("E_Nahradit"));
    f->addRow(QStringLiteral("Najít:"), eCo);
    f->addRow(QStringLiteral("Nahradit čím:"), eCim);
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    b->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Nahradit vše"));
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zavřít"));
    connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    f->addRow(b);
    d.resize(420, d.sizeHint().height());
    if (d.exec() != QDialog::Accepted)
      return false;
    co = eCo->text();
    cim = eCim->text();
    return true;
  };
  resize(1280, 720);
  NactiPoziciOkna(this, true);
}

THX_F_FastRep03::~THX_F_FastRep03() { UlozPoziciOkna(this, true); }

void THX_F_FastRep03::DesignReport() {
  THX_F_FastRep *host = HX_F_FastRep;
  Navrh = host ? host->FR_Report.Sablona : TSablona();
  if (Navrh.stranky.isEmpty())
    Navrh.stranky << TStranka();
  const bool oprava = host && host->DR_TypOperace == OperaceOprava;
  setFormCaption(oprava ? QStringLiteral("Úprava tiskové šablony - ") + JmenoTiskoveSablony(host->DR_SablonaId) : QStringLiteral("Nová tisková šablona"));
  m_zpet.clear();
  m_znovu.clear();
  m_zmeneno = true; // Save is offered at once
  Vyber(0, -1, -1);
  ShowModal();
}

void THX_F_FastRep03::Vyber(int strana, int pas, int objekt) {
  VybranaStrana = std::clamp(strana, 0, std::max(0, int(Navrh.stranky.size()) - 1));
  const int pasu = VybranaStrana < Navrh.stranky.size() ? int(Navrh.stranky[VybranaStrana].pasy.size()) : 0;
  VybranyPas = pas < pasu ? pas : -1;
  const int objektu = VybranyPas >= 0 ? int(Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty.size()) : 0;
  VybranyObjekt = objekt < objektu ? objekt : -1;
  Vybrane.clear();
  if (VybranyObjekt >= 0) {
    Vybrane << qMakePair(VybranyPas, VybranyObjekt);
    // A member of a group brings the whole group.
    const QString skupina = Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty[VybranyObjekt].skupina;
    const QList<TPas> &pasy = Navrh.stranky[VybranaStrana].pasy;
    if (!skupina.isEmpty())
      for (int p = 0; p < pasy.size(); ++p)
        for (int o = 0; o < pasy[p].objekty.size(); ++o)
          if (pasy[p].objekty[o].skupina == skupina && !JeVybrany(p, o))
            Vybrane << qMakePair(p, o);
  }
  obnovStrom();
  obnovStromDat();
  obnovVlastnosti();
  obnovPaneluTextu();
  Platno->obnov();
  if (PC_Navrh->currentIndex() == 1)
    obnovNahled();
}

void THX_F_FastRep03::Zmena(const std::function<void(TSablona &)> &zmena) {
  m_zpet << Navrh;
  m_znovu.clear();
  zmena(Navrh);
  m_zmeneno = true;
  // A change keeps the whole selection, not only the object above it.
  const QList<QPair<int, int>> vybrane = Vybrane;
  Vyber(VybranaStrana, VybranyPas, VybranyObjekt);
  for (const auto &v : vybrane)
    if (v.first < Navrh.stranky[VybranaStrana].pasy.size() &&
        v.second < Navrh.stranky[VybranaStrana].pasy[v.first].objekty.size() && !JeVybrany(v.first, v.second))
      Vybrane << v;
  Platno->update();
}

void THX_F_FastRep03::VyberVse() {
  const QList<TPas> &pasy = Navrh.stranky[VybranaStrana].pasy;
  QList<QPair<int, int>> vse;
  for (int p = 0; p < pasy.size(); ++p)
    for (int o = 0; o < pasy[p].objekty.size(); ++o)
      vse << qMakePair(p, o);
  if (vse.isEmpty())
    return;
  Vyber(VybranaStrana, vse.first().first, vse.first().second);
  Vybrane = vse;
  Platno->update();
}

void THX_F_FastRep03::zmenVybrane(const std::function<void(TObjekt &)> &zmena) {
  const int s = VybranaStrana;
  const QList<QPair<int, int>> vybrane = Vybrane;
  Zmena([=](TSablona &t) {
    for (const auto &[p, o] : vybrane)
      zmena(t.stranky[s].pasy[p].objekty[o]);
  });
}

bool THX_F_FastRep03::Seskupit() {
  if (Vybrane.size() < 2)
    return false;
  // A name no object of the template carries yet.
  int cislo = 1;
  for (const TStranka &st : std::as_const(Navrh.stranky))
    for (const TPas &p : st.pasy)
      for (const TObjekt &o : p.objekty)
        if (o.skupina.startsWith(u"Skupina"))
          cislo = std::max(cislo, o.skupina.mid(7).toInt() + 1);
  const QString skupina = QStringLiteral("Skupina%1").arg(cislo);
  zmenVybrane([skupina](TObjekt &o) { o.skupina = skupina; });
  return true;
}

void THX_F_FastRep03::Rozdelit() {
  if (Vybrane.isEmpty())
    return;
  zmenVybrane([](TObjekt &o) { o.skupina.clear(); });
}

bool THX_F_FastRep03::Najdi(const QString &text, bool dalsi) {
  m_hledany = text;
  // Pages, bands and objects in their order, starting after the selected object when searching on.
  QList<std::tuple<int, int, int>> poradi;
  for (int s = 0; s < Navrh.stranky.size(); ++s)
    for (int p = 0; p < Navrh.stranky[s].pasy.size(); ++p)
      for (int o = 0; o < Navrh.stranky[s].pasy[p].objekty.size(); ++o)
        poradi << std::make_tuple(s, p, o);
  qsizetype od = 0;
  if (dalsi && VybranyObjekt >= 0) {
    od = poradi.indexOf(std::make_tuple(VybranaStrana, VybranyPas, VybranyObjekt)) + 1;
  }
  for (qsizetype i = od; i < poradi.size(); ++i) {
    const auto [s, p, o] = poradi[i];
    const TObjekt &ob = Navrh.stranky[s].pasy[p].objekty[o];
    if (ob.obsah.contains(text, Qt::CaseInsensitive) || ob.nazev.contains(text, Qt::CaseInsensitive)) {
      Vyber(s, p, o);
      return true;
    }
  }
  hx::ui::informace(this, QStringLiteral("Hledání textu"), QStringLiteral("Text „%1“ nebyl nalezen.").arg(text));
  return false;
}

int THX_F_FastRep03::Nahrad(const QString &co, const QString &cim) {
  m_hledany = co;
  int pocet = 0;
  for (const TStranka &st : std::as_const(Navrh.stranky))
    for (const TPas &p : st.pasy)
      for (const TObjekt &o : p.objekty)
        if (o.typ != TypObjektu::Obrazek && o.obsah.contains(co, Qt::CaseInsensitive))
          ++pocet;
  if (pocet == 0)
    return 0;
  Zmena([co, cim](TSablona &t) {
    for (TStranka &st : t.stranky)
      for (TPas &p : st.pasy)
        for (TObjekt &o : p.objekty)
          if (o.typ != TypObjektu::Obrazek)
            o.obsah.replace(co, cim, Qt::CaseInsensitive);
  });
  return pocet;
}

void THX_F_FastRep03::DoPopredi() {
  if (Vybrane.isEmpty())
    return;
  const int s = VybranaStrana;
  const QList<QPair<int, int>> vybrane = Vybrane;
  Zmena([=](TSablona &t) {
    // In each band the selected objects go last, in the order they stood.
    for (int p = 0; p < t.stranky[s].pasy.size(); ++p) {
      QList<TObjekt> &ob = t.stranky[s].pasy[p].objekty;
      QList<TObjekt> zbytek, nahoru;
      for (int o = 0; o < ob.size(); ++o)
        (vybrane.contains(qMakePair(p, o)) ? nahoru : zbytek) << ob[o];
      ob = zbytek + nahoru;
    }
  });
  Vyber(s, -1, -1);
}

void THX_F_FastRep03::DoPozadi() {
  if (Vybrane.isEmpty())
    return;
  const int s = VybranaStrana;
  const QList<QPair<int, int>> vybrane = Vybrane;
  Zmena([=](TSablona &t) {
    for (int p = 0; p < t.stranky[s].pasy.size(); ++p) {
      QList<TObjekt> &ob = t.stranky[s].pasy[p].objekty;
      QList<TObjekt> zbytek, dolu;
      for (int o = 0; o < ob.size(); ++o)
        (vybrane.contains(qMakePair(p, o)) ? dolu : zbytek) << ob[o];
      ob = dolu + zbytek;
    }
  });
  Vyber(s, -1, -1);
}

void THX_F_FastRep03::NastavStyly(const QList<TStyl> &styly) {
  Zmena([styly](TSablona &t) {
    t.styly = styly;
    for (TStranka &st : t.stranky)
      for (TPas &p : st.pasy)
        for (TObjekt &o : p.objekty)
          for (const TStyl &s : styly)
            if (!o.styl.isEmpty() && o.styl == s.nazev)
              pouzijStyl(o, s);
  });
}

void THX_F_FastRep03::PouzijStyl(const QString &nazev) {
  for (const TStyl &s : std::as_const(Navrh.styly))
    if (s.nazev == nazev) {
      zmenVybrane([s](TObjekt &o) { pouzijStyl(o, s); });
      return;
    }
}

void THX_F_FastRep03::Zpet() {
  if (m_zpet.isEmpty())
    return;
  m_znovu << Navrh;
  Navrh = m_zpet.takeLast();
  Vyber(VybranaStrana, VybranyPas, VybranyObjekt);
}

void THX_F_FastRep03::Znovu() {
  if (m_znovu.isEmpty())
    return;
  m_zpet << Navrh;
  Navrh = m_znovu.takeLast();
  Vyber(VybranaStrana, VybranyPas, VybranyObjekt);
}

void THX_F_FastRep03::PridejObjekt(TypObjektu typ) {
  const int s = VybranaStrana;
  int p = VybranyPas;
  if (Navrh.stranky[s].pasy.isEmpty())
    PridejPas(TypPasu::ReportTitle);
  if (p < 0)
    p = 0;
  TObjekt o;
  o.typ = typ;
  o.sirka = typ == TypObjektu::Cara ? 50 : 40;
  o.vyska = typ == TypObjektu::Cara ? 0 : 6;
  o.obsah = typ == TypObjektu::Text ? QStringLiteral("Text") : QString();
  o.nazev = QStringLiteral("%1%2").arg(nazevTypuObjektu(typ)).arg(Navrh.stranky[s].pasy[p].objekty.size() + 1);
  Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty << o; });
  Vyber(s, p, int(Navrh.stranky[s].pasy[p].objekty.size()) - 1);
}

void THX_F_FastRep03::PridejPas(TypPasu typ) {
  const int s = VybranaStrana;
  TPas p;
  p.typ = typ;
  p.nazev = nazevTypuPasu(typ) + QString::number(Navrh.stranky[s].pasy.size() + 1);
  const int kam = VybranyPas < 0 ? int(Navrh.stranky[s].pasy.size()) : VybranyPas + 1;
  Zmena([=](TSablona &t) { t.stranky[s].pasy.insert(kam, p); });
  Vyber(s, kam, -1);
}

void THX_F_FastRep03::Smaz() {
  const int s = VybranaStrana, p = VybranyPas, o = VybranyObjekt;
  if (p < 0)
    return;
  if (o >= 0) {
    QList<QPair<int, int>> vybrane = Vybrane;
    // From the last, so that the indices of the others still hold.
    std::sort(vybrane.begin(), vybrane.end(), std::greater<>());
    Vybrane.clear();
    Zmena([=](TSablona &t) {
      for (const auto &[pa, ob] : vybrane)
        t.stranky[s].pasy[pa].objekty.removeAt(ob);
    });
  } else {
    Zmena([=](TSablona &t) { t.stranky[s].pasy.removeAt(p); });
  }
  Vyber(s, o >= 0 ? p : -1, -1);
}

void THX_F_FastRep03::Styly() {
  QDialog d(this);
  d.setObjectName(QStringLiteral("HX_F_FastRep03_Styly"));
  d.setWindowTitle(QStringLiteral("Styly šablony"));
  auto *lay = new QVBoxLayout(&d);
  const QStringList sloupce{QStringLiteral("Název"),   QStringLiteral("Písmo"),  QStringLiteral("Velikost"),
                            QStringLiteral("Tučně"),   QStringLiteral("Kurzíva"), QStringLiteral("Podtržené"),
                            QStringLiteral("Barva"),   QStringLiteral("Pozadí"), QStringLiteral("Rámeček (LTRB)")};
  auto *tabulka = new QTableWidget(0, int(sloupce.size()), &d);
  tabulka->setObjectName(QStringLiteral("TW_Styly"));
  tabulka->setHorizontalHeaderLabels(sloupce);
  tabulka->verticalHeader()->hide();
  tabulka->horizontalHeader()->setStretchLastSection(true);
  // Room for a style's name and a font's, every title whole.
  const int sirky[] = {180, 140, 70, 60, 70, 90, 80, 80};
  for (int c = 0; c < 8; ++c)
    tabulka->setColumnWidth(c, std::max(sirky[c], tabulka->fontMetrics().horizontalAdvance(sloupce[c]) + 24));
  const auto radek = [tabulka](const TStyl &s) {
    const int r = tabulka->rowCount();
    tabulka->insertRow(r);
    const QStringList hodnoty{s.nazev,        s.pismo,        cislo(s.velikost), zBool(s.tucne), zBool(s.kurziva),
                              zBool(s.podtrzene), s.barva.name(), s.pozadi.isValid() ? s.pozadi.name() : QString(), s.ramecek};
    for (int c = 0; c < hodnoty.size(); ++c)
      tabulka->setItem(r, c, new QTableWidgetItem(hodnoty[c]));
  };
  for (const TStyl &s : std::as_const(Navrh.styly))
    radek(s);
  lay->addWidget(tabulka, 1);
  const auto styly = [tabulka] {
    QList<TStyl> out;
    const auto text = [tabulka](int r, int c) { return tabulka->item(r, c) ? tabulka->item(r, c)->text().trimmed() : QString(); };
    for (int r = 0; r < tabulka->rowCount(); ++r) {
      TStyl s;
      s.nazev = text(r, 0);
      if (s.nazev.isEmpty())
        continue;
      s.pismo = text(r, 1).isEmpty() ? s.pismo : text(r, 1);
      s.velikost = naCislo(text(r, 2), s.velikost);
      s.tucne = naBool(text(r, 3));
      s.kurziva = naBool(text(r, 4));
      s.podtrzene = naBool(text(r, 5));
      if (const QColor b(text(r, 6)); b.isValid())
        s.barva = b;
      s.pozadi = QColor(text(r, 7));
      s.ramecek = text(r, 8).toUpper();
      out << s;
    }
    return out;
  };
  auto *tlacitka = new QHBoxLayout;
  const auto tlacitko = [&d, tlacitka](const char *nazev, const QString &text) {
    auto *b = new QPushButton(text, &d);
    b->setObjectName(QLatin1String(nazev));
    b->setAutoDefault(false);
    tlacitka->addWidget(b);
    return b;
  };
  connect(tlacitko("B_Pridat", QStringLiteral("Přidat styl")), &QPushButton::clicked, &d, [radek, tabulka] {
    TStyl s;
    s.nazev = QStringLiteral("Styl%1").arg(tabulka->rowCount() + 1);
    radek(s);
    tabulka->setCurrentCell(tabulka->rowCount() - 1, 0);
  });
  connect(tlacitko("B_Smazat", QStringLiteral("Smazat styl")), &QPushButton::clicked, &d, [tabulka] {
    if (tabulka->currentRow() >= 0)
      tabulka->removeRow(tabulka->currentRow());
  });
  connect(tlacitko("B_Pouzit", QStringLiteral("Použít na vybrané objekty")), &QPushButton::clicked, &d, [this, tabulka, styly] {
    NastavStyly(styly());
    if (tabulka->currentRow() >= 0 && tabulka->item(tabulka->currentRow(), 0))
      PouzijStyl(tabulka->item(tabulka->currentRow(), 0)->text().trimmed());
  });
  tlacitka->addStretch(1);
  QPushButton *ok = tlacitko("B_OK", QStringLiteral("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, &d, [this, &d, styly] {
    NastavStyly(styly());
    d.accept();
  });
  connect(tlacitko("B_Zavrit", QStringLiteral("Zavřít")), &QPushButton::clicked, &d, &QDialog::reject);
  lay->addLayout(tlacitka);
  d.resize(900, 360);
  d.exec();
}

void THX_F_FastRep03::obnovStrom() {
  m_plneni = true;
  TV_Struktura->clear();
  QTreeWidgetItem *aktualni = nullptr;
  for (int s = 0; s < Navrh.stranky.size(); ++s) {
    auto *st = new QTreeWidgetItem(TV_Struktura, {QStringLiteral("Stránka %1").arg(s + 1)});
    st->setData(0, Qt::UserRole, QVariantList{s, -1, -1});
    if (s == VybranaStrana && VybranyPas < 0)
      aktualni = st;
    for (int p = 0; p < Navrh.stranky[s].pasy.size(); ++p) {
      const TPas &pas = Navrh.stranky[s].pasy[p];
      auto *pi = new QTreeWidgetItem(st, {nazevTypuPasu(pas.typ) + (pas.nazev.isEmpty() ? QString() : QStringLiteral(" ") + pas.nazev)});
      pi->setData(0, Qt::UserRole, QVariantList{s, p, -1});
      if (s == VybranaStrana && p == VybranyPas && VybranyObjekt < 0)
        aktualni = pi;
      for (int o = 0; o < pas.objekty.size(); ++o) {
        const TObjekt &ob = pas.objekty[o];
        auto *oi = new QTreeWidgetItem(pi, {ob.nazev.isEmpty() ? nazevTypuObjektu(ob.typ) : ob.nazev});
        oi->setData(0, Qt::UserRole, QVariantList{s, p, o});
        if (s == VybranaStrana && p == VybranyPas && o == VybranyObjekt)
          aktualni = oi;
      }
    }
  }
  TV_Struktura->expandAll();
  if (aktualni)
    TV_Struktura->setCurrentItem(aktualni);
  m_plneni = false;
}

void THX_F_FastRep03::obnovVlastnosti() {
  m_plneni = true;
  const QList<Vlastnost> v = vlastnosti(*this);
  TW_Vlastnosti->setRowCount(int(v.size()));
  for (int i = 0; i < v.size(); ++i) {
    auto *n = new QTableWidgetItem(v[i].nazev);
    n->setFlags(n->flags() & ~Qt::ItemIsEditable);
    TW_Vlastnosti->setItem(i, 0, n);
    TW_Vlastnosti->setItem(i, 1, new QTableWidgetItem(v[i].cti(Navrh)));
  }
  m_plneni = false;
}

void THX_F_FastRep03::zapisVlastnost(int radek) {
  const QList<Vlastnost> v = vlastnosti(*this);
  if (radek >= v.size())
    return;
  const QString hodnota = TW_Vlastnosti->item(radek, 1)->text();
  const Vlastnost vl = v[radek];
  Zmena([&vl, &hodnota](TSablona &t) { vl.pis(t, hodnota); });
}

void THX_F_FastRep03::obnovNahled() {
  // The design over empty data: the variables show their names.
  class Prazdny : public IZdrojDat, public IDatasetSestavy {
  public:
    IDatasetSestavy *dataset(const QString &) override { return this; }
    int pocetRadku() const override { return 1; }
    void presun(int) override {}
    bool hodnota(const QString &pole, QVariant &v) const override {
      v = pole;
      return true;
    }
  } prazdny;
  QMap<QString, QVariant> promenne;
  for (const QString &p : Navrh.promenne)
    promenne.insert(p, p);
  for (const char *p : {"Organizace_Nazev", "Organizace_IC", "TextCopyright"})
    promenne.insert(QLatin1String(p), QLatin1String(p));
  try {
    TSablona t = Navrh;
    t.predPripravou.clear();
    t.poPripraveni.clear();
    Nahled->NastavSestavu(TSestavovac(t, &prazdny, promenne).priprav());
  } catch (const std::exception &) {
    // A design with an unfinished expression shows no preview until it is finished.
    Nahled->NastavSestavu(TPripravenaSestava());
  }
}

bool THX_F_FastRep03::FR_DesignerSaveReport(bool ulozitJako) {
  THX_F_FastRep *host = HX_F_FastRep;
  if (!host)
    return false;
  dokonciUpravuVlastnosti(TW_Vlastnosti);
  const QByteArray sablona = ulozSablonu(Navrh);
  Vytvor_HX_F_FastRep02();
  if (!HX_F_FastRep02)
    return false;
  QUuid id = host->DR_SablonaId;
  bool ulozeno = false;
  if (host->DR_TypOperace == OperaceNovy || ulozitJako)
    ulozeno = HX_F_FastRep02->UlozNovouTiskovouSablonu(id, sablona, host->DR_MoznostUrceniFormulare, host->DR_Formular);
  else
    ulozeno = HX_F_FastRep02->UlozZmenenouTiskovouSablonu(id, sablona, host->DR_MoznostUrceniFormulare);
  Uvolni_HX_F_FastRep02();
  if (ulozeno) {
    host->DR_SablonaId = id;
    host->FR_Report.Sablona = Navrh;
    host->VysledekUlozeniTiskoveSablony = true;
    m_zmeneno = false;
    setModalResult(mrOk);
  }
  return ulozeno;
}

bool THX_F_FastRep03::FormCloseQuery() {
  // Closing without saving stores nothing; changes made in this run are not dropped unasked.
  dokonciUpravuVlastnosti(TW_Vlastnosti);
  if (!m_zmeneno || m_zpet.isEmpty() || ModalResult() == mrOk)
    return true;
  return hx::ui::dotaz(this, QStringLiteral("Tisková šablona"),
                       QStringLiteral("Změny tiskové šablony nebyly uloženy.\n\nOpravdu ukončit úpravu tiskové šablony?"), true);
}

void THX_F_FastRep03::vytvorPanely() {
  const auto panel = [this](const char *jmeno, const QString &titulek) {
    auto *t = new QToolBar(titulek, this);
    t->setObjectName(QLatin1String(jmeno));
    t->setIconSize(QSize(16, 16));
    t->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return t;
  };
  const auto akce = [this](QToolBar *t, const char *jmeno, const QString &text, const char *ikona, auto &&f, bool prepinac = false) {
    QAction *a = t->addAction(QIcon::fromTheme(QLatin1String(ikona)), text);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(text);
    a->setCheckable(prepinac);
    connect(a, prepinac ? &QAction::toggled : &QAction::triggered, this, std::forward<decltype(f)>(f));
    return a;
  };

  TB_Standard = panel("TB_Standard", QStringLiteral("Standardní"));
  // The standard bar offers the menu's own commands, so both stay one action each.
  for (const char *jmeno : {"Act_NovaStranka", "Act_Otevrit", "Act_Ulozit", "", "Act_Zpet", "Act_Znovu", "", "Act_Vyjmout",
                            "Act_Kopirovat", "Act_Vlozit", "Act_Smazat"}) {
    if (!*jmeno) {
      TB_Standard->addSeparator();
      continue;
    }
    QAction *a = findChild<QAction *>(QLatin1String(jmeno));
    Q_ASSERT_X(a, "vytvorPanely", jmeno);
    TB_Standard->addAction(a);
  }
  const struct {
    const char *jmeno, *ikona;
  } ikony[] = {{"Act_NovaStranka", "document-new"}, {"Act_Otevrit", "document-open"}, {"Act_Ulozit", "document-save"},
               {"Act_Zpet", "edit-undo"},         {"Act_Znovu", "edit-redo"},       {"Act_Vyjmout", "edit-cut"},
               {"Act_Kopirovat", "edit-copy"},    {"Act_Vlozit", "edit-paste"},     {"Act_Smazat", "edit-delete"}};
  for (const auto &i : ikony)
    if (QAction *a = findChild<QAction *>(QLatin1String(i.jmeno)))
      a->setIcon(QIcon::fromTheme(QLatin1String(i.ikona)));

  TB_Text = panel("TB_Text", QStringLiteral("Text"));
  CB_Pismo = new QFontComboBox(TB_Text);
  CB_Pismo->setObjectName(QStringLiteral("CB_Pismo"));
  CB_Pismo->setMaximumWidth(170);
  TB_Text->addWidget(CB_Pismo);
  connect(CB_Pismo, &QFontComboBox::currentFontChanged, this, [this](const QFont &f) {
    if (!m_plneni)
      zmenVybrane([rodina = f.family()](TObjekt &o) { o.pismo = rodina; });
  });
  CB_Velikost = new QComboBox(TB_Text);
  CB_Velikost->setObjectName(QStringLiteral("CB_Velikost"));
  CB_Velikost->setEditable(true);
  CB_Velikost->setInsertPolicy(QComboBox::NoInsert);
  CB_Velikost->setMinimumContentsLength(3);
  for (const int v : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48})
    CB_Velikost->addItem(QString::number(v));
  TB_Text->addWidget(CB_Velikost);
  connect(CB_Velikost, &QComboBox::currentTextChanged, this, [this](const QString &t) {
    bool ok = false;
    const double v = QString(t).replace(u',', u'.').toDouble(&ok);
    if (!m_plneni && ok && v > 0)
      zmenVybrane([v](TObjekt &o) { o.velikost = v; });
  });
  const auto pismo = [this, akce](const char *jmeno, const QString &text, const char *ikona, bool TObjekt::*pole) {
    akce(TB_Text, jmeno, text, ikona, [this, pole](bool zap) {
      if (!m_plneni)
        zmenVybrane([pole, zap](TObjekt &o) { o.*pole = zap; });
    }, true);
  };
  pismo("Act_Tucne", QStringLiteral("Tučně"), "format-text-bold", &TObjekt::tucne);
  pismo("Act_Kurziva", QStringLiteral("Kurzíva"), "format-text-italic", &TObjekt::kurziva);
  pismo("Act_Podtrzene", QStringLiteral("Podtržené"), "format-text-underline", &TObjekt::podtrzene);
  TB_Text->addSeparator();
  const auto vodorovne = [this, akce](const char *jmeno, const QString &text, const char *ikona, Qt::Alignment jak) {
    akce(TB_Text, jmeno, text, ikona, [this, jak] {
      zmenVybrane([jak](TObjekt &o) { o.zarovnani = (o.zarovnani & Qt::AlignVertical_Mask) | jak; });
    });
  };
  vodorovne("Act_TextVlevo", QStringLiteral("Text vlevo"), "format-justify-left", Qt::AlignLeft);
  vodorovne("Act_TextNaStred", QStringLiteral("Text na střed"), "format-justify-center", Qt::AlignHCenter);
  vodorovne("Act_TextVpravo", QStringLiteral("Text vpravo"), "format-justify-right", Qt::AlignRight);

  TB_Ramecek = panel("TB_Ramecek", QStringLiteral("Rámeček"));
  TB_Ramecek->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const auto strana = [this, akce](const char *jmeno, const QString &text, const QString &popis, QChar znak) {
    akce(TB_Ramecek, jmeno, text, "", [this, znak](bool zap) {
      if (m_plneni)
        return;
      zmenVybrane([znak, zap](TObjekt &o) {
        o.ramecek.remove(znak);
        if (zap)
          o.ramecek += znak;
      });
    }, true)->setToolTip(popis);
  };
  strana("Act_RamecekVlevo", QStringLiteral("L"), QStringLiteral("Čára rámečku vlevo"), u'L');
  strana("Act_RamecekNahore", QStringLiteral("T"), QStringLiteral("Čára rámečku nahoře"), u'T');
  strana("Act_RamecekVpravo", QStringLiteral("R"), QStringLiteral("Čára rámečku vpravo"), u'R');
  strana("Act_RamecekDole", QStringLiteral("B"), QStringLiteral("Čára rámečku dole"), u'B');
  akce(TB_Ramecek, "Act_RamecekVse", QStringLiteral("Vše"), "", [this] { zmenVybrane([](TObjekt &o) { o.ramecek = QStringLiteral("LTRB"); }); });
  akce(TB_Ramecek, "Act_RamecekZadny", QStringLiteral("Žádný"), "", [this] { zmenVybrane([](TObjekt &o) { o.ramecek.clear(); }); });
  SE_TloustkaRamecku = new QDoubleSpinBox(TB_Ramecek);
  SE_TloustkaRamecku->setObjectName(QStringLiteral("SE_TloustkaRamecku"));
  SE_TloustkaRamecku->setRange(0.1, 5);
  SE_TloustkaRamecku->setDecimals(1);
  SE_TloustkaRamecku->setSingleStep(0.1);
  SE_TloustkaRamecku->setSuffix(QStringLiteral(" mm"));
  SE_TloustkaRamecku->setToolTip(QStringLiteral("Tloušťka čáry rámečku"));
  TB_Ramecek->addWidget(SE_TloustkaRamecku);
  connect(SE_TloustkaRamecku, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    if (!m_plneni)
      zmenVybrane([v](TObjekt &o) { o.tloustkaRamecku = v; });
  });

  TB_Zarovnani = panel("TB_Zarovnani", QStringLiteral("Paleta zarovnání"));
  TB_Zarovnani->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const struct {
    const char *jmeno, *text, *popis;
    TZarovnaniObjektu jak;
  } zarovnani[] = {{"Act_ZarovnatVlevo", "⇤", "Zarovnat levé okraje", TZarovnaniObjektu::Vlevo},
                   {"Act_ZarovnatNaStred", "↔", "Zarovnat na střed vodorovně", TZarovnaniObjektu::NaStredVodorovne},
                   {"Act_ZarovnatVpravo", "⇥", "Zarovnat pravé okraje", TZarovnaniObjektu::Vpravo},
                   {"Act_ZarovnatNahoru", "⤒", "Zarovnat horní okraje", TZarovnaniObjektu::Nahoru},
                   {"Act_ZarovnatNaStredSvisle", "↕", "Zarovnat na střed svisle", TZarovnaniObjektu::NaStredSvisle},
                   {"Act_ZarovnatDolu", "⤓", "Zarovnat dolní okraje", TZarovnaniObjektu::Dolu},
                   {"Act_StejnaSirka", "▭", "Stejná šířka", TZarovnaniObjektu::StejnaSirka},
                   {"Act_StejnaVyska", "▯", "Stejná výška", TZarovnaniObjektu::StejnaVyska}};
  for (const auto &z : zarovnani) {
    QAction *a = akce(TB_Zarovnani, z.jmeno, QString::fromUtf8(z.text), "", [this, jak = z.jak] { Zarovnej(jak); });
    a->setToolTip(QString::fromUtf8(z.popis));
  }
}

void THX_F_FastRep03::vytvorZobrazit() {
  QMenu *zobrazit = MainMenu->addMenu(QStringLiteral("Zobrazit"));
  QMenu *panely = zobrazit->addMenu(QStringLiteral("Panely nástrojů"));
  const auto prepinac = [this](QMenu *menu, const char *jmeno, const QString &text, bool zap, auto &&f) {
    QAction *a = menu->addAction(text);
    a->setObjectName(QLatin1String(jmeno));
    a->setCheckable(true);
    a->setChecked(zap);
    connect(a, &QAction::toggled, this, std::forward<decltype(f)>(f));
    return a;
  };
  const struct {
    const char *jmeno, *text;
    QWidget *panel;
  } okna[] = {{"Act_PanelStandard", "Standardní", TB_Standard},          {"Act_PanelText", "Text", TB_Text},
              {"Act_PanelRamecek", "Rámeček", TB_Ramecek},               {"Act_PanelZarovnani", "Paleta zarovnání", TB_Zarovnani},
              {"Act_PanelVlastnosti", "Inspektor objektů", TW_Vlastnosti}, {"Act_PanelData", "Strom dat", TV_Data},
              {"Act_PanelStruktura", "Strom reportu", TV_Struktura}};
  for (const auto &o : okna)
    prepinac(panely, o.jmeno, QString::fromUtf8(o.text), true, [w = o.panel](bool zap) { w->setVisible(zap); });
  Act_Pravitka = prepinac(zobrazit, "Act_Pravitka", QStringLiteral("Pravítka"), true, [this](bool zap) {
    PR_Vodorovne->setVisible(zap);
    PR_Svisle->setVisible(zap);
  });
  Act_Voditka = prepinac(zobrazit, "Act_Voditka", QStringLiteral("Vodítka"), false, [this](bool) { Platno->update(); });
  Act_AutoVoditka = prepinac(zobrazit, "Act_AutoVoditka", QStringLiteral("Automatická vodítka"), false, [this](bool) { Platno->update(); });
  Act_SmazatVodorovna = zobrazit->addAction(QStringLiteral("Smazat vodorovná vodítka"), this, [this] {
    VodorovnaVoditka.clear();
    Platno->update();
  });
  Act_SmazatVodorovna->setObjectName(QStringLiteral("Act_SmazatVodorovna"));
  Act_SmazatSvisla = zobrazit->addAction(QStringLiteral("Smazat svislá vodítka"), this, [this] {
    SvislaVoditka.clear();
    Platno->update();
  });
  Act_SmazatSvisla->setObjectName(QStringLiteral("Act_SmazatSvisla"));
  zobrazit->addSeparator();
  Act_Volby = zobrazit->addAction(QStringLiteral("Volby..."), this, [this] {
    if (UpravVolbyNavrhu(this, Volby))
      Platno->update();
  });
  Act_Volby->setObjectName(QStringLiteral("Act_Volby"));
}

void THX_F_FastRep03::Zarovnej(TZarovnaniObjektu jak) {
  if (Vybrane.size() < 2)
    return;
  const int s = VybranaStrana;
  // The object the user picked first is the one the others line up with.
  QList<QPair<int, int>> poradi = Vybrane;
  poradi.removeAll(qMakePair(VybranyPas, VybranyObjekt));
  poradi.prepend(qMakePair(VybranyPas, VybranyObjekt));
  Zmena([=](TSablona &t) {
    QList<TObjekt *> objekty;
    for (const auto &[p, o] : poradi)
      objekty << &t.stranky[s].pasy[p].objekty[o];
    ZarovnejObjekty(objekty, jak);
  });
}

void THX_F_FastRep03::VlozPole(const QString &nazev) {
  const QString vyraz = QLatin1Char('[') + nazev + QLatin1Char(']');
  if (VybranyObjekt >= 0) {
    const TObjekt &o = Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty[VybranyObjekt];
    if (o.typ == TypObjektu::Text || o.typ == TypObjektu::RichText) {
      const int s = VybranaStrana, p = VybranyPas, ob = VybranyObjekt;
      Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty[ob].obsah += vyraz; });
      return;
    }
  }
  PridejObjekt(TypObjektu::Text);
  const int s = VybranaStrana, p = VybranyPas, ob = VybranyObjekt;
  Zmena([=](TSablona &t) { t.stranky[s].pasy[p].objekty[ob].obsah = vyraz; });
}

double THX_F_FastRep03::PrichytX(double mm) const {
  return Prichyt(mm, Act_Voditka && Act_Voditka->isChecked() ? SvislaVoditka : QList<double>(), Volby);
}

double THX_F_FastRep03::PrichytY(double mm) const {
  return Prichyt(mm, Act_Voditka && Act_Voditka->isChecked() ? VodorovnaVoditka : QList<double>(), Volby);
}

void THX_F_FastRep03::obnovStromDat() {
  TV_Data->clear();
  const auto vetev = [this](const QString &nazev, const QStringList &polozky) {
    auto *v = new QTreeWidgetItem(TV_Data, {nazev});
    for (const QString &p : polozky)
      new QTreeWidgetItem(v, {p});
  };
  vetev(QStringLiteral("Data"), Navrh.datasety);
  vetev(QStringLiteral("Proměnné"), Navrh.promenne);
  vetev(QStringLiteral("Systémové proměnné"), {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Page"),
                                               QStringLiteral("TotalPages"), QStringLiteral("Line")});
  TV_Data->expandAll();
}

void THX_F_FastRep03::obnovPaneluTextu() {
  if (!CB_Pismo)
    return;
  const bool predtim = m_plneni;
  m_plneni = true;
  const bool objekt = VybranyObjekt >= 0;
  for (QToolBar *t : {TB_Text, TB_Ramecek, TB_Zarovnani})
    t->setEnabled(objekt);
  if (objekt) {
    const TObjekt &o = Navrh.stranky[VybranaStrana].pasy[VybranyPas].objekty[VybranyObjekt];
    CB_Pismo->setCurrentFont(QFont(o.pismo));
    CB_Velikost->setCurrentText(QString::number(o.velikost));
    const struct {
      const char *jmeno;
      bool zap;
    } stavy[] = {{"Act_Tucne", o.tucne},
                 {"Act_Kurziva", o.kurziva},
                 {"Act_Podtrzene", o.podtrzene},
                 {"Act_RamecekVlevo", o.ramecek.contains(u'L')},
                 {"Act_RamecekNahore", o.ramecek.contains(u'T')},
                 {"Act_RamecekVpravo", o.ramecek.contains(u'R')},
                 {"Act_RamecekDole", o.ramecek.contains(u'B')}};
    for (const auto &st : stavy)
      findChild<QAction *>(QLatin1String(st.jmeno))->setChecked(st.zap);
    SE_TloustkaRamecku->setValue(o.tloustkaRamecku);
  }
  m_plneni = predtim;
}
