// "eRecepty - diagnostika komunikace s CÚER": which of the repository's access values are set, the messages
// the log could not keep in this session, and the connection tests.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace hx::recepty {
class TeRp_Lekar;
}

class THX_F_ERPDIAG01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_ERPDIAG01(QWidget *parent = nullptr);
  ~THX_F_ERPDIAG01() override;

  void ZobrazDiagnostikuErp();
  /// Shows the values again with their evaluations.
  void Aktualizovat();

  QLineEdit *E_ErpZarizeniUcet = nullptr, *E_ErpZarizeniSslCertifikatSN = nullptr, *E_ErpLekarUcet = nullptr,
            *E_ErpLekarHeslo = nullptr, *E_ErpSerioveCisloCertifikatu = nullptr;
  QLabel *L_ErpZarizeniUcet = nullptr, *L_ErpZarizeniSslCertifikatSN = nullptr, *L_ErpLekarUcet = nullptr,
         *L_ErpLekarHeslo = nullptr, *L_ErpSerioveCisloCertifikatu = nullptr, *L_LogErp = nullptr,
         *L_VerzeRozhrani = nullptr;
  QPushButton *B_Aktualizovat = nullptr, *B_TestSpojeni = nullptr, *B_TestSpojeniPodpis = nullptr,
              *B_NastaveniParametru = nullptr, *B_Zavrit = nullptr;

private:
  std::unique_ptr<hx::recepty::TeRp_Lekar> m_klient;
};

HX_FORMULAR_DEKLARACE(THX_F_ERPDIAG01, HX_F_ERPDIAG01)
