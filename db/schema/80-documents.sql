-- Insurer documents: headers with their layout extensions, procedure and drug lines, diagnoses,
-- compensation codes and the batches the documents are sent in.

create table PojDoklady (
  id uuid primary key,
  pacId integer,
  pracoviste varchar(10),
  ordinace varchar(10),
  rok smallint not null,
  mesic smallint,
  dokl integer not null,
  ldoklpo integer,
  typdok varchar(3),
  charDok varchar(2),
  icp varchar(8),
  odb varchar(3),
  stred varchar(6),
  psymbol varchar(6),
  kodpoj varchar(3),
  cispojist varchar(10),
  kodPojisteni varchar(2),
  icpZad varchar(8),
  odbZad varchar(3),
  stredZad varchar(6),
  datZad timestamp(3),
  minDat timestamp(3),
  maxDat timestamp(3),
  davka integer,
  porDav smallint,
  neplatny smallint,
  druhPojisteni varchar(1)
);
-- A sheet number is given once per year.
create unique index IX_PojDoklady on PojDoklady (rok, dokl);
create index IX_PojDoklady_ldoklpo on PojDoklady (rok, ldoklpo);
create index IX_PojDoklady_pacId on PojDoklady (pacId);
create index IX_PojDoklady_davka on PojDoklady (davka);
-- The reports compare the insurance kind read with NULL and blanks as "1"; without statistics of that
-- expression the planner takes any kind for a rare value and sums the lines in loops over a few documents.
create statistics ST_PojDoklady_druhPojisteni on (Replace(coalesce(druhPojisteni, '1'), ' ', '1')) from PojDoklady;
-- The billing run reads the kind with blanks trimmed and an empty one as "1"; taken for a rare value, its month of
-- documents would be joined to their chains' lead documents by one index look-up each.
create statistics ST_PojDoklady_druhPojisteniVyuct on (coalesce(nullif(trim(druhPojisteni), ''), '1')) from PojDoklady;

create table PojDoklady12 (
  id uuid primary key,
  dokId uuid not null,
  datVyd timestamp(3),
  rodPris varchar(1),
  uhrada varchar(1),
  zvlPol varchar(1)
);
create unique index IX_PojDoklady12 on PojDoklady12 (dokId);

create table PojDoklady14 (
  id uuid primary key,
  dokId uuid not null,
  datVyd timestamp(3),
  rodPris varchar(1),
  uhrada varchar(1),
  zvlPol varchar(1),
  indSkupinaLecId uuid not null
);
create unique index IX_PojDoklady14 on PojDoklady14 (dokId);
-- Writing and sizing drug lines asks of each line whether it is some document's indication group.
create index IX_PojDoklady14_skupina on PojDoklady14 (indSkupinaLecId);

create table PojDoklady34 (
  id uuid primary key,
  dokId uuid not null,
  spz varchar(10),
  datTrans timestamp(3),
  odjezd timestamp(3),
  prijezd timestamp(3),
  odkudIdAdr varchar(8),
  odkudTypAdr varchar(1),
  odkudObec varchar(30),
  odkudUlice varchar(30),
  odkudPsc varchar(5),
  kamIdAdr varchar(8),
  kamTypAdr varchar(1),
  kamObec varchar(30),
  kamUlice varchar(30),
  kamPsc varchar(5),
  doprovod smallint,
  imobilniPacient smallint
);
create unique index IX_PojDoklady34 on PojDoklady34 (dokId);

create table PojDoklady36 (
  id uuid primary key,
  dokId uuid not null,
  kodDop varchar(2)
);
create unique index IX_PojDoklady36 on PojDoklady36 (dokId);

create table PojVykony (
  id uuid primary key,
  rok smallint,
  dokl integer,
  datVyk timestamp(3),
  kod varchar(5),
  kva varchar(1),
  zub varchar(1),
  pocet smallint,
  odb varchar(3),
  body double precision,
  bodyCiste double precision,
  pma numeric(19,4),
  neplatny smallint,
  porCis smallint
);
create index IX_PojVykony on PojVykony (rok, dokl);

