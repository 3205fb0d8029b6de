// The main window's SMS control: status panel, actions, start/stop/pause/now, interval and start option.
#include "app/shell/smsovladani.h"

#include "comm/services/HX_U_FCE_SMS.h"

#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtGui/QFont>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

namespace {

const QString kFormular = QStringLiteral("HX_F");

/// The font of the SMS state.
QFont pismoStavu() { return QFont(QStringLiteral("Segoe UI"), 9); }

void zobrazStav(QLabel *l, const QString &text) {
  if (!text.isEmpty() && l->font() != pismoStavu())
    l->setFont(pismoStavu());
  l->setText(text);
}

QAction *akce(QObject *rodic, const char *nazev, const QString &text, const QString &napoveda) {
  return hx::ui::pojmenovanaAkce(rodic, QLatin1String(nazev), text, napoveda, hx::ui::VolbaAkce::TipZTitulku);
}

} // namespace

THX_SmsKomunikace::THX_SmsKomunikace(QObject *parent) : QObject(parent) {
  setObjectName(QStringLiteral("Acl_Sms"));
  m_panel = std::make_unique<QWidget>();
  StBar_Panel_Sms = m_panel.get();
  StBar_Panel_Sms->setObjectName(QStringLiteral("StBar_Panel_Sms"));
  L_StavSms = new QLabel(StBar_Panel_Sms);
  L_StavSms->setObjectName(QStringLiteral("L_StavSms"));
  // The label takes its font with its first text (zobrazStav): where Segoe UI is not installed, finding the face
  // that stands in for it is the slowest step of laying the status bar out, and an empty label draws nothing. The
  // bar's height stays: the sunken panels beside it, a line of the bar's font and their frames, are the taller.
  auto *rozlozeni = new QHBoxLayout(StBar_Panel_Sms);
  rozlozeni->setContentsMargins(2, 0, 2, 0);
  rozlozeni->addWidget(L_StavSms);

  Act_Sms_SpustitPriStartu = akce(this, "Act_Sms_SpustitPriStartu", QStringLiteral("Spustit při startu"),
                                  QStringLiteral("Spustit při startu aplikace"));
  Act_Sms_SpustitPriStartu->setCheckable(true);
  Act_Sms_OdeslatPrijmout = akce(this, "Act_Sms_OdeslatPrijmout", QStringLiteral("Odeslat, přijmout"), {});
  Act_Sms_Spustit = akce(this, "Act_Sms_Spustit", QStringLiteral("Spustit"), QStringLiteral("Spustit SMS komunikaci"));
  Act_Sms_Zastavit =
      akce(this, "Act_Sms_Zastavit", QStringLiteral("Zastavit"), QStringLiteral("Zastavit SMS komunikaci"));
  Act_Sms_Pokracovat =
      akce(this, "Act_Sms_Pokracovat", QStringLiteral("Pokračovat"), QStringLiteral("Pokračovat v SMS komunikaci"));
  Act_Sms_Pozastavit =
      akce(this, "Act_Sms_Pozastavit", QStringLiteral("Pozastavit"), QStringLiteral("Pozastavit SMS komunikaci"));

  PM_Sms = new QMenu(StBar_Panel_Sms);
  PM_Sms->setObjectName(QStringLiteral("PM_Sms"));
  PM_Sms->addAction(Act_Sms_SpustitPriStartu);
  PM_Sms->addSeparator();
  PM_Sms->addAction(Act_Sms_OdeslatPrijmout);
  PM_Sms->addSeparator();
  PM_Sms->addAction(Act_Sms_Spustit);
  PM_Sms->addAction(Act_Sms_Zastavit);
  PM_Sms->addSeparator();
  PM_Sms->addAction(Act_Sms_Pokracovat);
  PM_Sms->addAction(Act_Sms_Pozastavit);

  connect(Act_Sms_SpustitPriStartu, &QAction::triggered, this, &THX_SmsKomunikace::VolbaSmsKomunikacePoSpusteni);
  connect(Act_Sms_OdeslatPrijmout, &QAction::triggered, this, &THX_SmsKomunikace::ProvedIhnedSmsKomunikaci);
  connect(Act_Sms_Spustit, &QAction::triggered, this, &THX_SmsKomunikace::SpustSmsKomunikaci);
  connect(Act_Sms_Zastavit, &QAction::triggered, this, &THX_SmsKomunikace::ZastavSmsKomunikaci);
  connect(Act_Sms_Pokracovat, &QAction::triggered, this, &THX_SmsKomunikace::PokracujSmsKomunikaci);
  connect(Act_Sms_Pozastavit, &QAction::triggered, this, &THX_SmsKomunikace::PozastavSmsKomunikaci);
  for (QWidget *w : {StBar_Panel_Sms, static_cast<QWidget *>(L_StavSms)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint &bod) { PM_Sms->popup(w->mapToGlobal(bod)); });
    w->installEventFilter(this);
  }
  AktualizujStavSmsKomunikace();
}

