// The dispensary groups codebook: list and detail.
#include "codebooks/practice/HX_U_DIS01.h"

#include "codebooks/practice/kontroly.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"

#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>

HX_FORMULAR(THX_F_DIS01, HX_F_DIS01)
HX_FORMULAR(THX_F_DIS03, HX_F_DIS03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisSkupin() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_DIS01");
  p.titulek = QStringLiteral("Číselník dispenzárních skupin");
  p.pravo = QStringLiteral("CISDIS");
  p.tabulka = QStringLiteral("CisDispenzarniSkupiny");
  p.slovo = QStringLiteral("CisDispSkup");
  p.menu = QStringLiteral("&Disp. skupiny");
  p.genitiv = QStringLiteral("dispenzárních skupin");
  p.dvePole = TDvePoleHledani{QStringLiteral("Kód skup.:"), QStringLiteral("Název skup.:"), QStringLiteral("E_VyberNaz"),
                              true, true};
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód skup."), 80},
               {QStringLiteral("naz"), QStringLiteral("Název skup."), 280},
               {QStringLiteral("dia"), QStringLiteral("Dia."), 60},
               {QStringLiteral("perioda"), QStringLiteral("Perioda"), 60}};
  p.oprava = QStringLiteral("Oprava dispenzární skupiny");
  p.novy = QStringLiteral("Nová dispenzární skupina");
  p.zrus = QStringLiteral("Zrušení dispenzární skupiny");
  p.vyber = QStringLiteral("Výběr dis. skupiny");
  p.triKod = QStringLiteral("Kód dis. skupiny");
  p.triNazev = QStringLiteral("Název dis. skupiny");
  p.titulekZruseni = QStringLiteral("Zrušení dispenzární skupiny");
  p.otazkaZruseni = QStringLiteral("Opravdu si přejete zrušit dispenzární skupinu:");
  p.poradiTrideni = {QStringLiteral("kod"), QStringLiteral("naz, kod")};
  return p;
}

} // namespace

THX_F_DIS01::THX_F_DIS01(QWidget *parent) : TSeznamCiselniku(popisSkupin(), parent) { sestav(); }

bool THX_F_DIS01::VyberCiselnikModal(TRec_CisDispSkup &Rec) {
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisDispSkup))
    return false;
  Rec = Rec_CisDispSkup;
  return true;
}

bool THX_F_DIS01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisDispSkup(radek, Rec_CisDispSkup);
  const bool ok = spustDetail(HX_F_DIS03, &Vytvor_HX_F_DIS03, &Uvolni_HX_F_DIS03, &THX_F_DIS03::OpravaDispSkupiny,
                              Rec_CisDispSkup);
  klic = Rec_CisDispSkup.id;
  return ok;
}

bool THX_F_DIS01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  TRec_CisDispSkup rec;
  const bool ok = spustDetail(HX_F_DIS03, &Vytvor_HX_F_DIS03, &Uvolni_HX_F_DIS03, &THX_F_DIS03::NovaDispSkupina, rec);
  klic = rec.id;
  return ok;
}

THX_F_DIS03::THX_F_DIS03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_DIS03"), QStringLiteral("Číselník dispenzárních skupin - detail"),
                        QStringLiteral("CISDIS"), QStringLiteral("CisDispenzarniSkupiny"), QStringLiteral("dispenzární skupiny"),
                        QStringLiteral("Dispenzární skupina nebyla uložena!"), QStringLiteral("Uložení dispenzární skupiny")},
                       parent) {
  E_Kod = pridej(QStringLiteral("Dis. skup.:"), kodovePole(10, ZnakyKodu::Alfanumericke), "E_Kod");
  E_Naz = pridej(QStringLiteral("Název:"), textovePole(50), "E_Naz");
  E_Dia = pridej(QStringLiteral("Diagnóza:"),
                 kodovePoleSTlacitkem(5, ZnakyKodu::Alfanumericke,
                                      [](QLineEdit *e) { VyberKodSluzbou(e, sluzbyCiselniku().vyberCisMKN, &TRec_CisMKN::kod); }),
                 "E_Dia");
  E_Perioda = new QSpinBox(this);
  E_Perioda->setRange(0, 32767);
  E_Perioda->setSpecialValueText(QStringLiteral(" "));
  E_Perioda->setFixedWidth(90);
  pridej(QStringLiteral("Perioda:"), E_Perioda, "E_Perioda");
  E_Poznamka = new QPlainTextEdit(this);
  E_Poznamka->setFixedHeight(80);
  E_Poznamka->setMinimumWidth(360);
  pridej(QStringLiteral("Poznámka:"), E_Poznamka, "E_Poznamka");
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_Naz, QStringLiteral("naz"));
  vaz(E_Dia, QStringLiteral("dia"));
  vaz(E_Perioda, QStringLiteral("perioda"));
  vaz(E_Poznamka, QStringLiteral("poznamka"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Naz;
  m_kodEditovatelny = true;
}

bool THX_F_DIS03::OpravaDispSkupiny(TRec_CisDispSkup &Rec) {
  Akt_Rec_CisDispSkup = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisDispSkup;
  return true;
}

bool THX_F_DIS03::NovaDispSkupina(TRec_CisDispSkup &Rec) {
  Akt_Rec_CisDispSkup = Rec;
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisDispSkup;
  return true;
}

void THX_F_DIS03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisDispSkup(radek, Akt_Rec_CisDispSkup);
  naplnOvladace(Akt_Rec_CisDispSkup);
}

void THX_F_DIS03::naplnNovy() { naplnOvladace(Akt_Rec_CisDispSkup); }

ChybaZadani THX_F_DIS03::kontroluj() {
  Rec_CisDispSkup = Akt_Rec_CisDispSkup;
  ctiOvladace(Rec_CisDispSkup);
  return KontrolaDispSkupiny(dbZapisu(), Rec_CisDispSkup);
}

QSqlRecord THX_F_DIS03::zapis(const QSqlDatabase &db) { return UlozDispSkupinu(db, Rec_CisDispSkup, !jeOprava()); }

void THX_F_DIS03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisDispSkup(radek, Akt_Rec_CisDispSkup); }
