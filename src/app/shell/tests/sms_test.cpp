// The SMS control: action states, start, stop, pause and a cycle now, start option and interval.
#include "app/shell/smsovladani.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Formulare.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFont>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <deque>

namespace {

/// What one thread of the test did; it outlives the thread object the control releases.
struct Zaznam {
  bool spusteno = false;
  bool skoncilo = false;
  bool cyklus = false;
  bool jednaKomunikace = false;
  int cyklu = 0;
  QString stav = QStringLiteral("Čeká se 10 minut");
  QString status;
};

/// A timer thread of the test: it ends a moment after it was asked to, from the window thread's timers,
/// so that the control must keep serving events while it waits.
class TestovaciVlakno : public ISmsVlakno {
public:
  TestovaciVlakno(Zaznam &z, bool pozastavene) : m_z(z) { m_z.spusteno = !pozastavene; }
  void Spust() override {
    m_z.spusteno = true;
    m_z.jednaKomunikace = ProvedJednuSmsKomunikaci;
    if (ProvedJednuSmsKomunikaci)
      QTimer::singleShot(30, [this] {
        ++m_z.cyklu;
        m_z.skoncilo = true;
        if (zmenaStavu)
          zmenaStavu();
      });
  }
  void Ukonci() override {
    QTimer::singleShot(30, [this] { m_z.skoncilo = true; });
  }
  bool Skoncilo() const override { return m_z.skoncilo; }
  bool BeziCyklus() const override { return m_z.cyklus; }
  QString StavSms() const override { return m_z.stav; }
  QString StatusKomunikace() const override { return m_z.status; }

private:
  Zaznam &m_z;
};

class Sms : public ::testing::Test {
protected:
  void SetUp() override {
    dm.XML_Settings = QDomDocument();
    dm.SettingsNode = dm.XML_Settings.createElement("Settings");
    dm.XML_Settings.appendChild(dm.SettingsNode);
    dm.FormsNode = dm.XML_Settings.createElement("Forms");
    dm.SettingsNode.appendChild(dm.FormsNode);
    dm.ParamsNode = dm.XML_Settings.createElement("Parameters");
    dm.SettingsNode.appendChild(dm.ParamsNode);
    sms.vytvorVlakno = [this](bool pozastavene) -> std::unique_ptr<ISmsVlakno> {
      vlakna.emplace_back();
      return std::make_unique<TestovaciVlakno>(vlakna.back(), pozastavene);
    };
    sms.AktualizujStavSmsKomunikace();
  }
  QString stav() const {
    QString s;
    for (QAction *a : {sms.Act_Sms_Spustit, sms.Act_Sms_Zastavit, sms.Act_Sms_Pokracovat, sms.Act_Sms_Pozastavit,
                       sms.Act_Sms_OdeslatPrijmout})
      s += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
  }
  void ulozeno(const QString &nazev, const QString &hodnota) { UlozParametr({"HX_F", nazev, hodnota}); }
  QString ulozeno(const QString &nazev) {
    TRec_Params p{"HX_F", nazev, {}};
    return NactiParametr(p) ? p.paramValue : QString("<chybí>");
  }

