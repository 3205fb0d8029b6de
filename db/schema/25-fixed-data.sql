-- Fixed data of a new database: the right codes the program checks and the codebook items the program relies on.

-- Every right code the program asks for. The data rights 1 to 6 restrict the rows of one data codebook:
-- centres, provider numbers, specialties, workplaces, surgeries, auxiliary symbols.
insert into CisOpravneni (kod, nazev, typOpr) values
  ('ANA01', 'Analýza dat zdravotních pojišťoven', 0),
  ('CISDOP', 'Číselník kódů dopravy', 0),
  ('CISLEK', 'Číselník lékařů', 0),
  ('PRE06', 'Import dat z programu J.H.Ambulance', 0),
  ('PRE07', 'Import dat z databáze Akira2', 0),
  ('CISVYK', 'Číselník zdravotních výkonů', 0),
  ('CISSVY', 'Číselník výkonů s povinnou lokalizací zubu', 0),
  ('CISODB', 'Číselník odborností', 0),
  ('CISMKN', 'Číselník diagnóz', 0),
  ('CISHVL', 'Číselník hromadně vyráběných léčivých přípravků', 0),
  ('CISIVL', 'Číselník individuálně připravovaných léčivých přípravků', 0),
  ('CISPZT', 'Číselník prostředků zdravotnické techniky', 0),
  ('CISSTO', 'Číselník stomatologických výrobků', 0),
  ('CISFON', 'Číselník výdajových fondů', 0),
  ('DOK', 'Přehled individuálních dokladů pro zdravotní pojišťovny', 0),
  ('DOK_Preuctovani', 'Přeúčtování individuálního dokladu pro zdravotní pojišťovny', 0),
  ('DOK_Zneplatneni', 'Zneplatnění individuálního dokladu pro zdravotní pojišťovny', 0),
  ('DAV', 'Přehled dávek dokladů', 0),
  ('FAK', 'Přehled faktur', 0),
  ('CISVAR', 'Číselník středisek', 0),
  ('CISPRC', 'Číselník pracovišť', 0),
  ('CISPOJ', 'Číselník zdravotních pojišťoven', 0),
  ('CISSAZPOJ', 'Nastavení zpracování, bodové a kapitační hodnoty pojišťoven', 0),
  ('KAP01', 'Výpočet kapitační platby', 0),
  ('KAP03', 'Doklady kapitační platby', 0),
  ('CISZAD', 'Číselník žadatelů péče', 0),
  ('CISCEK', 'Číselník čekáren', 0),
  ('CEKARNA', 'Přehled pacientů v čekárně - vyřazení a odstranění záznamů', 0),
  ('REG04', 'Export rodných čísel pro kontrolu ve VZP', 0),
  ('REG06', 'Import výsledku kontroly čísel pojištěnců ve VZP', 0),
  ('DOK04', 'Export čísel pojištěnců z dokladů pro kontrolu ve VZP', 0),
  ('DOK06', 'Import kontroly čísel pojištěnců z dokladů', 0),
  ('DB01', 'Aktualizace databázové struktury', 0),
  ('NAPPOJ01', 'Nápočet pojištěnců', 0),
  ('REP69', 'Přehled časů výkonů', 0),
  ('CISOFR', 'Číselník omezení frekvence', 0),
  ('CISSML', 'Číselník smluvních kódů výkonů a ZÚM', 0),
  ('REP71', 'Statistika diagnóz', 0),
  ('REP73', 'Statistika kódů', 0),
  ('REP75', 'Přehled vybraných účtovaných výkonů a ZÚM', 0),
  ('CISDIS', 'Číselník dispenzárních skupin', 0),
  ('LABIMP', 'Import výsledků z laboratoře', 0),
  ('REP79', 'Přehled účtovaného stom. ZÚM', 0),
  ('CISSAZDOP', 'Číselník smluvních sazeb za dopravu', 0),
  ('CISOBCE', 'Číselník obcí', 0),
  ('CISSKU', 'Číselník skupin pacientů', 0),
  ('REG', 'Kartotéka pacientů', 0),
  ('UCTY', 'Účty za ošetření pacientů', 0),
  ('UCTY_Zneplatneni', 'Zneplatnění účtu za ošetření pacienta', 0),
  ('UCTY_JinyVystavitel', 'Vystavení dokladu účtu jménem jiného uživatele', 0),
  ('CISMAT', 'Číselník materiálu', 0),
  ('CISLAB', 'Číselník laboratoří', 0),
  ('REP83', 'Denní přehled přímých úhrad pacientů', 0),
  ('REP85', 'Výsledky přímých úhrad pacientů', 0),
  ('CISPSYM', 'Číselník pomocných symbolů', 0),
  ('REP87', 'Rozúčtování faktur', 0),
  ('OPRORD', 'Oprávnění pracovat s daty (omezení ordinace)', 5),
  ('OPRPSYM', 'Oprávnění pracovat s daty (omezení pomocné symboly)', 6),
  ('MAGMA01', 'Převod dat do účetního systému MAGMA', 0),
  ('AKTCISVZP', 'Aktualizace číselníků VZP a SÚKL', 0),
  ('TiskoveSablony', 'Úprava tiskových šablon', 0),
  ('PROTSTITKY', 'Protetické štítky', 0),
  ('NESCHOP', 'Neschopenky pacientů', 0),
  ('NESCHOP_Ukonceni', 'Ukončení neschopenky', 0),
  ('NESCHOP_Predani', 'Předání neschopenky', 0),
  ('DESK07_Pac', 'Přesun záznamů k jinému pacientovi', 0),
  ('DESK07_Prac', 'Přesun záznamů na jiné pracoviště', 0),
  ('REG07', 'Kontrola registrací pacientů', 0),
  ('CISDPECE', 'Číselník druhů péče', 0),
  ('CISSMLVYK', 'Číselník smluvních kódů zdravotních výkonů', 0),
  ('REP97', 'Přehled vybraných kódů přímých úhrad pacientů', 0),
  ('CISOBJKNIH', 'Číselník objednacích knih', 0),
  ('OBJ', 'Objednávky pacientů', 0),
  ('CISPROHLIDKY', 'Číselník periodických prohlídek', 0),
  ('PROHLIDKY', 'Periodické prohlídky', 0),
  ('CISOCKODEF', 'Číselník definice očkování', 0),
  ('OCKOVANI', 'Evidence očkování', 0),
  ('AKTKODY', 'Aktualizace hodnot kódů', 0),
  ('CISCEN', 'Ceník', 0),
  ('CISOPR', 'Číselník oprávnění', 0),
  ('CISORD', 'Číselník ordinací', 0),
  ('CISSKOPR', 'Číselník skupin oprávnění', 0),
  ('CISUZI', 'Číselník uživatelů', 0),
  ('DAVNAC', 'Načtení dávek dokladů', 0),
  ('KALK', 'Minutová nákladová kalkulace', 0),
  ('OPRICP', 'Oprávnění pracovat s daty (omezení IČP)', 2),
  ('OPRODB', 'Oprávnění pracovat s daty (omezení odbornosti)', 3),
  ('OPRPRAC', 'Oprávnění pracovat s daty (omezení pracoviště)', 4),
  ('OPRSTRED', 'Oprávnění pracovat s daty (omezení střediska)', 1),
  ('PARAMETRY', 'Parametry organizace', 0),
  ('PRE01', 'Import dat z programu HX DOS', 0),
  ('REP53', 'Provize z vyžádané péče', 0),
  ('REP53_PrikazUhrady', 'Provize z vyžádané péče - soubor hromadného příkazu k úhradě', 0),
  ('REP55', 'Objem vyžádané péče', 0),
  ('REP57', 'Výsledky kódů výkonů, dopravy a ZÚM', 0),
  ('REP59', 'Denní přehled kódů výkonů, dopravy a ZÚM', 0),
  ('REP61', 'Přehled předepsaných léčivých přípravků', 0),
  ('REP63', 'Přehled registrací pacientů', 0),
  ('REP65', 'Přehled vybraných předepsaných léčivých přípravků', 0),
  ('REP67', 'Statistika ošetření pacientů', 0),
  ('SYS03', 'Vytvoření archivu databáze', 0),
  ('SYS04', 'Obnova databáze z archivu', 0),
  ('VYUC', 'Vyúčtování péče zdravotním pojišťovnám', 0),
  ('CISSHLP', 'Číselník SÚKL - hrazené léčivé přípravky', 0),
  ('CISSNLP', 'Číselník SÚKL - nehrazené léčivé přípravky', 0),
  ('CISSIPLP', 'Číselník SÚKL - individuálně připravované léčivé přípravky', 0),
  ('CISNLEKY', 'Číselník nemocničních léčivých přípravků', 0),
  ('CISSTATSK', 'Číselník statistických skupin', 0),
  ('STATISTIKA', 'Statistika', 0),
  ('CISSLP', 'Číselník SÚKL - hrazené i nehrazené léčivé přípravky', 0),
  ('CISIPLP', 'Číselník individuálně připravovaných léčivých přípravků SÚKL', 0),
  ('SMS', 'SMS komunikace s pacienty', 0),
  ('SMSKOM', 'Odesílání a příjem SMS zpráv', 0),
  ('CISPZL', 'Číselník pozitivních listů', 0),
  ('REP107', 'Přehled vystavených účtů za ošetření', 0),
  ('PRE03', 'Import dat z programu MUDr DOS', 0),
  ('PRE04', 'Import dat z programu Dent', 0),
  ('PRE05', 'Import dat z programu Dentist', 0),
  ('REP111', 'Přehled regulačních poplatků', 0),
  ('POD', 'Elektronická podání zdravotním pojišťovnám', 0),
  ('POD_Odeslani', 'Odeslání elektronického podání zdravotní pojišťovně', 0),
  ('CISAMBULEKY', 'Číselník pozitivního listu', 0),
  ('REG_Bydliste', 'Kartotéka pacientů - prohlížení, editace údajů trvalý/přechodný pobyt', 0),
  ('CISVYKFROM', 'Číselník frekvenčních omezení zdravotních výkonů', 0),
  ('CISOMEODB', 'Číselník preskripčních omezení', 0),
  ('CISCER', 'Číselník certifikátů', 0),
  ('CISVZO', 'Číselník textových vzorů', 0),
  ('JIZDY', 'Evidence jízd', 0),
  ('ZAZ_PodpisCizich', 'Digitální podpis záznamů uložených jiným uživatelem', 0),
  ('ZADANKY', 'Žádanky pacientů', 0);

