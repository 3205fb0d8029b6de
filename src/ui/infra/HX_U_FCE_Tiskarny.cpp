// The printers of the computer: lists in combo boxes, the default printer, the chosen printer and duplex.
#include "ui/infra/HX_U_FCE_Tiskarny.h"

#include "platform/knihovna.h"
#include "ui/infra/tisk_qt.h"

#include <QtWidgets/QComboBox>

#include <optional>
#include <stdexcept>

namespace hx::ui {
namespace {

// The print system's printers from the print-support library; null when it cannot be loaded.
const ZdrojTiskaren *systemovyZdroj() {
  static const std::optional<ZdrojTiskaren> z = []() -> std::optional<ZdrojTiskaren> {
    if (TiskQt *t = tiskQt())
      return t->tiskovySystem();
    return std::nullopt;
  }();
  return z ? &*z : nullptr;
}

// The library loads with the first question, not with the program.
ZdrojTiskaren tiskovySystem() {
  ZdrojTiskaren z;
  z.nazvy = [] { return systemovyZdroj() ? systemovyZdroj()->nazvy() : QStringList(); };
  z.vychozi = [] { return systemovyZdroj() ? systemovyZdroj()->vychozi() : QString(); };
  z.duplex = [](const QString &nazev) { return systemovyZdroj() && systemovyZdroj()->duplex(nazev); };
  z.vlastnosti = [](const QString &nazev) {
    return systemovyZdroj() ? systemovyZdroj()->vlastnosti(nazev) : VlastnostiTiskarny();
  };
  return z;
}

} // namespace

ZdrojTiskaren &zdrojTiskaren() {
  static ZdrojTiskaren zdroj = tiskovySystem();
  return zdroj;
}

TiskQt *tiskQt(QString *chyba) {
  using Vstup = TiskQt *(*)();
  static QString duvod;
  static TiskQt *const tisk = [] {
    const auto f = reinterpret_cast<Vstup>(hx::platform::funkceModulu(QStringLiteral("hx_tisk_qt"), "hx_tisk_qt", &duvod));
    return f ? f() : nullptr;
  }();
  if (!tisk && chyba)
    *chyba = duvod;
  return tisk;
}

std::unique_ptr<TiskovaUloha> novaTiskovaUloha(bool vysokeRozliseni) {
  QString chyba;
  TiskQt *t = tiskQt(&chyba);
  if (!t)
    throw std::runtime_error(
        QStringLiteral("Tiskovou podporu programu (hx_tisk_qt) nelze načíst: %1").arg(chyba).toStdString());
  return t->uloha(vysokeRozliseni);
}

NastaveniTisku &nastaveniTisku() {
  static NastaveniTisku n;
  return n;
}

QString aktualniTiskarna() { return nastaveniTisku().tiskarna; }

} // namespace hx::ui

void NaplnTiskarny(QComboBox *comboBox) {
  if (!comboBox)
    return;
  comboBox->clear();
  comboBox->addItems(hx::ui::zdrojTiskaren().nazvy());
}

void VyberTiskarnu(QComboBox *comboBox, const QString &nazevTiskarny) {
  if (comboBox)
    comboBox->setCurrentIndex(NajdiTiskarnu(nazevTiskarny));
}

int NajdiTiskarnu(const QString &nazevTiskarny) {
  return int(hx::ui::zdrojTiskaren().nazvy().indexOf(nazevTiskarny));
}

QString ZjistiVychoziTiskarnu() {
  if (hx::ui::zdrojTiskaren().nazvy().isEmpty())
    return QString();
  return hx::ui::zdrojTiskaren().vychozi();
}

bool NastavTiskarnu(bool vychozi, const QString &nazevTiskarny, bool &duplex) {
  const QString nazev = vychozi ? ZjistiVychoziTiskarnu() : nazevTiskarny;
  if (nazev.isEmpty() || NajdiTiskarnu(nazev) < 0)
    return false;
  hx::ui::nastaveniTisku().tiskarna = nazev;
  if (nazev.contains(QLatin1String("Duplex"), Qt::CaseInsensitive) && hx::ui::zdrojTiskaren().duplex(nazev))
    duplex = true;
  return true;
}
