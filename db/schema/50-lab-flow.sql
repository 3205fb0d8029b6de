-- Lab results and consult reports, dental laboratory labels, sick leave with its e-service log, the
-- sales-registration log, appointments, vaccinations, preventive checks, statistics, the vaccination and
-- check definitions and the municipalities.
--
-- Keys are GUIDs made by the client, except CisObce. Patients (Kartoteka) and received files (ElKomIn)
-- are referred to by value; the program checks those dependencies itself.

create table LabHlav (
  id uuid primary key,
  pacId integer,
  datOdberu timestamp(3),
  typOdberu varchar(1),
  icpZprac varchar(8),
  icpZad varchar(8),
  souborId uuid,
  datPrijmu timestamp(3),
  procedura varchar(25),
  pracoviste varchar(10)
);
create index IX_LabHlav_pacId on LabHlav (pacId, datOdberu);

-- One result item; the DASTA element of each column is in the row record.
create table LabVysl (
  idz uuid primary key,
  idHlav uuid,
  klicNCLP varchar(5),
  nazLCLP varchar(100),
  typVety varchar(4),
  datOdberu timestamp(3),
  datZt timestamp(3),
  datPl timestamp(3),
  datVv timestamp(3),
  autorJmeno varchar(100),
  autorOdbornost varchar(3),
  odeslalJmeno varchar(100),
  odeslalFunkce varchar(50),
  poznPac text,
  typCispol varchar(1),
  typpolFh varchar(2),
  stavVys varchar(1),
  urgInfo varchar(10),
  urgZprac varchar(10),
  typSdelVys varchar(10),
  indVazbFv varchar(10),
  indOpravSd varchar(10),
  indTestNf varchar(10),
  idLis varchar(50),
  idLoIs varchar(50),
  kolize varchar(10),
  duverne smallint,
  sciIdIs varchar(50),
  sciKlicNclp varchar(5),
  sciKrok smallint,
  sciPrubeh varchar(10),
  pozn text
);
create index IX_LabVysl_idHlav on LabVysl (idHlav);
create index IX_LabVysl_klicNCLP on LabVysl (klicNCLP);

-- The value rows of an item: a correction "M" adds a further value row to the item stored before.
create table LabVyslNum (
  idz uuid not null,
  priznakKvant varchar(1),
  jednotka varchar(20),
  hodnota double precision,
  prepocetJednotLclp varchar(20),
  prepocetPrepfak varchar(20),
  prepocetTyppolFhLclp varchar(2),
  nejistotaV1Tnejist integer,
  nejistotaV1Hnejist double precision,
  nejistotaV2TNejistN integer,
  nejistotaV2HNejistN double precision,
  nejistotaV2KAnalN double precision,
  nejistotaV2TNejistV integer,
  nejistotaV2HNejistV double precision,
  nejistotaV2KAnalV double precision,
  skalaS1 double precision,
  skalaS2 double precision,
  skalaS3 double precision,
  skalaS4 double precision,
  skalaS5 double precision,
  skalaS6 double precision,
  skalaS7 double precision,
  skalaS8 double precision,
  interpret_g_z varchar(10),
  skalaTyp varchar(1),
  skalaAtribut varchar(1),
  skalaSHodnO varchar(2),
  skalaTHodnO varchar(2)
);
create index IX_LabVyslNum_idz on LabVyslNum (idz);

create table LabVyslForm (
  idf uuid primary key,
  idz uuid,
  hodnotaKod varchar(8),
  hodnotaText varchar(255),
  SHodnKo varchar(2),
  hodnota2Klic varchar(20),
  hodnota2Text varchar(255),
  priznak2Kvant varchar(1),
  hodnota2Cislo double precision,
  pozn text
);
create index IX_LabVyslForm_idz on LabVyslForm (idz);

create table LabVyslText (
  idz uuid not null,
  typVzniku varchar(1),
  mistoVzniku varchar(1),
  autorizace smallint,
  radZahlavi smallint,
  radPaty smallint,
  pocStran smallint,
  textAutor varchar(100),
  textPtext text,
  textPrilohaTyp varchar(20),
  textPrilohaText text
);
create index IX_LabVyslText_idz on LabVyslText (idz);