-- Sexes, as the patient register stores them.
insert into CisPohlavi (kod, hodnota) values
  ('M', 'Muž'),
  ('F', 'Žena');

-- States of a registration with a registering doctor; a new registration starts as not requested.
insert into CisStavReg (kod, hodnota, vychozi) values
  ('0', 'Nepožádáno', 1),
  ('1', 'Požádáno', 0),
  ('2', 'Přijato', 0),
  ('3', 'Odmítnuto', 0);

-- Kinds of payment of a rate row.
insert into CisDruhUhrady (druhUhrady, nazDruhUhrady) values
  ('1', 'Výkonová úhrada'),
  ('2', 'Kapitace'),
  ('3', 'Paušální'),
  ('4', 'Maximální úhrada');

-- Kinds of code of the contract codes and frequency limits, with the line type of documents and prescriptions.
insert into CisTypyKodu (kod, hodnota, typKod) values
  ('VYK', 'Zdravotní výkony', null),
  ('HVL', 'Hrom. vyráběné LP', '1'),
  ('IVL', 'Ind. připravované LP', '2'),
  ('PZT', 'Prostředky zdr. tech.', '3'),
  ('STO', 'Stom. výrobky', '4'),
  ('DOP', 'Doprava', null);

-- The practice's own currency, offered first.
insert into CisMeny (kodMeny, nazMeny, symbol, vychozi) values
  ('CZK', 'Česká koruna', 'Kč', 1);

