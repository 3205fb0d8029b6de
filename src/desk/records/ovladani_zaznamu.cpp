// Controls the record pages share, and their picks from the text-template window.
#include "desk/records/ovladani_zaznamu.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "desk/HX_U_DESK21.h"
#include "desk/strany.h"
#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "core/data/parametry_formularu.h"
#include "ui/infra/ikona.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/VkEdit.h"
#include "ui/richtext/HX_U_RichView.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>

namespace hx::desk::zaznamy {

// Backs the record pages with helpers for signature display, text-template picks, field behaviour
// on focus, editor menus and stored page settings. A template pick runs through a callback: the
// window is opened if needed, the chosen entry goes to the caller, and the insert functions then
// put it into the editor. The focus helpers share one event filter that runs an action once the
// field has handled the focus itself. The zoom functions read and write one parameter through the
// general load and store helpers, so the key must stay the same on both sides.
QAction *vytvorAkci(QWidget *vlastnik, QAction *&akce, const char *jmeno, const QString &titulek,
                    const QString &napoveda, const QKeySequence &klavesa) {
  return akce = hx::ui::akceOkna(vlastnik, jmeno, titulek, napoveda, klavesa);
}

TPanelyPodpisu::TPanelyPodpisu(QWidget *parent) : QWidget(parent) {
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  P_DigitalniPodpis = new QWidget(this);
  P_DigitalniPodpis->setObjectName(QStringLiteral("P_DigitalniPodpis"));
  auto *dl = new QHBoxLayout(P_DigitalniPodpis);
  dl->setContentsMargins(2, 2, 2, 2);
  dl->addWidget(new QLabel(QStringLiteral("Digitální podpis:"), P_DigitalniPodpis));
  I_DigitalniPodpis = new QLabel(P_DigitalniPodpis);
  I_DigitalniPodpis->setObjectName(QStringLiteral("I_DigitalniPodpis"));
  dl->addWidget(I_DigitalniPodpis);
  E_DigitalniPodpis = new TVkEdit(P_DigitalniPodpis);
  E_DigitalniPodpis->setObjectName(QStringLiteral("E_DigitalniPodpis"));
  E_DigitalniPodpis->setReadOnly(true);
  dl->addWidget(E_DigitalniPodpis, 1);
  P_Podpis = new QWidget(this);
  P_Podpis->setObjectName(QStringLiteral("P_Podpis"));
  auto *pl = new QHBoxLayout(P_Podpis);
  pl->setContentsMargins(2, 2, 2, 2);
  pl->addWidget(new QLabel(QStringLiteral("Podpis:"), P_Podpis));
  E_Podpis = new TVkEdit(P_Podpis);
  E_Podpis->setObjectName(QStringLiteral("E_Podpis"));
  E_Podpis->setReadOnly(true);
  pl->addWidget(E_Podpis, 1);
  l->addWidget(P_DigitalniPodpis);
  l->addWidget(P_Podpis);
  // Runs last because it dereferences the panels and fields created above; both panels stay hidden
  // until a record is shown.
  Skryj();
}

void TPanelyPodpisu::Skryj() {
  P_DigitalniPodpis->hide();
  P_Podpis->hide();
  E_DigitalniPodpis->clear();
  // Drops the red style of an earlier failed verification, which would otherwise colour the next
  // valid signer.
  E_DigitalniPodpis->setStyleSheet({});
  E_Podpis->clear();
  I_DigitalniPodpis->clear();
}

void TPanelyPodpisu::Zobraz(const QString &text, const QString &podpis, const QString &podpisUzivatele,
                            const QString &neovereno) {
  // Starting from the cleared state means each branch shows just its own panel and nothing remains
  // of the previous record.
  Skryj();
  // A signature that is empty or only whitespace counts as unsigned: nothing is verified and the
  // saving user's line is shown.
  if (podpis.trimmed().isEmpty()) {
    P_Podpis->show();
    E_Podpis->setText(podpisUzivatele);
    return;
  }
  P_DigitalniPodpis->show();
  QString cas;
  hx::crypto::TCertifikat cert;
  const int velikost = 24;
  if (hx::crypto::OverPodpisCAPICOM(text, podpis, false, cas, cert)) {
    E_DigitalniPodpis->setText(cert.nazevSubjektu() + QLatin1Char(' ') + cas + QStringLiteral(", SN = ") +
                               cert.serioveCislo() + QStringLiteral(", Vydavatel - ") + cert.nazevVydavatele());
    I_DigitalniPodpis->setPixmap(hx::ui::IkonaStylu(QStyle::SP_DialogApplyButton).pixmap(velikost));
  } else {
    E_DigitalniPodpis->setText(neovereno);
    E_DigitalniPodpis->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    I_DigitalniPodpis->setPixmap(hx::ui::IkonaStylu(QStyle::SP_MessageBoxCritical).pixmap(velikost));
  }
}

void VyberTextu(bool fraze, std::function<void(const TRec_Vzory &)> vybran) {
  // Must be read before the window is created below; afterwards the pointer would be set in either
  // case and a window the user already had open would be released too.
  const bool otevrel = !HX_F_DESK21;
  Vytvor_HX_F_DESK21();
  if (!HX_F_DESK21)
    return;
  // The pick is handed over first, and the release waits for the event loop, so the window is not
  // destroyed while the call delivering the pick may still be running in it.
  auto callBack = [otevrel, vybran = std::move(vybran)](TRec_Vzory &v) {
    vybran(v);
    if (otevrel)
      QTimer::singleShot(0, qApp, [] { Uvolni_HX_F_DESK21(); });
  };
  if (fraze)
    HX_F_DESK21->VyberFrazi(callBack);
  else
    HX_F_DESK21->VyberVzor(callBack);
}

void VlozVzor(THX_F_RichView *ram, const TRec_Vzory &v) {
  ram->window()->raise();
  if (!v.textVzorRTF.isEmpty())
    ram->SetContent(v.textVzorRTF);
  else
    ram->SetContentPlainText(v.textVzor);
  ram->RichViewEdit->setFocus();
}

void VlozFrazi(THX_F_RichView *ram, const TRec_Vzory &v) {
  ram->window()->raise();
  QTextEdit *e = ram->RichViewEdit;
  if (!v.textVzorRTF.isEmpty())
    VlozRTFDoEditoru(v.textVzorRTF, e, false);
  else
    e->textCursor().insertText(v.textVzor);
  e->setFocus();
}

bool VyberKodCisMKN_ComboEdit(QLineEdit *edit) {
  const auto &vyber = hx::ciselniky::sluzbyCiselniku().vyberCisMKN;
  if (!edit || !vyber)
    return false;
  TRec_CisMKN r;
  r.kod = edit->text().trimmed();
  if (!vyber(r))
    return false;
  hx::ciselniky::VlozKod_ComboEdit(edit, r.kod);
  return true;
}

void NastavPoleDiagnozy(TVkComboEdit *e) {
  e->setMaxLength(5);
  // textEdited fires for user edits but not for setText, so the handler does not call itself.
  // setText moves the caret to the end, hence the saved position: typing "j" before "45" leaves
  // the caret at 1 in "J45", not at 3.
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
    const int k = e->cursorPosition();
    e->setText(t.toUpper());
    e->setCursorPosition(k);
  });
  QObject::connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, e, [e] { VyberKodCisMKN_ComboEdit(e); });
}

