// The dialog of the parts that share students without a link, reached as a
// planner does: in the diplomas tab's list, a click on the "links follow the
// students" cell of a diploma whose two TD groups share two students. The
// dialog's link cell double-clicked restores the link; validated, the parts
// are linked and the diploma's links follow its students.

#include "base/parametres/ParametresConfiguration.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/resources/sheets/PartieElevesEnCommun.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class PairesElevesEnCommunDuProgramme : public ListeProfesseurs {
 protected:
  // A TD group of its own partition in the diploma.
  static uint32_t NouveauTD(uint32_t diplome, const std::string& nom) {
    EXPECT_TRUE(CreerPartition("P" + nom, diplome)) << nom;
    const uint32_t partition = PartitionDeLaClasseParNom(diplome, "P" + nom);
    TCardinalDynArray crees;
    EXPECT_TRUE(CreerTDsPourTableauPartition(nom, nom, {partition}, false, 0, crees)) << nom;
    return crees.empty() ? 0 : crees.front();
  }
  static uint32_t NouvelEleve(const std::string& nom) {
    EXPECT_TRUE(CreerEleve(nom, "Prénom", 40000.0)) << nom;
    return XiArticleCourant(XiEleve);
  }
  static bool Suit(uint32_t diplome) {
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(diplome, r));
    return r.groupe.liensSelonEleves != 0;
  }
};

TEST_F(PairesElevesEnCommunDuProgramme, LiensSelonLesEtudiantsOuvrentLesPaires) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresConfigurationDe(BaseCourante())->ModifierGestionParEleves(true);
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  const uint32_t diplome = diplomes.front();
  const uint32_t a = NouveauTD(diplome, "TDA"), b = NouveauTD(diplome, "TDB");
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  for (const char* nom : {"Martin", "Durand"}) {
    const uint32_t e = NouvelEleve(nom);
    for (uint32_t r : {diplome, a, b}) ASSERT_TRUE(InsererEleveDansLaRessource(e, r)) << nom;
  }
  // Joining both made the link; the pair is one without, and the diploma's
  // links are made by hand.
  SupprimerLienRessources(a, b, true);
  ASSERT_TRUE(ModifierLiensSelonElevesClasse(diplome, false));
  ASSERT_FALSE(Suit(diplome));
  uint8_t obligatoire = 0;
  ASSERT_FALSE(LienEntreParties(a, b, obligatoire));

  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.CLASSES.LISTE"));
  Attendre();
  auto* liste = dynamic_cast<TFicheListeClasse*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000));
  TQLSkinListe* l = liste->Liste();
  const QString colonne = IdentifiantColonneDeLaSorte(SorteListeClasses, CC_LiensEleve);
  // The column the catalogue may hide at first, shown as the column editor does.
  l->SetColonneVisible(colonne, true);
  int32_t ligne = 0;
  for (int32_t n = 1; n <= liste->NombreLignesDonnees() && !ligne; ++n)
    if (liste->PositionnerLigne(n) && XiArticleCourant(XiRessource) == diplome) ligne = n;
  ASSERT_NE(ligne, 0) << "the diploma is listed";
  TKvdStringList* il = l->Liste();
  const int32_t x = l->PositionAffichageColonne(l->IndiceColonne(colonne)) - 1;
  ASSERT_GE(x, 0);
  const QPoint cellule = il->RectangleCellule(x, il->FixedRows() + ligne - 1).center();

  int ouvertures = 0;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* d = qobject_cast<TFichePartieElevesEnCommun*>(w);
    if (!d) return ADD_FAILURE() << "not the pairs dialog: " << w->metaObject()->className();
    ++ouvertures;
    EXPECT_FALSE(d->BoutonValider()->isEnabled()) << "a pair keeps students in both without a link";
    // The link restored by a double click on the pair's link cell.
    TQLSkinListe* parties = d->ListeDeParties();
    TKvdStringList* p = parties->Liste();
    const int32_t lien = parties->PositionAffichageColonne(parties->IndiceColonne("2")) - 1;
    QTest::mouseDClick(p->viewport(), Qt::LeftButton, {}, p->RectangleCellule(lien, p->FixedRows() + 1).center());
    QApplication::processEvents();
    EXPECT_TRUE(d->BoutonValider()->isEnabled());
    vt::essai::GarderCapture(d->grab(), "paires-eleves-en-commun.png");
    QTest::mouseClick(d->BoutonValider(), Qt::LeftButton, {}, d->BoutonValider()->rect().center());
  }});
  // A double click on the cell switches the diploma's links to follow.
  QTest::mouseDClick(il->viewport(), Qt::LeftButton, {}, cellule);
  ASSERT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 20000));
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(LienEntreParties(a, b, obligatoire)) << "the link restored";
  EXPECT_TRUE(Suit(diplome));
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
