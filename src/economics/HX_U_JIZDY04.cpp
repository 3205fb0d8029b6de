// The trip documents' progress window.
#include "economics/HX_U_JIZDY04.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_JIZDY04, HX_F_JIZDY04)

namespace {
const QString kTitulek = QStringLiteral("Sestavení dokladů vyúčtování cest v návštěvní službě");
}

THX_F_JIZDY04::THX_F_JIZDY04(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_JIZDY04"));
  hx::ui::NastavPevnyDialog(this, kTitulek);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto *l = new QVBoxLayout(this);
  L_Info = hx::ui::VytvorPopisek(this, "L_Info");
  L_Info->setMinimumWidth(520);
  l->addWidget(L_Info);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  l->addWidget(ProgressBar1);
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &THX_F_JIZDY04::SestavDoklady);
  resize(560, sizeHint().height());
}

THX_F_JIZDY04::~THX_F_JIZDY04() = default;

hx::billing::TVysledekDokladuCest THX_F_JIZDY04::VytvorDokladyCest(const THX_F_JIZDY04_Nastaveni &nastaveni) {
  m_nastaveni = nastaveni;
  m_vysledek = {};
  m_vysledek.ok = false;
  ShowModal();
  return m_vysledek;
}

void THX_F_JIZDY04::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  Timer1->start();
}

void THX_F_JIZDY04::SestavDoklady() {
  hx::ekonomika::TBehDokladuCest beh;
  try {
    QSqlDatabase db = Spojeni;
    if (!db.isValid()) {
      if (!m_spojeni)
        m_spojeni = std::make_unique<THX_Spojeni>(QStringLiteral("jizdy04"));
      db = m_spojeni->db();
    }
    const TRec_CisRada rada = HX_F_DM ? HX_F_DM->Rec_CisRada_Doklady : TRec_CisRada{1, 9999999};
    beh = hx::ekonomika::SestavDokladyCest(
        db, m_nastaveni, rada,
        [this](const QString &text) {
          L_Info->setText(text);
          hx::session::zpracujUdalosti();
        },
        [this](int pozice, int pocet) {
          ProgressBar1->setRange(0, qMax(pocet, 1));
          ProgressBar1->setValue(pozice);
          hx::session::zpracujUdalosti();
        });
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
