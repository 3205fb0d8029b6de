// The user detail editor "Číselník uživatelů - detail": identity, sixteen pages of settings, checks and save.
#pragma once

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "ui/katalog/katalog_oken.h"
#include "core/session/uzivatele.h"
#include "ui/infra/VkForm.h"

#include <QtWidgets/QMessageBox>

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TVkComboBox;
class TVkComboEdit;
class TVkEdit;
class TVkListView;

class THX_F_UZI03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_UZI03(QWidget *parent = nullptr);
  ~THX_F_UZI03() override;

  /// Loads the user of the record's id and locks the row for the correction.
  void OpravaUzivatele(TRec_CisUzi &rec);
  /// A new user from the presets.
  void NovyUzivatel(TRec_CisUzi &rec);
  /// Checks and saves, sets the server side and closes; on a failure the window stays open.
  void UlozUzivatele();

  TTypOperace TypOperace = OperaceNovy;
  TRec_CisUzi Rec_CisUzi;
  TRec_CisUzi Akt_Rec_CisUzi;
  bool Administrator = false;
  bool BackupOperator = false;
  QString VychoziPracoviste;
  QString VychoziObjednaciKniha;
  qint16 VLE_ICP_AktRow = -1;
  qint16 VLE_Strediska_AktRow = -1;
  qint16 VLE_Ordinace_AktRow = -1;
  qint16 VLE_PSymboly_AktRow = -1;
  bool NacteniUzivatele_InProgress = false;
  bool plneniPoli = false;

  THX_F_Ciselnik CisPracoviste;
  THX_F_Ciselnik CisVychoziPracoviste;
  THX_F_Ciselnik CisCekarny;
  THX_F_Ciselnik CisObjednaciKnihy;
  THX_F_Ciselnik CisVychoziObjednaciKnihy;
  THX_F_Ciselnik CisOpravneni;

  // Identity.
  TVkEdit *E_Titul = nullptr;
  TVkEdit *E_Jmeno = nullptr;
  TVkEdit *E_Prijmeni = nullptr;
  TVkEdit *E_TitulZa = nullptr;
  TVkEdit *E_Podpis = nullptr;
  TVkEdit *E_UserName = nullptr;
  TVkEdit *E_Password = nullptr;
  TVkEdit *E_Telefon = nullptr;
  TVkEdit *E_Email = nullptr;
  QTabWidget *PC_Nastaveni = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;

  // "Provozní parametry".
  QCheckBox *CB_Zablokovany = nullptr;
  QCheckBox *CB_DuplicitniLogin = nullptr;
  QCheckBox *CB_KontrolaOpravneni = nullptr;
  QCheckBox *CB_Administrator = nullptr;
  QCheckBox *CB_BackupOperator = nullptr;
  QCheckBox *CB_ObdobiZData = nullptr;
  TVkEdit *E_CasovaToleranceVpred = nullptr;
  TVkEdit *E_CasovaToleranceVzad = nullptr;

  // Workplaces, waiting rooms, books and the per-workplace tables.
  TVkListView *LV_Pracoviste = nullptr;
  TVkComboBox *CB_VychoziPracoviste = nullptr;
  TVkListView *LV_Cekarny = nullptr;
  TVkListView *LV_ObjednaciKnihy = nullptr;
  TVkComboBox *CB_VychoziObjednaciKniha = nullptr;
  QTableWidget *VLE_Strediska = nullptr;
  QTableWidget *VLE_ICP = nullptr;
  QTableWidget *VLE_Ordinace = nullptr;
  QTableWidget *VLE_PSymboly = nullptr;

  // Mail and the health-data gateway.
  QCheckBox *CB_ElKom = nullptr;
  TVkEdit *E_KomEmail = nullptr;
  TVkEdit *E_KomUserName = nullptr;
  TVkEdit *E_KomPassword = nullptr;
  TVkEdit *E_KomPOP3 = nullptr;
  TVkEdit *E_KomSMTP = nullptr;
  QCheckBox *CB_IZIP = nullptr;
  TVkEdit *E_IZip_idc_zp = nullptr;
  TVkEdit *E_IZip_prist_heslo = nullptr;
  TVkEdit *E_IZip_osobni_heslo = nullptr;

  // Rights groups.
  QWidget *TS_Opravneni = nullptr;
  TVkListView *LV_Opravneni = nullptr;

  // Digital signature and e-prescription.
  TVkComboEdit *E_DigitalniPodpisSerioveCisloCertifikatu = nullptr;
  TVkComboEdit *E_SerioveCisloCertifikatu_PortalZP_VZP = nullptr;
  TVkComboEdit *E_SerioveCisloCertifikatu_PortalZP_OstZP = nullptr;
  QAction *Act_QCertInfo = nullptr;
  QAction *Akt_KCertInfo_VZP = nullptr;
  QAction *Act_KCertInfo_OstZP = nullptr;
  QCheckBox *CB_Erp = nullptr;
  TVkEdit *E_ErpUcet = nullptr;
  TVkEdit *E_ErpHeslo = nullptr;
  TVkEdit *E_ErpTelefon = nullptr;

  /// The option check boxes of the pages, by the option they edit.
  QCheckBox *volba(bool hx::session::MoznostiUzivatele::*moznost) const;

  /// A pick of a per-workplace table's value cell, as its ellipsis button starts it.
  void VLE_ICPEditButtonClick(int radek);
  void VLE_StrediskaEditButtonClick(int radek);
  void VLE_OrdinaceEditButtonClick(int radek);
  void VLE_PSymbolyEditButtonClick(int radek);

