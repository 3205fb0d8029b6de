// The appointment books codebook: the list "Číselník objednacích knih" with its code and name search, and
// the detail with the template of the reminder SMS and its placeholders.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"
#include "core/data/records_practice.h"
#include "ui/katalog/katalog_oken.h"

class QMenu;
class QPlainTextEdit;
class TVkEdit;
class TVkMaskEdit;

class THX_F_OBJKNIH01 : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
public:
  explicit THX_F_OBJKNIH01(QWidget *parent = nullptr);

  bool VyberCiselnikModal(TRec_CisObjednaciKnihy &Rec);
  TRec_CisObjednaciKnihy Rec_CisObjednaciKnihy;

protected:
  void naplnMenu(QMenu *menu, bool popup) override;
  bool otevriOpravu(const QSqlRecord &radek, QVariant &klic) override;
  bool otevriNovy(const QSqlRecord &radek, QVariant &klic) override;
};

class THX_F_OBJKNIH03 : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
public:
  explicit THX_F_OBJKNIH03(QWidget *parent = nullptr);

  bool OpravaObjednaciKnihy(TRec_CisObjednaciKnihy &Rec);
  bool NovaObjednaciKniha(TRec_CisObjednaciKnihy &Rec);
  /// Puts the placeholder into the template at the caret, which stays in front of it.
  void VlozZastupnyText(const QString &text);

  TRec_CisObjednaciKnihy Rec_CisObjednaciKnihy;
  TRec_CisObjednaciKnihy Akt_Rec_CisObjednaciKnihy;
  TVkMaskEdit *E_Kod = nullptr;
  TVkEdit *E_Naz = nullptr;
  QPlainTextEdit *E_VzorSms = nullptr;
  QMenu *PM_VzorSms = nullptr;

protected:
  void naplnZeZaznamu(const QSqlRecord &radek) override;
  void naplnNovy() override;
  hx::ciselniky::ChybaZadani kontroluj() override;
  QSqlRecord zapis(const QSqlDatabase &db) override;
  void poUlozeni(const QSqlRecord &radek) override;
};

HX_FORMULAR_DEKLARACE(THX_F_OBJKNIH01, HX_F_OBJKNIH01)
HX_FORMULAR_DEKLARACE(THX_F_OBJKNIH03, HX_F_OBJKNIH03)
