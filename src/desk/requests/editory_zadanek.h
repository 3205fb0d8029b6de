// The editors of the eighteen request types: each is the shared request editor with its type's boxes and the
// defaults, checks and lookups of its own.
#pragma once

#include "desk/requests/editor_zadanky.h"
#include "ui/katalog/katalog_oken.h"

class QCheckBox;
class QRadioButton;
class TVkComboBox;

namespace hx::desk::zadanky {

/// The editor of a type, created when no window of its name is open; null for an unknown type.
THX_F_DESK16_Zadanka *VytvorEditorZadanky(const QString &typ);
/// The open editor of the type; null when none is open.
THX_F_DESK16_Zadanka *EditorZadanky(const QString &typ);
/// Releases every open request editor (without asking). `bezUdalosti`: at once, without turning the event
/// loop, for a caller inside a window's destruction.
void UvolniEditoryZadanek(bool bezUdalosti = false);

} // namespace hx::desk::zadanky

using hx::desk::zadanky::THX_F_DESK16_Zadanka;

/// "Poukaz na vyšetření/ošetření"
class THX_F_DESK16_OB : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_OB(QWidget *parent = nullptr);
  TVkEdit *E_OdeslanAd = nullptr;
};

/// "Poukaz na vyšetření/ošetření K", front and back side.
class THX_F_DESK16_K : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_K(QWidget *parent = nullptr);
  TVkEdit *E_OdeslanAd = nullptr;
};

/// "Poukaz na vyšetření/ošetření Z", the imaging methods of one choice.
class THX_F_DESK16_Z : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_Z(QWidget *parent = nullptr);
  bool KontrolaZadanky(const hx::desk::zadanky::TObsahZadanky &obsah) override;

protected:
  void VychoziKopie(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNaplneni(const hx::desk::zadanky::TObsahZadanky &obsah) override;

private:
  QCheckBox *CB_PozadOst = nullptr;
  TVkEdit *E_PozadOstText = nullptr;
};

/// "Poukaz na vyšetření/ošetření FT" with its six procedures.
class THX_F_DESK16_FT : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_FT(QWidget *parent = nullptr);
  QAction *Act_AdresaPac = nullptr;
  QAction *Act_AdresaZar = nullptr;

protected:
  void VychoziZadatel(hx::desk::zadanky::TObsahZadanky &obsah, bool kopie) const override;
  void PoNastaveniRezimu() override;
  bool PredZavrenim() override;
};

/// "RTG Medipont"
class THX_F_DESK16_RTG : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_RTG(QWidget *parent = nullptr);

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNaplneni(const hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNacteni(hx::desk::zadanky::TObsahZadanky &obsah) const override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PoleDia(); }

private:
  QList<QCheckBox *> m_druhy;
};

/// The two biochemistry requests: equal diagnosis boxes kept without gaps, at least one of them filled.
class THX_F_DESK16_Laborator : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  using THX_F_DESK16_Zadanka::THX_F_DESK16_Zadanka;
  bool KontrolaZadanky(const hx::desk::zadanky::TObsahZadanky &obsah) override;

protected:
  void PoNacteni(hx::desk::zadanky::TObsahZadanky &obsah) const override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PrvniPole(); }
  QList<TVkComboEdit *> m_diagnozy;
};

/// "OKB Medipont"
class THX_F_DESK16_OKB : public THX_F_DESK16_Laborator {
  Q_OBJECT
public:
  explicit THX_F_DESK16_OKB(QWidget *parent = nullptr);
};

/// "OKB Euroclinicum"
class THX_F_DESK16_OKBEUC : public THX_F_DESK16_Laborator {
  Q_OBJECT
public:
  explicit THX_F_DESK16_OKBEUC(QWidget *parent = nullptr);
  TVkComboBox *CB_Pohlavi = nullptr;

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
};

/// "Příkaz ke zdravotnímu transportu"
class THX_F_DESK16_TRANS : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_TRANS(QWidget *parent = nullptr);
  QAction *Act_AdresaOdkud = nullptr;
  QAction *Act_AdresaKam = nullptr;

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNaplneni(const hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNacteni(hx::desk::zadanky::TObsahZadanky &obsah) const override;
  void PoNastaveniRezimu() override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PoleDia(); }

private:
  QCheckBox *CB_JinePokyny = nullptr;
  TVkEdit *E_JinePokynyText = nullptr;
};

/// "Žádanka o schválení (povolení)"
class THX_F_DESK16_SCHV : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_SCHV(QWidget *parent = nullptr);
  bool KontrolaZadanky(const hx::desk::zadanky::TObsahZadanky &obsah) override;

