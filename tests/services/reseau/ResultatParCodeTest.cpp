/*
 * Checks results identified by a module and a code: the message each pair gives, when a result
 * counts as an error, what raising it throws, how it is traced and whether it survives
 * serialisation. Results are held through IResultat, and the tests go back to the concrete object
 * with ObjetInterface and a cast, which stays valid only while the interface pointer holds it.
 */
#include "services/reseau/ResultatParCode.h"

#include <gtest/gtest.h>

#include "database/model/Possede.h"
#include "database/transactions/Publisher.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

IPtr<IResultat> Code(uint32_t module, uint32_t code, uint32_t numero = 0) {
  return AdopterResultat(Nouveau<TResultatParCode>(module, code, numero));
}

TEST(ResultatParCode, MessagesDesCodes) {
  struct Cas {
    uint32_t module, code;
    const char* message;
  };
  // The message depends on the pair, not on the code alone: 141 has a text in module 154 but none
  // in module 5, and 28 has one in module 5 but none in module 0. An unknown pair gives an empty
  // string rather than a failure.
  const Cas cas[] = {
      {5, 28, "Matière inexistante"},           {154, 141, "Site de départ inexistant"},
      {5, 141, ""},                             {5, 3, "Element inexistant"},
      {2, 140, "Erreur lors de la reconstruction de l'ordre (déserialisation nom de la table)"},
      {5, 10, ""},                              {5, 139, "Responsables 1 et 2 identiques"},
      {0, 28, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(Code(c.module, c.code)->Message(), c.message) << c.module << "/" << c.code;

  // Module 1 takes the message of the result attached to it.
  IPtr<IResultat> attache = Code(1, 28);
  dynamic_cast<TResultatParCode*>(ObjetInterface(attache.get()))->ResultatAttache = NouvelleErreur("détail");
  EXPECT_EQ(attache->Message(), "détail");
}

TEST(ResultatParCode, ErreurConteneurEtLevee) {
  IPtr<IResultat> succes = Code(0, 0);
  auto* objet = dynamic_cast<TResultatParCode*>(ObjetInterface(succes.get()));
  EXPECT_FALSE(succes->EstErreur());
  EXPECT_NO_THROW(objet->Lever());
  EXPECT_FALSE(objet->EstConteneur());

  IPtr<IResultat> conteneur = Code(0, 0, 0xFFFFFFFFu);
  // The added result is held by a temporary that ends with this statement, so the container must
  // keep its own reference.
  conteneur->AjouterResultat(Code(5, 9).get());
  auto* c = dynamic_cast<TResultatParCode*>(ObjetInterface(conteneur.get()));
  EXPECT_TRUE(c->EstConteneur());
  EXPECT_TRUE(conteneur->EstErreur());
  try {
    c->Lever();
    ADD_FAILURE();
  } catch (TExceptionResultatParCode& e) {
    IPtr<IExceptionResultatParCode> porteuse;
    ASSERT_TRUE(Supports(static_cast<IExceptionResultat*>(&e), porteuse));
    // Compares addresses: the exception carries the very result that was raised, not a copy.
    EXPECT_EQ(porteuse->ResultatParCode(), c);
  }
}

TEST(ResultatParCode, TraceSansMotifTireDuMessage) {
  std::vector<std::string> lignes;
  TSortieDebogueur ancienne = InstallerSortieDebogueur([&](const std::string& l) { lignes.push_back(l); });
  IPtr<IResultat> r = Code(5, 9, 7);
  r->AjouterResultat(Code(1, 0).get());
  auto* attache = dynamic_cast<TResultatParCode*>(ObjetInterface(r->Resultats()[0].get()));
  // The percent sign must come out unchanged, which would fail if the message were used as a
  // format string.
  attache->ResultatAttache = NouvelleErreur("100 % refusé");
  const std::string trace = dynamic_cast<TResultatParCode*>(ObjetInterface(r.get()))->TexteTrace(0, true);
  // Restored before the checks because the installed function refers to the local vector and must
  // not outlive it.
  InstallerSortieDebogueur(ancienne);
  EXPECT_EQ(trace,
            "!!Erreur resultat par code  Module = 5 Code = 9 Num(du traiter)= 7 Suppression impossible\r\n"
            "-- Module = 1 Code = 0 Num(du traiter)= 0 100 % refusé");
  EXPECT_EQ(lignes.size(), 2u);
}

TEST(ResultatParCode, TraverseUnFormateur) {
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  IPtr<IResultat> r = Code(154, 142, 3);
  f->EcrireObjet(r.get(), ClasseFormat<TFSComplet>());
  f->Flux()->SetPosition(0);
  TObject* lu = f->LireObjet(ClasseFormat<TFSComplet>());
  auto* code = dynamic_cast<TResultatParCode*>(lu);
  ASSERT_TRUE(code);
  // The object read back belongs to the caller, and adopting it ensures its release at the end of
  // the test.
  IPtr<IResultat> garde = AdopterResultat(code);
  EXPECT_EQ(code->Numero(), 3u);
  EXPECT_EQ(code->Message(), "Site d'arrivée inexistant");
}

}  // namespace
}  // namespace vt