namespace {

// Owned by the widget it watches, so it lives as long as the field and needs no separate release.
class FiltrVstupu : public QObject {
public:
  FiltrVstupu(QWidget *w, std::function<void()> akce) : QObject(w), m_akce(std::move(akce)) {}
  bool eventFilter(QObject *o, QEvent *u) override {
    if (u->type() == QEvent::FocusIn)
      if (auto *w = qobject_cast<QWidget *>(o))
        QTimer::singleShot(0, w, [w, a = m_akce] {
          // The zero timer lets the widget finish its own focus handling, whose selection would
          // otherwise override the action's. By then the focus may have moved on, so it is checked
          // again; the widget as context cancels the call if it is destroyed.
          if (w->hasFocus())
            a();
        });
    return QObject::eventFilter(o, u);
  }

private:
  std::function<void()> m_akce;
};

} // namespace

void PriVstupu(QLineEdit *e, std::function<void(QLineEdit *)> akce) {
  e->installEventFilter(new FiltrVstupu(e, [e, akce = std::move(akce)] { akce(e); }));
}

void PripojMenuEditoru(THX_F_RichView *ram, const QList<QList<QAction *>> &skupiny) {
  // This menu exists only during the call and takes its separators with it; the added actions keep
  // their own owners and survive.
  QMenu menu;
  bool prvni = true;
  for (const auto &skupina : skupiny) {
    if (!prvni)
      menu.addSeparator();
    prvni = false;
    for (QAction *a : skupina)
      menu.addAction(a);
  }
  ram->PripojZdedeneMenu(&menu);
}

void VyberDenPriVstupu(QDateTimeEdit *e) {
  e->installEventFilter(new FiltrVstupu(e, [e] {
    if (!e->isReadOnly())
      e->setSelectedSection(QDateTimeEdit::DaySection);
  }));
}

void VyberNulyICP(QLineEdit *e) {
  const QString t = e->text();
  if (t.size() != 8)
    return;
  // Tested first because "12000000" also ends in "000": it selects six characters from the third,
  // while "12345000" falls to the next test and selects the last three.
  if (t.mid(2) == QLatin1String("000000"))
    e->setSelection(2, 6);
  else if (t.mid(5) == QLatin1String("000"))
    e->setSelection(5, 3);
}

void PujcTlacitka(const QWidget *deska, const TPujcenaTlacitka &t) {
  // The qualification matters: unqualified, the braced list would convert to TPujcenaTlacitka and
  // this function would call itself. Lending and returning list the actions in the same order.
  hx::desk::PujcTlacitka(deska, {t.zmena, t.nova, t.zruseni, t.prehled, t.filtr});
}

void VratTlacitka(const QWidget *deska, const TPujcenaTlacitka &t) {
  hx::desk::VratTlacitka(deska, {t.zmena, t.nova, t.zruseni, t.prehled, t.filtr});
}

int NactiCeleCislo(const QString &formular, const QString &parametr, int vychozi) {
  TRec_Params p{formular, parametr, {}};
  bool ok = false;
  // ok stays false when the parameter is missing, and toInt clears it for text such as "" or
  // "12.5", so these give the default, while " 150 " gives 150.
  const int h = NactiParametr(p) ? p.paramValue.trimmed().toInt(&ok) : 0;
  return ok ? h : vychozi;
}

void UlozHodnotu(const QString &formular, const QString &parametr, const QString &hodnota) {
  UlozParametr({formular, parametr, hodnota});
}

void NactiZoom(const QString &formular, THX_F_RichView *ram) {
  const int z = NactiCeleCislo(formular, QStringLiteral("Text_Zoom"), 100);
  // A stored value out of range, such as 5000, leaves the editor's zoom untouched; a missing one
  // arrives here as 100 and is applied.
  if (z >= 25 && z <= 1000)
    ram->ParentObjectNastavZoom(z);
}

void UlozZoom(const QString &formular, const THX_F_RichView *ram) {
  UlozHodnotu(formular, QStringLiteral("Text_Zoom"), QString::number(ram->AktualniZoom()));
}

} // namespace hx::desk::zaznamy