THX_SmsKomunikace::~THX_SmsKomunikace() { UkonciSmsKomunikaci(); }

void THX_SmsKomunikace::NastavAkciParametru(QAction *Act_OrdSmsParametry) {
  if (m_parametry)
    PM_Sms->removeAction(m_parametry);
  m_parametry = Act_OrdSmsParametry;
  if (!m_parametry)
    return;
  PM_Sms->addSeparator();
  PM_Sms->addAction(m_parametry);
}

bool THX_SmsKomunikace::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && m_parametry) {
    m_parametry->trigger();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void THX_SmsKomunikace::pripoj(ISmsVlakno &vlakno) {
  // The thread's notices come from its own thread; the control answers them on the window thread.
  const QPointer<THX_SmsKomunikace> ja(this);
  vlakno.zmenaStavu = [ja] {
    QMetaObject::invokeMethod(
        ja.data(),
        [ja] {
          if (!ja)
            return;
          ja->AktualizaceStavuSms();
          ja->AktualizujStavSmsKomunikace();
        },
        Qt::QueuedConnection);
  };
}

void THX_SmsKomunikace::SpustSmsKomunikaciPriStartu() {
  SmsKomunikacePoSpusteni = false;
  TRec_Params p{kFormular, QStringLiteral("SmsKomunikacePoSpusteni"), {}};
  if (NactiParametr(p))
    SmsKomunikacePoSpusteni = PrevedTextNaLogickou(p.paramValue).value_or(false);
  if (SmsKomunikacePoSpusteni)
    SpustSmsKomunikaci();
  AktualizujStavSmsKomunikace();
}

void THX_SmsKomunikace::VolbaSmsKomunikacePoSpusteni() {
  SmsKomunikacePoSpusteni = !SmsKomunikacePoSpusteni;
  UlozParametr({kFormular, QStringLiteral("SmsKomunikacePoSpusteni"),
                SmsKomunikacePoSpusteni ? QStringLiteral("-1") : QStringLiteral("0")});
  AktualizujStavSmsKomunikace();
}

void THX_SmsKomunikace::SpustSmsKomunikaci() {
  if (!HX_SMS && vytvorVlakno) {
    HX_SMS = vytvorVlakno(false);
    if (HX_SMS)
      pripoj(*HX_SMS);
  }
  AktualizujStavSmsKomunikace();
}

void THX_SmsKomunikace::cekejNaKonec() {
  // The window keeps answering the thread's notices while it waits, but takes no input meanwhile.
  while (HX_SMS && !HX_SMS->Skoncilo()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    QThread::msleep(5);
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void THX_SmsKomunikace::ZastavSmsKomunikaci() {
  if (HX_SMS) {
    HX_SMS->Ukonci();
    cekejNaKonec();
    HX_SMS.reset();
  }
  AktualizaceStavuSms();
  AktualizujStavSmsKomunikace();
}

void THX_SmsKomunikace::PozastavSmsKomunikaci() {
  if (HX_SMS) {
    HX_SMS->Pozastaveno = true;
    HX_SMS->ZmenaStavu = true;
  }
  AktualizujStavSmsKomunikace();
}

void THX_SmsKomunikace::PokracujSmsKomunikaci() {
  if (HX_SMS) {
    HX_SMS->Pozastaveno = false;
    HX_SMS->ZmenaStavu = true;
  }
  AktualizujStavSmsKomunikace();
}

void THX_SmsKomunikace::ProvedIhnedSmsKomunikaci() {
  if (HX_SMS) {
    HX_SMS->OdeslatPrijmoutIhned = true;
  } else if (vytvorVlakno) {
    HX_SMS = vytvorVlakno(true);
    if (HX_SMS) {
      pripoj(*HX_SMS);
      HX_SMS->ProvedJednuSmsKomunikaci = true;
      HX_SMS->Spust();
      AktualizujStavSmsKomunikace();
      cekejNaKonec();
      HX_SMS.reset();
      AktualizaceStavuSms();
    }
  }
  AktualizujStavSmsKomunikace();
}

void THX_SmsKomunikace::AktualizujStavSmsKomunikace() {
  const bool modul = bool(vytvorVlakno);
  const bool vlakno = bool(HX_SMS);
  const bool pozastaveno = vlakno && HX_SMS->Pozastaveno;
  Act_Sms_Spustit->setEnabled(modul && !vlakno);
  Act_Sms_Zastavit->setEnabled(vlakno);
  Act_Sms_Pokracovat->setEnabled(vlakno && pozastaveno);
  Act_Sms_Pozastavit->setEnabled(vlakno && !pozastaveno);
  Act_Sms_OdeslatPrijmout->setEnabled(modul && !(vlakno && HX_SMS->BeziCyklus()));
  Act_Sms_SpustitPriStartu->setChecked(SmsKomunikacePoSpusteni);
  if (aktualizujOknoSms)
    aktualizujOknoSms();
}

void THX_SmsKomunikace::AktualizaceStavuSms() {
  if (!HX_SMS) {
    L_StavSms->clear();
    return;
  }
  const QString status = HX_SMS->StatusKomunikace();
  zobrazStav(L_StavSms, status.isEmpty() ? HX_SMS->StavSms() : status);
}

void THX_SmsKomunikace::NactiParametrySmsKomunikace(TRec_ParametrySmsKomunikace &parametry) {
  parametry = {};
  TRec_Params p{kFormular, QStringLiteral("ParametrySmsKomunikace_Prodleva"), {}};
  bool ok = false;
  if (NactiParametr(p)) {
    const qint32 prodleva = p.paramValue.trimmed().toInt(&ok);
    if (ok) {
      parametry.prodleva = prodleva;
      TRec_Params j{kFormular, QStringLiteral("ParametrySmsKomunikace_ProdlevaJednotky"), {}};
      if (NactiParametr(j))
        parametry.prodlevaJednotky = j.paramValue;
    }
  }
  const QString &u = parametry.prodlevaJednotky;
  if (parametry.prodleva < 1 || parametry.prodleva > 9999 ||
      (u != QStringLiteral("Vteřiny") && u != QLatin1String("Minuty") && u != QLatin1String("Hodiny")))
    parametry = {10, QStringLiteral("Minuty")};
}

void THX_SmsKomunikace::UlozParametrySmsKomunikace(const TRec_ParametrySmsKomunikace &parametry) {
  UlozParametr({kFormular, QStringLiteral("ParametrySmsKomunikace_Prodleva"), QString::number(parametry.prodleva)});
  UlozParametr({kFormular, QStringLiteral("ParametrySmsKomunikace_ProdlevaJednotky"), parametry.prodlevaJednotky});
  if (HX_SMS)
    HX_SMS->ZmenaStavu = true;
}

void THX_SmsKomunikace::UkonciSmsKomunikaci() {
  if (HX_SMS)
    ZastavSmsKomunikaci();
}

namespace {

/// The module's timer thread behind the control's interface: the control's flags are the thread's.
class SmsVlaknoModulu : public ISmsVlakno {
public:
  SmsVlaknoModulu(hx::sms::TProstrediSms p, bool pozastavene)
      : m_vlakno(std::move(p), {&Pozastaveno, &ZmenaStavu, &OdeslatPrijmoutIhned, &ProvedJednuSmsKomunikaci}) {
    // The notice is read on the window thread, where the control installs it; a notice still on its way
    // when this object goes is dropped with the context.
    QObject *kontext = &m_kontext;
    m_vlakno.zmenaStavu = [this, kontext] {
      QMetaObject::invokeMethod(
          kontext,
          [this] {
            if (zmenaStavu)
              zmenaStavu();
          },
          Qt::QueuedConnection);
    };
    if (!pozastavene)
      m_vlakno.start();
  }
  void Spust() override { m_vlakno.start(); }
  void Ukonci() override { m_vlakno.requestInterruption(); }
  bool Skoncilo() const override { return !m_vlakno.isRunning(); }
  bool BeziCyklus() const override { return m_vlakno.BeziCyklus(); }
  QString StavSms() const override { return m_vlakno.StavSms(); }
  QString StatusKomunikace() const override { return m_vlakno.StatusKomunikace(); }

private:
  QObject m_kontext;
  hx::sms::THX_SMS m_vlakno;
};

} // namespace

namespace {

/// The interval of the control window's parameters; the default one once the window is gone.
hx::sms::TRec_ParametrySmsKomunikace parametryOkna(const QPointer<THX_SmsKomunikace> &o) {
  hx::sms::TRec_ParametrySmsKomunikace p;
  if (o) {
    TRec_ParametrySmsKomunikace n;
    o->NactiParametrySmsKomunikace(n);
    p.prodleva = n.prodleva;
    p.prodlevaJednotky = n.prodlevaJednotky;
  }
  return p;
}

} // namespace

TVytvorSmsVlakno VlaknoModuluSms(THX_SmsKomunikace *ovladani) {
  const QPointer<THX_SmsKomunikace> o(ovladani);
  return [o](bool pozastavene) -> std::unique_ptr<ISmsVlakno> {
    hx::sms::TProstrediSms p = hx::sms::ProstrediRelace([o] { return parametryOkna(o); });
    return std::make_unique<SmsVlaknoModulu>(std::move(p), pozastavene);
  };
}

void PripojOknoSms(THX_SmsKomunikace *ovladani) {
  const QPointer<THX_SmsKomunikace> o(ovladani);
  hx::sms::TOvladaniSms &s = hx::sms::ovladaniSms();
  s.beziVlakno = [o] { return o && o->HX_SMS; };
  s.pozastaveno = [o] { return o && o->HX_SMS && o->HX_SMS->Pozastaveno; };
  s.beziCyklus = [o] { return o && o->HX_SMS && o->HX_SMS->BeziCyklus(); };
  s.poSpusteni = [o] { return o && o->SmsKomunikacePoSpusteni; };
  s.stavSms = [o] {
    if (!o || !o->HX_SMS)
      return QString();
    const QString status = o->HX_SMS->StatusKomunikace();
    return status.isEmpty() ? o->HX_SMS->StavSms() : status;
  };
  const auto volej = [o](void (THX_SmsKomunikace::*f)()) {
    return [o, f] {
      if (o)
        (o.data()->*f)();
    };
  };
  s.volbaPoSpusteni = volej(&THX_SmsKomunikace::VolbaSmsKomunikacePoSpusteni);
  s.spustit = volej(&THX_SmsKomunikace::SpustSmsKomunikaci);
  s.zastavit = volej(&THX_SmsKomunikace::ZastavSmsKomunikaci);
  s.pokracovat = volej(&THX_SmsKomunikace::PokracujSmsKomunikaci);
  s.pozastavit = volej(&THX_SmsKomunikace::PozastavSmsKomunikaci);
  s.odeslatPrijmout = volej(&THX_SmsKomunikace::ProvedIhnedSmsKomunikaci);
  s.nactiParametry = [o] { return parametryOkna(o); };
  s.ulozParametry = [o](const hx::sms::TRec_ParametrySmsKomunikace &p) {
    if (o)
      o->UlozParametrySmsKomunikace({p.prodleva, p.prodlevaJednotky});
  };
  ovladani->aktualizujOknoSms = [] {
    if (const auto &obnov = hx::sms::ovladaniSms().obnovOkno)
      obnov();
  };
}
