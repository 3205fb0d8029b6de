// The library of the toolkit's print support: the printers of the print system and the print jobs.
#include "ui/infra/tisk_qt.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

namespace {

using namespace hx::ui;

class TiskovaUlohaQt : public TiskovaUloha {
public:
  explicit TiskovaUlohaQt(bool vysoke) : m_tiskarna(vysoke ? QPrinter::HighResolution : QPrinter::ScreenResolution) {}
  void nastavTiskarnu(const QString &nazev) override { m_tiskarna.setPrinterName(nazev); }
  QString tiskarna() const override { return m_tiskarna.printerName(); }
  void nastavNazevDokumentu(const QString &nazev) override { m_tiskarna.setDocName(nazev); }
  void nastavCelouStranu(bool cela) override { m_tiskarna.setFullPage(cela); }
  void nastavKopie(int kopie) override { m_tiskarna.setCopyCount(kopie); }
  int kopie() const override { return m_tiskarna.copyCount(); }
  void nastavOboustranne(bool oboustranne) override {
    m_tiskarna.setDuplex(oboustranne ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
  }
  void nastavPapir(const QPageSize &papir, QPageLayout::Orientation orientace) override {
    m_tiskarna.setPageSize(papir);
    m_tiskarna.setPageOrientation(orientace);
  }
  bool dialog(QWidget *rodic) override {
    QPrintDialog d(&m_tiskarna, rodic);
    return d.exec() == QDialog::Accepted;
  }
  QPagedPaintDevice *zarizeni() override { return &m_tiskarna; }
  int rozliseni() const override { return m_tiskarna.resolution(); }

private:
  QPrinter m_tiskarna;
};

class TiskQtImpl : public TiskQt {
public:
  ZdrojTiskaren tiskovySystem() override {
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
  std::unique_ptr<TiskovaUloha> uloha(bool vysokeRozliseni) override {
    return std::make_unique<TiskovaUlohaQt>(vysokeRozliseni);
  }
};

} // namespace

extern "C" Q_DECL_EXPORT hx::ui::TiskQt *hx_tisk_qt() {
  static TiskQtImpl tisk;
  return &tisk;
}