create table LabVyslMbio (
  idz uuid primary key,
  specKod varchar(20),
  specText varchar(255),
  subspecText varchar(255),
  ziskmatKod varchar(20),
  ziskmatText varchar(255),
  stavMat varchar(50),
  stavZprac varchar(1),
  vrMmn varchar(255),
  vrMahn varchar(255),
  vrMlpn varchar(255),
  vrMzhl varchar(255)
);

create table LabVyslMbioA (
  ida uuid primary key,
  idz uuid,
  agensKod varchar(20),
  agensText varchar(255),
  dalsiVys varchar(10),
  pritomnost varchar(10),
  priznak varchar(10),
  kvantita varchar(50),
  druhVeliciny varchar(10),
  jednotka varchar(20),
  dourceni varchar(255),
  vrMahn varchar(255),
  vrMlpn varchar(255),
  vrMzhl varchar(255)
);
create index IX_LabVyslMbioA_idz on LabVyslMbioA (idz);

create table LabVyslMbioV (
  idv uuid primary key,
  ida uuid,
  vlKod varchar(20),
  vlText varchar(255),
  pritomnost varchar(10),
  dodatek varchar(255),
  latkaKod varchar(20),
  latkaText varchar(255),
  hodCitlivosti varchar(1),
  priznak varchar(10),
  kvantita varchar(50)
);
create index IX_LabVyslMbioV_ida on LabVyslMbioV (ida);

create table CisLabBloky (
  id uuid primary key,
  kod varchar(10),
  nazev varchar(50)
);

create table KonzZpravy (
  id uuid primary key,
  pacId integer,
  pracoviste varchar(10),
  datZpravy timestamp(3),
  icpZprac varchar(8),
  icpZad varchar(8),
  nazevZpravy varchar(100),
  textZpravy bytea,
  autorZpravy varchar(100),
  souborId uuid
);
create index IX_KonzZpravy_pacId on KonzZpravy (pacId, datZpravy);

create table ProtetickeStitky (
  id uuid primary key,
  pacId integer,
  icp varchar(8),
  pracoviste varchar(10),
  ordinace varchar(10),
  laborator varchar(10),
  rok smallint,
  cisloStitku integer,
  barva varchar(20),
  slitina varchar(20),
  laborant varchar(50),
  datObj timestamp(3),
  datNas timestamp(3),
  datZk1 timestamp(3),
  datZk2 timestamp(3),
  datZk3 timestamp(3),
  datZk4 timestamp(3),
  datZk5 timestamp(3),
  popis varchar(1000)
);
create index IX_ProtetickeStitky_pacId on ProtetickeStitky (pacId);
-- A label's number is unique within its year: two workstations never store the same one.
create unique index IX_ProtetickeStitky_cislo on ProtetickeStitky (rok, cisloStitku);

create table ProtetickeStitkyProtetika (
  id uuid primary key,
  stitekId uuid not null,
  typ varchar(2),
  kod varchar(7),
  varianta varchar(1),
  zuby varchar(50),
  mnoz double precision,
  mjd varchar(4),
  popis varchar(50)
);
create index IX_ProtetickeStitkyProtetika_stitekId on ProtetickeStitkyProtetika (stitekId);

