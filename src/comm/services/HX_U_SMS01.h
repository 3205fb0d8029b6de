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

  // Null until the constructor makes them: the form's own event filter already runs while it is being built.
  QTabWidget *PC_Prehled = nullptr;
  TVkDBGrid *G_Fronta = nullptr, *G_Odeslane = nullptr, *G_Dorucene = nullptr;
  QLineEdit *E_VyberFronta = nullptr, *E_VyberOdeslane = nullptr, *E_VyberDorucene = nullptr;
  QAction *Act_Aktualizovat = nullptr, *Act_NastaveniPrehledu = nullptr, *Act_Konec = nullptr, *Act_ZmenaSMS = nullptr,
          *Act_NovaSMS = nullptr, *Act_ZruseniSMS = nullptr, *Act_NastaveniVyberu = nullptr;
  QAction *Act_FrontaJmeno = nullptr, *Act_FrontaZarazeni = nullptr, *Act_OdeslaneJmeno = nullptr,
          *Act_OdeslaneOdeslani = nullptr, *Act_OdeslaneDoruceni = nullptr, *Act_DoruceneJmeno = nullptr,
          *Act_DoruceneDoruceni = nullptr;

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
  QSqlQueryModel *m_modely[3] = {};
  QTimer *m_hledani = nullptr;
  bool RefreshSMSKomunikace = false;
  bool SMSKomunikaceRefreshProgress = false;
};

HX_FORMULAR_DEKLARACE(THX_F_SMS01, HX_F_SMS01)
