// The engine window the drop and the wipe of a codebook share.
#include "codebooks/import/okno_udrzby.h"

#include "codebooks/import/okno_prubehu.h"
#include "ui/infra/dialogy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

// Runs a piece of maintenance work on the interface thread inside a modal window, over a
// connection the window owns. Spust stores the work and enters the modal loop, a timer calls it,
// and the window closes as soon as it returns. A failed opening of the connection surfaces when
// the work first asks for Databaze.
OknoUdrzby::OknoUdrzby(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_spojeni(QStringLiteral("udrzba_ciselniku")) {
  hx::ui::NastavPevnyDialog(this, nazev, QString());
  auto *svisle = new QVBoxLayout(this);
  L_Ruseni = hx::ui::VytvorPopisek(this, "L_Ruseni");
  L_Ruseni->setWordWrap(true);
  L_Ruseni->setMinimumWidth(420);
  svisle->addWidget(L_Ruseni);
  T_Start = new QTimer(this);
  T_Start->setObjectName(QStringLiteral("T_Start"));
  T_Start->setSingleShot(true);
  T_Start->setInterval(10);
  connect(T_Start, &QTimer::timeout, this, [this] {
    if (m_prace)
      m_prace();
    // Reached only when the work returns normally, so the work has to handle its own exceptions
    // and pass its outcome through fields.
    setModalResult(mrOk);
  });
  resize(460, 80);
  OtevriSpojeniOkna(m_spojeni);
}

void OknoUdrzby::Spust(std::function<void()> prace) {
  m_prace = std::move(prace);
  L_Ruseni->clear();
  // Runs once the modal loop is turning: pending events are handled first, and 10 ms later the
  // work starts.
  QTimer::singleShot(0, this, [this] {
    QCoreApplication::processEvents();
    T_Start->start();
  });
  ShowModal();
  m_prace = {};
}

QSqlDatabase OknoUdrzby::Databaze() const { return PripojenaDatabaze(m_spojeni); }

QString OknoUdrzby::Oznaceni(const QString &typ) const {
  return OznaceniRodiny(m_rodina) + QStringLiteral(" - ") + ZkratkaDruhu(m_rodina, typ);
}

} // namespace hx::ciselniky
