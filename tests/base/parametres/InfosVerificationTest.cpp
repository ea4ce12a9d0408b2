// The verification information in the parameter block: its bytes between
// two canaries, the files before 7.0.7 that carry none, and the damaged
// blocks that refuse the file.

#include <gtest/gtest.h>

#include "ParametresEssai.h"
#include "base/parametres/ParametresVerification.h"
#include "foundation/services/ExceptionsNet.h"

namespace vt {
namespace {

using essai::BaseParametres;

using essai::Mot;

TEST(InfosVerification, BlocEntreDeuxCanaris) {
  BaseParametres t;
  auto* p = Nouveau<TParametresVerification>(t.b.base);
  t.b.base->DictionnaireParametres()->Ajouter(p);
  EXPECT_EQ(ParametresVerificationDe(t.b.base), p);
  DefinirInfosVerification(t.b.base, {46000.25, 45999.5, 7, 3, 9});
  const std::string octets = BaseParametres::Ecrire(p);
  const double d1 = 46000.25, d2 = 45999.5;
  // No name: the canary opens the block.
  EXPECT_EQ(octets, Mot(ValeurCanary) + std::string(reinterpret_cast<const char*>(&d1), 8) +
                        std::string(reinterpret_cast<const char*>(&d2), 8) + std::string("\x07\x00\x03\x00", 4) +
                        Mot(ValeurCanary));

  TParametresVerification relu(t.b.base);
  BaseParametres::Lire(&relu, octets);
  EXPECT_EQ(relu.Infos.DerniereVerification, 46000.25);
  EXPECT_EQ(relu.Infos.DerniereReparation, 45999.5);
  EXPECT_EQ(relu.Infos.CompteurCours, 7);
  EXPECT_EQ(relu.Infos.CompteurRessources, 3);
  EXPECT_EQ(relu.Infos.CompteurAutres, 0);  // never stored

  // A file before 7.0.7 carries no block: nothing is read, the defaults stand.
  t.Version(7, 0, 6);
  TBinaryFormatter f;
  f.Flux()->Write(octets.data(), int32_t(octets.size()));
  f.Flux()->SetPosition(0);
  relu.LireNom(&f);
  EXPECT_EQ(f.Flux()->Position(), 0);
  EXPECT_EQ(relu.Infos.DerniereVerification, 0);
  EXPECT_EQ(relu.Infos.CompteurCours, 0);
}

TEST(InfosVerification, BlocAbimeRefuseLeFichier) {
  BaseParametres t;
  std::string octets;
  {
    TParametresVerification p(t.b.base);
    p.Infos = {1, 2, 3, 4, 0};
    octets = BaseParametres::Ecrire(&p);
  }
  std::string decale = octets;
  decale[0] = 'X';
  std::string fermeture = octets;
  fermeture[octets.size() - 1] = 'X';
  struct Cas {
    const char* nom;
    std::string octets;
  };
  for (const Cas& c : {Cas{"coupé", octets.substr(0, 20)}, Cas{"vide", ""}, Cas{"canari d'ouverture", decale},
                       Cas{"canari de fermeture", fermeture}}) {
    TParametresVerification p(t.b.base);
    p.Infos = {9, 9, 9, 9, 0};
    EXPECT_THROW(BaseParametres::Lire(&p, c.octets), EExceptionLectureFichier) << c.nom;
    // What was kept is not half overwritten.
    EXPECT_EQ(p.Infos.DerniereVerification, 9) << c.nom;
  }
}

}  // namespace
}  // namespace vt
