// The SMS overview "Přehled SMS": read-only lists of queued, sent and received messages from `V_SMSKomunikace`,
// sorted by name or time, with the incremental search by patient name or contact.
#pragma once

#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QUuid>

#include <memory>

class QAction;
class QLineEdit;
class QSqlQueryModel;
class QTabWidget;
class QTimer;
class THX_Spojeni;
class TVkDBGrid;

namespace hx::sms {

enum TPrehled { PrehledFronta, PrehledOdeslane, PrehledDorucene };
/// The statement of a page: its condition, the search (a parameter) and its order.
QString PrikazPrehledu(TPrehled prehled, int trideni, bool sFiltrem);
/// Whether the page's sort is by a time (the selection then goes to the last row).
bool TrideniDleCasu(TPrehled prehled, int trideni);

} // namespace hx::sms

class THX_F_SMS01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_SMS01(QWidget *parent = nullptr);
  ~THX_F_SMS01() override;

  void ZobrazSMS();
  void AutoCreateForm() { ZobrazSMS(); }
  /// Loads the page shown and selects the row of the id (or the first/last row).
  void NactiPrehled(const QUuid &vybrat = {});
  void ObnovPrehled();
  int PocetRadku() const;

  QTabWidget *PC_Prehled;
  TVkDBGrid *G_Fronta, *G_Odeslane, *G_Dorucene;
  QLineEdit *E_VyberFronta, *E_VyberOdeslane, *E_VyberDorucene;
  QAction *Act_Aktualizovat, *Act_NastaveniPrehledu, *Act_Konec, *Act_ZmenaSMS, *Act_NovaSMS, *Act_ZruseniSMS,
      *Act_NastaveniVyberu;
  QAction *Act_FrontaJmeno, *Act_FrontaZarazeni, *Act_OdeslaneJmeno, *Act_OdeslaneOdeslani, *Act_OdeslaneDoruceni,
      *Act_DoruceneJmeno, *Act_DoruceneDoruceni;

  QString FormCaptionPuvodni;
  hx::sms::TPrehled Prehled = hx::sms::PrehledFronta;
  int TrideniFronta = 2, TrideniOdeslane = 3, TrideniDorucene = 2;
  QString FiltrKontakt;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TVkDBGrid *grid() const;
  QLineEdit *hledani() const;
  QSqlQueryModel *model() const;
  int &trideni();
  void nastavTrideni(hx::sms::TPrehled p, int t);
  void oznacTrideni();
  void HledaniKontaktu();
  /// The main window's tool buttons lent while this window is the active child, taken back otherwise.
  void pujcTlacitka(bool pujcit);
  bool m_tlacitkaPujcena = false;
  QMetaObject::Connection m_aktivaceOkna;
  std::unique_ptr<THX_Spojeni> m_spojeni;
  QSqlQueryModel *m_modely[3];
  QTimer *m_hledani;
  bool RefreshSMSKomunikace = false;
  bool SMSKomunikaceRefreshProgress = false;
};

HX_FORMULAR_DEKLARACE(THX_F_SMS01, HX_F_SMS01)