-- Kinds of insurance as the insurers' data interface codes them in the batch header; only kind 1 is
-- paid by capitation, kinds 2 and 4 are care of foreign insured persons billed per procedure.
insert into CisDruhPojisteni (druhPojisteni, nazDruhPojisteni) values
  ('1', 'Veřejné zdravotní pojištění'),
  ('2', 'Pojištěnci EU, EHP a Švýcarska'),
  ('3', 'Smluvní zdravotní pojištění'),
  ('4', 'Pojištěnci smluvních států');

-- The insurers' document types the document editor writes. The drug documents 03 and 03s always hang on
-- a leading document and are therefore not offered where reports count documents.
insert into CisDokladyPoj (kod, hodnota, pocitatelny) values
  ('01', 'Ambulantní péče', 1),
  ('01s', 'Ambulantní stomatologická péče', 1),
  ('03', 'Léčiva a zdravotnické prostředky', 0),
  ('03s', 'Léčiva a zdravotnické prostředky - stomatologie', 0),
  ('05', 'Nepravidelná péče', 1),
  ('06', 'Poukaz na vyšetření/ošetření', 1),
  ('12', 'Poukaz na brýle a optické pomůcky', 1),
  ('14', 'Poukaz na foniatrickou pomůcku', 1),
  ('34', 'Příkaz ke zdravotnímu transportu', 1),
  ('36', 'Vyúčtování cest lékaře', 1),
  ('80', 'Přihláška registrovaných pojištěnců', 1);

