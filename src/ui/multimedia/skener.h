// Scanners and cameras through SANE: the source manager, one open source with its options, a scan of
// one sheet or of a whole feeder, and the source's dialog in which the user starts the scan.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>

#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace hx::ui {

/// One source that SANE offers.
struct ZdrojSkeneru {
  QByteArray nazev; ///< SANE's device name ("test:0", "genesys:libusb:001:005"), what a source is opened by
  QString produkt;  ///< maker and model, the name users see and the one the window remembers
};

/// The connection to SANE for the process; SANE is initialised while one exists.
class SpravceSkeneru {
public:
  SpravceSkeneru();
  ~SpravceSkeneru();
  SpravceSkeneru(const SpravceSkeneru &) = delete;
  SpravceSkeneru &operator=(const SpravceSkeneru &) = delete;

  bool jeOtevreny() const { return m_otevreny; }
  /// The sources SANE finds now, in its order; a product name shared by two sources gets the device name.
  QList<ZdrojSkeneru> zdroje() const;

private:
  bool m_otevreny = false;
};

/// How a scan ended.
enum class KonecSkenu { Dokonceno, Zruseno, Chyba };

/// One open source. Options are set on the window thread before the scan; `skenuj` may run on a
/// worker thread while the window thread calls `zrus`.
class ZarizeniSkeneru {
public:
  /// Opens the source; null with the reason in `chyba` when SANE refuses.
  static std::unique_ptr<ZarizeniSkeneru> otevri(const QByteArray &nazev, QString *chyba);
  ~ZarizeniSkeneru();
  ZarizeniSkeneru(const ZarizeniSkeneru &) = delete;
  ZarizeniSkeneru &operator=(const ZarizeniSkeneru &) = delete;

  /// The choices of a string option ("mode", "source"); empty when the source has no such option.
  QStringList hodnotyVolby(const QByteArray &volba) const;
  QString volba(const QByteArray &volba) const;
  bool nastavVolbu(const QByteArray &volba, const QString &hodnota);
  /// Resolutions in dpi that the source takes (from its list, or common steps inside its range).
  QList<int> rozliseni() const;
  int aktualniRozliseni() const;
  bool nastavRozliseni(int dpi);
  /// The source is set to a document feeder: a scan then takes sheets until the feeder is empty.
  bool jePodavac() const;

  /// Scans one sheet, or every sheet of a feeder, handing each page over as it is complete. `chyba`
  /// gets the reason of a failure; pages handed over before it stay valid.
  KonecSkenu skenuj(const std::function<void(const QImage &)> &strana, QString *chyba);
  /// Stops a running scan; it then ends as cancelled. Callable from any thread.
  void zrus();

private:
  explicit ZarizeniSkeneru(void *handle) : m_handle(handle) {}
  int indexVolby(const QByteArray &volba) const;
  void *m_handle;
  std::atomic<bool> m_zruseno{false};
};

/// The Czech text of a SANE status.
QString textStavuSkeneru(int stav);

/// The source's own dialog: its choices, "Skenovat" and "Zrušit". The scan runs on a worker thread
/// while the dialog keeps the window system going; each page is handed over at once.
class DialogSkeneru : public QDialog {
  Q_OBJECT
public:
  DialogSkeneru(ZarizeniSkeneru &zarizeni, const QString &produkt, QWidget *parent = nullptr);
  ~DialogSkeneru() override;

  /// Called for every page on the dialog's thread.
  std::function<void(const QImage &)> priObrazku;
  KonecSkenu konec() const { return m_konec; }
  QString chyba() const { return m_chyba; }

  QComboBox *CB_Zdroj = nullptr;
  QComboBox *CB_Rezim = nullptr;
  QComboBox *CB_Rozliseni = nullptr;
  QPushButton *B_Skenovat = nullptr;
  QPushButton *B_Zrusit = nullptr;
  QProgressBar *PB_Prubeh = nullptr;
  QLabel *L_Stav = nullptr;

protected:
  void reject() override;

private:
  void naplnVolby();
  void skenuj();

  ZarizeniSkeneru &m_zarizeni;
  bool m_bezi = false;
  int m_stran = 0;
  KonecSkenu m_konec = KonecSkenu::Zruseno;
  QString m_chyba;
};

} // namespace hx::ui
