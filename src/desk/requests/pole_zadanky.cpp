// Filling and reading the boxes of a request editor, and their states by mode.
#include "desk/requests/pole_zadanky.h"

#include "desk/requests/obsah_typu.h"
#include "desk/requests/obsah_zadanky.h"
#include "desk/requests/ovladace_zadanek.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/maska.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

namespace hx::desk::zadanky {

void nastavCteniPole(QWidget *w, bool cteni) {
  if (auto *e = qobject_cast<QLineEdit *>(w))
    e->setReadOnly(cteni);
  else if (auto *t = qobject_cast<QTextEdit *>(w))
    t->setReadOnly(cteni);
  else if (auto *d = qobject_cast<QAbstractSpinBox *>(w))
    d->setReadOnly(cteni);
}

QWidget *TVazbyPoli::box(const QString &prvek) const {
  // Bindings are searched in the order they were added, so the first box bound to an element is
  // the one returned.
  for (const TVazbaPole &v : m_vazby)
    if (v.prvek == prvek)
      return v.w;
  return nullptr;
}

void TVazbyPoli::nastavRezim(bool detail) const {
  for (const TVazbaPole &v : m_vazby) {
    // A disabled box is settled here for both modes; without the continue, the switch below could
    // enable a tick box or a list again.
    if (v.volby & Zakazane) {
      v.w->setEnabled(false);
      continue;
    }
    // Buttons and drop-down lists have no read-only state, so they are disabled instead. The other
    // boxes become read-only and stay enabled, so their text can still be selected and copied.
    switch (v.druh) {
    case DruhPole::Zaskrt:
    case DruhPole::Prepinac:
    case DruhPole::Vyber:
      v.w->setEnabled(!detail && !(v.volby & JenCteni));
      break;
    default:
      nastavCteniPole(v.w, detail || (v.volby & JenCteni));
    }
  }
}

void TVazbyPoli::napln(const TObsahZadanky &obsah) const {
  for (const TVazbaPole &v : m_vazby) {
    if (v.prvek.isEmpty())
      continue;
    // Needed only by the time boxes, where the element's kind tells a time kept alone from the
    // time part of a moment.
    const TPrvekObsahu *p = obsah.Prvek(v.prvek);
    switch (v.druh) {
    case DruhPole::Text:
    case DruhPole::Kod:
    case DruhPole::Maska:
      static_cast<QLineEdit *>(v.w)->setText(obsah.Text(v.prvek));
      break;
    case DruhPole::Memo:
      static_cast<QTextEdit *>(v.w)->setPlainText(obsah.Text(v.prvek));
      break;
    case DruhPole::Datum: {
      const TDateTime *d = obsah.Pole<TDateTime>(v.prvek);
      static_cast<TVkDateEdit *>(v.w)->setDatum(d ? d->datePart() : TDateTime());
      break;
    }
    case DruhPole::Cas: {
      const TDateTime *d = obsah.Pole<TDateTime>(v.prvek);
      QString t;
      // A time kept alone holds midnight as one millisecond, so it shows as 00:00 and only 0
      // leaves the box empty. For a moment, a zero time part means that no time was given:
      // 7.1.2025 0:00 shows an empty box, 7.1.2025 6:00 shows 06:00.
      if (d && p && p->druh == DruhPrvku::Cas)
        t = HodinaZadanky(*d);
      else if (d && d->timePart().days() > 0)
        t = d->toTime().toString(QStringLiteral("HH:mm"));
      auto *e = static_cast<QLineEdit *>(v.w);
      e->setText(t.isEmpty() ? QString() : t);
      break;
    }
    case DruhPole::Zaskrt:
    case DruhPole::Prepinac: {
      const bool *b = obsah.Pole<bool>(v.prvek);
      static_cast<QAbstractButton *>(v.w)->setChecked(b && *b);
      break;
    }
    case DruhPole::Cislo: {
      // The field may be 32-bit or 16-bit; the width whose pointer is not null supplies the
      // number, and 0 stands when neither does.
      qint64 n = 0;
      if (const qint32 *i = obsah.Pole<qint32>(v.prvek))
        n = *i;
      else if (const qint16 *s = obsah.Pole<qint16>(v.prvek))
        n = *s;
      auto *e = static_cast<TVkValidateEdit *>(v.w);
      if (n == 0 && (v.volby & NulaPrazdna))
        e->clear();
      else
        e->setValue(double(n));
      break;
    }
    case DruhPole::Desetinne: {
      const double *d = obsah.Pole<double>(v.prvek);
      auto *e = static_cast<TVkValidateEdit *>(v.w);
      if ((!d || *d == 0) && (v.volby & NulaPrazdna))
        e->clear();
      else
        e->setValue(d ? *d : 0);
      break;
    }
    case DruhPole::Castka: {
      const Currency *c = obsah.Pole<Currency>(v.prvek);
      static_cast<TVkValidateEdit *>(v.w)->setAsCurrency(c ? *c : Currency());
      break;
    }
    case DruhPole::Vyber: {
      auto *c = static_cast<QComboBox *>(v.w);
      // A code missing from the list gives index -1, which leaves the list with nothing selected.
      c->setCurrentIndex(c->findData(obsah.Text(v.prvek)));
      break;
    }
    }
  }
}

// The reverse of napln: elements without a box keep the value they already have in the content, so
// the caller can pass a content that holds more than the editor shows.
void TVazbyPoli::nacti(TObsahZadanky &obsah) const {
  for (const TVazbaPole &v : m_vazby) {
    if (v.prvek.isEmpty())
      continue;
    const TPrvekObsahu *p = obsah.Prvek(v.prvek);
    switch (v.druh) {
    case DruhPole::Text:
      obsah.NastavText(v.prvek, static_cast<QLineEdit *>(v.w)->text().trimmed());
      break;
    case DruhPole::Kod:
    case DruhPole::Maska: {
      auto *e = static_cast<QLineEdit *>(v.w);
      obsah.NastavText(v.prvek, hx::ui::HodnotaMasky(e));
      break;
    }
    case DruhPole::Memo:
      obsah.NastavText(v.prvek, static_cast<QTextEdit *>(v.w)->toPlainText());
      break;
    // The whole field is overwritten with the time cut off. Where a day and a time element share
    // one moment, the date box must therefore be bound before the time box, which then adds its
    // time to the new day.
    case DruhPole::Datum:
      if (TDateTime *d = obsah.Pole<TDateTime>(v.prvek))
        *d = static_cast<TVkDateEdit *>(v.w)->Datum().datePart();
      break;
    case DruhPole::Cas:
      if (TDateTime *d = obsah.Pole<TDateTime>(v.prvek)) {
        const QTime cas = casZTextu(hx::ui::HodnotaMasky(static_cast<QLineEdit *>(v.w)));
        // A time alone replaces the whole value, and an empty or impossible time stores 0. In a
        // moment the day is kept and only the fraction changes: day 45000 with 6:00 typed becomes
        // 45000.25, and with an empty box 45000.
        if (p && p->druh == DruhPrvku::Cas)
          *d = cas.isValid() ? CasZadanky(cas) : TDateTime();
        else
          *d = TDateTime(d->datePart().days() + (cas.isValid() ? TDateTime::fromTime(cas).days() : 0));
      }
      break;
    case DruhPole::Zaskrt:
    case DruhPole::Prepinac:
      if (bool *b = obsah.Pole<bool>(v.prvek))
        *b = static_cast<QAbstractButton *>(v.w)->isChecked();
      break;
    case DruhPole::Cislo: {
      const qint64 n = static_cast<TVkValidateEdit *>(v.w)->AsInteger();
      if (qint32 *i = obsah.Pole<qint32>(v.prvek))
        *i = qint32(n);
      else if (qint16 *s = obsah.Pole<qint16>(v.prvek))
        *s = qint16(n);
      break;
    }
    case DruhPole::Desetinne:
      if (double *d = obsah.Pole<double>(v.prvek))
        *d = static_cast<TVkValidateEdit *>(v.w)->Value();
      break;
    case DruhPole::Castka:
      if (Currency *c = obsah.Pole<Currency>(v.prvek))
        *c = static_cast<TVkValidateEdit *>(v.w)->AsCurrency();
      break;
    case DruhPole::Vyber:
      // With nothing selected the current data is an invalid variant, so an empty text is stored.
      obsah.NastavText(v.prvek, static_cast<QComboBox *>(v.w)->currentData().toString());
      break;
    }
  }
}

} // namespace hx::desk::zadanky
