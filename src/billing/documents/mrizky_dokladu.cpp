// The editor's line grids: their names, stored layouts and column fix-ups.
#include "billing/documents/mrizky_dokladu.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyledItemDelegate>

namespace hx::doklady {

namespace {
int posledni(const TVkDBGrid *g) { return g->PocetSloupcu() > 0 ? g->SloupecNaPozici(g->PocetSloupcu() - 1) : -1; }
bool posledniJe(const TVkDBGrid *g, const char *pole, bool viditelny) {
  const int s = posledni(g);
  return s >= 0 && g->FieldName(s) == QLatin1String(pole) && (!viditelny || g->JeSloupecViditelny(s));
}
/// The mark and the invalid flag drawn as a ticked or empty box; other cells as the grid draws them.
class TPriznakyDelegat : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter *p, const QStyleOptionViewItem &volba, const QModelIndex &i) const override {
    const QString pole = i.model()->headerData(i.column(), Qt::Horizontal, hx::ui::RoleNazevPole).toString();
    if (pole != QLatin1String("ozn") && pole != QLatin1String("neplatny")) {
      QStyledItemDelegate::paint(p, volba, i);
      return;
    }
    QStyleOptionViewItem o = volba;
    initStyleOption(&o, i);
    // A tick for a marked line, a cross for an invalid one, nothing for the opposite.
    const bool nastaven = !i.data().toString().isEmpty();
    o.text = nastaven ? (pole == QLatin1String("ozn") ? QStringLiteral("\u2714") : QStringLiteral("\u2718")) : QString();
    o.displayAlignment = Qt::AlignCenter;
    const QWidget *w = volba.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
  }
};

} // namespace

void VykresliPriznakyRadku(TVkDBGrid *grid) {
  if (!dynamic_cast<TPriznakyDelegat *>(grid->itemDelegate()))
    grid->setItemDelegate(new TPriznakyDelegat(grid));
}

QString nazevMrizky(const QString &tabulka) { return QStringLiteral("G_") + tabulka.mid(3); }

void PresunSloupecPorCis(TVkDBGrid *g) {
  if (posledniJe(g, "porCis", true))
    g->PresunSloupec(posledni(g), 0);
}

void UpravPoradiSloupcu36(TVkDBGrid *g) {
  for (const char *pole : {"cilPsc", "cilObec", "cilUlice", "odkudPsc", "odkudObec", "odkudUlice"})
    if (posledniJe(g, pole, true))
      g->PresunSloupec(posledni(g), 5);
  const int cis = NajdiSloupecGridu(g, QStringLiteral("cisPojist")), poj = NajdiSloupecGridu(g, QStringLiteral("kodPoj"));
  if (cis >= 0 && poj >= 0 && g->PoziceSloupce(poj) > g->PoziceSloupce(cis) + 1)
    g->PresunSloupec(poj, g->PoziceSloupce(cis) + 1);
}

void PresunSloupecNaz(TVkDBGrid *g) {
  const int kod = NajdiSloupecGridu(g, QStringLiteral("kod"));
  if (kod >= 0 && posledniJe(g, "naz", false))
    g->PresunSloupec(posledni(g), g->PoziceSloupce(kod) + 1);
}

void nastavMrizku(TVkDBGrid *g, QWidget *form) {
  if (!g->model())
    return;
  const QString nazev = nazevMrizky(g->model()->objectName());
  g->setObjectName(nazev);
  VykresliPriznakyRadku(g);
  if (!NactiNastaveniGridu(form, g)) {
    // The designed order: the position and the mark first, the invalid flag last.
    const int por = NajdiSloupecGridu(g, QStringLiteral("porCis")), ozn = NajdiSloupecGridu(g, QStringLiteral("ozn"));
    if (por >= 0)
      g->PresunSloupec(por, 0);
    if (ozn >= 0)
      g->PresunSloupec(ozn, 1);
    return;
  }
  PresunSloupecPorCis(g);
  if (nazev == QLatin1String("G_Vykony36"))
    UpravPoradiSloupcu36(g);
  PresunSloupecNaz(g);
}

} // namespace hx::doklady
