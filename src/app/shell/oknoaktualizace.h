// Common part of the download and copy windows: package checks, unpacking, codebook offer, closing question.
#pragma once

#include "app/shell/aktsoubory.h"
#include "app/shell/aktualizacesoubory.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTemporaryDir;
class QVBoxLayout;
class THX_Spojeni;

namespace hx::shell {

/// Texts in which the two windows differ.
struct TTextyOknaAktualizace {
  QString otazkaAplikace;  ///< "Přejete si ji stáhnout?"
  QString otazkaCiselniky; ///< "Přejete si je stáhnout?"
  QString obeHotovo, obeTitulek;
  QString aplikaceHotovo, aplikaceTitulek;
  QString ciselnikyHotovo, ciselnikyTitulek;
  QString nicNovehoText;
  QString prubehObe, prubehAplikace, prubehCiselniky; ///< `L_Prubeh` before the closing question
};

class TOknoAktualizace : public TVkForm {
  Q_OBJECT
public:
  TOknoAktualizace(const QString &nazev, const TTextyOknaAktualizace &texty, QWidget *parent = nullptr);
  ~TOknoAktualizace() override;

  QLabel *L_Prubeh = nullptr;
  QAction *Act_Konec = nullptr;
  QPushButton *B_Konec = nullptr;

  bool SpustitProcesAktualizace = false;
  QList<TRec_AktSoubor> MD_AktSoubory;
  /// The application manifest and its signature as read, until they are stored in the update folder.
  QByteArray verze_Stream;
  QByteArray verze_Podpis;
  TManifestAplikace Manifest;

  /// Unpacks a package into the update folder: the application package with its manifest, whose listed
  /// files must then be there with their hashes. The package is deleted in every case.
  bool DekomprimujSoubor(const QString &balicek, bool aplikace, qint64 velikost);

protected:
  /// The run once its source is reached: the newer program with its package, then the codebooks, then the
  /// closing question; `neniNova` when nothing was newer and nothing failed, with a message when `hlasit`.
  void probehniAktualizaci(bool &neniNova, bool hlasit);
  /// Reads the source's application manifest and offers what is newer; true when accepted into `rec`.
  virtual bool ZjistiNovouVerziAplikace(TRec_Verze &rec, bool &novejsi) = 0;
  /// Fills `MD_AktSoubory` with the source's newer codebook files and offers them; true when accepted.
  virtual bool ZjistiNoveVerziCiselniku(bool &novejsi) = 0;
  /// Brings one file of the source, checked against its hash, into the private folder (a package, to be
  /// unpacked) or into the update folder; `soubor` becomes its path.
  virtual bool prenesSoubor(QString &soubor, const QString &sha256, bool balicek) = 0;
  /// Every accepted codebook file: packages unpacked, difference files placed; stops at the first failure.
  bool prenesSouboryCiselniku();

  QVBoxLayout *obsah() const { return m_obsah; }
  void ukazPrubeh(const QString &text);
  void cekej(int ms);
  /// A private folder for downloaded and copied packages, removed with the window.
  QString docasnaSlozka();

  /// The offer of a newer program; empty when the manifest offers nothing newer.
  QString textNabidkyAplikace(bool varovatPrazdnouVerziDB) const;
  /// The signed manifest just read: signature, then a manifest of bare names with hashes.
  bool overManifestAplikace(const QString &zdroj);
  /// The file carries the hash the signed manifest gives; a message names it when not.
  bool overOtisk(const QString &soubor, const QString &sha256, const QString &nazev);
  /// Removes what the register no longer needs and asks; true when accepted.
  bool nabidniCiselniky(bool &novejsi);
  /// The signed codebook manifest of the source; false with a message when its signature fails.
  bool nactiPodepsanyManifestCiselniku(const QByteArray &xml, const QByteArray &podpis, const QString &zdroj,
                                       QList<TPolozkaManifestu> &soubory);
  /// The closing question; sets `SpustitProcesAktualizace`.
  void zaverecnaOtazka(bool aplikace, bool ciselniky);
  bool maPravoCiselniky() const;
  void zobrazChybu(const QString &titulek, const QString &text);
  void ukonciBeh(const std::function<void()> &callback);

  bool FormCloseQuery() override;
  void FormClose() override;

  TTextyOknaAktualizace m_texty;
  bool m_beh = false;
  bool m_preruseno = false;
  bool m_chyba = false; ///< the run met an error
  std::unique_ptr<THX_Spojeni> m_spojeni;

private:
  QVBoxLayout *m_obsah = nullptr;
  std::unique_ptr<QTemporaryDir> m_docasna;
};

/// The hash a signed codebook list gives for a file name (compared without case); empty when none.
TPolozkaManifestu PolozkaSeznamu(const QList<TPolozkaManifestu> &seznam, const QString &nazev);

} // namespace hx::shell
