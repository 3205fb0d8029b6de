// The designer's styles dialog.
#include "print/styly_navrhu.h"

#include "print/vlastnosti_navrhu.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace hx::tisk {

// Builds a modal dialog around a table with one row per style and leaves everything outside it to
// two callbacks. The cells hold plain text and are the working copy: one lambda writes a style
// into a row, another parses the rows back into a fresh list. OK and the apply button both hand
// that list to `nastav`; closing hands over nothing, yet takes back nothing that the apply button
// already handed over. The call blocks until the dialog ends, so the handlers may use the
// parameters and locals by reference.
void DialogStyluNavrhu(QWidget *rodic, const QList<TStyl> &styly, const std::function<void(const QList<TStyl> &)> &nastav,
                       const std::function<void(const QString &)> &pouzijNaVybrane) {
  QDialog d(rodic);
  d.setObjectName(QStringLiteral("HX_F_FastRep03_Styly"));
  d.setWindowTitle(QStringLiteral("Styly šablony"));
  auto *lay = new QVBoxLayout(&d);
  const QStringList sloupce{QStringLiteral("Název"),   QStringLiteral("Písmo"),  QStringLiteral("Velikost"),
                            QStringLiteral("Tučně"),   QStringLiteral("Kurzíva"), QStringLiteral("Podtržené"),
                            QStringLiteral("Barva"),   QStringLiteral("Pozadí"), QStringLiteral("Rámeček (LTRB)")};
  auto *tabulka = new QTableWidget(0, int(sloupce.size()), &d);
  tabulka->setObjectName(QStringLiteral("TW_Styly"));
  tabulka->setHorizontalHeaderLabels(sloupce);
  tabulka->verticalHeader()->hide();
  tabulka->horizontalHeader()->setStretchLastSection(true);
  // Room for a style's name and a font's, every title whole.
  const int sirky[] = {180, 140, 70, 60, 70, 90, 80, 80};
  // Eight of the nine columns get a width; the last one stretches over what is left.
  for (int c = 0; c < 8; ++c)
    tabulka->setColumnWidth(c, std::max(sirky[c], tabulka->fontMetrics().horizontalAdvance(sloupce[c]) + 24));
  const auto radek = [tabulka](const TStyl &s) {
    const int r = tabulka->rowCount();
    tabulka->insertRow(r);
    // The order must match `sloupce` and the column numbers read in `tabulkaStylu`. An invalid
    // background becomes an empty cell, since name() of an invalid QColor is black.
    const QStringList hodnoty{s.nazev,        s.pismo,        CisloVlastnosti(s.velikost), ZAnoNe(s.tucne), ZAnoNe(s.kurziva),
                              ZAnoNe(s.podtrzene), s.barva.name(), s.pozadi.isValid() ? s.pozadi.name() : QString(), s.ramecek};
    for (int c = 0; c < hodnoty.size(); ++c)
      tabulka->setItem(r, c, new QTableWidgetItem(hodnoty[c]));
  };
  for (const TStyl &s : styly)
    radek(s);
  lay->addWidget(tabulka, 1);
  const auto tabulkaStylu = [tabulka] {
    QList<TStyl> out;
    const auto text = [tabulka](int r, int c) { return tabulka->item(r, c) ? tabulka->item(r, c)->text().trimmed() : QString(); };
    for (int r = 0; r < tabulka->rowCount(); ++r) {
      TStyl s;
      s.nazev = text(r, 0);
      if (s.nazev.isEmpty())
        continue;
      // An empty font cell keeps the default of a new TStyl.
      s.pismo = text(r, 1).isEmpty() ? s.pismo : text(r, 1);
      s.velikost = NaCisloVlastnosti(text(r, 2), s.velikost);
      s.tucne = NaAnoNe(text(r, 3));
      s.kurziva = NaAnoNe(text(r, 4));
      s.podtrzene = NaAnoNe(text(r, 5));
      // Unreadable text keeps the default colour here, while for the background below it means
      // none.
      if (const QColor b(text(r, 6)); b.isValid())
        s.barva = b;
      s.pozadi = QColor(text(r, 7));
      s.ramecek = text(r, 8).toUpper();
      out << s;
    }
    return out;
  };
  auto *tlacitka = new QHBoxLayout;
  const auto tlacitko = [&d, tlacitka](const char *nazev, const QString &text) {
    auto *b = new QPushButton(text, &d);
    b->setObjectName(QLatin1String(nazev));
    // Buttons in a dialog are auto-default otherwise, and Enter could press the focused one
    // instead of OK.
    b->setAutoDefault(false);
    tlacitka->addWidget(b);
    return b;
  };
  QObject::connect(tlacitko("B_Pridat", QStringLiteral("Přidat styl")), &QPushButton::clicked, &d, [radek, tabulka] {
    TStyl s;
    // With two rows present the new style is named Styl3.
    s.nazev = QStringLiteral("Styl%1").arg(tabulka->rowCount() + 1);
    radek(s);
    tabulka->setCurrentCell(tabulka->rowCount() - 1, 0);
  });
  QObject::connect(tlacitko("B_Smazat", QStringLiteral("Smazat styl")), &QPushButton::clicked, &d, [tabulka] {
    // The current row is -1 when no cell is current.
    if (tabulka->currentRow() >= 0)
      tabulka->removeRow(tabulka->currentRow());
  });
  QObject::connect(tlacitko("B_Pouzit", QStringLiteral("Použít na vybrané objekty")), &QPushButton::clicked, &d, [&, tabulka] {
    // The edited styles go first, so that the name passed next refers to a style the receiver has
    // been given.
    nastav(tabulkaStylu());
    if (tabulka->currentRow() >= 0 && tabulka->item(tabulka->currentRow(), 0))
      pouzijNaVybrane(tabulka->item(tabulka->currentRow(), 0)->text().trimmed());
  });
  tlacitka->addStretch(1);
  QPushButton *ok = tlacitko("B_OK", QStringLiteral("OK"));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &d, [&] {
    nastav(tabulkaStylu());
    d.accept();
  });
  QObject::connect(tlacitko("B_Zavrit", QStringLiteral("Zavřít")), &QPushButton::clicked, &d, &QDialog::reject);
  lay->addLayout(tlacitka);
  d.resize(900, 360);
  d.exec();
}

} // namespace hx::tisk
