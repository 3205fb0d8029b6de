-- Server functions and views over the tables of the other files: who the session's user is, the full
-- date-time text of the message logs, the point rate of an insurer, the drug ratings of the positive
-- lists, and the views of insurer document lines that the reports, the billed-procedure history and the
-- invoice allocation read.

-- The signed-in user. A login is a role of the same name as the Users row; the names are compared
-- without regard to letter case, as they are unique that way.
create function GetUserName() returns varchar
  language sql stable
  as $$
    select coalesce((select u.UserName from Users u where lower(u.UserName) = lower(current_user) limit 1),
                    current_user::varchar)
  $$;

create function GetUserID() returns integer
  language sql stable
  as $$ select u.UserID from Users u where lower(u.UserName) = lower(current_user) limit 1 $$;

create function GetUserIdGuid() returns uuid
  language sql stable
  as $$ select u.UserIdGuid from Users u where lower(u.UserName) = lower(current_user) limit 1 $$;

-- "dd.mm.yyyy hh:nn:ss:zzz", 23 characters, with the milliseconds that the message logs keep.
create function UplnyDatumCas(d timestamp) returns varchar(23)
  language sql immutable strict
  as $$ select cast(to_char(d, 'DD.MM.YYYY HH24:MI:SS:MS') as varchar(23)) $$;

-- The point rate of an insurer on a day: the row of the doctor and the specialty first, then of the
-- doctor alone, then of the specialty alone, then of the insurer alone. Transport documents take the
-- transport rate in place of the point rate. A rate stored empty counts as 0, as does no row.
create function GetSaz_CisSazby(p_kodpoj varchar, p_icl varchar, p_odb varchar, p_typdok varchar,
                                p_datum timestamp, p_sloupec varchar) returns numeric(19,4)
  language plpgsql stable
  as $$
declare
  sloupec text := lower(coalesce(p_sloupec, ''));
  icl text := coalesce(p_icl, '');
  odb text := coalesce(p_odb, '');
  r record;
begin
  if sloupec not in ('sazbod', 'sazbodprovize') then
    raise exception 'GetSaz_CisSazby: neznámý sloupec sazby "%"', p_sloupec;
  end if;
  select s.sazBod, s.sazBodProvize, s.sazBodDoprava into r
    from CisSazby s
   where s.kod_poj = p_kodpoj
     and s.datz::date <= p_datum::date and p_datum::date <= s.datu::date
     and ((coalesce(s.kod_icl, '') = icl and coalesce(s.kod_odb, '') = odb)
       or (coalesce(s.kod_icl, '') = icl and coalesce(s.kod_odb, '') = '')
       or (coalesce(s.kod_icl, '') = '' and coalesce(s.kod_odb, '') = odb)
       or (coalesce(s.kod_icl, '') = '' and coalesce(s.kod_odb, '') = ''))
   order by case
              when coalesce(s.kod_icl, '') = icl and coalesce(s.kod_odb, '') = odb then 1
              when coalesce(s.kod_icl, '') = icl and coalesce(s.kod_odb, '') = '' then 2
              when coalesce(s.kod_icl, '') = '' and coalesce(s.kod_odb, '') = odb then 3
              else 4
            end, s.id
   limit 1;
  if not found then
    return 0;
  end if;
  if sloupec = 'sazbodprovize' then
    return coalesce(r.sazBodProvize, 0);
  end if;
  if p_typdok in ('34', '36') then
    return coalesce(r.sazBodDoprava, 0);
  end if;
  return coalesce(r.sazBod, 0);
end
$$;