-- The public health insurers under the codes the insurers' data interface gives them; the practice adds
-- its bank, branch and submission settings.
insert into CisPojistovny (kodpoj, nazev, ico, ulice, mesto, psc, zkratkaPoj) values
  ('111', 'Všeobecná zdravotní pojišťovna České republiky', '41197518', 'Orlická 2020/4', 'Praha 3', '13000', 'VZP'),
  ('201', 'Vojenská zdravotní pojišťovna České republiky', '47114975', 'Drahobejlova 1404/4', 'Praha 9', '19000', 'VoZP'),
  ('205', 'Česká průmyslová zdravotní pojišťovna', '47672234', 'Jeremenkova 161/11', 'Ostrava-Vítkovice', '70300', 'ČPZP'),
  ('207', 'Oborová zdravotní pojišťovna zaměstnanců bank, poj. a stav.', '47114321', 'Roškotova 1225/1', 'Praha 4', '14021', 'OZP'),
  ('209', 'Zaměstnanecká pojišťovna Škoda', '46354182', 'Husova 302', 'Mladá Boleslav', '29301', 'ZPŠ'),
  ('211', 'Zdravotní pojišťovna ministerstva vnitra České republiky', '47114304', 'Vinohradská 2577/178', 'Praha 3', '13000', 'ZPMV'),
  ('213', 'RBP, zdravotní pojišťovna', '47673036', 'Michálkovická 967/108', 'Slezská Ostrava', '71000', 'RBP');

-- Registering doctors by the specialty under which the insurers register their insured persons; the age
-- indexes of capitation are kept for 001 and 002.
insert into CisRegistratori (kod, hodnota) values
  ('001', 'Praktický lékař pro dospělé'),
  ('002', 'Praktický lékař pro děti a dorost'),
  ('014', 'Zubní lékař'),
  ('603', 'Gynekolog');

-- Care of a patient at a workplace: plans of checks and vaccinations are made for registered patients (1),
-- which is also what a taken-over patient with a registration gets.
insert into CisPece (kod, hodnota, vychozi) values
  ('1', 'Registrovaný', 1),
  ('2', 'Evidovaný', 0),
  ('3', 'Konziliární', 0);