create table PojVykony05 (
  id uuid primary key,
  rok smallint,
  dokl integer,
  idVyk uuid not null,
  cisPojist varchar(10)
);
create index IX_PojVykony05 on PojVykony05 (idVyk);

create table PojVykony36 (
  id uuid primary key,
  rok smallint,
  dokl integer,
  idVyk uuid not null,
  cisPojist varchar(10),
  kodPoj varchar(3),
  odjezd timestamp(3),
  prijezd timestamp(3),
  odkudIdAdr varchar(8),
  odkudTypAdr varchar(1),
  odkudUlice varchar(30),
  odkudObec varchar(30),
  odkudPsc varchar(8),
  cilIdAdr varchar(8),
  cilTypAdr varchar(1),
  cilUlice varchar(30),
  -- the destination town with its marks " (a zpět) (laboratoř) (objížďka)"
  cilObec varchar(62),
  cilPsc varchar(5),
  informativniRadek smallint
);
create index IX_PojVykony36 on PojVykony36 (idVyk);

create table PojVykony80 (
  id uuid primary key,
  rok smallint,
  dokl integer,
  idVyk uuid not null,
  cisPojist varchar(10),
  prijmeni varchar(30),
  jmeno varchar(24)
);
create index IX_PojVykony80 on PojVykony80 (idVyk);

create table PojLeciva (
  id uuid primary key,
  rok smallint,
  dokl integer,
  ldoklpo integer,
  datLec timestamp(3),
  typKod varchar(1),
  kod varchar(7),
  kva varchar(1),
  zub varchar(1),
  zvl varchar(1),
  mno double precision,
  cena numeric(19,4),
  vlastniCena smallint,
  konecnaCena numeric(19,4),
  neuctovat smallint,
  neplatny smallint,
  porCis smallint
);
create index IX_PojLeciva on PojLeciva (rok, dokl);
create index IX_PojLeciva_ldoklpo on PojLeciva (rok, ldoklpo);

create table PojDiagnozy (
  id uuid primary key,
  rok smallint,
  dokl integer,
  typ varchar(1),
  idVyk uuid,
  dia varchar(5)
);
create index IX_PojDiagnozy on PojDiagnozy (rok, dokl, typ);
create index IX_PojDiagnozy_idVyk on PojDiagnozy (idVyk);

create table PojNahrady (
  id uuid primary key,
  rok smallint,
  dokl integer,
  typ varchar(1),
  idVyk uuid,
  nah varchar(2)
);
create index IX_PojNahrady on PojNahrady (rok, dokl, typ);
create index IX_PojNahrady_idVyk on PojNahrady (idVyk);

create table PojDavky (
  id integer generated by default as identity primary key,
  rok smallint not null,
  mesic smallint,
  davka integer not null,
  charakter varchar(1),
  typ varchar(2),
  kodpoj varchar(3),
  icz varchar(8),
  pocet smallint,
  pozn varchar(100),
  body double precision,
  katb double precision,
  pma numeric(19,4),
  zum numeric(19,4),
  pau numeric(19,4),
  typSaz smallint,
  sazicp varchar(8),
  sazodb varchar(3),
  sazdop smallint,
  sazbod numeric(19,4),
  druhpoj varchar(1),
  datvyt timestamp(3),
  deldav integer,
  stav smallint,
  soubor uuid,
  vydFond varchar(3),
  druhPece varchar(2),
  druhUhrady varchar(1),
  pobocka varchar(2),
  fakRok smallint,
  fakCisFak bigint,
  prepSazBod double precision,
  datRoz1 varchar(20),
  datRoz2 varchar(20)
);
-- A batch number is drawn once per year.
create unique index IX_PojDavky on PojDavky (rok, davka);
create index IX_PojDavky_faktura on PojDavky (fakRok, fakCisFak);