-- The general insurer's positive-list rating of a drug on a day: 1 on the list, 2 to 4 the categories
-- A to C of a group of two or three, 0 otherwise and without a row.
create function GetHodnoceniPL_VZP(p_kod varchar, p_datum timestamp) returns smallint
  language sql stable
  as $$
    select coalesce((
      select cast(case
                    when a.pl = 1 and a.kat = 'A' then 1
                    when a.kat_pocet in (2, 3) and a.kat = 'A' then 2
                    when a.kat_pocet in (2, 3) and a.kat = 'B' then 3
                    when a.kat_pocet in (2, 3) and a.kat = 'C' then 4
                    else 0
                  end as smallint)
        from CisVZP_AMBULEKY a
       where a.kod = p_kod and a.datz::date <= p_datum::date and p_datum::date <= a.datu::date
       order by a.datz, a.id
       limit 1), cast(0 as smallint))
  $$;

-- The practice's positive-list rating: 1 on the list, 0 in an ATC group the list governs but not on
-- it, -1 otherwise.
create function GetHodnoceniPL_CisSUKL(p_kod varchar, p_datum timestamp) returns smallint
  language sql stable
  as $$
    select cast(case
      when exists (select 1 from PozitivniListy p
                    where p.kod = p_kod and p.datz::date <= p_datum::date and p_datum::date <= p.datu::date)
        then 1
      when exists (select 1 from V_SuklLP l
                    where l.kod = p_kod and l.datz::date <= p_datum::date and p_datum::date <= l.datu::date
                      and l.atc in (select p.atc from PozitivniListy p
                                     where p.pozitivniList = 1
                                       and p.datz::date <= p_datum::date and p_datum::date <= p.datu::date))
        then 0
      else -1
    end as smallint)
  $$;

-- The marks of the non-reimbursed drug list, which colour its rows as the practice's rating does.
create function JePozitivniLek(p_kod varchar, p_datum timestamp) returns smallint
  language sql stable
  as $$ select cast(case when GetHodnoceniPL_CisSUKL(p_kod, p_datum) = 1 then 1 else 0 end as smallint) $$;

create function JeNegativniLek(p_kod varchar, p_datum timestamp) returns smallint
  language sql stable
  as $$ select cast(case when GetHodnoceniPL_CisSUKL(p_kod, p_datum) = 0 then 1 else 0 end as smallint) $$;

-- One row per treatment for the treatment statistics: procedure lines of documents with an insured
-- number, the lines of collective and transport documents without a patient that name an insured person
-- of their own, and drug lines. Validity is left to the reader.
create view V_PojOsetreni as
  select d.rok, d.mesic, d.typdok as typDok, d.druhPojisteni, d.kodpoj, d.pracoviste, d.ordinace, d.stred,
         d.psymbol, d.icp, d.odb, d.pacId, d.cispojist as cisPojist, d.neplatny as dokNeplatny,
         v.datVyk as dat, v.neplatny as radNeplatny
    from PojVykony v
    join PojDoklady d on d.rok = v.rok and d.dokl = v.dokl
   where btrim(coalesce(d.cispojist, '')) <> ''
  union all
  select d.rok, d.mesic, d.typdok, d.druhPojisteni, d.kodpoj, d.pracoviste, d.ordinace, d.stred,
         d.psymbol, d.icp, d.odb, d.pacId, l.cisPojist, d.neplatny, v.datVyk, v.neplatny
    from (select idVyk, cisPojist from PojVykony05
          union all
          select idVyk, cisPojist from PojVykony36) l
    join PojVykony v on v.id = l.idVyk
    join PojDoklady d on d.rok = v.rok and d.dokl = v.dokl
   where coalesce(d.pacId, 0) = 0
     and btrim(coalesce(l.cisPojist, '')) <> ''
     and l.cisPojist <> coalesce(d.cispojist, '')
  union all
  select d.rok, d.mesic, d.typdok, d.druhPojisteni, d.kodpoj, d.pracoviste, d.ordinace, d.stred,
         d.psymbol, d.icp, d.odb, d.pacId, d.cispojist, d.neplatny, p.datLec, p.neplatny
    from PojLeciva p
    join PojDoklady d on d.rok = p.rok and d.dokl = p.dokl;

