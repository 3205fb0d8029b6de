// The trip documents' progress window.
#include "economics/HX_U_JIZDY04.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

// Builds the trip documents behind a modal progress window and reports how the run ended.
// VytvorDokladyCest stores the settings and blocks in ShowModal; once the window is shown, the
// timer leads to SestavDoklady, which does the work, leaves its outcome in m_vysledek and ends the
// modal loop. The two methods pass data only through members, so the settings must be in place
// before the window appears.
HX_FORMULAR(THX_F_JIZDY04, HX_F_JIZDY04)

namespace {
const QString kTitulek = QStringLiteral("Sestavení dokladů vyúčtování cest v návštěvní službě");
}

THX_F_JIZDY04::THX_F_JIZDY04(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_JIZDY04"), kTitulek, parent) {
  // The window ends through setModalResult in SestavDoklady, so the title bar offers no close
  // button.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  L_Info = pridejPopisek("L_Info", 520);
  ProgressBar1 = pridejPruh("ProgressBar1");
  Timer1 = spustPoZobrazeni(200);
  resize(560, sizeHint().height());
}

THX_F_JIZDY04::~THX_F_JIZDY04() = default;

hx::billing::TVysledekDokladuCest THX_F_JIZDY04::VytvorDokladyCest(const THX_F_JIZDY04_Nastaveni &nastaveni) {
  m_nastaveni = nastaveni;
  m_vysledek = {};
  // Starts as a failure, so a run that ends before SestavDoklady stores its result comes back
  // unsuccessful, with no counts from an earlier run.
  m_vysledek.ok = false;
  ShowModal();
  return m_vysledek;
}

void THX_F_JIZDY04::SestavDoklady() {
  hx::ekonomika::TBehDokladuCest beh;
  try {
    const QSqlDatabase db = spojeni();
    // Without the data module the numbers come from the range 1 to 9999999.
    const TRec_CisRada rada = HX_F_DM ? HX_F_DM->Rec_CisRada_Doklady : TRec_CisRada{1, 9999999};
    beh = hx::ekonomika::SestavDokladyCest(
        db, m_nastaveni, rada,
        [this](const QString &text) { oznam(text); }, [this](int pozice, int pocet) { posun(pozice, pocet); });
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek,
                                QStringLiteral("Při sestavení dokladů vyúčtování cest došlo k chybě; rozpracovaný výkaz jízd "
                                               "zůstal nezpracovaný.\n") +
                                    QString::fromUtf8(e.what())});
    m_vysledek.ok = false;
    setModalResult(mrAbort);
    return;
  }
  ProgressBar1->reset();
  // Stored before the messages, since the success text reads its counts from m_vysledek. The two
  // numbering failures are shown in quiet mode too; tichyRezim silences only the success message.
  m_vysledek = beh.vysledek;
  if (beh.chyba == hx::ekonomika::TChybaDokladuCest::CiselnaRada)
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přidělení čísla dokladu"),
                                QStringLiteral("Není možné přidělit číslo dokladu.\n\nPravděpodobně došlo k překročení "
                                               "nastavené číselné řady dokladů!")});
  else if (beh.chyba == hx::ekonomika::TChybaDokladuCest::RadaDrzena)
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přidělení čísla dokladu"),
                                QStringLiteral("Číselnou řadu dokladů právě používá jiná stanice") + beh.drzitele +
                                    QStringLiteral("; doklady vyúčtování cest nebyly sestaveny.")});
  else if (!m_nastaveni.tichyRezim)
    hx::ui::informace(this, kTitulek,
                      kTitulek + QStringLiteral(" bylo úspěšně dokončeno.\n\nPočet zpracovaných výkazů jízd: ") +
                          QString::number(m_vysledek.vykazu) + QStringLiteral("\nPočet vytvořených dokladů: ") +
                          QString::number(m_vysledek.dokladu));
  setModalResult(m_vysledek.ok ? mrOk : mrAbort);
}
