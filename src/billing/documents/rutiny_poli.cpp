// The insurer document editor's field routines: the insured-number lookup while typing, the zero tails of IČP boxes, the
// day of a date box, code completion, codebook prices of drug and aid lines, the doctor's and the requester's
// fields, the trip amount of type 36 and the capitalised transport addresses.
#include "billing/documents/rutiny_poli.h"
#include "billing/documents/doplneni_poli.h"
#include "billing/documents/udalosti_poli.h"
#include "billing/documents/pole_dokladu.h"
#include "billing/documents/pomucky_dokladu.h"

#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "ui/session/vybery.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace hx::doklady {

void TRutinyPoli::pripojUdalostiPoli() {
  for (auto it = m_okno.edity().cbegin(); it != m_okno.edity().cend(); ++it) {
    pripojZmenyPole(it.key(), it.value());
    pripojVstupyPole(it.key(), it.value());
  }
  pripojVstupyTlacitek();
}

void TRutinyPoli::pripojZmenyPole(const QString &n, QLineEdit *e) {
  static const QStringList adresy34 = {"E_OdkudUlice34", "E_OdkudObec34", "E_KamUlice34", "E_KamObec34"};
  if (n.startsWith(QLatin1String("E_CisPojist")) || n == QLatin1String("E_RCisPojist05") ||
      n == QLatin1String("E_RCisPojist36") || n == QLatin1String("E_RCisPojist80")) {
    QObject::connect(e, &QLineEdit::textChanged, m_okno.widget(), [this] { m_okno.DohledejPojistence(); });
    priZmeneFokusu(e, [this, n](bool vstup) {
      // A 9-digit number is whole only when the user leaves the box; it fills the insurer as if typed whole.
      if (!vstup && m_stav.AktEditaceCisPojist && n.startsWith(QLatin1String("E_CisPojist")) &&
          QString(m_okno.hodnota(n)).remove(QLatin1Char('-')).trimmed().size() == 9) {
        m_stav.cisloDopsano = true;
        m_okno.DohledejPojistence();
        m_stav.cisloDopsano = false;
      }
      m_stav.AktEditaceCisPojist = vstup;
    });
  } else if (adresy34.contains(n)) {
    QObject::connect(e, &QLineEdit::textEdited, m_okno.widget(), [e](const QString &text) {
      const int kurzor = e->cursorPosition();
      e->setText(VelkePrvniPismeno(text));
      e->setCursorPosition(kurzor);
    });
  }
  if (n == QLatin1String("E_RKod03") || n == QLatin1String("E_RKod03s") || n == QLatin1String("E_RKod12") ||
      n == QLatin1String("E_RKod14") || n == QLatin1String("E_IndSkupina14"))
    QObject::connect(e, &QLineEdit::editingFinished, m_okno.widget(), [e] {
      if (!e->isReadOnly())
        e->setText(doplnKodNa7(e->text()));
    });
  if (n == QLatin1String("E_RKod12") || n == QLatin1String("E_RKod14"))
    QObject::connect(e, &QLineEdit::textChanged, m_okno.widget(), [this, e](const QString &text) {
      if (!e->isReadOnly() && text.size() == 7 && !(HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VlastniCenyLeciv))
        NastavCenuLeciva();
    });
  if (n == QLatin1String("E_ICPZad06") || n == QLatin1String("E_ICPZad34") || n == QLatin1String("E_ICPZad36"))
    priEnteru(e, [this, e] { return HledejZadatele(e); });
  if (n == QLatin1String("E_RDat36"))
    QObject::connect(e, &QLineEdit::editingFinished, m_okno.widget(), [this, e] {
      if (!e->isReadOnly())
        NastavEditaciPma36();
    });
}

