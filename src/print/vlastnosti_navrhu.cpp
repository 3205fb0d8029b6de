// The designer's editable properties of the template, its pages, bands and objects.
#include "print/vlastnosti_navrhu.h"

namespace hx::tisk {

// Turns the selected part of a template into a list of editable rows, where a row holds a name, a
// function that reads a value as text and a function that writes typed text back. VlastnostiNavrhu
// picks the rows by what is selected and binds them to a place in the template through its
// indexes. The small converters in front of it carry numbers and yes/no values between the stored
// type and the shown text. Nothing is kept between calls, and the rows change the template only
// when their write function is called.
QString CisloVlastnosti(double d) { return QString::number(d, 'g', 10); }

// Works on a copy of the text, with a comma turned into a point first: "12,5" gives 12.5. Text
// that does not parse as a whole, such as "abc", an empty cell or "1.234,5" (which becomes
// "1.234.5"), gives `puvodni` back.
double NaCisloVlastnosti(const QString &s, double puvodni) {
  bool ok = false;
  const double d = QString(s).replace(u',', u'.').toDouble(&ok);
  return ok ? d : puvodni;
}

// Has no notion of bad input: a text outside the three accepted forms counts as no, a mistyped or
// empty one too.
bool NaAnoNe(const QString &s) {
  return s == u"1" || s.compare(u"ano", Qt::CaseInsensitive) == 0 || s.compare(u"true", Qt::CaseInsensitive) == 0;
}

QString ZAnoNe(bool b) { return b ? QStringLiteral("ano") : QStringLiteral("ne"); }

// The rows capture the indexes, not the template, so they work on whichever template is passed to
// them later, as long as the same page, band and object exist there. After objects are added,
// removed or reordered the list has to be built again, or a row reaches another object.
QList<TVlastnostNavrhu> VlastnostiNavrhu(const TSablona &navrh, int s, int pa, int ob) {
  QList<TVlastnostNavrhu> v;
  const auto text = [&v](const QString &nazev, std::function<QString &(TSablona &)> pole) {
    // One accessor serves both reading and writing, and it returns a changeable reference; the
    // const_cast lets the reader use it, and the reader only copies the value out. `pole` is
    // captured by value because the row outlives this call.
    v << TVlastnostNavrhu{nazev, [pole](const TSablona &t) { return pole(const_cast<TSablona &>(t)); },
                   [pole](TSablona &t, const QString &x) { pole(t) = x; }};
  };
  const auto mm = [&v](const QString &nazev, std::function<double &(TSablona &)> pole) {
    // The field's present value goes in as the fallback, so a typed text that is no number leaves
    // the field as it was.
    v << TVlastnostNavrhu{nazev, [pole](const TSablona &t) { return CisloVlastnosti(pole(const_cast<TSablona &>(t))); },
                   [pole](TSablona &t, const QString &x) { pole(t) = NaCisloVlastnosti(x, pole(t)); }};
  };
  const auto ano = [&v](const QString &nazev, std::function<bool &(TSablona &)> pole) {
    v << TVlastnostNavrhu{nazev, [pole](const TSablona &t) { return ZAnoNe(pole(const_cast<TSablona &>(t))); },
                   [pole](TSablona &t, const QString &x) { pole(t) = NaAnoNe(x); }};
  };
  // A negative band means the template itself is selected; `ob` is not looked at then.
  if (pa < 0) {
    text(QStringLiteral("Název šablony"), [](TSablona &t) -> QString & { return t.nazev; });
    text(QStringLiteral("Před přípravou"), [](TSablona &t) -> QString & { return t.predPripravou; });
    text(QStringLiteral("Po přípravě"), [](TSablona &t) -> QString & { return t.poPripraveni; });
    // A template without pages still gets its three own rows, and the page rows are left out.
    if (s < navrh.stranky.size()) {
      mm(QStringLiteral("Šířka stránky (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].sirka; });
      mm(QStringLiteral("Výška stránky (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].vyska; });
      mm(QStringLiteral("Levý okraj (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].levy; });
      mm(QStringLiteral("Horní okraj (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].horni; });
      mm(QStringLiteral("Pravý okraj (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].pravy; });
      mm(QStringLiteral("Dolní okraj (mm)"), [s](TSablona &t) -> double & { return t.stranky[s].dolni; });
      ano(QStringLiteral("Oboustranný tisk"), [s](TSablona &t) -> bool & { return t.stranky[s].duplex; });
      // This one is a text field although its label speaks of millimetres, so the typed text is
      // stored as it stands, without the number conversion.
      text(QStringLiteral("Začátek tisku (mm)"), [s](TSablona &t) -> QString & { return t.stranky[s].pocatek; });
    }
    return v;
  }
  // From here on the page and the band must exist in the template, as the accessors index them
  // without a check.
  if (ob < 0) {
    text(QStringLiteral("Název"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].nazev; });
    mm(QStringLiteral("Výška (mm)"), [s, pa](TSablona &t) -> double & { return t.stranky[s].pasy[pa].vyska; });
    text(QStringLiteral("Dataset"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].dataset; });
    text(QStringLiteral("Vazba na nadřízený"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].vazba; });
    text(QStringLiteral("Podmínka skupiny"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].podminka; });
    text(QStringLiteral("Viditelnost"), [s, pa](TSablona &t) -> QString & { return t.stranky[s].pasy[pa].viditelnost; });
    ano(QStringLiteral("Roztahovat"), [s, pa](TSablona &t) -> bool & { return t.stranky[s].pasy[pa].roztahovat; });
    ano(QStringLiteral("Lze rozdělit"), [s, pa](TSablona &t) -> bool & { return t.stranky[s].pasy[pa].lzeRozdelit; });
    ano(QStringLiteral("Nová stránka"), [s, pa](TSablona &t) -> bool & { return t.stranky[s].pasy[pa].novaStrana; });
    ano(QStringLiteral("Na každé stránce"), [s, pa](TSablona &t) -> bool & { return t.stranky[s].pasy[pa].naKazdeStrane; });
    return v;
  }
  // Finds the object anew on each access instead of holding a reference, which a change of the
  // lists could leave dangling.
  const auto o = [s, pa, ob](TSablona &t) -> TObjekt & { return t.stranky[s].pasy[pa].objekty[ob]; };
  text(QStringLiteral("Název"), [o](TSablona &t) -> QString & { return o(t).nazev; });
  mm(QStringLiteral("X (mm)"), [o](TSablona &t) -> double & { return o(t).x; });
  mm(QStringLiteral("Y (mm)"), [o](TSablona &t) -> double & { return o(t).y; });
  mm(QStringLiteral("Šířka (mm)"), [o](TSablona &t) -> double & { return o(t).sirka; });
  mm(QStringLiteral("Výška (mm)"), [o](TSablona &t) -> double & { return o(t).vyska; });
  text(QStringLiteral("Obsah"), [o](TSablona &t) -> QString & { return o(t).obsah; });
  text(QStringLiteral("Viditelnost"), [o](TSablona &t) -> QString & { return o(t).viditelnost; });
  text(QStringLiteral("Písmo"), [o](TSablona &t) -> QString & { return o(t).pismo; });
  // The helper suits a plain double of whatever unit; here the size is not in millimetres.
  mm(QStringLiteral("Velikost (b)"), [o](TSablona &t) -> double & { return o(t).velikost; });
  ano(QStringLiteral("Tučně"), [o](TSablona &t) -> bool & { return o(t).tucne; });
  ano(QStringLiteral("Kurzíva"), [o](TSablona &t) -> bool & { return o(t).kurziva; });
  ano(QStringLiteral("Roztahovat"), [o](TSablona &t) -> bool & { return o(t).roztahovat; });
  text(QStringLiteral("Rámeček (LTRB)"), [o](TSablona &t) -> QString & { return o(t).ramecek; });
  text(QStringLiteral("Tvar"), [o](TSablona &t) -> QString & { return o(t).tvar; });
  mm(QStringLiteral("Tloušťka čáry (mm)"), [o](TSablona &t) -> double & { return o(t).tloustka; });
  ano(QStringLiteral("Vyplnit"), [o](TSablona &t) -> bool & { return o(t).vyplnit; });
  text(QStringLiteral("Čárový kód"), [o](TSablona &t) -> QString & { return o(t).kod; });
  text(QStringLiteral("Styl"), [o](TSablona &t) -> QString & { return o(t).styl; });
  text(QStringLiteral("Skupina"), [o](TSablona &t) -> QString & { return o(t).skupina; });
  return v;
}

} // namespace hx::tisk