protected:
  void VychoziNove(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void VychoziKopie(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNaplneni(const hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNacteni(hx::desk::zadanky::TObsahZadanky &obsah) const override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PrvniPole(); }

private:
  QString textPro(bool proPacienta) const;
  void zmenaDruhu(bool uzivatel);
  void hledejPolozku();
  QRadioButton *RB_ProPacienta = nullptr;
  QRadioButton *RB_ProZarizeni = nullptr;
  QLabel *L_ProPacienta = nullptr;
  QLabel *L_ProZarizeni = nullptr;
  TVkEdit *E_TextPro = nullptr;
  TVkComboBox *CB_Skupina = nullptr;
  TVkComboEdit *E_Kod = nullptr;
  TVkEdit *E_Naz = nullptr;
};

/// "Poukaz na léčebnou a ortopedickou pomůcku"
class THX_F_DESK16_ORT : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_ORT(QWidget *parent = nullptr);

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNaplneni(const hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNacteni(hx::desk::zadanky::TObsahZadanky &obsah) const override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PoleDia(); }

private:
  void doplnUdajePomucky();
  QList<QCheckBox *> m_uhrada;
  TVkComboEdit *E_Kod = nullptr;
};

/// "Výměnný list - poukaz"
class THX_F_DESK16_VYM : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_VYM(QWidget *parent = nullptr);

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return E_SubjektivniPotize; }
  QWidget *PrvniPole() const override;

private:
  QWidget *E_SubjektivniPotize = nullptr;
  QWidget *E_DiaText = nullptr;
  bool m_oprava = false;
};

/// "Žádanka o bakteriologické vyšetření"
class THX_F_DESK16_BAK : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_BAK(QWidget *parent = nullptr);

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PrvniPole(); }
};

/// "Žádanka o bakteriologické vyšetření (Nem.ČB)"
class THX_F_DESK16_BAK1 : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_BAK1(QWidget *parent = nullptr);

protected:
  void VychoziNove(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void VychoziKopie(hx::desk::zadanky::TObsahZadanky &obsah) override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PrvniPole(); }

private:
  void doplnPacienta(hx::desk::zadanky::TObsahZadanky &obsah, bool kopie) const;
};

/// "Návrh na lázeňskou péči"
class THX_F_DESK16_LAZ : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_LAZ(QWidget *parent = nullptr);

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PrvniPole(); }
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TVkEdit *E_DiaSlovy = nullptr;
};

/// "Poukaz na brýle a optickou pomůcku"
class THX_F_DESK16_OPT : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_OPT(QWidget *parent = nullptr);
  void NastavPoleProhlaseni();

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNaplneni(const hx::desk::zadanky::TObsahZadanky &obsah) override;
  void PoNacteni(hx::desk::zadanky::TObsahZadanky &obsah) const override;
  void PoNastaveniRezimu() override { NastavPoleProhlaseni(); }
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PoleDia(); }

private:
  QList<QCheckBox *> m_uhrada;
  QCheckBox *CB_BrylePoprve = nullptr;
  QList<std::pair<QCheckBox *, QList<QWidget *>>> m_posledni;
};

/// The two nursing referrals: the requester is the patient's own doctor, the procedures come with their names.
class THX_F_DESK16_Osetrovatelska : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  using THX_F_DESK16_Zadanka::THX_F_DESK16_Zadanka;

protected:
  /// The procedure rows `E_Kod1` … with their texts `E_TextKod1` …
  void Vykony(int pocet);
  /// The patient's mobility, senses and self-care.
  void Schopnosti();
  void VychoziZadatel(hx::desk::zadanky::TObsahZadanky &obsah, bool kopie) const override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &obsah) const override;
  TVkDateEdit *E_PlatnostDo = nullptr;
};

/// "Poukaz na vyšetření/ošetření OP"
class THX_F_DESK16_OP : public THX_F_DESK16_Osetrovatelska {
  Q_OBJECT
public:
  explicit THX_F_DESK16_OP(QWidget *parent = nullptr);

protected:
  void VychoziNove(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void VychoziKopie(hx::desk::zadanky::TObsahZadanky &obsah) override;
};

/// "Poukaz na vyšetření/ošetření DP"
class THX_F_DESK16_DP : public THX_F_DESK16_Osetrovatelska {
  Q_OBJECT
public:
  explicit THX_F_DESK16_DP(QWidget *parent = nullptr);

protected:
  void VychoziNove(hx::desk::zadanky::TObsahZadanky &obsah) override;
  void VychoziKopie(hx::desk::zadanky::TObsahZadanky &obsah) override;
  bool PredZavrenim() override;
};

/// "Průvodní list k zásilce histologického materiálu"
class THX_F_DESK16_HIS : public THX_F_DESK16_Zadanka {
  Q_OBJECT
public:
  explicit THX_F_DESK16_HIS(QWidget *parent = nullptr);

protected:
  void VychoziObou(hx::desk::zadanky::TObsahZadanky &obsah) override;
  QWidget *FokusNove(const hx::desk::zadanky::TObsahZadanky &) const override { return PrvniPole(); }
};

#define HX_DEKLARACE_EDITORU(T) HX_FORMULAR_DEKLARACE(THX_F_DESK16_##T, HX_F_DESK16_##T)
HX_TYPY_ZADANEK(HX_DEKLARACE_EDITORU)
#undef HX_DEKLARACE_EDITORU