void TRutinyPoli::pripojVstupyPole(const QString &n, QLineEdit *e) {
  if (n.startsWith(QLatin1String("E_R")))
    priStiskuMysi(e, [this, e] { return radekPredUlozenimZahlavi(e); });
  if (n.startsWith(QLatin1String("E_ICP")))
    priVstupu(e, [e] {
      const auto [od, delka] = nulovyKonecICP(e->text());
      if (od >= 0)
        e->setSelection(od, delka);
    });
  else if (n.startsWith(QLatin1String("E_Dat")) || n.startsWith(QLatin1String("E_RDat")))
    priVstupu(e, [e] { e->setSelection(0, 2); });
  if (n.startsWith(QLatin1String("E_RCena")))
    priVstupu(e, [this, e] {
      NastavCenuLeciva();
      e->selectAll();
    });
  if (n.startsWith(QLatin1String("E_Odb")) || n.startsWith(QLatin1String("E_Stred")) || n.startsWith(QLatin1String("E_PSym"))) {
    const bool zadatel = n.contains(QLatin1String("Zad"));
    priVstupu(e, [this, e, n, zadatel] {
      if (zadatel) {
        const QString odb = QStringLiteral("E_OdbZad") + m_stav.typ;
        if (m_okno.hodnota(odb).isEmpty()) {
          NastavUdajeZadatele();
          if (QLineEdit *o = m_okno.pole(odb))
            o->selectAll();
        }
        return;
      }
      const TRec_Param_DokPoj *p = HX_F_DM ? &HX_F_DM->Rec_Param_DokPoj : nullptr;
      const bool vzdy = p && (n.startsWith(QLatin1String("E_Odb"))     ? p->OdbornostLekareNastavovatVzdy
                              : n.startsWith(QLatin1String("E_Stred")) ? p->StrediskoLekareNastavovatVzdy
                                                                       : p->PSymbolLekareNastavovatVzdy);
      if (e->text().isEmpty() || vzdy) {
        NastavUdajeLekare();
        e->selectAll();
      }
    });
  }
  if (n == QLatin1String("E_RPma36"))
    priVstupu(e, [this] { DoplnPma36(); });
  if (n == QLatin1String("E_IndSkupinaCena14"))
    priVstupu(e, [this, e] {
      NastavCenuIndSkupiny14();
      e->selectAll();
    });
}

void TRutinyPoli::pripojVstupyTlacitek() {
  // Entering a save button fills in what its save reads: the type-14 header prices the indication group and shows
  // whether it is billed, a drug or aid line takes its codebook price, a trip its contracted amount.
  const auto vlastniCeny = [] { return HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VlastniCenyLeciv; };
  priVstupuNaTlacitko(QStringLiteral("B_UlozZahlavi14"), RezimUpravaZahlaviDokladu, [this, vlastniCeny] {
    if (!vlastniCeny())
      NastavCenuIndSkupiny14();
    UrciNeuctovatZahlavi14();
  });
  const auto cenaLeciva = [this, vlastniCeny] {
    if (!vlastniCeny())
      NastavCenuLeciva();
  };
  for (const char *b : {"BitBtn9", "BitBtn7"})
    priVstupuNaTlacitko(QString::fromLatin1(b), RezimUpravaRadkyLeciva, cenaLeciva);
  for (const char *b : {"BitBtn28", "BitBtn27"})
    priVstupuNaTlacitko(QString::fromLatin1(b), RezimUpravaRadkyPomucky, cenaLeciva);
  priVstupuNaTlacitko(QStringLiteral("BitBtn11"), RezimUpravaRadkyVykonu, [this] { DoplnPma36(); });
}

void TRutinyPoli::VazbaDiaS(const QString &t) {
  const QLineEdit *dia = m_okno.pole(QStringLiteral("E_Dia") + t);
  if (m_stav.rezim != RezimUpravaZahlaviDokladu || !dia || !dia->isEnabled() || dia->isReadOnly() || !HX_F_DM)
    return;
  const TRec_Param_DokPoj &p = HX_F_DM->Rec_Param_DokPoj;
  const QString vazba = p.VazbaDiaSDia.trimmed();
  if (!p.VazbaDiaS || vazba.isEmpty() || !dia->text().trimmed().startsWith(QLatin1Char('S'), Qt::CaseInsensitive))
    return;
  QList<QLineEdit *> ostatni;
  for (int i = 1; i <= 4; ++i)
    if (QLineEdit *o = m_okno.pole(QStringLiteral("E_ODia%1").arg(i) + t))
      ostatni << o;
  for (const QLineEdit *o : std::as_const(ostatni))
    if (o->text().trimmed().compare(vazba, Qt::CaseInsensitive) == 0)
      return;
  for (QLineEdit *o : std::as_const(ostatni))
    if (o->text().trimmed().isEmpty()) {
      o->setText(vazba);
      return;
    }
}

