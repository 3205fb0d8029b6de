// The certificates codebook: the list "Číselník certifikátů" of the certificates kept in the database, the
// import of a certificate file with its chain, the export of a stored certificate and its deletion.
#pragma once

#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "platform/crypto/certifikat.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class TVkFilenameEdit;

class THX_F_CISCER01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_CISCER01(QWidget *parent = nullptr);

  /// The list as a modal pick; true and the row double-clicked.
  bool VyberCiselnik(TRec_CisCertifikaty &Rec);

  TRec_CisCertifikaty Rec_CisCertifikaty;
  TRec_CisCertifikaty Akt_Rec_CisCertifikaty;
  QAction *Act_CisCertifikaty_Import = nullptr;
  QAction *Act_CisCertifikaty_Export = nullptr;
  QAction *Act_CisCertifikaty_AktualizovatPrehled = nullptr;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  void prvniNaplneni(bool modalni) override;
  bool potvrdZruseni(const QSqlRecord &radek) override;
  bool otevriOpravu(const QSqlRecord &, QVariant &) override { return false; }
  bool otevriNovy(const QSqlRecord &, QVariant &) override { return false; }

private:
  void Import();
  void Export();
};

/// What the import and export dialogs ask the user besides their own fields; tests replace them.
struct TDotazyCertifikatu {
  /// The file dialog: the chosen file, or nothing.
  std::function<std::optional<QString>(QWidget *rodic, const QString &slozka, const QStringList &filtry,
                                       const QString &vychoziFiltr)>
      zvolSoubor;
  /// The masked input box "Heslo certifikátu": the password, or nothing when cancelled.
  std::function<std::optional<QString>(QWidget *rodic)> zadejHeslo;
};
TDotazyCertifikatu &DotazyCertifikatu();

class THX_F_CISCER02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CISCER02(QWidget *parent = nullptr);
  ~THX_F_CISCER02() override;

  /// The new right of "CISCER", then the dialog; true and the stored "PFX" row after an import.
  bool ImportCertifikatu(TRec_CisCertifikaty &Rec);

  TTypOperace TypOperace = OperaceNovy;
  TRec_CisCertifikaty Akt_Rec_CisCertifikaty;
  bool VysledekFormular = false;
  QByteArray Akt_CertStream;
  hx::crypto::TCertifikat Akt_Cert;

  QLabel *E_SerioveCislo = nullptr;
  QLabel *E_Nazev = nullptr;
  QLabel *E_Vydavatel = nullptr;
  QLabel *E_PlatnostOd = nullptr;
  QLabel *E_PlatnostDo = nullptr;
  QLabel *E_PrivatniKlic = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QAction *Act_Ulozit = nullptr;
  QTimer *TimerFormShow = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void otevriSoubor();
  void ulozit();
  void zahodCertifikat();

  QString Akt_CertPassword;
  THX_Spojeni ADO_Spojeni;
};

class THX_F_CISCER03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CISCER03(QWidget *parent = nullptr);

  /// The delete right of "CISCER", then the dialog for the row.
  void ExportCertifikatu(const TRec_CisCertifikaty &Rec);

  TRec_CisCertifikaty Akt_Rec_CisCertifikaty;
  hx::crypto::TCertifikat Akt_Cert;
  bool VysledekFormular = false;

  QLabel *E_SerioveCislo = nullptr;
  QLabel *E_Nazev = nullptr;
  QLabel *E_Vydavatel = nullptr;
  QLabel *E_PlatnostOd = nullptr;
  QLabel *E_PlatnostDo = nullptr;
  QLabel *E_PrivatniKlic = nullptr;
  TVkFilenameEdit *E_Soubor = nullptr;
  QPushButton *B_Export = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QTimer *TimerFormShow = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void nacti();
  void exportovat();
};

HX_FORMULAR_DEKLARACE(THX_F_CISCER01, HX_F_CISCER01)
HX_FORMULAR_DEKLARACE(THX_F_CISCER02, HX_F_CISCER02)
HX_FORMULAR_DEKLARACE(THX_F_CISCER03, HX_F_CISCER03)
