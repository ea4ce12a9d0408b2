/*
 * Checks the text that the tracers produce and where it ends up. A tracer returns each formatted
 * line and also writes it to its stream, in memory or in a file, so the tests compare the returned
 * text with the stored one. The simple trace adds a level that filters messages, and the last test
 * covers the zero-filling memory helpers.
 */
#include "foundation/services/Trace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "DossierEssai.h"
#include "foundation/services/Memoire.h"
#include "foundation/services/TraceSimple.h"

namespace vt {
namespace {

std::string Contenu(const std::string& fichier) {
  // Binary mode keeps the \r\n endings as written, since the tests compare them byte for byte.
  std::ifstream f(fichier, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(Traceur, NumberedIndentedLines) {
  TCustomTraceur t;
  t.Numeroter = true;
  EXPECT_EQ(t.Ligne("a"), "[     1 ] a\r\n");
  EXPECT_EQ(t.Ligne(""), "");  // nothing, not counted
  EXPECT_EQ(t.Ligne("b"), "[     2 ] b\r\n");
  t.Numeroter = false;
  t.SetNiveau(2);
  EXPECT_EQ(t.Ligne("a\r\nb"), "    a\r\n    b\r\n");
  t.SetNiveau(-1);
  EXPECT_EQ(t.Niveau(), 0);
  EXPECT_EQ(t.Propriete("Taille", "3"), "Taille = 3\r\n");
  t.Horodater = true;
  const std::string horodatee = t.Ligne("x");
  ASSERT_EQ(horodatee.size(), std::strlen("dd/mm/yy hh:nn:ss | x\r\n"));
  // The date and time take 17 characters, so the separator starts at index 17.
  EXPECT_EQ(horodatee.substr(17), " | x\r\n");
  EXPECT_EQ(static_cast<TMemoryStream&>(t.Flux()).Octets(),
            "[     1 ] a\r\n[     2 ] b\r\n    a\r\n    b\r\nTaille = 3\r\n" + horodatee);
  t.Actif = false;
  EXPECT_EQ(t.Ligne("y"), "");
  // Counted calls are a, b, the two-line text (once), the property and x, which makes 5. The empty
  // text and the line sent while inactive are not counted.
  EXPECT_EQ(t.Compteur, 5);
}

TEST(Traceur, BlocksOfTheTextTracer) {
  TTraceurTexte t;
  std::string lignes;
  t.OnLigne = [&](TCustomTraceur&, const std::string& ligne) { lignes += ligne; };
  TCustomTracable objet;
  std::string texte = objet.Tracer(0, &t);
  // The title is written at the current level and the body one level deeper, four spaces in; the
  // level is back to 0 afterwards.
  texte += TracerBloc(t, "b", "Bloc", [](TCustomTraceur& tr) { return tr.Ligne("dedans"); });
  EXPECT_EQ(texte, "TCustomTracable\r\nBloc\r\n    dedans\r\n");
  EXPECT_EQ(lignes, texte);
  EXPECT_EQ(t.Niveau(), 0);
  objet.SetTraceActive(false);
  EXPECT_EQ(objet.Tracer(0, &t), "");
}

TEST(Traceur, AFileTraceReplacesAnOlderOne) {
  essai::DossierEssai dossier;
  const std::string fichier = dossier / "essai.trace";
  essai::DossierEssai::Ecrire(fichier, "une très longue trace d'une séance précédente\r\n");
  {
    // The inner scope destroys the tracer, and so closes its file, before the content is read.
    TCustomTraceur t(fichier);
    t.Ligne("court");
  }
  EXPECT_EQ(Contenu(fichier), "court\r\n");
  TCustomTraceur introuvable(dossier / "absent/dossier/x.trace");  // falls back to memory
  EXPECT_EQ(introuvable.Ligne("x"), "x\r\n");
}

TEST(TraceSimple, LevelsAndMessages) {
  essai::DossierEssai dossier;
  const std::string fichier = dossier / "sous/dossier/reseau.traces";
  {
    TTraceSimple trace("Reseau", fichier, false, 0, true);
    trace.Tracer("jamais", true, 1);  // level 0
    trace.Activer(2);
    // Repeating the same level writes no second message, and neither does a second Desactiver. A
    // message passes if its flag is true and its level does not exceed the current one: at level
    // 2, 2 is written and 3 is not.
    trace.Activer(2);
    trace.Tracer("niveau 2", true, 2);
    trace.Tracer("niveau 3", true, 3);
    trace.Tracer("sans drapeau", false, 1);
    trace.Desactiver();
    trace.Desactiver();
    EXPECT_EQ(trace.Niveau(), 0);
    trace.Activer(1);
    trace.Tracer("niveau 1", true, 1);
  }  // destruction says it goes
  EXPECT_EQ(Contenu(fichier),
            "Trace activée (2).\r\nniveau 2\r\nTrace désactivée.\r\nTrace activée (1).\r\nniveau 1\r\n"
            "Trace désactivée.\r\n");
}

TEST(Memoire, ZeroFilledBlocks) {
  EXPECT_EQ(AllouerMemoireZero(0), nullptr);
  void* bloc = AllouerMemoireZero(4);
  std::memset(bloc, 0xAB, 4);
  // Growing from 4 to 8 keeps the first four bytes and zeroes the added ones. Resizing to 0 frees
  // the block and sets the caller's pointer to null.
  RedimensionnerMemoireZero(bloc, 4, 8);
  const uint8_t attendu[8] = {0xAB, 0xAB, 0xAB, 0xAB, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bloc, attendu, 8), 0);
  RedimensionnerMemoireZero(bloc, 8, 2);
  EXPECT_EQ(std::memcmp(bloc, attendu, 2), 0);
  RedimensionnerMemoireZero(bloc, 2, 0);
  EXPECT_EQ(bloc, nullptr);
  bloc = AllouerMemoireZero(3);
  LibererMemoire(bloc);
  EXPECT_EQ(bloc, nullptr);
}

}  // namespace
}  // namespace vt