bool TRutinyPoli::radekPredUlozenimZahlavi(QLineEdit *e) {
  if (m_stav.rezim != RezimUpravaZahlaviDokladu)
    return false;
  // A line box clicked while the header is typed takes what the user types next: the header is saved first, as
  // its "Uložení" would, and a new document goes on to its first line there. A header the checks refuse keeps the
  // cursor where their message puts it, so no key falls into a box that cannot take it.
  if (ovl().Act_Pojistovna_UlozeniZahlavi && ovl().Act_Pojistovna_UlozeniZahlavi->isEnabled())
    ovl().Act_Pojistovna_UlozeniZahlavi->trigger();
  if (m_stav.rezim == RezimUpravaZahlaviDokladu || e->isReadOnly())
    return true;
  // The first line took the focus to its first box; the click's own box has it, and the press puts the cursor.
  e->setFocus(Qt::MouseFocusReason);
  return false;
}

void TRutinyPoli::priVstupuNaTlacitko(const QString &nazev, TAktRezim rezim, std::function<void()> f) {
  auto *b = m_okno.widget()->findChild<QPushButton *>(nazev);
  if (!b)
    return;
  // Before the click that entered it runs the save; coming back to the window on the button enters nothing.
  priVstupuSDuvodem(b, [this, rezim, f = std::move(f)](Qt::FocusReason duvod) {
    if (m_stav.rezim == rezim && duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
      f();
  });
}

void TRutinyPoli::UrciNeuctovatZahlavi14() {
  auto *cb = m_okno.widget()->findChild<QCheckBox *>(QStringLiteral("CB_IndSkupinaNeuctovat14"));
  if (m_stav.typ != QLatin1String("14") || !m_stav.doklad.pomucky || !cb)
    return;
  const QDate vydano = QDate::fromString(m_okno.hodnota(QStringLiteral("E_DatVyd14")).trimmed(), QStringLiteral("dd.MM.yyyy"));
  const QString cena = m_okno.hodnota(QStringLiteral("E_IndSkupinaCena14")).trimmed();
  const Currency g =
      Currency::parse(cena, cena.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.')).value_or(Currency());
  const bool dite = JePacientDite(m_okno.UrciDatNar(), vydano.isValid() ? TDateTime::fromDate(vydano) : TDateTime());
  cb->setChecked(neuctovatIndSkupinu(ZjistiCenyPomucek14(*m_stav.doklad.pomucky, skupinaZCiselniku()), g, dite));
}

bool TRutinyPoli::HledejZadatele(QLineEdit *e) {
  const QString text = e->text().trimmed();
  static const QRegularExpression cislice(QStringLiteral("^[0-9]*$"));
  // An IČP typed as a code is no name to search by.
  if (e->isReadOnly() || cislice.match(text).hasMatch())
    return false;
  QList<TRec_CisZad> nalezeni;
  try {
    QSqlQuery q = hx::data::spust(m_okno.spojeni(),
                                  QStringLiteral("select * from CisZadatele where naz like ? order by naz limit 2"),
                                  {TextProLike(text) + QLatin1Char('%')});
    nalezeni = hx::data::nactiRadky<TRec_CisZad>(q);
  } catch (const EHX_Databaze &) {
    nalezeni.clear();
  }
  if (nalezeni.size() == 1) {
    e->setText(nalezeni.first().kod_icl);
    return true;
  }
  // None or several: the requester picker opens with the typed name, once this key is done.
  QTimer::singleShot(0, e, [e, text] {
    const auto &vyber = hx::session::sluzbyVyberu().VyberCisZad;
    TRec_CisZad r{};
    r.kod_icl = text;
    e->setFocus();
    if (vyber && vyber(r) && !e->isReadOnly()) {
      e->setText(r.kod_icl);
      e->selectAll();
    }
  });
  return true;
}

void TRutinyPoli::NastavCenuIndSkupiny14() {
  if (m_stav.typ != QLatin1String("14"))
    return;
  m_okno.nastav(QStringLiteral("E_IndSkupinaCena14"),
                cenaIndSkupiny14(m_okno.hodnota(QStringLiteral("E_DatVyd14")), m_okno.hodnota(QStringLiteral("E_IndSkupina14"))));
}

void TRutinyPoli::NastavCenuLeciva() {
  const bool pomucka = m_stav.doklad.pomucky != nullptr;
  if (!typDokladu(m_stav.typ) || (!pomucka && !m_stav.doklad.leciva))
    return;
  const QString t = pomucka ? m_stav.typ : typDokladu(m_stav.typ)->typLeciv;
  TPametovaTabulka *tab = pomucka ? m_stav.doklad.pomucky : m_stav.doklad.leciva;
  TRec_PojLeciva r = zRadku<TRec_PojLeciva>(m_okno.prectiRadek(tab, t, tab->prazdnyRadek()));
  QString naz;
  OcenLecivo(r, naz);
  m_okno.nastav(QStringLiteral("E_RCena") + t, QString::number(r.cena.toDouble(), 'f', 2));
  if (m_stav.typ == QLatin1String("14"))
    m_okno.nastav(QStringLiteral("E_RKonecnaCena14"), QString::number(r.konecnaCena.toDouble(), 'f', 2));
}

void TRutinyPoli::NastavUdajeLekare() {
  const TRec_Param_DokPoj p = HX_F_DM ? HX_F_DM->Rec_Param_DokPoj : TRec_Param_DokPoj{};
  for (const auto &[nazev, text] : udajeLekare(
           m_stav.typ, m_stav.doklad.hlavicka, [this](const QString &n) { return m_okno.hodnota(n); }, p))
    m_okno.nastav(nazev, text);
}

void TRutinyPoli::NastavUdajeZadatele() {
  const bool vzdy = HX_F_DM && HX_F_DM->Rec_Param_DokPoj.OdbornostLekareNastavovatVzdy;
  for (const auto &[nazev, text] : udajeZadatele(
           m_stav.typ, m_stav.doklad.hlavicka, [this](const QString &n) { return m_okno.hodnota(n); }, vzdy))
    m_okno.nastav(nazev, text);
}

TDateTime TRutinyPoli::denJizdy36() const {
  const TDateTime d = datumPole(m_okno.hodnota(QStringLiteral("E_RDat36")));
  return d.isNull() ? TDateTime::today() : d;
}

void TRutinyPoli::NastavEditaciPma36() {
  QLineEdit *e = m_okno.pole(QStringLiteral("E_RPma36"));
  if (!e || m_stav.rezim != RezimUpravaRadkyVykonu)
    return;
  TRec_CisDOP dop{};
  // A code the codebook does not know, or one with a contracted rate, keeps the amount open.
  const bool pevna = sazbaDopravy36(m_stav.doklad.hlavicka36.kodDop, denJizdy36(), dop) == 0;
  e->setReadOnly(pevna);
  e->setFocusPolicy(pevna ? Qt::ClickFocus : Qt::StrongFocus);
}

void TRutinyPoli::DoplnPma36() {
  QLineEdit *e = m_okno.pole(QStringLiteral("E_RPma36"));
  if (!e || e->isReadOnly() || m_stav.rezim != RezimUpravaRadkyVykonu)
    return;
  const QString castka = castkaJizdy36(m_stav.doklad, denJizdy36(), m_okno.hodnota(QStringLiteral("E_RPocet36")).toInt(),
                                       m_okno.hodnota(QStringLiteral("E_RPma36")));
  if (castka.isEmpty())
    return;
  m_okno.nastav(QStringLiteral("E_RPma36"), castka);
  e->selectAll();
}

} // namespace hx::doklady
