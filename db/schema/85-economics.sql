-- Invoices to insurers, portal submissions, patient accounts and receipts, travel logs, stored print
-- templates and the lines of the insurers' error protocols.

create table Faktury (
  id uuid primary key,
  typFak smallint,
  vydFond varchar(3),
  druhPece varchar(2),
  druhPojisteni varchar(1),
  rok smallint not null,
  mesic smallint,
  cisFak bigint not null,
  poskytIcz varchar(8),
  poskytIc varchar(8),
  poskytPobocka varchar(2),
  poskytDic varchar(15),
  poskytDicSkupina varchar(15),
  poskytNaz1 varchar(100),
  poskytNaz2 varchar(100),
  poskytUlice varchar(50),
  poskytPSC varchar(10),
  poskytObec varchar(50),
  poskytRejstrik varchar(250),
  poskytPoznamka varchar(255),
  poskytBNazev varchar(50),
  poskytBSidlo varchar(50),
  poskytBUcet varchar(30),
  poskytBKod varchar(10),
  platceKodPoj varchar(3),
  platceIc varchar(8),
  platceDic varchar(15),
  platceDicSkupina varchar(15),
  platceNaz1 varchar(100),
  platceNaz2 varchar(100),
  platceUlice varchar(50),
  platcePSC varchar(10),
  platceObec varchar(50),
  prijemceNaz1 varchar(100),
  prijemceNaz2 varchar(100),
  prijemceUlice varchar(50),
  prijemcePSC varchar(10),
  prijemceObec varchar(50),
  datVys timestamp(3),
  datDan timestamp(3),
  datSpl timestamp(3),
  poznamka varchar(255),
  celkem numeric(19,4),
  srazky numeric(19,4),
  celkemKUhrade numeric(19,4),
  UserName varchar(30),
  vystavil varchar(50)
);
-- An invoice number is given once per year; both parts are required, so no row escapes the index.
create unique index IX_Faktury on Faktury (rok, cisFak);

create table FakturyPolozky (
  id uuid primary key,
  fakId uuid not null,
  rok smallint,
  mesic smallint,
  davka integer,
  kcBDph numeric(19,4),
  dph double precision,
  druhUhrady varchar(1),
  poradi integer
);
create index IX_FakturyPolozky on FakturyPolozky (fakId);

create table Podani (
  id uuid primary key,
  kodPoj varchar(3) not null,
  typ varchar(3) not null,
  datCasVytvoreni timestamp(3) not null,
  datCasPodani timestamp(3)
);

create table PodaniPolozky (
  id uuid primary key,
  idPodani uuid not null,
  typ varchar(10) not null,
  idTyp uuid,
  obsah bytea
);
create index IX_PodaniPolozky on PodaniPolozky (idPodani);

create table PodaniPolozkyOdpoved (
  id uuid primary key,
  idPodani uuid not null,
  poradi integer not null,
  jmSoubor varchar(255) not null,
  obsah bytea not null
);
create index IX_PodaniPolozkyOdpoved on PodaniPolozkyOdpoved (idPodani, poradi);

create table Ucty (
  id uuid primary key,
  pacId integer,
  rok smallint,
  mesic smallint,
  typUcet varchar(1),
  ordinace varchar(10),
  pracoviste varchar(10),
  icp varchar(8),
  odb varchar(3),
  stred varchar(6),
  psymbol varchar(6),
  cispojist varchar(11),
  minDat timestamp(3),
  maxDat timestamp(3),
  neplatny smallint,
  kodMeny varchar(3),
  poznamka varchar(1000),
  cenaPrace numeric(19,4),
  cenaMaterial numeric(19,4),
  zaloha smallint
);
create index IX_Ucty on Ucty (pacId);

create table UctyDoklady (
  id uuid primary key,
  ucetId uuid not null,
  typRad varchar(1),
  kodRad varchar(10),
  rok smallint,
  cisDok bigint,
  datVys timestamp(3),
  poskytIc varchar(8),
  poskytDic varchar(15),
  poskytNaz1 varchar(50),
  poskytNaz2 varchar(50),
  poskytUlice varchar(50),
  poskytPsc varchar(5),
  poskytObec varchar(50),
  poskytStat varchar(50),
  poskytRejstrik varchar(250),
  UserName varchar(30),
  vystavil varchar(50),
  -- The login of the user who issued the receipt, when he issued it in another user's name.
  UserNameZapsal varchar(30),
  bezhotovostniDoklad smallint,
  eetProvozovna varchar(10),
  eetPokladna varchar(20),
  eetCisloUctenky varchar(25),
  eetPpk varchar(1000),
  eetBpk varchar(50),
  eetFik varchar(50)
);
-- At most one receipt per account.
create unique index IX_UctyDoklady on UctyDoklady (ucetId);
-- A receipt number is used once in its series (kind and code, the common series with both empty) and year;
-- the numbers are drawn under a lock of the series, the index keeps two workstations from storing one twice.
create unique index IX_UctyDoklady_Cislo on UctyDoklady (coalesce(typRad, ''), coalesce(kodRad, ''), rok, cisDok)
  where cisDok is not null and cisDok <> 0;

