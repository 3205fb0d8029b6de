// The printers of the computer: lists in combo boxes, the default printer, the chosen printer and duplex.
#include "ui/infra/HX_U_FCE_Tiskarny.h"

#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QComboBox>

namespace hx::ui {
namespace {

ZdrojTiskaren tiskovySystem() {
  ZdrojTiskaren z;
  z.nazvy = [] { return QPrinterInfo::availablePrinterNames(); };
  z.vychozi = [] { return QPrinterInfo::defaultPrinterName(); };
  z.duplex = [](const QString &nazev) {
    const QList<QPrinter::DuplexMode> rezimy = QPrinterInfo::printerInfo(nazev).supportedDuplexModes();
    return rezimy.contains(QPrinter::DuplexAuto) || rezimy.contains(QPrinter::DuplexLongSide) ||
           rezimy.contains(QPrinter::DuplexShortSide);
  };
  z.vlastnosti = [](const QString &nazev) {
    const QPrinterInfo i = QPrinterInfo::printerInfo(nazev);
    VlastnostiTiskarny v;
    switch (i.state()) {
    case QPrinter::Idle:
      v.stav = QStringLiteral("Připravena");
      break;
    case QPrinter::Active:
      v.stav = QStringLiteral("Tiskne");
      break;
    case QPrinter::Aborted:
      v.stav = QStringLiteral("Tisk přerušen");
      break;
    case QPrinter::Error:
      v.stav = QStringLiteral("Chyba");
      break;
    }
    v.typ = i.makeAndModel();
    v.umisteni = i.location();
    v.komentar = i.description();
    v.papiry = i.supportedPageSizes();
    v.vychoziPapir = i.defaultPageSize();
    return v;
  };
  return z;
}

} // namespace

ZdrojTiskaren &zdrojTiskaren() {
  static ZdrojTiskaren zdroj = tiskovySystem();
  return zdroj;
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