create table Neschopenky (
  id uuid primary key,
  pacId integer,
  icp varchar(8),
  ordinace varchar(10),
  pracoviste varchar(10),
  kodSSZ varchar(10),
  spravcePojisteni varchar(10),
  cisloRozhodnuti varchar(20),
  cisloRozhodnutiIcpeDen smallint,
  opravnePodani smallint,
  pojistenecJmeno varchar(100),
  pojistenecPrijmeni varchar(100),
  pojistenecTitul varchar(40),
  pojistenecRodneCislo varchar(10),
  pojistenecCsszEcp varchar(20),
  pojistenecDatumNarozeni timestamp(3),
  pojistenecTelefon varchar(30),
  pobytUlice varchar(100),
  pobytCisloPopisne integer,
  pobytCisloOrientacni varchar(10),
  pobytObec varchar(100),
  pobytDodatek varchar(50),
  pobytPSC varchar(20),
  pobytKodStatu varchar(5),
  zamestnaniId varchar(50),
  zamestnaniNazevZamestnavatele varchar(150),
  zamestnaniVariabilniSymbol varchar(10),
  zamestnaniProfese varchar(50),
  zamestnaniAdresaUlice varchar(100),
  zamestnaniAdresaCisloPopisne integer,
  zamestnaniAdresaCisloOrientacni varchar(4),
  zamestnaniAdresaObec varchar(50),
  zamestnaniAdresaPSC varchar(20),
  zamestnaniAdresaKodStatu varchar(5),
  dpnDatumVystaveni timestamp(3),
  dpnDatumNeschopenOd timestamp(3),
  dpnKodDiagnozy varchar(10),
  dpnIcpe varchar(10),
  dpnVystavilJmenoLekare varchar(100),
  dpnUraz smallint,
  dpnPracovniUraz smallint,
  dpnUrazJinaOsoba smallint,
  dpnAlkoholOmamneLatky smallint,
  dpnDatumVystaveniUkonceni timestamp(3),
  dpnDatumNeschopenDo timestamp(3),
  dpnKodKonecneDiagnozy varchar(10),
  dpnRozhodlJmenoLekare varchar(100),
  vychazkyDatumOd timestamp(3),
  vychazkyDatumDo timestamp(3),
  vychazkyOd1 timestamp(3),
  vychazkyDo1 timestamp(3),
  vychazkyOd2 timestamp(3),
  vychazkyDo2 timestamp(3),
  vychazkyOd3 timestamp(3),
  vychazkyDo3 timestamp(3),
  vychazkyOd4 timestamp(3),
  vychazkyDo4 timestamp(3),
  vychazkyOd5 timestamp(3),
  vychazkyDo5 timestamp(3),
  vychazkyOd6 timestamp(3),
  vychazkyDo6 timestamp(3),
  jednotneEvidencniCislo uuid,
  stavElPodani smallint
);
create index IX_Neschopenky_pacId on Neschopenky (pacId);
-- The practice's day numbers of one ICPE and one issue date are drawn under a lock of both; the index keeps two
-- certificates from ever sharing one, and so their decision numbers.
create unique index UX_Neschopenky_IcpeDen on Neschopenky (dpnIcpe, (cast(dpnDatumVystaveni as date)),
  cisloRozhodnutiIcpeDen) where cisloRozhodnutiIcpeDen > 0;

create table NeschopenkyUdalosti (
  id uuid primary key,
  neschopenkaId uuid,
  typUdalosti varchar(20),
  jednotneEvidencniCislo uuid,
  stavElPodani smallint,
  datumTrvaKeDni timestamp(3),
  prevzetiDoPece smallint,
  datumVystaveni timestamp(3),
  vystavilJmenoLekare varchar(100)
);
create index IX_NeschopenkyUdalosti_neschopenkaId on NeschopenkyUdalosti (neschopenkaId);

-- Every request to and answer of the e-sick-leave service, as the bytes of the SOAP document.
create table LogENeschop (
  id uuid not null,
  neschopenkaId uuid,
  neschopenkaPohybId uuid,
  metoda varchar(50) not null,
  smer varchar(3) not null,
  idPodani uuid,
  datumCasPodani timestamp(3) not null,
  datumCasKomunikace timestamp(3) not null,
  stanice varchar(50) not null,
  userId uuid not null,
  obsah bytea not null,
  constraint PK_LogENeschop primary key (id) with (fillfactor = 90)
);
create index IX_LogENeschop on LogENeschop (neschopenkaId);

create table LogEET (
  id uuid primary key,
  ucetDokladId uuid,
  metoda varchar(50),
  smer varchar(3),
  datumCasPodani timestamp(3),
  datumCasKomunikace timestamp(3),
  stanice varchar(50),
  userId uuid,
  obsah text
);
create index IX_LogEET_ucetDokladId on LogEET (ucetDokladId);

create table Objednavky (
  id uuid primary key,
  knihaId uuid not null,
  pacId integer,
  pacient varchar(100),
  zacatekOsetreni timestamp(3) not null,
  dobaOsetreni integer not null,
  textOsetreni varchar(100),
  lekar varchar(100),
  zadatel varchar(30),
  telefon varchar(20),
  poznamka bytea,
  datCasObjednani timestamp(3),
  UserName varchar(30),
  neplatna smallint
);
create index IX_Objednavky on Objednavky (knihaId, zacatekOsetreni);
create index IX_Objednavky_1 on Objednavky (pacId);

create table CisOckoDef (
  id uuid primary key,
  nazev varchar(50),
  typ varchar(1),
  pracoviste varchar(10),
  aktivni smallint,
  dobrovolne smallint,
  neplatne smallint
);
create unique index IX_CisOckoDef_nazev on CisOckoDef (nazev);