-- Patient attributes of the register. The take-over of older programs maps Czech nationality and
-- citizenship to code 1.
insert into CisNarodnosti (kod, hodnota, vychozi) values
  ('1', 'česká', 1),
  ('2', 'moravská', 0),
  ('3', 'slezská', 0),
  ('4', 'slovenská', 0),
  ('5', 'polská', 0),
  ('6', 'německá', 0),
  ('7', 'romská', 0),
  ('8', 'maďarská', 0),
  ('9', 'ukrajinská', 0),
  ('10', 'vietnamská', 0),
  ('11', 'ruská', 0),
  ('99', 'jiná', 0);

insert into CisStPrislusnosti (kod, hodnota, vychozi) values
  ('1', 'Česká republika', 1),
  ('2', 'Slovenská republika', 0),
  ('3', 'jiný stát EU', 0),
  ('4', 'jiný stát', 0);

-- Marital status, coded as the statistical office codes it.
insert into CisStavy (kod, hodnota, vychozi) values
  ('1', 'svobodný/á', 0),
  ('2', 'ženatý/vdaná', 0),
  ('3', 'rozvedený/á', 0),
  ('4', 'vdovec/vdova', 0),
  ('5', 'registrované partnerství', 0);

insert into CisZamestnani (kod, hodnota, vychozi) values
  ('1', 'zaměstnanec', 0),
  ('2', 'osoba samostatně výdělečně činná', 0),
  ('3', 'student', 0),
  ('4', 'důchodce', 0),
  ('5', 'nezaměstnaný', 0),
  ('6', 'dítě předškolního věku', 0),
  ('7', 'na mateřské nebo rodičovské dovolené', 0),
  ('9', 'jiné', 0);

-- Kinds of default text templates: the pages look their default template up by these codes.
insert into CisVychoziVzory (kod, hodnota) values
  ('anamneza', 'Anamnéza'),
  ('dekurs', 'Dekurs'),
  ('zprava', 'Lékařská zpráva, nález');

-- The anamnesis: blood group, pension, dependency on care and the card of a disabled person.
insert into CisKrevSkup (kod, hodnota) values
  ('0+', '0 Rh+'),
  ('0-', '0 Rh-'),
  ('A+', 'A Rh+'),
  ('A-', 'A Rh-'),
  ('B+', 'B Rh+'),
  ('B-', 'B Rh-'),
  ('AB+', 'AB Rh+'),
  ('AB-', 'AB Rh-');

insert into CisDuchod (kod, hodnota) values
  ('S', 'starobní'),
  ('1', 'invalidní 1. stupně'),
  ('2', 'invalidní 2. stupně'),
  ('3', 'invalidní 3. stupně'),
  ('V', 'vdovský/vdovecký'),
  ('O', 'sirotčí');

insert into CisBezmocnost (kod, hodnota) values
  ('1', 'lehká závislost (I. stupeň)'),
  ('2', 'středně těžká závislost (II. stupeň)'),
  ('3', 'těžká závislost (III. stupeň)'),
  ('4', 'úplná závislost (IV. stupeň)');

insert into CisPrukaz (kod, hodnota) values
  ('T', 'TP'),
  ('Z', 'ZTP'),
  ('P', 'ZTP/P');

-- Units of measure of the practice's materials.
insert into CisMerneJednotky (kod, hodnota) values
  ('KS', 'kus'),
  ('BAL', 'balení'),
  ('PAR', 'pár'),
  ('ML', 'mililitr'),
  ('L', 'litr'),
  ('G', 'gram'),
  ('KG', 'kilogram'),
  ('CM', 'centimetr'),
  ('M', 'metr');

-- The sickness insurance administrator under its code of the social security administration's
-- interface; a submission without one is sent for 101.
insert into CisSpravcePojisteni (kod, nazev, vychozi, poradi) values
  ('101', 'Česká správa sociálního zabezpečení', 1, 1);

-- The public e-prescription portal whose address the QR code of a printed e-prescription carries; the practice may
-- change it when the portal moves.
insert into Parametry (parName, parValue) values ('eRpHostPortaluQR', 'epreskripce.cz');
