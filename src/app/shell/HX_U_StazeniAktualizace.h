// The download window "Aktualizace HX": report, manifests, packages and codebook files from the update server.
#pragma once

#include "app/shell/oknoaktualizace.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QDateTime>

#include <functional>

class QProgressBar;

class THX_F_StazeniAktualizace : public hx::shell::TOknoAktualizace {
  Q_OBJECT
public:
  explicit THX_F_StazeniAktualizace(QWidget *parent = nullptr);

  /// The whole run. `Automat`: the stored URL of the data module instead of `AktualizaceURL`.
  /// `StazeniAktualizace_NeniNovaAktualizace` is true when nothing new and no error was met.
  void StazeniAktualizace(bool Automat, const QString &AktualizaceURL, bool &StazeniAktualizace_NeniNovaAktualizace,
                          const std::function<void()> &HX_F_SpustProcesAktualizaceAplikace_CallBack);

  bool OverSpojeni();
  /// The installation report; sent over HTTPS only, its answer and errors ignored.
  void OznamPristup();
  /// The report's query: eight pairs, each value trimmed and percent-encoded.
  static QString DotazOznameni(const QList<std::pair<QString, QString>> &hodnoty);
  /// The eight pairs of this installation.
  static QList<std::pair<QString, QString>> HodnotyOznameni();
  bool ZjistiNovouVerziAplikace(TRec_Verze &Rec_Verze, bool &novejsi) override;
  /// Downloads base URL + name into the window's private temporary folder; `soubor` becomes the local
  /// path. The file must carry the hash `sha256`.
  bool StahniSoubor(QString &soubor, const QString &sha256);
  bool ZjistiNoveVerziCiselniku(bool &novejsi) override;

  static QString FormatujVelikost(qint64 n);
  /// hh:nn:ss of a span in milliseconds.
  static QString FormatujCas(qint64 ms);
  /// Time left from the time spent and the bytes received of the expected; empty while nothing came.
  static QString OdhadZbyvajicihoCasu(qint64 stravenoMs, qint64 prijato, qint64 celkem);

  QString AktualizaceURL;
  bool StahovaniSouboru = false;
  bool StahniSoubor_Preruseno = false;
  qint64 StahniSoubor_VelikostSouboru = 0;
  qint64 StahniSoubor_Nacteno = 0;
  QDateTime StahniSoubor_StartStahovani;
  bool StahniSoubor_PrubehInicializovan = false;

  QLabel *L_URL = nullptr;
  QLabel *L_Status = nullptr;
  QLabel *L_Velikost = nullptr;
  QLabel *L_Prijato = nullptr;
  QLabel *L_Rychlost = nullptr;
  QLabel *L_CasStraveny = nullptr;
  QLabel *L_CasZbyvajici = nullptr;
  QProgressBar *PB_Stahovani = nullptr;

protected:
  /// A codebook difference file moves on from the private folder into the update folder.
  bool prenesSoubor(QString &soubor, const QString &sha256, bool balicek) override;

private:
  bool prubehStahovani(qint64 prijato, qint64 celkem, long status);
  /// A manifest: 200 with its signature, 404 silently nothing, anything else the step's message.
  bool stahniManifest(const QString &nazev, const QString &chybaKroku, QByteArray &xml, QByteArray &podpis,
                      bool &nalezen);
};

HX_FORMULAR_DEKLARACE(THX_F_StazeniAktualizace, HX_F_StazeniAktualizace)
