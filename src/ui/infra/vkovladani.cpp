// The emphasis colour rule shared by the own controls.
#include "ui/infra/vkovladani.h"

#include "ui/infra/VkNastaveni.h"
#include "ui/infra/barvy.h"
#include "ui/infra/maska.h"

namespace hx::ui {

namespace {

// Characters of the field beyond which an edit grows no wider (an address of 100 characters keeps to
// the screen), and the width an edit without a length gets.
constexpr int kNejvicZnaku = 60;
constexpr int kNejvicZnakuMinimum = 40;
constexpr int kZnakuBezDelky = 12;

} // namespace

QSize SirkaEditu(const QLineEdit *edit, QSize zaklad, bool nejmensi) {
  int znaku = edit->maxLength() < 32767 ? edit->maxLength() : 0;
  if (znaku == 0 && !edit->inputMask().isEmpty())
    znaku = int(edit->displayText().size());
  if (znaku <= 0) {
    if (!nejmensi)
      return zaklad;
    znaku = kZnakuBezDelky;
  }
  znaku = std::min(znaku, nejmensi ? kNejvicZnakuMinimum : kNejvicZnaku);
  const QFontMetrics fm = edit->fontMetrics();
  // What the line edit adds around its text (frame, margins, a button inside): its own hint is made of
  // 17 characters x and that.
  const int okraj = std::max(0, edit->QLineEdit::sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')));
  // One character more than the field, so that the caret never pushes the first one out of sight.
  const int sirka = okraj + (znaku + 1) * fm.averageCharWidth();
  return {nejmensi ? std::max(zaklad.width(), sirka) : sirka, zaklad.height()};
}

namespace {
constexpr std::array<QPalette::ColorGroup, 3> kSkupinyPalety{QPalette::Active, QPalette::Inactive, QPalette::Disabled};
}

Zvyrazneni::Zvyrazneni(QWidget *widget, std::initializer_list<QPalette::ColorRole> role) : m_widget(widget) {
  // Typing and the wheel behave alike in every window that holds an own control.
  NastavPsaniDoPoli();
  std::size_t i = 0;
  for (QPalette::ColorRole r : role)
    if (i < m_role.size())
      m_role[i++] = r;
  const QPalette paleta = widget->palette();
  for (std::size_t r = 0; r < m_role.size(); ++r)
    for (std::size_t g = 0; g < kSkupinyPalety.size(); ++g)
      if (m_role[r] != QPalette::NoRole)
        m_puvodniBarva[r][g] = paleta.color(kSkupinyPalety[g], m_role[r]);
}

QColor Zvyrazneni::barvaZvyrazneni(const QPalette &paleta) {
  const QString text = VkBarvyNastaveni ? VkBarvyNastaveni->barvaZvyraznenehoObjektu : QString();
  const std::optional<TColor> barva = text.trimmed().isEmpty() ? std::optional<TColor>(clInfoBk) : barvaZTextu(text);
  QColor c = qtBarva(barva.value_or(clInfoBk), paleta);
  return c.isValid() ? c : qtBarva(clInfoBk, paleta);
}

void Zvyrazneni::nastavBarvu(bool aktivni) {
  if (!VkBarvyNastaveni || !VkBarvyNastaveni->menitBarvy)
    return;
  QPalette paleta = m_widget->palette();
  const QColor zvyrazneni = aktivni ? barvaZvyrazneni(paleta) : QColor();
  for (std::size_t r = 0; r < m_role.size(); ++r) {
    if (m_role[r] == QPalette::NoRole)
      continue;
    for (std::size_t g = 0; g < kSkupinyPalety.size(); ++g)
      paleta.setColor(kSkupinyPalety[g], m_role[r], aktivni ? zvyrazneni : m_puvodniBarva[r][g]);
  }
  m_widget->setPalette(paleta);
}

} // namespace hx::ui
