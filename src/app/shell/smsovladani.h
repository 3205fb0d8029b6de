// The main window's SMS control: status panel, actions, start/stop/pause/now, interval and start option.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QWidget;

/// The poll interval of the SMS communication.
struct TRec_ParametrySmsKomunikace {
  qint32 prodleva = 0;      ///< the interval
  QString prodlevaJednotky; ///< "Vteřiny", "Minuty" or "Hodiny"
};

/// What the main window uses of the SMS timer thread `THX_SMS`. The thread reads the four flags in its
/// polling loop; it reports a change of its state through `zmenaStavu`, from its own thread.
class ISmsVlakno {
public:
  virtual ~ISmsVlakno() = default;

  std::atomic<bool> Pozastaveno{false};              ///< paused
  std::atomic<bool> ZmenaStavu{false};               ///< read the interval again and recompute the due time
  std::atomic<bool> OdeslatPrijmoutIhned{false};     ///< run one cycle at the next check, also while paused
  std::atomic<bool> ProvedJednuSmsKomunikaci{false}; ///< run one cycle at once and end

  /// Starts a thread created suspended.
  virtual void Spust() = 0;
  /// Asks the thread to end.
  virtual void Ukonci() = 0;
  virtual bool Skoncilo() const = 0;
  /// A send/receive cycle is running (`HX_SMSKOM` is set).
  virtual bool BeziCyklus() const = 0;
  virtual QString StavSms() const = 0;
  virtual QString StatusKomunikace() const = 0;

  /// Installed by the control; the thread calls it from its own thread whenever its state changes.
  std::function<void()> zmenaStavu;
};

/// Creates `THX_SMS`, running at once or suspended for one cycle; installed by the SMS module.
using TVytvorSmsVlakno = std::function<std::unique_ptr<ISmsVlakno>(bool pozastavene)>;

/// Owned by the main window; its panel goes to the right part of the status bar.
class THX_SmsKomunikace : public QObject {
  Q_OBJECT
public:
  explicit THX_SmsKomunikace(QObject *parent = nullptr);
  ~THX_SmsKomunikace() override;

  /// The SMS module's factory of the timer thread; without it the SMS actions stay disabled.
  TVytvorSmsVlakno vytvorVlakno;
  /// `THX_F_SMSKOM01.AktualizujStavSmsKomunikace` while the SMS control window exists.
  std::function<void()> aktualizujOknoSms;

  std::unique_ptr<ISmsVlakno> HX_SMS;
  bool SmsKomunikacePoSpusteni = false;

  QWidget *StBar_Panel_Sms = nullptr; ///< the panel; the main window puts it into its status bar
  QLabel *L_StavSms = nullptr;
  QMenu *PM_Sms = nullptr;
  QAction *Act_Sms_SpustitPriStartu = nullptr;
  QAction *Act_Sms_OdeslatPrijmout = nullptr;
  QAction *Act_Sms_Spustit = nullptr;
  QAction *Act_Sms_Zastavit = nullptr;
  QAction *Act_Sms_Pokracovat = nullptr;
  QAction *Act_Sms_Pozastavit = nullptr;
  /// The main window's `Act_OrdSmsParametry`: the last menu item and the panel's double click.
  void NastavAkciParametru(QAction *Act_OrdSmsParametry);

  void SpustSmsKomunikaciPriStartu();
  void VolbaSmsKomunikacePoSpusteni();
  void SpustSmsKomunikaci();
  void ZastavSmsKomunikaci();
  void PozastavSmsKomunikaci();
  void PokracujSmsKomunikaci();
  void ProvedIhnedSmsKomunikaci();
  void AktualizujStavSmsKomunikace();
  void AktualizaceStavuSms();
  void NactiParametrySmsKomunikace(TRec_ParametrySmsKomunikace &parametry);
  void UlozParametrySmsKomunikace(const TRec_ParametrySmsKomunikace &parametry);
  /// Stops the communication before the session or the program ends, so nothing is sent for a user
  /// who has signed out.
  void UkonciSmsKomunikaci();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void cekejNaKonec();
  void pripoj(ISmsVlakno &vlakno);
  std::unique_ptr<QWidget> m_panel;
  QAction *m_parametry = nullptr;
};

/// The factory of the SMS module's timer thread over the session's connection, with the control's interval.
TVytvorSmsVlakno VlaknoModuluSms(THX_SmsKomunikace *ovladani);
/// Hands the control's operations to the SMS control window and refreshes the window with the control.
void PripojOknoSms(THX_SmsKomunikace *ovladani);
