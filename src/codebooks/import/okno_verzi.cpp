// The list of a codebook kind's loaded versions.
#include "codebooks/import/okno_verzi.h"

#include "codebooks/import/nacteni.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

// Shows the registered versions of one codebook kind in a grid of three columns. The constructor
// builds the grid over an empty model and tries to connect m_spojeni; ZobrazVerze then refills the
// model for the kind it is given and runs the window modally. A connection that fails during
// construction is reported later, by ZobrazVerze, so the window can be created without a database.
OknoVerzi::OknoVerzi(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_model(new QStandardItemModel(0, 3, this)),
      m_spojeni(QStringLiteral("verze_ciselniku")) {
  setObjectName(nazev);
  setFormCaption(QStringLiteral("Informace o verzích číselníku ") + OznaceniRodiny(rodina));
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  const char *const sloupce[][2] = {{"verze", "Verze"}, {"datz", "Platnost od"}, {"datu", "Platnost do"}};
  // A column carries two header values: the title the user sees and, under RoleNazevPole, its
  // field name such as "datz".
  for (int i = 0; i < 3; ++i) {
    m_model->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(sloupce[i][1]));
    m_model->setHeaderData(i, Qt::Horizontal, QString::fromLatin1(sloupce[i][0]), hx::ui::RoleNazevPole);
  }
  auto *hlavni = new QVBoxLayout(this);
  G_Verze = new TVkDBGrid(this);
  G_Verze->setObjectName(QStringLiteral("G_Verze"));
  G_Verze->setModel(m_model);
  G_Verze->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Verze->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Verze->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Verze->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  G_Verze->verticalHeader()->hide();
  for (int i = 0; i < 3; ++i)
    G_Verze->setColumnWidth(i, 110);
  hlavni->addWidget(G_Verze);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = B_Zavrit;
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Zavrit);
  hlavni->addLayout(tlacitka);
  resize(400, 320);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(m_spojeni);
    } catch (const EHX_Databaze &) {
      // Reported when the versions are read.
    }
  }
  // Runs after the default widths of 110 are set; in the other order those defaults would
  // overwrite any width it applies.
  NactiNastaveniGridu(this, G_Verze);
}

OknoVerzi::~OknoVerzi() = default;

void OknoVerzi::ZobrazVerze(const QString &typ) {
  TypCis = typ;
  setFormCaption(QStringLiteral("Informace o verzích číselníku %1 - %2").arg(OznaceniRodiny(m_rodina), ZkratkaDruhu(m_rodina, typ)));
  // Removes the rows of an earlier call; the headers set in the constructor stay.
  m_model->setRowCount(0);
  try {
    // Throwing here sends a missing connection down the same path as a failed read: one message
    // and no window.
    if (!m_spojeni.jePripojeno())
      throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
    for (const TVerzeRegistru &v : VerzeRegistru(m_spojeni.db(), m_rodina, typ)) {
      QList<QStandardItem *> radek;
      // An invalid date formats to an empty string, so its cell stays blank.
      for (const QString &text : {TextVerze(m_rodina, v.verze), v.datz.toDate().toString(QStringLiteral("dd.MM.yyyy")),
                                  v.datu.toDate().toString(QStringLiteral("dd.MM.yyyy"))})
        radek << new QStandardItem(text);
      // The model takes ownership of the items, so nothing here deletes them.
      m_model->appendRow(radek);
    }
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return;
  }
  ShowModal();
}

} // namespace hx::ciselniky
