// The e-submission windows: creating a submission from the files of a billing, sending a stored one signed to the
// insurer's portal with the certificate picked, and the portal's answer shown as text or in a read-only viewer.
#pragma once

#include "billing/run/portal_podani.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

/// Creates a submission while it shows one line and closes itself.
class THX_F_ZPKOM02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_ZPKOM02(QWidget *parent = nullptr);
  /// The billing run's files: a batch file (with the invoice file when there is one). True with the row created.
  bool VytvorElPodani(const TRec_PojDavky &davka, const QByteArray &davky, const TRec_Faktury &faktura,
                      const QByteArray &faktury, bool neexpAutFakObdZP, TRec_Podani &podani);
  /// The billing run's invoice file alone.
  bool VytvorElPodani(const TRec_Faktury &faktura, const QByteArray &faktury, TRec_Podani &podani);

  /// Later, from the stored data: an invoice with the batches it bills.
  bool VytvorElPodani(const TRec_Faktury &faktura, TRec_Podani &podani);
  /// Later, from the stored data: the file of a batch, without invoice.
  bool VytvorElPodani(const TRec_PojDavky &davka, TRec_Podani &podani);

  QLabel *L_Info = nullptr;

private:
  bool dopodani(const TRec_Faktury &faktura, const TRec_PojDavky &davka, TRec_Podani &podani);
  bool vytvor(const TRec_PojDavky &davka, const QByteArray &davky, const TRec_Faktury &faktura, const QByteArray &faktury,
              bool neexpAutFakObdZP, TRec_Podani &podani);
};

/// Sends one stored submission: the request shown, the certificate chosen, signed and posted; the row stays
/// locked while the window is open.
class THX_F_ZPKOM01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_ZPKOM01(QWidget *parent = nullptr);
  ~THX_F_ZPKOM01() override;
  /// True when the portal accepted the submission.
  bool ElPodani(const TRec_Podani &podani);

  /// The PEM bundle of the authorities the portal's certificate must lead to; the system's when empty.
  QString CertifikatyCA;

  QLineEdit *E_PZP_Brana = nullptr;
  QPlainTextEdit *E_PZP_Pozadavek = nullptr;
  QLineEdit *E_PZP_Certifikat = nullptr;
  QLineEdit *E_PZP_CertifikatSN = nullptr;
  QAction *Act_VyberCertifikatu = nullptr;
  QAction *Act_PZP_PodepsatOdeslatPozadavek = nullptr;
  QAction *Act_Zavrit = nullptr;

  TRec_Podani Akt_Rec_Podani;
  QString Akt_TypPortalu;
  QByteArray PZP_PozadavekStream;
  bool VysledekProvedeniElPodani = false;

protected:
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  void pripravOdeslani();
  void odesliPozadavek();
  void vyberCertifikatu();
  void zobrazCertifikat();
  std::unique_ptr<hx::data::ZamekRadku> m_zamek;
};

/// The portal's answer: the first answer file as plain text, or an HTML answer in a viewer that runs no scripts
/// and follows no links.
class THX_F_ZPKOM03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_ZPKOM03(QWidget *parent = nullptr);
  void ZobrazVysledekElPodani(const TRec_Podani &podani);
  void ZobrazVysledekElPodani(const QList<TRec_PodaniPolozkyOdpoved> &soubory);
  /// Puts the first file into the viewer or the text field.
  void Zobraz(const QList<TRec_PodaniPolozkyOdpoved> &soubory);

  QStackedWidget *P_Vysledek = nullptr;
  QPlainTextEdit *E_Vysledek = nullptr;
  QTextBrowser *WB_Vysledek = nullptr;
  QPushButton *B_Tisk = nullptr;
  QPushButton *B_Zavrit = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_ZPKOM01, HX_F_ZPKOM01)
HX_FORMULAR_DEKLARACE(THX_F_ZPKOM02, HX_F_ZPKOM02)
HX_FORMULAR_DEKLARACE(THX_F_ZPKOM03, HX_F_ZPKOM03)
