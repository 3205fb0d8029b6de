// Scanners and cameras: the sources the picture windows scan from (SANE's unless a test puts its own in
// place), one open source with its options, a scan of one sheet or of a whole feeder, and the source's
// dialog in which the user starts the scan.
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

/// How a scan ended.
enum class KonecSkenu { Dokonceno, Zruseno, Chyba };

/// One open source as the scanner dialog drives it. Options are set on the window thread before the
/// scan; `skenuj` then runs on a worker thread, the only one that calls into the source until it
/// returns, while the window thread may call `zrus`.
class ZarizeniSkeneru {
public:
  ZarizeniSkeneru() = default;
  virtual ~ZarizeniSkeneru() = default;
  ZarizeniSkeneru(const ZarizeniSkeneru &) = delete;
  ZarizeniSkeneru &operator=(const ZarizeniSkeneru &) = delete;

  /// The choices of a string option ("mode", "source"); empty when the source has no such option.
  virtual QStringList hodnotyVolby(const QByteArray &volba) const = 0;
  virtual QString volba(const QByteArray &volba) const = 0;
  virtual bool nastavVolbu(const QByteArray &volba, const QString &hodnota) = 0;
  /// Resolutions in dpi that the source takes (from its list, or common steps inside its range).
  virtual QList<int> rozliseni() const = 0;
  virtual int aktualniRozliseni() const = 0;
  virtual bool nastavRozliseni(int dpi) = 0;
  /// The source is set to a document feeder: a scan then takes sheets until the feeder is empty.
  bool jePodavac() const;

  /// Scans one sheet, or every sheet of a feeder, handing each page over as it is complete. `chyba`
  /// gets the reason of a failure; pages handed over before it stay valid. A page that a cancel cuts
  /// short is not handed over; a cancel asked for before the call ends the scan at once.
  virtual KonecSkenu skenuj(const std::function<void(const QImage &)> &strana, QString *chyba) = 0;
  /// Asks the scan to stop; callable from any thread. Only the request is recorded: the scanning
  /// thread ends the scan itself at its next step, as cancelled.
  virtual void zrus() { m_zruseno = true; }
  /// Forgets an earlier request to stop; the window thread calls it before it hands a scan over.
  void pripravSken() { m_zruseno = false; }
  bool jeZruseno() const { return m_zruseno; }

private:
  std::atomic<bool> m_zruseno{false};
};

/// Where the picture windows get their sources from: SANE, unless a test has put its own in place.
class SpravceSkeneru {
public:
  virtual ~SpravceSkeneru() = default;
  /// The sources found now, in their order; a product name shared by two sources gets the device name.
  virtual QList<ZdrojSkeneru> zdroje() const = 0;
  /// Opens a source; null with the reason in `chyba` when it cannot be opened.
  virtual std::unique_ptr<ZarizeniSkeneru> otevri(const QByteArray &nazev, QString *chyba) = 0;

  /// A new manager from the factory in place, SANE's by default; SANE is initialised while its
  /// manager exists.
  static std::unique_ptr<SpravceSkeneru> vytvor();
  /// Puts another source of managers in place of SANE; an empty factory brings SANE back.
  static void nastavTovarnu(std::function<std::unique_ptr<SpravceSkeneru>()> tovarna);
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
