// The certificate pick "Výběr certifikátu": the user's personal certificates and those of the database in
// one list sorted by owner, the invalid ones in red and, by default, filtered out.
#pragma once

#include "core/data/HX_U_DM.h"
#include "platform/crypto/certifikat.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

class QAction;
class QMenu;
class QPushButton;
class QTimer;
class TVkDBGrid;

/// One row of the list (`MD_Certifikaty`).
struct TRadekCertifikatu {
  QString Uloziste;
  QString SerialNumber;
  QString CommonName;
  QString IssuerName;
  QDateTime ValidFrom;
  QDateTime ValidTo;
  QString Purposes;
  bool neplatny = true;
};

/// The rows, sorted, and those the filter lets through.
class TModelCertifikatu : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  /// Sorts by owner, validity from, validity to and issuer; shows all or only the valid rows.
  void nastav(QList<TRadekCertifikatu> radky, bool pouzePlatne);
  const TRadekCertifikatu *radek(int i) const;
  int najdi(const QString &serioveCislo) const;

  int rowCount(const QModelIndex &rodic = {}) const override;
  int columnCount(const QModelIndex &rodic = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int sekce, Qt::Orientation o, int role) const override;

private:
  QList<TRadekCertifikatu> m_radky;
  QList<int> m_viditelne;
};

class THX_F_CERT_VYBER : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CERT_VYBER(QWidget *parent = nullptr);
  ~THX_F_CERT_VYBER() override;

  /// Shows the pick for the purpose with the serial preselected; true and the chosen serial when one
  /// was chosen, else the serial as it was.
  bool VyberCertifikat(const QString &PopisnyText, QString &CertSn);

  /// The list's row of a certificate kept where `uloziste` says.
  static TRadekCertifikatu RadekCertifikatu(const QString &uloziste, const hx::crypto::TCertifikat &cert,
                                            const QDateTime &ted = QDateTime::currentDateTime());

  QString FormCaptionNavrh; ///< the caption as designed
  bool VysledekVyberuCertifikatu = false;
  QString VybranyCertSn;

  TVkDBGrid *G_Certifikaty = nullptr;
  TModelCertifikatu *MD_Certifikaty = nullptr;
  QMenu *PM_Certifikaty = nullptr;
  QPushButton *B_Vyber = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QTimer *TimerFormShow = nullptr;
  QAction *Act_Certifikaty_OK = nullptr;
  QAction *Act_Certifikaty_Zavrit = nullptr;
  QAction *Act_Certifikaty_AktualizovatPrehled = nullptr;
  QAction *Act_Certifikaty_Vyber_PouzePlatne = nullptr;
  QAction *Act_Certifikaty_Nastaveni = nullptr;

protected:
  void showEvent(QShowEvent *e) override;

private:
  void naplnSeznam();
  /// The serial of the current row, else the preselected one.
  QString aktualniSn() const;
  void nastavAktualni(const QString &sn);
  void pouzePlatne();
  void aktualizovat();
  void vyber();
  void nastaveniPrehledu();

  THX_Spojeni ADO_Spojeni;
  QList<TRadekCertifikatu> m_radky;
};

HX_FORMULAR_DEKLARACE(THX_F_CERT_VYBER, HX_F_CERT_VYBER)
