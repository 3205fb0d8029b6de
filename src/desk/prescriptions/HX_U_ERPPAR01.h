// "Nastavení parametrů pro přístup k CÚER": the practice's access data and the current user's account,
// password, certificates and options for the repository, with the connection tests; and the window-free
// save of the user's values.
#pragma once

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hx::recepty {

class TeRp_Lekar;

/// The user's values of the repository as the dialog edits them; the password in plain text.
struct TNastaveniErpUzivatele {
  bool ErpReceptyAut = false;
  QString ErpUcetLekare;
  QString ErpHesloLekare;
  QString DigPodSerioveCislo;
  bool DigPodICAPKCS11 = false;
  QString ErpTelefonLekare;
};

/// Writes the six values of the user in one transaction: each row of its key edited, or appended when the
/// user has none; the password scrambled into `parHex`. Server errors are thrown and nothing is written.
void UlozNastaveniErpUzivatele(const QSqlDatabase &db, const QString &userName, const TNastaveniErpUzivatele &n);

} // namespace hx::recepty

class THX_F_ERPPAR01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_ERPPAR01(QWidget *parent = nullptr);
  ~THX_F_ERPPAR01() override;

  /// Fills the controls from the practice parameters and the user's values, then shows the dialog modally.
  void ZmenaParametruCUER();
  /// Fills the controls from the session.
  void NactiHodnoty();
  /// "Uložit": true when saved. With a change the dialog stays open with the tests enabled, else it closes.
  bool Ulozit();
  bool JeZmeneno() const { return m_zmeneno; }

  QLineEdit *E_ErpZarizeniUcet = nullptr, *E_ErpZarizeniSslCertifikatSN = nullptr, *E_ErpLekarUcet = nullptr,
            *E_ErpLekarHeslo = nullptr, *E_ErpSerioveCisloCertifikatu = nullptr, *E_ErpLekarTelefon = nullptr;
  QCheckBox *CB_ErpCertifikat_ICA_PKSC11 = nullptr, *CB_ErpReceptyAutomaticky = nullptr;
  QPushButton *B_VyberSslCertifikat = nullptr, *B_InfoSslCertifikat = nullptr, *B_VyberKvalifikovany = nullptr,
              *B_InfoKvalifikovany = nullptr, *B_TestSpojeni = nullptr, *B_TestSpojeniPodpis = nullptr,
              *B_Ulozit = nullptr, *B_Zavrit = nullptr;
  QLabel *L_VerzeRozhrani = nullptr;

private:
  void Zmena();
  void NastavTlacitka();
  bool m_zmeneno = false;
  bool m_plneni = false;
  THX_Spojeni ADO_Spojeni{QStringLiteral("erppar01")};
  std::unique_ptr<hx::recepty::TeRp_Lekar> m_klient;
};

HX_FORMULAR_DEKLARACE(THX_F_ERPPAR01, HX_F_ERPPAR01)
