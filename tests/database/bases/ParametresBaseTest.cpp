/*
 * Checks how a parameter set reacts to changes, to reading and to a replayed command. Each test
 * builds its own BaseEssai and works on the set found in its parametres member. Setters feed the
 * open transaction, which gathers commands and a saved state; the reading test writes one set to a
 * binary formatter, rewinds it and reads it into another set. A result that tests false, as from
 * Traiter, means no error.
 */
#include "database/bases/ParametresBase.h"

#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/serialisation/FormateurBinaire.h"

namespace vt {
namespace {

using essai::BaseEssai;
using essai::TParametresEssai;

// Gives null when the entry has another class. The caller dereferences it before any change is
// made, so the entry must exist as soon as the transaction starts.
TInfosRollbackParametresBase* Infos(TNetTransaction* t) {
  return dynamic_cast<TInfosRollbackParametresBase*>(t->InfosParNom("INFOSTRANSPARAMBASE"));
}

TEST(ParametresBase, SeulUnChangementEstGardeEtJournalise) {
  BaseEssai b;
  TNetTransaction* t = b.base->DebuterTransaction();
  b.parametres->DefinirDuree(60);  // its current value
  EXPECT_EQ(t->NombreCommandes(), 0);
  EXPECT_EQ(Infos(t)->NombreEtats(), 0);

  // Two different parameters change here, so a single saved state has to bring both back on
  // Annuler.
  b.parametres->DefinirDuree(90);
  b.parametres->DefinirTitre("Planning");
  EXPECT_EQ(t->NombreCommandes(), 2);
  EXPECT_EQ(Infos(t)->NombreEtats(), 1);  // the state before the first change, once
  t->Annuler();
  EXPECT_EQ(b.parametres->Duree, 60);
  EXPECT_EQ(b.parametres->Titre, "Emploi du temps");
}

TEST(ParametresBase, SansJournalLaSessionEstMarquee) {
  BaseEssai b;
  b.base->DefinirModeClientServeur(false);
  TNetTransaction* t = b.base->DebuterTransaction();
  b.parametres->DefinirDuree(90);
  EXPECT_EQ(t->NombreCommandes(), 0);  // no command built
  EXPECT_FALSE(b.base->EstModifie());
  EXPECT_TRUE(b.parametres->SignalerModification());
  EXPECT_TRUE(b.base->EstModifie());
  t->Valider();

  // Clears the mark set just above; otherwise the last check would see that mark and not the
  // effect of the reading state.
  b.base->MarquerEnregistre();
  b.base->AjouterEtat(EB_LectureFichiers);  // reading the base's files changes no session
  EXPECT_TRUE(b.parametres->SignalerModification());
  EXPECT_FALSE(b.base->EstModifie());
}

// One more value than the reader knows of: a layout written by another version.
class TParametresEssaiPlus : public TParametresEssai {
  VT_CLASSE(TParametresEssaiPlus, TParametresEssai)
 public:
  using TParametresEssai::TParametresEssai;
  void EcrireNom(IFormatter* f) override {
    // Calls the grandparent to write the part with the name, bypassing the parent, so that the
    // extra 0 can sit between the duration and the canary. A reader of the shorter layout then
    // meets 0 where it expects its canary.
    TParametresBaseVT::EcrireNom(f);
    f->EcrireInteger(Duree);
    f->EcrireInteger(0);
    EcrireCanary(f);
  }
};

TEST(ParametresBase, LectureDuNomEtDesCanaris) {
  BaseEssai b;
  TBinaryFormatter f;
  TParametresEssai autreCasse(b.base, "essai");
  autreCasse.Duree = 45;
  autreCasse.EcrireNom(&f);
  f.Flux()->SetPosition(0);
  b.parametres->LireNom(&f);  // a name in another letter case is accepted
  EXPECT_EQ(b.parametres->Duree, 45);

  struct Cas {
    TParametresBase* ecrivain;
    const char* message;
  };
  TParametresEssai autreNom(b.base, "AUTRE");
  TParametresEssaiPlus plus(b.base);
  // The first writer fails on its name. The second passes the name check, so reading gets as far
  // as the canary.
  for (const Cas& c : {Cas{&autreNom, "Nom de paramètres de base incorrect (décalage ?)"},
                       Cas{&plus, "Canary non vérifié (décalage ?)"}}) {
    TBinaryFormatter g;
    c.ecrivain->EcrireNom(&g);
    g.Flux()->SetPosition(0);
    try {
      b.parametres->LireNom(&g);
      ADD_FAILURE() << c.message;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(ParametresBase, LaCommandeSAppliqueAuJeuDeSonNom) {
  BaseEssai b;
  TDictionnaireParametres modifies;
  TParametresBase::AjouterParametre(modifies, TParametresBase::ParametreEntier(15, "D"));
  auto* donnee = b.base->DonneeParNom("PARAMBASE");
  TCommandeModificationParametreBase commande(donnee, "ESSAI", 1, modifies);
  EXPECT_FALSE(commande.Traiter());
  EXPECT_EQ(b.parametres->Duree, 15);
  commande.NomParametres = "INCONNU";  // a set the base does not have: ignored
  EXPECT_FALSE(commande.Traiter());
}

}  // namespace
}  // namespace vt
