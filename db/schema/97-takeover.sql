-- The data take-overs' own columns. `prevod` names the program a row was taken over from ('HXDOS', 'DENT',
-- 'DENTIST', 'JHA', 'MUDRDOS', 'AKIRA2'); rows made in HX leave it NULL, so that deleting an earlier
-- take-over removes only what a take-over wrote. The source keys let a repeated run find what it wrote before.

alter table Kartoteka add column prevod varchar(10), add column prevodKlic varchar(200), add column akira2_ID_patients integer,
  add column akira2_ID_card varchar(50);
create index IX_Kartoteka_prevodKlic on Kartoteka (prevod, prevodKlic) where prevodKlic is not null;
create index IX_Kartoteka_prevod on Kartoteka (prevod) where prevod is not null;
create index IX_Kartoteka_akira2 on Kartoteka (akira2_ID_patients) where akira2_ID_patients is not null;
alter table KartotekaEvidence add column prevod varchar(10);
alter table KartotekaPojisteni add column prevod varchar(10);
alter table KartotekaRegistrace add column prevod varchar(10);
alter table Nalezy add column prevod varchar(10);
alter table Dekursy add column prevod varchar(10), add column prevodKlic varchar(60), add column akira2_visit_ID integer,
  add column akira2_visit_report text, add column akira2_editingUser_ID integer;
create index IX_Dekursy_prevod on Dekursy (prevod, prevodKlic) where prevod is not null;
create index IX_Dekursy_akira2 on Dekursy (akira2_visit_ID) where akira2_visit_ID is not null;
alter table TextoveVzory add column prevod varchar(10), add column akira2_ID_macros integer, add column akira2_text_cz text;
alter table CisSkupinyPacientu add column prevod varchar(10);
alter table Ockovani add column prevod varchar(10), add column prevodKlic varchar(200);
alter table Prohlidky add column prevod varchar(10), add column prevodKlic varchar(200);
alter table PojDoklady add column prevod varchar(10);
alter table PojDoklady34 add column prevod varchar(10);
alter table PojDoklady36 add column prevod varchar(10);
alter table PojVykony add column prevod varchar(10);
alter table PojVykony05 add column prevod varchar(10);
alter table PojVykony36 add column prevod varchar(10);
alter table PojLeciva add column prevod varchar(10);
alter table PojDiagnozy add column prevod varchar(10);
alter table PojNahrady add column prevod varchar(10);