create table CisOckoTerm (
  id uuid primary key,
  defId uuid references CisOckoDef (id),
  nazev varchar(50),
  roky integer,
  mesice integer,
  tydny integer,
  posloupnost timestamp(3),
  odRoku double precision,
  doRoku double precision,
  dobaOsetreni integer,
  davka varchar(1),
  typOckoMZ varchar(4)
);
create index IX_CisOckoTerm_defId on CisOckoTerm (defId);

create table Ockovani (
  id uuid primary key,
  pacId integer,
  ordinace varchar(10),
  pracoviste varchar(10),
  icp varchar(8),
  odb varchar(3),
  stred varchar(6),
  cisDefId uuid,
  cisTermId uuid,
  nazev varchar(110),
  typ varchar(1),
  roky integer,
  mesice integer,
  tydny integer,
  datum timestamp(3),
  kodOL varchar(7),
  nazOL varchar(100),
  davka varchar(10),
  sarze varchar(20),
  autor varchar(50),
  reakce varchar(255),
  poznamka varchar(500),
  neplatne smallint,
  username varchar(30)
);
create index IX_Ockovani_pacId on Ockovani (pacId);

-- Definitions of periodic preventive checks; sablona holds the RTF template of the record.
create table CisProhlidky (
  id uuid primary key,
  typFormulareProhlidky uuid not null,
  nazev varchar(90),
  typ varchar(1),
  pracoviste varchar(10),
  roky integer,
  mesice integer,
  tydny integer,
  posloupnost timestamp(3),
  odRoku double precision,
  doRoku double precision,
  dobaOsetreni integer,
  aktivni smallint,
  neplatna smallint,
  sablona bytea,
  ordinace varchar(10),
  icp varchar(8),
  odb varchar(3),
  stred varchar(6)
);
create unique index IX_CisProhlidky_nazev on CisProhlidky (nazev);

-- A patient's preventive check with its measurements and findings (free texts).
create table Prohlidky (
  id uuid primary key,
  typFormulareProhlidky uuid,
  pacId integer,
  ordinace varchar(10),
  pracoviste varchar(10),
  icp varchar(8),
  odb varchar(3),
  stred varchar(6),
  cisProhId uuid,
  nazev varchar(90),
  typ varchar(1),
  roky integer,
  mesice integer,
  tydny integer,
  datum timestamp(3),
  zaznam text,
  vyska double precision,
  vaha double precision,
  obvodHlavy double precision,
  obvodHrudniku double precision,
  velkaFontanela text,
  kuze text,
  zrakOstr text,
  zrakStrab text,
  sluch text,
  rec text,
  chrup text,
  nosohltan text,
  vrozeneVady text,
  koncetiny text,
  pater text,
  drzeniTela text,
  srdce text,
  plice text,
  bricho text,
  lymfatickeUzliny text,
  stitnaZlaza text,
  ledviny text,
  puls text,
  neurologVys text,
  PMVyvoj text,
  pupecnik text,
  cistota text,
  lateralita text,
  skolniZralost text,
  moc text,
  tlak text,
  vazneOnemocneni text,
  infekcniOnemocneni text,
  choroby text,
  urazy text,
  lecebny text,
  rodinneProstredi text,
  pohlavniVyvoj text,
  posudkoveRizeni text,
  specializovanaPece text,
  stavVyzivy text,
  doporuceni text,
  skola text,
  trida text,
  sliznice text,
  svalstvo text,
  kostra text,
  ortopedickeVady text,
  jatra text,
  slezina text,
  prospech text,
  dodatek text,
  tv text,
  neplatna smallint,
  username varchar(30)
);
create index IX_Prohlidky_pacId on Prohlidky (pacId);

create table Statistika (
  id uuid primary key,
  pacId integer,
  pracoviste varchar(10),
  ordinace varchar(10),
  datStat timestamp(3),
  icp varchar(8),
  stred varchar(6),
  psymbol varchar(6),
  statSkup varchar(10),
  popisStatSkup varchar(50),
  neplatny smallint,
  username varchar(30)
);
create index IX_Statistika_pacId on Statistika (pacId);

create table CisObce (
  id integer generated by default as identity primary key,
  nazObce varchar(45),
  psc varchar(5),
  nazPost varchar(45),
  kodOkresu varchar(4),
  nazOkresu varchar(24)
);
create index IX_CisObce_psc on CisObce (psc);
create index IX_CisObce_nazObce on CisObce (nazObce);