-- The billed procedure lines of the pivot analysis with their document and patient: valid lines of valid
-- ambulatory documents (01, 01s, 06) and of valid transport documents (36); a transport document
-- without a patient names the patient on each line by the insured number, which finds the card by birth
-- number or by an insurance period.
create view V_DokRadPac as
  select d.pacId as pac_pacid, d.rok as dok_rok, d.mesic as dok_mesic, d.dokl as dok_dokl,
         d.typdok as dok_typdok, d.charDok as dok_chardok, d.pracoviste as dok_pracoviste, d.icp as dok_icp,
         d.odb as dok_odb, d.stred as dok_stred, d.ordinace as dok_ordinace, d.psymbol as dok_psymbol,
         d.kodpoj as dok_kodpoj, d.cispojist as pac_cispojist, d.druhPojisteni as dok_druhPojisteni,
         d.icpZad as dok_icpZad, d.odbZad as dok_odbZad, d.stredZad as dok_stredZad, d.datZad as dok_datZad,
         d.davka as dok_davka, d.maxDat as dok_datum,
         v.datVyk as rad_dat, v.kod as rad_kod, v.kva as rad_kva, v.zub as rad_zub, v.pocet as rad_mno,
         v.body as rad_body, v.pma as rad_pma,
         k.rodCis as pac_rodCis, k.kodPoj as pac_kodPoj, k.prijmeni as pac_prijmeni, k.jmeno as pac_jmeno,
         k.titul as pac_titul, k.titulZa as pac_titulZa, k.datNar as pac_datNar, k.pohlavi as pac_pohlavi,
         k.tUlice as pac_tUlice, k.tObec as pac_tObec, k.tPSC as pac_tPSC
    from PojVykony v
    join PojDoklady d on d.rok = v.rok and d.dokl = v.dokl
    left join Kartoteka k on k.id = d.pacId
   where coalesce(d.neplatny, 0) = 0 and coalesce(v.neplatny, 0) = 0
     and (d.typdok in ('01', '01s', '06') or (d.typdok = '36' and coalesce(d.pacId, 0) <> 0))
  union all
  select k.id, d.rok, d.mesic, d.dokl, d.typdok, d.charDok, d.pracoviste, d.icp, d.odb, d.stred,
         d.ordinace, d.psymbol, d.kodpoj, l.cisPojist, d.druhPojisteni, d.icpZad, d.odbZad, d.stredZad,
         d.datZad, d.davka, d.maxDat,
         v.datVyk, v.kod, v.kva, v.zub, v.pocet, v.body, v.pma,
         k.rodCis, k.kodPoj, k.prijmeni, k.jmeno, k.titul, k.titulZa, k.datNar, k.pohlavi,
         k.tUlice, k.tObec, k.tPSC
    from PojVykony36 l
    join PojVykony v on v.id = l.idVyk
    join PojDoklady d on d.rok = v.rok and d.dokl = v.dokl
    left join lateral (
      select kar.id, kar.rodCis, kar.kodPoj, kar.prijmeni, kar.jmeno, kar.titul, kar.titulZa, kar.datNar,
             kar.pohlavi, kar.tUlice, kar.tObec, kar.tPSC
        from Kartoteka kar
       where kar.rodCis = btrim(l.cisPojist)
          or exists (select 1 from KartotekaPojisteni p
                      where p.pacId = kar.id and p.cisPojist = btrim(l.cisPojist)
                        and p.datz::date <= v.datVyk::date and v.datVyk::date <= p.datu::date)
       order by (kar.rodCis = btrim(l.cisPojist)) desc, kar.id
       limit 1) k on true
   where coalesce(d.neplatny, 0) = 0 and coalesce(v.neplatny, 0) = 0
     and d.typdok = '36' and coalesce(d.pacId, 0) = 0
     and btrim(coalesce(l.cisPojist, '')) <> '';