  THX_F_DM dm;
  std::deque<Zaznam> vlakna;
  THX_SmsKomunikace sms;
};

TEST_F(Sms, ActionsFollowTheStateOfTheThread) {
  EXPECT_EQ(stav(), "10001") << "stopped";
  sms.SpustSmsKomunikaci();
  ASSERT_EQ(vlakna.size(), 1);
  EXPECT_TRUE(vlakna[0].spusteno) << "created running";
  EXPECT_EQ(stav(), "01011") << "running";
  sms.PozastavSmsKomunikaci();
  EXPECT_TRUE(sms.HX_SMS->Pozastaveno);
  EXPECT_TRUE(sms.HX_SMS->ZmenaStavu);
  EXPECT_EQ(stav(), "01101") << "paused";
  sms.PokracujSmsKomunikaci();
  EXPECT_EQ(stav(), "01011");
  EXPECT_EQ(vlakna.size(), 1) << "pause and continue keep the thread";
  vlakna[0].cyklus = true;
  sms.AktualizujStavSmsKomunikace();
  EXPECT_EQ(stav(), "01010") << "no second cycle while one runs";
  vlakna[0].cyklus = false;

  // The status of a running cycle is shown in preference to the state.
  sms.AktualizaceStavuSms();
  EXPECT_EQ(sms.L_StavSms->text(), "Čeká se 10 minut");
  EXPECT_EQ(sms.L_StavSms->font(), QFont(QStringLiteral("Segoe UI"), 9)) << "the state shows in its own font";
  vlakna[0].status = "Odesílám 3 SMS";
  sms.AktualizaceStavuSms();
  EXPECT_EQ(sms.L_StavSms->text(), "Odesílám 3 SMS");

  // A cycle now while it runs is only asked for.
  sms.ProvedIhnedSmsKomunikaci();
  EXPECT_TRUE(sms.HX_SMS->OdeslatPrijmoutIhned);
  EXPECT_EQ(vlakna.size(), 1);

  sms.ZastavSmsKomunikaci();
  EXPECT_FALSE(sms.HX_SMS);
  EXPECT_TRUE(vlakna[0].skoncilo) << "stop waits until the thread has ended";
  EXPECT_EQ(stav(), "10001");
  EXPECT_TRUE(sms.L_StavSms->text().isEmpty());
  sms.SpustSmsKomunikaci();
  EXPECT_EQ(vlakna.size(), 2) << "stop and start make a new thread";
  sms.UkonciSmsKomunikaci();
  EXPECT_FALSE(sms.HX_SMS) << "nothing runs on after the session";
}

TEST_F(Sms, CycleNowWhileStoppedRunsOneCycleAndStaysStopped) {
  sms.ProvedIhnedSmsKomunikaci();
  ASSERT_EQ(vlakna.size(), 1);
  EXPECT_EQ(vlakna[0].cyklu, 1);
  EXPECT_TRUE(vlakna[0].jednaKomunikace);
  EXPECT_TRUE(vlakna[0].skoncilo);
  EXPECT_FALSE(sms.HX_SMS);
  EXPECT_EQ(stav(), "10001");
}

TEST_F(Sms, IntervalOutsideItsRangeOrWithAnUnknownUnitReadsAsTenMinutes) {
  struct Pripad {
    const char *prodleva;
    const char *jednotky;
    qint32 ocekavana;
    const char *ocekavaneJednotky;
  };
  const Pripad pripady[] = {{"0", "Minuty", 10, "Minuty"}, {"10000", "Vteřiny", 10, "Minuty"},
                            {"5", "minuty", 10, "Minuty"}, {"x", "Hodiny", 10, "Minuty"},
                            {"5", "Hodiny", 5, "Hodiny"},  {"9999", "Vteřiny", 9999, "Vteřiny"}};
  for (const Pripad &p : pripady) {
    ulozeno("ParametrySmsKomunikace_Prodleva", p.prodleva);
    ulozeno("ParametrySmsKomunikace_ProdlevaJednotky", QString::fromUtf8(p.jednotky));
    TRec_ParametrySmsKomunikace r;
    sms.NactiParametrySmsKomunikace(r);
    EXPECT_EQ(r.prodleva, p.ocekavana) << p.prodleva << " " << p.jednotky;
    EXPECT_EQ(r.prodlevaJednotky, QString::fromUtf8(p.ocekavaneJednotky)) << p.prodleva << " " << p.jednotky;
  }
  sms.SpustSmsKomunikaci();
  sms.HX_SMS->ZmenaStavu = false;
  sms.UlozParametrySmsKomunikace({30, "Vteřiny"});
  EXPECT_EQ(ulozeno("ParametrySmsKomunikace_Prodleva"), "30");
  EXPECT_EQ(ulozeno("ParametrySmsKomunikace_ProdlevaJednotky"), "Vteřiny");
  EXPECT_TRUE(sms.HX_SMS->ZmenaStavu) << "the thread reads the new interval";
}

TEST_F(Sms, StartOptionIsStoredAndAppliedAtLogin) {
  sms.SpustSmsKomunikaciPriStartu();
  EXPECT_FALSE(sms.HX_SMS) << "off without a stored value";
  sms.VolbaSmsKomunikacePoSpusteni();
  EXPECT_EQ(ulozeno("SmsKomunikacePoSpusteni"), "-1");
  EXPECT_TRUE(sms.Act_Sms_SpustitPriStartu->isChecked());
  sms.SpustSmsKomunikaciPriStartu();
  EXPECT_TRUE(sms.HX_SMS) << "the next login starts the thread";
  sms.UkonciSmsKomunikaci();
  sms.VolbaSmsKomunikacePoSpusteni();
  EXPECT_EQ(ulozeno("SmsKomunikacePoSpusteni"), "0");
  sms.SpustSmsKomunikaciPriStartu();
  EXPECT_FALSE(sms.HX_SMS);
  EXPECT_FALSE(sms.Act_Sms_SpustitPriStartu->isChecked());
}

} // namespace
