// Window, grid and tab state in the user's settings document, per-window parameters, the switch of a
// window between MDI child and modal dialog, centring, and the user's special fonts.
#include "ui/infra/HX_U_FCE_Formulare.h"

#include "core/data/parametry_formularu.h"

#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/barvy.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "ui/infra/sluzby.h"

#include <QtGui/QScreen>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include <cmath>
#include <optional>

namespace {

using namespace hx::data::nastaveni;

const QString kGrids = QStringLiteral("Grids");
const QString kPageControls = QStringLiteral("PageControls");
const QString kModal = QStringLiteral("_Modal");

QString textBool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// A value that does not convert counts as missing: the control keeps its designed value rather than
// the window failing to open over one bad entry.
std::optional<int> cteniInt(const QString &text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<int> textovyInt(const QDomElement &rodic, const QString &nazev) {
  const QDomElement e = rodic.firstChildElement(nazev);
  return e.isNull() ? std::nullopt : cteniInt(e.text());
}

std::optional<int> atributInt(const QDomElement &e, const QString &nazev) {
  return e.hasAttribute(nazev) ? cteniInt(e.attribute(nazev)) : std::nullopt;
}

std::optional<bool> atributBool(const QDomElement &e, const QString &nazev) {
  return e.hasAttribute(nazev) ? PrevedTextNaLogickou(e.attribute(nazev)) : std::nullopt;
}

// --- windows -----------------------------------------------------------------------------------

TVkForm *vkForm(QWidget *form) { return qobject_cast<TVkForm *>(form); }

QString nazevElementu(QWidget *form, const QString &nazev, bool modalni) {
  return (nazev.isEmpty() ? form->objectName() : nazev) + (modalni ? kModal : QString());
}

// What the window manager's frame adds to a top-level window's own size; nothing before it is shown.
QSize ramecek(const QWidget *w) { return w->frameGeometry().size() - w->size(); }

// The rectangle of the window with its frame, as the placement is kept: a position of the frame with the
// size of the window inside it would grow the window by its frame at each restore.
QRect normalniObdelnik(QWidget *form) {
  if (TVkForm *f = vkForm(form))
    return f->NormalniObdelnik();
  QWidget *w = form->window();
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
    const QRect n = w->normalGeometry();
    if (n.isValid())
      return {n.topLeft() - (w->geometry().topLeft() - w->pos()), n.size() + ramecek(w)};
  }
  return {w->pos(), w->size() + ramecek(w)};
}

Qt::WindowState stavOkna(QWidget *form) {
  if (TVkForm *f = vkForm(form))
    return f->StavOkna();
  const Qt::WindowStates s = form->window()->windowState();
  if (s & Qt::WindowMinimized)
    return Qt::WindowMinimized;
  return s & (Qt::WindowMaximized | Qt::WindowFullScreen) ? Qt::WindowMaximized : Qt::WindowNoState;
}

bool jeSizeable(QWidget *form) {
  if (TVkForm *f = vkForm(form))
    return f->JeSizeable();
  const QWidget *w = form->window();
  return w->minimumSize() != w->maximumSize();
}

bool jeMDIChild(QWidget *form) {
  TVkForm *f = vkForm(form);
  return f && f->JeMDIChild();
}

QMdiArea *mdiArea(QWidget *form) {
  if (TVkForm *f = vkForm(form))
    return f->MdiArea();
  const auto &slot = hx::ui::sluzbyShellu().mdiArea;
  return slot ? slot() : nullptr;
}

void nastavLevyHorni(QWidget *form, const QPoint &p) {
  if (TVkForm *f = vkForm(form))
    f->NastavPozici(p);
  else
    form->window()->move(p);
}

QPoint levyHorni(QWidget *form) { return normalniObdelnik(form).topLeft(); }

void nastavVelikost(QWidget *form, const QSize &s) {
  if (TVkForm *f = vkForm(form))
    f->NastavVelikost(s);
  else
    form->window()->resize(s - ramecek(form->window()));
}

void nastavStav(QWidget *form, Qt::WindowState stav) {
  if (TVkForm *f = vkForm(form))
    f->NastavStavOkna(stav);
  else
    form->window()->setWindowState(stav);
}

QRect pracovniPlocha(QWidget *form) {
  QScreen *s = form->screen();
  if (!s)
    s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString textStavu(Qt::WindowState stav) {
  switch (stav) {
  case Qt::WindowMinimized: return QStringLiteral("wsMinimized");
  case Qt::WindowMaximized: return QStringLiteral("wsMaximized");
  default: return QStringLiteral("wsNormal");
  }
}

std::optional<Qt::WindowState> stavZTextu(const QString &text) {
  if (text == QLatin1String("wsNormal"))
    return Qt::WindowNoState;
  if (text == QLatin1String("wsMinimized"))
    return Qt::WindowMinimized;
  if (text == QLatin1String("wsMaximized"))
    return Qt::WindowMaximized;
  return std::nullopt;
}

/// The MDI child takes a stored window state only while it is the only MDI child open.
bool smiPrevzitStav(QWidget *form) {
  if (!jeMDIChild(form))
    return true;
  QMdiArea *area = mdiArea(form);
  if (!area)
    return true;
  auto *f = vkForm(form);
  const auto okna = area->subWindowList();
  const bool mezinimi = f && f->mdiSubWindow() && okna.contains(f->mdiSubWindow());
  return okna.size() + (mezinimi ? 0 : 1) <= 1;
}

void ulozVelikost(QDomElement e, QWidget *form) {
  const QRect r = normalniObdelnik(form);
  nastavText(e, QStringLiteral("SizeWidth"), QString::number(r.width()));
  nastavText(e, QStringLiteral("SizeHeight"), QString::number(r.height()));
  nastavText(e, QStringLiteral("WindowState"), textStavu(stavOkna(form)));
}

void nactiVelikost(const QDomElement &e, QWidget *form, bool orizni) {
  const auto w = textovyInt(e, QStringLiteral("SizeWidth"));
  const auto h = textovyInt(e, QStringLiteral("SizeHeight"));
  if (w && h) {
    QSize s(*w, *h);
    if (orizni)
      s = s.boundedTo(pracovniPlocha(form).size());
    nastavVelikost(form, s);
  }
  const QDomElement stav = e.firstChildElement(QStringLiteral("WindowState"));
  if (const auto ws = stav.isNull() ? std::nullopt : stavZTextu(stav.text()); ws && smiPrevzitStav(form))
    nastavStav(form, *ws);
}

// Round as the centring rule asks: to the nearest integer, halves to even.
int zaokrouhli(double x) { return int(std::nearbyint(x)); }

// One side of a window that runs past the far edge of the work area: it is moved back when it fits the area, else it
// keeps its start (within the area) and is cut to what is left; a start before the area's is the placement's own.
void drzVRozsahu(int &zacatek, int &delka, int plochaOd, int plochaDo) {
  if (zacatek + delka - 1 <= plochaDo)
    return;
  if (delka <= plochaDo - plochaOd + 1) {
    zacatek = std::max(plochaOd, plochaDo + 1 - delka);
    return;
  }
  zacatek = std::max(zacatek, plochaOd);
  delka = plochaDo + 1 - zacatek;
}

// A window of its own that the stored or the centred placement leaves reaching past the work area's bottom or right
// edge (a placement of a larger screen, a window taller than a small screen) is moved back, or cut, so that its edge,
// the main window's status bar with it, stays in sight. A maximised or minimised window is the window manager's; an
// MDI child scrolls in its area.
void drzNaPracovniPlose(QWidget *form) {
  if (jeMDIChild(form))
    return;
  QWidget *w = form->window();
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
    return;
  const QRect plocha = pracovniPlocha(form);
  const QSize ram = ramecek(w);
  int x = w->pos().x(), y = w->pos().y(), sirka = w->width() + ram.width(), vyska = w->height() + ram.height();
  drzVRozsahu(x, sirka, plocha.left(), plocha.right());
  drzVRozsahu(y, vyska, plocha.top(), plocha.bottom());
  const QSize velikost(sirka - ram.width(), vyska - ram.height());
  if (velikost != w->size()) {
    if (TVkForm *f = vkForm(form))
      f->NastavVelikost(velikost);
    else
      w->resize(velikost);
  }
  if (QPoint(x, y) != w->pos())
    nastavLevyHorni(form, QPoint(x, y));
}

} // namespace

// --- window placement --------------------------------------------------------------------------

bool UlozPoziciOkna(QWidget *form, bool modalni) {
  if (!form || !hx::ui::UzivatelParametry().StorageForms)
    return false;
  QDomElement e = uzelOkna(nazevElementu(form, {}, modalni), true);
  if (e.isNull())
    return false;
  const QRect r = normalniObdelnik(form);
  nastavText(e, QStringLiteral("Top"), QString::number(r.top()));
  nastavText(e, QStringLiteral("Left"), QString::number(r.left()));
  if (jeSizeable(form))
    ulozVelikost(e, form);
  return true;
}

bool NactiPoziciOkna(QWidget *form, bool modalni) {
  if (!form || !hx::ui::UzivatelParametry().StorageForms)
    return false;
  const QDomElement e = uzelOkna(nazevElementu(form, {}, modalni), false);
  if (e.isNull()) {
    VycentrujFormular(form);
    return false;
  }
  if (TVkForm *f = vkForm(form))
    f->setPosition(TVkForm::poDesigned);
  QPoint p = levyHorni(form);
  if (const auto top = textovyInt(e, QStringLiteral("Top")))
    p.setY(modalni ? std::max(*top, 1) : *top);
  if (const auto left = textovyInt(e, QStringLiteral("Left")))
    p.setX(modalni ? std::max(*left, 1) : *left);
  nastavLevyHorni(form, p);
  const QRect plocha = pracovniPlocha(form);
  if (p.x() > plocha.width() || p.y() > plocha.height())
    VycentrujFormular(form);
  if (jeSizeable(form))
    nactiVelikost(e, form, true);
  drzNaPracovniPlose(form);
  return true;
}

bool UlozVelikostOkna(QWidget *form, const QString &nazevElementu, bool modalni) {
  if (!form || !hx::ui::UzivatelParametry().StorageForms)
    return false;
  QDomElement e = uzelOkna(::nazevElementu(form, nazevElementu, modalni), true);
  if (e.isNull())
    return false;
  if (jeSizeable(form))
    ulozVelikost(e, form);
  return true;
}

bool NactiVelikostOkna(QWidget *form, const QString &nazevElementu, bool modalni) {
  if (!form || !hx::ui::UzivatelParametry().StorageForms)
    return false;
  const QDomElement e = uzelOkna(::nazevElementu(form, nazevElementu, modalni), false);
  if (e.isNull()) {
    VycentrujFormular(form);
    return false;
  }
  if (TVkForm *f = vkForm(form))
    f->setPosition(TVkForm::poDesigned);
  if (jeSizeable(form))
    nactiVelikost(e, form, false);
  return true;
}

void VycentrujFormular(QWidget *form) {
  if (!form)
    return;
  const QSize s = normalniObdelnik(form).size();
  int top = 0;
  int left = 0;
  QMdiArea *area = jeMDIChild(form) ? mdiArea(form) : nullptr;
  if (area) {
    const QSize klient = area->viewport()->size();
    top = zaokrouhli((klient.height() - s.height()) / 2.0);
    left = zaokrouhli((klient.width() - s.width()) / 2.0);
  } else {
    const QRect plocha = pracovniPlocha(form);
    top = plocha.top() + zaokrouhli((plocha.height() - s.height() - 1) / 2.0);
    left = plocha.left() + zaokrouhli((plocha.width() - s.width() - 1) / 2.0);
  }
  nastavLevyHorni(form, QPoint(std::max(left, 1), std::max(top, 1)));
  if (!area)
    drzNaPracovniPlose(form);
}

void PrepniNaModalni(TVkForm *form, bool &modalni) {
  if (!form || !form->JeMDIChild())
    return;
  UlozPoziciOkna(form, false);
  if (form->StavOkna() == Qt::WindowMinimized)
    form->NastavStavOkna(Qt::WindowNoState);
  form->setFormStyle(TVkForm::fsNormal);
  form->hide();
  modalni = true;
  NactiPoziciOkna(form, true);
}

void PrepniNaMDI(TVkForm *form, bool &modalni) {
  if (!form || form->JeMDIChild())
    return;
  UlozPoziciOkna(form, modalni);
  form->hide();
  form->ZobrazMDI();
  modalni = false;
  NactiPoziciOkna(form, false);
}

// --- grids -------------------------------------------------------------------------------------

bool UlozNastaveniGridu(QWidget *form, TVkDBGrid *grid) {
  if (!form || !grid || !hx::ui::UzivatelParametry().StorageGrids)
    return false;
  if (grid->PocetSloupcu() == 0)
    return true;
  QDomElement e = dite(dite(uzelOkna(form->objectName(), true), kGrids, true), grid->objectName(), true);
  if (e.isNull())
    return false;
  odeberDeti(e);
  for (int p = 0; p < grid->PocetSloupcu(); ++p) {
    const int sloupec = grid->SloupecNaPozici(p);
    const QString pole = grid->FieldName(sloupec);
    if (!jePlatnyNazev(pole))
      continue;
    QDomElement s = dokument().createElement(pole);
    s.setAttribute(QStringLiteral("Visible"), textBool(grid->JeSloupecViditelny(sloupec)));
    s.setAttribute(QStringLiteral("Width"), QString::number(grid->SirkaSloupce(sloupec)));
    e.appendChild(s);
  }
  return true;
}

bool NactiNastaveniGridu(QWidget *form, TVkDBGrid *grid) {
  if (!form || !grid)
    return false;
  const TUzivatelParametry &volby = hx::ui::UzivatelParametry();
  if (volby.SpecialGridsFont) {
    QPalette paleta = grid->palette();
    grid->setFont(hx::ui::qtPismo(volby.SpecialGridsFontData_Data));
    if (const QColor c = hx::ui::qtBarva(volby.SpecialGridsFontData_Data.Color, paleta); c.isValid())
      paleta.setColor(QPalette::Text, c);
    grid->setPalette(paleta);
    QHeaderView *hlavicka = grid->horizontalHeader();
    hlavicka->setFont(hx::ui::qtPismo(volby.SpecialGridsFontHeader_Data));
    QPalette ph = hlavicka->palette();
    if (const QColor c = hx::ui::qtBarva(volby.SpecialGridsFontHeader_Data.Color, ph); c.isValid())
      ph.setColor(QPalette::ButtonText, c);
    hlavicka->setPalette(ph);
  }
  const auto barvaRadku = [](const QString &text) -> QColor {
    if (text.isEmpty() || text == QLatin1String("clNone"))
      return {};
    return hx::ui::qtBarva(hx::ui::barvaZTextu(text).value_or(hx::ui::clNone));
  };
  if (!volby.EmphasisingObjects) {
    if (const QColor c = barvaRadku(volby.SpecialGridsRowsColor); c.isValid()) {
      QPalette p = grid->palette();
      p.setColor(QPalette::Base, c);
      grid->setPalette(p);
    }
    if (const QColor c = barvaRadku(volby.SpecialGridsRowsAlternateColor); c.isValid()) {
      QPalette p = grid->palette();
      p.setColor(QPalette::AlternateBase, c);
      grid->setPalette(p);
      grid->setAlternatingRowColors(true);
      grid->setShowGrid(false);
    }
  }
  if (!volby.StorageGrids)
    return false;
  const QDomElement e = dite(dite(uzelOkna(form->objectName(), false), kGrids, false), grid->objectName(), false);
  if (e.isNull())
    return false;
  int p = 0;
  for (QDomElement s = e.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
    const int sloupec = NajdiSloupecGridu(grid, s.tagName());
    if (sloupec < 0)
      continue;
    grid->PresunSloupec(sloupec, p++);
  }
  for (QDomElement s = e.firstChildElement(); !s.isNull(); s = s.nextSiblingElement()) {
    const int sloupec = NajdiSloupecGridu(grid, s.tagName());
    if (sloupec < 0)
      continue;
    if (const auto v = atributBool(s, QStringLiteral("Visible")))
      grid->NastavViditelnostSloupce(sloupec, *v);
    if (const auto w = atributInt(s, QStringLiteral("Width")))
      grid->NastavSirkuSloupce(sloupec, *w);
  }
  return true;
}

int NajdiSloupecGridu(const TVkDBGrid *grid, const QString &fieldName) {
  if (!grid)
    return -1;
  for (int p = 0; p < grid->PocetSloupcu(); ++p) {
    const int sloupec = grid->SloupecNaPozici(p);
    if (grid->FieldName(sloupec) == fieldName)
      return sloupec;
  }
  return -1;
}

// --- tabs --------------------------------------------------------------------------------------

namespace {

int tagZalozky(const QTabBar *tabBar, int i) { return tabBar->tabData(i).toInt(); }

/// The tabs a stored Tab element stands for: by a non-zero Tag, else by caption.
QList<int> shodneZalozky(const QTabBar *tabBar, const QDomElement &e) {
  QList<int> shoda;
  const auto tag = atributInt(e, QStringLiteral("Tag"));
  const bool podleTagu = tag && *tag != 0;
  if (!podleTagu && !e.hasAttribute(QStringLiteral("Caption")))
    return shoda;
  const QString caption = e.attribute(QStringLiteral("Caption"));
  for (int i = 0; i < tabBar->count(); ++i)
    if (podleTagu ? tagZalozky(tabBar, i) == *tag : tabBar->tabText(i) == caption)
      shoda.append(i);
  return shoda;
}

} // namespace

bool UlozNastaveniZalozek(QWidget *form, QTabBar *tabBar) {
  if (!form || !tabBar || !hx::ui::UzivatelParametry().StoragePageControls)
    return false;
  QDomElement e = dite(dite(uzelOkna(form->objectName(), true), kPageControls, true), tabBar->objectName(), true);
  if (e.isNull())
    return false;
  odeberDeti(e);
  for (int i = 0; i < tabBar->count(); ++i) {
    QDomElement t = dokument().createElement(QStringLiteral("Tab"));
    t.setAttribute(QStringLiteral("Caption"), tabBar->tabText(i));
    t.setAttribute(QStringLiteral("Tag"), QString::number(tagZalozky(tabBar, i)));
    t.setAttribute(QStringLiteral("Visible"), textBool(tabBar->isTabVisible(i)));
    t.setAttribute(QStringLiteral("Index"), QString::number(i));
    e.appendChild(t);
  }
  const int vybrana = tabBar->currentIndex();
  e.setAttribute(QStringLiteral("ActivePage"), vybrana >= 0 ? tabBar->tabText(vybrana) : QString());
  e.setAttribute(QStringLiteral("ActivePageTag"), QString::number(vybrana >= 0 ? tagZalozky(tabBar, vybrana) : 0));
  return true;
}

bool NactiNastaveniZalozek(QWidget *form, QTabBar *tabBar) {
  if (!form || !tabBar || !hx::ui::UzivatelParametry().StoragePageControls)
    return false;
  const QDomElement e =
      dite(dite(uzelOkna(form->objectName(), false), kPageControls, false), tabBar->objectName(), false);
  if (e.isNull())
    return false;
  // Tabs are followed by their original position while others move around them.
  QList<int> poradi;
  for (int i = 0; i < tabBar->count(); ++i)
    poradi.append(i);
  QList<QDomElement> prvky;
  for (QDomElement t = e.firstChildElement(QStringLiteral("Tab")); !t.isNull(); t = t.nextSiblingElement(QStringLiteral("Tab")))
    prvky.append(t);

  for (const QDomElement &t : prvky) {
    const auto index = atributInt(t, QStringLiteral("Index"));
    if (!index)
      continue;
    QList<int> puvodni;
    for (int i : shodneZalozky(tabBar, t))
      puvodni.append(poradi.at(i));
    for (int id : puvodni) {
      const int z = poradi.indexOf(id);
      const int na = std::clamp(*index, 0, int(tabBar->count()) - 1);
      if (z == na)
        continue;
      tabBar->moveTab(z, na);
      poradi.move(z, na);
    }
  }
  for (const QDomElement &t : prvky)
    if (const auto v = atributBool(t, QStringLiteral("Visible")))
      for (int i : shodneZalozky(tabBar, t))
        tabBar->setTabVisible(i, *v);

  if (e.hasAttribute(QStringLiteral("ActivePageTag"))) {
    const int tag = atributInt(e, QStringLiteral("ActivePageTag")).value_or(0);
    if (tag > 0)
      for (int i = 0; i < tabBar->count(); ++i)
        if (tagZalozky(tabBar, i) == tag) {
          tabBar->setCurrentIndex(i);
          break;
        }
  } else if (const QString caption = e.attribute(QStringLiteral("ActivePage")); !caption.isEmpty()) {
    for (int i = 0; i < tabBar->count(); ++i)
      if (tabBar->tabText(i) == caption) {
        tabBar->setCurrentIndex(i);
        break;
      }
  }
  return true;
}

// --- fonts -------------------------------------------------------------------------------------

bool NastavPismoTextu(QTextEdit *edit) {
  const TUzivatelParametry &volby = hx::ui::UzivatelParametry();
  if (!edit || !volby.SpecialTextsFont)
    return false;
  edit->setFont(hx::ui::qtPismo(volby.SpecialTextsFont_Data));
  QPalette p = edit->palette();
  if (const QColor c = hx::ui::qtBarva(volby.SpecialTextsFont_Data.Color, p); c.isValid()) {
    p.setColor(QPalette::Text, c);
    edit->setPalette(p);
  }
  return true;
}

void NastavVychoziAtributyTextu(QTextEdit *edit) {
  if (!edit)
    return;
  edit->document()->setDefaultFont(edit->font());
  QTextCharFormat format;
  format.setFont(edit->font());
  format.setForeground(edit->palette().color(QPalette::Text));
  edit->setCurrentCharFormat(format);
}