protected:
  void FormClose() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *stranka(const QString &titulek);
  void vytvorIdentitu(QWidget *rodic);
  void vytvorStranky();
  void nactiCiselniky(const hx::session::DetailUzivatele &detail);
  void ZobrazUdajeUzivatele(const hx::session::DetailUzivatele &detail);
  hx::session::DetailUzivatele NactiUdajeUzivatele() const;
  bool KontrolaUdajuUzivatele(const hx::session::DetailUzivatele &detail);
  void NastavEditaciJmenaHesla();
  void NastavZalozkuOpravneni();
  void NastavBackupOperatora();
  void NastavPoleKomunikace();
  void NastavPoleIZip();
  void AktualizujVychoziPracoviste();
  void AktualizujVychoziObjednaciKnihu();
  void naplnTabulku(QTableWidget *tabulka, const QMap<QString, QString> &hodnoty, bool nacteni);
  QMap<QString, QString> hodnotyTabulky(const QTableWidget *tabulka) const;
  void vyberDoTabulky(QTableWidget *tabulka, int radek, const std::function<bool(QString &)> &vyber);
  void vyberCertifikat(TVkComboEdit *pole, const QString &ucel);
  void informaceOCertifikatu(const TVkComboEdit *pole);
  bool nastavServer(const hx::session::DetailUzivatele &detail, bool novy);
  /// The single-login guard given up for the correction of oneself is taken again, unless the user may
  /// now sign in more than once.
  void vratZamekPrihlaseni();
  bool jePrihlasenyUzivatel(const QString &userName) const;
  QMessageBox::StandardButton zprava(QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                     QMessageBox::StandardButtons tlacitka = QMessageBox::Ok);
  QSqlDatabase db() const { return ADO_Spojeni.db(); }

  THX_Spojeni ADO_Spojeni{QStringLiteral("uzivatel_detail")};
  std::unique_ptr<hx::session::ZamekUzivatele> m_zamek;
  hx::session::DetailUzivatele m_nacteny;
  QList<std::pair<bool hx::session::MoznostiUzivatele::*, QCheckBox *>> m_volby;
  bool m_uvolnenZamekPrihlaseni = false;
};

HX_FORMULAR_DEKLARACE(THX_F_UZI03, HX_F_UZI03)
