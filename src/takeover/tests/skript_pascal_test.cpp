// The interpreter of the mapping scripts: the subset the scripts are written in, its errors, and what it refuses.
#include "takeover/skript_pascal.h"

#include <gtest/gtest.h>

namespace hx::prevzeti {
namespace {

// The four calls share one interpreter, so their effects are read two ways: as the function's
// value and from the globals through Promenna. The script assigns its value both by the function's
// own name and by Result. Both must reach the same slot, because the False set at the top is the
// answer whenever nothing assigns Result later.
TEST(SkriptPascal, MapovaniOckovaniSGlobalnimiPromennymi) {
  SkriptPascal s;
  ASSERT_TRUE(s.Kompiluj(QStringLiteral(R"(
    { the installation's own mapping }
    var ockoDefId, ockoTermId: string;
        pocet: integer;
    const Tetanus = 'TET';
    function Normalizuj(t: string): string;
    begin
      Result := UpperCase(Trim(t));
    end;
    function PriradOckovani(Serum, Pozn, Sarze: string): Boolean;
    var i: integer;
    begin
      PriradOckovani := False;
      ockoDefId := '';
      ockoTermId := '';
      Inc(pocet);
      if Pos(Tetanus, Normalizuj(Serum)) = 1 then
      begin
        ockoDefId := '{11111111-1111-1111-1111-111111111111}';
        case StrToIntDef(Copy(Pozn, 1, 1), 0) of
          1, 2: ockoTermId := '{22222222-2222-2222-2222-222222222222}';
        else
          ockoTermId := '';
        end;
        Result := ockoTermId <> '';
      end
      else if (Length(Sarze) > 3) and not (Sarze = 'XXXX') then
      begin
        for i := 1 to Length(Sarze) do
          if Copy(Sarze, i, 1) = '-' then Exit;
        Result := True;
      end;
    end;
    begin
      pocet := 0;
    end.
  )"))) << s.ChybaKompilace().toStdString();
  // Normalizuj turns " tetanus " into "TETANUS", so Pos gives 1. The note starts with "2", which
  // falls under the labels 1, 2 and fills ockoTermId, making the final comparison True.
  EXPECT_EQ(TextHodnoty(s.Volej(QStringLiteral("PriradOckovani"), {QStringLiteral(" tetanus "), QStringLiteral("2. dávka"), QString()})),
            QStringLiteral("True"));
  EXPECT_EQ(s.Promenna(QStringLiteral("ockoDefId")), QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
  EXPECT_EQ(s.Promenna(QStringLiteral("ockoTermId")), QStringLiteral("{22222222-2222-2222-2222-222222222222}"));
  // "3" matches no label, so the else branch empties ockoTermId and the comparison yields False.
  EXPECT_EQ(TextHodnoty(s.Volej(QStringLiteral("PriradOckovani"), {QStringLiteral("tetanus"), QStringLiteral("3"), QString()})),
            QStringLiteral("False"));
  // The loop meets '-' at i = 3 and Exit leaves the whole function, not just the loop, with the
  // False from its top.
  EXPECT_EQ(TextHodnoty(s.Volej(QStringLiteral("PriradOckovani"), {QStringLiteral("x"), QString(), QStringLiteral("AB-CD")})),
            QStringLiteral("False"));
  // Four characters pass the length test and none is a dash, so the loop runs out and Result
  // becomes True.
  EXPECT_EQ(TextHodnoty(s.Volej(QStringLiteral("PriradOckovani"), {QStringLiteral("x"), QString(), QStringLiteral("ABCD")})),
            QStringLiteral("True"));
  // Volej must not run the closing block again: it sets pocet to 0, and the count here would be 1.
  EXPECT_EQ(s.Promenna(QStringLiteral("pocet")), QStringLiteral("4")) << "globals keep their values between calls";
}

// The counter grows before the mod test, so continue cannot stall the loop. The call spells the
// name "soucet" while the script declares Soucet, so the lookup has to ignore case.
TEST(SkriptPascal, CyklyAAritmetika) {
  SkriptPascal s;
  ASSERT_TRUE(s.Kompiluj(QStringLiteral(R"(
    function Soucet(n: integer): integer;
    var i, s: integer;
    begin
      s := 0; i := 0;
      while i < n do begin i := i + 1; if i mod 2 = 0 then continue; s := s + i; end;
      repeat s := s * 2 until s > 100;
      Result := s div 3;
    end;
    function Text(n: integer): string;
    begin
      Result := 'n=' + IntToStr(n) + #13#10 + 'it''s';
    end;
    begin end.)"))) << s.ChybaKompilace().toStdString();
  // 1 + 3 + 5 = 9, doubled to 144, 144 div 3.
  EXPECT_EQ(TextHodnoty(s.Volej(QStringLiteral("soucet"), {QStringLiteral("6")})), QStringLiteral("48"))
      << "text arguments of integer parameters";
  // A doubled apostrophe stands for one, and #13#10 is a string of two characters by code.
  EXPECT_EQ(TextHodnoty(s.Volej(QStringLiteral("Text"), {QStringLiteral("5")})), QStringLiteral("n=5\r\nit's"));
}

// Each script must fail in Kompiluj, although the offending statement sits in a function nobody
// calls. An unknown name is therefore an error of compilation and not of the run.
TEST(SkriptPascal, OdmitnuteSkripty) {
  const struct {
    const char *skript;
    const char *chyba;
  } pripady[] = {
      {"function F(a: string): Boolean; begin DeleteFile(a); end; begin end.", "neznámá funkce nebo procedura „deletefile“"},
      {"function F(a: string): Boolean; begin Result := ShellExecute(a) end; begin end.", "neznámá funkce"},
      {"function F: Boolean; begin x := 1; end;", "neznámá proměnná „x“"},
      {"function F: Boolean; begin Result := True", "očekáváno „end“"},
      {"var a: TFileStream;", "neznámý typ „tfilestream“"},
      {"function F: Boolean; begin Result := 'neukončený; end;", "neukončený řetězec"},
      {"function F: Boolean; begin break; end;", "„break“ mimo cyklus"},
      {"function F: Boolean; begin Result := Copy('a', 1); end;", "funkce „copy“ má 3 argumenty"},
  };
  for (const auto &p : pripady) {
    // A new interpreter for each script keeps an earlier message from satisfying the check.
    SkriptPascal s;
    EXPECT_FALSE(s.Kompiluj(QString::fromUtf8(p.skript))) << p.skript;
    // Messages quote identifiers in lower case, so DeleteFile is looked for as "deletefile".
    EXPECT_TRUE(s.ChybaKompilace().contains(QString::fromUtf8(p.chyba))) << p.skript << " → " << s.ChybaKompilace().toStdString();
    EXPECT_TRUE(s.ChybaKompilace().startsWith(QStringLiteral("Řádek 1"))) << s.ChybaKompilace().toStdString();
  }
}

TEST(SkriptPascal, ChybyZaBehu) {
  SkriptPascal s;
  // Functions alone compile; the closing main block may be left out.
  ASSERT_TRUE(s.Kompiluj(QStringLiteral("function Nekonecna: Boolean; begin while True do ; end;\n"
                                        "function Deleni(a: string): integer; begin Result := 1 div StrToInt(a); end;\n"
                                        "function Hloubka(a: string): Boolean; begin Result := Hloubka(a); end;")));
  // The loop has no way out of its own. The interpreter has to end it with an exception, or this
  // test would never finish.
  EXPECT_THROW(s.Volej(QStringLiteral("Nekonecna"), {}), ChybaSkriptu);
  EXPECT_THROW(s.Volej(QStringLiteral("Deleni"), {QStringLiteral("0")}), ChybaSkriptu);
  EXPECT_THROW(s.Volej(QStringLiteral("Deleni"), {QStringLiteral("x")}), ChybaSkriptu);
  // Unbounded recursion must also surface as ChybaSkriptu, before it can exhaust the native stack.
  EXPECT_THROW(s.Volej(QStringLiteral("Hloubka"), {QStringLiteral("x")}), ChybaSkriptu);
  // The same object still gives 1 div 1 = 1 after four failed calls, so an error leaves it usable.
  EXPECT_EQ(TextHodnoty(s.Volej(QStringLiteral("Deleni"), {QStringLiteral("1")})), QStringLiteral("1"));
}

} // namespace
} // namespace hx::prevzeti
