-- Prescriptions and requests: prescriptions with numbers and items, the e-prescription message log,
-- the positive list, electronic laboratory requests and paper request forms.

create table Recepty (
  id uuid primary key,
  pacId integer,
  pracoviste varchar(10),
  icp varchar(8),
  stred varchar(6),
  psymbol varchar(6),
  datRecept timestamp(3),
  platnostDo timestamp(3),
  cisPojist varchar(10),
  kodPoj varchar(3),
  prijmeni varchar(50),
  jmeno varchar(50),
  titul varchar(40),
  ulice varchar(50),
  obec varchar(50),
  psc varchar(5),
  mobTelefon varchar(30),
  email varchar(50),
  eRpPruvodka varchar(10),
  pocetVydani smallint,
  pohotovost smallint,
  neodkladnaPece smallint,
  delegovanaPreskripce varchar(50),
  delegovanaPreskripceICP varchar(8),
  uhrada varchar(1),
  neplatny smallint,
  erpIdDokladu varchar(100),
  erpIdPodani uuid,
  datZruseni timestamp(3),
  duvodZruseni varchar(50),
  userName varchar(30)
);
create index IX_Recepty on Recepty (pacId);
create index IX_Recepty_1 on Recepty (datRecept);

create table ReceptyCisla (
  recId uuid not null constraint PK_ReceptyCisla primary key,
  cisloReceptu bigint not null,
  idReceptu varchar(100) not null
);
create unique index IX_ReceptyCisla_1 on ReceptyCisla (cisloReceptu);
create unique index IX_ReceptyCisla_2 on ReceptyCisla (idReceptu);

create table ReceptyLeky (
  id uuid primary key,
  recId uuid,
  poradi integer,
  dia varchar(5),
  typCisLec varchar(4),
  typKod varchar(1),
  kod varchar(7),
  poc integer,
  naz text,
  dop varchar(255),
  ds varchar(50),
  maxi numeric(19,4),
  mfc numeric(19,4),
  lim varchar(20),
  ome varchar(20),
  uhrada varchar(1),
  nezamenovat smallint,
  zvysenaUhrada smallint,
  erpIdLp uuid
);
create index IX_ReceptyLeky_1 on ReceptyLeky (recId);

create table LogErp (
  id uuid not null constraint PK_LogErp primary key,
  recId uuid,
  metoda varchar(50) not null,
  smer varchar(3) not null,
  idPodani uuid not null,
  datumCasPodani timestamp(3) not null,
  datumCasKomunikace timestamp(3) not null,
  stanice varchar(50) not null,
  userId uuid not null,
  obsah bytea not null
);
create index IX_LogErp on LogErp (recId);

create table PozitivniListy (
  id uuid primary key,
  atc varchar(7) not null,
  kod varchar(7) not null,
  poradi integer,
  pozitivniList smallint,
  zamena smallint,
  datz timestamp(3),
  datu timestamp(3)
);
create index IX_PozitivniListy_kod on PozitivniListy (kod, datz);
create index IX_PozitivniListy_atc on PozitivniListy (atc, poradi, kod);

create table ElZadanky (
  id uuid primary key,
  pacId integer references Kartoteka (id),
  pracoviste varchar(10) references CisPracoviste (kod),
  ordinace varchar(10),
  icp varchar(8),
  odb varchar(3),
  stred varchar(6),
  datCas timestamp(3),
  diag varchar(5),
  statim smallint,
  dopInfo varchar(1000),
  idElKomOut uuid,
  neplatna smallint,
  UserName varchar(30)
);
create index IX_ElZadanky on ElZadanky (pacId);

create table ElZadankyCisla (
  elZadankaId uuid primary key,
  cisloElZadanky bigint not null,
  idElZadanky varchar(100) not null
);
create unique index IX_ElZadankyCisla_1 on ElZadankyCisla (cisloElZadanky);
create unique index IX_ElZadankyCisla_2 on ElZadankyCisla (idElZadanky);

create table ElZadankyPolozky (
  id uuid primary key,
  elZadankaId uuid references ElZadanky (id),
  lclp varchar(5),
  lclpNazev varchar(120),
  nclp varchar(5),
  typHodnoty varchar(20),
  hodnota varchar(50)
);
create index IX_ElZadankyPolozky on ElZadankyPolozky (elZadankaId);

create table Zadanky (
  id uuid primary key,
  pacId integer,
  pracoviste varchar(10),
  typ varchar(20),
  nazev varchar(100),
  icpZad varchar(8),
  odbZad varchar(3),
  stredZad varchar(6),
  datZad timestamp(3),
  dataZadanky text,
  neplatna smallint,
  UserName varchar(30)
);
create index IX_Zadanky on Zadanky (pacId);
