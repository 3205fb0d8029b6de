// The doctor service of the central e-prescription repository, release 202501A.
#include "desk/prescriptions/HX_U_ERP_Lekar_202501A.h"

namespace hx::erp::lekar {

// Each table ties a struct to its XML type name, its base and the members it adds. `void` means no
// base; otherwise the inherited members are not repeated, so zprava_dotaz_type lists SW_Klienta
// alone and gets the other three through zprava_type. A member added to a struct in the header
// needs its HX_CLEN here too, since nothing else in this file makes it known to the SOAP layer.
// The request and answer elements at the end add no members and exist for their names; an empty
// table such as that of app_info_dotaz_type is valid.
HX_SOAP_TABULKA(zprava_type, "zprava_type", void, HX_CLEN(ID_Zpravy), HX_CLEN(Verze), HX_CLEN(Odeslano))
HX_SOAP_TABULKA(zprava_dotaz_type, "zprava_dotaz_type", zprava_type, HX_CLEN(SW_Klienta))
HX_SOAP_TABULKA(zprava_odpoved_type, "zprava_odpoved_type", zprava_type, HX_CLEN(ID_Podani), HX_CLEN(Prijato))
HX_SOAP_TABULKA(jmeno_osoby_type, "jmeno_osoby_type", void, HX_CLEN(Prijmeni), HX_CLEN(Jmena))
HX_SOAP_TABULKA(adresa_type, "adresa_type", void, HX_CLEN(NazevUlice), HX_CLEN(CisloPopisne), HX_CLEN(CisloEvidencni), HX_CLEN(CisloOrientacni), HX_CLEN(NazevObce), HX_CLEN(NazevCastiObce), HX_CLEN(NazevOkresu), HX_CLEN(PSC))
HX_SOAP_TABULKA(totoznost_type, "totoznost_type", void, HX_CLEN(Jmeno), HX_CLEN(DatumNarozeni), HX_CLEN(Adresa), HX_CLEN(DruhDokladu), HX_CLEN(CisloDokladu), HX_CLEN(ROB))
HX_SOAP_TABULKA(ulozeni_pacient_type, "ulozeni_pacient_type", void, HX_CLEN(Totoznost), HX_CLEN(CP), HX_CLEN(ZP), HX_CLEN(Telefon), HX_CLEN(Email), HX_CLEN(Notifikace), HX_CLEN(Veznice), HX_CLEN(Hmotnost), HX_CLEN(Pohlavi), HX_CLEN(KontaktniAdresa))
HX_SOAP_TABULKA(ulozeni_predepisujici_type, "ulozeni_predepisujici_type", void, HX_CLEN(Lekar), HX_CLEN(Oddeleni), HX_CLEN(ICZ), HX_CLEN(ICP), HX_CLEN(PZS), HX_CLEN(Telefon), HX_CLEN(Email), HX_CLEN(Odbornost), HX_CLEN(KrajKod))
HX_SOAP_TABULKA(hvlp_type, "hvlp_type", void, HX_CLEN(Kod), HX_CLEN(ATC), HX_CLEN(Nazev), HX_CLEN(Forma), HX_CLEN(Sila), HX_CLEN(CestaPodani), HX_CLEN(Baleni))
HX_SOAP_TABULKA(slozka_iplp_predpis_type, "slozka_iplp_predpis_type", void, HX_CLEN(Mnozstvi), HX_CLEN(Jednotka), HX_CLEN(Nazev), HX_CLEN(Surovina), HX_CLEN(HVLPReg))
HX_SOAP_TABULKA(iplp_predpis_type, "iplp_predpis_type", void, HX_CLEN(PostupPripravy), HX_CLEN(Nazev), HX_CLEN(CestaPodani), HX_CLEN(Forma), HX_CLEN(Slozka))
HX_SOAP_TABULKA(inn_predpis_type, "inn_predpis_type", void, HX_CLEN(Nazev), HX_CLEN(Forma), HX_CLEN(Sila), HX_CLEN(CestaPodani), HX_CLEN(Baleni))
HX_SOAP_TABULKA(ulozeni_predepsany_lp_erp_type, "ulozeni_predepsany_lp_erp_type", void, HX_CLEN(Mnozstvi), HX_CLEN(Navod), HX_CLEN(Diagnoza), HX_CLEN(PridruzenaDiagnoza), HX_CLEN(Uhrada), HX_CLEN(HVLPReg), HX_CLEN(HVLPNereg), HX_CLEN(IPLP), HX_CLEN(INN), HX_CLEN(Nezamenovat), HX_CLEN(Prekroceni), HX_CLEN(ZadankaZP), HX_CLEN(ID_LP_Zdroj))
HX_SOAP_TABULKA(doporucujici_poskytovatel_type, "doporucujici_poskytovatel_type", void, HX_CLEN(Nazev), HX_CLEN(ICZ), HX_CLEN(ICP), HX_CLEN(IC), HX_CLEN(DIC), HX_CLEN(Telefon))
HX_SOAP_TABULKA(ulozeni_doporucujici_type, "ulozeni_doporucujici_type", void, HX_CLEN(Jmeno), HX_CLEN(PZS), HX_CLEN(Odbornost))
HX_SOAP_TABULKA(zalozeni_predpisu_erp_doklad_dotaz_type, "zalozeni_predpisu_erp_doklad_dotaz_type", void, HX_CLEN(DatumVystaveni), HX_CLEN(PlatnostDo), HX_CLEN(Akutni), HX_CLEN(Rodina), HX_CLEN(Preshranicni), HX_CLEN(Opakovani), HX_CLEN(Pacient), HX_CLEN(Predepisujici), HX_CLEN(Doporucujici), HX_CLEN(PLP), HX_CLEN(Pozn), HX_CLEN(UpozornitLekare), HX_CLEN(Stav), HX_CLEN(DruhPojisteni), HX_CLEN(ModryPruh))
HX_SOAP_TABULKA(zalozeni_predpisu_erp_dotaz_type, "zalozeni_predpisu_erp_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(chyba_type, "chyba_type", void, HX_CLEN(Kod), HX_CLEN(Skupina), HX_CLEN(Popis), HX_CLEN(Doporuceni))
HX_SOAP_TABULKA(ulozeni_lp_odpoved_type, "ulozeni_lp_odpoved_type", void, HX_CLEN(ID_LP_Zdroj), HX_CLEN(ID_LP))
HX_SOAP_TABULKA(ulozeni_dokladu_doklad_odpoved_type, "ulozeni_dokladu_doklad_odpoved_type", void, HX_CLEN(ID_Dokladu), HX_CLEN(LP))
HX_SOAP_TABULKA(ulozeni_dokladu_odpoved_type, "ulozeni_dokladu_odpoved_type", void, HX_CLEN(Doklad), HX_CLEN(Chyba), HX_CLEN(Zprava))
HX_SOAP_TABULKA(identifikace_pristupujiciho_type, "identifikace_pristupujiciho_type", void, HX_CLEN(Uzivatel), HX_CLEN(Pracoviste))
HX_SOAP_TABULKA(identifikace_dokladu_type, "identifikace_dokladu_type", void, HX_CLEN(ID_Podani), HX_CLEN(ID_Dokladu))
HX_SOAP_TABULKA(nacteni_dokladu_doklad_dotaz_type, "nacteni_dokladu_doklad_dotaz_type", void, HX_CLEN(Pristupujici), HX_CLEN(Identifikator))
HX_SOAP_TABULKA(nacteni_dokladu_dotaz_type, "nacteni_dokladu_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(zruseni_dokladu_doklad_dotaz_type, "zruseni_dokladu_doklad_dotaz_type", void, HX_CLEN(Uzivatel), HX_CLEN(Pracoviste), HX_CLEN(ID_Dokladu), HX_CLEN(AutorizacniID), HX_CLEN(DatumZruseni), HX_CLEN(DuvodZruseni))
HX_SOAP_TABULKA(zruseni_dokladu_dotaz_type, "zruseni_dokladu_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(pristupujici_doklad_dotaz_type, "pristupujici_doklad_dotaz_type", void, HX_CLEN(Pristupujici))
HX_SOAP_TABULKA(zprava_bez_dotaz_type, "zprava_bez_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(zprava_zep_dotaz_type, "zprava_zep_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(zprava_bez_odpoved_type, "zprava_bez_odpoved_type", void, HX_CLEN(Zprava))
HX_SOAP_TABULKA(app_info_dotaz_type, "app_info_dotaz_type", void)
HX_SOAP_TABULKA(typ_dokladu_type, "typ_dokladu_type", void, HX_CLEN(Verze), HX_CLEN(Prefix), HX_CLEN(Popis), HX_CLEN(PlatOd), HX_CLEN(PlatDo))
HX_SOAP_TABULKA(verze_aplikace_type, "verze_aplikace_type", void, HX_CLEN(Verze), HX_CLEN(Nazev), HX_CLEN(Doklad))
HX_SOAP_TABULKA(app_info_odpoved_type, "app_info_odpoved_type", void, HX_CLEN(AktualniVerze), HX_CLEN(DatumCasServeru))
HX_SOAP_TABULKA(diagnoza_type, "diagnoza_type", void, HX_CLEN(Kod), HX_CLEN(Nazev))
HX_SOAP_TABULKA(odbornost_type, "odbornost_type", void, HX_CLEN(Kod), HX_CLEN(Nazev))
HX_SOAP_TABULKA(zdravotni_pojistovna_type, "zdravotni_pojistovna_type", void, HX_CLEN(Kod), HX_CLEN(Nazev))
HX_SOAP_TABULKA(identifikovana_osoba_type, "identifikovana_osoba_type", void, HX_CLEN(Kod), HX_CLEN(Jmeno))
HX_SOAP_TABULKA(identifikovany_poskytovatel_type, "identifikovany_poskytovatel_type", void, HX_CLEN(Kod), HX_CLEN(Nazev), HX_CLEN(IC), HX_CLEN(DIC), HX_CLEN(Telefon), HX_CLEN(Adresa), HX_CLEN(AdresaTextem))
HX_SOAP_TABULKA(nacteni_pacient_type, "nacteni_pacient_type", void, HX_CLEN(Totoznost), HX_CLEN(CP), HX_CLEN(ZP), HX_CLEN(Telefon), HX_CLEN(Email), HX_CLEN(Notifikace), HX_CLEN(Veznice), HX_CLEN(Hmotnost), HX_CLEN(Pohlavi), HX_CLEN(KontaktniAdresa))
HX_SOAP_TABULKA(nacteni_predepisujici_type, "nacteni_predepisujici_type", void, HX_CLEN(Lekar), HX_CLEN(Oddeleni), HX_CLEN(ICZ), HX_CLEN(ICP), HX_CLEN(PZS), HX_CLEN(Telefon), HX_CLEN(Email), HX_CLEN(Odbornost), HX_CLEN(KontaktniUdaje), HX_CLEN(KrajKod))
HX_SOAP_TABULKA(nacteni_doporucujici_type, "nacteni_doporucujici_type", void, HX_CLEN(Jmeno), HX_CLEN(PZS), HX_CLEN(Odbornost))
HX_SOAP_TABULKA(nacteni_revize_type, "nacteni_revize_type", void, HX_CLEN(Lekar), HX_CLEN(Telefon), HX_CLEN(Schvaleno))
HX_SOAP_TABULKA(nacteni_predepsany_lp_erp_type, "nacteni_predepsany_lp_erp_type", void, HX_CLEN(Mnozstvi), HX_CLEN(Navod), HX_CLEN(Diagnoza), HX_CLEN(PridruzenaDiagnoza), HX_CLEN(Uhrada), HX_CLEN(HVLPReg), HX_CLEN(HVLPNereg), HX_CLEN(IPLP), HX_CLEN(INN), HX_CLEN(Nezamenovat), HX_CLEN(Prekroceni), HX_CLEN(ZadankaZP), HX_CLEN(ID_LP_Zdroj), HX_CLEN(ID_LP))
HX_SOAP_TABULKA(nacteni_zkraceny_lp_type, "nacteni_zkraceny_lp_type", void, HX_CLEN(Mnozstvi), HX_CLEN(Nazev), HX_CLEN(Kod), HX_CLEN(Navod))
HX_SOAP_TABULKA(nacteni_zkraceny_vlp_type, "nacteni_zkraceny_vlp_type", nacteni_zkraceny_lp_type, HX_CLEN(PoradoveCisloVydeje), HX_CLEN(IdLpErp))
HX_SOAP_TABULKA(zruseni_type, "zruseni_type", void, HX_CLEN(DatumCasZruseni), HX_CLEN(DuvodZruseni))
HX_SOAP_TABULKA(nacteni_zkraceny_vydej_erp_doklad_odpoved_type, "nacteni_zkraceny_vydej_erp_doklad_odpoved_type", void, HX_CLEN(ID_Dokladu), HX_CLEN(ID_Dokladu_ERP), HX_CLEN(DatumVydeje), HX_CLEN(NazevPZS), HX_CLEN(JmenoVydavajiciho), HX_CLEN(VLP), HX_CLEN(Pozn), HX_CLEN(UpozornitLekare), HX_CLEN(Zmena), HX_CLEN(Zalozeni), HX_CLEN(Zruseni))
HX_SOAP_TABULKA(nacteni_predpisu_doklad_odpoved_type, "nacteni_predpisu_doklad_odpoved_type", void, HX_CLEN(ID_Dokladu), HX_CLEN(DatumVystaveni), HX_CLEN(PlatnostDo), HX_CLEN(VypisDo), HX_CLEN(Akutni), HX_CLEN(Rodina), HX_CLEN(Preshranicni), HX_CLEN(Opakovani), HX_CLEN(Pacient), HX_CLEN(Predepisujici), HX_CLEN(Doporucujici), HX_CLEN(Revize), HX_CLEN(PLP), HX_CLEN(Pozn), HX_CLEN(UpozornitLekare), HX_CLEN(Stav), HX_CLEN(Vydej), HX_CLEN(Zmena), HX_CLEN(Zalozeni), HX_CLEN(DruhPojisteni), HX_CLEN(ModryPruh), HX_CLEN(Papirovy), HX_CLEN(ZapocitatelnyDoplatekZbyvaDoLimitu))
HX_SOAP_TABULKA(nacteni_predpisu_erp_odpoved_type, "nacteni_predpisu_erp_odpoved_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(filtr_doklady_type, "filtr_doklady_type", void, HX_CLEN(DatumOd), HX_CLEN(CasOd), HX_CLEN(DatumDo), HX_CLEN(CasDo), HX_CLEN(Limit), HX_CLEN(ID_Pacienta), HX_CLEN(CP_Pacienta), HX_CLEN(Obsah), HX_CLEN(Stav), HX_CLEN(Vlastni), HX_CLEN(LP), HX_CLEN(Duvod))
HX_SOAP_TABULKA(seznam_dokladu_doklad_dotaz_type, "seznam_dokladu_doklad_dotaz_type", void, HX_CLEN(Pristupujici), HX_CLEN(Filtr))
HX_SOAP_TABULKA(seznam_dokladu_dotaz_type, "seznam_dokladu_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(filtr_doklady_datumcas_type, "filtr_doklady_datumcas_type", void, HX_CLEN(DatumCasOd), HX_CLEN(DatumCasDo), HX_CLEN(Limit), HX_CLEN(LP))
HX_SOAP_TABULKA(seznam_dokladu_pracoviste_doklad_dotaz_type, "seznam_dokladu_pracoviste_doklad_dotaz_type", void, HX_CLEN(Pristupujici), HX_CLEN(Filtr))
HX_SOAP_TABULKA(seznam_dokladu_pracoviste_dotaz_type, "seznam_dokladu_pracoviste_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(nacteni_zkraceny_predpis_erp_doklad_odpoved_type, "nacteni_zkraceny_predpis_erp_doklad_odpoved_type", void, HX_CLEN(ID_Dokladu), HX_CLEN(DatumVystaveni), HX_CLEN(PlatnostDo), HX_CLEN(VypisDo), HX_CLEN(NazevPZS), HX_CLEN(JmenoPredepisujiciho), HX_CLEN(Opakovani), HX_CLEN(PLP), HX_CLEN(Pozn), HX_CLEN(Stav), HX_CLEN(Zmena), HX_CLEN(Zalozeni), HX_CLEN(Zruseni), HX_CLEN(DruhPojisteni), HX_CLEN(ModryPruh), HX_CLEN(KrajKod))
HX_SOAP_TABULKA(seznam_predpisu_erp_odpoved_type, "seznam_predpisu_erp_odpoved_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(seznam_vydeju_erp_odpoved_type, "seznam_vydeju_erp_odpoved_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(ceny_lp_type, "ceny_lp_type", void, HX_CLEN(CenaPuvodce), HX_CLEN(CenaCelkem))
HX_SOAP_TABULKA(uhrada_lp_type, "uhrada_lp_type", void, HX_CLEN(HrazenoZP), HX_CLEN(ZapocitatelnyDoplatek), HX_CLEN(ZapocitatelnyDoplatekPacient), HX_CLEN(ZapocitatelnyDoplatekZP))
HX_SOAP_TABULKA(slozka_iplp_type, "slozka_iplp_type", void, HX_CLEN(Mnozstvi), HX_CLEN(Jednotka), HX_CLEN(Nazev), HX_CLEN(HrazenoZP), HX_CLEN(Surovina), HX_CLEN(HVLPReg), HX_CLEN(Sarze), HX_CLEN(EAN), HX_CLEN(SerioveCislo), HX_CLEN(MnozstviKonopiZP))
HX_SOAP_TABULKA(iplp_type, "iplp_type", void, HX_CLEN(KodVZP), HX_CLEN(PostupPripravy), HX_CLEN(Nazev), HX_CLEN(CestaPodani), HX_CLEN(Slozka))
HX_SOAP_TABULKA(nacteni_vydany_lp_erp_type, "nacteni_vydany_lp_erp_type", void, HX_CLEN(Mnozstvi), HX_CLEN(Navod), HX_CLEN(Exspirace), HX_CLEN(Cena), HX_CLEN(UhradaTyp), HX_CLEN(Uhrada), HX_CLEN(Sarze), HX_CLEN(EAN), HX_CLEN(SerioveCislo), HX_CLEN(PoradoveCisloVydeje), HX_CLEN(HVLPReg), HX_CLEN(HVLPNereg), HX_CLEN(IPLP), HX_CLEN(ID_LP_Zdroj), HX_CLEN(ID_LP), HX_CLEN(ID_LP_ERP), HX_CLEN(Nezamenovat), HX_CLEN(Doprodej))
HX_SOAP_TABULKA(nacteni_vydavajici_type, "nacteni_vydavajici_type", void, HX_CLEN(Lekarnik), HX_CLEN(ICZ), HX_CLEN(Telefon), HX_CLEN(PZS))
HX_SOAP_TABULKA(nacteni_vydeje_doklad_odpoved_type, "nacteni_vydeje_doklad_odpoved_type", void, HX_CLEN(ID_Dokladu), HX_CLEN(ID_Dokladu_ERP), HX_CLEN(DatumVydeje), HX_CLEN(Vydavajici), HX_CLEN(VLP), HX_CLEN(Pozn), HX_CLEN(UpozornitLekare), HX_CLEN(Zmena), HX_CLEN(Zalozeni))
HX_SOAP_TABULKA(nacteni_vydeje_erp_odpoved_type, "nacteni_vydeje_erp_odpoved_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(nacteni_informace_o_zrusenem_dokladu_doklad_odpoved_type, "nacteni_informace_o_zrusenem_dokladu_doklad_odpoved_type", void, HX_CLEN(InformaceOZruseni))
HX_SOAP_TABULKA(nacteni_informace_o_zrusenem_dokladu_odpoved_type, "nacteni_informace_o_zrusenem_dokladu_odpoved_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(filtr_doklady_datum_type, "filtr_doklady_datum_type", void, HX_CLEN(Datum))
HX_SOAP_TABULKA(davka_dokladu_doklad_dotaz_type, "davka_dokladu_doklad_dotaz_type", void, HX_CLEN(Pristupujici), HX_CLEN(Filtr))
HX_SOAP_TABULKA(davka_dokladu_dotaz_type, "davka_dokladu_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(stazeni_souboru_odpoved_type, "stazeni_souboru_odpoved_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(zmena_predpisu_erp_doklad_dotaz_type, "zmena_predpisu_erp_doklad_dotaz_type", zalozeni_predpisu_erp_doklad_dotaz_type, HX_CLEN(ID_Dokladu), HX_CLEN(AutorizacniID))
HX_SOAP_TABULKA(zmena_predpisu_erp_dotaz_type, "zmena_predpisu_erp_dotaz_type", void, HX_CLEN(Doklad), HX_CLEN(Zprava))
HX_SOAP_TABULKA(cis_chyb_verze_odpoved_type, "cis_chyb_verze_odpoved_type", void, HX_CLEN(Chyba), HX_CLEN(Zprava))
HX_SOAP_TABULKA(zruseni_vydeje_erp_doklad_dotaz_type, "zruseni_vydeje_erp_doklad_dotaz_type", zruseni_dokladu_doklad_dotaz_type, HX_CLEN(ID_Dokladu_ERP), HX_CLEN(Stav_ERP), HX_CLEN(VypisDo_ERP))
HX_SOAP_TABULKA(ZalozeniPredpisuDotaz, "ZalozeniPredpisuDotaz", zalozeni_predpisu_erp_dotaz_type)
HX_SOAP_TABULKA(ZalozeniPredpisuOdpoved, "ZalozeniPredpisuOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZruseniPredpisuDotaz, "ZruseniPredpisuDotaz", zruseni_dokladu_dotaz_type)
HX_SOAP_TABULKA(ZruseniPredpisuOdpoved, "ZruseniPredpisuOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(NacteniPredpisuDotaz, "NacteniPredpisuDotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniPredpisuOdpoved, "NacteniPredpisuOdpoved", nacteni_predpisu_erp_odpoved_type)
HX_SOAP_TABULKA(AppPingDotaz, "AppPingDotaz", zprava_bez_dotaz_type)
HX_SOAP_TABULKA(AppPingOdpoved, "AppPingOdpoved", zprava_bez_odpoved_type)
HX_SOAP_TABULKA(AppPingZEPDotaz, "AppPingZEPDotaz", zprava_zep_dotaz_type)
HX_SOAP_TABULKA(AppPingZEPOdpoved, "AppPingZEPOdpoved", zprava_bez_odpoved_type)
HX_SOAP_TABULKA(AppInfoDotaz, "AppInfoDotaz", app_info_dotaz_type)
HX_SOAP_TABULKA(AppInfoOdpoved, "AppInfoOdpoved", app_info_odpoved_type)
HX_SOAP_TABULKA(SeznamPredpisuDotaz, "SeznamPredpisuDotaz", seznam_dokladu_dotaz_type)
HX_SOAP_TABULKA(SeznamPredpisuOdpoved, "SeznamPredpisuOdpoved", seznam_predpisu_erp_odpoved_type)
HX_SOAP_TABULKA(NacteniInformaceOZrusenemVydejiDotaz, "NacteniInformaceOZrusenemVydejiDotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniInformaceOZrusenemVydejiOdpoved, "NacteniInformaceOZrusenemVydejiOdpoved", nacteni_informace_o_zrusenem_dokladu_odpoved_type)
HX_SOAP_TABULKA(NacteniInformaceOZrusenemPredpisuDotaz, "NacteniInformaceOZrusenemPredpisuDotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniInformaceOZrusenemPredpisuOdpoved, "NacteniInformaceOZrusenemPredpisuOdpoved", nacteni_informace_o_zrusenem_dokladu_odpoved_type)
HX_SOAP_TABULKA(CisChybDotaz, "CisChybDotaz", zprava_bez_dotaz_type)
HX_SOAP_TABULKA(CisChybOdpoved, "CisChybOdpoved", cis_chyb_verze_odpoved_type)
HX_SOAP_TABULKA(PrevzetiVydejuPredepisujicihoDotaz, "PrevzetiVydejuPredepisujicihoDotaz", davka_dokladu_dotaz_type)
HX_SOAP_TABULKA(PrevzetiVydejuPredepisujicihoOdpoved, "PrevzetiVydejuPredepisujicihoOdpoved", zprava_bez_odpoved_type)
HX_SOAP_TABULKA(VerzeDotaz, "VerzeDotaz", zprava_bez_dotaz_type)
HX_SOAP_TABULKA(VerzeOdpoved, "VerzeOdpoved", verze_aplikace_type)
HX_SOAP_TABULKA(PripravaVydejuPredepisujicihoDotaz, "PripravaVydejuPredepisujicihoDotaz", davka_dokladu_dotaz_type)
HX_SOAP_TABULKA(PripravaVydejuPredepisujicihoOdpoved, "PripravaVydejuPredepisujicihoOdpoved", zprava_bez_odpoved_type)
HX_SOAP_TABULKA(SeznamVydejuPredepisujicihoDotaz, "SeznamVydejuPredepisujicihoDotaz", seznam_dokladu_pracoviste_dotaz_type)
HX_SOAP_TABULKA(SeznamVydejuPredepisujicihoOdpoved, "SeznamVydejuPredepisujicihoOdpoved", seznam_vydeju_erp_odpoved_type)
HX_SOAP_TABULKA(NacteniVydejeDotaz, "NacteniVydejeDotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniVydejeOdpoved, "NacteniVydejeOdpoved", nacteni_vydeje_erp_odpoved_type)
HX_SOAP_TABULKA(StazeniVydejuPredepisujicihoDotaz, "StazeniVydejuPredepisujicihoDotaz", davka_dokladu_dotaz_type)
HX_SOAP_TABULKA(StazeniVydejuPredepisujicihoOdpoved, "StazeniVydejuPredepisujicihoOdpoved", stazeni_souboru_odpoved_type)
HX_SOAP_TABULKA(StazeniPruvodkyDotaz, "StazeniPruvodkyDotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(StazeniPruvodkyOdpoved, "StazeniPruvodkyOdpoved", stazeni_souboru_odpoved_type)
HX_SOAP_TABULKA(ZmenaPredpisuDotaz, "ZmenaPredpisuDotaz", zmena_predpisu_erp_dotaz_type)
HX_SOAP_TABULKA(ZmenaPredpisuOdpoved, "ZmenaPredpisuOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(NacteniInformaceOZrusenemVydejiOTCDotaz, "NacteniInformaceOZrusenemVydejiOTCDotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniInformaceOZrusenemVydejiLPODotaz, "NacteniInformaceOZrusenemVydejiLPODotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniVydejeLPODotaz, "NacteniVydejeLPODotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniVydejeOTCDotaz, "NacteniVydejeOTCDotaz", nacteni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniInformaceOZrusenemVydejiOTCOdpoved, "NacteniInformaceOZrusenemVydejiOTCOdpoved", nacteni_informace_o_zrusenem_dokladu_odpoved_type)
HX_SOAP_TABULKA(NacteniInformaceOZrusenemVydejiLPOOdpoved, "NacteniInformaceOZrusenemVydejiLPOOdpoved", nacteni_informace_o_zrusenem_dokladu_odpoved_type)
HX_SOAP_TABULKA(SeznamZaznamuDotaz, "SeznamZaznamuDotaz", seznam_dokladu_dotaz_type)
HX_SOAP_TABULKA(StazeniVypisuDotaz, "StazeniVypisuDotaz", seznam_dokladu_dotaz_type)
HX_SOAP_TABULKA(ZruseniVydejeLPODotaz, "ZruseniVydejeLPODotaz", zruseni_dokladu_dotaz_type)
HX_SOAP_TABULKA(ZruseniVydejeOTCDotaz, "ZruseniVydejeOTCDotaz", zruseni_dokladu_dotaz_type)
HX_SOAP_TABULKA(NacteniVydejeOdpovedSSO, "NacteniVydejeOdpovedSSO", nacteni_vydeje_erp_odpoved_type)
HX_SOAP_TABULKA(NacteniPredpisuOdpovedSSO, "NacteniPredpisuOdpovedSSO", nacteni_predpisu_erp_odpoved_type)
HX_SOAP_TABULKA(SeznamPredpisuOdpovedSSO, "SeznamPredpisuOdpovedSSO", seznam_predpisu_erp_odpoved_type)
HX_SOAP_TABULKA(UlozeniMobiluOdpovedSSO, "UlozeniMobiluOdpovedSSO", zprava_bez_odpoved_type)
HX_SOAP_TABULKA(PrevzetiVydejuOdpoved, "PrevzetiVydejuOdpoved", zprava_bez_odpoved_type)
HX_SOAP_TABULKA(PripravaVydejuOdpoved, "PripravaVydejuOdpoved", zprava_bez_odpoved_type)
HX_SOAP_TABULKA(ZalozeniVydejeOdpoved, "ZalozeniVydejeOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZalozeniVydejeOTCOdpoved, "ZalozeniVydejeOTCOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZalozeniVydejeLPOOdpoved, "ZalozeniVydejeLPOOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZmenaVydejeOdpoved, "ZmenaVydejeOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZmenaVydejeOTCOdpoved, "ZmenaVydejeOTCOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZmenaVydejeLPOOdpoved, "ZmenaVydejeLPOOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZruseniVydejeOdpoved, "ZruseniVydejeOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZruseniVydejeOTCOdpoved, "ZruseniVydejeOTCOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZruseniVydejeLPOOdpoved, "ZruseniVydejeLPOOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZmenaStavuPredpisuOdpoved, "ZmenaStavuPredpisuOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(ZmenaPojistovnyPredpisuOdpoved, "ZmenaPojistovnyPredpisuOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(DigitalizacePredpisuOdpoved, "DigitalizacePredpisuOdpoved", ulozeni_dokladu_odpoved_type)
HX_SOAP_TABULKA(PrevzetiVydejuDotaz, "PrevzetiVydejuDotaz", davka_dokladu_dotaz_type)
HX_SOAP_TABULKA(PripravaVydejuDotaz, "PripravaVydejuDotaz", davka_dokladu_dotaz_type)
HX_SOAP_TABULKA(StazeniVydejuDotaz, "StazeniVydejuDotaz", davka_dokladu_dotaz_type)
HX_SOAP_TABULKA(StazeniVydejuOdpoved, "StazeniVydejuOdpoved", stazeni_souboru_odpoved_type)
HX_SOAP_TABULKA(StazeniPruvodkyOdpovedSSO, "StazeniPruvodkyOdpovedSSO", stazeni_souboru_odpoved_type)
HX_SOAP_TABULKA(StazeniVypisuOdpoved, "StazeniVypisuOdpoved", stazeni_souboru_odpoved_type)
HX_SOAP_TABULKA(StazeniVypisuOdpovedSSO, "StazeniVypisuOdpovedSSO", stazeni_souboru_odpoved_type)

namespace {

// Landing place for the detail of a service fault. The table-driven reader needs a plain struct
// with a member table, while what callers catch is `Chyba`, built from the texts of the fault;
// `vyhodChybu` reads into this one and copies across. Being in the unnamed namespace, it can't be
// used or clash outside this file. A new field of the detail has to be added in four places: here,
// in the table below, in `Chyba` and in the copying.
struct DetailChyby {
  // The first three are plain strings and start as null QStrings, so a field that nothing was read
  // into ends up in the exception as an empty text, not as an error of its own.
  QString Kod;
  QString Skupina;
  QString Popis;
  // The only field that can be recorded as missing; the distinction lasts only until `vyhodChybu`
  // copies it into the exception.
  std::optional<QString> Doporuceni;
  // Declares the `typ()` that `vyhodChybu` calls; the table right after the struct belongs to it.
  HX_SOAP_TYP
};
// The one table in this file whose XML name differs from the C++ type: the detail is called
// "Chyba", a name that in C++ already belongs to the exception. Renaming the struct changes the
// first argument only; the text has to stay as the service writes it.
HX_SOAP_TABULKA(DetailChyby, "Chyba", void, HX_CLEN(Kod), HX_CLEN(Skupina), HX_CLEN(Popis), HX_CLEN(Doporuceni))

[[noreturn]] void vyhodChybu(const ::hx::soap::TUzel &detail, const QString &faultstring, const QString &faultcode) {
  // Starts with empty fields and is filled by the next call, which gets the member table and the
  // address of the object as two separate arguments. Both must belong to DetailChyby: the table
  // says where each member lies, so the table of another struct would write to the wrong places.
  DetailChyby d;
  ::hx::soap::CtiClenu(DetailChyby::typ(), &d, detail);
  // The exception starts from the general texts of the SOAP fault, and the service's own fields
  // are added afterwards. Both arguments are QStrings, so swapping them would compile and quietly
  // exchange message and code; the order is faultstring, then faultcode, the same as in this
  // function's parameters.
  Chyba e(faultstring, faultcode);
  // From here the fields go over one by one, because DetailChyby and `Chyba` are separate types.
  // The exception has to own its values, as `d` is gone once the function is left; QString shares
  // its data implicitly, so the copies cost little.
  e.Kod = d.Kod;
  e.Skupina = d.Skupina;
  e.Popis = d.Popis;
  // The exception has a plain string here, so a missing recommendation becomes a null QString.
  // Handlers test it with `isEmpty()`; they can no longer tell a recommendation that was left out
  // from one that was sent empty.
  e.Doporuceni = d.Doporuceni.value_or(QString());
  // Must stay the last step, because the throw takes `e` as it is at that moment and a field set
  // later would never reach the handler. It throws by value with the exact type `Chyba`, so a
  // handler can catch it by const reference and read Kod and Popis directly. It also keeps the
  // `[[noreturn]]` promise: a path that ended without throwing would be undefined behaviour.
  throw e;
}

// Pairs the name of the detail element with the function that turns it into an exception. This
// lets the SOAP layer raise a type of this service that it knows nothing about: it needs only the
// text and the pointer. The function must keep the signature with detail, faultstring and
// faultcode in that order. The text is the same as in the table of DetailChyby, and a change of
// the element's name concerns both.
const ::hx::soap::TTypChyby kChyba{"Chyba", vyhodChybu};

} // namespace

// Joins what is particular to this service: the namespace of its messages and the one fault type
// it maps. With a fault of the name in kChyba, control goes from the SOAP layer to `vyhodChybu`,
// which reads the detail through the table of DetailChyby and leaves by throwing `Chyba`. The
// caller of an operation thus sees an exception with the service's code, group and text instead of
// an answer. To map a further fault, this description is the place it has to be reachable from.
const ::hx::soap::TRozhrani &Rozhrani() {
  // Built on the first call and kept until the program ends; since C++11 the initialisation is
  // safe even when several threads make that first call together. It stores the address of kChyba,
  // not a copy, which holds good because kChyba is a namespace-scope object and not a local one.
  static const ::hx::soap::TRozhrani r{kNs, &kChyba};
  // Every call returns the same object, so callers may keep the reference. That rests on `r` being
  // static: as an ordinary local it would be destroyed on return and leave the reference dangling.
  return r;
}

} // namespace hx::erp::lekar