-- Every line of every insurer document with its header, valid and invalid alike: procedure lines with
-- the name of the procedure (of the transport code on transport documents), and drug, material, device
-- and aid lines with the name from the codebook of their kind.
create view V_PojDokladyRadky as
  select d.pacId as dok_pacId, d.pracoviste as dok_pracoviste, d.ordinace as dok_ordinace, d.rok as dok_rok,
         d.mesic as dok_mesic, d.dokl as dok_dokl, d.ldoklpo as dok_ldoklpo, d.typdok as dok_typdok,
         d.charDok as dok_chardok, d.icp as dok_icp, d.odb as dok_odb, d.stred as dok_stred,
         d.psymbol as dok_psymbol, d.kodpoj as dok_kodpoj, d.cispojist as dok_cispojist,
         d.kodPojisteni as dok_kodPojisteni, d.icpZad as dok_icpZad, d.odbZad as dok_odbZad,
         d.stredZad as dok_stredZad, d.datZad as dok_datZad, d.minDat as dok_minDat, d.maxDat as dok_maxDat,
         d.davka as dok_davka, d.neplatny as dok_neplatny, d.druhPojisteni as dok_druhPojisteni,
         v.datVyk as rad_datRad, cast(null as varchar(1)) as rad_typKod, cast(v.kod as varchar(7)) as rad_kod,
         (select z.naz from V_CisVZP_Zdroje z
           where z.typKod = case when d.typdok in ('34', '36') then 'DOP' else 'VYK' end
             and z.kod = v.kod and z.datz <= v.datVyk::date and v.datVyk::date <= z.datu
           order by z.datz desc
           limit 1) as rad_naz,
         v.kva as rad_kva, v.zub as rad_zub, cast(v.pocet as double precision) as rad_mno, v.odb as rad_odb,
         v.body as rad_body, v.bodyCiste as rad_bodyCiste, v.pma as rad_pma,
         cast(null as numeric(19,4)) as rad_zum, v.neplatny as rad_neplatny
    from PojVykony v
    join PojDoklady d on d.rok = v.rok and d.dokl = v.dokl
  union all
  select d.pacId, d.pracoviste, d.ordinace, d.rok, d.mesic, d.dokl, d.ldoklpo, d.typdok, d.charDok, d.icp,
         d.odb, d.stred, d.psymbol, d.kodpoj, d.cispojist, d.kodPojisteni, d.icpZad, d.odbZad, d.stredZad,
         d.datZad, d.minDat, d.maxDat, d.davka, d.neplatny, d.druhPojisteni,
         l.datLec, l.typKod, l.kod,
         (select z.naz from V_CisVZP_Zdroje z
           where z.typKod = case l.typKod when '1' then 'HVL' when '2' then 'IVL' when '3' then 'PZT'
                                          when '4' then 'STO' end
             and z.kod = l.kod and z.datz <= l.datLec::date and l.datLec::date <= z.datu
           order by z.datz desc
           limit 1),
         l.kva, l.zub, l.mno, cast('' as varchar(3)), cast(null as double precision),
         cast(null as double precision), cast(null as numeric(19,4)), l.cena, l.neplatny
    from PojLeciva l
    join PojDoklady d on d.rok = l.rok and d.dokl = l.dokl;

-- The contracted codes with their order in the list and the name of the code in the insurer's codebook
-- version valid on the first day of the contract row, else on its last day.
create view V_CisSmluvniKody as
  select k.id, k.datz, k.datu, k.kodPoj, k.icp, k.odb, k.stred, k.psymbol, k.typkod, k.kod,
         case k.typkod when 'VYK' then 0 when 'HVL' then 1 when 'IVL' then 2 when 'PZT' then 3
                       when 'STO' then 4 when 'DOP' then 5 end as typKodTri,
         n.naz
    from CisSmluvniKody k
    left join lateral (
      select z.naz
        from V_CisVZP_Zdroje z
       where z.typKod = k.typkod and z.kod = k.kod
         and ((z.datz <= k.datz and k.datz <= z.datu) or (z.datz <= k.datu and k.datu <= z.datu))
       order by (z.datz <= k.datz and k.datz <= z.datu) desc, z.datz desc
       limit 1) n on true
   where k.typkod in ('VYK', 'HVL', 'IVL', 'PZT', 'STO', 'DOP');
