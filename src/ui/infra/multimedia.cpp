// Shared helpers of the multimedia windows: their stored parameters and the texts they keep them as.
#include "ui/infra/multimedia.h"

#include "core/data/types/HX_U_FCE_Typy.h"
#include "ui/infra/HX_U_FCE_Formulare.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

namespace hx::ui {

std::optional<bool> textNaBool(const QString &text) {
  const QString t = text.trimmed();
  bool cislo = false;
  const double hodnota = t.toDouble(&cislo);
  if (cislo)
    return hodnota != 0;
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return true;
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    return false;
  return std::nullopt;
}

std::optional<QString> nactiParametrOkna(const QString &okno, const QString &parametr) {
  TRec_Params p{okno, parametr, {}};
  if (!NactiParametr(p))
    return std::nullopt;
  return p.paramValue;
}

void ulozParametrOkna(const QString &okno, const QString &parametr, const QString &hodnota) {
  UlozParametr(TRec_Params{okno, parametr, hodnota});
}

QAction *vytvorAkci(QWidget *okno, const char *nazev, const QString &titulek, const QKeySequence &klavesa) {
  auto *a = new QAction(titulek, okno);
  a->setObjectName(QLatin1String(nazev));
  if (!klavesa.isEmpty())
    a->setShortcut(klavesa);
  okno->addAction(a);
  return a;
}

void naplnNabidkuZarizeni(QMenu *nabidka, QList<QAction *> &akce, const QStringList &nazvy, QWidget *okno,
                          const QString &predpona, const std::function<void(qint32)> &vyber) {
  qDeleteAll(akce);
  akce.clear();
  const QList<QAction *> polozky = nabidka->actions();
  for (qsizetype i = 1; i < polozky.size(); ++i) {
    nabidka->removeAction(polozky.at(i));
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

void zaskrtniZarizeni(const QList<QAction *> &akce, qint32 index) {
  for (QAction *a : akce)
    a->setChecked(a->data().toInt() == index);
}

} // namespace hx::ui