create table UctyPolozky (
  id uuid primary key,
  ucetId uuid not null,
  datPol timestamp(3),
  typPol varchar(1),
  kodPol varchar(7),
  varPol varchar(1),
  lokPol varchar(2),
  textPol varchar(50),
  mnoPol double precision,
  trvaniPol integer,
  cenaPol numeric(19,4),
  dphPol double precision,
  regPopl smallint,
  zaloha smallint
);
create index IX_UctyPolozky on UctyPolozky (ucetId);

create table UctyDokladyPolozky (
  id uuid primary key,
  polozkaId uuid not null,
  cenaDphPol numeric(19,4),
  cenaCelkemPol numeric(19,4),
  podlehajiciDph smallint
);
create index IX_UctyDokladyPolozky on UctyDokladyPolozky (polozkaId);

create table VykazyJizd (
  id uuid not null constraint PK_VykazyJizd primary key,
  rok smallint,
  mesic smallint,
  pracoviste varchar(10),
  icp varchar(8),
  odb varchar(3),
  stred varchar(6),
  ordinace varchar(10),
  psymbol varchar(6),
  minDat timestamp(3),
  maxDat timestamp(3),
  datCasZpracovani timestamp(3)
);

create table VykazyJizdJizdy (
  id uuid not null constraint PK_VykazyJizdJizdy primary key,
  vykazId uuid not null constraint FK_VykazyJizdJizdy_VykazyJizd references VykazyJizd (id),
  datCasPol timestamp(3),
  datCasPolDo timestamp(3),
  porPol smallint,
  pacId integer,
  cispojist varchar(10),
  kodPoj varchar(3),
  odkudUlice varchar(30),
  odkudObec varchar(30),
  odkudPsc varchar(8),
  cilUlice varchar(30),
  cilObec varchar(30),
  cilPsc varchar(8),
  dia varchar(5),
  pocetKm smallint,
  posledniJizda smallint,
  laborator smallint,
  objizdka smallint,
  icpZad varchar(8),
  dokId uuid,
  vykId uuid
);
create index IX_VykazyJizdJizdy on VykazyJizdJizdy (vykazId);

create table TiskoveSablony (
  id uuid primary key,
  formular varchar(100),
  jmeno varchar(100),
  autor varchar(100),
  datum timestamp(3),
  tiskovaSablona bytea
);
create index IX_TiskoveSablony on TiskoveSablony (formular);

-- The template manager replaces a user's rows of one printout key as a whole, so the table has no key.
create table TiskoveSablonyNastaveni (
  sablonaId uuid not null,
  formular varchar(100),
  UserName varchar(30),
  poradi integer,
  pouziti smallint,
  vychoziSablona smallint,
  levyOkraj integer,
  horniOkraj integer,
  pc varchar(250)
);
create index IX_TiskoveSablonyNastaveni on TiskoveSablonyNastaveni (UserName, formular);

create table Chyby (
  id integer generated by default as identity primary key,
  kodPoj varchar(3),
  protId varchar(30),
  datNac timestamp(3),
  icz varchar(8),
  nazevICZ varchar(50),
  davka integer,
  typ varchar(2),
  charakter varchar(10),
  obdobi varchar(10),
  pocetDokladu integer,
  pocetChyb integer,
  odmitnutaSystemem varchar(5),
  odmitnutaTypovanim varchar(5),
  odmitnutaLikvidatorem varchar(5),
  davka_kod varchar(10),
  davka_popisChyby varchar(50),
  davka_vyjadreniLikvidatora varchar(50),
  doklad integer,
  icp varchar(8),
  odbornost varchar(3),
  cisloPojistence varchar(10),
  cenaDokladu numeric(19,4),
  chyba integer,
  odmitnutoSystemem varchar(5),
  odmitnutoTypovanim varchar(5),
  odmitnutoLikvidatorem varchar(5),
  odmitnutoIndukovane varchar(5),
  lokalizaceChyby varchar(50),
  list integer,
  radek integer,
  datum timestamp(3),
  skupina varchar(50),
  kod varchar(10),
  mnozstvi double precision,
  cenaVykazana numeric(19,4),
  kodChyby varchar(10),
  popisChyby varchar(100),
  vyjadreniLikvidatora varchar(100),
  opraveno smallint
);
create index IX_Chyby on Chyby (kodPoj, protId);
