/*
 * Checks parameters, named holders of one typed value. The tests cover who frees an object value,
 * what Assign copies, a round trip through the binary formatter, and the trace switch. TSentinelle
 * counts its own destructions in a global counter, which makes ownership visible. The last test
 * checks the links between a value type and its parameter classes, where the class completed first
 * keeps the link.
 */
#include "foundation/values/Parametres.h"

#include <gtest/gtest.h>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

// Shared by the ownership tests, so each of them sets it back to 0 before creating sentinels.
int detruitsParametres = 0;
class TSentinelle : public TObject {
  VT_CLASSE(TSentinelle, TObject)
 public:
  ~TSentinelle() override { ++detruitsParametres; }
};

TEST(Parametres, OwnershipOfObjectValues) {
  detruitsParametres = 0;
  auto* p = TParametreObject::CreateNomme("P", false);
  auto* a = Nouveau<TSentinelle>();
  auto* b = Nouveau<TSentinelle>();
  p->SetValeur(a);
  p->SetValeur(b);  // not owned: a survives
  EXPECT_EQ(detruitsParametres, 0);
  // Ownership can be switched on while a value is already held, and from here on it covers b.
  p->LibererValeur = true;
  // The parameter let go of a without freeing it, so a is still alive and can be stored again.
  // Replacing b destroys it, which brings the count to 1.
  p->SetValeur(a);  // owned: b goes first
  EXPECT_EQ(detruitsParametres, 1);
  Detruire(p);  // and the current one with the parameter
  EXPECT_EQ(detruitsParametres, 2);
}

TEST(Parametres, AssignSharesObjectsWithoutASecondOwner) {
  detruitsParametres = 0;
  auto* source = TParametreObject::CreateNomme("S", false);
  source->LibererValeur = true;
  source->SetValeur(Nouveau<TSentinelle>());
  auto* copie = TParametreObject::CreateNomme("", false);
  // A value unlike the source's, to show that Assign leaves Etiquette alone while it copies the
  // name and the value.
  copie->Etiquette = 3;
  copie->Assign(source);
  EXPECT_EQ(copie->Nom, "S");
  EXPECT_EQ(copie->Etiquette, 3);
  EXPECT_EQ(copie->GetValeur(), source->GetValeur());
  EXPECT_FALSE(copie->LibererValeur);
  // The copy does not own the shared object, so the single destruction counted below comes from
  // the source. If both owned it, it would be freed twice.
  Detruire(copie);
  Detruire(source);
  EXPECT_EQ(detruitsParametres, 1);

  auto* entier = TParametreInteger::CreateNomme("I", false);
  auto* texte = TParametreString::CreateNomme("T", false);
  // The value types differ, so Assign throws, and the check below shows that the name was not
  // changed before the failure.
  EXPECT_THROW(entier->Assign(texte), EInvalidCast);
  EXPECT_EQ(entier->Nom, "I");
  Detruire(entier);
  Detruire(texte);
}

TEST(Parametres, CreateValeurIsAnUnnamedTemporary) {
  auto* p = TParametreString::CreateValeur("x");
  EXPECT_EQ(p->Nom, "");
  EXPECT_TRUE(p->Collecte());
  EXPECT_EQ(p->GetValeur(), "x");
  Detruire(p);
}

TEST(Parametres, WrittenAndReadBack) {
  auto* p = TParametreInteger::CreateNomme("X", false);
  p->Etiquette = 7;
  p->SetValeur(5);
  // An integer has nothing to free. The flag is set so that reading it back as true proves that it
  // was stored.
  p->LibererValeur = true;
  auto* f = Nouveau<TBinaryFormatter>();
  f->EcrireObjet(p->Identite(), ClasseFormat<TFSComplet>());
  // The original is gone before reading starts, so the new parameter gets its contents from the
  // stream alone.
  Detruire(p);
  f->Flux()->SetPosition(0);
  TObject* lu = f->LireObjet(ClasseFormat<TFSComplet>());
  auto* relu = dynamic_cast<TParametreInteger*>(lu);
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Nom, "X");
  EXPECT_EQ(relu->Etiquette, 7);
  EXPECT_EQ(relu->GetValeur(), 5);
  EXPECT_TRUE(relu->LibererValeur);
  Detruire(relu);
  Detruire(f);
}

TEST(Parametres, TraceFollowsTheSwitch) {
  auto* p = TParametreCardinal::CreateNomme("N", false);
  p->SetValeur(4294967295u);
  TCustomTraceur t;
  // The class name stands at level 0 and the value's block is indented by two spaces beneath it.
  EXPECT_EQ(p->Tracer(0, &t), "TParametreCardinal\r\n  CARDINAL\r\n  Valeur = 4294967295\r\n");
  p->SetTraceActive(false);
  EXPECT_EQ(p->Tracer(0, &t), "");
  // With the switch off, EnTexte is empty as well, not just the explicit Tracer call.
  EXPECT_EQ(p->EnTexte(), "");
  Detruire(p);
}

// A second parameter class for the Integer type.
using TParametreIntegerBis = _PARAM_Classe<TMethodesInteger, "TParametreIntegerBis">;

TEST(Parametres, TheFirstParameterClassOfATypeStaysIt) {
  // The order of these two calls matters: the first class completed for Integer takes the link
  // from the type.
  auto premiere = TParametreInteger::ReferenceClasse().CompleterMetaInfo();
  auto seconde = TParametreIntegerBis::ReferenceClasse().CompleterMetaInfo();
  auto lien = TMethodesInteger::MetaInfo().Query<IAvecClasseParametre>();
  ASSERT_TRUE(lien);
  // The type still points to the first class after the second was completed.
  EXPECT_EQ(lien->Lien(), static_cast<IMetaInfo*>(premiere.get()));
  auto type = seconde.Query<IAvecMetaInfoTypeDonnee>();
  ASSERT_TRUE(type);
  // The second class nevertheless knows its value type, so the link from class to type is set for
  // both.
  EXPECT_EQ(type->Lien(), TMethodesInteger::MetaInfo().get());
  // The factories make named parameters.
  auto fabrique = premiere.Query<IInstanciateurParametre>();
  ASSERT_TRUE(fabrique);
  TCustomParametre* p = fabrique->Creer("Nomme", false);
  EXPECT_EQ(p->ClassName(), "TParametreInteger");
  EXPECT_EQ(p->Nom, "Nomme");
  Detruire(p);
}

}  // namespace
}  // namespace vt
