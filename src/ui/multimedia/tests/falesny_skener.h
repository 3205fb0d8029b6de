// An in-process scanner for the scanning tests: a flatbed and a feeder of a set number of sheets, each
// sheet built line by line in a colour of its own, a sheet that fails with a reason, and a sheet held on
// one of its lines until the test lets it go or the scan is cancelled.
#pragma once

#include "ui/multimedia/skener.h"

#include <QtCore/QHash>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace hx::ui::testing {

/// What a test sets up before the scan and watches during it; shared by the manager and its sources.
struct StavFalesnehoSkeneru {
  int listuVPodavaci = 3;
  /// When not empty, the sheet `chybnyList` fails with this reason.
  QString chybaListu;
  int chybnyList = 0;
  /// The sheet held on line `zadrzetNaRadku`; -1 holds none.
  int zadrzetList = -1;
  int zadrzetNaRadku = 10;

  std::atomic<int> otevrenychZdroju{0};
  std::atomic<int> zahajenychListu{0};

  /// The scan stands on the held line.
  bool stoji() {
    std::lock_guard<std::mutex> z(mutex);
    return ceka;
  }
  /// Lets a held sheet go on.
  void pust() {
    std::lock_guard<std::mutex> z(mutex);
    pusteno = true;
    zmena.notify_all();
  }

  std::mutex mutex;
  std::condition_variable zmena;
  bool ceka = false;
  bool pusteno = false;
};

constexpr int kSirkaListu = 32;
constexpr int kVyskaListu = 24;
inline const QString kFalesnyProdukt = QStringLiteral("Testovací skener");

/// The colour of the n-th sheet of a scan, so that pages can be told apart and their order checked.
inline QRgb barvaListu(int list) { return qRgb(40 + 20 * list, 200 - 15 * list, 90); }

class FalesneZarizeni final : public ZarizeniSkeneru {
public:
  explicit FalesneZarizeni(std::shared_ptr<StavFalesnehoSkeneru> stav) : m_stav(std::move(stav)) {
    ++m_stav->otevrenychZdroju;
  }
  ~FalesneZarizeni() override { --m_stav->otevrenychZdroju; }

  QStringList hodnotyVolby(const QByteArray &volba) const override {
    if (volba == "source")
      return {QStringLiteral("Flatbed"), QStringLiteral("Automatic Document Feeder")};
    if (volba == "mode")
      return {QStringLiteral("Color"), QStringLiteral("Gray")};
    return {};
  }
  QString volba(const QByteArray &volba) const override { return m_volby.value(volba, hodnotyVolby(volba).value(0)); }
  bool nastavVolbu(const QByteArray &volba, const QString &hodnota) override {
    if (!hodnotyVolby(volba).contains(hodnota))
      return false;
    m_volby.insert(volba, hodnota);
    return true;
  }
  QList<int> rozliseni() const override { return {100, 200, 300}; }
  int aktualniRozliseni() const override { return m_dpi; }
  bool nastavRozliseni(int dpi) override {
    if (!rozliseni().contains(dpi))
      return false;
    m_dpi = dpi;
    return true;
  }

  KonecSkenu skenuj(const std::function<void(const QImage &)> &strana, QString *chyba) override {
    const bool podavac = jePodavac();
    for (int list = 0;; ++list) {
      if (jeZruseno())
        return KonecSkenu::Zruseno;
      if (podavac && list >= m_stav->listuVPodavaci) {
        if (list > 0)
          return KonecSkenu::Dokonceno;
        *chyba = QStringLiteral("V podavači skeneru nejsou žádné dokumenty.");
        return KonecSkenu::Chyba;
      }
      ++m_stav->zahajenychListu;
      if (!m_stav->chybaListu.isEmpty() && list == m_stav->chybnyList) {
        *chyba = m_stav->chybaListu;
        return KonecSkenu::Chyba;
      }
      QImage stranka(kSirkaListu, kVyskaListu, QImage::Format_RGB32);
      for (int y = 0; y < kVyskaListu; ++y) {
        if (list == m_stav->zadrzetList && y == m_stav->zadrzetNaRadku)
          cekej();
        if (jeZruseno())
          return KonecSkenu::Zruseno;
        auto *radek = reinterpret_cast<QRgb *>(stranka.scanLine(y));
        std::fill(radek, radek + kSirkaListu, barvaListu(list));
      }
      strana(stranka);
      if (!podavac)
        return KonecSkenu::Dokonceno;
    }
  }

  // The request is told under the lock a held sheet waits with, so that the wait cannot miss it.
  void zrus() override {
    ZarizeniSkeneru::zrus();
    std::lock_guard<std::mutex> z(m_stav->mutex);
    m_stav->zmena.notify_all();
  }

private:
  void cekej() {
    std::unique_lock<std::mutex> z(m_stav->mutex);
    m_stav->ceka = true;
    m_stav->zmena.wait(z, [this] { return m_stav->pusteno || jeZruseno(); });
    m_stav->ceka = false;
  }

  std::shared_ptr<StavFalesnehoSkeneru> m_stav;
  QHash<QByteArray, QString> m_volby;
  int m_dpi = 200;
};

class FalesnySpravce final : public SpravceSkeneru {
public:
  explicit FalesnySpravce(std::shared_ptr<StavFalesnehoSkeneru> stav) : m_stav(std::move(stav)) {}
  QList<ZdrojSkeneru> zdroje() const override { return {{"falesny:0", kFalesnyProdukt}}; }
  std::unique_ptr<ZarizeniSkeneru> otevri(const QByteArray &nazev, QString *chyba) override {
    if (nazev != "falesny:0") {
      *chyba = QStringLiteral("Skener odmítl zadané nastavení.");
      return nullptr;
    }
    return std::make_unique<FalesneZarizeni>(m_stav);
  }

private:
  std::shared_ptr<StavFalesnehoSkeneru> m_stav;
};

} // namespace hx::ui::testing
