// Shared helpers of the multimedia windows: their stored parameters, their actions and device menus.
#include "ui/multimedia/multimedia.h"

#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/HX_U_FCE_Formulare.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

namespace hx::ui {

// Stores window parameters as text under a window and parameter name, and builds device menus
// whose actions carry the device index as data. Filling the menu comes first, because the other
// two menu helpers read the actions it puts into the list.
std::optional<QString> nactiParametrOkna(const QString &okno, const QString &parametr) {
  TRec_Params p{okno, parametr, {}};
  if (!NactiParametr(p))
    return std::nullopt;
  return p.paramValue;
}

void ulozParametrOkna(const QString &okno, const QString &parametr, const QString &hodnota) {
  UlozParametr(TRec_Params{okno, parametr, hodnota});
}

void naplnNabidkuZarizeni(QMenu *nabidka, QList<QAction *> &akce, const QStringList &nazvy, QWidget *okno,
                          const QString &predpona, const std::function<void(qint32)> &vyber) {
  qDeleteAll(akce);
  akce.clear();
  // Taken after the deletion above: a deleted action leaves its menu by itself, so this list holds
  // no dangling pointers.
  const QList<QAction *> polozky = nabidka->actions();
  for (qsizetype i = 1; i < polozky.size(); ++i) {
    nabidka->removeAction(polozky.at(i));
    // Removing an action from a menu does not delete it, so old separators would pile up with each
    // refresh.
    if (polozky.at(i)->isSeparator())
      delete polozky.at(i);
  }
  for (qsizetype i = 0; i < nazvy.size(); ++i) {
    auto *a = new QAction(nazvy.at(i), okno);
    a->setObjectName(predpona + QString::number(i));
    a->setData(int(i));
    a->setCheckable(true);
    QObject::connect(a, &QAction::triggered, okno, [vyber, i] { vyber(qint32(i)); });
    akce << a;
  }
  if (!akce.isEmpty()) {
    nabidka->addSeparator();
    nabidka->addActions(akce);
  }
}

qint32 ulozeneZarizeni(const QList<QAction *> &akce, const QString &okno, const QString &parametr) {
  const std::optional<QString> nazev = nactiParametrOkna(okno, parametr);
  if (!nazev)
    return -1;
  // Matching by name survives reordering: a stored "B" gives 1 for A, B and 0 for B, A. Of equal
  // names the first wins.
  for (const QAction *a : akce)
    if (a->text() == *nazev)
      return a->data().toInt();
  return -1;
}

// An index of -1 unchecks every choice. Setting the check does not emit triggered, so the
// selection callback is not run.
void zaskrtniZarizeni(const QList<QAction *> &akce, qint32 index) {
  for (QAction *a : akce)
    a->setChecked(a->data().toInt() == index);
}

} // namespace hx::ui
